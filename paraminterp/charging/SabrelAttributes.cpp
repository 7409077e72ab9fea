#include "paraminterp/charging/SabrelAttributes.h"

#include <algorithm>
#include <array>

#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/ValueDecoders.h"
#include "script/ScriptHost.h"

namespace quorvan {
namespace {

// ---- The attribute table ----

struct SabrelListKey {
    std::int32_t applicationId;
    SabrelDirection direction;
    std::size_t list;
};

// The head's names; its three decoder sets follow.
constexpr std::array<std::string_view, 11> kHeadNames{"trafficCase",
                                                      "teleServiceCode",
                                                      "calledPartyNumber",
                                                      "calledPartyNumber2",
                                                      "calledPartyNumber3",
                                                      "callingPartyNumber",
                                                      "redirectingPartyNumber",
                                                      "originatingLocationInformation",
                                                      "terminatingLocationInformation",
                                                      "networkId",
                                                      "subscriptionType"};
constexpr std::array<std::string_view, 11> kHeadDecoded{"TC", "TS", "PN", "N",  "N", "N",
                                                        "N",  "PN", "PN", "NI", "ST"};
constexpr std::array<std::string_view, 11> kHeadAllNumbers{"TC", "TS", "N", "N",  "N", "N",
                                                           "N",  "N",  "N", "NI", "ST"};

// Result list of 0 (FirstInterrogation, version 1)
constexpr SabrelAttribute kList0[] = {
    {0, "firstInterrogationResultCode", "R1"},
    {1, "correlationId", "L"},
    {2, "doNotSendReportAtCallSetUpFailure", "F"},
    {3, "sendReportAtEndOfTollFreeCallSetUp", "F"},
    {4, "endTimeMoment100ms", "M"},
    {5, "midTimeMoment", "S"},
    {6, "endTimeMoment", "S"},
    {7, "announcementLogic", "AL"},
    {8, "immediateAnnouncement1Code", "I"},
    {9, "immediateAnnouncement2Code", "I"},
    {10, "immediateAnnouncement3Code", "I"},
    {11, "immediateAnnouncement3VariableInt", "I+T"},
    {12, "midAnnouncementCode", "I"},
    {13, "endAnnouncementCode", "I"},
    {14, "releaseCauseCode", "I"},
    {15, "reroutingDestination", "N"},
    {16, "cDRRequested", "F"},
    {17, "serviceClass", "I"},
    {18, "accountValueBeforeCall", "A"},
    {19, "primaryInterExchangeCarrier", "PIC"},
    {23, "familyAndFriendsIndicator", "FF"},
    {24, "immediateAnnouncement4Code", "I"},
    {25, "immediateAnnouncement4VariableNr", "V"},
    {26, "accountNumber", "N"},
    {29, "immediateAnnouncement3VariableNr", "V"},
};

// Result list of 1
constexpr SabrelAttribute kList1[] = {
    {0, "intermediateInterrogationResultCode", "R2"},
    {1, "correlationId", "L"},
    {4, "endTimeMoment100ms", "M"},
    {5, "midTimeMoment", "S"},
    {6, "endTimeMoment", "S"},
    {7, "announcementLogic", "AL"},
    {8, "immediateAnnouncement1Code", "I"},
    {9, "immediateAnnouncement2Code", "I"},
    {10, "immediateAnnouncement3Code", "I"},
    {11, "immediateAnnouncement3VariableInt", "I+T"},
    {12, "midAnnouncementCode", "I"},
    {13, "endAnnouncementCode", "I"},
    {14, "releaseCauseCode", "I"},
    {20, "accumulatedChargeOfCall", "A"},
    {24, "immediateAnnouncement4Code", "I"},
    {25, "immediateAnnouncement4VariableNr", "V"},
    {29, "immediateAnnouncement3VariableNr", "V"},
};

// Result list of 2
constexpr SabrelAttribute kList2[] = {
    {0, "finalReportResultCode", "R3"},
    {21, "finalChargeOfCall", "A"},
    {22, "accountValueAfterCall", "N"},
};

// Result list of 10
constexpr SabrelAttribute kList3[] = {
    {0, "firstInterrogationResultCode", "R1"},
    {1, "correlationId", "L"},
    {2, "doNotSendReportAtCallSetUpFailure", "F"},
    {3, "sendReportAtEndOfTollFreeCallSetUp", "F"},
    {4, "midTimeMoment", "S"},
    {5, "endTimeMoment", "S"},
    {6, "endTimeMoment100ms", "M"},
    {7, "announcementLogic", "AL"},
    {8, "immediateAnnouncement1Code", "I"},
    {9, "immediateAnnouncement2Code", "I"},
    {10, "immediateAnnouncement3Code", "I"},
    {11, "immediateAnnouncement3VariableInt", "I+T"},
    {12, "immediateAnnouncement3VariableNr", "V"},
    {13, "immediateAnnouncement4Code", "I"},
    {14, "immediateAnnouncement4VariableNr", "V"},
    {15, "midAnnouncementCode", "I"},
    {16, "endAnnouncementCode", "I"},
    {17, "releaseCauseCode", "I"},
    {18, "reroutingDestination", "N"},
    {19, "cDRRequested", "F"},
    {20, "serviceClass", "I"},
    {21, "accountValueBeforeCall", "A"},
    {22, "primaryInterExchangeCarrier", "PIC"},
    {23, "familyAndFriendsIndicator", "FF"},
    {24, "accountNumber", "N"},
    {25, "usageAccumulators1", "U1"},
    {26, "usageAccumulators2", "U2"},
    {27, "dedicatedAccountInformation", "DA"},
    {28, "dedicatedAccountValueBeforeCall", "A"},
};

// Result list of 11
constexpr SabrelAttribute kList4[] = {
    {0, "intermediateInterrogationResultCode", "R2"},
    {1, "correlationId", "L"},
    {2, "midTimeMoment", "S"},
    {3, "endTimeMoment", "S"},
    {4, "endTimeMoment100ms", "M"},
    {5, "announcementLogic", "AL"},
    {6, "immediateAnnouncement1Code", "I"},
    {7, "immediateAnnouncement2Code", "I"},
    {8, "immediateAnnouncement3Code", "I"},
    {9, "immediateAnnouncement3VariableInt", "I+T"},
    {10, "immediateAnnouncement3VariableNr", "V"},
    {11, "immediateAnnouncement4Code", "I"},
    {12, "immediateAnnouncement4VariableNr", "V"},
    {13, "midAnnouncementCode", "I"},
    {14, "endAnnouncementCode", "I"},
    {15, "releaseCauseCode", "I"},
    {16, "accumulatedChargeOfCall", "A"},
    {17, "usageAccumulatorDelta", "UD"},
    {18, "dedicatedAccountInformation", "DA"},
};

// Result lists of 12, 42 and 102
constexpr SabrelAttribute kList5[] = {
    {0, "finalReportResultCode", "R3"},         {1, "finalChargeOfCall", "A"},
    {2, "accountValueAfterCall", "N"},          {3, "usageAccumulatorDelta", "UD"},
    {4, "dedicatedAccountValueAfterCall", "A"}, {5, "dedicatedAccountInformation", "DA"},
};

// Result list of 30
constexpr SabrelAttribute kList6[] = {
    {0, "firstInterrogationResultCode", "R1"},
    {1, "correlationId", "L"},
    {2, "doNotSendReportAtCallSetUpFailure", "F"},
    {3, "sendReportAtEndOfTollFreeCallSetUp", "F"},
    {4, "endTimeMoment100ms", "M"},
    {5, "releaseCauseCode", "I"},
    {6, "cDRRequested", "F"},
    {7, "serviceClass", "I"},
    {8, "accountValueBeforeCall", "A"},
    {9, "familyAndFriendsIndicator", "FF"},
    {10, "accountNumber", "N"},
    {11, "usageAccumulators1", "U1"},
    {12, "usageAccumulators2", "U2"},
    {13, "dedicatedAccountInformation", "DA"},
    {14, "dedicatedAccountValueBeforeCall", "A"},
};

// Result list of 31
constexpr SabrelAttribute kList7[] = {
    {0, "intermediateInterrogationResultCode", "R2"},
    {1, "correlationId", "L"},
    {2, "endTimeMoment100ms", "M"},
    {3, "releaseCauseCode", "I"},
    {4, "accumulatedChargeOfCall", "A"},
    {5, "usageAccumulatorDelta", "UD"},
    {6, "dedicatedAccountInformation", "DA"},
};

// Result list of 32
constexpr SabrelAttribute kList8[] = {
    {0, "finalReportResultCode", "R3"},         {1, "finalChargeOfCall", "A"},
    {2, "accountValueAfterCall", "A"},          {3, "usageAccumulatorDelta", "UD"},
    {4, "dedicatedAccountValueAfterCall", "A"}, {5, "dedicatedAccountInformation", "DA"},
};

// Result list of 40
constexpr SabrelAttribute kList9[] = {
    {0, "firstInterrogationResultCode", "R1"},
    {1, "correlationId", "L"},
    {2, "doNotSendReportAtCallSetUpFailure", "F"},
    {3, "sendReportAtEndOfTollFreeCallSetUp", "F"},
    {4, "endTimeMoment100ms", "M"},
    {5, "cDRRequested", "F"},
    {6, "serviceClass", "I"},
    {7, "accountValueBeforeCall", "A"},
    {8, "familyAndFriendsIndicator", "FF"},
    {9, "accountNumber", "N"},
    {10, "usageAccumulators1", "U1"},
    {11, "usageAccumulators2", "U2"},
    {12, "dedicatedAccountInformation", "DA"},
    {13, "dedicatedAccountValueBeforeCall", "A"},
};

// Result lists of 41 and 101
constexpr SabrelAttribute kList10[] = {
    {0, "intermediateInterrogationResultCode", "R2"},
    {1, "correlationId", "L"},
    {2, "endTimeMoment100ms", "M"},
    {3, "accumulatedChargeOfCall", "A"},
    {4, "usageAccumulatorDelta", "UD"},
    {5, "dedicatedAccountInformation", "DA"},
};

// Argument list of 50
constexpr SabrelAttribute kList11[] = {
    {0, "callingPartyNumber", "N"},
    {1, "dedicatedAccountId", "DI"},
    {2, "reservationLifeTime", "RL"},
    {3, "reservationAmount", "A"},
};

// Result list of 50
constexpr SabrelAttribute kList12[] = {
    {0, "firstInterrogationResultCode", "R1"},
    {1, "correlationId", "L"},
    {2, "doNotSendReportAtCallSetUpFailure", "F"},
    {3, "cDRRequested", "F"},
    {4, "serviceClass", "I"},
    {5, "accountValueBeforeCall", "A"},
    {6, "accountNumber", "N"},
    {7, "dedicatedAccountValueBeforeCall", "A"},
};

// Argument list of 51
constexpr SabrelAttribute kList13[] = {
    {0, "callingPartyNumber", "N"},   {1, "dedicatedAccountId", "DI"},
    {2, "reservationLifeTime", "RL"}, {3, "reservationAmount", "A"},
    {4, "usedAmount", "A"},           {5, "correlationId", "L"},
};

// Result list of 51
constexpr SabrelAttribute kList14[] = {
    {0, "intermediateInterrogationResultCode", "R2"},
    {1, "correlationId", "L"},
};

// Argument list of 52
constexpr SabrelAttribute kList15[] = {
    {0, "callingPartyNumber", "N"},   {1, "dedicatedAccountId", "DI"}, {2, "correlationId", "L"},
    {3, "callSetUpResultCode", "CS"}, {4, "usedAmount", "A"},
};

// Result list of 52
constexpr SabrelAttribute kList16[] = {
    {0, "finalReportResultCode", "R3"},
    {1, "accountValueAfterCall", "N"},
    {2, "dedicatedAccountValueAfterCall", "A"},
};

// Argument list of 100
constexpr SabrelAttribute kList17[] = {
    {11, "accountOrder", "AO"},
    {12, "triggerTime", "DT"},
};

// Result list of 100
constexpr SabrelAttribute kList18[] = {
    {0, "firstInterrogationResultCode", "R1"},
    {1, "correlationId", "L"},
    {2, "doNotSendReportAtCallSetUpFailure", "F"},
    {3, "sendReportAtEndOfTollFreeCallSetUp", "F"},
    {5, "endTimeMoment100ms", "M"},
    {6, "cDRRequested", "F"},
    {7, "announcementLogic", ""},
    {8, "announcementData", ""},
    {9, "communityGroupData2", ""},
    {10, "accountGroup", ""},
    {11, "serviceOfferings", ""},
    {12, "immediateAnnouncement3VariableNr", ""},
    {14, "immediateAnnouncement4VariableNr", ""},
    {17, "releaseCauseCode", ""},
    {19, "cDRRequested", ""},
    {20, "serviceClass", ""},
    {21, "accountValueBeforeCall", ""},
    {22, "primaryInterExchangeCarrier", ""},
    {23, "familyAndFriendsIndicator", ""},
    {24, "accountNumber", ""},
    {25, "usageAccumulators1", ""},
    {26, "usageAccumulators2", ""},
    {27, "dedicatedAccountInformation", ""},
    {28, "dedicatedAccountValueBeforeCall", ""},
    {29, "communityGroupData3", ""},
};

// Argument lists of 101 and 121, and result list of 121
constexpr SabrelAttribute kList19[] = {
    {11, "extInt1-4", "XI"},
    {12, "extText", "TX"},
    {13, "gPRSQoS", "Q"},
    {14, "sMSDeliveryStatus", "SMS"},
    {15, "serviceProviderId", "I"},
    {16, "correlationId", "L"},
    {17, "triggerTime", "DT"},
    {18, "reservationLifeTime", "RL"},
    {19, "deductionTime", "S"},
    {20, "durationOfLastPeriod", "S"},
    {21, "accumulatedDuration", "S"},
    {22, "unitType", "UT"},
    {23, "familyAndFriendsIndicator", "FF"},
    {24, "accountValueBeforeCall", "A"},
    {25, "usageAccumulators1", "U1"},
    {26, "usageAccumulators2", "U2"},
    {27, "dedicatedAccountInformation", "DA"},
};

// Argument list of 102
constexpr SabrelAttribute kList20[] = {
    {11, "extInt1-4", "XI"},
    {12, "extText", "TX"},
    {13, "gPRSQoS", "Q"},
    {14, "sMSDeliveryStatus", "SMS"},
    {15, "serviceProviderId", "I"},
    {16, "correlationId", "L"},
    {17, "callSetUpResultCode", "CS"},
    {18, "triggerTime", "DT"},
    {19, "durationOfLastPeriod", "S"},
    {20, "finalChargableDuration", "S"},
    {21, "unitType", "UT"},
    {22, "familyAndFriendsIndicator", "FF"},
    {23, "accountValueBeforeCall", "A"},
    {24, "usageAccumulators1", "U1"},
    {25, "usageAccumulators2", "U2"},
    {26, "dedicatedAccountInformation", "DA"},
};

// Argument list of 120
constexpr SabrelAttribute kList21[] = {
    {11, "accountOrder", ""}, {12, "triggerTime", ""}, {13, "CAP2inHPLMN", ""},
    {29, "mscAddress", ""},   {30, "vlrAddress", ""},
};

// Result list of 120
constexpr SabrelAttribute kList22[] = {
    {0, "firstInterrogationResultCode", "R1"},
    {1, "correlationId", ""},
    {2, "doNotSendReportAtCallSetUpFailure", ""},
    {3, "sendReportAtEndOfTollFreeCallSetUp", ""},
    {4, "midAnnouncementData", ""},
    {5, "endTimeMoment", ""},
    {6, "endTimeMoment100ms", ""},
    {7, "announcementLogic", "PN"},
    {8, "announcementData", "AD"},
    {9, "communityGroupData2", ""},
    {10, "accountGroup", ""},
    {11, "serviceOfferings", ""},
    {12, "immediateAnnouncement3VariableNr", ""},
    {14, "immediateAnnouncement4VariableNr", ""},
    {17, "releaseCauseCode", ""},
    {19, "cDRRequested", ""},
    {20, "serviceClass", ""},
    {21, "accountValueBeforeCall", ""},
    {22, "primaryInterExchangeCarrier", ""},
    {23, "familyAndFriendsIndicator", ""},
    {24, "accountNumber", ""},
    {25, "usageAccumulators1", ""},
    {26, "usageAccumulators2", ""},
    {27, "dedicatedAccountInformation2", ""},
    {28, "dedicatedAccountValueBeforeCall2", ""},
    {29, "communityGroupData3", ""},
    {30, "triggerTime", ""},
};

// Argument lists of 122, 248, 249 and 250, and result lists of 248, 249 and 250 (names only)
constexpr SabrelAttribute kList23[] = {
    {11, "triggerTime", ""},
    {12, "CAP2inHPLMN", ""},
    {13, "correlationId", ""},
    {14, "startOfCall", ""},
    {15, "durationOfLastPeriod", ""},
    {16, "durationOfLastPeriod100ms", ""},
    {17, "finalChargableDuration", ""},
    {18, "finalChargableDuration100ms", ""},
    {19, "familyAndFriendsIndicator", ""},
    {20, "accountValueBeforeCall", ""},
    {21, "callSetUpResultCode", ""},
    {22, "usageAccumulators1", ""},
    {23, "usageAccumulators2", ""},
    {24, "dedicatedAccountInformation2", ""},
    {25, "communityGroupData2", ""},
    {26, "serviceOfferings", ""},
    {27, "accumulatedChargeOfCall", ""},
    {28, "communityGroupData3", ""},
};

// Result list of 122 (names only)
constexpr SabrelAttribute kList24[] = {
    {0, "finalReportResultCode", ""},           {1, "finalChargeOfCall", ""},
    {2, "accountValueAfterCall", ""},           {3, "usageAccumulatorDelta", ""},
    {4, "dedicatedAccountValueAfterCall2", ""}, {5, "dedicatedAccountInformation2", ""},
    {6, "accumulatedChargedDuration", ""},
};

// Argument list of 233 (names only)
constexpr SabrelAttribute kList25[] = {
    {11, "accountOrder", ""}, {12, "triggerTime", ""}, {13, "CAP2inHPLMN", ""},
    {14, "extInt1-4", ""},    {15, "extText", ""},
};

// Result list of 233
constexpr SabrelAttribute kList26[] = {
    {0, "firstInterrogationResultCode", "R1"},
    {1, "correlationId", ""},
    {2, "doNotSendReportAtCallSetUpFailure", ""},
    {3, "sendReportAtEndOfTollFreeCallSetUp", ""},
    {4, "midAnnouncementData", ""},
    {5, "endTimeMoment", ""},
    {6, "endTimeMoment100ms", ""},
    {7, "announcementLogic", ""},
    {8, "announcementData", ""},
    {10, "accountGroup", ""},
    {11, "serviceOfferings", ""},
    {12, "immediateAnnouncement3VariableNr", ""},
    {14, "immediateAnnouncement4VariableNr", ""},
    {15, "categorizationInformation", ""},
    {17, "releaseCauseCode", ""},
    {19, "cDRRequested", ""},
    {20, "serviceClass", ""},
    {21, "accountValueBeforeCall15", ""},
    {22, "primaryInterExchangeCarrier", ""},
    {23, "familyAndFriendsIndicator", ""},
    {24, "accountNumber", ""},
    {25, "usageAccumulatorsID", ""},
    {26, "usageAccumulatorsValue", ""},
    {27, "dedicatedAccountInformation3", ""},
    {28, "dedicatedAccountValueBeforeCall3", ""},
    {29, "communityGroupData3", ""},
};

// Argument lists of 234, 237, 240 and 243 (names only)
constexpr SabrelAttribute kList27[] = {
    {11, "extInt1-4", ""},
    {12, "extText", ""},
    {13, "gPRSQoS", ""},
    {14, "sMSDeliveryStatus", ""},
    {15, "serviceProviderId", ""},
    {16, "correlationId", ""},
    {17, "triggerTime", ""},
    {18, "reservationLifeTime", ""},
    {19, "deductionTime", ""},
    {20, "durationOfLastPeriod", ""},
    {21, "accumulatedDuration", ""},
    {22, "unitType", ""},
    {23, "familyAndFriendsIndicator", ""},
    {24, "accountValueBeforeCall15", ""},
    {25, "usageAccumulatorsID", ""},
    {26, "usageAccumulatorsValue", ""},
    {27, "dedicatedAccountInformation3", ""},
    {28, "communityGroupData2", ""},
    {29, "serviceOfferings", ""},
    {30, "accumulatedChargeOfCall15", ""},
};

// Result lists of 234, 237, 240 and 243 (names only)
constexpr SabrelAttribute kList28[] = {
    {0, "intermediateInterrogationResultCode", ""},
    {1, "correlationId", ""},
    {2, "endTimeMoment100ms", ""},
    {3, "accumulatedChargeOfCall15", ""},
    {4, "usageAccumulatorDelta", ""},
    {5, "dedicatedAccountInformation3", ""},
    {6, "accountValueAfterCall15", ""},
    {7, "dedicatedAccountValueAfterCall3", ""},
    {8, "accumulatedChargedDuration", ""},
    {9, "categorizationInformation", ""},
    {10, "ratedDurations", ""},
};

// Argument lists of 235, 238, 241 and 244 (names only)
constexpr SabrelAttribute kList29[] = {
    {11, "extInt1-4", ""},
    {12, "extText", ""},
    {13, "gPRSQoS", ""},
    {14, "sMSDeliveryStatus", ""},
    {15, "serviceProviderId", ""},
    {16, "correlationId", ""},
    {17, "callSetUpResultCode", ""},
    {18, "triggerTime", ""},
    {19, "durationOfLastPeriod", ""},
    {20, "finalChargableDuration", ""},
    {21, "unitType", ""},
    {22, "familyAndFriendsIndicator", ""},
    {23, "accountValueBeforeCall15", ""},
    {24, "usageAccumulatorsID", ""},
    {25, "usageAccumulatorsValue", ""},
    {26, "dedicatedAccountInformation3", ""},
    {27, "communityGroupData2", ""},
    {28, "serviceOfferings", ""},
    {29, "accumulatedChargeOfCall15", ""},
};

// Result lists of 235, 238, 241 and 244 (names only)
constexpr SabrelAttribute kList30[] = {
    {0, "finalReportResultCode", ""},
    {1, "finalChargeOfCall15", ""},
    {2, "accountValueAfterCall15", ""},
    {3, "usageAccumulatorDelta", ""},
    {4, "dedicatedAccountValueAfterCall3", ""},
    {5, "dedicatedAccountInformation3", ""},
    {6, "accumulatedChargedDuration", ""},
    {7, "categorizationInformation", ""},
    {8, "ratedDurations", ""},
};

// Argument lists of 236, 239 and 242 (names only)
constexpr SabrelAttribute kList31[] = {
    {11, "extInt1-4", ""},         {12, "extText", ""},
    {13, "gPRSQoS", ""},           {14, "sMSDeliveryStatus", ""},
    {15, "serviceProviderId", ""}, {16, "accountOrder", ""},
    {17, "triggerTime", ""},       {18, "reservationLifeTime", ""},
    {19, "deductionTime", ""},     {20, "unitType", ""},
};

// Result lists of 236, 239 and 242 (names only)
constexpr SabrelAttribute kList32[] = {
    {0, "firstInterrogationResultCode", ""},
    {1, "correlationId", ""},
    {2, "doNotSendReportAtCallSetUpFailure", ""},
    {3, "sendReportAtEndOfTollFreeCallSetUp", ""},
    {4, "endTimeMoment100ms", ""},
    {5, "cDRRequested", ""},
    {6, "serviceClass", ""},
    {7, "accountValueBeforeCall15", ""},
    {8, "familyAndFriendsIndicator", ""},
    {9, "accountNumber", ""},
    {10, "usageAccumulatorsID", ""},
    {11, "usageAccumulatorsValue", ""},
    {12, "dedicatedAccountInformation3", ""},
    {13, "dedicatedAccountValueBeforeCall3", ""},
    {14, "communityGroupData2", ""},
    {15, "accountGroup", ""},
    {16, "serviceOfferings", ""},
    {17, "categorizationInformation", ""},
};

// Argument list of 245
constexpr SabrelAttribute kList33[] = {
    {11, "accountOrder", "AO"}, {12, "triggerTime", "DT"}, {13, "CAP2inHPLMN", "F"},
    {14, "extInt1-4", "XI"},    {15, "extText", "TX"},
};

// Result list of 245
constexpr SabrelAttribute kList34[] = {
    {0, "firstInterrogationResultCode", "R1"},
    {1, "correlationId", "L"},
    {2, "doNotSendReportAtCallSetUpFailure", "F"},
    {3, "sendReportAtEndOfTollFreeCallSetUp", "F"},
    {4, "midAnnouncementData", ""},
    {5, "endTimeMoment", "S"},
    {6, "endTimeMoment100ms", "M"},
    {7, "announcementLogic", "AL"},
    {8, "announcementData", "AD"},
    {9, "individualPriceFactorHistory", ""},
    {10, "accountGroup", ""},
    {11, "serviceOfferings", ""},
    {12, "immediateAnnouncement3VariableNr", ""},
    {14, "immediateAnnouncement4VariableNr", ""},
    {15, "categorizationInformation", ""},
    {17, "releaseCauseCode", ""},
    {19, "cDRRequested", "F"},
    {20, "serviceClass", "I"},
    {21, "accountValueBeforeCall15", ""},
    {22, "primaryInterExchangeCarrier", ""},
    {23, "familyAndFriendsIndicator", "FF"},
    {24, "accountNumber", ""},
    {25, "usageAccumulatorsID", ""},
    {26, "usageAccumulatorsValue", ""},
    {27, "dedeicatedAccountInformation3", ""},
    {28, "dedicatedAccountValueBeforeCall3", ""},
    {29, "communityGroupData3", ""},
    {30, "triggerTime (PC:06452, PC:01600)", "DT"},
};

// Argument list of 246
constexpr SabrelAttribute kList35[] = {
    {11, "triggerTime", "DT"},
    {12, "CAP2inHPLMN", "F"},
    {13, "correlationId", "L"},
    {14, "startOfCall", "DT"},
    {15, "durationOfLastPeriod", "S"},
    {16, "durationOfLastPeriod100ms", "M"},
    {17, "accumulatedDuration", "S"},
    {18, "accumulatedDuration100ms", "M"},
    {19, "familyAndFriendsIndicator", "FF"},
    {20, "accountValueBeforeCall15", ""},
    {21, "usageAccumulatorsID", ""},
    {23, "usageAccumulatorsValue", ""},
    {24, "individualPriceFactorHIstory", ""},
    {25, "serviceOfferings", ""},
    {26, "accumulatedChargeOfCall15", ""},
    {27, "communityGroupData3", ""},
    {28, "extInt1-4", "XI"},
    {29, "extText", "TX"},
};

// Result list of 246
constexpr SabrelAttribute kList36[] = {
    {0, "intermediateInterrogationResultCode", "R2"},
    {1, "correlationId", "L"},
    {2, "midAnnouncementData", ""},
    {3, "endTimeMoment", ""},
    {4, "endTimeMoment100ms", ""},
    {5, "announcementLogic", ""},
    {6, "announcementData", ""},
    {7, "categorizationInformation", ""},
    {8, "ratedDuration", ""},
    {9, "individualPriceFactorHistory", ""},
    {10, "immediateAnnouncement3VariableNumber", ""},
    {12, "immediateAnnouncement4VariableNumber", ""},
    {15, "releaseCauseCode", ""},
    {16, "accumulatedChargeOfCall15", ""},
    {17, "usageAccumulatorDelta", ""},
    {18, "dedicatedAccountInformation3", ""},
    {19, "accountValueAfterCall15", ""},
    {20, "dedicatedAccountValueAfterCall3", ""},
    {21, "accumulatedChargeDuration", ""},
};

// Argument list of 247
constexpr SabrelAttribute kList37[] = {
    {11, "triggerTime", "DT"},
    {12, "CAP2inHPLMN", "F"},
    {13, "correlationId", "L"},
    {14, "startOfCall", "DT"},
    {15, "durationOfLastPeriod", "S"},
    {16, "durationOfLastPeriod100ms", "M"},
    {17, "finalChargeableDuration", "S"},
    {18, "finalChargeableDuration100ms", "M"},
    {19, "familyAndFriendsIndicators", "FF"},
    {20, "accountValueBeforeCall15", ""},
    {21, "callSetupResultCode", ""},
    {22, "usageAccumulatorsID", ""},
    {23, "usageAccumulatorsValue", ""},
    {24, "dedicatedAccountInformation3", ""},
    {25, "individualPriceFactorHistory", ""},
    {26, "serviceOfferings", ""},
    {27, "accumulatedChargeOfCall15", ""},
    {28, "communityGroupData3", ""},
    {29, "extInt1-4", "XI"},
    {30, "extText", "TX"},
};

// Result list of 247
constexpr SabrelAttribute kList38[] = {
    {0, "finalReportResultCode", "R3"},
    {1, "finalChargeOfCall15", ""},
    {2, "accountValueAfterCall15", ""},
    {3, "usageAccumulatorDelta", ""},
    {4, "dedicatedAccountValueAfterCall3", ""},
    {5, "dedicatedAccountInformation3", ""},
    {6, "accumulatedChargedDuration", ""},
    {7, "categorizationInformation", ""},
    {8, "ratedDurations", ""},
    {9, "individualPriceFactorHistory", ""},
};

constexpr SabrelList kLists[] = {
    {SabrelHead::kNone, kList0},     {SabrelHead::kNone, kList1},
    {SabrelHead::kNone, kList2},     {SabrelHead::kNone, kList3},
    {SabrelHead::kNone, kList4},     {SabrelHead::kNone, kList5},
    {SabrelHead::kNone, kList6},     {SabrelHead::kNone, kList7},
    {SabrelHead::kNone, kList8},     {SabrelHead::kNone, kList9},
    {SabrelHead::kNone, kList10},    {SabrelHead::kNone, kList11},
    {SabrelHead::kNone, kList12},    {SabrelHead::kNone, kList13},
    {SabrelHead::kNone, kList14},    {SabrelHead::kNone, kList15},
    {SabrelHead::kNone, kList16},    {SabrelHead::kDecoded, kList17},
    {SabrelHead::kNone, kList18},    {SabrelHead::kDecoded, kList19},
    {SabrelHead::kDecoded, kList20}, {SabrelHead::kDecoded, kList21},
    {SabrelHead::kNone, kList22},    {SabrelHead::kNamesOnly, kList23},
    {SabrelHead::kNone, kList24},    {SabrelHead::kNamesOnly, kList25},
    {SabrelHead::kNone, kList26},    {SabrelHead::kNamesOnly, kList27},
    {SabrelHead::kNone, kList28},    {SabrelHead::kNamesOnly, kList29},
    {SabrelHead::kNone, kList30},    {SabrelHead::kNamesOnly, kList31},
    {SabrelHead::kNone, kList32},    {SabrelHead::kDecodedAllNumbers, kList33},
    {SabrelHead::kNone, kList34},    {SabrelHead::kDecodedAllNumbers, kList35},
    {SabrelHead::kNone, kList36},    {SabrelHead::kDecoded, kList37},
    {SabrelHead::kNone, kList38},
};

constexpr SabrelListKey kKeys[] = {
    {0, SabrelDirection::kResult, 0},      {1, SabrelDirection::kResult, 1},
    {2, SabrelDirection::kResult, 2},      {10, SabrelDirection::kResult, 3},
    {11, SabrelDirection::kResult, 4},     {12, SabrelDirection::kResult, 5},
    {30, SabrelDirection::kResult, 6},     {31, SabrelDirection::kResult, 7},
    {32, SabrelDirection::kResult, 8},     {40, SabrelDirection::kResult, 9},
    {41, SabrelDirection::kResult, 10},    {42, SabrelDirection::kResult, 5},
    {50, SabrelDirection::kArgument, 11},  {50, SabrelDirection::kResult, 12},
    {51, SabrelDirection::kArgument, 13},  {51, SabrelDirection::kResult, 14},
    {52, SabrelDirection::kArgument, 15},  {52, SabrelDirection::kResult, 16},
    {100, SabrelDirection::kArgument, 17}, {100, SabrelDirection::kResult, 18},
    {101, SabrelDirection::kArgument, 19}, {101, SabrelDirection::kResult, 10},
    {102, SabrelDirection::kArgument, 20}, {102, SabrelDirection::kResult, 5},
    {120, SabrelDirection::kArgument, 21}, {120, SabrelDirection::kResult, 22},
    {121, SabrelDirection::kArgument, 19}, {121, SabrelDirection::kResult, 19},
    {122, SabrelDirection::kArgument, 23}, {122, SabrelDirection::kResult, 24},
    {233, SabrelDirection::kArgument, 25}, {233, SabrelDirection::kResult, 26},
    {234, SabrelDirection::kArgument, 27}, {234, SabrelDirection::kResult, 28},
    {235, SabrelDirection::kArgument, 29}, {235, SabrelDirection::kResult, 30},
    {236, SabrelDirection::kArgument, 31}, {236, SabrelDirection::kResult, 32},
    {237, SabrelDirection::kArgument, 27}, {237, SabrelDirection::kResult, 28},
    {238, SabrelDirection::kArgument, 29}, {238, SabrelDirection::kResult, 30},
    {239, SabrelDirection::kArgument, 31}, {239, SabrelDirection::kResult, 32},
    {240, SabrelDirection::kArgument, 27}, {240, SabrelDirection::kResult, 28},
    {241, SabrelDirection::kArgument, 29}, {241, SabrelDirection::kResult, 30},
    {242, SabrelDirection::kArgument, 31}, {242, SabrelDirection::kResult, 32},
    {243, SabrelDirection::kArgument, 27}, {243, SabrelDirection::kResult, 28},
    {244, SabrelDirection::kArgument, 29}, {244, SabrelDirection::kResult, 30},
    {245, SabrelDirection::kArgument, 33}, {245, SabrelDirection::kResult, 34},
    {246, SabrelDirection::kArgument, 35}, {246, SabrelDirection::kResult, 36},
    {247, SabrelDirection::kArgument, 37}, {247, SabrelDirection::kResult, 38},
    {248, SabrelDirection::kArgument, 23}, {248, SabrelDirection::kResult, 23},
    {249, SabrelDirection::kArgument, 23}, {249, SabrelDirection::kResult, 23},
    {250, SabrelDirection::kArgument, 23}, {250, SabrelDirection::kResult, 23},
};

constexpr SabrelAttribute kUssdCallBack[] = {
    {2, "callingPartyNumber", "N"},
    {3, "calledPartyNumber", "N"},
    {5, "locatinInformation", "PN"},
    {9, "serviceKey", "SK"},
};
constexpr SabrelList kUssdCallBackList{SabrelHead::kNone, kUssdCallBack};

// ---- Format codes ----

struct Format {
    std::string_view code;
    std::array<SabrelValueDecoder, 3> decoders;
    std::size_t count;
};

constexpr Format kFormats[] = {
    {"N", {DecodeNumberWithIndicators}, 1},
    {"PN", {DecodePlainNumber}, 1},
    {"A", {DecodeAmount}, 1},
    {"DT", {DecodeDateTimeWithZone}, 1},
    {"PIC", {DecodeCarrierPic}, 1},
    {"UD", {DecodeUsageAccumulatorDelta}, 1},
    {"U1", {DecodeUsageAccumulators1}, 1},
    {"U2", {DecodeUsageAccumulators2}, 1},
    {"DI", {DecodeDedicatedAccountId}, 1},
    {"DA", {DecodeDedicatedAccountInfo}, 1},
    {"XI", {DecodeExtensionIntegers}, 1},
    {"V", {DecodePlainNumber, DecodeAnnouncementDate, DecodeAmount}, 3},
    {"TC", {DecodeTrafficCase}, 1},
    {"TS", {DecodeTeleServiceCode}, 1},
    {"NI", {DecodeNetworkId}, 1},
    {"ST", {DecodeSubscriptionType}, 1},
    {"AO", {DecodeAccountOrder}, 1},
    {"UT", {DecodeUnitType}, 1},
    {"SMS", {DecodeSmsDeliveryStatus}, 1},
    {"CS", {DecodeCallSetUpResultCode}, 1},
    {"FF", {DecodeFamilyAndFriends}, 1},
    {"Q", {DecodeGprsQos}, 1},
    {"I", {DecodeInteger}, 1},
    {"I+T", {DecodeInteger, DecodeTimeOfDay}, 2},
    {"RL", {DecodeReservationLifeTime}, 1},
    {"S", {DecodeSeconds}, 1},
    {"F", {DecodeFlag}, 1},
    {"L", {DecodeLongInteger}, 1},
    {"M", {DecodeMilliSecond100}, 1},
    {"SK", {DecodeServiceKey}, 1},
    {"R1", {DecodeFirstInterrogationResult}, 1},
    {"R2", {DecodeIntermediateInterrogationResult}, 1},
    {"R3", {DecodeFinalReportResult}, 1},
    {"AL", {DecodeAnnouncementLogic}, 1},
    {"AD", {DecodeAnnouncementData}, 1},
    {"TX", {DecodeTextString}, 1},
};

// ---- Operations and versions ----

struct Version {
    std::int32_t firstCode;  // FirstInterrogation; the next two codes follow
    std::string_view text;
};

constexpr Version kVersions[] = {
    {0, "1"},    {20, "2"},     {30, "3"},   {40, "4"},     {50, "5"},   {60, "6"},
    {70, "7"},   {80, "8"},     {90, "9"},   {100, "10"},   {110, "11"}, {120, "12"},
    {130, "13"}, {133, "13.1"}, {140, "14"}, {143, "14.1"}, {150, "15"}, {233, "24"},
    {236, "25"}, {239, "26"},   {242, "27"}, {245, "28"},   {248, "29"},
};
constexpr std::array<std::string_view, 3> kOperations{"FirstInterrogation",
                                                      "IntermediateInterrogation", "FinalReport"};
constexpr std::int32_t kUssdCallBackId = 10;

}  // namespace

const SabrelList* FindSabrelList(std::int32_t applicationId, SabrelDirection direction) {
    for (const SabrelListKey& k : kKeys) {
        if (k.applicationId == applicationId && k.direction == direction) return &kLists[k.list];
    }
    return nullptr;
}

const SabrelList& SabrelUssdCallBackList() {
    return kUssdCallBackList;
}

std::optional<SabrelAttribute> FindSabrelAttribute(const SabrelList& list, int number) {
    if (list.head != SabrelHead::kNone && number >= 0 &&
        number < static_cast<int>(kHeadNames.size())) {
        const auto n = static_cast<std::size_t>(number);
        std::string_view format;
        if (list.head == SabrelHead::kDecoded) format = kHeadDecoded[n];
        if (list.head == SabrelHead::kDecodedAllNumbers) format = kHeadAllNumbers[n];
        return SabrelAttribute{number, kHeadNames[n], format};
    }
    const auto it = std::ranges::find(list.entries, number, &SabrelAttribute::number);
    if (it == list.entries.end()) return std::nullopt;
    return *it;
}

std::span<const SabrelValueDecoder> SabrelDecodersOf(std::string_view format) {
    for (const Format& f : kFormats) {
        if (f.code == format) return std::span(f.decoders).first(f.count);
    }
    return {};
}

std::string SabrelOperationName(std::int32_t applicationId) {
    if (applicationId == kUssdCallBackId) return "SetUpUSSDCB (Version 1)";
    for (const Version& v : kVersions) {
        const std::int32_t step = applicationId - v.firstCode;
        if (step >= 0 && step <= 2) {
            return std::string(kOperations[static_cast<std::size_t>(step)]) + " (Version " +
                   std::string(v.text) + ")";
        }
    }
    return "Unknown";
}

int SabrelAttributeNumber(std::string_view parameterName) {
    const auto dash = parameterName.find('-');
    if (dash == std::string_view::npos) return 0;
    int number = 0;
    for (std::size_t k = dash + 1; k < parameterName.size(); ++k) {
        const char c = parameterName[k];
        if (c < '0' || c > '9') break;
        // Attribute numbers are small; a run of digits longer than any of
        // them stays out of every list.
        number = std::min(number * 10 + (c - '0'), 1000000);
    }
    return number;
}

namespace {

void DecodeFromList(DecodeContext& ctx, const SabrelList* list, std::string_view parameterName,
                    std::string_view value, std::string_view labelType) {
    if (list == nullptr) return;
    const auto attribute = FindSabrelAttribute(*list, SabrelAttributeNumber(parameterName));
    if (!attribute) {
        ctx.Printer().PrintPlain("unknown");
        return;
    }
    for (const SabrelValueDecoder decode : SabrelDecodersOf(attribute->format)) {
        decode(ctx, value, attribute->name, labelType);
    }
    ctx.Printer().PrintPlain(attribute->name);
}

std::string ArgumentHeader(std::int32_t applicationId, std::string_view parameterName,
                           std::string_view value) {
    return "Argument : " + std::to_string(applicationId) + " " + std::string(parameterName) + " " +
           std::string(value);
}

}  // namespace

void DecodeArgumentAttribute(DecodeContext& ctx, std::int32_t applicationId,
                             std::string_view parameterName, std::string_view value,
                             std::string_view labelType) {
    ctx.Printer().PrintPlain(ArgumentHeader(applicationId, parameterName, value));
    DecodeFromList(ctx, FindSabrelList(applicationId, SabrelDirection::kArgument), parameterName,
                   value, labelType);
}

void DecodeResultAttribute(DecodeContext& ctx, std::int32_t applicationId,
                           std::string_view parameterName, std::string_view value,
                           std::string_view labelType) {
    ctx.Printer().PrintPlain("Result : AppID = " + std::to_string(applicationId) + ", " +
                             std::string(parameterName) + " " + std::string(value));
    DecodeFromList(ctx, FindSabrelList(applicationId, SabrelDirection::kResult), parameterName,
                   value, labelType);
}

void DecodeSetUpUssdCbAttribute(DecodeContext& ctx, std::int32_t applicationId,
                                std::string_view parameterName, std::string_view value,
                                std::string_view labelType) {
    ctx.Printer().PrintPlain(ArgumentHeader(applicationId, parameterName, value));
    DecodeFromList(ctx, applicationId == kUssdCallBackId ? &kUssdCallBackList : nullptr,
                   parameterName, value, labelType);
}

// ---- The transaction memory ----

namespace {

std::string TagContents(DecodeContext& ctx, const std::string& label) {
    std::int16_t direction = -1;
    std::int16_t labelKind = 0;
    return ctx.Printer().GetAsn1TagContents(label, direction, labelKind);
}

std::string TransactionKey(std::string_view operationCode, std::string_view transactionId) {
    return "SABREL-" + std::string(operationCode) + "-" + std::string(transactionId);
}

constexpr const char* kAppIdName = "AppID";

}  // namespace

void DecodeInterrogationOperation(DecodeContext& ctx, ScriptHost& host, std::string_view value) {
    const std::int32_t applicationId = host.Hex2Decimal(value);
    const std::string otid = TagContents(ctx, "otid");
    const std::string operationCode = TagContents(ctx, "operationCode");
    if (otid.empty()) return;
    host.VarSave(TransactionKey(operationCode, otid), kAppIdName, std::string(value), 0);
    ctx.Printer().PrintPlain("applicationId : " + SabrelOperationName(applicationId));
}

void DecodeInterrogationAttribute(DecodeContext& ctx, ScriptHost& host, std::string_view value,
                                  std::string_view parameterName, std::string_view labelType) {
    const std::string otid = TagContents(ctx, "otid");
    const std::string operationCode = TagContents(ctx, "operationCode");
    SabrelDirection direction = SabrelDirection::kArgument;
    std::string remembered;
    if (!otid.empty()) {
        remembered = host.VarRead(TransactionKey(operationCode, otid), kAppIdName);
    } else {
        const std::string dtid = TagContents(ctx, "dtid");
        if (dtid.empty()) return;
        remembered = host.VarRead(TransactionKey(operationCode, dtid), kAppIdName);
        direction = SabrelDirection::kResult;
    }
    if (remembered.empty()) return;
    const std::int32_t applicationId = host.Hex2Decimal(remembered);
    if (direction == SabrelDirection::kResult) {
        DecodeResultAttribute(ctx, applicationId, parameterName, value, labelType);
    } else if (operationCode == "10") {
        DecodeArgumentAttribute(ctx, applicationId, parameterName, value, labelType);
    } else if (operationCode == "15") {
        DecodeSetUpUssdCbAttribute(ctx, applicationId, parameterName, value, labelType);
    }
}

// The keyword entries of the interpretation.
void DecodeInterrogationOperation(const ParameterValue& v) {
    DecodeInterrogationOperation(v.ctx, v.host, v.value);
}

void DecodeInterrogationAttribute(const ParameterValue& v) {
    DecodeInterrogationAttribute(v.ctx, v.host, v.value, v.name, v.labelType);
}

}  // namespace quorvan
