// The protocol-analyzer reader: setup rows, one input line through its
// tests (time stamp, the start markers of the seven layouts, directions,
// column headers), and the layouts that read the input ahead by themselves
// (the numbered hex lines after "*** Start of MTP(MTP) ***", the summary
// table of whole hex lines, and the hex column of numbered octet lines).
#include "capture/AnaTrace.h"

#include <algorithm>
#include <optional>

#include "capture/AnaTraceText.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "paraminterp/time/TimeStamp.h"

namespace quorvan {

using anatrace::Column;
using anatrace::Holds;
using anatrace::Position;
using anatrace::Trim;
using anatrace::Upper;

namespace {

constexpr std::string_view kTcapLayer = "*** TCAP Layer ***";
constexpr std::string_view kTcapMessage = "TCAP message,";
constexpr std::string_view kTcapComplete = "**** TCAP DECODE COMPLETE ****";
constexpr std::string_view kMtpStart = "*** Start of MTP(MTP) ***";
constexpr std::string_view kServiceOctet = "  Service information octet";
constexpr std::string_view kServiceIndicator = "Service Indicator=";
constexpr std::string_view kSummaryHeader = "TIMEMSLINKLENGTHDPCOPCSLSCICMESSAGETYPEAPPLICATION";
constexpr std::string_view kReceiveTime = "Receive Time: ";
constexpr std::string_view kTransmitTime = "Transmit Time: ";

constexpr int kProtocolMtpSio = 0;
constexpr int kProtocolTcap = 2;
constexpr int kProtocolEthernet = 9;

constexpr int kDirectionNone = 0;
constexpr int kDirectionReceived = 5;
constexpr int kDirectionSent = 6;

struct AnaTraceHolder {
    std::optional<CAnaTrace> reader;
};

bool IsBlankLine(std::string_view line) {
    return Trim(line).empty();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A column header of format 7: "Octet", "Binary", "Hex" and "Description"
// in this order (first occurrences).
bool IsColumnHeader(std::string_view line, int& binary, int& description) {
    const int octet = Position(line, "Octet");
    binary = Position(line, "Binary");
    const int hex = Position(line, "Hex");
    description = Position(line, "Description");
    return octet > 0 && binary > octet && hex > binary && description > hex;
}

bool IsColumnHeaderLine(std::string_view line) {
    int binary = 0;
    int description = 0;
    return IsColumnHeader(line, binary, description);
}

// The summary line of format 6 (tabs removed): longer than 50 characters,
// no two blanks in a row, at least one blank, hex digits and blanks only.
bool IsSummaryMessageLine(std::string_view line) {
    return line.size() > 50 && !Holds(line, "  ") && Holds(line, " ") && IsHexString(line) != 0;
}

}  // namespace

bool AnaTraceExists(DecodeContext& ctx) {
    return ctx.Module<AnaTraceHolder>().reader.has_value();
}

CAnaTrace& GetAnaTrace(DecodeContext& ctx) {
    auto& holder = ctx.Module<AnaTraceHolder>();
    if (!holder.reader) holder.reader.emplace(ctx);
    return *holder.reader;
}

CAnaTrace::CAnaTrace(DecodeContext& ctx) {
    LoadPrtParaFile(ctx);
}

void CAnaTrace::StartNewSession(DecodeContext& ctx) {
    LoadPrtParaFile(ctx);
}

void CAnaTrace::ResetMessageState() {
    hex_.clear();
    hexCut_ = false;
    format_ = 0;
    inMessage_ = false;
    collecting_ = false;
    protocol_ = -1;
    endMarker_.clear();
    headerArmed_ = false;
    octetNumber_ = 0;
    previousOctetNumber_ = 0;
    octetComplete_ = false;
    partialRows_ = {};
    partialRowCount_ = 0;
    partialBitCount_ = 0;
}

void CAnaTrace::SaveSetupString(const std::string& line) {
    const std::vector<std::string> tokens = config::ScriptTokens(line);
    if (tokens.size() == 2 && tokens[1] == "RESET") {
        setupRows_.clear();
        return;
    }
    if (tokens.size() != 6) return;
    AnalyzerSetupRow row;
    row.number1 = config::NumericValue(tokens[1]);
    row.number2 = config::NumericValue(tokens[2]);
    row.matchText = tokens[3];
    row.endAnchored = tokens[4] == "Y";
    row.text = tokens[5];
    setupRows_.push_back(std::move(row));
}

void CAnaTrace::StartMessage(QuorvanDecoder& qd, int format, int protocol) {
    // The message of an earlier start that is still pending goes first, so
    // that this line's start is not cleared by its emission.
    if (!hex_.empty()) EmitRawDecodeLines(qd);
    format_ = format;
    protocol_ = protocol;
    inMessage_ = true;
}

void CAnaTrace::StoreTimeStamp(DecodeContext& ctx, const std::string& line) {
    const std::string upperLine = Upper(line);
    if (!Holds(upperLine, " LINK:")) return;
    const bool pm = Holds(upperLine, " PM ");
    const bool am = Holds(upperLine, " AM ");
    if (!pm && !am && !Holds(upperLine, " MS ")) return;

    const std::string_view u = Trim(upperLine);
    const int k = Position(u, " LINK:");
    if (k == 0) return;
    const std::string_view before = u.substr(0, static_cast<std::size_t>(k - 1));
    std::string t;
    if (k < 19) {
        t = std::string(before);
        if (t.size() > 12 && Position(t, ":") == 3) t.resize(12);
    } else {
        const int slash = Position(before, "/");
        if (slash > 2 && static_cast<std::size_t>(slash) < before.size() &&
            Position(before, "/", slash + 1) > 0) {
            const int blank = Position(before, " ");
            t = std::string(Trim(Column(before, blank + 1, 12)));
        }
    }
    t = anatrace::Replaced(t, ' ', '.');
    if (Position(t, ":") != 3 || Position(t, ":", 4) != 6 || Position(t, ".", 7) != 9) return;
    if (IsDigit(t[0]) && IsDigit(t[1])) {
        const int hour = (t[0] - '0') * 10 + (t[1] - '0');
        if (pm && hour >= 1 && hour <= 11) {
            const int h = hour + 12;
            t[0] = static_cast<char>('0' + h / 10);
            t[1] = static_cast<char>('0' + h % 10);
        } else if (am && hour == 12) {
            t[0] = '0';
            t[1] = '0';
        }
    }
    SaveTimeStampPart(ctx, 20, t);
}

void CAnaTrace::SetLinkDirection(DecodeContext& ctx, const std::string& line) {
    constexpr std::string_view kLink = " Link: ";
    const auto at = line.find(kLink);
    if (at == std::string::npos) return;
    ctx.Message().Set_MsgDir(-1, kDirectionNone);
    const auto mark = line.find_first_of("<>", at + kLink.size());
    if (mark == std::string::npos) return;
    ctx.Message().Set_MsgDir(-1, line[mark] == '<' ? kDirectionReceived : kDirectionSent);
}

bool CAnaTrace::MatchSetupRows(QuorvanDecoder& qd, const std::string& line) {
    const std::string_view trimmed = Trim(line);
    for (const AnalyzerSetupRow& row : setupRows_) {
        bool fits = false;
        if (!row.endAnchored) {
            fits = Holds(line, row.matchText);
        } else if (Holds(line, row.matchText) && Holds(line, "|")) {
            const int at = Position(trimmed, row.matchText);
            fits = at > 0 && static_cast<std::size_t>(at) + row.matchText.size() > trimmed.size();
        }
        if (!fits) continue;
        StartMessage(qd, 3, row.endAnchored ? kProtocolEthernet : kProtocolMtpSio);
        AnalyzerColumns columns;
        columns.bitStart = Position(line, "|") + 1;
        columns.bitWidth = 10;
        columns.labelStart = Position(line, "|", columns.bitStart + 10);
        columns.labelWidth = -1;
        columns_ = columns;
        return true;
    }
    return false;
}

bool CAnaTrace::ArmColumnHeader(QuorvanDecoder& qd, const std::string& line) {
    int binary = 0;
    int description = 0;
    if (!IsColumnHeader(line, binary, description)) return false;
    if (!hex_.empty()) EmitRawDecodeLines(qd);
    hex_.clear();
    headerArmed_ = true;
    columns_.bitStart = binary;
    columns_.bitWidth = 8;
    columns_.labelStart = description;
    columns_.labelWidth = -1;
    columns_.valueOn = false;
    columns_.lookupOn = false;
    return true;
}

void CAnaTrace::FinishInput(DecodeContext& ctx) {
    if (inputLines_ && !emitted_) {
        ctx.Reports().ReportNothingDecoded(
            "no :PROTOCOL_ALAYZER_TRACE_SETUP row or analyzer layout matches this log: nothing "
            "decoded");
    }
    inputLines_ = false;
    emitted_ = false;
}

void CAnaTrace::DecodeAnalyzerTraceLog(QuorvanDecoder& qd, const std::string& line) {
    DecodeContext& ctx = qd;
    line_ = line;
    if (!inputLines_ && !qd.GetRawDecodeMode() && !qd.GetConfigBlock()) {
        const std::string_view text = Trim(line);
        inputLines_ = !text.empty() && !text.starts_with(':');
    }

    if (inMessage_) {
        if (!IsBlankLine(line_)) {
            DecodeDumpModeLines(qd);
            return;
        }
    } else if (!IsBlankLine(line_)) {
        StoreTimeStamp(ctx, line_);

        if (Holds(line_, kTcapLayer)) {
            StartMessage(qd, 1, kProtocolTcap);
            columns_ = {.bitStart = 1,
                        .bitWidth = 8,
                        .labelStart = 17,
                        .labelWidth = 20,
                        .valueOn = true,
                        .valueStart = 39,
                        .valueWidth = 30,
                        .lookupOn = true};
            endMarker_ = std::string(kTcapComplete);
        }
        if (Holds(line_, kTcapMessage)) {
            StartMessage(qd, 2, kProtocolTcap);
            columns_ = {.bitStart = 3,
                        .bitWidth = 8,
                        .labelStart = 13,
                        .labelWidth = 20,
                        .valueOn = true,
                        .valueStart = 34,
                        .valueWidth = 30,
                        .lookupOn = true};
        }
        SetLinkDirection(ctx, line_);
        if (!setupRows_.empty()) MatchSetupRows(qd, line_);
        if (line_.starts_with(kReceiveTime)) ctx.Message().Set_MsgDir(-1, kDirectionReceived);
        if (line_.starts_with(kTransmitTime)) ctx.Message().Set_MsgDir(-1, kDirectionSent);
        if (Holds(line_, kMtpStart)) {
            // Reads the rest of the input; the last line read goes on below.
            DecodeMtpStartFormat(qd, line_);
        }
        if (const int p = Position(line_, kServiceOctet); p > 0) {
            StartMessage(qd, 5, kProtocolMtpSio);
            columns_ = {.bitStart = p - 8,
                        .bitWidth = 8,
                        .labelStart = p + 2,
                        .labelWidth = 22,
                        .valueOn = true,
                        .valueStart = p + 25,
                        .valueWidth = 30,
                        .lookupOn = true};
        }
        if (Holds(Upper(anatrace::WithoutChar(anatrace::WithoutChar(line_, '\t'), ' ')),
                  kSummaryHeader)) {
            ReadSummaryFormat(qd, line_);
            return;
        }
        line_ = anatrace::Replaced(line_, '\t', ' ');
        if (headerArmed_ && Holds(line_, kServiceIndicator)) {
            ReadHexColumnFormat(qd, line_);
        } else {
            ArmColumnHeader(qd, line_);
        }
        if (inMessage_) {
            collecting_ = true;
            if (debug_) PrintStartRule(ctx);
            DecodeDumpModeLines(qd);
        }
        return;
    }

    // An empty line ends a message of format 3.
    if (format_ == 3) {
        collecting_ = false;
        if (!hex_.empty()) {
            EmitRawDecodeLines(qd);
            if (debug_) PrintFinishRule(ctx);
        } else {
            // Nothing was gathered: the message ends all the same, so that
            // the lines after it are read as new input.
            ResetAfterEmission();
        }
    }
}

void CAnaTrace::DecodeMtpStartFormat(QuorvanDecoder& qd, std::string& lastLine) {
    DecodeContext& ctx = qd;
    StartMessage(qd, 4, kProtocolMtpSio);
    hex_.clear();
    collecting_ = true;
    int blankRun = 0;
    std::string line;
    while (qd.ReadNextInputLine(line)) {
        ctx.Printer().PrintPlain(line);
        lastLine = line;
        if (IsBlankLine(line)) {
            ++blankRun;
            if (blankRun >= 2 && !hex_.empty()) {
                protocol_ = kProtocolMtpSio;
                EmitRawDecodeLines(qd);
                collecting_ = false;
            }
            continue;
        }
        blankRun = 0;
        if (Holds(line, kMtpStart)) {
            if (!hex_.empty()) {
                protocol_ = kProtocolMtpSio;
                EmitRawDecodeLines(qd);
            }
            format_ = 4;
            inMessage_ = true;
            collecting_ = true;
            continue;
        }
        if (line.starts_with(kReceiveTime)) ctx.Message().Set_MsgDir(-1, kDirectionReceived);
        if (line.starts_with(kTransmitTime)) ctx.Message().Set_MsgDir(-1, kDirectionSent);
        if (!collecting_) continue;
        const std::string_view number = Trim(Column(line, 1, 4));
        if (number.size() != 4 || !std::all_of(number.begin(), number.end(), IsDigit)) continue;
        std::string octet = Upper(Trim(Column(line, 15, 2)));
        if (octet.empty() || IsHexString(octet) == 0 || Holds(octet, " ")) {
            octet = "00";
            if (ctx.Reports().ReportErrors()) {
                platform::MessageBox box;
                box.text = "Error : Hex octet contains  non hex digits\nLine : " + line;
                box.icon = platform::BoxIcon::Error;
                ctx.Reports().ShowMessage(box);
            }
        } else if (octet.size() == 1) {
            octet.insert(octet.begin(), '0');
        }
        AppendHex(ctx, octet);
    }
    // The end of the input ends the message: what is pending goes now.
    if (!hex_.empty()) {
        protocol_ = kProtocolMtpSio;
        EmitRawDecodeLines(qd);
    }
    ResetAfterEmission();
    collecting_ = false;
}

void CAnaTrace::ReadSummaryFormat(QuorvanDecoder& qd, const std::string& header) {
    DecodeContext& ctx = qd;
    if (!hex_.empty()) EmitRawDecodeLines(qd);
    enum class State { A, B, C, D };
    State state = State::A;
    std::string line = header;
    bool haveLine = true;
    while (haveLine) {
        ctx.Printer().PrintPlain(line);
        const std::string untabbed = anatrace::WithoutChar(line, '\t');
        bool message = false;
        switch (state) {
            case State::A:
                if (Holds(Upper(anatrace::WithoutChar(untabbed, ' ')), kSummaryHeader)) {
                    state = State::B;
                    if (debug_) PrintStartRule(ctx);
                }
                break;
            case State::B:
                if (Holds(untabbed, std::string(50, '-'))) state = State::C;
                break;
            case State::C:
                message = true;
                break;
            case State::D:
                if (IsSummaryMessageLine(untabbed)) {
                    message = true;
                    if (debug_) PrintStartRule(ctx);
                }
                break;
        }
        if (message) {
            const std::string octets = Upper(anatrace::WithoutChar(untabbed, ' '));
            hex_.clear();
            hexCut_ = false;
            if (octets.size() > 6) AppendHex(ctx, std::string_view(octets).substr(6));
            format_ = 6;
            protocol_ = kProtocolMtpSio;
            EmitRawDecodeLines(qd);
            if (debug_) PrintFinishRule(ctx);
            state = State::D;
        }
        haveLine = qd.ReadNextInputLine(line);
    }
}

void CAnaTrace::ReadHexColumnFormat(QuorvanDecoder& qd, const std::string& startLine) {
    DecodeContext& ctx = qd;
    StartMessage(qd, 7, kProtocolMtpSio);
    hex_.clear();
    hexCut_ = false;
    std::string line = startLine;
    for (;;) {
        ctx.Printer().PrintPlain(line);
        if (!line.empty() && IsDigit(line.front())) {
            const std::string upper = Upper(anatrace::Replaced(line, '\t', ' '));
            const auto blank = upper.find(' ');
            if (blank != std::string::npos) {
                const std::string_view rest = Trim(std::string_view(upper).substr(blank + 1));
                const int next = Position(rest, " ");
                if (next > 0) AppendHex(ctx, Trim(Column(rest, next, 3)));
            }
        }
        if (!qd.ReadNextInputLine(line)) break;
        if (IsColumnHeaderLine(line)) {
            ctx.Printer().PrintPlain(line);
            ArmColumnHeader(qd, anatrace::Replaced(line, '\t', ' '));
            return;
        }
    }
    // The end of the input ends the message: what is pending goes now.
    if (!hex_.empty()) EmitRawDecodeLines(qd);
}

void CAnaTrace::PrintStartRule(DecodeContext& ctx) const {
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("-------- START -----------");
}

void CAnaTrace::PrintFinishRule(DecodeContext& ctx) const {
    ctx.Printer().PrintPlain("-------- FINISH -----------");
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("");
}

}  // namespace quorvan
