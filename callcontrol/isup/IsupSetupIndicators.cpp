// ITU-T ISUP set-up indicator parameters: circuit state, congestion level,
// optional backward call, user-to-user, propagation delay, access delivery,
// transmission medium, echo control and hop counter. Each decodes the octets
// its layout names and leaves the rest to the audit.
#include <span>
#include <string>

#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr std::span<const RangeText> kNoText{};
constexpr RangeText kSpare[] = {{0, 255, "spare"}};
constexpr RangeText kSpareCapital[] = {{0, 255, "Spare"}};

// ---- Circuit state indicator ----

constexpr RangeText kBlocking[] = {
    {0, 0, "no blocking (active)"},
    {1, 1, "locally blocked"},
    {2, 2, "remotely blocked"},
    {3, 3, "locally and remotely blocked"},
};
constexpr RangeText kCallProcessing[] = {
    {1, 1, "circuit incoming busy"},
    {2, 2, "circuit outgoing busy"},
    {3, 3, "idle"},
};
constexpr RangeText kIdleBlocking[] = {
    {0, 0, "transient"},
    {1, 2, "spare"},
    {3, 3, "unequipped"},
};
constexpr BitField kBusyCircuit[] = {
    {0, 0, 1, "Maintenance blocking state (BA)", kBlocking, ""},
    {0, 2, 3, "Maintenance blocking state (DC)", kCallProcessing, ""},
    {0, 4, 5, "Hardware blocking state (FE)", kBlocking, ""},
};
constexpr BitField kTransientCircuit[] = {
    {0, 0, 1, "Maintenance blocking state (BA)", kIdleBlocking, ""},
    {0, 4, 7, "Spare (HGFE)", kSpareCapital, ""},
};

// ---- Automatic congestion level ----

constexpr RangeText kCongestion[] = {{1, 1, "Congestion level 1 exceeded"}};
constexpr BitField kCongestionFields[] = {
    {0, 0, 7, "Automatic congestion level (HGFEDCBA)", kCongestion, "Spare"},
};

// ---- Optional backward call indicators ----

constexpr RangeText kInBand[] = {
    {0, 0, "no indication"},
    {1, 1, "in-band information or an appropriate pattern is now available"},
};
constexpr RangeText kDiversionMayOccur[] = {{0, 0, "no indication"},
                                            {1, 1, "call diversion may occur"}};
constexpr RangeText kSimpleSegmentation[] = {
    {0, 0, "no additional information will be sent"},
    {1, 1, "additional information will be sent in a segmentation message"},
};
constexpr RangeText kMlppUser[] = {{0, 0, "no indication"}, {1, 1, "MLPP user"}};
constexpr BitField kOptionalBackward[] = {
    {0, 0, 0, "In-band information indicator (A)", kInBand, ""},
    {0, 1, 1, "Call diversion may occur indicator (B)", kDiversionMayOccur, ""},
    {0, 2, 2, "Simple segmentation indicator (C)", kSimpleSegmentation, ""},
    {0, 3, 3, "MLPP user indicator (D)", kMlppUser, ""},
    {0, 4, 7, "Reserved for national use (HGFE)", kNoText, ""},
};

// ---- User-to-user indicators ----

constexpr RangeText kUserToUserType[] = {{0, 0, "request"}, {1, 1, "response"}};
constexpr RangeText kServiceResponse[] = {
    {0, 0, "no information"},
    {1, 1, "not provided"},
    {2, 2, "provided"},
    {3, 3, "spare"},
};
constexpr RangeText kServiceRequest[] = {
    {0, 0, "no information"},
    {1, 1, "spare"},
    {2, 2, "request, not essential"},
    {3, 3, "request, essential"},
};
constexpr RangeText kNetworkDiscard[] = {
    {0, 0, "no Information"},
    {1, 1, "user-to-user information discarded by the network"},
};
constexpr BitField kUserToUserResponse[] = {
    {0, 1, 2, "Service 1 (CB)", kServiceResponse, ""},
    {0, 3, 4, "Service 2 (ED)", kServiceResponse, ""},
    {0, 5, 6, "Service 3 (GF)", kServiceResponse, ""},
    {0, 7, 7, "Network discard indicator (H)", kNetworkDiscard, ""},
};
constexpr BitField kUserToUserRequest[] = {
    {0, 1, 2, "Service 1 (CB)", kServiceRequest, ""},
    {0, 3, 4, "Service 2 (ED)", kServiceRequest, ""},
    {0, 5, 6, "Service 3 (GF)", kServiceRequest, ""},
    {0, 7, 7, "Spare (H)", kSpare, ""},
};

// ---- Access delivery information ----

constexpr RangeText kAccessDelivery[] = {
    {0, 0, "Set-up message generated"},
    {1, 1, "No set-up message generated"},
};
constexpr BitField kAccessDeliveryFields[] = {
    {0, 0, 0, "Access delivery indicator (A)", kAccessDelivery, ""},
    {0, 1, 7, "Spare (HGFEDCB)", kSpareCapital, ""},
};

// ---- Transmission medium used and requirement prime ----

constexpr RangeText kTransmissionMedium[] = {
    {0, 0, "Speech"},
    {1, 1, "Spare"},
    {2, 2, "64 kbit/s unrestricted"},
    {3, 3, "3.1 kHz audio"},
    {4, 4, "reserved for alternate speech (service 2)/64 kbit/s unrestricted (service 1)"},
    {5, 5, "reserved for alternate 64 kbit/s unrestricted (service 1)/speech (service 2)"},
    {6, 6, "64 kbit/s preferred"},
    {7, 7, "2 \xD7 64 kbit/s unrestricted"},
    {8, 8, "384 kbit/s unrestricted"},
    {9, 9, "1536 kbit/s unrestricted"},
    {10, 10, "1920 kbit/s unrestricted"},
    {11, 15, "Spare"},
    {16, 18, "reserved"},
    {20, 36, "reserved"},
    {38, 42, "reserved"},
};

// ---- Echo control information ----

constexpr RangeText kOutgoingEchoInfo[] = {
    {0, 0, "No information"},
    {1, 1, "Outgoing echo control device not included and not available"},
    {2, 2, "Outgoing echo control device included"},
    {3, 3, "Outgoing echo control device not included but available"},
};
constexpr RangeText kIncomingEchoInfo[] = {
    {0, 0, "No information"},
    {1, 1, "Incoming echo control device not included and not available"},
    {2, 2, "Incoming echo control device included"},
    {3, 3, "Incoming echo control device not included but available"},
};
constexpr RangeText kOutgoingEchoRequest[] = {
    {0, 0, "No information"},
    {1, 1, "Outgoing echo control device activation request"},
    {2, 2, "Outgoing echo control device deactivation request"},
    {3, 3, "Spare"},
};
constexpr RangeText kIncomingEchoRequest[] = {
    {0, 0, "No information"},
    {1, 1, "Incoming echo control device activation request"},
    {2, 2, "Incoming echo control device deactivation request"},
    {3, 3, "Spare"},
};
constexpr BitField kEchoControl[] = {
    {0, 0, 1, "Outgoing echo control device information indicator (BA)", kOutgoingEchoInfo, ""},
    {0, 2, 3, "Incoming echo control device information indicator (DC)", kIncomingEchoInfo, ""},
    {0, 4, 5, "Outgoing echo control device request indicator (FE)", kOutgoingEchoRequest, ""},
    {0, 6, 7, "Incoming echo control device request indicator (HG)", kIncomingEchoRequest, ""},
};

constexpr BitField kHopCounterSpare[] = {{0, 5, 7, "Spare (HGF)", kSpare, ""}};

constexpr int kWordBits = 16;

void DecodeTransmissionMedium(OutputPrinter& printer, const OctetView& parameter) {
    if (IsupLengthBelow(printer, parameter, 1)) return;
    PrintIsupField(printer, parameter, {0, 0, 7, "Value", kTransmissionMedium, "spare"});
}

}  // namespace

void DecodeItuCircuitStateIndicator(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 1)) return;
    OctetView octets = parameter;
    while (!octets.AtEnd()) {
        PrintIsupOctetLine(printer, "", octets, 0, 1);
        const bool busy = octets.Bits(0, 2, 2) != 0;
        PrintFields(printer, octets, "",
                    busy ? std::span<const BitField>(kBusyCircuit)
                         : std::span<const BitField>(kTransientCircuit),
                    kIsupFieldForm);
        octets.Skip(1);
    }
}

void DecodeItuAutomaticCongestionLevel(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kCongestionFields);
}

void DecodeItuOptionalBackwardCallIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kOptionalBackward);
}

void DecodeItuUserToUserIndicators(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupRequestResponse(ctx.Printer(), parameter,
                              {kUserToUserType, kUserToUserRequest, kUserToUserResponse});
}

void DecodeItuPropagationDelay(DecodeContext& ctx, const OctetView& parameter,
                               std::string_view label) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 2)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    PrintIsupOctetLine(printer, "", parameter, 1, 2);
    const int value = parameter.Bits(0, 0, 8) * 256 + parameter.Bits(1, 0, 8);
    printer.PrintLine("", label,
                      " " + GetBitmapAndDecimalValue(value, 0, kWordBits - 1, kWordBits) +
                          ", propagation delay counter in ms");
}

void DecodeItuAccessDeliveryInformation(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kAccessDeliveryFields);
}

void DecodeItuTransmissionMediumUsed(DecodeContext& ctx, const OctetView& parameter) {
    DecodeTransmissionMedium(ctx.Printer(), parameter);
}

void DecodeItuTransmissionMediumRequirementPrime(DecodeContext& ctx, const OctetView& parameter) {
    DecodeTransmissionMedium(ctx.Printer(), parameter);
}

void DecodeItuEchoControlInformation(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kEchoControl);
}

void DecodeItuHopCounter(DecodeContext& ctx, const OctetView& parameter) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, parameter, 1)) return;
    PrintIsupOctetLine(printer, "", parameter, 0, 1);
    printer.PrintLine("", "Hop counter (EDCBA)", " " + parameter.BitmapAndDecimal(0, 0, 4));
    PrintFields(printer, parameter, "", kHopCounterSpare, kIsupFieldForm);
}

}  // namespace quorvan
