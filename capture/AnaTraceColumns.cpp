// Column lines of the protocol-analyzer reader (a bit column, a label column
// and in some layouts a value column) turned into message octets, and the
// hand-over of a finished message as raw-decode lines.
#include <algorithm>
#include <cstdio>

#include "capture/AnaTrace.h"
#include "capture/AnaTraceText.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/RawStarts.h"

namespace quorvan {

using anatrace::Column;
using anatrace::Holds;
using anatrace::Trim;

namespace {

constexpr std::string_view kValueBits = "........";
constexpr std::string_view kChecksum = "Checksum";
// What the bits of a line become when the parameter file says to ignore
// them: no bit row and no marker.
constexpr std::string_view kIgnoredBits = "ignored";

constexpr std::string_view kTruncated =
    "Error : Message longer than 4095 octets, truncated to 4095 octets.";

bool IsBit(char c) {
    return c == '0' || c == '1';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number in upper-case hex, with a "0" in front when the digit count is odd.
std::string HexOctets(std::uint64_t value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    do {
        hex.insert(hex.begin(), kHex[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (hex.size() % 2 != 0) hex.insert(hex.begin(), '0');
    return hex;
}

// The hex text as a data line: upper case, the delimiters as blanks.
std::string DataLine(std::string_view hex) {
    std::string line = anatrace::Upper(hex);
    for (std::string_view delimiter : {"0X", "H'", "'H"}) {
        std::size_t at = 0;
        while ((at = line.find(delimiter, at)) != std::string::npos) {
            line.replace(at, delimiter.size(), " ");
            ++at;
        }
    }
    for (char& c : line) {
        if (c == ':' || c == ';' || c == '-' || c == ',' || c == '|' || c == '\t') c = ' ';
    }
    return line;
}

}  // namespace

void CAnaTrace::AppendHex(DecodeContext& ctx, std::string_view text) {
    const std::size_t room = kMaxHexDigits - std::min(hex_.size(), kMaxHexDigits);
    if (text.size() <= room) {
        hex_.append(text);
        return;
    }
    hex_.append(text.substr(0, room));
    if (!hexCut_) {
        hexCut_ = true;
        ctx.Printer().PrintLine("", kTruncated, "", 0);
    }
}

void CAnaTrace::ResetAfterEmission() {
    hex_.clear();
    hexCut_ = false;
    format_ = 0;
    protocol_ = -1;
    inMessage_ = false;
    previousOctetNumber_ = 0;
}

void CAnaTrace::DecodeDumpModeLines(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    if (!collecting_) return;
    const std::string_view line = line_;

    bool hasNumber = false;
    octetNumber_ = 0;
    if (columns_.bitStart > 2 && !Trim(Column(line, 1, columns_.bitStart - 2)).empty()) {
        hasNumber = true;
        octetNumber_ = anatrace::LeadingNumber(Column(line, 1, columns_.bitStart - 1));
    }

    std::string bits(Trim(Column(line, columns_.bitStart, columns_.bitWidth)));
    const std::string_view label = Trim(Column(line, columns_.labelStart, columns_.labelWidth));
    const std::string_view value =
        columns_.valueOn ? Trim(Column(line, columns_.valueStart, columns_.valueWidth))
                         : std::string_view();

    if (format_ == 1) {
        if (bits.starts_with("octet")) bits = kValueBits;
        if (!endMarker_.empty() && Holds(line, endMarker_)) bits = kChecksum;
        std::replace(bits.begin(), bits.end(), '-', '.');
    }

    if (format_ == 3) {
        bits = anatrace::WithoutChar(anatrace::WithoutChar(bits, ' '), '|');
        if (octetNumber_ == previousOctetNumber_ && octetComplete_) {
            bits.clear();
        } else if (static_cast<std::int64_t>(octetNumber_) ==
                   static_cast<std::int64_t>(previousOctetNumber_) + 1) {
            octetComplete_ = false;
        }
        if (!bits.empty() && hasNumber) {
            octetComplete_ = !(bits.size() == 8 && !std::all_of(bits.begin(), bits.end(), IsDigit));
            if (bits.size() != 8 && ctx.Reports().ReportErrors()) {
                platform::MessageBox box;
                box.text = "Error : Binary digit string length not 8 digits.\n\nLine : " +
                           std::string(line);
                box.icon = platform::BoxIcon::Error;
                ctx.Reports().ShowMessage(box);
            }
        }
        previousOctetNumber_ = octetNumber_;
    }

    if (columns_.lookupOn && LookUpColumnLine(ctx, label, value)) bits = kIgnoredBits;

    if (bits == kValueBits) {
        MergePartialBitRows(ctx);
        if (label == "Contents.........." || label == "Dump mode hex data") {
            AppendHex(ctx, value);
        } else if (label == "ResultValue.......") {
            AppendHex(ctx, value == "Accepted" ? "00" : "01");
        } else {
            ConvertParameterValue(ctx, label, value);
        }
        return;
    }
    if (bits == kChecksum) {
        MergePartialBitRows(ctx);
        collecting_ = false;
        if (!hex_.empty()) {
            EmitRawDecodeLines(qd);
            if (debug_) PrintFinishRule(ctx);
        } else {
            // An end without octets still ends the message.
            ResetAfterEmission();
        }
        return;
    }
    if (format_ != 3) {
        if (Holds(bits, "octet")) {
            MergePartialBitRows(ctx);
            return;
        }
        if (Holds(bits, ".")) {
            AddPartialRow(ctx, bits);
            return;
        }
    } else if (!octetComplete_ && Holds(bits, "-")) {
        AddPartialRow(ctx, anatrace::Replaced(bits, '-', '.'));
        return;
    }
    MergePartialBitRows(ctx);
    AppendBitStringOctet(ctx, bits);
}

void CAnaTrace::AddPartialRow(DecodeContext& ctx, const std::string& bits) {
    // The store holds nine rows: a tenth merges the nine first.
    if (partialRowCount_ == kMaxPartialRows) MergePartialBitRows(ctx);
    partialRows_[partialRowCount_++] = bits;
    partialBitCount_ += static_cast<int>(std::count_if(bits.begin(), bits.end(), IsBit));
    if (partialBitCount_ >= 8) MergePartialBitRows(ctx);
}

void CAnaTrace::MergePartialBitRows(DecodeContext& ctx) {
    if (partialRowCount_ == 0) return;
    std::string merged = "00000000";
    for (std::size_t i = 0; i < merged.size(); ++i) {
        for (std::size_t r = 0; r < partialRowCount_; ++r) {
            const std::string& row = partialRows_[r];
            if (i < row.size() && row[i] != '.') merged[i] = row[i];
        }
    }
    AppendBitStringOctet(ctx, merged);
}

void CAnaTrace::AppendBitStringOctet(DecodeContext& ctx, std::string_view bits) {
    if (bits.size() >= 8 && std::all_of(bits.begin(), bits.begin() + 8, IsBit)) {
        const std::int32_t value = bits.find(' ') == std::string_view::npos
                                       ? Bin2Decimal(bits)
                                       : Bin2Decimal(anatrace::WithoutChar(bits, ' '));
        AppendHex(ctx, HexOctets(static_cast<std::uint32_t>(value)));
    }
    for (std::size_t r = 0; r < partialRowCount_; ++r) partialRows_[r].clear();
    partialRowCount_ = 0;
    partialBitCount_ = 0;
}

void CAnaTrace::HandToRouter(QuorvanDecoder& qd, const std::string& line) {
    if (handOffWatcher) handOffWatcher(line);
    bool endOfFile = false;
    bool callDecoding = false;
    qd.WriteLineToDecoder(line, endOfFile, callDecoding);
}

void CAnaTrace::HandToRawDecode(QuorvanDecoder& qd, const std::string& line) {
    if (handOffWatcher) handOffWatcher(line);
    qd.RawDecode(line);
}

void CAnaTrace::EmitRawDecodeLines(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    if (debug_) {
        const std::size_t count = hex_.size() / 2;
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("Message length : " + std::to_string(count) + " octets.");
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("Octet data in Binary and Hex format :");
        ctx.Printer().PrintPlain(std::string(37, '-'));
        ctx.Printer().PrintPlain("");
        char number[24];
        for (std::size_t i = 0; i < count; ++i) {
            const std::string octet = hex_.substr(2 * i, 2);
            std::snprintf(number, sizeof number, "%03zu", i + 1);
            ctx.Printer().PrintPlain("Octet-" + std::string(number) + " : " +
                                     GetBitMapFromHex(octet, 0, 7, 8) + ", 0x" + octet);
        }
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("");
        std::string row;
        for (std::size_t i = 0; i < count; ++i) {
            row += hex_.substr(2 * i, 2);
            row += ' ';
            if (row.size() > 80) {
                ctx.Printer().PrintPlain(row);
                row.clear();
            }
        }
        if (!row.empty()) ctx.Printer().PrintPlain(row);
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("");
    }

    const std::string hex = std::move(hex_);
    const int protocol = protocol_;
    ResetAfterEmission();
    emitted_ = true;

    HandToRouter(qd, "");
    HandToRouter(qd, ":RAW_DECODE_ON");
    if (protocol == 2) {
        HandToRouter(qd, "");
        HandToRawDecode(qd, ":START_TCAP");
    }
    HandToRouter(qd, "");
    HandToRawDecode(
        qd, protocol == 2 ? ":TCAP_CDPASSN 0" : std::string(StartKeywordOfOctetType(protocol)));
    HandToRouter(qd, "");
    HandToRawDecode(qd, DataLine(hex));
    HandToRouter(qd, "");
    HandToRouter(qd, "");
    HandToRawDecode(qd, ":RAW_DECODE_OFF");
    HandToRouter(qd, "");
}

}  // namespace quorvan
