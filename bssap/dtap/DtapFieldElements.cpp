// DTAP element decoders of 3GPP TS 24.008 (and 44.018, 24.011) whose values
// are a few bit fields, numbers, digit strings or texts: network names, time
// zone and time, daylight saving time, subaddresses, the GPRS timers, the
// authentication parameters, call state, signal, the half-octet fields of
// GPRS mobility management and the others the shipped table maps to
// 2000 + element identifier (pseudo-identifiers from 256 for untagged
// fields).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bssap/IeEngine.h"
#include "bssap/IeLines.h"
#include "bssap/IeNumberRows.h"
#include "bssap/bssmap/BssmapElements.h"
#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapElements.h"
#include "bssap/sms/GsmSms.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr ValueText kNameCodings[] = {
    {0, "Cell Broadcast data coding scheme, GSM default alphabet, language unspecified"},
    {1, "UCS2 (16 bit)"},
};

constexpr ValueText kAddCi[] = {
    {0, "The MS should not add the letters for the Country's Initials to the text string"},
    {1,
     "The MS should add the letters for the Country's Initials and a separator to the text "
     "string"},
};

constexpr ValueText kDaylightSaving[] = {
    {0, "No adjustment for Daylight Saving Time"},
    {1, "+1 hour adjustment for Daylight Saving Time"},
    {2, "+2 hours adjustment for Daylight Saving Time"},
};

constexpr ValueText kSubaddressTypes[] = {
    {0, "NSAP (X.213/ISO 8348 AD2)"},
    {2, "User specified"},
};

constexpr ValueText kOddEven[] = {
    {0, "Even number of address signals"},
    {1, "Odd number of address signals"},
};

constexpr ValueText kTimerUnits[] = {
    {0, "value is incremented in multiples of 2 seconds"},
    {1, "value is incremented in multiples of 1 minute"},
    {2, "value is incremented in multiples of decihours"},
    {7, "value indicates that the timer is deactivated"},
};

constexpr ValueText kAlertingPatterns[] = {
    {0, "Alerting Level 0"},    {1, "Alerting Level 1"},    {2, "Alerting Level 2"},
    {4, "Alerting Category 1"}, {5, "Alerting Category 2"}, {6, "Alerting Category 3"},
    {7, "Alerting Category 4"}, {8, "Alerting Category 5"},
};

constexpr ValueText kHoldStates[] = {
    {0, "Idle"},
    {1, "Hold request"},
    {2, "Call held"},
    {3, "Retrieve request"},
};

constexpr ValueText kMptyStates[] = {
    {0, "Idle"},
    {1, "MPTY request"},
    {2, "Call in MPTY"},
    {3, "Split request"},
};

constexpr ValueText kCausesOfNoCli[] = {
    {0, "Unavailable"},
    {1, "Reject by user"},
    {2, "Interaction with other service"},
    {3, "Coin line/payphone"},
};

constexpr ValueText kCodingStandards[] = {
    {0, "Standardized coding as described in ITU-T Rec. Q.931"},
    {1, "Reserved for other international standards"},
    {2, "National standard"},
    {3, "Standard defined for the GSM PLMNS"},
};

constexpr ValueText kCallStates[] = {
    {0, "U0 - null"},
    {2, "U0.1 - MM connection pending"},
    {34, "U0.2 - CC prompt present"},
    {35, "U0.3 - Wait for network information"},
    {36, "U0.4 - CC-Establishment present"},
    {37, "U0.5 - CC-Establishment confirmed"},
    {38, "U0.6 - Recall present"},
    {1, "U1 - call initiated"},
    {3, "U3 - mobile originating call proceeding"},
    {4, "U4 - call delivered"},
    {6, "U6 - call present"},
    {7, "U7 - call received"},
    {8, "U8 - connect request"},
    {9, "U9 - mobile terminating call confirmed"},
    {10, "U10 - active"},
    {11, "U11 - disconnect request"},
    {12, "U12 - disconnect indication"},
    {19, "U19 - release request"},
    {26, "U26 - mobile originating modify"},
    {27, "U27 - mobile terminating modify"},
};

constexpr ValueText kSignals[] = {
    {0, "dial tone on"},
    {1, "ring back tone on"},
    {2, "intercept tone on"},
    {3, "network congestion tone on"},
    {4, "busy tone on"},
    {5, "confirm tone on"},
    {6, "answer tone on"},
    {7, "call waiting tone on"},
    {8, "off-hook warning tone on"},
    {63, "tones off"},
    {79, "alerting off"},
};

constexpr ValueText kCpCauses[] = {
    {17, "Network failure"},
    {22, "Congestion"},
    {81, "Invalid Transaction Identifier value"},
    {95, "Semantically incorrect message"},
    {96, "Invalid mandatory information"},
    {97, "Message type non-existent or not implemented"},
    {98, "Message not compatible with the short message protocol state"},
    {99, "Information element non-existent or not implemented"},
    {111, "Protocol error, unspecified"},
};

constexpr ValueText kRecallTypes[] = {
    {0, "CCBS"},
    {7, "Reserved"},
};

constexpr ValueText kAllowedActions[] = {
    {0, "Activation of CCBS not possible"},
    {1, "Activation of CCBS possible"},
};

constexpr ValueText kSsVersions[] = {
    {0, "Phase 2 service, ellipsis notation, and phase 2 error handling is supported"},
    {1, "SS-Protocol version 3 is supported, and phase 2 error handling is supported"},
};

constexpr ValueText kHighLayerInterpretations[] = {
    {4, "First (primary only) high layer characteristics identification to be used in the call"},
};

constexpr ValueText kAttachTypes[] = {
    {1, "GPRS attach"},
    {2, "Not used (earlier versions)"},
    {3, "Combined GPRS/IMSI attach"},
    {4, "Emergency attach"},
};

constexpr ValueText kAttachResults[] = {
    {1, "GPRS only attached"},
    {3, "Combined GPRS/IMSI attached"},
};

constexpr ValueText kForceToStandby[] = {
    {0, "Force to standby not indicated"},
    {1, "Force to standby indicated"},
};

constexpr ValueText kDetachTypesToNetwork[] = {
    {1, "GPRS detach"},
    {2, "IMSI detach"},
    {3, "Combined GPRS/IMSI detach"},
};

constexpr ValueText kUpdateTypes[] = {
    {0, "RA updating"},
    {1, "Combined RA/LA updating"},
    {2, "Combined RA/LA updating with IMSI attach"},
    {3, "Periodic updating"},
};

constexpr ValueText kUpdateResults[] = {
    {0, "RA updated"},
    {1, "Combined RA/LA updated"},
    {4, "RA updated and ISR activated"},
    {5, "Combined RA/LA updated and ISR activated"},
};

constexpr ValueText kServiceTypes[] = {
    {0, "Signalling"},
    {1, "Data"},
    {2, "Paging response"},
    {3, "MBMS Multicast Service Reception"},
    {4, "MBMS Broadcast Service Reception"},
};

constexpr ValueText kImeisvRequests[] = {
    {0, "IMEISV not requested"},
    {1, "IMEISV requested"},
};

constexpr ValueText kCipheringAlgorithms[] = {
    {0, "ciphering not used"},
    {1, "GPRS Encryption Algorithm GEA/1"},
    {2, "GPRS Encryption Algorithm GEA/2"},
    {3, "GPRS Encryption Algorithm GEA/3"},
    {4, "GPRS Encryption Algorithm GEA/4"},
    {5, "GPRS Encryption Algorithm GEA/5"},
    {6, "GPRS Encryption Algorithm GEA/6"},
    {7, "GPRS Encryption Algorithm GEA/7"},
};

constexpr ValueText kCipherStart[] = {
    {0, "No ciphering"},
    {1, "Start ciphering"},
};

constexpr ValueText kRadioPriorities[] = {
    {1, "priority level 1 (highest)"},
    {2, "priority level 2"},
    {3, "priority level 3"},
    {4, "priority level 4 (lowest)"},
};

constexpr ValueText kSuspensionCauses[] = {
    {0, "Mobile originating call"}, {1, "Location area update"}, {2, "SMS"},
    {3, "Supplementary service"},   {4, "Emergency call"},
};

constexpr ValueText kEmergencyFlags[] = {
    {0, "not requested"},
    {1, "requested"},
};

// A half-octet element: its fields as they lie in the low half, moved to
// the high half unless the element walk has just opened a half octet (the
// first of a pair lies in the low half).
template <const auto& kFields>
int HalfOctet(DecodeContext& ctx, const OctetView& octets, int /*length*/,
              std::string_view indent) {
    const int shift = GetDtapHalfOctet(ctx) ? 0 : 4;
    const std::string in1 = IeIndent(indent, 1);
    for (BitField field : kFields) {
        field.lowBit += shift;
        field.highBit += shift;
        PrintField(ctx.Printer(), octets, in1, field, kIeFieldForm);
    }
    return 0;
}

constexpr ValueText kFollowOn[] = {
    {0, "No follow-on request pending"},
    {1, "Follow-on request pending"},
};
constexpr ValueText kFollowOnProceed[] = {
    {0, "Follow-on proceed not indicated"},
    {1, "Follow-on proceed"},
};
constexpr ValueText kPowerOff[] = {
    {0, "Normal detach"},
    {1, "Power switched off"},
};
constexpr ValueText kCipherAlgorithms[] = {
    {0, "Cipher with algorithm A5/1"}, {1, "Cipher with algorithm A5/2"},
    {2, "Cipher with algorithm A5/3"}, {3, "Cipher with algorithm A5/4"},
    {4, "Cipher with algorithm A5/5"}, {5, "Cipher with algorithm A5/6"},
    {6, "Cipher with algorithm A5/7"}, {7, "Reserved"},
};
constexpr ValueText kCipherResponses[] = {
    {0, "IMEISV shall not be included"},
    {1, "IMEISV shall be included"},
};

constexpr std::string_view kLowestPriority = "priority level 4 (lowest)";
constexpr BitField kCongestionLevel[] = {{0, 0, 3, "Congestion level"}};
constexpr BitField kAttachType[] = {
    {0, 0, 2, "Attach type", kAttachTypes, "Reserved"},
    {0, 3, 3, "Spare"},
};
constexpr BitField kAttachResult[] = {
    {0, 0, 2, "Attach result", kAttachResults, "Reserved"},
    {0, 3, 3, "Follow-on proceed", kFollowOnProceed, ""},
};
constexpr BitField kForceToStandbyField[] = {
    {0, 0, 2, "Force to standby", kForceToStandby, "Reserved"},
    {0, 3, 3, "Spare"},
};
constexpr BitField kSmsRadioPriority[] = {
    {0, 0, 2, "Radio priority for SMS", kRadioPriorities, kLowestPriority},
    {0, 3, 3, "Spare"},
};
constexpr BitField kTom8RadioPriority[] = {
    {0, 0, 2, "Radio priority for TOM8", kRadioPriorities, kLowestPriority},
    {0, 3, 3, "Spare"},
};
constexpr BitField kCipherModeSetting[] = {
    {0, 0, 0, "Start ciphering (SC)", kCipherStart, ""},
    {0, 1, 3, "Algorithm identifier", kCipherAlgorithms, ""},
};
constexpr BitField kCipherResponse[] = {
    {0, 0, 0, "Cipher response (CR)", kCipherResponses, "Reserved"},
    {0, 1, 3, "Spare"},
};
constexpr BitField kApduId[] = {{0, 0, 3, "APDU ID"}};
constexpr BitField kApduFlags[] = {{0, 0, 3, "APDU flags"}};
constexpr BitField kDetachType[] = {
    {0, 0, 2, "Detach type", kDetachTypesToNetwork, "Reserved"},
    {0, 3, 3, "Power off", kPowerOff, ""},
};
constexpr BitField kUpdateType[] = {
    {0, 0, 2, "Update type", kUpdateTypes, "Reserved"},
    {0, 3, 3, "Follow-on request", kFollowOn, ""},
};
constexpr BitField kUpdateResult[] = {
    {0, 0, 2, "Update result", kUpdateResults, "Reserved"},
    {0, 3, 3, "Follow-on proceed", kFollowOnProceed, ""},
};
constexpr BitField kServiceType[] = {
    {0, 0, 2, "Service type", kServiceTypes, "Reserved"},
    {0, 3, 3, "Spare"},
};
constexpr BitField kAcReference[] = {{0, 0, 3, "A&C reference number"}};
constexpr BitField kImeisvRequest[] = {
    {0, 0, 2, "IMEISV request", kImeisvRequests, "Reserved"},
    {0, 3, 3, "Spare"},
};
constexpr BitField kCipheringAlgorithm[] = {
    {0, 0, 2, "Type of ciphering algorithm", kCipheringAlgorithms, "Reserved"},
    {0, 3, 3, "Spare"},
};

constexpr BitField kDaylightSavingFields[] = {
    {0, 0, 1, "Daylight Saving Time", kDaylightSaving, "Reserved"},
    {0, 2, 7, "Spare"},
};
constexpr BitField kGprsTimerFields[] = {
    {0, 0, 4, "Timer value"},
    {0, 5, 7, "Unit", kTimerUnits, "value is incremented in multiples of 1 minute"},
};
constexpr BitField kAlertingPatternFields[] = {
    {0, 0, 3, "Alerting Pattern", kAlertingPatterns, "Reserved"},
    {0, 4, 7, "Spare"},
};
constexpr BitField kAuxiliaryStateFields[] = {
    {0, 0, 1, "MPTY auxiliary state", kMptyStates, ""},
    {0, 2, 3, "Hold auxiliary state", kHoldStates, ""},
    {0, 4, 6, "Spare"},
    {0, 7, 7, "Extension"},
};
constexpr BitField kStreamIdentifierFields[] = {{0, 0, 7, "Stream Identifier"}};
constexpr BitField kEmergencyCategoryFields[] = {
    {0, 0, 0, "Police", kEmergencyFlags, ""},
    {0, 1, 1, "Ambulance", kEmergencyFlags, ""},
    {0, 2, 2, "Fire Brigade", kEmergencyFlags, ""},
    {0, 3, 3, "Marine Guard", kEmergencyFlags, ""},
    {0, 4, 4, "Mountain Rescue", kEmergencyFlags, ""},
    {0, 5, 7, "Spare"},
};
constexpr BitField kNetworkCcCapabilityFields[] = {
    {0, 0, 0, "Multicall (MCS)"},
    {0, 1, 7, "Spare"},
};
constexpr BitField kCauseOfNoCliFields[] = {
    {0, 0, 7, "Cause of no CLI", kCausesOfNoCli, "Unavailable"},
};
constexpr BitField kChannelModeFields[] = {{0, 0, 7, "Mode"}};
constexpr BitField kAllowedActionsFields[] = {
    {0, 0, 6, "Spare"},
    {0, 7, 7, "CCBS activation", kAllowedActions, ""},
};
constexpr BitField kSsVersionFields[] = {
    {0, 0, 7, "SS version indicator", kSsVersions, "Reserved"},
};
constexpr BitField kHighLayerFields[] = {
    {0, 0, 1, "Presentation method of protocol profile"},
    {0, 2, 4, "Interpretation", kHighLayerInterpretations, "Reserved"},
    {0, 5, 6, "Coding standard", kCodingStandards, ""},
    {0, 7, 7, "Extension"},
    {1, 0, 6, "High layer characteristics identification"},
    {1, 7, 7, "Extension"},
};
constexpr BitField kRecallTypeFields[] = {
    {0, 0, 2, "Recall type", kRecallTypes, "Shall be treated as CCBS"},
    {0, 3, 7, "Spare"},
};
constexpr BitField kCallStateFields[] = {
    {0, 0, 5, "Call state value", kCallStates, "Reserved"},
    {0, 6, 7, "Coding standard", kCodingStandards, ""},
};
constexpr BitField kPdAndSapiFields[] = {
    {0, 0, 3, "Protocol discriminator"},
    {0, 4, 5, "SAPI"},
    {0, 6, 7, "Spare"},
};
constexpr BitField kDrxParameterFields[] = {
    {0, 0, 7, "SPLIT PG CYCLE CODE"},
    {1, 0, 2, "Non-DRX timer"},
    {1, 3, 3, "SPLIT on CCCH"},
    {1, 4, 7, "CN Specific DRX cycle length coefficient"},
};
constexpr BitField kHandoverReferenceFields[] = {{0, 0, 7, "Handover reference value"}};
constexpr BitField kPowerCommandFields[] = {
    {0, 0, 4, "Power level"},
    {0, 5, 5, "FPC_EPC"},
    {0, 6, 6, "EPC mode"},
    {0, 7, 7, "ATC"},
};
constexpr BitField kSuspensionCauseFields[] = {
    {0, 0, 7, "Suspension cause value", kSuspensionCauses, "Reserved"},
};
constexpr BitField kCpCauseFields[] = {
    {0, 0, 7, "CP-Cause value", kCpCauses, "Protocol error, unspecified"},
};
constexpr BitField kClassmarkEnquiryMaskFields[] = {
    {0, 0, 1, "Spare"},
    {0, 2, 2, "GERAN Iu mode classmark change"},
    {0, 3, 3, "CDMA2000 classmark change"},
    {0, 4, 6, "UTRAN classmark change"},
    {0, 7, 7, "Classmark change"},
};
constexpr BitField kMsNetworkCapabilityFields[] = {
    {0, 0, 0, "Revision level indicator"},
    {0, 1, 1, "SoLSA"},
    {0, 2, 3, "SS Screening Indicator"},
    {0, 4, 4, "UCS2 support"},
    {0, 5, 5, "SM capabilities via GPRS channels"},
    {0, 6, 6, "SM capabilities via dedicated channels"},
    {0, 7, 7, "GEA/1"},
    {1, 0, 0, "LCS VA capability"},
    {1, 1, 1, "GEA/7"},
    {1, 2, 2, "GEA/6"},
    {1, 3, 3, "GEA/5"},
    {1, 4, 4, "GEA/4"},
    {1, 5, 5, "GEA/3"},
    {1, 6, 6, "GEA/2"},
    {1, 7, 7, "PS inter-RAT HO from GERAN to UTRAN Iu mode capability"},
};
constexpr BitField kSignalFields[] = {{0, 0, 7, "Signal value", kSignals, "Reserved"}};

// Full and short name for network: the coding octet, then the text (packed
// septets of the GSM alphabet, or UCS2).
int DecodeNetworkName(DecodeContext& ctx, const OctetView& octets, int length,
                      std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    const int spare = PrintIeField(ctx, in1, "Number of spare bits in last octet", octets, 0, 0, 2);
    PrintIeField(ctx, in1, "Add CI", octets, 0, 3, 3, kAddCi, "");
    const int coding =
        PrintIeField(ctx, in1, "Coding Scheme", octets, 0, 4, 6, kNameCodings, "Reserved");
    PrintIeField(ctx, in1, "Extension", octets, 0, 7, 7);
    const int count = std::min(length - 1, octets.Remaining() - 1);
    if (count <= 0) return length;
    std::string text;
    if (coding == 0) {
        std::vector<std::uint8_t> packed;
        for (int k = 1; k <= count; ++k)
            packed.push_back(static_cast<std::uint8_t>(IeOctet(octets, k)));
        text = UnpackSeptets(packed);
        const int septets = (count * 8 - spare) / 7;
        if (septets >= 0 && static_cast<std::size_t>(septets) < text.size())
            text.resize(static_cast<std::size_t>(septets));
    } else if (coding == 1) {
        for (int k = 1; k + 1 <= count; k += 2) {
            const int code = IeOctet(octets, k) * 256 + IeOctet(octets, k + 1);
            text += code < 256 ? PrintableChar(static_cast<char>(code)) : '?';
        }
    } else {
        PrintIeHexString(ctx, in1, "Text String", octets, 1, count);
        return length;
    }
    ctx.Printer().PrintLine(in1, "Text String", text);
    return length;
}

int DecodeLocalTimeZone(DecodeContext& ctx, const OctetView& octets, int /*length*/,
                        std::string_view indent) {
    ctx.Printer().PrintLine(IeIndent(indent, 1), "Time Zone", TimeZoneText(IeOctet(octets, 0)));
    return 1;
}

// Universal time: year, month, day, hour, minute and second in swapped BCD,
// then the time zone.
int DecodeUniversalTime(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 7)) return length;
    constexpr std::string_view kAfter[] = {"/", "/", " ", ":", ":", ""};
    std::string stamp;
    for (int i = 0; i < 6; ++i) {
        const int octet = IeOctet(octets, i);
        stamp += IeHexDigit(octet);
        stamp += IeHexDigit(octet >> 4);
        stamp += kAfter[i];
    }
    const std::string in1 = IeIndent(indent, 1);
    ctx.Printer().PrintLine(in1, "Time", stamp + ", (YY/MM/DD HH:MM:SS)");
    ctx.Printer().PrintLine(in1, "Time Zone", TimeZoneText(IeOctet(octets, 6)));
    return length;
}

constexpr char kLsaId[] = "LSA ID";
constexpr char kResExtension[] = "RES (extension value)";
constexpr char kAuts[] = "AUTS";
constexpr char kRand[] = "RAND value";
constexpr char kSres[] = "SRES value";
constexpr char kAutn[] = "AUTN value";
constexpr char kTlli[] = "TLLI value";
constexpr char kPtmsiSignature[] = "P-TMSI signature value";
constexpr char kApduData[] = "APDU data";
constexpr char kSetupContainer[] = "Setup container";
constexpr char kUmtsClassmark[] = "MS classmark for UMTS (container)";
constexpr char kRadioAccessCapability[] = "MS RA capability value";

// Emergency number list: per number its length, the service categories and
// the digits.
int DecodeEmergencyNumberList(DecodeContext& ctx, const OctetView& octets, int length,
                              std::string_view indent) {
    const std::string in1 = IeIndent(indent, 1);
    int p = 0;
    while (p < length && octets.Has(p + 1)) {
        const int n =
            PrintIeField(ctx, in1, "Length of Emergency Number information", octets, p, 0, 7);
        if (n == 0) break;
        constexpr BitField kCategory[] = {{0, 0, 4, "Emergency Service Category Value"},
                                          {0, 5, 7, "Spare"}};
        PrintIeFields(ctx, in1, octets, p + 1, kCategory);
        ctx.Printer().PrintLine(in1, "Emergency Number",
                                IeTbcdDigits(octets, p + 2, std::min(n - 1, length - p - 2)));
        p += 1 + n;
    }
    return length;
}

// Channel description 2: channel type and TDMA offset, timeslot, training
// sequence, then MAIO and HSN of a hopping channel or the ARFCN of a
// single one.
int DecodeChannelDescription2(DecodeContext& ctx, const OctetView& octets, int length,
                              std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 3)) return length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeField(ctx, in1, "Timeslot number (TN)", octets, 0, 0, 2);
    PrintIeField(ctx, in1, "Channel type and TDMA offset", octets, 0, 3, 7);
    PrintIeField(ctx, in1, "Training Sequence Code (TSC)", octets, 1, 5, 7);
    const int hopping = PrintIeField(ctx, in1, "Hopping channel (H)", octets, 1, 4, 4);
    if (hopping == 1) {
        const int high = PrintIeField(ctx, in1, "MAIO (high part)", octets, 1, 0, 3);
        const int low = PrintIeField(ctx, in1, "MAIO (low part)", octets, 2, 6, 7);
        ctx.Printer().PrintLine(in1, "MAIO", std::to_string(high * 4 + low));
        PrintIeField(ctx, in1, "HSN", octets, 2, 0, 5);
    } else {
        PrintIeField(ctx, in1, "Spare", octets, 1, 2, 3);
        const int high = PrintIeField(ctx, in1, "ARFCN (high part)", octets, 1, 0, 1);
        const int low = PrintIeField(ctx, in1, "ARFCN (low part)", octets, 2, 0, 7);
        ctx.Printer().PrintLine(in1, "ARFCN", std::to_string(high * 256 + low));
    }
    return length;
}

// Low layer compatibility: octet 3 as in a bearer capability, the rest as
// octets.
int DecodeLowLayerCompatibility(DecodeContext& ctx, const OctetView& octets, int length,
                                std::string_view indent) {
    static constexpr BitField kOctet3[] = {
        {0, 0, 4, "Information transfer capability"},
        {0, 5, 6, "Coding standard", kCodingStandards, ""},
        {0, 7, 7, "Extension"},
    };
    PrintIeFieldTable(ctx, octets, length, indent, kOctet3);
    if (length > 1) PrintIeHexString(ctx, IeIndent(indent, 1), "Octet 4 on", octets, 1, length - 1);
    return length;
}

// Subaddress (called, calling, connected, redirecting): type and odd/even,
// then the subaddress information.
int DecodeSubaddress(DecodeContext& ctx, const OctetView& octets, int length,
                     std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeField(ctx, in1, "Spare", octets, 0, 0, 2);
    PrintIeField(ctx, in1, "Odd/even indicator", octets, 0, 3, 3, kOddEven, "");
    PrintIeField(ctx, in1, "Type of subaddress", octets, 0, 4, 6, kSubaddressTypes, "Reserved");
    PrintIeField(ctx, in1, "Extension", octets, 0, 7, 7);
    if (length > 1) PrintIeHexString(ctx, in1, "Subaddress information", octets, 1, length - 1);
    return length;
}

// User-user: the protocol discriminator, then the information.
int DecodeUserUser(DecodeContext& ctx, const OctetView& octets, int length,
                   std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    const std::string in1 = IeIndent(indent, 1);
    PrintIeField(ctx, in1, "User-user protocol discriminator", octets, 0, 0, 7);
    if (length > 1) PrintIeHexString(ctx, in1, "User-user information", octets, 1, length - 1);
    return length;
}

// Equivalent PLMNs: three octets a PLMN.
int DecodeEquivalentPlmns(DecodeContext& ctx, const OctetView& octets, int length,
                          std::string_view indent) {
    const std::string in1 = IeIndent(indent, 1);
    for (int k = 0; k + 3 <= length; k += 3)
        ctx.Printer().PrintLine(in1, "PLMN", PlmnText(octets, k));
    return length;
}

// Routing area identification: PLMN, LAC and RAC.
int DecodeRoutingAreaIdentification(DecodeContext& ctx, const OctetView& octets, int length,
                                    std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 6)) return length;
    ctx.Printer().PrintLine(IeIndent(indent, 1), "RAI",
                            PlmnText(octets, 0) + "-" + std::to_string(IeOctets16(octets, 3)) +
                                "-" + std::to_string(IeOctet(octets, 5)));
    return length;
}

// Supported codec list: per system its identification, the bitmap length
// and the bitmap.
int DecodeSupportedCodecList(DecodeContext& ctx, const OctetView& octets, int length,
                             std::string_view indent) {
    const std::string in1 = IeIndent(indent, 1);
    int p = 0;
    while (p + 1 < length && octets.Has(p + 2)) {
        PrintIeField(ctx, in1, "System Identification (SysID)", octets, p, 0, 7);
        const int n = PrintIeField(ctx, in1, "Length Of Bitmap", octets, p + 1, 0, 7);
        if (n > 0)
            PrintIeHexString(ctx, in1, "Codec Bitmap", octets, p + 2, std::min(n, length - p - 2));
        p += 2 + n;
    }
    return length;
}

int DecodeMobileObservedTimeDifference(DecodeContext& ctx, const OctetView& octets, int length,
                                       std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    PrintIeNumber(ctx, IeIndent(indent, 1), "Mobile Observed Time Difference", octets, 0,
                  std::min(length, 4));
    return length;
}

// The elements of one octet whose tag fills the high half (24.008 type 1):
// the value is read from the low half of the tag octet.
constexpr ValueText kRepeatIndications[] = {
    {1, "Circular for successive selection \"mode 1 alternate mode 2\""},
    {2, "Support of fallback mode 1 preferred, mode 2 selected if setup of mode 1 fails"},
    {3, "Reserved: was allocated in earlier phases of the protocol"},
    {4, "Service change and fallback mode 1 alternate mode 2, mode 1 preferred"},
};
constexpr BitField kRepeatIndicatorFields[] = {
    {0, 0, 3, "Repeat indication", kRepeatIndications, "Reserved"},
};
constexpr BitField kPriorityFields[] = {
    {0, 0, 2, "Call priority", kCallPriorities, ""},
    {0, 3, 3, "Spare"},
};
// Additional update parameters: the kind of call (CS fallback, DRVCC) the
// mobile asks the connection for, in the low half of its tag octet.
constexpr ValueText kCsmtTexts[] = {{0, "No additional information"},
                                    {1, "CS fallback mobile terminating call"}};
constexpr ValueText kCsmoTexts[] = {{0, "No additional information"},
                                    {1, "CS fallback mobile originating call"}};
constexpr ValueText kDrvccTexts[] = {{0, "No additional information"}, {1, "DRVCC call"}};
constexpr BitField kAdditionalUpdateFields[] = {
    {0, 0, 0, "CSMT", kCsmtTexts, ""},
    {0, 1, 1, "CSMO", kCsmoTexts, ""},
    {0, 2, 2, "DRVCC", kDrvccTexts, ""},
    {0, 3, 3, "Spare"},
};

constexpr IeNumberRow kElements[] = {
    {2025, IeByView<IeFieldTableDecoder<kAlertingPatternFields>>},
    {2033, IeByView<IeHexStringDecoder<kResExtension>>},
    {2034, IeByView<IeHexStringDecoder<kAuts>>},
    {2036, IeByView<IeFieldTableDecoder<kAuxiliaryStateFields>>},
    {2045, IeByView<IeFieldTableDecoder<kStreamIdentifierFields>>},
    {2046, IeByView<IeFieldTableDecoder<kEmergencyCategoryFields>>},
    {2047, IeByView<IeFieldTableDecoder<kNetworkCcCapabilityFields>>},
    {2016, IeByView<IeFieldTableDecoder<kClassmarkEnquiryMaskFields>>},
    {2032, IeByView<IeHexStringDecoder<kAutn>>},
    {2051, IeByView<IeHexStringDecoder<kUmtsClassmark>>},
    {2052, IeByView<DecodeEmergencyNumberList>},
    {2054, IeByView<IeFieldTableDecoder<kGprsTimerFields>>},
    {2058, IeByView<IeFieldTableDecoder<kCauseOfNoCliFields>>},
    {2064, IeByView<DecodeSupportedCodecList>},
    {2067, IeByView<DecodeNetworkName>},
    {2069, IeByView<DecodeNetworkName>},
    {2070, IeByView<DecodeLocalTimeZone>},
    {2071, IeByView<DecodeUniversalTime>},
    {2072, IeByView<IeHexStringDecoder<kLsaId>>},
    {2073, IeByView<IeFieldTableDecoder<kDaylightSavingFields>>},
    {2074, IeByView<DecodeEquivalentPlmns>},
    {2077, IeByView<DecodeSubaddress>},
    {2099, IeByView<IeFieldTableDecoder<kChannelModeFields>>},
    {2119, IeByView<DecodeMobileObservedTimeDifference>},
    {2123, IeByView<IeFieldTableDecoder<kAllowedActionsFields>>},
    {2125, IeByView<IeFieldTableDecoder<kHighLayerFields>>},
    {2126, IeByView<DecodeUserUser>},
    {2124, IeByView<DecodeLowLayerCompatibility>},
    {2300, IeByView<HalfOctet<kCongestionLevel>>},
    {2301, IeByView<IeHexStringDecoder<kSetupContainer>>},
    {2302, IeByView<IeFieldTableDecoder<kRecallTypeFields>>},
    {2303, IeByView<IeFieldTableDecoder<kCallStateFields>>},
    {2304, IeByView<IeHexStringDecoder<kRand>>},
    {2305, IeByView<IeHexStringDecoder<kSres>>},
    {2306, IeByView<IeFieldTableDecoder<kPdAndSapiFields>>},
    {2311, IeByView<HalfOctet<kAttachType>>},
    {2312, IeByView<IeFieldTableDecoder<kDrxParameterFields>>},
    {2313, IeByView<DecodeRoutingAreaIdentification>},
    {2315, IeByView<HalfOctet<kAttachResult>>},
    {2316, IeByView<HalfOctet<kForceToStandbyField>>},
    {2317, IeByView<IeFieldTableDecoder<kGprsTimerFields>>},
    {2318, IeByView<HalfOctet<kSmsRadioPriority>>},
    {2319, IeByView<HalfOctet<kTom8RadioPriority>>},
    {2320, IeByView<HalfOctet<kCipherModeSetting>>},
    {2321, IeByView<HalfOctet<kCipherResponse>>},
    {2324, IeByView<IeFieldTableDecoder<kHandoverReferenceFields>>},
    {2325, IeByView<IeFieldTableDecoder<kPowerCommandFields>>},
    {2326, IeByView<HalfOctet<kApduId>>},
    {2327, IeByView<HalfOctet<kApduFlags>>},
    {2328, IeByView<IeHexStringDecoder<kApduData>>},
    {2329, IeByView<IeHexStringDecoder<kTlli>>},
    {2330, IeByView<IeFieldTableDecoder<kSuspensionCauseFields>>},
    {2331, IeByView<IeFieldTableDecoder<kCpCauseFields>>},
    {2333, IeByView<HalfOctet<kDetachType>>},
    {2334, IeByView<HalfOctet<kUpdateType>>},
    {2335, IeByView<HalfOctet<kUpdateResult>>},
    {2336, IeByView<HalfOctet<kServiceType>>},
    {2337, IeByView<HalfOctet<kAcReference>>},
    {2338, IeByView<HalfOctet<kImeisvRequest>>},
    {2339, IeByView<HalfOctet<kCipheringAlgorithm>>},
    {2310, IeByView<IeFieldTableDecoder<kMsNetworkCapabilityFields>>},
    {2314, IeByView<IeHexStringDecoder<kRadioAccessCapability>>},
    {2323, IeByView<DecodeChannelDescription2>},
    {2340, IeByView<IeFieldTableDecoder<kSsVersionFields>>},
    {2341, IeByView<IeHexStringDecoder<kPtmsiSignature>>},
    {2342, IeByView<IeFieldTableDecoder<kSignalFields>>},
    {2128, IeByView<IeFieldTableDecoder<kPriorityFields>>},
    {2192, IeByView<IeFieldTableDecoder<kAdditionalUpdateFields>>},
    {2209, IeByView<IeFieldTableDecoder<kRepeatIndicatorFields>>},
};

}  // namespace

void RegisterDtapFieldElementDecoders() {
    RegisterIeNumberRows(kDtapDispatcher, kElements);
}

}  // namespace quorvan
