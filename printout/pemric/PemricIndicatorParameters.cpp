// The indicator parameters: octets cut into bit fields, each printed with
// its bit map, value and meaning. All are one table each.
#include "framework/QuorvanDecoder.h"
#include "printout/pemric/PemricCodeTables.h"
#include "printout/pemric/PemricFieldTable.h"
#include "printout/pemric/PemricParameters.h"

namespace quorvan {
namespace {

// 7012 Charge information request and advice of charge indicators.
constexpr RangeText k7012ChargeInformationRequestIndicatorRows[] = {
    {0, 0, "Generation of Charge Information not requested"},
    {1, 1, "Generation of Charge Information requested"},
};
constexpr PemricMeaning k7012ChargeInformationRequestIndicator{
    k7012ChargeInformationRequestIndicatorRows};
constexpr RangeText k7012AdviceOfChargeIndicatorRows[] = {
    {0, 0, "Advice of Charge not active"},
    {1, 1, "Advice of Charge active"},
};
constexpr PemricMeaning k7012AdviceOfChargeIndicator{k7012AdviceOfChargeIndicatorRows};
constexpr PemricMeaning kSpare{{}, "Spare"};
constexpr PemricRow k7012Rows[] = {
    PemricRow::Bits("Charge Information Request Indicator", 1, 0, 0,
                    k7012ChargeInformationRequestIndicator),
    PemricRow::Bits("Advice of Charge indicator", 1, 1, 1, k7012AdviceOfChargeIndicator),
    PemricRow::Bits("Spare", 1, 2, 7, kSpare),
};
constexpr PemricParameter k7012{PemricLength::Exactly(1), k7012Rows};

// 7038 Originating line information.
constexpr RangeText k7038OriginatingLineInformationRows[] = {
    {0, 0, "Identified Line - No special treatment"},
    {1, 1, "ONI (Multiparty)"},
    {2, 2, "ANI failure(unavailable)"},
    {6, 6, "Hotel (without room identification)"},
    {7, 7, "Coinless, Hospital, Inmate, Etc."},
    {8, 8, "InterLATA , Restricted"},
    {20, 20, "AIOD - listed DN sent"},
    {23, 23, "Coin or non-coin (identified line)"},
    {24, 24, "800 Call"},
    {27, 27, "Coin Line"},
    {29, 29, "prison/inmate service"},
    {30, 30, "intercept (blank)"},
    {31, 31, "intercept (trouble)"},
    {32, 32, "intercept (regular)"},
    {34, 34, "telco operator handled call"},
    {52, 52, "OUTWATS"},
    {60, 60, "TRS"},
    {61, 61, "cellular service (type 1)"},
    {62, 62, "cellular service (type 2)"},
    {63, 63, "cellular service(roaming)"},
    {66, 66, "TRS"},
    {67, 67, "TRS"},
    {68, 68, "InterLATA Restricted - Hotel line"},
    {70, 70, "Private paystations"},
    {78, 78, "InterLATA Restricted - Coinless line"},
};
constexpr PemricMeaning k7038OriginatingLineInformation{k7038OriginatingLineInformationRows,
                                                        "Unknown"};
constexpr PemricRow k7038Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Originating line information", 1, 0, 6, k7038OriginatingLineInformation),
    PemricRow::Bits("Spare", 1, 7, 7),
};
constexpr PemricParameter k7038{PemricLength::Exactly(1), k7038Rows};

// 7039 Charged party.
constexpr RangeText k7039ChargedPartyRows[] = {
    {0, 0, "A-subscriber"},
    {1, 1, "B-subscriber"},
    {2, 2, "no charging"},
    {3, 3, "unknon"},
};
constexpr PemricMeaning k7039ChargedParty{k7039ChargedPartyRows};
constexpr PemricRow k7039Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Charged Party", 1, 0, 1, k7039ChargedParty),
    PemricRow::Bits("Spare", 1, 2, 7),
};
constexpr PemricParameter k7039{PemricLength::Exactly(1), k7039Rows};

// 7040 Charging point.
constexpr RangeText k7040ChargingPointRows[] = {
    {0, 0, "Superior node is the charging point"},
    {1, 1, "Own node is the charging point"},
    {2, 2, "A subordinate node is the charging point"},
    {3, 3, "CCITT no. 7 charging messages are expected from the superior node"},
};
constexpr PemricMeaning k7040ChargingPoint{k7040ChargingPointRows};
constexpr PemricRow k7040Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Charging Point", 1, 0, 1, k7040ChargingPoint),
    PemricRow::Bits("Spare", 1, 2, 7),
};
constexpr PemricParameter k7040{PemricLength::Exactly(1), k7040Rows};

// 7041 Outgoing trunk information.
constexpr RangeText k7041OutgoingTrunkInformationRows[] = {
    {0, 0, "Hook signals expected"},
    {1, 1, "Metering pulses expected"},
    {2, 2, "Metering pulses which are to be suppressed expected"},
    {3, 3, "Unknown"},
};
constexpr PemricMeaning k7041OutgoingTrunkInformation{k7041OutgoingTrunkInformationRows};
constexpr PemricRow k7041Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Outgoing Trunk Information", 1, 0, 1, k7041OutgoingTrunkInformation),
    PemricRow::Bits("Spare", 1, 2, 7),
};
constexpr PemricParameter k7041{PemricLength::Exactly(1), k7041Rows};

// 7042 Incoming trunk information.
constexpr RangeText k7042IncomingTrunkInformationRows[] = {
    {0, 0, "B-termination not to be stopped"},
    {1, 1, "B-termination to be stopped"},
};
constexpr PemricMeaning k7042IncomingTrunkInformation{k7042IncomingTrunkInformationRows};
constexpr PemricRow k7042Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Incoming Trunk Information", 1, 0, 0, k7042IncomingTrunkInformation),
    PemricRow::Bits("Spare", 1, 1, 7),
};
constexpr PemricParameter k7042{PemricLength::Exactly(1), k7042Rows};

// 7049 Access delivery information.
constexpr RangeText k7049AccessDeliveryInformationRows[] = {
    {0, 0, "SETUP message generated"},
    {1, 1, "no SETUP message generated"},
};
constexpr PemricMeaning k7049AccessDeliveryInformation{k7049AccessDeliveryInformationRows};
constexpr PemricRow k7049Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Access delivery information", 1, 0, 0, k7049AccessDeliveryInformation),
    PemricRow::Bits("Spare", 1, 1, 7),
};
constexpr PemricParameter k7049{PemricLength::Exactly(1), k7049Rows};

// 7056 Forward call indicators.
constexpr RangeText k7056NationalInternationalCallIndicatorRows[] = {
    {0, 0, "call to be treated as a national call"},
    {1, 1, "call to be treated as a international call"},
};
constexpr PemricMeaning k7056NationalInternationalCallIndicator{
    k7056NationalInternationalCallIndicatorRows};
constexpr RangeText k7056InterworkingIndicatorRows[] = {
    {0, 0, "no interworking encountered (No. 7 signalling all the way)"},
    {1, 1, "interworking encountered"},
};
constexpr PemricMeaning k7056InterworkingIndicator{k7056InterworkingIndicatorRows};
constexpr RangeText k7056ISDNUserPartPreferenceIndicatorRows[] = {
    {0, 0, "ISDN user part preferred all the way"},
    {1, 1, "ISDN user part not required all the way"},
    {2, 2, "ISDN user part required all the way"},
    {3, 3, "spare"},
};
constexpr PemricMeaning k7056ISDNUserPartPreferenceIndicator{
    k7056ISDNUserPartPreferenceIndicatorRows};
constexpr RangeText k7056ISDNAccessIndicatorRows[] = {
    {0, 0, "originating access non-ISDN"},
    {1, 1, "originating access ISDN"},
};
constexpr PemricMeaning k7056ISDNAccessIndicator{k7056ISDNAccessIndicatorRows};
constexpr RangeText k7056TranslatedNumberIndicatorRows[] = {
    {0, 0, "number not translated"},
    {1, 1, "number translated"},
};
constexpr PemricMeaning k7056TranslatedNumberIndicator{k7056TranslatedNumberIndicatorRows};
constexpr RangeText k7056VPNCallIndicatorRows[] = {
    {0, 0, "Non VPN call"},
    {1, 1, "VPN call terminating to off-net"},
    {2, 2, "VPN call terminating to on-net"},
    {3, 3,
     "VPN call terminating to on-net/off-net (undetermined, i.e. requiring screening and/or number "
     "translation at destination)"},
};
constexpr PemricMeaning k7056VPNCallIndicator{k7056VPNCallIndicatorRows};
constexpr PemricRow k7056Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("National/international call indicator (A)", 1, 0, 0,
                    k7056NationalInternationalCallIndicator),
    PemricRow::Bits("End-to-end method indicator (CB)", 1, 1, 2, kPemricEndToEndMethod),
    PemricRow::Bits("Interworking indicator (D)", 1, 3, 3, k7056InterworkingIndicator),
    PemricRow::Bits("End-to-end information indicator (E)", 1, 4, 4, kPemricEndToEndInformation),
    PemricRow::Bits("ISDN user part indicator (F)", 1, 5, 5, kPemricIsdnUserPart),
    PemricRow::Bits("ISDN user part preference indicator (HG)", 1, 6, 7,
                    k7056ISDNUserPartPreferenceIndicator),
    PemricRow::Octet(2),
    PemricRow::Bits("ISDN access indicator (I)", 2, 0, 0, k7056ISDNAccessIndicator),
    PemricRow::Bits("SCCP method indicator (KJ)", 2, 1, 2, kPemricSccpMethod),
    PemricRow::Bits("Spare (L)", 2, 3, 3),
    PemricRow::Bits("Translated Number Indicator (M)", 2, 4, 4, k7056TranslatedNumberIndicator),
    PemricRow::Bits("Reserved for national use (N)", 2, 5, 5),
    PemricRow::Bits("VPN call indicator (national use) (PO)", 2, 6, 7, k7056VPNCallIndicator),
};
constexpr PemricParameter k7056{PemricLength::Exactly(2), k7056Rows};

// 7072 National forward call indicators.
constexpr RangeText k7072LoopRequestedInTerminatingExchangeIndicatorRows[] = {
    {0, 0, "no indication"},
    {1, 1, "Loop requested"},
};
constexpr PemricMeaning k7072LoopRequestedInTerminatingExchangeIndicator{
    k7072LoopRequestedInTerminatingExchangeIndicatorRows};
constexpr RangeText k7072RoutingIndicatorRows[] = {
    {0, 0, "no indication"},
    {1, 1, "Reselected call"},
    {2, 2, "TAR-routed call"},
    {3, 3, "Reselected and TAR-routed call"},
};
constexpr PemricMeaning k7072RoutingIndicator{k7072RoutingIndicatorRows};
constexpr RangeText k7072CCSRows[] = {
    {0, 0, "no indication"},
    {1, 1, "CCBS request"},
    {2, 2, "cancel CCS request"},
    {3, 3, "B-free"},
    {4, 4, "CCS call"},
    {5, 5, "reserved"},
    {6, 6, "reserved (CCNR request)"},
    {7, 7, "reserved"},
    {8, 8, "A-free"},
    {9, 13, "spare"},
    {14, 14, "CCBS request from old exchange"},
    {15, 15, "spare"},
};
constexpr PemricMeaning k7072CCS{k7072CCSRows};
constexpr RangeText k7072CallDistributionIndicatorRows[] = {
    {0, 0, "no indication"},
    {1, 1, "The call has been subject to call distribution"},
};
constexpr PemricMeaning k7072CallDistributionIndicator{k7072CallDistributionIndicatorRows};
constexpr RangeText k7072CLIBlockingIndicatorRows[] = {
    {0, 0, "CLI Blocking not available"},
    {1, 1, "CLI Blocking available"},
};
constexpr PemricMeaning k7072CLIBlockingIndicator{k7072CLIBlockingIndicatorRows};
constexpr RangeText k7072NetworkTranslatedAddressRows[] = {
    {0, 0, "No information"},
    {1, 1, "Network translation of called address has occured"},
};
constexpr PemricMeaning k7072NetworkTranslatedAddress{k7072NetworkTranslatedAddressRows};
constexpr PemricRow k7072Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Loop requested in terminating exchange indicator", 1, 0, 0,
                    k7072LoopRequestedInTerminatingExchangeIndicator),
    PemricRow::Bits("Routing indicator", 1, 1, 2, k7072RoutingIndicator),
    PemricRow::Bits("Spare", 1, 3, 7),
    PemricRow::Octet(2),
    PemricRow::Bits("CCS (CCBS/CCNR) forward indicator", 2, 0, 3, k7072CCS),
    PemricRow::Bits("Spare", 2, 4, 4),
    PemricRow::Bits("Call distribution indicator", 2, 5, 5, k7072CallDistributionIndicator),
    PemricRow::Bits("Spare", 2, 6, 7),
    PemricRow::Octet(3),
    PemricRow::Bits("CLI Blocking Indicator", 3, 0, 0, k7072CLIBlockingIndicator),
    PemricRow::Bits("Network Translated Address", 3, 1, 1, k7072NetworkTranslatedAddress),
    PemricRow::Bits("Spare", 3, 2, 7),
};
constexpr PemricParameter k7072{PemricLength::Exactly(3), k7072Rows};

// 7105 Transmission medium requirement.
constexpr RangeText k7105TransmissionMidiumRequirementRows[] = {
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
};
constexpr PemricMeaning k7105TransmissionMidiumRequirement{k7105TransmissionMidiumRequirementRows};
constexpr PemricRow k7105Rows[] = {
    PemricRow::Bits("Transmission Midium Requirement", 1, 0, 3, k7105TransmissionMidiumRequirement),
    PemricRow::Bits("Spare", 1, 4, 7),
};
constexpr PemricParameter k7105{PemricLength::Exactly(1), k7105Rows};

// 7129 Announcement indicator.
constexpr RangeText k7129AnnouncementIndicatorRows[] = {
    {0, 0, "Announcement"},
    {1, 1, "No announcement"},
};
constexpr PemricMeaning k7129AnnouncementIndicator{k7129AnnouncementIndicatorRows};
constexpr PemricRow k7129Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Announcement Indicator", 1, 0, 0, k7129AnnouncementIndicator),
    PemricRow::Bits("Spare", 1, 1, 7),
};
constexpr PemricParameter k7129{PemricLength::Exactly(1), k7129Rows};

// 7130 Announcement suppression indicators.
constexpr RangeText k7130ProprietaryAnnouncementSuppressionIndicatorRows[] = {
    {0, 0, "No announcement suppression (proprietary)"},
    {1, 1, "Announcement suppression (proprietary)"},
};
constexpr PemricMeaning k7130ProprietaryAnnouncementSuppressionIndicator{
    k7130ProprietaryAnnouncementSuppressionIndicatorRows};
constexpr RangeText k7130CAMELAnnouncementSuppressionIndicatorRows[] = {
    {0, 0, "No announcement suppression for CAMEL"},
    {1, 1, "Announcement suppression for CAMEL"},
};
constexpr PemricMeaning k7130CAMELAnnouncementSuppressionIndicator{
    k7130CAMELAnnouncementSuppressionIndicatorRows};
constexpr PemricMeaning kLowerCaseSpare{{}, "spare"};
constexpr PemricRow k7130Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Proprietary announcement suppression indicator", 1, 0, 0,
                    k7130ProprietaryAnnouncementSuppressionIndicator),
    PemricRow::Bits("CAMEL announcement suppression indicator", 1, 1, 1,
                    k7130CAMELAnnouncementSuppressionIndicator),
    PemricRow::Bits("Spare", 1, 2, 7, kLowerCaseSpare),
};
constexpr PemricParameter k7130{PemricLength::Exactly(1), k7130Rows, PemricIndent::kGiven};

// 7131 Attenuation indicator.
constexpr RangeText k7131AttenuationIndicatorRows[] = {
    {0, 0, "No Attenuation"},
    {1, 1, "Attenuation"},
};
constexpr PemricMeaning k7131AttenuationIndicator{k7131AttenuationIndicatorRows};
constexpr PemricRow k7131Rows[] = {
    PemricRow::Octet(1),
    PemricRow::Bits("Attenuation Indicator", 1, 0, 0, k7131AttenuationIndicator),
    PemricRow::Bits("Spare", 1, 1, 7, kLowerCaseSpare),
};
constexpr PemricParameter k7131{PemricLength::Exactly(1), k7131Rows, PemricIndent::kGiven};

}  // namespace

void DecodePemric7012(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7012, parameter, indent);
}

void DecodePemric7038(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7038, parameter, indent);
}

void DecodePemric7039(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7039, parameter, indent);
}

void DecodePemric7040(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7040, parameter, indent);
}

void DecodePemric7041(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7041, parameter, indent);
}

void DecodePemric7042(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7042, parameter, indent);
}

void DecodePemric7049(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7049, parameter, indent);
}

void DecodePemric7056(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7056, parameter, indent);
}

void DecodePemric7072(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7072, parameter, indent);
}

void DecodePemric7105(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7105, parameter, indent);
}

void DecodePemric7129(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7129, parameter, indent);
}

void DecodePemric7130(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7130, parameter, indent);
}

void DecodePemric7131(DecodeContext& ctx, const OctetView& parameter, const std::string& indent) {
    RunPemricFieldTable(ctx, k7131, parameter, indent);
}

}  // namespace quorvan
