// The raw and interpreted printouts of a BER tag list, the decoded-value
// lines and the hex dump.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <span>
#include <unordered_map>
#include <utility>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "asn1/BerText.h"
#include "asn1/ParameterInterpretation.h"
#include "asn1/TagData.h"
#include "asn1/TcapUserServices.h"
#include "framework/Conversions.h"
#include "framework/FileOps.h"
#include "framework/ScratchText.h"
#include "framework/Token.h"

namespace quorvan {

// Words compare as views: a string against a literal would compare the
// characters before the lengths.
using namespace std::string_view_literals;

namespace {

// A number's decimal digits, in a buffer of its own.
class DecimalText {
  public:
    explicit DecimalText(int64_t n)
        : end_(std::to_chars(digits_, digits_ + sizeof digits_, n).ptr) {}
    std::string_view View() const { return {digits_, static_cast<std::size_t>(end_ - digits_)}; }

  private:
    char digits_[24];
    char* end_;
};

std::string Blanks(int64_t n) {
    return std::string(static_cast<std::size_t>(std::max<int64_t>(n, 0)), ' ');
}

std::string TrimBlanks(std::string_view text) {
    return std::string(TrimText(text));
}

bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string HexAsCharacters(std::string_view hex) {
    std::string text;
    text.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int32_t code = HexToInt32(hex.substr(i, 2));
        text += PrintableChar(code);
    }
    return text;
}

std::string HexAsBits(std::string_view hex) {
    std::string bits;
    bits.reserve(hex.size() * 4);
    for (const char c : hex) {
        const int32_t v = HexToInt32(std::string_view(&c, 1));
        for (int b = 3; b >= 0; --b) bits += ((v >> b) & 1) != 0 ? '1' : '0';
    }
    return bits;
}

}  // namespace

std::string BerIntegerText(std::string_view hex) {
    if (hex.empty()) return {};
    std::string text = BigHexToDecimal(hex);
    if (HexToInt32(hex.substr(0, 1)) > 7) {
        text += " (" + SubtractPowerOfTwo(text, 4 * hex.size()) + ")";
    }
    return text;
}

std::string CASN1::TabText() const {
    return printTabOn_ ? Blanks(printTab_) : std::string();
}

void CASN1::Set_PrintTab(int16_t pTab) {
    if (pTab >= 1 && pTab <= 49) {
        printTab_ = pTab;
        printTabOn_ = true;
    } else {
        printTab_ = 0;
        printTabOn_ = false;
    }
}

// ---- Decoded-value lines ----

int CASN1::AddValueLine(int32_t k, std::string_view line) {
    if (!InList(k)) return 0;
    BerTagEntry& e = At(k);
    if (e.blnHasValueLines == 0) {
        e.blnHasValueLines = -1;
        e.intValueLineCapacity = 10;
        e.strValueLines.reserve(10);
    } else if (e.intValueLineCount >= e.intValueLineCapacity) {
        e.intValueLineCapacity += 10;
    }
    e.strValueLines.emplace_back(line);
    ++e.intValueLineCount;
    return e.intValueLineCount;
}

int CASN1::SaveDecodedValue(std::string_view lineStr, int) {
    return AddValueLine(walkCursor_, lineStr);
}

int CASN1::SaveInterpretedDecodedValue(std::string_view lineStr, int) {
    return AddValueLine(interpCursor_, lineStr);
}

// ---- Raw tree ----

void CASN1::PrintClosingBraces(const BerTagEntry& e, int32_t k, bool labelLines,
                               std::string_view indent) {
    (void)k;
    if (e.intBlocksClosedHere <= 0 || !host_.FormatASN1()) return;
    const bool selfClosing =
        e.blnConstructed != 0 && e.blnIndefiniteLength == 0 && e.lngLenValue == 0;
    const int from = selfClosing ? 0 : 1;
    std::string& brace = valueLine_;
    for (int i = from; i < from + e.intBlocksClosedHere; ++i) {
        const auto blanks = static_cast<std::size_t>(std::max(2 * (e.intLevel - i), 0));
        if (labelLines) {
            brace.assign(blanks, ' ');
            brace += '}';
            host_.PrintLine(indent, brace, {}, 0);
        } else {
            static constexpr std::string_view kBrace[] = {"}"};
            host_.PrintLineParts({}, {}, blanks, kBrace);
        }
    }
}

int16_t CASN1::PrintBER() {
    // The printout only prints: with the output suppressed there is nothing
    // to lay out.
    if (tagCount_ == 0 || !host_.PrintsLines()) return 0;
    const std::string tab = TabText();
    const bool format = host_.FormatASN1();
    const bool tagType = host_.DecodeTagType();
    int32_t unused = 0;
    // Each label is built in this, entry after entry; the values go to the
    // host in pieces, after their indent.
    std::string label;
    const auto blanks = [](int64_t n) { return static_cast<std::size_t>(std::max<int64_t>(n, 0)); };
    const auto print = [&](std::string_view lineLabel, int64_t indent,
                           std::initializer_list<std::string_view> parts) {
        host_.PrintLineParts(tab, lineLabel, blanks(indent),
                             std::span<const std::string_view>(parts.begin(), parts.size()));
    };
    for (int32_t k = 0; k < tagCount_; ++k) {
        const BerTagEntry& e = At(k);
        if (e.blnEOC != 0 && e.intLevel == 0) {
            ++unused;
            continue;
        }
        if (unused > 0) {
            host_.PrintLine({}, "Unused EOC Tags", std::to_string(unused) + " Tags discarded.", -1);
            unused = 0;
        }
        label.clear();
        if (e.blnTagLabelSet != 0) {
            label += e.strTagLabel;
            label += " - Tag"sv;
        } else {
            label += "Tag"sv;
        }
        label += " (#"sv;
        label += DecimalText(k).View();
        label += ')';
        const int64_t level = format ? 2 * int64_t{e.intLevel} : 0;
        if (tagType) {
            print(label, level,
                  {e.strTagHex, e.blnConstructed != 0 ? ", { "sv : ", "sv, e.strTagType});
        } else {
            print(label, level, {e.strTagHex});
        }
        const int64_t inner = format ? 2 * int64_t{e.intLevel} + 2 : 0;
        const DecimalText length(e.lngLenValue);
        const std::string_view lengthText =
            e.blnConstructed != 0 && e.blnIndefiniteLength != 0 ? "UNDEF"sv : length.View();
        print(" Length"sv, inner, {lengthText, " ("sv, e.strLenHex, ")"sv});
        if (e.blnConstructed == 0 && e.lngLenValue > 0) {
            if (format && e.blnContentLabelSet != 0) {
                print("  Value"sv, inner, {e.strContentHex, ", "sv, e.strContentLabel});
            } else {
                print("  Value"sv, inner, {e.strContentHex});
            }
            if (e.blnHasValueLines != 0) {
                const int64_t b = 2 * int64_t{e.intLevel} + 2;
                print({}, b, {"  ["sv});
                for (const std::string& line : e.strValueLines) print({}, b, {"    "sv, line});
                print({}, b, {"  ]"sv});
            }
        }
        PrintClosingBraces(e, k, false, tab);
    }
    if (unused > 0) {
        host_.PrintLine(tab, "Unused EOC Tags", std::to_string(unused) + " Tags discarded.", -1);
    }
    return 0;
}

// ---- Saved-parameter table ----

void CASN1::ReadSavedParaTable() {
    savedParaRows_.reset();
    savedParas_.clear();
    savedParaRoom_ = 5;
    const std::string path = paraFilePath_.empty() ? GetParaFilePath(host_) : paraFilePath_;
    if (path.empty()) return;
    // Every interpreted message reads the table: its rows are kept per file
    // while the file stays as it was (bounded, so that a run over many
    // users' files keeps memory flat), and shared by the lists that read it.
    struct Kept {
        FileStamp stamp;
        std::shared_ptr<const std::vector<SavedParaRow>> rows;
    };
    thread_local std::unordered_map<std::string, Kept> kept;
    const FileStamp stamp = FileStampOf(path);
    if (!stamp.regular) return;
    if (const auto it = kept.find(path); it != kept.end() && it->second.stamp == stamp) {
        savedParaRows_ = it->second.rows;
    } else {
        std::ifstream file(NativePath(path), std::ios::binary);
        std::string raw;
        bool inSection = false;
        CTOKEN token;
        auto rows = std::make_shared<std::vector<SavedParaRow>>();
        while (std::getline(file, raw)) {
            const std::string line = TrimBlanks(raw);
            if (line.empty() || line.front() == '#') continue;
            if (!inSection) {
                if (line.starts_with(":SAVE_PARA")) inSection = true;
                continue;
            }
            if (line.front() == ':') break;
            const int count = token.Parse(line, -1);
            if (count < 3) continue;
            SavedParaRow row;
            row.number = static_cast<int16_t>(std::atoi(token.GetToken(0).c_str()));
            row.kind = static_cast<int16_t>(std::atoi(token.GetToken(1).c_str()));
            row.names = " ";
            for (int w = 2; w < count; ++w) row.names += " " + token.GetToken(w) + " ";
            rows->push_back(std::move(row));
        }
        if (kept.size() >= 64) kept.clear();
        savedParaRows_ = rows;
        kept[path] = Kept{stamp, std::move(rows)};
    }
    savedParas_.resize(savedParaRows_->size());
    savedParaRoom_ = 5 * (static_cast<int32_t>(savedParas_.size()) / 5 + 1);
}

std::string_view CASN1::EntryField(int32_t k, int16_t t) const {
    if (!InList(k)) return {};
    const BerTagEntry& e = At(k);
    switch (t) {
        case 0:
            return e.strInterpretedLabel;
        case 1:
            return e.strInterpretedTypeLabel;
        case 2:
            return e.strAsn1Type;
        case 3:
            return e.strContentHex;
        case 4:
            return e.strValueLabel;
        default:
            return {};
    }
}

void CASN1::MatchSavedPara(int32_t k) {
    // Whether the names hold the field between blanks.
    const auto named = [](std::string_view names, std::string_view field) {
        for (std::size_t at = names.find(field, 1); at != std::string_view::npos;
             at = names.find(field, at + 1)) {
            const std::size_t after = at + field.size();
            if (names[at - 1] == ' ' && after < names.size() && names[after] == ' ') return true;
        }
        return false;
    };
    if (!savedParaRows_) return;
    const std::vector<SavedParaRow>& rows = *savedParaRows_;
    for (std::size_t r = 0; r < savedParas_.size(); ++r) {
        const SavedParaRow& row = rows[r];
        if (row.kind < 0 || row.kind > 4) continue;
        const std::string_view field = EntryField(k, row.kind);
        if (field.empty()) continue;
        if (!named(row.names, field)) continue;
        savedParas_[r].entry = k;
        savedParas_[r].found = -1;
        for (std::size_t later = r + 1; later < savedParas_.size(); ++later) {
            savedParas_[later].found = 0;
        }
        return;
    }
}

// ---- Interpreted tree ----

void CASN1::PrintNamedBits(const BerTagEntry& e, std::string_view bits, std::size_t column,
                           std::string_view cont) {
    const auto length = static_cast<int64_t>(bits.size());
    // More unused bits than bits present are clamped.
    const int64_t unused = std::min<int64_t>(HexToInt32(e.strContentHex.substr(0, 2)), length - 8);
    const auto indent =
        static_cast<std::size_t>(std::max<int64_t>(static_cast<int64_t>(column) - 1, 0));
    std::string& line = valueLine_;
    line.assign(indent, ' ');
    line += bits.substr(0, 8);
    line.append(bits.size() - 8, '.');
    line += "   = # of unused bits = ";
    line += std::to_string(unused);
    host_.PrintLine(cont, line, {}, 0);
    const int64_t used = length - unused - 8;
    std::size_t width = 7;
    for (int64_t i = 1; i <= used && i <= e.intBitLabelCount; ++i) {
        width = std::max(width, e.strBitLabels[static_cast<std::size_t>(i)].size());
    }
    for (int64_t bit = 1; bit <= used; ++bit) {
        std::string_view name = "???????";
        for (int16_t i = 1; i <= e.intBitLabelCount; ++i) {
            if (e.intBitPositions[static_cast<std::size_t>(i)] == bit - 1) {
                name = e.strBitLabels[static_cast<std::size_t>(i)];
                break;
            }
        }
        const char b = bits[static_cast<std::size_t>(bit + 7)];
        line.assign(indent, ' ');
        line.append(static_cast<std::size_t>(bit + 7), '.');
        line += b;
        line.append(static_cast<std::size_t>(length - bit - 8), '.');
        line += "   = ";
        line += name;
        if (name.size() < width) line.append(width - name.size(), ' ');
        line += b == '1' ? " - supported/active." : " - not-supported/passive.";
        host_.PrintLine(cont, line, {}, 0);
    }
    if (unused > 0) {
        line.assign(indent, ' ');
        line.append(static_cast<std::size_t>(length - unused), '.');
        line += bits.substr(static_cast<std::size_t>(length - unused));
        line += "   = filler (unused bits)";
        host_.PrintLine(cont, line, {}, 0);
    }
}

// The value column of a primitive entry into v; a BIT STRING's bits also
// into bits, for its named-bit lines.
void CASN1::PrimitiveValueText(const BerTagEntry& e, std::string& v, std::string& bits) const {
    const std::string& type = e.strAsn1Type;
    const bool text = type == "IA5String"sv || type == "NumericString"sv ||
                      type == "UTF8String"sv || type == "PrintableString"sv;
    v.clear();
    bits.clear();
    if (e.lngLenValue == 0) {
        if (type == "NULL"sv) v = " NULL";
        if (text) v = "\"\"";
    } else if (text) {
        v = " \"" + HexAsCharacters(e.strContentHex) + "\"";
    } else if (type == "GeneralizedTime"sv) {
        std::string chars = HexAsCharacters(e.strContentHex);
        if (chars.size() == 13 && chars.find('Z') == 12) chars.replace(12, 1, "00.000Z");
        v = " \"" + chars + "\"";
    } else if (type == "BOOLEAN"sv) {
        v = BigHexToDecimal(e.strContentHex) != "0"sv ? " TRUE" : " FALSE";
    } else if (type == "BIT STRING"sv) {
        bits = HexAsBits(e.strContentHex);
        v = bits + "'B";
    } else if (type == "INTEGER"sv) {
        v = BerIntegerText(e.strContentHex);
    } else {
        v.assign(e.strContentHex);
        v += "'H ";
    }
}

// Hands the value of entry k to the decoder of its user (TCAP user module or
// parameter type), which adds value lines to the entry.
void CASN1::DecodeInterpretedValue(int32_t k) {
    const BerTagEntry& e = At(k);
    // Every primitive value comes here: the label is copied into storage
    // kept for the thread.
    thread_local ScratchSlot paraSlot;
    ScratchText paraText(paraSlot);
    std::string& para = paraText.Text();
    para.assign(e.strInterpretedLabel);
    if (para.empty() && e.blnInterpretedLabelSet != 0) {
        for (int32_t j = k - 1; j >= 0; --j) {
            const std::string& earlier = At(j).strInterpretedLabel;
            if (!IsBlankText(earlier)) {
                para = earlier;
                break;
            }
        }
    }
    if (userSet_) {
        if (user_ == "ITUTCAP"sv || user_ == "ANSITCAP"sv) {
            if (userAppSet_) {
                TcapUser().SelectTcapUserModuleFile(host_, userApp_, *this, para,
                                                    e.strInterpretedTypeLabel, e.strContentHex,
                                                    e.strAsn1Type);
            }
        } else if (user_ == "TT"sv || user_ == "GCP"sv || user_ == "BER"sv ||
                   user_ == "SEQ-CON"sv || user_ == "NONSEQ-CON"sv || user_ == "XTT"sv) {
            if (userAppSet_ && userApp_ != "UNKNOWN"sv && !e.strContentHex.empty()) {
                DecodeParameterByType(host_, *this, para, e.strInterpretedTypeLabel,
                                      e.strContentHex, e.strAsn1Type, {});
            }
        }
    }
}

// The value lines the decoders added to an entry, in brackets.
void CASN1::PrintValueLines(const BerTagEntry& e, bool tt, const std::string& cont) {
    if (e.blnHasValueLines == 0) return;
    // The lines start with 55 blanks in the TT layout, else with the
    // entry's indent and two more.
    const std::size_t indent = tt ? 55 : static_cast<std::size_t>(std::max(2 * e.intLevel, 0)) + 2;
    std::string& line = valueLine_;
    const auto start = [&](std::string_view text) {
        line.assign(indent, ' ');
        line += text;
    };
    start(tt ? " [" : "[");
    host_.PrintLine(cont, line, {}, 0);
    for (const std::string& value : e.strValueLines) {
        start("  ");
        line += value;
        host_.PrintLine(cont, line, {}, 0);
    }
    start(tt ? " ]" : "]");
    host_.PrintLine(cont, line, {}, 0);
}

// The entry's lines of the Sorrap command file: its tag, its length and, of
// a primitive, its value.
void CASN1::PrintSorrapEntry(const BerTagEntry& e) {
    host_.PrintSORRAP(
        Blanks(2 * e.intLevel), e.strTagHex,
        "TAG = " + (e.blnInterpretedLabelSet != 0 ? e.strInterpretedLabel : std::string("TAG")));
    std::string len = e.strLenHex;
    std::erase(len, ' ');
    host_.PrintSORRAP(Blanks(2 * e.intLevel) + " ", len, "LENGTH");
    if (e.blnConstructed == 0) {
        host_.PrintSORRAP(Blanks(2 * e.intLevel) + " ", e.strContentHex, "VALUE");
    }
}

int16_t CASN1::PrintInterpretedBER() {
    ReadSavedParaTable();
    // With the output suppressed the walk still matches the saved parameters
    // and decodes the values (their decoders save and look up values), and
    // the Sorrap file is still written; only the lines are not built.
    const bool lines = host_.PrintsLines();
    for (int i = 0; i < 3; ++i) host_.PrintLine({}, {}, {}, 0);
    const std::string tab = TabText();
    const bool format = host_.FormatASN1();
    const bool tt = userSet_ && user_ == "TT"sv;
    if (tagCount_ > 0) {
        host_.NewSORRAP();
        host_.PrintSORRAPLine("");
        host_.PrintSORRAPLine("!------------------- ASN.1 -------------------!");
        At(tagCount_ - 1);  // every entry made: looked at directly
        int maxLevel = 0;
        for (const BerTagEntry& e :
             std::span<const BerTagEntry>(entries_.data(), static_cast<std::size_t>(tagCount_))) {
            maxLevel = std::max<int>(maxLevel, e.intLevel);
        }
        host_.SaveSORRAPTab(maxLevel);
    }
    const std::string cont = std::string(6, ' ') + " : " + tab;
    int32_t unused = 0;
    // The number column, the label and the value of each entry are built in
    // these, entry after entry.
    std::string n;
    std::string label;
    std::string v;
    std::string bits;
    for (int32_t k = 0; k < tagCount_; ++k) {
        if (savedParaRows_) MatchSavedPara(k);
        const BerTagEntry& e = At(k);
        if (lines && tt && e.blnEOC == 0 && e.intLevel == 0 && k > 0) {
            host_.PrintPlain("");
            host_.PrintPlain("");
            host_.PrintPlain(std::string(80, '-'));
            host_.PrintPlain("");
            host_.PrintPlain("");
        }
        interpCursor_ = k;
        if (e.blnEOC != 0 && e.intLevel == 0) {
            ++unused;
            continue;
        }
        if (unused > 0) {
            if (lines) {
                host_.PrintLine({}, "Unused EOC Tags", std::to_string(unused) + " Tags discarded.",
                                -1);
            }
            unused = 0;
        }
        if (host_.GetSORRAP() != 0) PrintSorrapEntry(e);
        if (!lines) {
            if (e.blnConstructed == 0 && host_.printDecodedInterpretedValues() &&
                e.blnHasValueLines == 0) {
                DecodeInterpretedValue(k);
            }
            continue;
        }
        n.assign(1, '#');
        n += std::to_string(k);
        if (n.size() < 6) n.resize(6, ' ');
        n += " : ";
        n += tab;
        const std::size_t levelWidth =
            format ? static_cast<std::size_t>(std::max<int64_t>(2 * int64_t{e.intLevel}, 0)) : 0;
        if (e.blnConstructed != 0) {
            label.assign(levelWidth, ' ');
            if (e.blnInterpretedLabelSet != 0) {
                label += e.strInterpretedLabel;
                label += ' ';
            }
            if (k == 0) label += "::=";
            if (!IsBlankText(label)) host_.PrintLine(n, label, {}, 0);
            if (host_.DecodeTagType()) host_.PrintLine(cont, Blanks(2 * e.intLevel) + "{", {}, 0);
        } else {
            const std::string& type = e.strAsn1Type;
            PrimitiveValueText(e, v, bits);
            if (e.blnValueLabelSet != 0 && (type != "BIT STRING"sv || e.strContentHex.size() < 4)) {
                v += " = ";
                v += e.strValueLabel;
            }
            label.assign(levelWidth, ' ');
            if (e.blnInterpretedLabelSet != 0) {
                label += e.strInterpretedLabel;
                label += ' ';
            } else {
                label += "'Error : Tag is not labeled'  ";
            }
            if (tt && label.size() <= 54) label.resize(55, ' ');
            const std::size_t column = n.size() + label.size() + 1;
            label += v;
            host_.PrintLine(n, label, {}, 0);
            if (type == "BIT STRING"sv && e.strContentHex.size() >= 4) {
                PrintNamedBits(e, bits, column - cont.size(), cont);
            }
            if (host_.printDecodedInterpretedValues() && e.blnHasValueLines == 0) {
                DecodeInterpretedValue(k);
            }
            if (host_.printDecodedInterpretedValues()) PrintValueLines(At(k), tt, cont);
        }
        PrintClosingBraces(At(k), k, true, cont);
    }
    if (unused > 0) {
        host_.PrintLine(tab, "Unused EOC Tags : " + std::to_string(unused) + " Tags discarded.", {},
                        0);
    }
    for (int i = 0; i < 3; ++i) host_.PrintLine({}, {}, {}, 0);
    return 0;
}

// ---- Hex dump ----

void CASN1::HexDump(int32_t intStart, int32_t intCount, std::string_view sSlogan,
                    int16_t nOctPerLine, bool blnNoSeperator) {
    if (nOctPerLine <= 0) return;
    if (!blnNoSeperator) host_.PrintLine({}, std::string(80, '-'), {}, 0);
    host_.PrintLine({}, {}, {}, 0);
    host_.PrintLine({}, sSlogan, {}, 0);
    host_.PrintLine({}, {}, {}, 0);
    std::string header(6, ' ');
    for (int c = 0; c < nOctPerLine; ++c) header += " " + HexByte(static_cast<uint8_t>(c));
    host_.PrintLine({}, header, {}, 0);
    host_.PrintLine(
        {}, std::string(6, ' ') + std::string(3 * static_cast<std::size_t>(nOctPerLine), '-'), {},
        0);
    // Stops at the last stored octet.
    const int64_t first = std::max(intStart, 0);
    const int64_t last = std::min<int64_t>(static_cast<int64_t>(intStart) + intCount,
                                           static_cast<int64_t>(octets_.size()) - 1);
    std::string line;
    for (int64_t i = first; i <= last; ++i) {
        if ((i - first) % nOctPerLine == 0) {
            if (!line.empty()) host_.PrintLine({}, line, {}, 0);
            char offset[16];
            std::snprintf(offset, sizeof offset, "%04X :", static_cast<unsigned>(i));
            line = offset;
        }
        line += " " + HexByte(octets_[static_cast<std::size_t>(i)]);
    }
    if (!line.empty()) host_.PrintLine({}, line, {}, 0);
}

void CASN1::Save_BitStringDefinitionLabels(const CTagDefinition& tagDefinition) {
    if (!InList(interpCursor_)) return;
    BerTagEntry& e = At(interpCursor_);
    const int16_t count = tagDefinition.Get_BitStringDefinitionLabelCount();
    e.intBitLabelCount = std::max<int16_t>(count, 0);
    e.strBitLabels.assign(static_cast<std::size_t>(e.intBitLabelCount) + 1, {});
    e.intBitPositions.assign(static_cast<std::size_t>(e.intBitLabelCount) + 1, 0);
    for (int16_t i = 1; i <= e.intBitLabelCount; ++i) {
        e.strBitLabels[static_cast<std::size_t>(i)] =
            tagDefinition.Get_BitStringDefinitionLabelString(i);
        e.intBitPositions[static_cast<std::size_t>(i)] = tagDefinition.Get_BitStringBitPosition(i);
    }
}

}  // namespace quorvan
