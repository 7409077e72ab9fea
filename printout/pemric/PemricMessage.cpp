// The Pemric message decoder: header, message name, and per tag its
// pointers, instances, data octets, parameter decoder and compatibility
// information. Also the parameter dispatcher, parameter scripts and the
// shared value printer.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/FileOps.h"
#include "framework/Handoff.h"
#include "framework/MessageWalker.h"
#include "framework/OptionSet.h"
#include "framework/PathResolver.h"
#include "framework/SubsystemSeams.h"
#include "framework/TableFile.h"
#include "framework/config/ConfigText.h"
#include "platform/ProgramFolder.h"
#include "printout/pemric/Pemric.h"
#include "printout/pemric/PemricFields.h"
#include "printout/pemric/PemricParameters.h"
#include "printout/pemric/PemricState.h"

namespace quorvan {
namespace {

constexpr std::string_view kIndent1 = " ";
constexpr std::string_view kIndent2 = "  ";
constexpr std::string_view kNotImplemented = "Decoding of parameter data not implemented yet.";
// The octets of an instance go to buffer indexes 1 to 4096 at most.
constexpr int kMaxInstanceOctets = kOctetBufferLastIndex;

// Every decode number a tag may name, with its decoder. The shared value
// printer serves the numbers whose parameters are named only by their tag;
// a number outside the table prints the not-implemented line.
constexpr DecodeNumberDecoder kShared = PemricEntry<PrintPemricParameterValue>;
constexpr PemricDecodeNumber kDecodeNumbers[] = {
    {7002, PemricEntry<DecodePemric7002>},
    {7005, PemricEntry<DecodePemric7005>},
    {7007, PemricEntry<DecodePemric7007>},
    {7008, PemricEntry<DecodePemric7008>},
    {7009, kShared},
    {7010, PemricEntry<DecodePemric7010>},
    {7012, PemricEntry<DecodePemric7012>},
    {7021, kShared},
    {7022, kShared},
    {7024, PemricEntry<DecodePemric7024>},
    {7025, kShared},
    {7026, PemricEntry<DecodePemric7026>},
    {7029, PemricEntry<DecodePemric7029>},
    {7030, kShared},
    {7038, PemricEntry<DecodePemric7038>},
    {7039, PemricEntry<DecodePemric7039>},
    {7040, PemricEntry<DecodePemric7040>},
    {7041, PemricEntry<DecodePemric7041>},
    {7042, PemricEntry<DecodePemric7042>},
    {7044, kShared},
    {7049, PemricEntry<DecodePemric7049>},
    {7054, PemricEntry<DecodePemric7054>},
    {7056, PemricEntry<DecodePemric7056>},
    {7070, PemricEntry<DecodePemric7070>},
    {7072, PemricEntry<DecodePemric7072>},
    {7074, PemricEntry<DecodePemric7074>},
    {7084, PemricEntry<DecodePemric7084>},
    {7086, PemricEntry<DecodePemric7086>},
    {7088, PemricEntry<DecodePemric7088>},
    {7097, PemricEntry<DecodePemric7097>},
    {7101, PemricEntry<DecodePemric7101>},
    {7104, PemricEntry<DecodePemric7104>},
    {7105, PemricEntry<DecodePemric7105>},
    {7110, PemricEntry<DecodePemric7110>},
    {7113, PemricEntry<DecodePemric7113>},
    {7114, PemricEntry<DecodePemric7114>},
    {7115, PemricEntry<DecodePemric7115>},
    {7116, PemricEntry<DecodePemric7116>},
    {7124, PemricEntry<DecodePemric7054>},
    {7125, PemricEntry<DecodePemric7125>},
    {7129, PemricEntry<DecodePemric7129>},
    {7130, PemricEntry<DecodePemric7130>},
    {7131, PemricEntry<DecodePemric7131>},
    {7132, PemricEntry<DecodePemric7132>},
    {7138, kShared},
    {7139, kShared},
    {7146, PemricEntry<DecodePemric7146>},
    {7147, PemricEntry<DecodePemric7147>},
    {7148, kShared},
    {7149, PemricEntry<DecodePemric7149>},
    {7151, PemricEntry<DecodePemric7151>},
    {7155, PemricEntry<DecodePemric7155>},
    {7159, PemricEntry<DecodePemric7159>},
    {7160, PemricEntry<DecodePemric7160>},
    {7161, kShared},
    {7163, kShared},
    {7166, PemricEntry<DecodePemric7166>},
    {7170, kShared},
    {7171, PemricEntry<DecodePemric7171>},
    {7172, PemricEntry<DecodePemric7172>},
    {7173, PemricEntry<DecodePemric7173>},
    {7174, kShared},
    {7175, PemricEntry<DecodePemric7175>},
    {7176, kShared},
    {7177, PemricEntry<DecodePemric7177>},
    {7178, kShared},
    {7179, kShared},
    {7180, PemricEntry<DecodePemric7180>},
    {7184, PemricEntry<DecodePemric7184>},
    {7185, PemricEntry<DecodePemric7185>},
    {7188, kShared},
    {7190, PemricEntry<DecodePemric7114>},
    {7192, kShared},
    {7196, kShared},
    {7197, PemricEntry<DecodePemric7197>},
    {7198, PemricEntry<DecodePemric7198>},
    {7202, PemricEntry<DecodePemric7202>},
    {7203, PemricEntry<DecodePemric7203>},
    {7204, PemricEntry<DecodePemric7204>},
    {7206, PemricEntry<DecodePemric7206>},
    {7208, PemricEntry<DecodePemric7208>},
    {7209, PemricEntry<DecodePemric7209>},
    {7210, PemricEntry<DecodePemric7210>},
    {7214, PemricEntry<DecodePemric7214>},
    {7218, kShared},
    {7223, PemricEntry<DecodePemric7223>},
    {7239, PemricEntry<DecodePemric7239>},
    {7240, PemricEntry<DecodePemric7240>},
    {7244, PemricEntry<DecodePemric7244>},
    {7245, PemricEntry<DecodePemric7245>},
    {7246, PemricEntry<DecodePemric7246>},
    {7251, PemricEntry<DecodePemric7251>},
    {7252, PemricEntry<DecodePemric7252>},
    {7253, PemricEntry<DecodePemric7253>},
    {7255, PemricEntry<DecodePemric7255>},
    {7258, PemricEntry<DecodePemric7258>},
    {7260, PemricEntry<DecodePemric7260>},
    {7273, PemricEntry<DecodePemric7273>},
    {7274, PemricEntry<DecodePemric7005>},
    {7282, PemricEntry<DecodePemric7282>},
    {7284, PemricEntry<DecodePemric7284>},
    {7286, PemricEntry<DecodePemric7286>},
    {7287, PemricEntry<DecodePemric7287>},
    {7288, kShared},
    {7289, kShared},
    {7306, PemricEntry<DecodePemric7306>},
    {7307, PemricEntry<DecodePemric7307>},
    {7308, PemricEntry<DecodePemric7308>},
    {7322, PemricEntry<DecodePemric7322>},
    {7353, kShared},
    {7357, PemricEntry<DecodePemric7357>},
    {7360, PemricEntry<DecodePemric7360>},
    {7364, PemricEntry<DecodePemric7364>},
    {7369, PemricEntry<DecodePemric7369>},
    {7370, PemricEntry<DecodePemric7370>},
    {7371, kShared},
    {7373, PemricEntry<DecodePemric7373>},
    {7387, PemricEntry<DecodePemric7387>},
    {7388, PemricEntry<DecodePemric7388>},
    {7411, kShared},
};

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Four upper-case hex digits of the low 16 bits.
void AppendHex4(std::string& out, unsigned value) {
    for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xFU];
}

// Text, four hex digits and a decimal number right-aligned in five
// characters (longer ones as they are) into fixed room (a word's details
// take at most 57 characters): each returns the end of what it wrote.
char* PutText(char* at, std::string_view text) {
    return std::copy(text.begin(), text.end(), at);
}

char* PutHex4(char* at, unsigned value) {
    at[0] = kHexDigits[(value >> 12) & 0xFU];
    at[1] = kHexDigits[(value >> 8) & 0xFU];
    at[2] = kHexDigits[(value >> 4) & 0xFU];
    at[3] = kHexDigits[value & 0xFU];
    return at + 4;
}

char* PutRight5(char* at, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto size = end - digits;
    if (size < 5) at = std::fill_n(at, 5 - size, ' ');
    return std::copy(digits, end, at);
}

// "<text><number><close>" into a reused label.
const std::string& Numbered(std::string& out, std::string_view text, int number,
                            std::string_view close) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.assign(text);
    out.append(digits, static_cast<std::size_t>(end - digits));
    out += close;
    return out;
}

std::string Hex4(int value) {
    std::string text;
    AppendHex4(text, static_cast<unsigned>(value));
    return text;
}

std::string HexNoZeros(unsigned value) {
    char text[12];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}

void EmptyLine(DecodeContext& ctx, std::string_view indent) {
    ctx.Printer().PrintLine(indent, "", "");
}

// FormatPemricWordView with the module state at hand.
std::string_view WordView(DecodeContext& ctx, const PemricState& s, int index,
                          PemricWordRoom& room) {
    const bool readable =
        index >= 0 && index < s.wordBound && index < static_cast<int>(s.words.size());
    if (!readable) {
        ctx.Printer().PrintLine("", "", "", 0);
        ctx.Printer().PrintLine(
            "",
            "Error: CB Index greater or equal to 'First Free Position' while reading CB "
            "data",
            "", 0);
        constexpr std::string_view kIndexLabel = "       CB Index = ";
        char line[kIndexLabel.size() + 12];
        const auto end = std::to_chars(std::copy(kIndexLabel.begin(), kIndexLabel.end(), line),
                                       line + sizeof line, index)
                             .ptr;
        ctx.Printer().PrintLine("", std::string_view(line, static_cast<std::size_t>(end - line)),
                                "", 0);
        ctx.Printer().PrintLine("", "", "", 0);
    }
    if (!s.wordDetails) {
        return readable ? std::string_view(s.words[static_cast<std::size_t>(index)]) : "0000";
    }
    // "Data=0x002A,    42, (at CB Ptr=0x0010,    16)"
    const unsigned bits = readable ? s.bits[static_cast<std::size_t>(index)] : 0U;
    char* at = room.data();
    at = PutText(at, "Data=0x");
    at = PutHex4(at, bits);
    at = PutText(at, ", ");
    at = PutRight5(at, static_cast<int>(bits));
    at = PutText(at, ", (at CB Ptr=0x");
    at = PutHex4(at, static_cast<unsigned>(index));
    at = PutText(at, ", ");
    at = PutRight5(at, index);
    *at++ = ')';
    return {room.data(), static_cast<std::size_t>(at - room.data())};
}

// The word text of a line about to be printed: while the result output is
// suppressed nothing is printed, so neither the text nor the error lines of
// a word past the bound are built.
std::string_view PrintedWordView(DecodeContext& ctx, const PemricState& s, int index,
                                 PemricWordRoom& room) {
    if (ctx.Options().GetSuppressResultFileOutput()) return {};
    return WordView(ctx, s, index, room);
}

// The Pemric message as the message walk lays it out. A message is laid out
// as a fixed header of eight words (the last one the length of the pointer
// list) and a list of pointers, one a tag, each to the tag's parameter block
// or 0 when the tag is absent: the header is the one fixed row, each tag a
// variable row. Phase 1 prints the header and reads the pointers; phase 2
// prints each present tag's block where its pointer led. The walk's calls
// come through PemricRows (below); this class itself has no virtual
// functions, so a call between its own parts is a plain call.
class PemricWalk {
  public:
    static constexpr int kHeaderWords = 8;

    PemricWalk(DecodeContext& ctx, PemricState& s) : ctx_(ctx), s_(s) {}

    void Run();

    void Fixed(MessageWalk& walk) {
        Header();
        MessageName();
        walk.position += kHeaderWords;
    }
    // The tag's pointer: the first word of its block (0 or less: absent).
    void Pointer(MessageWalk& walk, int row) {
        walk.SetTarget(row, PemricPointerValue(s_, walk.position, 1));
        ++walk.position;
    }
    void Variable(MessageWalk& walk, int row) {
        Tag(walk.Row(row).code, kHeaderWords + row - 1, walk.Target(row));
    }

  private:
    // Whether lines reach the output: while the result output is suppressed
    // no line is printed, so neither their texts nor the lines are built.
    // (Asked each time: a parameter script may switch it.)
    bool Printing() const { return !ctx_.Options().GetSuppressResultFileOutput(); }

    void Pointer(std::string_view indent, std::string_view label, std::string_view value) {
        if (s_.pointerLines) ctx_.Printer().PrintLine(indent, label, value);
    }
    void PointerWord(std::string_view indent, std::string_view label, int word) {
        Pointer(indent, label, PrintedWordView(ctx_, s_, word, word_));
    }

    // A count or length at word `at` whose words would reach `lastWord`:
    // outside the words handed in it reads as 0 and shows as a word past
    // them. Returns the value the walk uses.
    int Reach(std::string_view indent, std::string_view label, int at, int span, bool pointerLine) {
        const int value = PemricCountValue(s_, at, span);
        const int shown =
            value == 0 && PemricWordValue(s_, at) > 0 ? static_cast<int>(s_.words.size()) : at;
        const std::string_view text = PrintedWordView(ctx_, s_, shown, word_);
        if (pointerLine) {
            Pointer(indent, label, text);
        } else {
            ctx_.Printer().PrintLine(indent, label, text);
        }
        return value;
    }

    void Header() {
        Pointer("", "", "");
        Pointer("", "Active PEMRIC Configuration", s_.activeConfig);
        Pointer("", "", "");
        Pointer("", "MESSAGE HEADER", "");
        Pointer("", "", "");
        PointerWord(kIndent1, "External Protocol Flavour", 0);
        PointerWord(kIndent1, "Message Type", 1);
        PrintPemricMci(ctx_, 2, std::string(kIndent1), -1);
        PrintPemricMci(ctx_, 3, std::string(kIndent1), 0);
        PointerWord(kIndent1, "SPARE", 4);
        PointerWord(kIndent1, "SPARE", 5);
        PointerWord(kIndent1, "First Free Position", 6);
        s_.wordBound = PemricWordValue(s_, 6);
        PointerWord(kIndent1, "Length of Pointer List", 7);
        Pointer("", "", "");
    }

    void MessageName() {
        const unsigned number = s_.bits.size() > 1 ? s_.bits[1] : 0U;
        const std::string name = GetPemricMessageName(ctx_, static_cast<int>(number));
        EmptyLine(ctx_, "");
        ctx_.Printer().PrintLine("", name,
                                 "Msg# " + std::to_string(number) + ", 0x" + HexNoZeros(number));
        ctx_.Printer().PrintLine("", std::string(name.size(), '='), "");
        EmptyLine(ctx_, "");
        ctx_.Printer().PrintLine("", "PARAMETERS", "");
        ctx_.Printer().PrintLine("", "----------", "");
    }

    struct Instance {
        int pointer = 0;  // q
        int words = 0;    // n_w
    };

    // p: the first word of the tag's block; a block outside the words
    // handed in reads as 0, the tag absent.
    void Tag(int tag, int pointerWord, int p) {
        s_.currentTag = tag;
        if (p <= 0) return;
        const PemricTag& info = PemricTagEntry(s_, tag);
        if (Printing()) TagHeading(tag, info, pointerWord);

        // The block's extent, for the data block line printed before it.
        const int count = PemricCountValue(s_, p + 1, 2);
        instances_.clear();
        long long end = static_cast<long long>(p) + 1 + 2LL * count;
        for (int i = 1; i <= count; ++i) {
            Instance inst;
            inst.pointer = PemricPointerValue(s_, p + 1 + i, 0);
            if (inst.pointer > 0) {
                inst.words = PemricCountValue(s_, inst.pointer, 1);
                end = std::max(end, static_cast<long long>(inst.pointer) + inst.words);
            }
            instances_.push_back(inst);
        }
        if (s_.dataBlockLine && end > p && Printing()) {
            ctx_.Printer().PrintLine(kIndent2,
                                     "Parameter Data Block (CB Ptr=0x" + Hex4(p) + " to 0x" +
                                         Hex4(static_cast<int>(std::min(end, 0xFFFFLL))) + ")",
                                     "", 0);
        }

        if (Printing()) {
            PointerWord(kIndent2, "Internal PCI Pointer", p);
            Reach(kIndent2, "Instance List Length", p + 1, 2, true);
            for (int i = 1; i <= count; ++i) {
                PointerWord(kIndent2, Numbered(label_, "Pointer to Parameter (Instance ", i, ")"),
                            p + 1 + i);
            }
            for (int i = 1; i <= count; ++i) {
                PointerWord(kIndent2, Numbered(label_, "External PCI Pointer (Instance ", i, ")"),
                            p + 1 + count + i);
            }
        }
        for (int i = 1; i <= count; ++i) InstanceData(tag, info, i);

        PrintPemricPci(ctx_, PemricWordValue(s_, p), indent2_, -1, 0);
        for (int i = 1; i <= count; ++i) {
            PrintPemricPci(ctx_, PemricWordValue(s_, p + 1 + count + i), indent2_, 0, i);
        }
    }

    // "Tag# <n>, 0x<hex>" under the tag's name, and the tag's pointer.
    void TagHeading(int tag, const PemricTag& info, int pointerWord) {
        EmptyLine(ctx_, "");
        const std::string tagText =
            "Tag# " + std::to_string(tag) + ", 0x" + HexNoZeros(static_cast<unsigned>(tag));
        ctx_.Printer().PrintLine(kIndent1, info.name, tagText);
        ctx_.Printer().PrintLine(kIndent1, std::string(info.name.size(), '-'), "");

        label_.assign("Pointer to ");
        label_ += tagText;
        PointerWord(kIndent2, label_, pointerWord);
    }

    void InstanceData(int tag, const PemricTag& info, int i) {
        const Instance inst = instances_[static_cast<std::size_t>(i - 1)];
        // The lines' texts (the octets' too) only for lines that are printed.
        const bool printing = Printing();
        EmptyLine(ctx_, kIndent2);
        if (inst.pointer <= 0) {
            // No instance to read: its data line only, and no decoder.
            if (printing) {
                ctx_.Printer().PrintLine(
                    kIndent2,
                    Numbered(label_, "Parameter Data (Instance ", i, ") (CB Ptr=0x0000 to 0x0000)"),
                    "No parameter data.");
            }
            return;
        }
        const int q = inst.pointer;
        if (printing) {
            Reach(kIndent2, Numbered(label_, "Parameter Length (Instance ", i, ")"), q, 1, false);
        }
        const int nw = inst.words;

        octets_.clear();
        int written = 0;
        bool cut = false;
        for (int w = 1; w <= nw; ++w) {
            const std::uint16_t bits = BoundedBits(q + w);
            std::uint8_t pair[2];
            const int n = PemricWordOctets(bits, info.octetsPerWord, info.lowOctetFirst, pair);
            for (int k = 0; k < n; ++k) {
                if (written == kMaxInstanceOctets) {
                    cut = true;
                    break;
                }
                ++written;
                ctx_.Buffer().SetOctetDecimal(written, pair[k]);
                if (printing) {
                    const char hex[] = {kHexDigits[pair[k] >> 4], kHexDigits[pair[k] & 0xF], ' '};
                    octets_.append(hex, sizeof hex);
                }
            }
        }
        if (nw < 1) {
            ctx_.Printer().PrintLine(kIndent2,
                                     Numbered(label_, "Parameter Data (Instance ", i, ")"),
                                     "No parameter data.");
            return;
        }
        if (printing) DataLine(i, q, nw, cut);
        DecodePemricParameterData(ctx_, tag, PemricParameterView(ctx_.Buffer(), 1, written),
                                  indent2_);
    }

    // "Parameter Data (Instance <i>) (CB Ptr=0x<first> to 0x<last>)" with
    // the octets, and the error line of octets cut off.
    void DataLine(int i, int q, int nw, bool cut) {
        Numbered(label_, "Parameter Data (Instance ", i, ")");
        if (!octets_.empty()) octets_.pop_back();
        label_ += " (CB Ptr=0x";
        AppendHex4(label_, static_cast<unsigned>(q + 1));
        label_ += " to 0x";
        AppendHex4(label_, static_cast<unsigned>(q + nw));
        label_ += ')';
        ctx_.Printer().PrintLine(kIndent2, label_, octets_);
        if (cut) {
            ctx_.Printer().PrintLine(
                kIndent2,
                "Error: Parameter data longer than the message buffer, cut after octet " +
                    std::to_string(kMaxInstanceOctets),
                "", 0);
        }
    }

    // A data word read with the word bound: past it the four error lines,
    // and the value 0.
    std::uint16_t BoundedBits(int index) {
        if (index >= 0 && index < s_.wordBound && index < static_cast<int>(s_.bits.size()))
            return s_.bits[static_cast<std::size_t>(index)];
        PrintedWordView(ctx_, s_, index, word_);
        return 0;
    }

    DecodeContext& ctx_;
    PemricState& s_;
    std::vector<LayoutRow> rows_;
    std::vector<Instance> instances_;
    std::string octets_;
    PemricWordRoom word_;  // the word text of the line being printed
    std::string label_;    // a label with an instance number
    const std::string indent2_{kIndent2};
};

// The message walk's calls, handed to the Pemric walk.
class PemricRows final : public MessageLayoutDecoder {
  public:
    explicit PemricRows(PemricWalk& walk) : walk_(walk) {}

    bool Fixed(MessageWalk& walk, int) override {
        walk_.Fixed(walk);
        return true;
    }
    bool Pointer(MessageWalk& walk, int row) override {
        walk_.Pointer(walk, row);
        return true;
    }
    bool OptionalPointer(MessageWalk&, int, bool) override { return true; }
    void Variable(MessageWalk& walk, int row) override { walk_.Variable(walk, row); }
    void Optional(MessageWalk&, int) override {}

  private:
    PemricWalk& walk_;
};

void PemricWalk::Run() {
    // Tag pointers past the words handed in read as 0: nothing to walk.
    const int lastPointer = PemricWordValue(s_, kHeaderWords - 1);
    const int words = static_cast<int>(s_.words.size());
    const int tags = std::max(0, std::min(lastPointer + 1, words - kHeaderWords));
    rows_.reserve(static_cast<std::size_t>(tags) + 1);
    rows_.push_back(LayoutRow{0, LayoutPart::kFixed, kHeaderWords});
    for (int k = 0; k < tags; ++k) rows_.push_back(LayoutRow{k + 1, LayoutPart::kVariable, 0});
    MessageWalk walk(rows_, 0);
    PemricRows rows(*this);
    WalkMessage(walk, rows);
}

}  // namespace

std::string_view FormatPemricWordView(DecodeContext& ctx, int word, PemricWordRoom& room) {
    return PrintedWordView(ctx, Pemric(ctx), word, room);
}

void FormatPemricWordInto(DecodeContext& ctx, int word, std::string& text) {
    PemricWordRoom room;
    text.assign(WordView(ctx, Pemric(ctx), word, room));
}

std::string FormatPemricWord(DecodeContext& ctx, int word) {
    std::string text;
    FormatPemricWordInto(ctx, word, text);
    return text;
}

void DecodePemricMessage(DecodeContext& ctx, std::span<const std::string> words,
                         const std::string& requested) {
    PemricState& s = Pemric(ctx);
    s.wordBound = PemricState::kStartWordBound;
    s.words.assign(words.begin(), words.end());
    s.bits.resize(s.words.size());
    for (std::size_t i = 0; i < s.words.size(); ++i) s.bits[i] = PemricWordBits(s.words[i]);
    s.currentTag = 0;

    if (!s.loaded ||
        (!requested.empty() && config::Upper(requested) != config::Upper(s.activeConfig))) {
        std::string problem;
        s.loaded =
            LoadPemricConfiguration(ctx, GetPemricConfigFilePath(ctx), requested, &problem) != 0;
        // Said once for each fault, though every message reads the file again.
        if (!problem.empty() && problem != s.reportedProblem && !s.configuredPath.empty()) {
            s.reportedProblem = problem;
            ReportTableFileFailure(ctx, problem, s.configuredPath);
        }
    }
    if (!s.loaded) return;

    s.indexBuilt = false;
    for (PemricIndexEntry& entry : s.index) entry = {};

    if (!s.pointerLines) {
        s.wordDetails = false;
        s.decodeCi = false;
    }
    ctx.Printer().SetProtocolName("PEMRIC");
    PemricWalk(ctx, s).Run();
    ctx.Printer().SetProtocolName("");
    ctx.Printer().PrintLine("", "END - DATA.", "", 0);
}

void DecodePemricParameterData(DecodeContext& ctx, int tag, const OctetView& parameter,
                               const std::string& indent) {
    const PemricState& s = Pemric(ctx);
    const PemricTag* entry = tag >= 0 && tag < static_cast<int>(s.tags.size())
                                 ? &s.tags[static_cast<std::size_t>(tag)]
                                 : nullptr;
    EmptyLine(ctx, indent);
    if (entry != nullptr && entry->hasScript && !entry->script.empty()) {
        RunPemricParameterScript(ctx, entry->script, parameter, indent);
    } else if (entry != nullptr && entry->hasScript) {
        ctx.Printer().PrintLine(indent, kNotImplemented, "");
    } else {
        DecodePemricTagByNumber(ctx, parameter, indent, entry ? entry->decodeNumber : 0);
    }
}

void DecodePemricTagByNumber(DecodeContext& ctx, const OctetView& parameter,
                             const std::string& indent, int number) {
    if (const DecodeNumberDecoder decoder = FindDecodeNumber(kPemricDispatcher, number)) {
        decoder(ctx, {.octets = parameter, .indent = indent});
        return;
    }
    EmptyLine(ctx, indent);
    ctx.Printer().PrintLine(indent, kNotImplemented, "");
}

void RunPemricParameterScript(DecodeContext& ctx, const std::string& scriptName,
                              const OctetView& parameter, const std::string& indent) {
    const std::string name = config::Trim(scriptName);
    std::string path;
    if (config::Upper(name).starts_with("APP.PATH\\")) {
        path = platform::ProgramFolder().string() + name.substr(name.find('\\'));
    } else if (name.find("\\\\") == std::string::npos && name.find(':') == std::string::npos &&
               !name.starts_with('/')) {
        path = Pemric(ctx).folder;
        if (!name.starts_with('\\')) path += '\\';
        path += name;
    } else {
        path = name;
    }
    const std::string resolved = ResolvePathString(path);
    if (!FileExists(resolved)) return;
    const std::array<ScriptParameter, 3> parameters = {{
        {"intIndex", std::to_string(parameter.Position()), "NUMBER"},
        {"intLength", std::to_string(parameter.Remaining()), "NUMBER"},
        {"strTab", indent, "STRING"},
    }};
    Seams().script->RunDecodeScript(ctx, resolved, parameters);
}

void PrintPemricParameterValue(DecodeContext& ctx, const OctetView& parameter,
                               const std::string& indent) {
    const std::string field = indent + " ";
    const int length = parameter.Remaining();
    if (length < 1) {
        PrintPemricInvalidLength(ctx.Printer(), parameter, field);
        return;
    }
    std::string value = "Hex=0x";
    value += parameter.HexString(0, length, true);
    value += ", Decimal=";
    value += parameter.DecimalString(0, length, true);
    ctx.Printer().PrintLine(field, "Parameter Value", value);
}

std::span<const PemricDecodeNumber> PemricDecodeNumbers() {
    return kDecodeNumbers;
}

void RegisterPemricDecoders() {
    for (const PemricDecodeNumber& row : kDecodeNumbers) {
        if (row.decode != nullptr) RegisterDecodeNumber(kPemricDispatcher, row.number, row.decode);
    }
}

}  // namespace quorvan
