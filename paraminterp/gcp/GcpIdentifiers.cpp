// Termination ids, wildcard fields, context ids and MTP addresses of GCP
// messages.
#include <cstdint>
#include <string>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/gcp/GcpDecoders.h"

namespace quorvan {
namespace {

void Line(DecodeContext& ctx, const std::string& text) {
    ctx.Printer().PrintPlain(text);
}

bool InTermination(const GcpValue& v) {
    return v.descriptor == "TerminationID" || v.descriptor == "TerminationIDList";
}

bool IsRootId(std::string_view hex) {
    return !hex.empty() && hex.size() % 2 == 0 && hex.size() <= 16 &&
           hex.find_first_not_of("Ff") == std::string_view::npos;
}

std::string Number(std::uint64_t n) {
    return std::to_string(n);
}

std::string_view TdmTransportText(unsigned transport) {
    switch (transport) {
        case 1:
            return "1,5 Mbit, 24 channel system : ";
        case 2:
            return "2 Mbit, 32 channel system : ";
        default:
            return "Reserved : ";
    }
}

}  // namespace

void DecodeGcpTerminationId(DecodeContext& ctx, const GcpValue& v) {
    // The root termination's reserved id is all ones, of any length H.248
    // allows (one to eight octets; equipment sends four or eight).
    if (IsRootId(v.value)) {
        if (InTermination(v)) Line(ctx, "Reserved for ROOT termination Id");
        return;
    }
    if (v.value.size() != 8) {
        Line(ctx, "Error : Invalid length indicator for 'TerminationID'");
        return;
    }
    if (!InTermination(v)) return;
    const auto id = static_cast<std::uint32_t>(GcpHexNumber(v.value));
    switch (id >> 29) {
        case 0:
            Line(ctx, "Reserved : ");
            break;
        case 1: {
            const std::uint32_t mescId = ((id >> 24) & 0x3) * 4 + ((id >> 22) & 0x3);
            const std::uint32_t individual = id & 0x3FFFFF;
            Line(ctx, "Ephemeral termination (ATM/IP) : " + std::string(" MeSCId = ") +
                          Number(mescId) + ", Individual = " + Number(individual));
            break;
        }
        case 2:
            Line(ctx, "TDM termination : TDM Transport " +
                          std::string(TdmTransportText((id >> 26) & 0x7)) + "PCM " +
                          Number((id >> 5) & 0x1FFFFF) + " : " + "TimeSlot " + Number(id & 0x1F));
            break;
        case 7:
            Line(ctx, "Reserved for ROOT termination Id");
            break;
        default:
            Line(ctx, "Reserved");
            break;
    }
}

void DecodeGcpWildcard(DecodeContext& ctx, const GcpValue& v) {
    if (v.value.size() != 2) {
        Line(ctx, "Error : Invalid length indicator for 'WildCardField'");
        return;
    }
    if (!InTermination(v)) return;
    const auto octet = static_cast<std::int32_t>(GcpHexNumber(v.value));
    Line(ctx, "               Octet : " + GetBitmapAndHexValue(v.value, 0, 7, 8));
    Line(ctx, "Wildcard Mode        : " + GetBitmapAndDecimalValue(octet, 7, 7, 8) + ", " +
                  ((octet & 0x80) != 0 ? "ALL" : "CHOOSE"));
    Line(ctx, "Wildcarding Level    : " + GetBitmapAndDecimalValue(octet, 6, 6, 8) + ", " +
                  ((octet & 0x40) != 0 ? "This level and those below" : "This level only"));
    Line(ctx, "Wildcarding Position : " + GetBitmapAndDecimalValue(octet, 0, 5, 8));
}

void DecodeGcpContextId(DecodeContext& ctx, const GcpValue& v) {
    std::string padded(v.value);
    if (padded.size() < 8) padded.insert(0, 8 - padded.size(), '0');
    if (v.labelType != "ContextID") {
        Line(ctx, padded + "'H");
        return;
    }
    const std::string last = padded.substr(padded.size() - 8);
    if (last == "00000000") {
        Line(ctx, "00000000'H - NULL");
    } else if (last == "FFFFFFFE") {
        Line(ctx, "FFFFFFFE'H - CHOOSE");
    } else if (last == "FFFFFFFF") {
        Line(ctx, "FFFFFFFF'H - ALL");
    } else {
        const auto id = static_cast<std::uint32_t>(GcpHexNumber(last));
        Line(ctx, padded + "'H : MeSCId = " + Number(id >> 28) + ", VMGwId = " +
                      Number((id >> 23) & 0x1F) + ", Individual = " + Number(id & 0x7FFFFF));
    }
}

void DecodeGcpMtpAddress(DecodeContext& ctx, const GcpValue& v) {
    if (v.name != "mtpAddress") {
        Line(ctx, "Unknown TagLabel  : TagLabel = " + std::string(v.name));
        return;
    }
    // H.248 gives two to four octets; a longer value is not an address.
    if (v.value.size() < 4 || v.value.size() > 8) {
        Line(ctx, "Invalid length of parameter");
        return;
    }
    const auto address = static_cast<std::uint32_t>(GcpHexNumber(v.value));
    const std::uint32_t ni = address & 0x3;
    const std::uint32_t pc = address >> 2;
    Line(ctx, "NI  : " + Number(ni));
    Line(ctx, "OPC : " + Number(pc));
    switch (v.mtpStandard) {
        case 1:
        case 3:
            Line(ctx, "SP  : " + Number(ni) + "-" + Number(pc & 0xFF) + "-" +
                          Number((pc >> 8) & 0xFF) + "-" + Number((pc >> 16) & 0xFF));
            break;
        case 2:
        case 4:
            Line(ctx, "SP  : " + Number(ni) + "-" + Number(pc));
            break;
        default:
            break;
    }
}

}  // namespace quorvan
