// ITU-T ISUP parameters that carry information for another layer: remote
// operations (the components as a raw BER tree), user teleservice
// information (high layer compatibility contents) and application transport
// (context, instructions, segmentation and the encapsulated octets).
#include <span>
#include <string>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "callcontrol/isup/IsupLines.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr RangeText kSpare[] = {{0, 255, "spare"}};
constexpr RangeText kExtension[] = {
    {0, 0, "octet continues through the next octet"},
    {1, 1, "last octet"},
};

// ---- Remote operations ----

constexpr RangeText kProtocolProfiles[] = {{17, 17, "Remote operations protocol"}};
constexpr BitField kRemoteOperations[] = {
    {0, 7, 7, "Ext indicator (ext)", kExtension, ""},
    {0, 5, 6, "Spare", kSpare, ""},
    {0, 0, 4, "Protocol profile field", kProtocolProfiles, "spare"},
};
constexpr int kComponentsShortest = 3;

// ---- User teleservice information ----

constexpr RangeText kCodingStandards[] = {
    {0, 0, "ITU-T standardized coding"},
    {1, 1, "ISO/IEC standard"},
    {2, 2, "National standard"},
    {3, 3,
     "Standard defined for the network (either public or private) present on the network side "
     "of the interface"},
};
constexpr RangeText kInterpretations[] = {
    {4, 4,
     "First (primary or only) high layer characteristics identification (in octet 4) to be used "
     "in the call"},
};
constexpr RangeText kPresentationMethods[] = {
    {1, 1, "High layer protocol profile (without specification of attributes)"},
};
constexpr BitField kTeleserviceOctet3[] = {
    {0, 7, 7, "Ext indicator (ext)", kExtension, ""},
    {0, 5, 6, "Coding standard", kCodingStandards, ""},
    {0, 2, 4, "Interpretation", kInterpretations, "reserved"},
    {0, 0, 1, "Presentation method of protocol profile", kPresentationMethods, "reserved"},
};
constexpr BitField kTeleserviceExtension[] = {{0, 7, 7, "Ext indicator (ext)", kExtension, ""}};

// The high layer characteristics of octet 4 (table A) and of octet 4a after
// maintenance or management (table B); the two differ in 40 and 49 only.
constexpr RangeText kHighLayer[] = {
    {1, 1, "Telephony"},
    {4, 4, "Facsimile Group 2/3 (Recommendation F.182)"},
    {33, 33, "Facsimile Group 4 Class I (Recommendation F.184)"},
    {36, 36, "Facsimile service Group 4, Classes II ad III (Recommendation F.184)"},
    {50, 50, "Syntax based Videotex (Recommendation F.300 and T.102)"},
    {51, 51,
     "International Videotex interworking via gateways or interworking units (Recommendation "
     "F.300 and T.101)"},
    {53, 53, "Telex service (Recommendation F.60)"},
    {56, 56, "Message Handling Systems (MHS) (X.400-series Recommendation)"},
    {65, 65, "OSI application (X.200-series Recommendations)"},
    {66, 66, "FTAM application (ISO 8571)"},
    {94, 94, "Reserved for maintenance"},
    {95, 95, "Reserved for management"},
    {96, 96, "Videotelephony (Recommendations F.720 and F.721 and F.731 profile 1a)"},
    {97, 97, "Videoconferencing Recommendation F.702 and F.731 Profile 1b"},
    {98, 98,
     "Audiographic conferencing Recommendations F.702 and F.731 (including at least profile 2a2 "
     "and optionally 2a1, 2a3, 2b1, 2b2, and 2bc)"},
    {99, 103, "Reserved for audiovisual service (F.700-series Recommendations)"},
    {104, 104, "Multimedia services F.700-series Recommendations"},
    {105, 111, "Reserved for audiovisual services (F.700-series Recommendations)"},
};
constexpr RangeText kHighLayerA[] = {
    {40, 40,
     "Codepoints are added only to those services for which ITU-T Recommendations are "
     "available. See also the I.241-series of Recommendations"},
    {49, 49,
     "Codepoints are added only to those services for which ITU-T Recommendations are "
     "available. See also the I.241-series of Recommendations"},
};
constexpr RangeText kHighLayerB[] = {
    {40, 40,
     "This codepoint was previously allocated for an F.200-series Recommendation that has been "
     "deleted."},
    {49, 49,
     "This codepoint was previously allocated for an F.200-series Recommendation that has been "
     "deleted."},
};

constexpr RangeText kAudiovisual[] = {
    {1, 1, "Capability set of initial channel of H.221"},
    {4, 4, "Capability set of subsequent channel of H.221"},
    {33, 33,
     "Capability set of initial channel associated with an active 3.1 kHz audio or speech "
     "call. "},
};
constexpr int kMaintenance = 94;
constexpr int kManagement = 95;

// ---- Application transport ----

constexpr RangeText kFurtherOctet[] = {{0, 0, "further octet exists"}, {1, 1, "last octet"}};
constexpr RangeText kContextIdentifiers[] = {
    {0, 0, "Unidentified Context and Error Handling (UCEH) ASE"},
    {1, 1, "PSS1 ASE(VPN)"},
    {2, 2, "spare"},
    {3, 3, "reserved for Charging ASE (ETSI)"},
    {4, 4, "Spare"},
    {5, 5, "BAT ASE"},
    {6, 63, "Spare"},
    {64, 127, "Reserved for non-standardized applications"},
};
constexpr BitField kTransportOctet1[] = {
    {0, 7, 7, "Extension indicators", kFurtherOctet, ""},
    {0, 0, 6, "Application Context Identifier (ACI)", kContextIdentifiers, ""},
};
constexpr RangeText kReleaseCall[] = {{0, 0, "do not release call"}, {1, 1, "release call"}};
constexpr RangeText kSendNotification[] = {{0, 0, "do not send notification"},
                                           {1, 1, "send notification"}};
constexpr BitField kTransportOctet2[] = {
    {0, 0, 0, "Release call indicator", kReleaseCall, ""},
    {0, 1, 1, "Send notification indicator", kSendNotification, ""},
    {0, 2, 6, "Spare (GFEDC)", kSpare, ""},
    {0, 7, 7, "Extension indicators", kFurtherOctet, ""},
};
constexpr RangeText kSegmentation[] = {
    {0, 0, "final segment"},
    {1, 9, "segmenst(s) to follow"},
    {10, 63, "spare"},
};
constexpr RangeText kSequence[] = {{0, 0, "Subsequent segment to first segment"},
                                   {1, 1, "New sequence"}};
constexpr BitField kTransportOctet3[] = {
    {0, 6, 6, "Sequence indicator (SI)", kSequence, ""},
    {0, 7, 7, "Extension indicators", kFurtherOctet, ""},
};
constexpr BitField kTransportExtension[] = {{0, 7, 7, "Extension indicators", kFurtherOctet, ""}};
constexpr int kTransportShortest = 4;
constexpr int kEncapsulatedOctet = 5;

// A hex field line over bits 0-6 of the octet at the view's cursor: bit map
// and hex, one blank and the text of the table's own rows, else of the shared
// rows, else "Reserved".
void PrintHexField(OutputPrinter& printer, std::string_view label, const OctetView& octet,
                   std::span<const RangeText> own, std::span<const RangeText> shared) {
    std::string value = " " + octet.BitmapAndHex(0, 0, 6);
    value += ' ';
    const int field = octet.Bits(0, 0, 7);
    const RangeText* row = FindRangeText(own, field);
    value += row != nullptr ? row->text : LookupText(shared, field, "Reserved");
    printer.PrintLine("", label, value);
}

}  // namespace

void DecodeItuRemoteOperations(DecodeContext& ctx, const OctetView& parameter) {
    DecodeIsupSingleOctet(ctx.Printer(), parameter, kRemoteOperations);
    const int length = parameter.Remaining();
    if (length < kComponentsShortest) return;
    PrintIsupBerComponents(ctx, OctetsFrom(parameter, 1));
}

void DecodeItuUserTeleserviceInformation(DecodeContext& ctx, const OctetView& octets, int length) {
    OutputPrinter& printer = ctx.Printer();
    if (IsupLengthBelow(printer, OctetsAt(octets, 0, length), 1)) return;
    PrintIsupOctetLine(printer, "", octets, 0, 3);
    PrintFields(printer, octets, "", kTeleserviceOctet3, kIsupFieldForm);
    const OctetView octet4 = OctetsFrom(octets, 1);
    const int identification = octet4.Bits(0, 0, 7);
    PrintHexField(printer, "High layer characteristics identification (Octet-4)", octet4,
                  kHighLayerA, kHighLayer);
    PrintFields(printer, octet4, "", kTeleserviceExtension, kIsupFieldForm);
    if (octet4.Bits(0, 7, 1) != 0 || length <= 1) return;
    const OctetView octet4a = OctetsFrom(octets, 2);
    if (identification == kMaintenance || identification == kManagement) {
        PrintHexField(printer, "Extended high layer characteristics identification (Octet-4a)",
                      octet4a, kHighLayerB, kHighLayer);
    } else {
        PrintHexField(printer, "Extended audiovisual characteristics identification (Octet-4a)",
                      octet4a, kAudiovisual, {});
    }
    PrintFields(printer, octet4a, "", kTeleserviceExtension, kIsupFieldForm);
}

void PrintApplicationTransportHeader(OutputPrinter& printer, const OctetView& octets) {
    PrintIsupOctetLine(printer, "", octets, 0, 1);
    PrintFields(printer, octets, "", kTransportOctet1, kIsupFieldForm);

    const OctetView octet2 = OctetsFrom(octets, 1);
    PrintIsupOctetLine(printer, "", octet2, 0, 2);
    printer.PrintLine("", "Application Transport Instruction Indicators (ATII)",
                      " " + octet2.BitMap(0, 0, 1));
    PrintFields(printer, octet2, "", kTransportOctet2, kIsupFieldForm);

    const OctetView octet3 = OctetsFrom(octets, 2);
    PrintIsupOctetLine(printer, "", octet3, 0, 3);
    std::string segmentation = " " + octet3.BitmapAndDecimal(0, 0, 5);
    segmentation += ' ';
    segmentation += LookupText(std::span<const RangeText>(kSegmentation), octet3.Bits(0, 0, 6));
    printer.PrintLine("", "APM segmentation indicator", segmentation);
    PrintFields(printer, octet3, "", kTransportOctet3, kIsupFieldForm);

    const OctetView octet3a = OctetsFrom(octets, 3);
    PrintIsupOctetLine(printer, "", octet3a, 0, "3a");
    printer.PrintLine("", "Segmentation Local Reference (SLR)",
                      " " + octet3a.BitmapAndDecimal(0, 0, 6) + " ");
    PrintFields(printer, octet3a, "", kTransportExtension, kIsupFieldForm);
}

void DecodeItuApplicationTransport(DecodeContext& ctx, const OctetView& parameter) {
    if (IsupLengthBelow(ctx.Printer(), parameter, kTransportShortest)) return;
    PrintApplicationTransportHeader(ctx.Printer(), parameter);
    const int length = parameter.Remaining();
    if (length <= kTransportShortest) return;
    // The printer's hex dump takes buffer indices.
    ctx.Printer().HexDump(parameter.Position() + kEncapsulatedOctet - 1,
                          length - kEncapsulatedOctet, "Encapsulated Application Information", 0,
                          "   ", 0);
}

}  // namespace quorvan
