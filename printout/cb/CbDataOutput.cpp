// The output of a collected communication buffer: raw-decode lines of the
// setup line's protocol, the Pemric message decoder, the SIP header pointer
// list, a script, or only the message buffer; with the debug listing first.
#include <array>
#include <cmath>
#include <functional>

#include "asn1/BerHeader.h"
#include "framework/Conversions.h"
#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "printout/cb/PrintCb.h"
#include "printout/pemric/Pemric.h"
#include "script/QuorvanScriptHost.h"
#include "script/ScriptHost.h"

namespace quorvan {
namespace {

constexpr int kPemricProtocol = 253;
constexpr int kTextProtocol = 254;
constexpr int kSipProtocol = 255;
constexpr int kLastMtpProtocol = 252;
constexpr int kDebugCellsPerLine = 16;
constexpr int kMaxBufferOctets = 4095;
constexpr const char* kSipOwner = "CBSIP";

// Protocols 1 to 14 by their start keywords; 0 and 15 to 252 are MTP.
constexpr std::array<std::string_view, 14> kStartKeywords = {
    ":START_SCCP", ":START_TCAP", ":START_BSSAP", ":START_BSSAP_PLUS", ":START_M3UA",
    ":START_GCP",  ":START_BICC", ":START_SCTP",  ":START_ETHERNET",   ":START_RANAP",
    ":START_DSS1", ":START_SUA",  ":START_IUA",   ":START_SGSAP"};

constexpr std::array<std::string_view, 29> kSipLabels = {
    "Body pointer",
    "Request or Respone line pointer",
    "Accept pointer",
    "Allow pointer",
    "Call-ID pointer",
    "Contact pointer",
    "Content-Disposition pointer (message header)",
    "Content-Length value",
    "Content-Type pointer (message header)",
    "CSeq pointer",
    "From pointer",
    "Max-Forwards value",
    "MIME-Version pointer",
    "Privacy pointer",
    "P-Asserted-Identity pointer",
    "P-Charging-Vector pointer",
    "RAck pointer",
    "Reason pointer",
    "Require pointer",
    "Retry-After pointer",
    "Record-Route pointer",
    "Route pointer",
    "RSeq pointer",
    "Supported pointer",
    "Timestamp pointer",
    "To pointer",
    "Unsupported pointer",
    "Via pointer",
    "Warning pointer"};
constexpr std::size_t kFirstSipWord = 9;

std::string_view StartKeyword(int protocol) {
    if (protocol >= 1 && protocol <= static_cast<int>(kStartKeywords.size()))
        return kStartKeywords[static_cast<std::size_t>(protocol - 1)];
    if (protocol == kTextProtocol) return ":START_TEXT";
    return ":START_MTP_SIO";
}

void PrintDebugListing(DecodeContext& ctx, const PrintCbState& s) {
    const CbCollection& cb = s.cb;
    const TraceHit& hit = s.hit;
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("PRINT CB Setup");
    if (hit.traceType && IsSignalTraceType(*hit.traceType)) {
        if (hit.signalName) ctx.Printer().PrintPlain(" Last Signal = " + *hit.signalName);
        if (hit.signalDataEndLine) {
            ctx.Printer().PrintPlain(" Last Signal Data Ends at Input Line Number = " +
                                     std::to_string(*hit.signalDataEndLine));
        }
    }
    if (cb.startSet) ctx.Printer().PrintPlain(" Start Index = " + std::to_string(cb.start));
    if (cb.endSet) ctx.Printer().PrintPlain(" Stop Index = " + std::to_string(cb.end));
    if (cb.debugIndexCount)
        ctx.Printer().PrintPlain(" Index Count = " + std::to_string(*cb.debugIndexCount));
    if (cb.byteCountSet) ctx.Printer().PrintPlain(" Byte Count = " + std::to_string(cb.byteCount));
    ctx.Printer().PrintPlain(" Octets Per CB Index = " + std::to_string(cb.octetsPerWord));
    ctx.Printer().PrintPlain(" Number of Octet Read from CB = " + std::to_string(cb.octetsRead));
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("CPU Registers in Last Signal");
    for (std::size_t i = 0; i < CpuRegisterTable::kCount; ++i) {
        if (s.registers.Value(i).empty()) continue;
        ctx.Printer().PrintPlain(" " + s.registers.Name(i) + " = H'" + s.registers.Value(i));
    }
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("CB Data");
    if (hit.cbDataStartLine) {
        ctx.Printer().PrintPlain(" CB Data Starts at Input Line Number : " +
                                 std::to_string(*hit.cbDataStartLine));
    }
    ctx.Printer().PrintPlain(" CB Data Octets : ");
    for (std::size_t i = 0; i < cb.cells.size(); i += kDebugCellsPerLine) {
        std::string line(18, ' ');
        for (std::size_t k = i; k < cb.cells.size() && k < i + kDebugCellsPerLine; ++k)
            line += cb.cells[k] + " ";
        ctx.Printer().PrintPlain(line);
    }
    ctx.Printer().PrintPlain("");
}

// DEBUGSCRIPT: the octets at message buffer indexes 0 upwards.
void OctetsIntoBuffer(DecodeContext& ctx, std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const auto count = static_cast<int>(std::nearbyint(static_cast<double>(text.size()) / 3.0));
    if (count > kMaxBufferOctets) return;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(3 * i);
        if (at >= text.size()) break;
        ctx.Buffer().SetOctetDecimal(i, Hex2Decimal(text.substr(at, 2)));
    }
}

// The octet text without the leading null octets (each octet 3 characters).
std::string DropLeading(std::string text, int octets, std::size_t width) {
    const std::size_t cut = static_cast<std::size_t>(std::max(octets, 0)) * width;
    text.erase(0, std::min(cut, text.size()));
    return text;
}

void SetPrintCbOff(CbCollection& cb) {
    cb.printCbActive = false;
    cb.printCbFirstLine = true;
}

}  // namespace

void OutputCbData(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    PrintCbState& s = GetPrintCbState(ctx);
    CbCollection& cb = s.cb;
    if (ctx.Options().GetPrintCbDebug()) PrintDebugListing(ctx, s);
    if (cb.wholeWord) {
        EmitCbDataAsRawDecode(qd);
    } else if (!cb.cells.empty()) {
        std::string text;
        for (const std::string& cell : cb.cells) text += cell + " ";
        if (cb.byteCountSet &&
            text.size() > 3 * static_cast<std::size_t>(std::max(cb.byteCount, 0)))
            text.resize(3 * static_cast<std::size_t>(cb.byteCount));
        if (cb.leadingNulls > 0) {
            text = DropLeading(text, cb.leadingNulls, 3);
            const auto first = text.find_first_not_of(' ');
            text = first == std::string::npos ? std::string() : text.substr(first);
        }
        if (cb.debugScript) {
            OctetsIntoBuffer(ctx, text);
        } else if (cb.script) {
            const ScriptParameter parameter{"strCurrHexOctets", text, "STRING"};
            Seams().script->RunDecodeScript(ctx, qd.GetFullScriptFileName(*cb.script),
                                            std::span(&parameter, 1));
        } else {
            EmitCbDataAsRawDecode(qd);
        }
    }
    SetPrintCbOff(cb);
}

void EmitCbDataAsRawDecode(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    PrintCbState& s = GetPrintCbState(ctx);
    CbCollection& cb = s.cb;
    SetPrintCbOff(cb);
    const int protocol = cb.protocol;
    if ((protocol >= 0 && protocol <= kLastMtpProtocol) || protocol == kTextProtocol) {
        std::string text;
        for (const std::string& cell : cb.cells) text += cell + "  ";
        text = DropLeading(text, cb.leadingNulls, 4);
        bool endOfFile = false;
        bool callDecoding = true;
        qd.WriteLineToDecoder(":RAW_DECODE_ON", endOfFile, callDecoding);
        qd.RawDecode(cb.direction == 1   ? ":DIR_OUT"
                     : cb.direction == 2 ? ":DIR_IN"
                                         : ":DIR_UNKNOWN");
        qd.RawDecode(StartKeyword(protocol));
        qd.RawDecode(text);
        qd.RawDecode("");
        qd.RawDecode(":RAW_DECODE_OFF");
    } else if (protocol == kPemricProtocol) {
        const std::vector<std::string> words = cb.cells;
        DecodePemricMessage(ctx, words, cb.pemricConfig);
    } else if (protocol == kSipProtocol) {
        DecodeCbSipMessage(ctx, cb.cells.size());
    }
}

void DecodeCbSipMessage(DecodeContext& ctx, std::size_t cellCount) {
    ScriptHost& host = ProgramHost(ctx);
    (void)host.VarRead(kSipOwner, "MSGID");
    host.VarDelete(kSipOwner, "MSGID");
    if (cellCount < 1) return;
    const std::vector<std::string>& cells = GetPrintCbState(ctx).cb.cells;
    auto cell = [&](std::size_t i) { return i < cells.size() ? cells[i] : std::string(); };
    std::vector<std::string> words;
    for (std::size_t k = 0; 2 * k <= cellCount; ++k) words.push_back(cell(2 * k + 1) + cell(2 * k));
    for (int i = 0; i < 3; ++i) ctx.Printer().PrintPlain("");
    ctx.Printer().SetProtocolName("SIP");
    for (std::size_t k = 0; k < kSipLabels.size(); ++k) {
        const std::size_t index = kFirstSipWord + k;
        // Words the buffer does not reach print as an empty word and 0.
        const std::string word = index < words.size() ? words[index] : std::string();
        ctx.Printer().PrintLine("", kSipLabels[k],
                                "H'" + word + ", " + std::to_string(Hex2Decimal(word)));
    }
    ctx.Printer().SetProtocolName("");
    for (int i = 0; i < 3; ++i) ctx.Printer().PrintPlain("");
}

// The length of the first element: tag octets, length octets (short, long
// or indefinite form) and contents; -1 when its end is not among the octets.
int Asn1BerElementLength(std::string_view hexOctets) {
    std::vector<std::uint8_t> octets;
    std::size_t pos = 0;
    while (pos < hexOctets.size()) {
        const auto first = hexOctets.find_first_not_of(' ', pos);
        if (first == std::string_view::npos) break;
        const auto last = hexOctets.find(' ', first);
        octets.push_back(
            static_cast<std::uint8_t>(Hex2Decimal(hexOctets.substr(first, last - first)) & 0xFF));
        if (last == std::string_view::npos) break;
        pos = last;
    }
    // A length form no element can have: a length beyond any buffer.
    constexpr long kMalformed = 0x7FFFFFFF;
    // The end of the element starting at `at`, or -1.
    std::function<long(std::size_t, int)> element = [&](std::size_t at, int depth) -> long {
        if (depth > 64 || at >= octets.size()) return -1;
        // Long-form lengths of more than four octets are malformed here.
        const BerHeader h =
            ReadBerHeader(std::span(octets).subspan(at), BerLimits{.lengthCount = 4});
        if (h.id.status != BerStatus::kOk) return -1;
        if (h.length.status == BerStatus::kTooWide || h.length.status == BerStatus::kReserved)
            return kMalformed;
        if (h.length.status != BerStatus::kOk) return -1;
        std::size_t i = at + h.Size();
        if (h.length.indefinite) {
            if (!h.id.constructed) return kMalformed;
            while (true) {
                if (i + 1 < octets.size() && octets[i] == 0 && octets[i + 1] == 0)
                    return static_cast<long>(i + 2);
                const long end = element(i, depth + 1);
                if (end < 0 || end == kMalformed) return end;
                i = static_cast<std::size_t>(end);
            }
        }
        const auto length = static_cast<long>(h.length.value);
        const long end = static_cast<long>(i) + length;
        return end <= static_cast<long>(octets.size()) ? end : -1;
    };
    const long end = element(0, 0);
    if (end == kMalformed) return static_cast<int>(kMalformed);
    return end < 0 ? -1 : static_cast<int>(end);
}

}  // namespace quorvan
