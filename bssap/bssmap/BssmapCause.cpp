// Circuit identity code, cause and RR cause.
#include <string>

#include "bssap/IeLines.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr RangeText kCauses[] = {
    {0, 0, "Radio interface message failure"},
    {1, 1, "Radio interface failure"},
    {2, 2, "Uplink quality"},
    {3, 3, "Uplink strength"},
    {4, 4, "Downlink quality"},
    {5, 5, "Downlink strength"},
    {6, 6, "Distance"},
    {7, 7, "O and M intervention"},
    {8, 8, "Response to MSC invocation"},
    {9, 9, "Call control"},
    {10, 10, "Radio interface failure, reversion to old channel"},
    {11, 11, "Handover successful"},
    {12, 12, "Better cell"},
    {13, 13, "Directed retry"},
    {14, 15, "Reserved for international use"},
    {16, 31, "Reserved for national use"},
    {32, 32, "Equipment failure"},
    {33, 33, "No radio resource available"},
    {34, 34, "Terrestrial resource unavailable"},
    {35, 35, "CCCH overload"},
    {36, 36, "Processor overload"},
    {37, 37, "BSS not equipped"},
    {38, 38, "MS not equipped"},
    {39, 39, "Invalid cell"},
    {40, 40, "Traffic load"},
    {41, 41, "Pre-emption"},
    {42, 47, "Reserved for national use"},
    {48, 48, "Requested transcoding/rate adaptation unavailable"},
    {49, 49, "Circuit pool mismatch"},
    {50, 50, "Switch circuit pool"},
    {51, 51, "Requested speech version unavailable"},
    {52, 63, "Reserved for international use"},
    {64, 64, "Ciphering algorithm not supported"},
    {65, 71, "Reserved for international use"},
    {72, 79, "Reserved for national use"},
    {80, 80, "Terrestrial circuit already allocated"},
    {81, 81, "Invalid message contents"},
    {82, 82, "Information element or field missing"},
    {83, 83, "Incorrect value"},
    {84, 84, "Unknown message type"},
    {85, 85, "Unknown information element"},
    {86, 87, "Reserved for international use"},
    {88, 95, "Reserved for national use"},
    {96, 96, "Protocol error between BSC and MSC"},
    {97, 103, "Reserved for international use"},
    {104, 111, "Reserved for national use"},
    {112, 119, "Reserved for international use"},
    {120, 127, "Reserved for national use"},
};

constexpr ValueText kRrCauses[] = {
    {0, "Normal event"},
    {1, "Abnormal release, unspecified"},
    {2, "Abnormal release, channel unacceptable"},
    {3, "Abnormal release, timer expired"},
    {4, "Abnormal release, no activity on the radio path"},
    {5, "Preemptive release"},
    {8, "Handover impossible, timing advance out of range"},
    {9, "Channel mode unacceptable"},
    {65, "Call already cleared"},
    {95, "Semantically incorrect message"},
    {96, "Invalid mandatory information"},
    {97, "Message type non-existent or not implemented"},
    {98, "Message type not compatible with protocol state"},
    {100, "Conditional IE error"},
    {101, "No cell allocation available"},
    {111, "Protocol error unspecified"},
};

}  // namespace

int DecodeCircuitIdentityCode(DecodeContext& ctx, const OctetView& octets, int length,
                              std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 2)) return length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeOctet(ctx, in1, "Octet 1", octets, 0);
    PrintIeOctet(ctx, in1, "Octet 2", octets, 1);
    const int first = octets.Peek(0).value_or(0);
    const int second = octets.Peek(1).value_or(0);
    if (ctx.Message().GetMtp3Standard() == kMtpAnsi) {
        ctx.Printer().PrintLine(in1, " CIC",
                                std::to_string(first * 256 + second) + ", 24-Channel PCM(ANSI)");
        return length;
    }
    const int slot = second & 0x1F;
    const int pcm = first * 8 + (second >> 5);
    ctx.Printer().PrintLine(in1, " Time Slot", std::to_string(slot) + ", 32-Channel PCM(ETSI)");
    ctx.Printer().PrintLine(
        in1, " PCM",
        std::to_string(pcm) + " (A-Interface CIC = " + std::to_string(pcm * 32 + slot) + ")");
    return length;
}

int DecodeBssmapCause(DecodeContext& ctx, const OctetView& octets, int length,
                      std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    const std::string in2 = IeIndent(indent, 2);
    PrintIeField(ctx, in1, "Octet-1", octets, 0, 0, 7);
    PrintIeField(ctx, in2, "Cause value", octets, 0, 0, 6, kCauses, "Error : Unknown cause code");
    const int extended = PrintIeFlag(ctx, in2, "Extension", octets, 0, 7, "Extension octet present",
                                     "Extension octet not present");
    if (extended != 0) PrintIeField(ctx, in1, "Extension Octet", octets, 1, 0, 7);
    return length;
}

int DecodeRrCause(DecodeContext& ctx, const OctetView& octets, int length,
                  std::string_view indent) {
    if (length != 1 && length != 2) {
        PrintIeLengthError(ctx, indent);
        return length;
    }
    const int last = length - 1;
    const int high = octets.ReadAt(0).value_or(0);
    const int cause = length == 2 ? high * 256 + octets.ReadAt(1).value_or(0) : high;
    const std::string value = IeFieldValue(octets, last, 0, 7);
    ctx.Printer().PrintLine(IeIndent(indent, 1), "Octet-1", value);
    ctx.Printer().PrintLine(
        IeIndent(indent, 2), "RR-Cause",
        IeWithMeaning(value, LookupText(kRrCauses, cause, "Treat as 'Normal event'")));
    return length;
}

}  // namespace quorvan
