// The MTP monitor printout set up by ":VASTREL_SETUP" rows and the
// analyzer hex tables, and the BUF printout reader, which nothing arms.
#include <algorithm>
#include <vector>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/RawStarts.h"
#include "framework/config/ConfigText.h"
#include "paraminterp/time/TimeStamp.h"
#include "printout/PrintoutSessionSeam.h"
#include "printout/monitor/MonitorPrintouts.h"
#include "printout/signal/SignalBlockStandard.h"

namespace quorvan {
namespace {

struct VastrelTable {
    std::vector<VastrelSetupRow> rows;
    // Set while the reader sends its own ":RAW_DECODE_ON" through the line
    // router, which offers that line to the reader again.
    bool sending = false;
    // The current input: monitoring-tool header lines met, and whether a
    // row opened a printout block.
    bool toolHeaderSeen = false;
    bool blockOpened = false;
};

constexpr std::string_view kToolHeader = "Bramlet:";
constexpr std::string_view kHeaderTime = " TIME: ";
constexpr std::string_view kDirectionIn = ":DIR_IN";
constexpr std::string_view kDirectionOut = ":DIR_OUT";
constexpr std::string_view kDirectionUnknown = ":DIR_UNKNOWN";
constexpr int kRowIn = 1;
constexpr int kRowOut = 2;
constexpr int kReceived = 5;
constexpr int kSent = 6;

// "Bramlet:" lines of the monitoring tool: date yymmdd and the time.
void ToolHeaderStamp(DecodeContext& ctx, std::string_view line) {
    const std::string_view x = monitor::Trim(monitor::Column(line, 16));
    const auto blank = x.find(' ');
    if (blank == std::string_view::npos) return;
    const std::string_view time = monitor::Trim(x.substr(blank + 1));
    const std::string date = "20" + std::string(monitor::Column(x, 1, 3)) + "-" +
                             std::string(monitor::Column(x, 3, 5)) + "-" +
                             std::string(monitor::Column(x, 5, 7));
    SaveTimeStampPart(ctx, 0, date + " " + std::string(time));
}

// The data-start line: the raw-decode message of the row begins.
void StartMessage(QuorvanDecoder& qd, const VastrelSetupRow& row, std::int16_t& savedStandard) {
    DecodeContext& ctx = qd;
    VastrelTable& table = ctx.Module<VastrelTable>();
    table.sending = true;
    bool endOfFile = false;
    bool callDecoding = true;
    qd.WriteLineToDecoder(":RAW_DECODE_ON", endOfFile, callDecoding);
    table.sending = false;
    qd.RawDecode(StartKeywordOfOctetType(row.startOctetType));
    if (row.mtpStandard != 0) {
        savedStandard = SetMtp3Standard(ctx, row.mtpStandard);
    } else {
        savedStandard = static_cast<std::int16_t>(ctx.Message().GetMtp3Standard());
    }
    if (row.direction == kRowIn) {
        ctx.Message().Set_MsgDir(-1, kReceived);
        qd.RawDecode(kDirectionIn);
        ctx.Message().Set_MessageDirOutgoing(0);
    } else if (row.direction == kRowOut) {
        ctx.Message().Set_MsgDir(-1, kSent);
        qd.RawDecode(kDirectionOut);
        ctx.Message().Set_MessageDirOutgoing(-1);
    } else {
        ctx.Message().Set_MsgDir(0, 0);
        qd.RawDecode(kDirectionUnknown);
    }
}

// Page headers of the exchange: date yymmdd and time hhmm after " TIME ".
void PageHeaderStamp(DecodeContext& ctx, std::string_view line) {
    using monitor::Holds;
    if (!Holds(line, " TIME ") || !Holds(line, " PAGE ")) return;
    if (!Holds(line, " AT-") && !Holds(line, " AD-") && !Holds(line, " NVT-") &&
        !Holds(line, " TW-"))
        return;
    const std::size_t time = monitor::Position(line, " TIME ");
    SaveTimeStampPart(ctx, 1, monitor::Column(line, time + 6, time + 12));
    SaveTimeStampPart(ctx, 2, monitor::Column(line, time + 13, time + 17));
}

// ---- Hex tables ----

constexpr std::string_view kHexHeader = "|HEX |0 |1 |2 |3 |4 |5 |6 |7 |8 |9 |A |B |C |D |E |F |";
constexpr int kLengthOctets = 2;                              // the count before the SIO
constexpr int kLastBufferIndex = kOctetBufferClearCells - 1;  // 4095
// With detection the octets are kept from index 0 and may move up by two.
constexpr int kLastDetectedIndex = kLastBufferIndex - kLengthOctets;

struct HexTableState {
    bool active = false;
    int count = 0;      // cells read, stored or not
    int nextIndex = 0;  // buffer index of the next cell
    bool full = false;  // the buffer-full line was printed for this block
};

char LowHexDigit(int octet) {
    return "0123456789ABCDEF"[octet & 0x0F];
}

void FinishHexTable(QuorvanDecoder& qd, HexTableState& hex) {
    DecodeContext& ctx = qd;
    // The stored cells, looked at without marking (the decode has not begun).
    const OctetView cells(ctx.Buffer(), 0, kOctetBufferClearCells);
    const auto cell = [&](int index) { return static_cast<int>(cells.Peek(index).value_or(0)); };
    int length = 0;
    if (qd.GetTektronixHexMtpSioAuto()) {
        const char h3 = LowHexDigit(cell(3));
        const char h0 = LowHexDigit(cell(0));
        const int n = hex.count;
        if (h3 == '3' || (h0 != '3' && h0 != 'C')) {
            // Three link-header octets lead: the SIO is octet 3.
            for (int k = 3; k < n; ++k) ctx.Buffer().SetOctetDecimal(k - 1, cell(k));
            qd.SetTektronixHexMtpSioOctet(3);
            length = n - 4;
        } else {
            for (int k = n - 1; k >= 0; --k) ctx.Buffer().SetOctetDecimal(k + 2, cell(k));
            qd.SetTektronixHexMtpSioOctet(0);
            length = n - 1;
        }
    } else {
        length = hex.count - qd.GetTektronixHexMtpSioOctet() - 1;
    }
    if (length > 0) {
        ctx.Buffer().SetOctetDecimal(0, length % 256);
        ctx.Buffer().SetOctetDecimal(1, length / 256 % 256);
        ctx.Hub().DecodeMessageOctets(0, -1, 0);
    }
}

void ReadHexRow(QuorvanDecoder& qd, HexTableState& hex, std::string_view row) {
    DecodeContext& ctx = qd;
    if (row.size() < 2 || row.front() != '|' || row.back() != '|' || monitor::Holds(row, "--"))
        return;
    const bool detect = qd.GetTektronixHexMtpSioAuto();
    const int last = detect ? kLastDetectedIndex : kLastBufferIndex;
    std::string_view cells = row.substr(1);
    bool offset = true;
    for (auto bar = cells.find('|'); bar != std::string_view::npos; bar = cells.find('|')) {
        const std::string_view cell = monitor::Trim(cells.substr(0, bar));
        cells.remove_prefix(bar + 1);
        if (offset) {
            offset = false;
            continue;
        }
        if (cell.empty()) return;
        if (hex.nextIndex > last) {
            if (!hex.full) monitor::PrintBufferFullLine(ctx);
            hex.full = true;
            return;
        }
        if (detect || hex.nextIndex >= kLengthOctets) {
            ctx.Buffer().SetOctetDecimal(hex.nextIndex, Hex2Decimal(cell) & 0xFF);
        }
        ++hex.nextIndex;
        ++hex.count;
    }
}

}  // namespace

namespace monitor {

std::string Without(std::string_view text, std::string_view characters) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (characters.find(c) == std::string_view::npos) out += c;
    }
    return out;
}

void PrintBufferFullLine(DecodeContext& ctx) {
    ctx.Printer().PrintLine(
        "", "Error : Message longer than the message buffer, the octets beyond discarded.", "", 0);
}

void SetDirectionOfDirValue(DecodeContext& ctx, std::string_view dir) {
    if (dir == "S") {
        ctx.Message().Set_MessageDirOutgoing(-1);
        ctx.Message().Set_MsgDir(-1, kSent);
    } else if (dir == "R") {
        ctx.Message().Set_MessageDirOutgoing(0);
        ctx.Message().Set_MsgDir(-1, kReceived);
    } else {
        ctx.Message().Set_MessageDirOutgoing(0);
        ctx.Message().Set_MsgDir(0, 0);
    }
}

}  // namespace monitor

void Decode_BRONTAL_VASTREL_Output(QuorvanDecoder& qd, const std::string& trimmedLine,
                                   std::int16_t& savedStandard) {
    DecodeContext& ctx = qd;
    VastrelTable& table = ctx.Module<VastrelTable>();
    if (table.sending) return;
    const std::string_view line = trimmedLine;
    if (line.starts_with(kToolHeader)) {
        ToolHeaderStamp(ctx, line);
        if (!qd.GetRawDecodeMode()) table.toolHeaderSeen = true;
    }

    if (qd.GetVastrelBlockOpen()) {
        const VastrelSetupRow* row = GetVastrelSetupRow(ctx, qd.GetVastrelBlockRow());
        if (row != nullptr && config::Upper(line).starts_with(row->dataStartString)) {
            // A script may change the table while the line router runs.
            const VastrelSetupRow copy = *row;
            StartMessage(qd, copy, savedStandard);
        }
    } else {
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            if (!line.starts_with(table.rows[r].mainString)) continue;
            qd.SetVastrelBlock(true, static_cast<std::int16_t>(r));
            table.blockOpened = true;
            if (const std::size_t at = monitor::Position(line, kHeaderTime); at != 0) {
                SaveTimeStampPart(ctx, 4, monitor::Trim(line.substr(at - 1 + kHeaderTime.size())));
            }
            break;
        }
    }
    PageHeaderStamp(ctx, line);
}

void Decode_HexDump(QuorvanDecoder& qd, const std::string& line) {
    DecodeContext& ctx = qd;
    HexTableState& hex = ctx.Module<HexTableState>();
    const std::string_view trimmed = monitor::Trim(line);
    if (trimmed.empty()) {
        // A block ends at the first empty line after its first cell.
        if (hex.active && hex.count > 0) {
            FinishHexTable(qd, hex);
            hex = HexTableState{};
        }
        return;
    }
    if (monitor::Holds(trimmed, kHexHeader)) {
        hex = HexTableState{};
        hex.active = true;
        hex.nextIndex =
            qd.GetTektronixHexMtpSioAuto() ? 0 : kLengthOctets - qd.GetTektronixHexMtpSioOctet();
        ctx.Buffer().ClearMessageBuffer();
        return;
    }
    if (hex.active) ReadHexRow(qd, hex, trimmed);
}

// Nothing arms the BUF printout reader: it collects nothing and takes no line.
bool Decode_BUF_Output(DecodeContext&, const std::string&) {
    return false;
}

// The BUF reader keeps no state, and the Vastrel reader takes its time
// stamps straight to the time-stamp parser: a session start resets only what
// the Vastrel reader noted of the input.
void ResetBufPrintoutSession(DecodeContext&) {}
void ResetVastrelTimeStamp(DecodeContext& ctx) {
    VastrelTable& table = ctx.Module<VastrelTable>();
    table.toolHeaderSeen = false;
    table.blockOpened = false;
}

void FinishVastrelInput(DecodeContext& ctx) {
    VastrelTable& table = ctx.Module<VastrelTable>();
    if (table.toolHeaderSeen && !table.blockOpened) {
        ctx.Reports().ReportNothingDecoded(
            "no :VASTREL_SETUP row matches this printout: nothing decoded");
    }
    table.toolHeaderSeen = false;
    table.blockOpened = false;
}

void VastrelSetupSave(DecodeContext& ctx, std::int16_t startOctetType, std::int16_t mtpStandard,
                      std::int16_t direction, const std::string& mainString,
                      const std::string& dataStartString, const std::string& dataEndString) {
    ctx.Module<VastrelTable>().rows.push_back(
        {startOctetType, mtpStandard, direction, mainString, dataStartString, dataEndString});
}

void VastrelSetupReset(DecodeContext& ctx) {
    ctx.Module<VastrelTable>().rows.clear();
}

const VastrelSetupRow* GetVastrelSetupRow(DecodeContext& ctx, std::int16_t row) {
    const auto& rows = ctx.Module<VastrelTable>().rows;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(row)];
}

}  // namespace quorvan
