// Data lines of a test-system signal trace: hex words separated by commas,
// after "WITH:", or by blanks only (Palvex restart data), turned into octets
// by the row's word format and stored for the signal being collected.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "printout/cb/CbSignalHooks.h"
#include "printout/signal/SignalTrace.h"

namespace quorvan {
namespace {

constexpr int kSingle = 0;
constexpr int kInitial = 1;
constexpr int kSubsequent = 2;
constexpr int kEnd = 3;

void RemoveAll(std::string& text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The last two characters (fewer on a short word).
std::string LastTwo(std::string_view word) {
    return std::string(word.size() > 2 ? word.substr(word.size() - 2) : word);
}

bool IsHexCapital(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Step 2: only hex digits besides "H'", commas, blanks and "WITH:".
bool HexOnly(std::string copy) {
    RemoveAll(copy, "H'");
    RemoveAll(copy, ",");
    RemoveAll(copy, " ");
    RemoveAll(copy, "WITH:");
    for (const char c : copy) {
        if (!IsHexCapital(c)) return false;
    }
    return true;
}

std::string StageSignalName(const SignalTableRow& row) {
    for (const int s : {kEnd, kSubsequent, kInitial, kSingle}) {
        if (row.partFlags[static_cast<std::size_t>(s)])
            return row.names[static_cast<std::size_t>(s)];
    }
    return "Unknown signal";
}

// Step 4: one-octet words packed in pairs, the second word's octet first.
std::string PackPalvexWords(DecodeContext& ctx, const SignalTableRow& row, std::string_view list,
                            std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < list.size()) {
        const auto comma = list.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
        const std::string_view word = list.substr(start, end - start);
        if (!TrimBlanks(word).empty()) words.push_back(word);
        start = end + 1;
    }
    std::string packed;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        std::string second = "00";
        if (i + 1 < words.size()) {
            second = LastTwo(words[i + 1]);
        } else {
            ShowSignalTraceBox(ctx,
                               "Warning : PALVEX Signal contains odd number of octets in line = " +
                                   std::string(line) + "\r\n                 Signal - " +
                                   StageSignalName(row) +
                                   "\r\n\r\nAdding an extra octet 0x00 at the end of the line.");
        }
        packed += "H'" + second + LastTwo(words[i]) + ",";
    }
    return packed;
}

// Octets of one word by the word format; none for an unknown format.
void WordOctets(std::string_view word, std::int16_t format, std::vector<std::string>& out) {
    switch (format) {
        case 1:
            out.push_back(LastTwo(word));
            return;
        case 2:
            out.push_back(LastTwo(word));
            out.emplace_back(word.size() >= 4 ? word.substr(word.size() - 4, 2) : std::string());
            return;
        case 3:
        case 4: {
            std::string digits(TrimBlanks(word));
            RemoveAll(digits, "H'");
            if (digits.size() < 8) digits.insert(0, 8 - digits.size(), '0');
            if (format == 4) out.push_back(digits.substr(6, 2));
            out.push_back(digits.substr(4, 2));
            out.push_back(digits.substr(2, 2));
            out.push_back(digits.substr(0, 2));
            return;
        }
        default:
            return;
    }
}

std::int16_t Grow(std::int16_t value) {
    return value < INT16_MAX ? static_cast<std::int16_t>(value + 1) : value;
}

}  // namespace

DataLineFacts HandleSignalDataLine(QuorvanDecoder& qd, std::int16_t rowIndex, std::string line) {
    DecodeContext& ctx = qd;
    DataLineFacts facts;
    auto& rows = qd.SignalTable();
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= rows.size()) return facts;
    SignalTraceState& st = GetSignalTraceState(ctx);

    if (Contains(line, " WITH") && !Contains(line, "WITH:") &&
        (Contains(line, "FROM ") || Contains(line, "TO ")))
        return facts;
    if (!HexOnly(line)) {
        ShowSignalTraceBox(ctx,
                           "Error : line contains non Hex characters.\r\n\r\nLine Number : " +
                               std::to_string(ctx.Reports().InputLineNumber()) +
                               "\r\n\r\nLine = '" + line + "'\r\n\r\nDiscarding this line.",
                           "Non Hexadecimal Characters in Signal Data");
        return facts;
    }
    facts.taken = true;

    {
        const SignalTableRow& row = rows[static_cast<std::size_t>(rowIndex)];
        if (Contains(line, "WITH:")) {
            RemoveAll(line, "WITH:");
            line = std::string(TrimBlanks(line));
            if (line.starts_with("H'") && !Contains(line, ",")) {
                RemoveAll(line, " ");
                line += ",";
            }
            st.withFormat = true;
        } else {
            const std::string_view trimmed = TrimBlanks(line);
            if (trimmed.starts_with("H'") && !Contains(trimmed, ",")) {
                std::string rest(trimmed.substr(2));
                if (Contains(rest, "H'") && Contains(rest, " ")) {
                    ReplaceAll(rest, "H'", ",H'");
                    std::string list = "H'" + rest;
                    RemoveAll(list, " ");
                    if (!list.ends_with(',')) list += ", ";
                    line = row.palvexDataWords ? PackPalvexWords(ctx, row, list, line) : list;
                }
            }
        }
    }

    std::string words = line;
    RemoveAll(words, " ");
    SignalTableRow& row = rows[static_cast<std::size_t>(rowIndex)];
    const SignalStage stage = StageOf(row);
    facts.endsWithComma = words.ends_with(',');
    if (!facts.endsWithComma) {
        const bool single = stage == SignalStage::Single;
        facts.last = (single && Contains(TrimBlanks(line), ",")) || !row.firstDataLine;
        facts.final = !row.firstDataLine && (single || stage == SignalStage::End);
        words += ", ";
    }
    AddCbSignalData(ctx, words);

    std::vector<std::string> octets;
    std::string_view list = words;
    for (auto comma = list.find(','); comma != std::string_view::npos && comma >= 4;
         comma = list.find(',')) {
        WordOctets(list.substr(0, comma), row.dataWordFormat, octets);
        list = list.substr(comma + 1);
    }
    if (octets.empty()) return facts;
    facts.yielded = true;

    row.firstDataLine = false;
    for (const std::string& octet : octets) {
        row.stageOctets = Grow(row.stageOctets);
        if (row.stageOctets == 1) row.stageFirstOctet = octet;
        if (row.stageOctets != 2) continue;
        // The pointer from the stage's first two octets, the second one high.
        st.rpPointer = std::to_string(Hex2Decimal(octet + row.stageFirstOctet));
        if (!row.findByRpAndPointer) continue;
        if (!st.fromRpNumValid) {
            ShowSignalTraceBox(ctx,
                               "Error : Incoming RP signal valid but no valid rp-number or "
                               "pointer");
            continue;
        }
        const std::string& name = row.names[kInitial];
        switch (stage) {
            case SignalStage::Initial:
                st.store.SaveRPandPointer(ctx, row.blockName, name, st.fromRpNum, st.rpPointer);
                break;
            case SignalStage::Subsequent:
            case SignalStage::End:
                st.store.FindBlockInitSigRPandPtr(row.blockName, name, st.fromRpNum, st.rpPointer,
                                                  stage == SignalStage::End);
                break;
            default:
                continue;
        }
        row.rpNumber = st.fromRpNum;
        row.pointer = st.rpPointer;
    }

    std::int16_t skip = row.skip[kSingle];
    if (stage == SignalStage::End) {
        skip = row.skip[kEnd];
    } else if (stage == SignalStage::Subsequent) {
        skip = row.skip[kSubsequent];
    } else if (stage == SignalStage::Initial) {
        skip = row.skip[kInitial];
    }
    std::size_t first = 0;
    if (row.skipped < skip) {
        const auto wanted = static_cast<std::size_t>(skip - row.skipped);
        first = wanted < octets.size() ? wanted : octets.size();
        row.skipped = static_cast<std::int16_t>(row.skipped + static_cast<std::int16_t>(first));
    }

    const bool segment = stage == SignalStage::Initial || stage == SignalStage::Subsequent ||
                         stage == SignalStage::End;
    // An RP incoming segment finds its signal by the pointer of its first two
    // octets: until then its octets wait.
    const bool waitForPointer = row.findByRpAndPointer && row.stageOctets < 2 &&
                                (stage == SignalStage::Subsequent || stage == SignalStage::End);
    if (segment && !waitForPointer) {
        for (const std::string& octet : st.rpPendingOctets) st.store.SaveOctet(ctx, octet);
        st.rpPendingOctets.clear();
    }
    for (std::size_t i = first; i < octets.size(); ++i) {
        if (segment && waitForPointer) {
            st.rpPendingOctets.push_back(octets[i]);
        } else if (segment) {
            st.store.SaveOctet(ctx, octets[i]);
        } else if (row.octets.size() < static_cast<std::size_t>(SignalTableRow::kOctetStoreSize)) {
            row.octets.push_back(static_cast<std::uint8_t>(Hex2Decimal(octets[i]) & 0xFF));
        } else {
            row.octetsDropped = Grow(row.octetsDropped);
        }
    }
    return facts;
}

void ApplySignalKeepLimit(QuorvanDecoder& qd, std::int16_t rowIndex) {
    DecodeContext& ctx = qd;
    auto& rows = qd.SignalTable();
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= rows.size()) return;
    SignalTableRow& row = rows[static_cast<std::size_t>(rowIndex)];
    std::int16_t keep = 0;
    switch (StageOf(row)) {
        case SignalStage::End:
            keep = row.extra[kEnd];
            break;
        case SignalStage::Subsequent:
            keep = row.extra[kSubsequent];
            break;
        case SignalStage::Initial:
            keep = row.extra[kInitial];
            break;
        default:
            break;
    }
    if (keep <= 0) return;
    GetSignalTraceState(ctx).store.ReduceOctets(row.stageOctets - keep);
    if (keep < row.stageOctets) row.stageOctets = 0;
}

}  // namespace quorvan
