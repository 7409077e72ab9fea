// The C7 telephony monitor printout ("CCITT7 MTP2 TELEPHONY SIGNAL MONITOR"):
// while service indicator 4 means the UK interconnect user part, each signal
// line whose name is an IUP message is rebuilt as that message and decoded.
#include <array>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "printout/PrintoutSessionSeam.h"
#include "printout/monitor/MonitorPrintouts.h"

namespace quorvan {
namespace {

using monitor::Column;
using monitor::Holds;
using monitor::Position;
using monitor::Trim;

constexpr std::string_view kTitle = "CCITT7 MTP2 TELEPHONY SIGNAL MONITOR";
constexpr std::size_t kWorkOctets = 100;
constexpr std::size_t kSio = 5;
constexpr std::size_t kLabelEnd = 9;  // the IUP decoder reads from here on
constexpr std::size_t kHeading = 11;
constexpr std::size_t kContents = 13;
constexpr std::uint8_t kIupSio = 4;

struct C7MonitorState {
    bool active = false;
    bool header = false;
    std::size_t time = 0, sig = 0, dir = 0, state = 0, sif = 0, acat = 0, mi = 0, addr = 0;
};

// The message built from one signal line.
class WorkArea {
  public:
    // Appends one octet; past the end of the work area the message is cut.
    void Put(std::uint8_t octet) {
        if (next_ >= octets_.size()) {
            truncated_ = true;
            return;
        }
        octets_[next_++] = octet;
    }
    // Two characters an octet, the second the high digit; a single last
    // character is an octet of its own.
    void PutDigits(std::string_view digits) {
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const int low = Hex2Decimal(digits.substr(i, 1));
            const int high = i + 1 < digits.size() ? Hex2Decimal(digits.substr(i + 1, 1)) : 0;
            Put(static_cast<std::uint8_t>(high * 16 + low));
        }
    }
    void At(std::size_t index, std::uint8_t octet) { octets_[index] = octet; }
    void MoveTo(std::size_t index) { next_ = index; }
    void MarkTruncated() { truncated_ = true; }
    bool Truncated() const { return truncated_; }
    std::size_t End() const { return next_; }
    const std::array<std::uint8_t, kWorkOctets>& Octets() const { return octets_; }

  private:
    std::array<std::uint8_t, kWorkOctets> octets_{};
    std::size_t next_ = 0;
    bool truncated_ = false;
};

void EmptyLine(DecodeContext& ctx) {
    ctx.Printer().PrintLine("", "", "", 0);
}

std::string ExchangeHex(std::string_view value) {
    return monitor::Without(value, "H' ");
}

// One octet from the first two characters of an ACAT or MI value.
std::uint8_t IndicatorOctet(std::string_view value) {
    WorkArea one;
    const std::string digits = monitor::Without(Trim(value), "H'");
    one.PutDigits(std::string_view(digits).substr(0, 2));
    return one.Octets()[0];
}

void DecodeSignalLine(DecodeContext& ctx, const C7MonitorState& s, std::string_view line,
                      const std::string& sig, int h0, int h1) {
    WorkArea work;
    const bool setUp = sig == "IAM" || sig == "IFAM";
    const bool subsequent = sig == "SAM" || sig == "FAM";
    std::string_view sif;
    std::string_view address;
    if (setUp) {
        sif = Column(line, s.sif, s.acat);
        work.At(kContents, IndicatorOctet(Column(line, s.acat, s.mi)));
        work.At(kContents + 1, IndicatorOctet(Column(line, s.mi, s.addr)));
        address = Column(line, s.addr);
        work.MoveTo(kContents + 2);
    } else if (subsequent) {
        sif = Column(line, s.sif, s.addr);
        address = Column(line, s.addr);
        work.MoveTo(kContents);
    } else {
        sif = Column(line, s.sif);
        work.MoveTo(kContents);
    }
    if (!Holds(line, "(IUP)") && !Holds(line, "(TUP)")) {
        std::string digits = ExchangeHex(sif);
        if (Holds(digits, "*")) {
            work.MarkTruncated();
            digits = monitor::Without(digits, "*");
        }
        work.PutDigits(digits);
    }
    if (subsequent) work.Put(0);
    if (setUp || subsequent) {
        const std::string digits = ExchangeHex(address);
        work.Put(static_cast<std::uint8_t>(digits.size() & 0xFF));
        work.PutDigits(digits);
    }
    work.At(kSio, kIupSio);
    for (std::size_t i = kSio + 1; i <= kLabelEnd + 1; ++i) work.At(i, 0);
    work.At(kHeading, static_cast<std::uint8_t>(h0));
    work.At(kHeading + 1, static_cast<std::uint8_t>(h1));

    monitor::SetDirectionOfDirValue(ctx, Trim(Column(line, s.dir, s.state)));
    const std::size_t end = work.End();
    for (std::size_t i = kSio; i < end; ++i)
        ctx.Buffer().SetOctetDecimal(static_cast<int>(i), work.Octets()[i]);

    EmptyLine(ctx);
    EmptyLine(ctx);
    if (work.Truncated()) {
        ctx.Printer().PrintLine("", "Warning : Message truncated", "", 0);
        EmptyLine(ctx);
    }
    bool printCircuit = false;
    Seams().callControl->DecodeIupMessage(
        ctx, OctetView(ctx.Buffer(), static_cast<int>(kLabelEnd), static_cast<int>(end)), "",
        printCircuit);
    EmptyLine(ctx);
    EmptyLine(ctx);
}

}  // namespace

bool Decode_HEMBROT_Output(DecodeContext& ctx, const std::string& line) {
    if (!ctx.Options().GetSI4IUP()) return false;
    C7MonitorState& s = ctx.Module<C7MonitorState>();
    if (Holds(line, kTitle)) {
        s = C7MonitorState{};
        s.active = true;
        return false;
    }
    if (!s.active) return false;
    if (Trim(line) == "END") {
        s = C7MonitorState{};
        return false;
    }
    if (Holds(line, " DATE ") && Holds(line, " TIME ")) return false;
    if (Holds(line, "TIME ") && Holds(line, " SIG ") && Holds(line, " DIR ") &&
        Holds(line, " STATE ") && Holds(line, " SIF ") && Holds(line, " ACAT ") &&
        Holds(line, " MI ") && Holds(line, " ADDR.SIG")) {
        s.time = Position(line, "TIME ");
        s.sig = Position(line, "SIG ");
        s.dir = Position(line, "DIR ");
        s.state = Position(line, "STATE ");
        s.sif = Position(line, "SIF ");
        s.acat = Position(line, "ACAT ");
        s.mi = Position(line, "MI ");
        s.addr = Position(line, "ADDR.SIG");
        s.header = s.time < s.sig && s.dir < s.state;
    }
    if (!s.header || line.size() < s.sig) return false;
    const std::string sig(Trim(Column(line, s.sig, s.dir)));
    int h0 = 0;
    int h1 = 0;
    if (Seams().callControl->GetIupHeadingCodes(sig, h0, h1) == 0) return false;
    DecodeSignalLine(ctx, s, line, sig, h0, h1);
    return false;
}

}  // namespace quorvan
