#include "capture/FennickTraceReader.h"

#include <fstream>
#include <sstream>

#include "capture/FennickTimeStamp.h"
#include "framework/CaptureRoutes.h"
#include "framework/Conversions.h"
#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

constexpr std::string_view kConfigFile = "\\ICF\\FENNICK\\FENNICK.ICF";
constexpr std::string_view kSetupKeyword = ":FENNICK_TRACE_SETUP";
constexpr std::string_view kServerName = "'Scc/ANSI/ITU/MPT/TTC Serverporc'";

struct FennickTables {
    std::vector<FennickKindRow> kinds;
    std::vector<FennickRouteRow> routes;
};

// What the reader knows of the message it is gathering.
struct FennickReader {
    std::int16_t direction = 0;  // 1 received, 2 sent, 0 none
    bool mgwOutgoing = false;
    std::int32_t currentKind = 0;
    std::int32_t routeKey = 0;
    std::int64_t count = 0;
    int nextIndex = 0;
    int lastIndex = 0;
    // Octets met beyond the message buffer: the message is not decoded.
    bool overrun = false;
    std::int64_t part = 0;
    std::int64_t partCount = 0;
    int kind1Phase = 0;  // 0 header lines, 1 data lines
    int kind2Phase = 0;
    bool kind2Pending = false;
    int kind4Phase = 0;
    std::string sender;
    std::string receiver;
    std::string directionLine;
    std::int64_t size = 0;
    bool standardSwitched = false;
    std::int16_t savedStandard = 0;
    bool reportMissingRoute = true;
    // The current input: head lines of the platform met, and whether a kind
    // row took one.
    bool headSeen = false;
    bool headTaken = false;
    bool rawSeen = false;  // lines read in raw decode mode
};

FennickReader& Reader(DecodeContext& ctx) {
    return ctx.Module<FennickReader>();
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A message whose data ends before it is complete: it is not decoded, and
// the run has decoded less than its input holds.
void ReportCutMessage(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    ctx.Printer().PrintPlain({});
    ctx.Printer().PrintPlain(
        "Error : Message data ends before the message is complete. Message not decoded.");
    ctx.Printer().PrintPlain({});
    ctx.Reports().ReportFileFailure("log ends inside a message, message not decoded",
                                    qd.Get_OpenFileName());
}

// A head line of one of the four kinds, whether or not a row names it.
bool LooksLikeHeadLine(std::string_view line, std::string_view upper) {
    return Holds(line, " TRACE3:") || Holds(line, " TRACE4:") || Holds(line, " TRACE5:") ||
           Holds(upper, " BUS SEND:") || Holds(upper, " BUS RECEIVE:") ||
           Holds(line, "MSC ----> MGW") || Holds(line, "MSC <---- MGW");
}

// Up to `count` characters from `at`; empty past the end.
std::string_view Mid(std::string_view text, std::size_t at,
                     std::size_t count = std::string_view::npos) {
    if (at >= text.size()) return {};
    return text.substr(at, count);
}

// The number that ends the text ("Log No: 7 11" gives 11); 0 when none.
std::int64_t TrailingNumber(std::string_view text) {
    const std::string trimmed = config::Trim(text);
    const std::size_t blank = trimmed.find_last_of(' ');
    return config::NumericValue(blank == std::string::npos ? trimmed : trimmed.substr(blank + 1));
}

// ---- Table file -------------------------------------------------------------------------

void AddSetupRow(FennickTables& tables, const std::vector<std::string>& t) {
    if (t.size() == 5) {
        tables.kinds.push_back({t[1], config::NumericValue(t[2]), config::NumericValue(t[3]),
                                config::NumericValue(t[4])});
    } else if (t.size() == 11) {
        FennickRouteRow row;
        row.sender = t[1];
        row.receiver = t[2];
        row.routeKey = config::NumericValue(t[3]);
        row.dataType = config::NumericValue(t[4]);
        row.discard = t[10] != "N";
        if (!row.discard) {
            row.startIndex = config::NumericValue(t[5]);
            row.lengthField = t[6] == "Y";
            if (row.lengthField) {
                row.lengthIndex = config::NumericValue(t[7]);
                row.lengthSize = config::NumericValue(t[8]);
                row.highOctetFirst = t[9] == "MSBLSB";
            }
        }
        tables.routes.push_back(std::move(row));
    }
}

// ---- Octets -----------------------------------------------------------------------------

// The hex octets of a text, freed of delimiters, each to the next buffer
// index. Octets past the buffer are counted, never written.
void StoreOctets(DecodeContext& ctx, FennickReader& r, std::string_view text) {
    const std::string octets = RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(text));
    for (std::size_t i = 0; i + 1 < octets.size(); i += 2) {
        const int value = Hex2Decimal(std::string_view(octets).substr(i, 2));
        if (r.nextIndex >= 0 && r.nextIndex <= kOctetBufferLastIndex) {
            ctx.Buffer().SetOctetDecimal(r.nextIndex, value);
        } else {
            r.overrun = true;
        }
        r.lastIndex = r.nextIndex;
        if (r.nextIndex <= kOctetBufferLastIndex) ++r.nextIndex;
        ++r.count;
    }
}

// True when the message overran the buffer: its error line is printed and
// the overrun forgotten.
bool ReportOverrun(DecodeContext& ctx, FennickReader& r) {
    if (!r.overrun) return false;
    r.overrun = false;
    ctx.Printer().PrintPlain("");
    ctx.Printer().PrintPlain("Error : Message extends beyond the message buffer, not decoded.");
    ctx.Printer().PrintPlain("");
    return true;
}

// Kinds 2 to 4: the octet count in octets 0 and 1 (low octet first), the
// message from index 1 to the hub, then the buffer cleared and the next
// message gathered from index 2 on.
void HandOverCounted(DecodeContext& ctx, FennickReader& r, int msgDir, DataType type) {
    if (!ReportOverrun(ctx, r)) {
        ctx.Buffer().SetOctetDecimal(0, static_cast<int>(r.count % 256));
        ctx.Buffer().SetOctetDecimal(1, static_cast<int>((r.count / 256) % 256));
        ctx.Hub().DecodeMessageOctets(1, msgDir, ToInt(type));
    }
    ctx.Buffer().ClearMessageBuffer();
    r.count = 0;
    r.nextIndex = 2;
}

void HandOverKind2(DecodeContext& ctx, FennickReader& r) {
    HandOverCounted(ctx, r, -1, DataType::Aal2WithoutMtp3);
    r.kind2Pending = false;
}

// ---- MTP standard of a kind-1 message -----------------------------------------------------

void SetStandardBack(DecodeContext& ctx, FennickReader& r) {
    if (!r.standardSwitched) return;
    Seams().printout->SetMtp3Standard(ctx, r.savedStandard);
    r.standardSwitched = false;
}

// ---- Kind 1: SCCP server processes --------------------------------------------------------

void ReportMissingRoute(DecodeContext& ctx, FennickReader& r) {
    if (!ctx.Reports().ReportErrors() || !r.reportMissingRoute) return;
    platform::MessageBox box;
    box.text = "Error : " + std::string(kServerName) + ", Unknown sender = " + r.sender +
               " or receiver : " + r.receiver +
               "\n\nInput Line Number = " + std::to_string(ctx.Reports().InputLineNumber()) +
               "\n\nReport each error?";
    box.buttons = platform::BoxButtons::YesNo;
    box.icon = platform::BoxIcon::Warning;
    box.defaultAnswer = platform::BoxAnswer::No;
    if (ctx.Reports().ShowMessage(box) == platform::BoxAnswer::No) r.reportMissingRoute = false;
}

int BufferOctet(DecodeContext& ctx, std::int64_t index) {
    if (index < 0 || index > kOctetBufferLastIndex) return 0;
    return CellRange(ctx.Buffer(), static_cast<int>(index), 1).Peek().value_or(0);
}

// The length field of a row: two octets, high first for the high-octet-first
// order of size 2, low first for the other order of size 2 or 4.
std::int64_t LengthField(DecodeContext& ctx, const FennickRouteRow& row) {
    const int at = row.lengthIndex;
    if (row.highOctetFirst && row.lengthSize == 2) {
        return 256 * BufferOctet(ctx, at) + BufferOctet(ctx, std::int64_t{at} + 1);
    }
    if (!row.highOctetFirst && (row.lengthSize == 2 || row.lengthSize == 4)) {
        return BufferOctet(ctx, at) + 256 * BufferOctet(ctx, std::int64_t{at} + 1);
    }
    return 0;
}

void DecodeRoute(DecodeContext& ctx, FennickReader& r, const FennickRouteRow& row) {
    const int start = row.startIndex;
    // How a route row's data type is read is its protocol's export record's
    // word; a type without one is reported.
    const CaptureExportRoute* route = FindCaptureExport(DataTypeOf(row.dataType));
    switch (route != nullptr ? route->traceReading : TraceReading::kNotRead) {
        case TraceReading::kMtp3LengthWithSio: {
            if (ReportOverrun(ctx, r)) break;
            // The trace's length counts the SIO: the 16-bit length (low
            // octet at the start index) is lowered by one.
            const int low = BufferOctet(ctx, start);
            const int high = BufferOctet(ctx, std::int64_t{start} + 1);
            if (low > 0) {
                ctx.Buffer().SetOctetDecimal(start, low - 1);
            } else if (high > 0) {
                ctx.Buffer().SetOctetDecimal(start, 255);
                ctx.Buffer().SetOctetDecimal(start + 1, high - 1);
            }
            ctx.Hub().DecodeMessageOctets(start, -1, row.dataType);
            ctx.Buffer().ClearMessageBuffer();
            break;
        }
        case TraceReading::kPayload: {
            if (ReportOverrun(ctx, r)) break;
            if (row.lengthField) {
                const std::int64_t length = LengthField(ctx, row);
                if (r.count < length + start) {
                    ctx.Printer().PrintPlain("");
                    ctx.Printer().PrintPlain("Error : Data length extends beyond data octets.");
                    ctx.Printer().PrintPlain("");
                    break;
                }
                ctx.Message().Set_MTPData_TotalSIFOctets(static_cast<int>(length));
                ctx.Message().Set_MTPData_SIFLastOctet(r.lastIndex);
            } else {
                ctx.Message().Set_MTPData_TotalSIFOctets(static_cast<int>(r.count - start));
                ctx.Message().Set_MTPData_SIFLastOctet(static_cast<int>(r.count));
            }
            ctx.Hub().DecodeMessageOctets(start, -1, row.dataType);
            ctx.Buffer().ClearMessageBuffer();
            break;
        }
        case TraceReading::kNotRead: {
            platform::MessageBox box;
            box.text = "Error : Can not decode message type for " + std::string(kServerName) +
                       " = " + std::to_string(row.dataType);
            ctx.Reports().ShowMessage(box);
            break;
        }
    }
}

// The direction a kind-1 message is decoded with: its bare direction line.
int Kind1Direction(const FennickReader& r) {
    if (r.directionLine == "SENT:") return 2;
    if (r.directionLine == "RECEIVED:") return 1;
    return 0;
}

// The last octet of a kind-1 message has been read.
void CompleteKind1(DecodeContext& ctx, FennickReader& r) {
    const auto& routes = ctx.Module<FennickTables>().routes;
    const FennickRouteRow* row = nullptr;
    for (const FennickRouteRow& candidate : routes) {
        if (candidate.routeKey == r.routeKey && candidate.sender == r.sender &&
            candidate.receiver == r.receiver) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr) {
        ReportMissingRoute(ctx, r);
    } else if (row->discard) {
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("Message Discarded : Sender/Receiver");
        ctx.Printer().PrintPlain("");
    } else if (Kind1Direction(r) != 0 && r.count >= 7) {
        // Set with the last data line only, so that a message that is not
        // decoded leaves no direction behind for the next one.
        ctx.Message().Set_MsgDir(-1, Kind1Direction(r));
        DecodeRoute(ctx, r, *row);
    }
    // Whatever became of the message, the standard its head line switched to
    // ends with it.
    SetStandardBack(ctx, r);
    r.overrun = false;
    r.count = 0;
    r.nextIndex = 0;
    r.routeKey = 0;
    r.currentKind = 0;
}

void Kind1HeaderLine(FennickReader& r, std::string_view t) {
    if (t.starts_with("SENT:") || t.starts_with("RECEIVED:")) {
        r.directionLine = std::string(t);
    } else if (t.starts_with("Sender:")) {
        const std::string name = config::Trim(Mid(t, 8));
        r.sender = name.substr(0, name.find(':'));
    } else if (t.starts_with("Receiver:")) {
        const std::string name = config::Trim(Mid(t, 9));
        r.receiver = name.substr(0, name.find(':'));
    } else if (t.starts_with("Size:")) {
        r.size = config::NumericValue(Mid(t, 5));
    } else if (t.starts_with("Log No:")) {
        // Part n of m, written n/m.
        const std::string_view rest = Mid(t, 8);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return;
        r.part = TrailingNumber(rest.substr(0, slash));
        r.partCount = config::NumericValue(rest.substr(slash + 1));
        if (r.part == 1) {
            r.count = 0;
            r.nextIndex = 0;
            r.overrun = false;
        }
    } else if (t.starts_with("Data:")) {
        r.kind1Phase = 1;
    } else if (t.empty()) {
        r.count = 0;
        r.nextIndex = 0;
        r.routeKey = 0;
        r.overrun = false;
    }
}

void Kind1Line(QuorvanDecoder& qd, FennickReader& r, const std::string& line, std::string_view t) {
    DecodeContext& ctx = qd;
    if (r.kind1Phase == 0) {
        Kind1HeaderLine(r, t);
        return;
    }
    if (t.empty()) {
        if (r.part == r.partCount) {
            // The data ended before the octets its Size line gives.
            if (r.count > 0 && r.count < r.size) ReportCutMessage(qd);
            r.count = 0;
            r.nextIndex = 0;
            r.routeKey = 0;
            r.overrun = false;
        }
        return;
    }
    StoreOctets(ctx, r, line);
    if (r.part == r.partCount && r.count == r.size) CompleteKind1(ctx, r);
}

// ---- Kind 2: AAL2 signalling hex dumps ---------------------------------------------------------

void Kind2Line(DecodeContext& ctx, FennickReader& r, const std::string& line, std::string_view t) {
    if (r.kind2Phase == 0) {
        r.kind2Phase = 1;
        r.nextIndex = 2;
        return;
    }
    if (t.empty()) {
        if (r.nextIndex >= 3) HandOverKind2(ctx, r);
        return;
    }
    // An offset, two blanks, the hex octets, two blanks, the characters.
    const std::size_t first = line.find("  ");
    if (first == std::string::npos) return;
    const std::string rest = config::Trim(std::string_view(line).substr(first + 2));
    const std::size_t second = rest.find("  ");
    if (second == std::string::npos) return;
    StoreOctets(ctx, r, std::string_view(rest).substr(0, second));
    r.kind2Pending = true;
}

// ---- Kinds 3 and 4: part lines ---------------------------------------------------------------

void PartLine(DecodeContext& ctx, FennickReader& r, std::string_view t) {
    const std::size_t open = t.find("PART[");
    if (open == std::string_view::npos) return;
    const std::size_t close = t.find("]=", open + 5);
    if (close == std::string_view::npos) return;
    const std::string_view numbers = t.substr(open + 5, close - open - 5);
    const std::size_t slash = numbers.find('/');
    if (slash == std::string_view::npos) return;
    r.part = config::NumericValue(numbers.substr(0, slash));
    r.partCount = config::NumericValue(numbers.substr(slash + 1));
    StoreOctets(ctx, r, t.substr(close + 2));
    if (r.part != r.partCount) return;
    const int msgDir = r.mgwOutgoing ? -1 : 0;
    if (r.currentKind == 3) {
        if (r.nextIndex <= 2) return;
        HandOverCounted(ctx, r, msgDir, DataType::GcpWithoutMtp3);
        r.routeKey = 0;
        r.currentKind = 0;
        r.part = 0;
        r.partCount = 0;
    } else if (r.kind4Phase == 1 && r.nextIndex > 0) {
        ctx.Message().Set_MsgDir(-1, r.direction);
        HandOverCounted(ctx, r, msgDir, DataType::GcpWithoutMtp3);
        r.currentKind = 0;
        r.kind4Phase = 0;
        r.direction = 2;
    }
}

// ---- Head lines --------------------------------------------------------------------------------

bool Fits(const FennickKindRow& row, const std::string& line, const std::string& upper) {
    // A row without a text would start a message at every line.
    if (row.match.empty() || !Holds(line, row.match)) return false;
    switch (row.kind) {
        case 1:
            return Holds(line, " TRACE3:") || Holds(line, " TRACE4:");
        case 2:
            return Holds(upper, " BUS SEND:") || Holds(upper, " BUS RECEIVE:");
        case 3:
            return Holds(line, " TRACE5:");
        case 4:
            return true;
        default:
            return false;
    }
}

void StartKind1(DecodeContext& ctx, FennickReader& r, const FennickKindRow& row,
                const std::string& line) {
    r.currentKind = 1;
    r.routeKey = row.routeKey;
    r.kind1Phase = 0;
    r.sender.clear();
    r.receiver.clear();
    r.directionLine.clear();
    StoreFennickTimeStamp(ctx, line, FennickStampForm::Bracket);
    if (r.count != 0 && r.part == r.partCount) {
        platform::MessageBox box;
        box.text = "Error : '" + row.match +
                   "' Number of octets not zero at start of new data\n\nInput Line Number : " +
                   std::to_string(ctx.Reports().InputLineNumber());
        ctx.Reports().ShowMessage(box);
        r.count = 0;
        r.nextIndex = 0;
        r.overrun = false;
    }
    if (r.count == 0) {
        // A new message: a standard still switched for one left unfinished
        // goes back first, so that the configured one is what is saved.
        SetStandardBack(ctx, r);
        if (row.mtpStandard != 0) {
            r.savedStandard = static_cast<std::int16_t>(ctx.Message().GetMtp3Standard());
            Seams().printout->SetMtp3Standard(ctx, static_cast<std::int16_t>(row.mtpStandard));
            r.standardSwitched = true;
        }
    }
    r.direction = 2;
}

void StartMessage(QuorvanDecoder& qd, FennickReader& r, const FennickKindRow& row,
                  const std::string& line) {
    DecodeContext& ctx = qd;
    switch (row.kind) {
        case 1:
            StartKind1(ctx, r, row, line);
            break;
        case 2:
            if (r.kind2Pending) {
                if (r.nextIndex > 2) HandOverKind2(ctx, r);
                r.kind2Pending = false;
                r.routeKey = 0;
                r.count = 0;
                r.nextIndex = 2;
            }
            r.currentKind = 2;
            r.routeKey = row.routeKey;
            r.kind2Phase = 0;
            StoreFennickTimeStamp(ctx, line, FennickStampForm::Bracket);
            r.direction = 2;
            break;
        case 3:
            r.currentKind = 3;
            r.routeKey = row.routeKey;
            r.sender.clear();
            r.receiver.clear();
            r.directionLine.clear();
            if (r.partCount < 2) {
                r.nextIndex = 2;
                r.count = 0;
                r.overrun = false;
            }
            StoreFennickTimeStamp(ctx, line, FennickStampForm::Bracket);
            r.direction = 2;
            break;
        case 4:
            r.currentKind = 4;
            r.routeKey = row.routeKey;
            r.kind4Phase = 1;
            r.sender.clear();
            r.receiver.clear();
            r.directionLine.clear();
            r.nextIndex = 2;
            r.count = 0;
            r.overrun = false;
            StoreFennickTimeStamp(ctx, line, FennickStampForm::At);
            if (Holds(line, "MSC ----> MGW")) {
                r.mgwOutgoing = true;
                r.direction = 1;
            } else if (Holds(line, "MSC <---- MGW")) {
                r.mgwOutgoing = false;
                r.direction = 2;
            } else {
                r.direction = 0;
            }
            break;
        default:
            break;
    }
}

}  // namespace

void ReadFennickConfigText(DecodeContext& ctx, std::string_view text) {
    FennickTables tables;
    bool begun = false;
    bool active = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) stop = text.size();
        const std::string line = config::Trim(text.substr(start, stop - start));
        start = stop + 1;
        if (line == ":END") break;
        if (line.starts_with("#")) continue;
        if (!begun) {
            begun = line == ":BEGIN";
            continue;
        }
        if (!active) {
            active = line == ":ACTIVE_CONFIG";
            continue;
        }
        if (line == ":PASSIVE_CONFIG") {
            active = false;
        } else if (line.starts_with(kSetupKeyword)) {
            AddSetupRow(tables, config::ScriptTokens(line));
        }
    }
    ctx.Module<FennickTables>() = std::move(tables);
}

const std::vector<FennickKindRow>& GetFennickKindRows(DecodeContext& ctx) {
    return ctx.Module<FennickTables>().kinds;
}

const std::vector<FennickRouteRow>& GetFennickRouteRows(DecodeContext& ctx) {
    return ctx.Module<FennickTables>().routes;
}

void LoadFennickConfig(DecodeContext& ctx) {
    ctx.Module<FennickTables>() = {};
    if (!PathExists(kConfigFile)) return;
    std::ifstream in(ResolvePath(kConfigFile), std::ios::binary);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    ReadFennickConfigText(ctx, text.str());
}

void ResetFennickTraceSession(DecodeContext& ctx) {
    FennickReader& r = Reader(ctx);
    // A message the last input left unfinished is dropped: its octets and
    // count would otherwise be gathered into the new input's first message.
    r.currentKind = 0;
    r.count = 0;
    r.nextIndex = 0;
    r.lastIndex = 0;
    r.overrun = false;
    r.part = 0;
    r.partCount = 0;
    r.kind1Phase = 0;
    r.kind2Phase = 0;
    r.kind4Phase = 0;
    r.sender.clear();
    r.receiver.clear();
    r.directionLine.clear();
    r.size = 0;
    r.routeKey = 0;
    r.reportMissingRoute = true;
    r.kind2Pending = false;
    r.headSeen = false;
    r.headTaken = false;
    // A standard switched for a message the last input left open goes back
    // rather than staying in force for good.
    SetStandardBack(ctx, r);
    ClearFennickTimeStampFresh(ctx);
}

void FinishFennickTraceInput(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    FennickReader& r = Reader(ctx);
    // A message still waiting for octets or for its last part.
    const bool cut = r.currentKind == 1                         ? r.count > 0 && r.count < r.size
                     : r.currentKind == 3 || r.currentKind == 4 ? r.nextIndex > 2
                                                                : false;
    if (cut) {
        ReportCutMessage(qd);
        r.currentKind = 0;
        r.count = 0;
        r.nextIndex = 0;
    }
    if (r.headSeen && !r.headTaken) {
        ctx.Reports().ReportNothingDecoded(
            "no :FENNICK_TRACE_SETUP row matches this log: nothing decoded");
    } else if (!r.headSeen && !r.rawSeen) {
        ctx.Reports().ReportNothingDecoded(
            "no head line of a Fennick trace log in this input: nothing decoded");
    }
    r.headSeen = false;
    r.headTaken = false;
    r.rawSeen = false;
}

void DecodeFennickTraceLine(QuorvanDecoder& qd, const std::string& line) {
    DecodeContext& ctx = qd;
    FennickReader& r = Reader(ctx);
    const std::string t = config::Trim(line);
    if (t.starts_with("RECEIVED: ")) {
        r.direction = 1;
    } else if (t.starts_with("SENT: ")) {
        r.direction = 2;
    }
    const auto& kinds = ctx.Module<FennickTables>().kinds;
    const std::string upper = config::Upper(line);
    if (qd.GetRawDecodeMode()) r.rawSeen = true;
    if (!qd.GetRawDecodeMode() && LooksLikeHeadLine(line, upper)) r.headSeen = true;
    for (const FennickKindRow& row : kinds) {
        if (Fits(row, line, upper)) {
            StartMessage(qd, r, row, line);
            r.headTaken = true;
            break;
        }
    }
    switch (r.currentKind) {
        case 1:
            Kind1Line(qd, r, line, t);
            break;
        case 2:
            Kind2Line(ctx, r, line, t);
            break;
        case 3:
        case 4:
            PartLine(ctx, r, t);
            break;
        default:
            break;
    }
}

}  // namespace quorvan
