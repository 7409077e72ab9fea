// BSSMAP element decoders of 3GPP TS 48.008 whose values are a few bit
// fields, numbers or digit strings: channel needed, eMLPP priority, the
// resource elements (resource situation group by group) and the trace
// elements, the group call reference, the call identifier, the PLMN
// identities and the elements coded as another element
// (IMEI as a mobile identity, MSISDN as a BCD number, speech codec as a codec
// list entry, old location area as an LAI, current channel type 1 as a
// chosen channel). Registered under 1000 + element identifier.
#include <string>

#include "bssap/IeEngine.h"
#include "bssap/IeLines.h"
#include "bssap/IeNumberRows.h"
#include "bssap/bssmap/BssmapElements.h"
#include "bssap/dtap/DtapElements.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr ValueText kNeededChannels[] = {
    {0, "Any channel"},
    {1, "SDCCH"},
    {2, "TCH/F (Full rate)"},
    {3, "TCH/H or TCH/F (Dual rate)"},
};

constexpr ValueText kResourceIndicationMethods[] = {
    {0, "Method (i): spontaneous resource indication expected"},
    {1, "Method (ii): one single resource indication expected"},
    {2, "Method (iii): periodic resource indication expected"},
    {3, "Method (iv): no resource indication expected"},
};

constexpr ValueText kForwardIndicators[] = {
    {1, "Forward to subsequent BSS, no trace at MSC"},
    {2, "Forward to subsequent BSS, and trace at MSC"},
};

constexpr ValueText kQueueingRecommendations[] = {
    {0, "It is recommended not to allow queuing"},
    {1, "It is recommended to allow queuing"},
};

constexpr ValueText kConfigurationEvolutions[] = {
    {0, "No modification is allowed"},
    {1, "Modification is allowed and maximum number of TCH/F is 1"},
    {2, "Modification is allowed and maximum number of TCH/F is 2"},
    {3, "Modification is allowed and maximum number of TCH/F is 3"},
    {4, "Modification is allowed and maximum number of TCH/F is 4"},
};

constexpr ValueText kLcsPriorities[] = {
    {0, "Highest priority"},
    {1, "Normal priority"},
};

constexpr ValueText kControlChannels[] = {
    {0, "Not further specified"},
    {2, "FACCH or SDCCH"},
    {3, "SACCH"},
};

constexpr BitField kChannelNeeded[] = {
    {0, 0, 1, "Channel", kNeededChannels, ""},
    {0, 2, 7, "Spare"},
};
constexpr BitField kEmlppPriority[] = {
    {0, 0, 2, "Call priority", kCallPriorities, ""},
    {0, 3, 7, "Spare"},
};
constexpr BitField kPeriodicity[] = {{0, 0, 7, "Periodicity"}};
constexpr BitField kExtendedResourceIndicator[] = {
    {0, 0, 0, "Subsequent Mode (SM)"},
    {0, 1, 1, "Total Accessible Resource Requested (TARR)"},
    {0, 2, 7, "Spare"},
};
constexpr BitField kNumberOfMss[] = {{0, 0, 7, "Number of MSs"}};
constexpr BitField kInterferenceBand[] = {
    {0, 0, 4, "Band to be used"},
    {0, 5, 7, "Spare"},
};
constexpr BitField kDlci[] = {
    {0, 0, 2, "SAPI"},
    {0, 3, 5, "Spare"},
    {0, 6, 7, "Control Channel", kControlChannels, "Reserved"},
};
constexpr BitField kResourceIndicationMethod[] = {
    {0, 0, 3, "Resource indication method", kResourceIndicationMethods, "Reserved"},
    {0, 4, 7, "Spare"},
};
constexpr BitField kTraceType[] = {{0, 0, 7, "Trace Type"}};
constexpr BitField kForwardIndicator[] = {
    {0, 0, 3, "Forward indicator", kForwardIndicators, "Reserved"},
    {0, 4, 7, "Spare"},
};
constexpr BitField kCircuitPool[] = {{0, 0, 7, "Circuit pool number"}};
constexpr BitField kTimeIndication[] = {{0, 0, 7, "Time indication"}};
constexpr BitField kQueueingIndicator[] = {
    {0, 0, 0, "Spare"},
    {0, 1, 1, "Queuing recommendation indicator (qri)", kQueueingRecommendations, ""},
    {0, 2, 7, "Spare"},
};
constexpr BitField kAssignmentRequirement[] = {{0, 0, 7, "Assignment requirement"}};
constexpr BitField kConfigurationEvolution[] = {
    {0, 0, 3, "SMI", kConfigurationEvolutions, "Reserved"},
    {0, 4, 7, "Spare"},
};
constexpr BitField kLsaAccessControlSuppression[] = {
    {0, 0, 0, "Emergency (EM)"},
    {0, 1, 7, "Spare"},
};
constexpr BitField kLcsPriority[] = {{0, 0, 7, "LCS priority", kLcsPriorities, "Reserved"}};
constexpr BitField kLcsCause[] = {
    {0, 0, 7, "Cause value"},
    {1, 0, 7, "Diagnostic value"},
};
constexpr BitField kRerouteRejectCause[] = {{0, 0, 7, "Reroute reject cause"}};
constexpr BitField kLclsConfiguration[] = {{0, 0, 7, "LCLS-Configuration"}};
constexpr BitField kLclsConnectionStatusControl[] = {{0, 0, 7, "LCLS-Connection-Status-Control"}};
constexpr BitField kLclsBssStatus[] = {{0, 0, 7, "LCLS-BSS-Status"}};
constexpr BitField kSendSequenceNumber[] = {{0, 0, 7, "Send Sequence Number"}};
constexpr BitField kAInterfaceSelector[] = {{0, 0, 7, "A-Interface Selector"}};

constexpr ValueText kLocationInformation[] = {
    {0, "Current geographic location"},
    {1, "Location assistance information for the target MS"},
    {2, "Deciphering keys for broadcast assistance data for the target MS"},
};

constexpr ValueText kTalkerPriorities[] = {
    {0, "Normal Priority"},
    {1, "Privileged Priority"},
    {2, "Emergency Priority"},
    {3, "Reserved"},
};

constexpr ValueText kResponseTimes[] = {
    {0, "Response time is not specified"},
    {1, "Low delay"},
    {2, "Delay tolerant"},
    {3, "Reserved"},
};

constexpr BitField kLocationType[] = {
    {0, 0, 7, "Location information", kLocationInformation, "Reserved"},
    {1, 0, 7, "Positioning method"},
};
constexpr BitField kLcsQos[] = {
    {0, 0, 0, "Vertical coordinate requested (VERT)"},
    {0, 1, 7, "Spare"},
    {1, 0, 6, "Horizontal accuracy"},
    {1, 7, 7, "Horizontal accuracy indicator (HA)"},
    {2, 0, 6, "Vertical accuracy"},
    {2, 7, 7, "Vertical accuracy indicator (VA)"},
    {3, 0, 5, "Spare"},
    {3, 6, 7, "Response time category (RT)", kResponseTimes, ""},
};
constexpr BitField kReturnErrorRequest[] = {{0, 0, 7, "Return error type"}};
constexpr BitField kReturnErrorCause[] = {{0, 0, 7, "Return error cause"}};
constexpr BitField kSegmentation[] = {
    {0, 0, 3, "Segment number"},         {0, 4, 4, "Final segment"},         {0, 5, 7, "Spare"},
    {1, 0, 7, "Message ID (high part)"}, {2, 0, 7, "Message ID (low part)"},
};
constexpr BitField kPagingInformation[] = {
    {0, 0, 0, "VGCS/VBS flag"},
    {0, 1, 1, "MBMS"},
    {0, 2, 7, "Spare"},
};
constexpr BitField kVgcsFeatureFlags[] = {
    {0, 0, 0, "Talker priority indicator (TP Ind)"},
    {0, 1, 2, "A-interface resource sharing indicator (AS Ind)"},
    {0, 3, 3, "Re-establishment by the BSS indicator (Bss Res)"},
    {0, 4, 4, "Talker channel parameter (TCP)"},
    {0, 5, 7, "Spare"},
};
constexpr BitField kTalkerPriority[] = {
    {0, 0, 1, "Priority", kTalkerPriorities, ""},
    {0, 2, 7, "Spare"},
};
constexpr BitField kVgcsTalkerMode[] = {
    {0, 0, 1, "Spare"},
    {0, 2, 3, "Talker mode"},
    {0, 4, 7, "Spare"},
};
constexpr BitField kVgcsVbsCellStatus[] = {
    {0, 0, 2, "Cell status"},
    {0, 3, 7, "Spare"},
};
constexpr BitField kGanssLocationType[] = {
    {0, 0, 0, "Galileo"}, {0, 1, 1, "SBAS"}, {0, 2, 2, "Modernized GPS"}, {0, 3, 3, "QZSS"},
    {0, 4, 4, "GLONASS"}, {0, 5, 5, "BDS"},  {0, 6, 7, "Spare"},
};
constexpr BitField kDataIdentity[] = {{0, 0, 7, "Data identity"}};
constexpr BitField kCellListSegment[] = {
    {0, 0, 3, "Cell identification discriminator"},
    {0, 4, 7, "Sequence indication"},
};
constexpr BitField kApplicationDataInformation[] = {
    {0, 0, 0, "Bearer type (BT)"},
    {0, 1, 7, "Spare"},
};
constexpr BitField kRerouteCompleteOutcome[] = {{0, 0, 7, "Outcome"}};
constexpr BitField kDecipheringKeyFlag[] = {
    {0, 0, 0, "Ciphering key flag"},
    {0, 1, 7, "Spare"},
};
constexpr BitField kTalkerIdentity[] = {
    {0, 0, 2, "Filler bits"},
    {0, 3, 7, "Spare"},
};

// Numbers of `count` octets one after the other, each on a line of its own
// label.
struct NumberField {
    int octet;
    int count;
    std::string_view label;
};

template <const auto& kNumbers>
int Numbers(DecodeContext& ctx, const OctetView& octets, int length, std::string_view indent) {
    const std::string in1 = IeIndent(indent, 1);
    for (const NumberField& f : kNumbers) {
        if (f.octet + f.count > length) {
            PrintIeLengthError(ctx, indent);
            break;
        }
        PrintIeNumber(ctx, in1, f.label, octets, f.octet, f.count);
    }
    return length;
}

constexpr NumberField kResourceAvailable[] = {
    {0, 2, "Band 1: Full rate channels available"},
    {2, 2, "Band 1: Half rate channels available"},
    {4, 2, "Band 2: Full rate channels available"},
    {6, 2, "Band 2: Half rate channels available"},
    {8, 2, "Band 3: Full rate channels available"},
    {10, 2, "Band 3: Half rate channels available"},
    {12, 2, "Band 4: Full rate channels available"},
    {14, 2, "Band 4: Half rate channels available"},
    {16, 2, "Band 5: Full rate channels available"},
    {18, 2, "Band 5: Half rate channels available"},
};
constexpr NumberField kTotalResourceAccessible[] = {
    {0, 2, "Total number of accessible full rate channels"},
    {2, 2, "Total number of accessible half rate channels"},
};
constexpr NumberField kTraceReference[] = {{0, 2, "Trace Reference"}};

// The value as one hex string under its label.
constexpr char kTriggerId[] = "Trigger ID";
constexpr char kOmcId[] = "OMC ID";
constexpr char kLsaId[] = "LSA ID";
constexpr char kKc128[] = "Kc128";
constexpr char kGlobalCallReference[] = "Global Call Reference";
constexpr char kCircuitStatus[] = "Status";

constexpr char kContainer[] = "Container";
constexpr char kLsaIdentifier[] = "LSA ID";
constexpr char kVstkRand[] = "VSTK_RAND";
constexpr char kVstk[] = "VSTK";
constexpr char kApplicationData[] = "Application Data";
constexpr char kSmsToVgcs[] = "SMS to VGCS";
constexpr char kGpsAssistanceData[] = "Requested GPS Data";
constexpr char kSnaAccessInformation[] = "SNA access information";
constexpr char kGeranClassmark[] = "GERAN classmark";

// Fields of the first octet, then the rest of the value as one hex string.
template <const auto& kFields, const char* kRestLabel>
int FieldsThenHex(DecodeContext& ctx, const OctetView& octets, int length,
                  std::string_view indent) {
    PrintIeFieldTable(ctx, octets, length, indent, kFields);
    if (length > 1) PrintIeHexString(ctx, IeIndent(indent, 1), kRestLabel, octets, 1, length - 1);
    return length;
}
constexpr char kTalkerIdentityValue[] = "Talker identity";
constexpr char kCellIdentification[] = "Cell identification";
constexpr char kDecipheringKeys[] = "Current and next deciphering keys";

// LSA identifier list: the escape PLMN flag, then three octets an LSA.
int DecodeLsaIdentifierList(DecodeContext& ctx, const OctetView& octets, int length,
                            std::string_view indent) {
    static constexpr BitField kFirst[] = {{0, 0, 0, "Escape PLMN (EP)"}, {0, 1, 7, "Spare"}};
    PrintIeFieldTable(ctx, octets, length, indent, kFirst);
    for (int k = 1; k + 3 <= length; k += 3)
        IeHexStringDecoder<kLsaIdentifier>(ctx, IeAfter(octets, k), 3, indent);
    return length;
}

// LSA information: the LSA-only flag, then per LSA its flags, priority and
// identity.
int DecodeLsaInformation(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent) {
    static constexpr BitField kFirst[] = {{0, 0, 0, "LSA only"}, {0, 1, 7, "Spare"}};
    PrintIeFieldTable(ctx, octets, length, indent, kFirst);
    const std::string in1 = IeIndent(indent, 1);
    for (int k = 1; k + 4 <= length; k += 4) {
        PrintIeField(ctx, in1, "Priority", octets, k, 0, 3);
        PrintIeField(ctx, in1, "Preferential access (pref)", octets, k, 4, 4);
        PrintIeField(ctx, in1, "Active mode support (act)", octets, k, 5, 5);
        PrintIeField(ctx, in1, "Spare", octets, k, 6, 7);
        IeHexStringDecoder<kLsaIdentifier>(ctx, IeAfter(octets, k + 1), 3, indent);
    }
    return length;
}

// CSG identifier: 27 bits, then the cell access mode.
int DecodeCsgIdentifier(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 4)) return length;
    const std::string in1 = IeIndent(indent, 1);
    const long long id = (static_cast<long long>(IeOctet(octets, 0)) << 19) |
                         (IeOctet(octets, 1) << 11) | (IeOctet(octets, 2) << 3) |
                         (IeOctet(octets, 3) >> 5);
    ctx.Printer().PrintLine(in1, "CSG Identity", std::to_string(id));
    PrintIeField(ctx, in1, "Spare", octets, 3, 0, 4);
    if (length > 4) {
        PrintIeField(ctx, in1, "Cell Access Mode", octets, 4, 0, 0);
        PrintIeField(ctx, in1, "Spare", octets, 4, 1, 7);
    }
    return length;
}

// Positioning data: the discriminator, then one octet a method with its
// usage.
int DecodePositioningData(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent) {
    static constexpr BitField kFirst[] = {{0, 0, 3, "Positioning Data Discriminator"},
                                          {0, 4, 7, "Spare"}};
    PrintIeFieldTable(ctx, octets, length, indent, kFirst);
    const std::string in1 = IeIndent(indent, 1);
    for (int k = 1; k < length && octets.Has(k + 1); ++k) {
        PrintIeField(ctx, in1, "Method", octets, k, 3, 7);
        PrintIeField(ctx, in1, "Usage", octets, k, 0, 2);
    }
    return length;
}

// Location estimate: the shape (23.032), then its octets.
int DecodeLocationEstimate(DecodeContext& ctx, const OctetView& octets, int length,
                           std::string_view indent) {
    static constexpr ValueText kShapes[] = {
        {0, "Ellipsoid Point"},
        {1, "Ellipsoid point with uncertainty Circle"},
        {3, "Ellipsoid point with uncertainty Ellipse"},
        {5, "Polygon"},
        {8, "Ellipsoid point with altitude"},
        {9, "Ellipsoid point with altitude and uncertainty Ellipsoid"},
        {10, "Ellipsoid Arc"},
    };
    static constexpr BitField kFirst[] = {{0, 0, 3, "Spare"},
                                          {0, 4, 7, "Type of shape", kShapes, "Reserved"}};
    PrintIeFieldTable(ctx, octets, length, indent, kFirst);
    if (length > 1)
        PrintIeHexString(ctx, IeIndent(indent, 1), "Shape description", octets, 1, length - 1);
    return length;
}

// Transaction ID: one or two octets.
int DecodeTransactionId(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    PrintIeNumber(ctx, IeIndent(indent, 1), "Transaction ID", octets, 0, length > 1 ? 2 : 1);
    return length;
}

// Resource situation: per channel type and interference band the number of
// channels, in bits 7-1 of one octet or, with bit 8 set, in fifteen bits over
// that octet and the next.
int DecodeResourceSituation(DecodeContext& ctx, const OctetView& octets, int length,
                            std::string_view indent) {
    static constexpr ValueText kChannelTypes[] = {
        {1, "SDCCH"},
        {8, "Full Rate TCH"},
        {9, "Half Rate TCH"},
    };
    if (IeLengthBelow(ctx, indent, length, 2)) return length;
    const std::string in1 = IeIndent(indent, 1);
    for (int k = 0; k < length;) {
        if (k + 2 > length) {
            PrintIeLengthError(ctx, indent);
            break;
        }
        PrintIeField(ctx, in1, "Interference band indicator", octets, k, 4, 7);
        PrintIeField(ctx, in1, "Channel type", octets, k, 0, 3, kChannelTypes, "Reserved");
        const bool twoOctets = (IeOctet(octets, k + 1) & 0x80) != 0;
        if (twoOctets && k + 3 > length) {
            PrintIeLengthError(ctx, indent);
            break;
        }
        PrintIeFlag(ctx, in1, "Extension", octets, k + 1, 7, "Number continues in the next octet",
                    "Number in this octet");
        if (twoOctets) {
            const int number = (IeOctet(octets, k + 1) & 0x7F) * 256 + IeOctet(octets, k + 2);
            ctx.Printer().PrintLine(in1, "Number of channels", std::to_string(number));
            k += 3;
        } else {
            PrintIeField(ctx, in1, "Number of channels", octets, k + 1, 0, 6);
            k += 2;
        }
    }
    return length;
}

// Circuit identity code list: the range, then one status bit a circuit.
int DecodeCicList(DecodeContext& ctx, const OctetView& octets, int length,
                  std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    PrintIeNumber(ctx, IeIndent(indent, 1), "Range", octets, 0, 1);
    if (length > 1) IeHexStringDecoder<kCircuitStatus>(ctx, IeAfter(octets, 1), length - 1, indent);
    return length;
}

int DecodeCircuitPoolList(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent) {
    const std::string in1 = IeIndent(indent, 1);
    for (int k = 0; k < length && octets.Has(k + 1); ++k) {
        PrintIeNumber(ctx, in1, "Circuit pool number", octets, k, 1);
    }
    return length;
}

// Diagnostics: the error pointer (octet and bit) and the message received.
int DecodeDiagnostics(DecodeContext& ctx, const OctetView& octets, int length,
                      std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 2)) return length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeField(ctx, in1, "Error pointer - octet", octets, 0, 0, 7);
    PrintIeField(ctx, in1, "Error pointer - bit", octets, 1, 0, 3);
    PrintIeField(ctx, in1, "Spare", octets, 1, 4, 7);
    if (length > 2) PrintIeHexString(ctx, in1, "Message received", octets, 2, length - 2);
    return length;
}

// Group call reference (24.008 descriptive group or broadcast call
// reference): the 27-bit reference, SF, AF, call priority, ciphering
// information.
int DecodeGroupCallReference(DecodeContext& ctx, const OctetView& octets, int length,
                             std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 4)) return length;
    const std::string in1 = IeIndent(indent, 1);
    const long long reference = (static_cast<long long>(IeOctet(octets, 0)) << 19) |
                                (IeOctet(octets, 1) << 11) | (IeOctet(octets, 2) << 3) |
                                (IeOctet(octets, 3) >> 5);
    ctx.Printer().PrintLine(in1, "Group or broadcast call reference", std::to_string(reference));
    PrintIeFlag(ctx, in1, "SF", octets, 3, 4, "VGCS (Voice group call service)",
                "VBS (Voice broadcast service)");
    PrintIeFlag(ctx, in1, "AF", octets, 3, 3, "Acknowledgement required",
                "Acknowledgement not required");
    PrintIeField(ctx, in1, "Call priority", octets, 3, 0, 2, kCallPriorities, "");
    if (length > 4) {
        PrintIeField(ctx, in1, "Ciphering information", octets, 4, 4, 7);
        PrintIeField(ctx, in1, "Spare", octets, 4, 0, 3);
    }
    return length;
}

// Call identifier: 32 bits, the least significant octet first.
int DecodeCallIdentifier(DecodeContext& ctx, const OctetView& octets, int length,
                         std::string_view indent) {
    if (IeLengthOtherThan(ctx, indent, length, 4)) return length;
    unsigned long value = 0;
    for (int k = 3; k >= 0; --k) value = value * 256 + static_cast<unsigned>(IeOctet(octets, k));
    ctx.Printer().PrintLine(IeIndent(indent, 1), "Call Identifier", std::to_string(value));
    return length;
}

int DecodeCallIdentifierList(DecodeContext& ctx, const OctetView& octets, int length,
                             std::string_view indent) {
    for (int k = 0; k + 4 <= length; k += 4)
        DecodeCallIdentifier(ctx, IeAfter(octets, k), 4, indent);
    return length;
}

// A PLMN identity of three octets.
int DecodePlmnId(DecodeContext& ctx, const OctetView& octets, int length, std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 3)) return length;
    ctx.Printer().PrintLine(IeIndent(indent, 1), "PLMN-ID", PlmnText(octets, 0));
    return length;
}

constexpr IeNumberRow kElements[] = {
    {1003, IeByView<Numbers<kResourceAvailable>>},
    {1012, IeByView<IeFieldTableDecoder<kPeriodicity>>},
    {1013, IeByView<IeFieldTableDecoder<kExtendedResourceIndicator>>},
    {1014, IeByView<IeFieldTableDecoder<kNumberOfMss>>},
    {1020, IeByView<IeFieldTableDecoder<kInterferenceBand>>},
    {1024, IeByView<IeFieldTableDecoder<kDlci>>},
    {1028, IeByView<IeFieldTableDecoder<kResourceIndicationMethod>>},
    {1030, IeByView<DecodeCicList>},
    {1031, IeByView<DecodeDiagnostics>},
    {1034, IeByView<Numbers<kTotalResourceAccessible>>},
    {1036, IeByView<IeFieldTableDecoder<kChannelNeeded>>},
    {1037, IeByView<IeFieldTableDecoder<kTraceType>>},
    {1038, IeByView<IeHexStringDecoder<kTriggerId>>},
    {1039, IeByView<Numbers<kTraceReference>>},
    {1040, IeByView<DecodeTransactionId>},
    {1042, IeByView<IeHexStringDecoder<kOmcId>>},
    {1043, IeByView<IeFieldTableDecoder<kForwardIndicator>>},
    {1045, IeByView<IeFieldTableDecoder<kCircuitPool>>},
    {1046, IeByView<DecodeCircuitPoolList>},
    {1047, IeByView<IeFieldTableDecoder<kTimeIndication>>},
    {1048, IeByView<DecodeResourceSituation>},
    {1049, IeByView<DecodeChosenChannel>},
    {1050, IeByView<IeFieldTableDecoder<kQueueingIndicator>>},
    {1051, IeByView<IeFieldTableDecoder<kAssignmentRequirement>>},
    {1055, IeByView<DecodeGroupCallReference>},
    {1056, IeByView<IeFieldTableDecoder<kEmlppPriority>>},
    {1057, IeByView<IeFieldTableDecoder<kConfigurationEvolution>>},
    {1059, IeByView<IeHexStringDecoder<kLsaId>>},
    {1063, IeByView<IeFieldTableDecoder<kLsaAccessControlSuppression>>},
    {1067, IeByView<IeFieldTableDecoder<kLcsPriority>>},
    {1060, IeByView<DecodeLsaIdentifierList>},
    {1061, IeByView<DecodeLsaInformation>},
    {1062, IeByView<IeFieldTableDecoder<kLcsQos>>},
    {1068, IeByView<IeFieldTableDecoder<kLocationType>>},
    {1069, IeByView<DecodeLocationEstimate>},
    {1070, IeByView<DecodePositioningData>},
    {1071, IeByView<IeFieldTableDecoder<kLcsCause>>},
    {1074, IeByView<DecodeCellIdentifier>},
    {1075, IeByView<IeHexStringDecoder<kGpsAssistanceData>>},
    {1076, IeByView<FieldsThenHex<kDecipheringKeyFlag, kDecipheringKeys>>},
    {1077, IeByView<IeFieldTableDecoder<kReturnErrorRequest>>},
    {1078, IeByView<IeFieldTableDecoder<kReturnErrorCause>>},
    {1079, IeByView<IeFieldTableDecoder<kSegmentation>>},
    {1081, IeByView<IeHexStringDecoder<kContainer>>},
    {1082, IeByView<IeHexStringDecoder<kContainer>>},
    {1083, IeByView<IeHexStringDecoder<kGeranClassmark>>},
    {1084, IeByView<IeHexStringDecoder<kContainer>>},
    {1085, IeByView<DecodeLocationEstimate>},
    {1097, IeByView<IeHexStringDecoder<kContainer>>},
    {1099, IeByView<IeHexStringDecoder<kContainer>>},
    {1100, IeByView<IeHexStringDecoder<kSnaAccessInformation>>},
    {1101, IeByView<IeHexStringDecoder<kVstkRand>>},
    {1102, IeByView<IeHexStringDecoder<kVstk>>},
    {1103, IeByView<IeFieldTableDecoder<kPagingInformation>>},
    {1105, IeByView<IeFieldTableDecoder<kVgcsFeatureFlags>>},
    {1106, IeByView<IeFieldTableDecoder<kTalkerPriority>>},
    {1108, IeByView<FieldsThenHex<kTalkerIdentity, kTalkerIdentityValue>>},
    {1109, IeByView<FieldsThenHex<kCellListSegment, kCellIdentification>>},
    {1110, IeByView<IeHexStringDecoder<kSmsToVgcs>>},
    {1111, IeByView<IeFieldTableDecoder<kVgcsTalkerMode>>},
    {1112, IeByView<IeFieldTableDecoder<kVgcsVbsCellStatus>>},
    {1113, IeByView<FieldsThenHex<kCellListSegment, kCellIdentification>>},
    {1114, IeByView<FieldsThenHex<kCellListSegment, kCellIdentification>>},
    {1115, IeByView<FieldsThenHex<kCellListSegment, kCellIdentification>>},
    {1116, IeByView<FieldsThenHex<kCellListSegment, kCellIdentification>>},
    {1117, IeByView<IeHexStringDecoder<kGpsAssistanceData>>},
    {1118, IeByView<DecodePositioningData>},
    {1119, IeByView<IeFieldTableDecoder<kGanssLocationType>>},
    {1120, IeByView<IeHexStringDecoder<kApplicationData>>},
    {1121, IeByView<IeFieldTableDecoder<kDataIdentity>>},
    {1122, IeByView<IeFieldTableDecoder<kApplicationDataInformation>>},
    {1132, IeByView<DecodeCsgIdentifier>},
    {1136, IeByView<IeFieldTableDecoder<kRerouteCompleteOutcome>>},
    {1145, IeByView<IeHexStringDecoder<kContainer>>},
    {1147, IeByView<IeHexStringDecoder<kContainer>>},
    {1104, IeByView<DecodeMobileIdentity>},
    {1123, IeByView<DecodeCalledPartyBcdNumber>},
    {1126, IeByView<DecodeSpeechCodecList>},
    {1127, IeByView<DecodeCallIdentifier>},
    {1128, IeByView<DecodeCallIdentifierList>},
    {1129, IeByView<IeFieldTableDecoder<kAInterfaceSelector>>},
    {1131, IeByView<IeHexStringDecoder<kKc128>>},
    {1134, IeByView<IeFieldTableDecoder<kRerouteRejectCause>>},
    {1135, IeByView<IeFieldTableDecoder<kSendSequenceNumber>>},
    {1137, IeByView<IeHexStringDecoder<kGlobalCallReference>>},
    {1138, IeByView<IeFieldTableDecoder<kLclsConfiguration>>},
    {1139, IeByView<IeFieldTableDecoder<kLclsConnectionStatusControl>>},
    {1141, IeByView<IeFieldTableDecoder<kLclsBssStatus>>},
    {1148, IeByView<DecodePlmnId>},
    {1149, IeByView<DecodePlmnId>},
    {1150, IeByView<DecodeLocationAreaIdentification>},
    {1152, IeByView<DecodePlmnId>},
    {1153, IeByView<DecodePlmnId>},
    {1154, IeByView<DecodePlmnId>},
};

}  // namespace

void RegisterBssmapFieldElementDecoders() {
    RegisterIeNumberRows(kBssmapDispatcher, kElements);
}

}  // namespace quorvan
