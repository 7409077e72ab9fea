#include "capture/Ss7TraceReader.h"

#include <algorithm>
#include <array>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/RawDecodeReader.h"
#include "framework/RawStarts.h"
#include "framework/config/ConfigText.h"
#include "paraminterp/time/TimeStamp.h"

namespace quorvan {
namespace {

constexpr std::string_view kSeparator = ",";
// The hex text of one message stops at the raw-decode message size.
constexpr std::size_t kMaxOctets = RawDecodeReader::kMaxMessageOctets;

struct Ss7TraceSetup {
    std::vector<Ss7TraceSetupRow> rows;
};

// What the current input gave: head lines met, messages passed on, lines
// read in raw decode mode (which decodes them without head lines).
struct Ss7TraceInput {
    bool headSeen = false;
    bool passedOn = false;
    bool rawSeen = false;
};

struct Ss7TraceMessage {
    bool inMessage = false;
    int direction = 0;  // 1 received, 2 sent, 0 none
    std::string sender;
    std::string receiver;
    bool senderSeen = false;
    bool receiverSeen = false;
    bool matched = false;
    Ss7TraceSetupRow row;
    bool collecting = false;
    std::int64_t octetCount = 0;
    std::string hex;
    bool cut = false;  // octets beyond the message size were left out
    bool mdSize = false;
};

// The name of a "Sender: " or "Receiver: " line: after its first blank,
// trimmed, cut before a ":" that is not its first character.
std::string NameOf(std::string_view t) {
    std::string name = config::Trim(t.substr(t.find(' ') + 1));
    const std::size_t colon = name.find(':');
    if (colon != std::string::npos && colon > 0) name.resize(colon);
    return name;
}

void MatchRow(DecodeContext& ctx, Ss7TraceMessage& m) {
    for (const Ss7TraceSetupRow& row : ctx.Module<Ss7TraceSetup>().rows) {
        if (row.sender.starts_with(m.sender) && row.receiver.starts_with(m.receiver)) {
            m.matched = true;
            m.row = row;
            m.octetCount = 0;
            return;
        }
    }
    m.direction = 0;
    m.inMessage = false;
    m.hex.clear();
    m.mdSize = false;
}

// The values of a data line, left to right; the text after the last
// separator is not a value.
void ReadValues(Ss7TraceMessage& m, std::string_view t) {
    const std::size_t room =
        2 * (kMaxOctets + static_cast<std::size_t>(std::max(0, m.row.skipOctets)));
    std::string_view rest = t;
    for (std::size_t at = rest.find(kSeparator); at != std::string_view::npos;
         at = rest.find(kSeparator)) {
        const std::string_view value = TrimText(rest.substr(0, at));
        if (m.hex.size() + std::max<std::size_t>(value.size(), 2) > room) {
            m.cut = true;
        } else {
            if (value.size() == 1) m.hex += '0';
            m.hex += value;
        }
        ++m.octetCount;
        rest = TrimText(rest.substr(at + kSeparator.size()));
    }
}

void PassOn(QuorvanDecoder& qd, Ss7TraceMessage& m) {
    DecodeContext& ctx = qd;
    const bool native = ctx.Options().GetNativeMtpl3SpcLengthInSs7traceStatus();
    bool kept = false;
    if (!native) kept = ctx.Options().SetSs7trace24BitRoutingLabelStatus(m.row.routingLabel24Bit);
    bool endOfFile = false;
    bool callDecoding = true;
    qd.WriteLineToDecoder(":RAW_DECODE_ON", endOfFile, callDecoding);
    qd.RawDecode(m.direction == 1 ? ":DIR_IN" : ":DIR_OUT");
    qd.RawDecode(StartKeywordOfOctetType(m.row.startOctetType));
    std::string hex = std::move(m.hex);
    if (m.row.skipOctets > 0) {
        hex.erase(0, std::min(hex.size(), 2 * static_cast<std::size_t>(m.row.skipOctets)));
    }
    if (m.cut) {
        ctx.Printer().PrintLine(
            "", "Error : Message longer than 4095 octets, truncated to 4095 octets.", "", 0);
    }
    qd.RawDecode(hex);
    qd.RawDecode("");
    endOfFile = false;
    callDecoding = true;
    qd.WriteLineToDecoder(":RAW_DECODE_OFF", endOfFile, callDecoding);
    m = Ss7TraceMessage{};
    if (!native) ctx.Options().SetSs7trace24BitRoutingLabelStatus(kept);
    ctx.Module<Ss7TraceInput>().passedOn = true;
}

}  // namespace

void InitSs7TraceModule(DecodeContext& ctx) {
    ctx.Module<Ss7TraceSetup>().rows.clear();
}

void ResetSs7TraceSession(DecodeContext& ctx) {
    ctx.Module<Ss7TraceMessage>().inMessage = false;
    ctx.Module<Ss7TraceInput>() = {};
}

void FinishSs7TraceInput(DecodeContext& ctx) {
    Ss7TraceInput& input = ctx.Module<Ss7TraceInput>();
    if (input.headSeen && !input.passedOn) {
        ctx.Reports().ReportNothingDecoded(
            "no :SS7TRACE_SETUP row matches this log: nothing decoded");
    } else if (!input.headSeen && !input.rawSeen) {
        // The text was only echoed: no message of this decoder mode in it.
        ctx.Reports().ReportNothingDecoded(
            "no RECEIVED: or SENT: head line of an SS7 trace log in this input: nothing "
            "decoded");
    }
    input = {};
}

void ApplySs7TraceSetup(DecodeContext& ctx, const std::string& line) {
    const std::vector<std::string> t = config::ScriptTokens(line);
    auto& rows = ctx.Module<Ss7TraceSetup>().rows;
    if (t.size() == 2) {
        if (config::Upper(t[1]) == "RESET") rows.clear();
    } else if (t.size() == 6) {
        rows.push_back(
            {t[1], t[2], config::NumericValue(t[3]), config::NumericValue(t[4]), t[5] == "Y"});
    } else {
        platform::MessageBox box;
        box.text = "Error: Incorrect token count in ss7trace config: Line = " + line;
        ctx.Reports().ShowMessage(box);
    }
}

const std::vector<Ss7TraceSetupRow>& GetSs7TraceSetupRows(DecodeContext& ctx) {
    return ctx.Module<Ss7TraceSetup>().rows;
}

void ParseSs7TraceTimeStamp(DecodeContext& ctx, std::string_view line) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        " Jan ", " Feb ", " Mar ", " Apr ", " May ", " Jun ",
        " Jul ", " Aug ", " Sep ", " Oct ", " Nov ", " Dec "};
    const std::string t = config::Trim(line);
    const std::size_t blank = t.find(' ');
    if (blank == std::string::npos) return;
    const std::size_t colon = t.find(':', blank);
    if (colon == std::string::npos) return;
    std::string time = config::Trim(std::string_view(t).substr(colon >= 3 ? colon - 3 : 0));
    if (time.size() > 12) time.resize(12);
    const auto colonAt = [&](std::size_t from) { return time.find(':', from); };
    const bool timeTaken = colonAt(0) == 2 && colonAt(3) == 5 && colonAt(6) == 8;
    std::size_t month = kMonths.size();
    for (std::size_t k = 0; k < kMonths.size() && month == kMonths.size(); ++k) {
        if (t.find(kMonths[k]) != std::string::npos) month = k;
    }
    if (timeTaken) SaveTimeStampPart(ctx, 7, time);
    if (month == kMonths.size()) return;
    // The year is the word after the keyword.
    const std::string rest = config::Trim(std::string_view(t).substr(blank + 1));
    const std::size_t end = rest.find(' ');
    if (end == std::string::npos) return;
    const std::string year = rest.substr(0, end);
    const std::size_t monthAt = t.find(kMonths[month]);
    std::string day = config::Trim(std::string_view(t).substr(monthAt + kMonths[month].size(), 2));
    if (day.size() == 1) day.insert(day.begin(), '0');
    const int number = static_cast<int>(month) + 1;
    SaveTimeStampPart(ctx, 8,
                      year + "-" + (number < 10 ? "0" : "") + std::to_string(number) + "-" + day);
}

void DecodeSs7TraceLine(QuorvanDecoder& qd, const std::string& line) {
    DecodeContext& ctx = qd;
    Ss7TraceMessage& m = ctx.Module<Ss7TraceMessage>();
    const std::string t = config::Trim(line);
    if (qd.GetRawDecodeMode()) ctx.Module<Ss7TraceInput>().rawSeen = true;
    if (t.starts_with("RECEIVED: ") || t.starts_with("SENT: ")) {
        m = Ss7TraceMessage{};
        m.inMessage = true;
        m.direction = t.starts_with("RECEIVED: ") ? 1 : 2;
        ParseSs7TraceTimeStamp(ctx, t);
        if (!qd.GetRawDecodeMode()) ctx.Module<Ss7TraceInput>().headSeen = true;
    }
    if (m.inMessage) {
        if (t.starts_with("Sender: ") && !m.senderSeen) {
            m.sender = NameOf(t);
            m.senderSeen = true;
            m.mdSize = false;
        } else if (t.starts_with("Receiver: ") && !m.receiverSeen) {
            m.receiver = NameOf(t);
            m.receiverSeen = true;
        }
        if (m.senderSeen && m.receiverSeen && !m.matched &&
            !ctx.Module<Ss7TraceSetup>().rows.empty()) {
            MatchRow(ctx, m);
        }
    }
    if (!m.matched) return;
    if (t.starts_with("MD Size:")) m.mdSize = true;
    const bool separated = t.find(kSeparator) != std::string::npos;
    if (t.empty()) {
        if (!m.collecting) {
            m.collecting = true;
            m.hex.clear();
        } else if (m.octetCount > 0) {
            PassOn(qd, m);
        }
    } else if (m.collecting) {
        if (separated) ReadValues(m, t);
    } else if (separated) {
        if (m.octetCount == 0 && !m.mdSize) {
            m.collecting = true;
            ReadValues(m, t);
        }
        m.mdSize = false;
    }
}

}  // namespace quorvan
