// The user-part ("ISUP MESSAGE MONITOR RESULT") and BICC ("BICC MESSAGE
// MONITOR RESULT") monitor printouts: column tables whose messages are
// gathered from the DATA column and decoded at the blank line after them.
#include <algorithm>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/time/TimeStamp.h"
#include "printout/PrintoutSessionSeam.h"
#include "printout/monitor/MonitorPrintouts.h"
#include "printout/signal/SignalBlockStandard.h"

namespace quorvan {
namespace {

using monitor::Column;
using monitor::Holds;
using monitor::Position;
using monitor::Trim;

enum class Printout { UserPart, Bicc };

// What tells the two printouts apart.
struct PrintoutKind {
    std::string_view title;
    std::string_view readerName;  // in the store's error texts
    std::string_view boxBreak;    // before "Line  : " in the box
};

constexpr PrintoutKind kUserPart = {"ISUP MESSAGE MONITOR RESULT", "GOMRIE", "\r\n"};
constexpr PrintoutKind kBicc = {"BICC MESSAGE MONITOR RESULT", "FESSAT", "\r\n\r\n"};

constexpr int kBiccDataType = 253;  // BICC without MTP3 header
constexpr std::size_t kFirstOctet = 5;

struct ReaderState {
    bool active = false;
    bool firstHeader = false;
    bool columns = false;
    bool dataSeen = false;
};

// The columns of both headers and the values cut from them, shared by the
// two readers as the collection store is.
struct MonitorColumns {
    std::size_t user = 0, si = 0, cic = 0, sp = 0, dev = 0, bcic = 0;
    std::size_t time = 0, msg = 0, dir = 0, data = 0;
    std::string timeValue, dirValue, dataValue;
};

struct MonitorState {
    ReaderState userPart;
    ReaderState bicc;
    MonitorColumns columns;
    MonitorCollectionStore store;
    std::int16_t standard = kMtpItu;  // named by the user-part reader's first header
};

ReaderState& Reader(MonitorState& m, Printout p) {
    return p == Printout::UserPart ? m.userPart : m.bicc;
}

bool InOrder(std::initializer_list<std::size_t> positions) {
    std::size_t previous = 0;
    for (const std::size_t p : positions) {
        if (p == 0 || p <= previous) return false;
        previous = p;
    }
    return true;
}

// Two hex digits an octet from the left; a single last digit is an octet.
bool StoreDataOctets(DecodeContext& ctx, MonitorState& m, const PrintoutKind& kind,
                     std::string_view value) {
    const std::string digits = monitor::Without(value, " ");
    if (!IsHexString(digits)) {
        platform::MessageBox box;
        box.text = "Error : Invalid characters in HexString while decoding " +
                   std::string(kind.readerName) + std::string(kind.boxBreak) +
                   "Line  : " + std::string(value) +
                   "\r\n\r\nLine discarded. Input Line Number = " +
                   std::to_string(ctx.Reports().InputLineNumber());
        ctx.Reports().ShowMessage(box);
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("Error : Invalid characters in Input Line while decoding " +
                                 std::string(kind.readerName));
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("");
        return false;
    }
    MonitorCollectionStore& store = m.store;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        if (store.octets.size() >= MonitorCollectionStore::kCapacity) {
            if (!store.full) monitor::PrintBufferFullLine(ctx);
            store.full = true;
            break;
        }
        store.octets.push_back(static_cast<std::uint8_t>(Hex2Decimal(digits.substr(i, 2))));
    }
    return true;
}

void ClearStore(MonitorState& m) {
    m.store.octets.clear();
    m.store.full = false;
}

// The blank line after a message: the gathered octets are decoded.
void DecodeGathered(DecodeContext& ctx, MonitorState& m, Printout p) {
    monitor::SetDirectionOfDirValue(ctx, m.columns.dirValue);
    const std::vector<std::uint8_t> octets = m.store.octets;
    const int n = static_cast<int>(octets.size());
    if (n > 0) {
        for (int k = 0; k < n; ++k)
            ctx.Buffer().SetOctetDecimal(static_cast<int>(kFirstOctet) + k,
                                         octets[static_cast<std::size_t>(k)]);
        const int length = p == Printout::UserPart ? n - 1 : n;
        ctx.Buffer().SetOctetDecimal(3, length % 256);
        ctx.Buffer().SetOctetDecimal(4, length / 256 % 256);
        if (p == Printout::UserPart) {
            const int before = ctx.Message().Get_MTPSCCPType();
            SetMtp3Standard(ctx, m.standard);
            ctx.Hub().DecodeMessageOctets(3, -1, 0);
            if (before >= kMtpAnsi && before <= kMtpJapan)
                SetMtp3Standard(ctx, static_cast<std::int16_t>(before));
        } else {
            ctx.Hub().DecodeMessageOctets(4, 0, kBiccDataType);
            ctx.Printer().PrintPlain("END - DATA");
            ctx.Printer().PrintPlain("");
            if (ctx.Buffer().Get_firstOctet() < ctx.Buffer().Get_lastOctet())
                ctx.Buffer().Run_arrayOctetAccounting();
        }
    }
}

// The first header of circuit columns; true when its columns are in order.
bool FirstHeader(MonitorState& m, Printout p, std::string_view line) {
    MonitorColumns& c = m.columns;
    if (p == Printout::UserPart) {
        c.user = Position(line, "USER ");
        c.si = Position(line, "SI ");
        c.cic = Position(line, "CIC ");
        c.dev = Position(line, "DEV");
        if ((c.sp = Position(line, "SP ")) != 0) {
            m.standard = kMtpItu;
        } else if ((c.sp = Position(line, "SPA ")) != 0) {
            m.standard = kMtpAnsi;
        } else if ((c.sp = Position(line, "SPN ")) != 0) {
            m.standard = kMtpChina;
        } else {
            c.sp = Position(line, "SPT ");
            m.standard = kMtpJapan;
        }
        return InOrder({c.user, c.si, c.cic, c.sp, c.dev});
    }
    c.user = Position(line, "USER ");
    c.bcic = Position(line, "BCIC ");
    c.dev = Position(line, "DEV ");
    return InOrder({c.user, c.bcic, c.dev});
}

bool IsFirstHeader(Printout p, std::string_view line) {
    if (p == Printout::UserPart) {
        return Holds(line, "USER ") && Holds(line, " CIC ") && Holds(line, " DEV") &&
               (Holds(line, " SP ") || Holds(line, " SPA ") || Holds(line, " SPN ") ||
                Holds(line, " SPT "));
    }
    return Holds(line, "USER ") && Holds(line, " BCIC ") && Holds(line, " DEV ") &&
           Holds(line, " ROUTE ") && Holds(line, " TSTCALL");
}

// A line under the second header; true when a DATA value was stored.
bool DataLine(DecodeContext& ctx, MonitorState& m, Printout p, std::string_view line) {
    MonitorColumns& c = m.columns;
    ReaderState& r = Reader(m, p);
    const bool continuation = Trim(line.substr(0, std::min(line.size(), c.data - 1))).empty();
    if (continuation) {
        c.dataValue = std::string(Trim(Column(line, c.data)));
    } else {
        c.timeValue = std::string(Trim(Column(line, c.time, c.msg)));
        c.dirValue = std::string(Trim(Column(line, c.dir, c.data)));
        c.dataValue = std::string(Trim(Column(line, c.data)));
    }
    bool stored = false;
    const std::string& data = c.dataValue;
    if (!data.empty() && data != "DATA" && !Holds(data, " TIME ") && !Holds(data, " DATE ")) {
        r.dataSeen = true;
        stored = StoreDataOctets(ctx, m, p == Printout::UserPart ? kUserPart : kBicc, data);
    }
    const std::string& time = c.timeValue;
    if (!continuation && time.size() == 10 && time[2] == ':' && time[5] == ':' && time[8] == ':') {
        SaveTimeStampPart(ctx, 5, time);
        SetTimeStampValid(ctx, -1);
    }
    return stored;
}

// One line of either printout; true when the line is taken.
bool ReadMonitorLine(DecodeContext& ctx, Printout p, const std::string& input) {
    const PrintoutKind& kind = p == Printout::UserPart ? kUserPart : kBicc;
    const bool bicc = p == Printout::Bicc;
    MonitorState& m = ctx.Module<MonitorState>();
    ReaderState& r = Reader(m, p);
    // Each TAB stands for eight blanks (the columns count them so); a line
    // without one is read as it is.
    std::string expanded;
    if (input.find('\t') != std::string::npos) {
        for (const char ch : input) {
            if (ch == '\t') {
                expanded.append(8, ' ');
            } else {
                expanded += ch;
            }
        }
    }
    const std::string_view line = expanded.empty() ? std::string_view(input) : expanded;
    const std::string_view trimmed = Trim(line);

    if (Holds(trimmed, kind.title)) {
        r = ReaderState{};
        r.active = true;
        ClearStore(m);
        return bicc;
    }
    if (!r.active) return false;
    if (trimmed == "END") {
        r = ReaderState{};
        ClearStore(m);
        return false;
    }
    if (trimmed.empty()) {
        if (!r.dataSeen) return false;
        DecodeGathered(ctx, m, p);
        ClearStore(m);
        r.columns = false;
        r.dataSeen = false;
        return bicc;
    }
    if (Holds(line, " DATE ") && Holds(line, " TIME ")) return false;
    if (IsFirstHeader(p, line)) {
        r.firstHeader = FirstHeader(m, p, line);
        return bicc && r.firstHeader;
    }
    if (!r.firstHeader) return false;
    if (!r.columns) {
        if (Holds(line, "TIME ") && Holds(line, " MSG ") && Holds(line, " DIR ") &&
            Holds(line, " DATA")) {
            MonitorColumns& c = m.columns;
            c.time = Position(line, "TIME ");
            c.msg = Position(line, "MSG ");
            c.dir = Position(line, "DIR ");
            c.data = Position(line, "DATA");
            r.columns = InOrder({c.time, c.msg, c.dir, c.data});
            return bicc && r.columns;
        }
        return bicc;
    }
    return DataLine(ctx, m, p, line) && bicc;
}

}  // namespace

bool Decode_GOMRIE_Output(DecodeContext& ctx, const std::string& line) {
    ReadMonitorLine(ctx, Printout::UserPart, line);
    return false;
}

bool Decode_FESSAT_Output(DecodeContext& ctx, const std::string& line) {
    return ReadMonitorLine(ctx, Printout::Bicc, line);
}

}  // namespace quorvan
