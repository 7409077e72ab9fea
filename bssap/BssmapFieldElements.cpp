// BSSMAP element decoders of 3GPP TS 48.008 whose values are a few bit
// fields, numbers or digit strings: channel needed, eMLPP priority, the
// resource and trace elements, the group call reference, the call
// identifier, the PLMN identities and the elements coded as another element
// (IMEI as a mobile identity, MSISDN as a BCD number, speech codec as a codec
// list entry, old location area as an LAI, current channel type 1 as a
// chosen channel). Registered under 1000 + element identifier.
#include <string>

#include "bssap/BssmapElements.h"
#include "bssap/DtapElements.h"
#include "bssap/IeEngine.h"
#include "bssap/IeLines.h"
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

constexpr ValueText kCallPriorities[] = {
    {0, "No priority applied"},     {1, "Call priority level 4"}, {2, "Call priority level 3"},
    {3, "Call priority level 2"},   {4, "Call priority level 1"}, {5, "Call priority level 0"},
    {6, "Call priority level B"},   {7, "Call priority level A"},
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

constexpr IeOctetField kChannelNeeded[] = {
    {0, 0, 1, "Channel", kNeededChannels, ""},
    {0, 2, 7, "Spare"},
};
constexpr IeOctetField kEmlppPriority[] = {
    {0, 0, 2, "Call priority", kCallPriorities, ""},
    {0, 3, 7, "Spare"},
};
constexpr IeOctetField kPeriodicity[] = {{0, 0, 7, "Periodicity"}};
constexpr IeOctetField kExtendedResourceIndicator[] = {
    {0, 0, 0, "Subsequent Mode (SM)"},
    {0, 1, 1, "Total Accessible Resource Requested (TARR)"},
    {0, 2, 7, "Spare"},
};
constexpr IeOctetField kNumberOfMss[] = {{0, 0, 7, "Number of MSs"}};
constexpr IeOctetField kInterferenceBand[] = {
    {0, 0, 4, "Band to be used"},
    {0, 5, 7, "Spare"},
};
constexpr IeOctetField kDlci[] = {
    {0, 0, 2, "SAPI"},
    {0, 3, 5, "Spare"},
    {0, 6, 7, "Control Channel", kControlChannels, "Reserved"},
};
constexpr IeOctetField kResourceIndicationMethod[] = {
    {0, 0, 3, "Resource indication method", kResourceIndicationMethods, "Reserved"},
    {0, 4, 7, "Spare"},
};
constexpr IeOctetField kTraceType[] = {{0, 0, 7, "Trace Type"}};
constexpr IeOctetField kForwardIndicator[] = {
    {0, 0, 3, "Forward indicator", kForwardIndicators, "Reserved"},
    {0, 4, 7, "Spare"},
};
constexpr IeOctetField kCircuitPool[] = {{0, 0, 7, "Circuit pool number"}};
constexpr IeOctetField kTimeIndication[] = {{0, 0, 7, "Time indication"}};
constexpr IeOctetField kQueueingIndicator[] = {
    {0, 0, 0, "Spare"},
    {0, 1, 1, "Queuing recommendation indicator (qri)", kQueueingRecommendations, ""},
    {0, 2, 7, "Spare"},
};
constexpr IeOctetField kAssignmentRequirement[] = {{0, 0, 7, "Assignment requirement"}};
constexpr IeOctetField kConfigurationEvolution[] = {
    {0, 0, 3, "SMI", kConfigurationEvolutions, "Reserved"},
    {0, 4, 7, "Spare"},
};
constexpr IeOctetField kLsaAccessControlSuppression[] = {
    {0, 0, 0, "Emergency (EM)"},
    {0, 1, 7, "Spare"},
};
constexpr IeOctetField kLcsPriority[] = {{0, 0, 7, "LCS priority", kLcsPriorities, "Reserved"}};
constexpr IeOctetField kLcsCause[] = {
    {0, 0, 7, "Cause value"},
    {1, 0, 7, "Diagnostic value"},
};
constexpr IeOctetField kRerouteRejectCause[] = {{0, 0, 7, "Reroute reject cause"}};
constexpr IeOctetField kLclsConfiguration[] = {{0, 0, 7, "LCLS-Configuration"}};
constexpr IeOctetField kLclsConnectionStatusControl[] = {
    {0, 0, 7, "LCLS-Connection-Status-Control"}};
constexpr IeOctetField kLclsBssStatus[] = {{0, 0, 7, "LCLS-BSS-Status"}};
constexpr IeOctetField kSendSequenceNumber[] = {{0, 0, 7, "Send Sequence Number"}};
constexpr IeOctetField kAInterfaceSelector[] = {{0, 0, 7, "A-Interface Selector"}};

template <const auto& kFields>
int FieldTable(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    return PrintIeFieldTable(qd, index, length, indent, kFields);
}

// Numbers of `count` octets one after the other, each on a line of its own
// label.
struct NumberField {
    int octet;
    int count;
    std::string_view label;
};

template <const auto& kNumbers>
int Numbers(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    const std::string in1 = IeIndent(indent, 1);
    for (const NumberField& f : kNumbers) {
        if (f.octet + f.count > length) {
            PrintIeLengthError(qd, indent);
            break;
        }
        PrintIeNumber(qd, in1, f.label, index + f.octet, f.count);
    }
    return index + length;
}

constexpr NumberField kResourceAvailable[] = {
    {0, 2, "Band 1: Full rate channels available"},  {2, 2, "Band 1: Half rate channels available"},
    {4, 2, "Band 2: Full rate channels available"},  {6, 2, "Band 2: Half rate channels available"},
    {8, 2, "Band 3: Full rate channels available"},  {10, 2, "Band 3: Half rate channels available"},
    {12, 2, "Band 4: Full rate channels available"}, {14, 2, "Band 4: Half rate channels available"},
    {16, 2, "Band 5: Full rate channels available"}, {18, 2, "Band 5: Half rate channels available"},
};
constexpr NumberField kTotalResourceAccessible[] = {
    {0, 2, "Total number of accessible full rate channels"},
    {2, 2, "Total number of accessible half rate channels"},
};
constexpr NumberField kTraceReference[] = {{0, 2, "Trace Reference"}};

// The value as one hex string under its label.
template <const char* kLabel>
int HexString(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    if (IeLengthBelow(qd, indent, length, 1)) return index + length;
    PrintIeHexString(qd, IeIndent(indent, 1), kLabel, index, length);
    return index + length;
}
constexpr char kTriggerId[] = "Trigger ID";
constexpr char kOmcId[] = "OMC ID";
constexpr char kLsaId[] = "LSA ID";
constexpr char kKc128[] = "Kc128";
constexpr char kGlobalCallReference[] = "Global Call Reference";
constexpr char kCircuitStatus[] = "Status";

// Transaction ID: one or two octets.
int DecodeTransactionId(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    if (IeLengthBelow(qd, indent, length, 1)) return index + length;
    PrintIeNumber(qd, IeIndent(indent, 1), "Transaction ID", index, length > 1 ? 2 : 1);
    return index + length;
}

// Circuit identity code list: the range, then one status bit a circuit.
int DecodeCicList(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    if (IeLengthBelow(qd, indent, length, 1)) return index + length;
    PrintIeNumber(qd, IeIndent(indent, 1), "Range", index, 1);
    if (length > 1) HexString<kCircuitStatus>(qd, index + 1, length - 1, indent);
    return index + length;
}

int DecodeCircuitPoolList(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    const std::string in1 = IeIndent(indent, 1);
    for (int k = 0; k < length && IeInBuffer(index + k); ++k) {
        PrintIeNumber(qd, in1, "Circuit pool number", index + k, 1);
    }
    return index + length;
}

// Diagnostics: the error pointer (octet and bit) and the message received.
int DecodeDiagnostics(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    if (IeLengthBelow(qd, indent, length, 2)) return index + length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeField(qd, in1, "Error pointer - octet", index, 0, 7);
    PrintIeField(qd, in1, "Error pointer - bit", index + 1, 0, 3);
    PrintIeField(qd, in1, "Spare", index + 1, 4, 7);
    if (length > 2) PrintIeHexString(qd, in1, "Message received", index + 2, length - 2);
    return index + length;
}

// Group call reference (24.008 descriptive group or broadcast call
// reference): the 27-bit reference, SF, AF, call priority, ciphering
// information.
int DecodeGroupCallReference(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    if (IeLengthBelow(qd, indent, length, 4)) return index + length;
    const std::string in1 = IeIndent(indent, 1);
    const long long reference = (static_cast<long long>(IeOctet(qd, index)) << 19) |
                                (IeOctet(qd, index + 1) << 11) | (IeOctet(qd, index + 2) << 3) |
                                (IeOctet(qd, index + 3) >> 5);
    qd.PrintLine(in1, "Group or broadcast call reference", std::to_string(reference));
    PrintIeFlag(qd, in1, "SF", index + 3, 4, "VGCS (Voice group call service)",
                "VBS (Voice broadcast service)");
    PrintIeFlag(qd, in1, "AF", index + 3, 3, "Acknowledgement required",
                "Acknowledgement not required");
    PrintIeField(qd, in1, "Call priority", index + 3, 0, 2, kCallPriorities, "");
    if (length > 4) {
        PrintIeField(qd, in1, "Ciphering information", index + 4, 4, 7);
        PrintIeField(qd, in1, "Spare", index + 4, 0, 3);
    }
    return index + length;
}

// Call identifier: 32 bits, the least significant octet first.
int DecodeCallIdentifier(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    if (IeLengthOtherThan(qd, indent, length, 4)) return index + length;
    unsigned long value = 0;
    for (int k = 3; k >= 0; --k) value = value * 256 + static_cast<unsigned>(IeOctet(qd, index + k));
    qd.PrintLine(IeIndent(indent, 1), "Call Identifier", std::to_string(value));
    return index + length;
}

int DecodeCallIdentifierList(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    for (int k = 0; k + 4 <= length; k += 4) DecodeCallIdentifier(qd, index + k, 4, indent);
    return index + length;
}

// A PLMN identity of three octets.
int DecodePlmnId(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    if (IeLengthBelow(qd, indent, length, 3)) return index + length;
    qd.PrintLine(IeIndent(indent, 1), "PLMN-ID", PlmnText(qd, index));
    return index + length;
}

template <BssElementDecoder Decoder>
int ByNumber(DecodeContext& ctx, const ParameterCall& call) {
    return Decoder(ctx.Decoder(), call.index, call.length, call.indent);
}

struct ElementRow {
    int number;
    DecodeNumberDecoder decoder;
};

constexpr ElementRow kElements[] = {
    {1003, ByNumber<Numbers<kResourceAvailable>>},
    {1012, ByNumber<FieldTable<kPeriodicity>>},
    {1013, ByNumber<FieldTable<kExtendedResourceIndicator>>},
    {1014, ByNumber<FieldTable<kNumberOfMss>>},
    {1020, ByNumber<FieldTable<kInterferenceBand>>},
    {1024, ByNumber<FieldTable<kDlci>>},
    {1028, ByNumber<FieldTable<kResourceIndicationMethod>>},
    {1030, ByNumber<DecodeCicList>},
    {1031, ByNumber<DecodeDiagnostics>},
    {1034, ByNumber<Numbers<kTotalResourceAccessible>>},
    {1036, ByNumber<FieldTable<kChannelNeeded>>},
    {1037, ByNumber<FieldTable<kTraceType>>},
    {1038, ByNumber<HexString<kTriggerId>>},
    {1039, ByNumber<Numbers<kTraceReference>>},
    {1040, ByNumber<DecodeTransactionId>},
    {1042, ByNumber<HexString<kOmcId>>},
    {1043, ByNumber<FieldTable<kForwardIndicator>>},
    {1045, ByNumber<FieldTable<kCircuitPool>>},
    {1046, ByNumber<DecodeCircuitPoolList>},
    {1047, ByNumber<FieldTable<kTimeIndication>>},
    {1049, ByNumber<DecodeChosenChannel>},
    {1050, ByNumber<FieldTable<kQueueingIndicator>>},
    {1051, ByNumber<FieldTable<kAssignmentRequirement>>},
    {1055, ByNumber<DecodeGroupCallReference>},
    {1056, ByNumber<FieldTable<kEmlppPriority>>},
    {1057, ByNumber<FieldTable<kConfigurationEvolution>>},
    {1059, ByNumber<HexString<kLsaId>>},
    {1063, ByNumber<FieldTable<kLsaAccessControlSuppression>>},
    {1067, ByNumber<FieldTable<kLcsPriority>>},
    {1071, ByNumber<FieldTable<kLcsCause>>},
    {1104, ByNumber<DecodeMobileIdentity>},
    {1123, ByNumber<DecodeCalledPartyBcdNumber>},
    {1126, ByNumber<DecodeSpeechCodecList>},
    {1127, ByNumber<DecodeCallIdentifier>},
    {1128, ByNumber<DecodeCallIdentifierList>},
    {1129, ByNumber<FieldTable<kAInterfaceSelector>>},
    {1131, ByNumber<HexString<kKc128>>},
    {1134, ByNumber<FieldTable<kRerouteRejectCause>>},
    {1135, ByNumber<FieldTable<kSendSequenceNumber>>},
    {1137, ByNumber<HexString<kGlobalCallReference>>},
    {1138, ByNumber<FieldTable<kLclsConfiguration>>},
    {1139, ByNumber<FieldTable<kLclsConnectionStatusControl>>},
    {1141, ByNumber<FieldTable<kLclsBssStatus>>},
    {1148, ByNumber<DecodePlmnId>},
    {1149, ByNumber<DecodePlmnId>},
    {1150, ByNumber<DecodeLocationAreaIdentification>},
    {1152, ByNumber<DecodePlmnId>},
    {1153, ByNumber<DecodePlmnId>},
    {1154, ByNumber<DecodePlmnId>},
};

}  // namespace

void RegisterBssmapFieldElementDecoders() {
    for (const ElementRow& row : kElements) {
        RegisterDecodeNumber(kBssmapDispatcher, row.number, row.decoder);
    }
}

}  // namespace quorvan
