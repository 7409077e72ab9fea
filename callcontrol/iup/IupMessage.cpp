// The interconnect user part's message frame: circuit code, heading codes,
// the heading table, the choice of the contents decoder by abbreviation and
// the enveloped ISUP message.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "callcontrol/CallControlEngine.h"
#include "callcontrol/iup/Iup.h"
#include "callcontrol/iup/IupLines.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

using iup::EmptyValueLine;
using iup::FieldValue;
using iup::OctetValue;
using iup::Upper;

struct Heading {
    int h0;
    int h1;
    std::string_view abbreviation;
    std::string_view name;
};

constexpr std::array<Heading, 44> kHeadings = {{
    {0, 0, "IAM", "Initial Address"},
    {0, 1, "IFAM", "Initial and Final Address"},
    {0, 2, "SAM", "Subsequent Address"},
    {0, 3, "FAM", "Final Address"},
    {1, 4, "ASUI", "Additional Set-Up Information"},
    {2, 2, "SND", "Send N Digits"},
    {2, 3, "SAD", "Send All Digits"},
    {2, 4, "SAI", "Send Additional Set-Up Information"},
    {3, 0, "ACM", "Address Complete"},
    {3, 2, "CNG", "Congestion"},
    {3, 3, "TCG", "Terminal Congestione"},
    {3, 4, "CNA", "Connection Not Admitted"},
    {3, 5, "REP", "Repeat Attempt"},
    {3, 6, "SEG", "Subscriber Engaged"},
    {3, 7, "SOO", "Subscriber Out of Order"},
    {3, 8, "STR", "Subscriber Transferred"},
    {3, 10, "CDB", "Call Drop Back"},
    {4, 0, "ANS", "Answer"},
    {4, 1, "CLE", "Clear"},
    {4, 2, "REA", "Re-Answer"},
    {4, 3, "REL", "Release"},
    {4, 4, "CFC", "Coin and Fee Checking"},
    {4, 5, "OOR", "Operator Override"},
    {4, 6, "HOW", "Howler"},
    {4, 7, "EXC", "Extend Call"},
    {5, 0, "CCF", "Circuit Free"},
    {5, 1, "BLO", "Blocking"},
    {5, 2, "UBL", "Unblocking"},
    {5, 3, "BLA", "Blocking Acknowledgment"},
    {5, 4, "UBA", "Unblocking Acknowledgment"},
    {5, 5, "OVL", "Overload"},
    {7, 0, "CON", "Confusion"},
    {7, 1, "SIM", "ISDN Composite Service Information"},
    {7, 2, "SSE", "Send Service"},
    {7, 3, "SER", "Service"},
    {7, 4, "ACI", "Additional Call Information"},
    {7, 6, "UTU", "User-to-User"},
    {7, 7, "SWP", "Swap"},
    {7, 11, "NEED", "Nodal End-to-End Data"},
    {7, 12, "SUS", "Suspend"},
    {7, 13, "RES", "Resume"},
    {8, 1, "PNM", "Protocol Negotiation"},
    {8, 2, "EIM", "Enveloped ISUP"},
    {8, 130, "EISM", "Enveloped ISUP Segmented"},
}};

// The message decoded last, for the address decoders.
struct IupState {
    std::string abbreviation;
    std::string name;
};

IupState& State(DecodeContext& ctx) {
    return ctx.Module<IupState>();
}

std::string Hex2(int value) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    return {kDigits[static_cast<std::size_t>((value >> 4) & 0xF)],
            kDigits[static_cast<std::size_t>(value & 0xF)]};
}

// The contents of a message, chosen by its abbreviation, from the view's
// cursor on; `count` is the message's count of contents octets (the view may
// go on past them). Messages without contents end after their heading line.
void DecodeContents(DecodeContext& ctx, std::string_view abbreviation, const OctetView& octets,
                    int count) {
    constexpr std::string_view kIndent = " ";
    using ContentsDecoder = int (*)(DecodeContext&, const OctetView&, std::string_view);
    struct Row {
        std::string_view abbreviation;
        ContentsDecoder decode;
    };
    static constexpr Row kRows[] = {
        {"ACI", DecodeIupAdditionalCallInformation},
        {"ACM", DecodeIupAddressComplete},
        {"ANS", DecodeIupAnswer},
        {"ASUI", DecodeIupAdditionalSetUpInformation},
        {"CDB", DecodeIupCallDropBack},
        {"EIM", DecodeIupEnvelopedIsup},
        {"NEED", DecodeIupNodalEndToEndData},
        {"PNM", DecodeIupProtocolNegotiation},
        {"RES", DecodeIupReservedOctet},
        {"SAD", DecodeIupReservedOctet},
        {"SAI", DecodeIupSendAdditionalInformation},
        {"SIM", DecodeIupCompositeService},
        {"SND", DecodeIupSendNDigits},
        {"SER", DecodeIupServiceInformation},
        {"SUS", DecodeIupReservedOctet},
        {"UTU", DecodeIupUserToUser},
    };
    if (abbreviation == "IAM" || abbreviation == "IFAM") {
        std::int16_t cliIncluded = 0;
        const int address =
            DecodeIupMessageIndicators(ctx, octets, kIndent, cliIncluded, abbreviation);
        const int after = address + DecodeIupCalledAddress(ctx, OctetsFrom(octets, address),
                                                           abbreviation, kIndent);
        if (cliIncluded != 0 && after < count) {
            DecodeIupLineIdentity(ctx, OctetsFrom(octets, after), kIndent);
        }
        return;
    }
    if (abbreviation == "SAM" || abbreviation == "FAM") {
        DecodeIupSubsequentAddress(ctx, octets, abbreviation, kIndent);
        return;
    }
    if (abbreviation == "CNA") {
        int reason = 0;
        const int next = DecodeIupCnaReason(ctx, octets, reason, kIndent);
        DecodeIupCnaDiagnostics(ctx, OctetsFrom(octets, next), reason, kIndent);
        return;
    }
    if (abbreviation == "SWP") {
        const int next = DecodeIupServiceIndicatorCode(ctx, octets, kIndent);
        DecodeIupReservedOctet(ctx, OctetsFrom(octets, next), kIndent);
        return;
    }
    if (abbreviation == "REL") {
        if (count > 0) DecodeIupReleaseReason(ctx, octets, kIndent);
        return;
    }
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const Row& r) { return r.abbreviation == abbreviation; });
    if (row != std::end(kRows)) row->decode(ctx, octets, kIndent);
}

}  // namespace

std::string GetIupHeadingName(int h0, int h1, std::string& name) {
    for (const Heading& h : kHeadings) {
        if (h.h0 == h0 && h.h1 == h1) {
            name = h.name;
            return std::string(h.abbreviation);
        }
    }
    name.clear();
    return "Unknown";
}

std::int16_t GetIupHeadingCodes(std::string_view abbreviation, int& h0, int& h1) {
    for (const Heading& h : kHeadings) {
        if (h.abbreviation == abbreviation) {
            h0 = h.h0;
            h1 = h.h1;
            return -1;
        }
    }
    return 0;
}

const std::string& GetIupCurrentAbbreviation(DecodeContext& ctx) {
    return State(ctx).abbreviation;
}

const std::string& GetIupCurrentName(DecodeContext& ctx) {
    return State(ctx).name;
}

void DecodeIupMessage(DecodeContext& ctx, const OctetView& message, std::int16_t printCic) {
    ctx.Printer().SetProtocolName("IUP");
    ctx.Printer().PrintLine("", "DATA - UK - IUP ", "", 0);
    // The layouts are read as they stand, so the view goes on to the end of
    // the buffer; the message's own length bounds only where the optional
    // line identity may start.
    const OctetView header = CellRange(message.Buffer(), message.Position(), kToBufferEnd);
    const int cic = header.Bits(0, 4, 4) + 16 * header.ReadAt(1).value_or(0);
    if (printCic == -1) ctx.Printer().PrintLine("", " CIC", std::to_string(cic));
    const int h0 = header.ReadAt(2).value_or(0);
    const int h1 = header.ReadAt(3).value_or(0);
    IupState& state = State(ctx);
    state.abbreviation = GetIupHeadingName(h0, h1, state.name);
    ctx.Printer().PrintLine("", " " + state.abbreviation + " - " + state.name,
                            "0x" + Hex2(h1) + " 0x" + Hex2(h0));
    // The state may change under a nested decode; the abbreviation is copied.
    const std::string abbreviation = state.abbreviation;
    DecodeContents(ctx, abbreviation, OctetsFrom(header, 4), message.Remaining() - 4);
    ctx.Printer().SetProtocolName("");
}

int DecodeIupEnvelopedIsup(DecodeContext& ctx, const OctetView& octets, std::string_view indent) {
    EmptyValueLine(ctx, indent, Upper("ISUP Message"));
    const int n = octets.ReadAt(0).value_or(0) + 256 * octets.Bits(1, 0, 1);
    const bool inRange = n >= 2 && n <= 263;
    ctx.Printer().PrintLine(
        indent, " Message Length",
        std::to_string(n) + ", " + (inRange ? "ISUP message length" : "Reserved"));
    ctx.Printer().PrintLine(indent, " Reserved", FieldValue(octets, 1, 2, 8));
    EmptyValueLine(ctx, indent, " ISUP Message Octets");
    if (n >= 1 && n <= 263) {
        for (int i = 1; i <= n; ++i) {
            ctx.Printer().PrintLine(indent, "  Octet-" + std::to_string(i),
                                    OctetValue(octets, 1 + i));
        }
    }
    // The engine reads the ISUP message in place, from its message type on.
    DecodeCallControlMessage(ctx, OctetsFrom(octets, 2), ctx.Options().GetIsupConfigFileName(),
                             "ISUP", 0, -1);
    return 2 + n;
}

}  // namespace quorvan
