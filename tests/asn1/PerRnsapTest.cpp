// RNSAP with the module file of the program folder: it loads and links
// cleanly, and messages that Erlang's encoder builds from the standard
// modules decode to the same values with us and with tshark.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asn1/Asn1Class.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "asn1/RanapRnsap.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/asn1/RnsapFixture.h"
#include "tests/asn1/ToolRun.h"
#include "tests/support/CorpusFolder.h"

namespace {

using namespace rnsaptest;

TEST_F(RnsapModule, LoadsWithoutABoxAndLinksEveryReference) {
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
    host_.ClearText();
    store_.VerifyLinks();
    EXPECT_EQ(host_.Text().find("has no link"), std::string::npos) << host_.Text();
    // Every IE id named in an object resolves to a value, every procedure
    // object to its code and mode.
    int procedures = 0;
    for (std::size_t i = 0; i < store_.Module(0).DefinitionCount(); ++i) {
        auto& def = store_.Module(0).Definition(i);
        if (def.blnClassValid != -1 || !def.ptrCAsn1Class) continue;
        for (const auto& record : def.ptrCAsn1Class->Objects()) {
            for (const auto& slot : record.slots)
                if (slot.strSlotValue.rfind("id-", 0) == 0) {
                    EXPECT_FALSE(slot.strSlotIdValue.empty()) << slot.strSlotValue;
                }
            if (record.id.rfind("{procedureCode:", 0) == 0) {
                ++procedures;
                EXPECT_NE(record.idValue.find(','), std::string::npos) << record.name;
            }
        }
    }
    EXPECT_GE(procedures, 10);
}

TEST_F(RnsapModule, ConstantsHoldTheStandardValues) {
    const std::string constants =
        quorvan::testsupport::CorpusPath("asn1/rnsap-25423/RNSAP-Constants.asn");
    if (constants.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    // "name Type ::= value" lines of the standard.
    std::map<std::string, std::string> standard;
    std::ifstream in(constants);
    std::ifstream common(constants.substr(0, constants.rfind('/')) + "/RNSAP-CommonDataTypes.asn");
    std::string line;
    while (std::getline(in, line) || std::getline(common, line)) {
        const auto assign = line.find("::=");
        if (assign == std::string::npos || line.empty() || !std::isalpha(line[0])) continue;
        const std::string name = line.substr(0, line.find_first_of(" \t"));
        std::string value = Split(line.substr(assign + 3) + "-", '-').front();
        value.erase(0, value.find_first_not_of(" \t"));
        value.erase(value.find_last_not_of(" \t") + 1);
        standard[name] = value;
    }
    standard["maxNrOfRLSets"] = standard["maxNrOfRLs"];
    int checked = 0;
    for (std::size_t i = 0; i < store_.Module(0).DefinitionCount(); ++i) {
        const auto& def = store_.Module(0).Definition(i);
        const std::string name = def.DefName.empty() ? def.VarName : def.DefName;
        if (def.DefTag.blnDefValue != -1) continue;
        const auto found = standard.find(name);
        ASSERT_NE(found, standard.end()) << name;
        EXPECT_EQ(def.DefTag.strDefValue, found->second) << name;
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

// The words of an ASN.1 text (names, numbers, keywords), in order.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// The class of an object or object set ("name CLASS ::= ..."), or "".
std::string ClassOf(const std::string& definition) {
    const auto head = Words(definition.substr(0, definition.find("::=")));
    return head.size() == 2 ? head[1] : "";
}

// The objects of an object set, sorted, each as its words ("ID id-x
// CRITICALITY reject TYPE X PRESENCE optional"); a set of procedures gives
// their names, and a set named in a set stands for its objects.
std::vector<std::string> SetObjects(const std::map<std::string, std::string>& definitions,
                                    const std::string& name) {
    const auto words = Words(definitions.at(name));
    const std::string kind = ClassOf(definitions.at(name));
    const bool procedures = kind == "RNSAP-ELEMENTARY-PROCEDURE";
    std::vector<std::string> objects;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "...") continue;
        const auto nested = definitions.find(word);
        if (nested != definitions.end() && ClassOf(nested->second) == kind) {
            const auto more = SetObjects(definitions, word);
            objects.insert(objects.end(), more.begin(), more.end());
        } else if (procedures || word == "ID" || objects.empty()) {
            objects.push_back(word);
        } else {
            objects.back() += " " + word;
        }
    }
    std::sort(objects.begin(), objects.end());
    return objects;
}

// The definitions of the standard modules and of ours by name (the first of
// two alike named).
struct Definitions {
    std::map<std::string, std::string> standard;
    std::map<std::string, std::string> ours;
};
Definitions StandardAndOurs(const std::string& corpus) {
    Definitions d;
    for (auto& [name, text] : ModuleDefinitions(StandardFiles(corpus)))
        d.standard.emplace(name, text);
    for (auto& [name, text] : ModuleDefinitions({ModulePath()})) d.ours.emplace(name, text);
    return d;
}

TEST(RnsapModuleFile, ObjectSetsHoldTheObjectsOfTheStandard) {
    const std::string corpus = quorvan::testsupport::CorpusPath("asn1/rnsap-25423");
    if (corpus.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    const auto [standard, ours] = StandardAndOurs(corpus);
    int sets = 0;
    for (const auto& [name, text] : standard) {
        // "name CLASS ::= {...}": sets and objects of the classes.
        if (!ClassOf(text).starts_with("RNSAP-") || !ours.contains(name)) continue;
        EXPECT_EQ(SetObjects(ours, name), SetObjects(standard, name)) << name;
        ++sets;
    }
    EXPECT_GT(sets, 1000);
}

TEST(RnsapModuleFile, DefinesEveryNameOfTheStandard) {
    const std::string corpus = quorvan::testsupport::CorpusPath("asn1/rnsap-25423");
    if (corpus.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    const auto [standard, ours] = StandardAndOurs(corpus);
    std::map<std::string, int> uses;
    for (const auto& [name, text] : standard)
        for (const auto& word : Words(text)) ++uses[word];
    for (const auto& [name, text] : standard) {
        if (ours.contains(name)) continue;
        // Reserved ids, the procedure classes (one set here) and the
        // constants nothing refers to are left out.
        if (name.starts_with("id-Unused-") || name.starts_with("RNSAP-ELEMENTARY-PROCEDURES-"))
            continue;
        if ((name.starts_with("id-") || name.starts_with("max")) && uses[name] == 1) continue;
        ADD_FAILURE() << name << " is not defined";
    }
}

TEST_F(RnsapModule, ProcedureIdSelectsTheObjectOfCodeAndMode) {
    // radioLinkDeletion (15, common), transaction 3, RLs 5 and 31.
    const Decoded d = Decode("000f4018120000 01007d800b100072 80010a007280013e");
    EXPECT_EQ(d.Join("procedureCode"), "15");
    EXPECT_EQ(d.JoinNames("ddMode"), "common");
    EXPECT_EQ(d.Join("id"), "125,114,114");
    EXPECT_EQ(d.Join("rL-ID"), "5,31");
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

// ---- Against Erlang's encoder and tshark ----

// The procedures the comparison encodes.
struct ComparedProcedures {
    static constexpr const char* kName = "common";
    static constexpr const char* kList =
        "radioLinkDeletion | reset | uplinkSignallingTransferFDD | downlinkSignallingTransfer | "
        "relocationCommit | paging | radioLinkFailure | radioLinkRestoration | errorIndication | "
        "synchronisedRadioLinkReconfigurationCommit | compressedModeCommandFDD | "
        "dedicatedMeasurementFailure | commonMeasurementTermination | iurDeactivateTrace | "
        "downlinkPowerControlFDD | radioLinkCongestion | commonMeasurementInitiation | "
        "commonMeasurementReporting";
};
using RnsapErlangCommon = RnsapErlang<ComparedProcedures>;

TEST_F(RnsapErlangCommon, EncodedMessagesDecodeAlikeWithTshark) {
    const std::string field = "{'ProtocolIE-Field', ";
    const std::vector<Message> messages = {
        {"radio link deletion request",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 15, common}, reject, "
         "{shortTransActionId, 3}, {'RadioLinkDeletionRequest', [" +
             field + "125, notify, [" + field +
             "114, notify, {'RL-Information-RL-DeletionRqst', 5, " + "asn1_NOVALUE}}, " + field +
             "114, notify, {'RL-Information-RL-DeletionRqst', 31, asn1_NOVALUE}}]}], "
             "asn1_NOVALUE}}}",
         {{"rL-ID", "rnsap.rL_ID"}}},
        {"radio link deletion response",
         "{successfulOutcome, {'SuccessfulOutcome', {'ProcedureID', 15, common}, reject, "
         "{longTransActionId, 4000}, {'RadioLinkDeletionResponse', [" +
             field +
             "20, ignore, {'CriticalityDiagnostics', {'ProcedureID', 15, common}, "
             "'initiating-message', reject, asn1_NOVALUE, "
             "[{'CriticalityDiagnostics-IE-List_SEQOF', "
             "reject, 114, 2, asn1_NOVALUE}], asn1_NOVALUE}}], asn1_NOVALUE}}}",
         {{"iE-ID", "rnsap.iE_ID"},
          {"repetitionNumber", "rnsap.repetitionNumber"},
          {"triggeringMessage", "rnsap.triggeringMessage"},
          {"transactionID longTransActionId", "rnsap.longTransActionId"}}},
        {"reset request",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 35, common}, reject, "
         "{shortTransActionId, 1}, {'ResetRequest', [" +
             field + "245, reject, 4000}, " + field +
             "244, reject, {context, {'ContextList-Reset', [" + field +
             "211, reject, {'ContextInfoItem-Reset', {sRNTI, 1048575}, asn1_NOVALUE}}, " + field +
             "211, reject, {'ContextInfoItem-Reset', {dRNTI, 77}, asn1_NOVALUE}}], " +
             "asn1_NOVALUE}}}], asn1_NOVALUE}}}",
         {{"Value", "rnsap.RNC_ID"},
          {"contextType-Reset sRNTI", "rnsap.sRNTI"},
          {"contextType-Reset dRNTI", "rnsap.dRNTI"}}},
        {"uplink signalling transfer FDD",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 25, fdd}, ignore, "
         "{shortTransActionId, 9}, {'UplinkSignallingTransferIndicationFDD', [" +
             field + "166, ignore, {'UC-ID', 12, 40000, asn1_NOVALUE}}, " + field +
             "156, ignore, {'SAI', <<16#62,16#F2,16#10>>, <<16#12,16#34>>, <<16#56,16#78>>, "
             "asn1_NOVALUE}}, " +
             field +
             "232, ignore, [{'GA-Cell_SEQOF', {'GeographicalCoordinate', south, 8388607, -8388608, "
             "asn1_NOVALUE}, asn1_NOVALUE}]}, " +
             field + "7, ignore, 65535}, " + field + "155, ignore, 123456}, " + field +
             "25, ignore, 200}, " + field + "279, ignore, 'sTTD-not-Supported'}, " + field +
             "276, ignore, 'closedLoop-Mode1-Supported'}, " + field +
             "185, ignore, {'URA-Information', 77, 'multiple-URAs-exist', "
             "[{'RNCsWithCellsInTheAccessedURA-Item', 4095, asn1_NOVALUE}], asn1_NOVALUE}}, " +
             field +
             "85, ignore, <<1:1,0:1,1:1,1:1,0:1,0:1,1:1,1:1,1:1,1:1,1:1>>}], "
             "asn1_NOVALUE}}}",
         {{"c-ID", "rnsap.c_ID"},
          {"rNC-ID", "rnsap.rNC_ID"},
          {"Value", "rnsap.C_RNTI rnsap.S_RNTI rnsap.PropagationDelay"},
          {"latitude", "rnsap.latitude"},
          {"longitude", "rnsap.longitude"},
          {"uRA-ID", "rnsap.uRA_ID"}}},
        {"downlink signalling transfer",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 5, common}, ignore, "
         "{shortTransActionId, 0}, {'DownlinkSignallingTransferRequest', [" +
             field + "6, ignore, 513}, " + field + "21, ignore, 1000000}, " + field +
             "22, ignore, 'not-release-D-RNTI'}, " + field +
             "85, ignore, <<16#0A,16#0B,16#0C>>}], asn1_NOVALUE}}}",
         {{"Value", "rnsap.C_ID rnsap.D_RNTI"}}},
        {"paging request",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 11, common}, ignore, "
         "{shortTransActionId, 2}, {'PagingRequest', [" +
             field + "102, ignore, {cell, {'Cell-PagingRqst', 4321, asn1_NOVALUE}}}, " + field +
             "157, ignore, 17}, " + field + "155, ignore, 99}, " + field +
             "84, ignore, <<16#21,16#43,16#65,16#87>>}, " + field + "70, ignore, 9}, " + field +
             "23, ignore, {'CNOriginatedPage-PagingRqst', 'terminating-background-call', "
             "'ps-domain', 'p-tmsi-gsm-map', asn1_NOVALUE}}], asn1_NOVALUE}}}",
         {{"c-ID", "rnsap.c_ID"},
          {"Value", "rnsap.RNC_ID rnsap.S_RNTI rnsap.DRXCycleLengthCoefficient"},
          {"pagingCause", "rnsap.pagingCause"}}},
        {"radio link failure indication",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 16, common}, ignore, "
         "{shortTransActionId, 127}, {'RadioLinkFailureIndication', [" +
             field + "153, ignore, {rL, {'RL-RL-FailureInd', [" + field +
             "115, ignore, {'RL-Information-RL-FailureInd', 3, {radioNetwork, "
             "'synchronisation-failure'}, asn1_NOVALUE}}, " +
             field +
             "115, ignore, {'RL-Information-RL-FailureInd', 4, {radioNetwork, "
             "'relocation-target-not-allowed'}, asn1_NOVALUE}}], asn1_NOVALUE}}}], "
             "asn1_NOVALUE}}}",
         {{"rL-ID", "rnsap.rL_ID"},
          {"cause", "=synchronisation-failure,relocation-target-not-allowed"}}},
        {"radio link restore indication",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 18, common}, ignore, "
         "{shortTransActionId, 8}, {'RadioLinkRestoreIndication', [" +
             field + "154, ignore, {'rL-Set', {'RL-Set-RL-RestoreInd', [" + field +
             "147, ignore, {'RL-Set-Information-RL-RestoreInd', 30, asn1_NOVALUE}}], "
             "asn1_NOVALUE}}}], asn1_NOVALUE}}}",
         {{"rL-Set-ID", "rnsap.rL_Set_ID"}}},
        {"relocation commit",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 20, common}, ignore, "
         "{shortTransActionId, 6}, {'RelocationCommit', [" +
             field + "21, ignore, 42}, " + field +
             "109, ignore, <<16#DE,16#AD,16#BE,16#EF>>}], asn1_NOVALUE}}}",
         {{"Value", "rnsap.D_RNTI"}}},
        {"error indication",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 6, common}, ignore, "
         "{shortTransActionId, 5}, {'ErrorIndication', [" +
             field +
             "11, ignore, {protocol, 'abstract-syntax-error-falsely-constructed-message'}}], [" +
             "{'ProtocolExtensionField', 155, ignore, 7}]}}}",
         {{"Value protocol", "rnsap.protocol"}, {"Extension", "rnsap.S_RNTI"}}},
        {"radio link reconfiguration commit",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 22, common}, ignore, "
         "{shortTransActionId, 11}, {'RadioLinkReconfigurationCommit', [" +
             field + "8, ignore, 250}, " + field +
             "193, ignore, {'Active-Pattern-Sequence-Information', 17, "
             "[{'Transmission-Gap-Pattern-Sequence-Status-List_SEQOF', 6, 511, 3, asn1_NOVALUE}], "
             "asn1_NOVALUE}}], asn1_NOVALUE}}}",
         {{"Value", "rnsap.CFN"},
          {"cMConfigurationChangeCFN", "rnsap.cMConfigurationChangeCFN"},
          {"tGPSID", "rnsap.tGPSID"},
          {"tGPRC", "rnsap.tGPRC"},
          {"tGCFN", "rnsap.tGCFN"}}},
        {"compressed mode command",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 2, fdd}, ignore, "
         "{shortTransActionId, 12}, {'CompressedModeCommand', [" +
             field +
             "193, ignore, {'Active-Pattern-Sequence-Information', 0, asn1_NOVALUE, "
             "asn1_NOVALUE}}], asn1_NOVALUE}}}",
         {{"cMConfigurationChangeCFN", "rnsap.cMConfigurationChangeCFN"}}},
        {"dedicated measurement failure",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 7, common}, ignore, "
         "{shortTransActionId, 13}, {'DedicatedMeasurementFailureIndication', [" +
             field + "93, ignore, 1048575}, " + field +
             "11, ignore, {misc, 'hardware-failure'}}], asn1_NOVALUE}}}",
         {{"Value", "rnsap.MeasurementID"}, {"Value misc", "rnsap.misc"}}},
        {"common measurement termination",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 29, common}, ignore, "
         "{shortTransActionId, 14}, {'CommonMeasurementTerminationRequest', [" +
             field + "93, ignore, 65536}], asn1_NOVALUE}}}",
         {{"Value", "rnsap.MeasurementID"}}},
        {"iur deactivate trace",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 43, common}, ignore, "
         "{shortTransActionId, 15}, {'IurDeactivateTrace', [" +
             field + "21, ignore, 5}, " + field +
             "550, ignore, <<16#AB,16#CD,16#EF>>}], asn1_NOVALUE}}}",
         {{"Value", "rnsap.D_RNTI"}, {"Value", "=D-RNTI,TraceReference"}}},
        {"downlink power control",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 3, fdd}, ignore, "
         "{shortTransActionId, 16}, {'DL-PowerControlRequest', [" +
             field + "107, ignore, individual}, " + field + "68, ignore, [" + field +
             "69, ignore, {'DL-ReferencePowerInformation-DL-PC-Rqst', 2, -350, asn1_NOVALUE}}, " +
             field +
             "69, ignore, {'DL-ReferencePowerInformation-DL-PC-Rqst', 3, 150, "
             "asn1_NOVALUE}}]}, " +
             field + "91, ignore, 10}, " + field + "90, ignore, 256}, " + field +
             "194, ignore, 0}], asn1_NOVALUE}}}",
         {{"dl-Reference-Power", "rnsap.dl_Reference_Power"},
          {"Value", "rnsap.MaxAdjustmentStep rnsap.AdjustmentPeriod rnsap.ScaledAdjustmentRatio"}}},
        {"radio link congestion",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 34, common}, ignore, "
         "{shortTransActionId, 17}, {'RadioLinkCongestionIndication', [" +
             field + "18, ignore, 'uTRAN-semistatic-resources'}, " + field + "56, ignore, [" +
             field + "55, ignore, {'RL-InformationItem-RL-CongestInd', 7, [" + field +
             "38, ignore, {'DCH-Rate-InformationItem-RL-CongestInd', 200, "
             "{'Allowed-Rate-Information', asn1_NOVALUE, 32, asn1_NOVALUE}, asn1_NOVALUE}}], "
             "asn1_NOVALUE}}]}], asn1_NOVALUE}}}",
         {{"dCH-ID", "rnsap.dCH_ID"},
          {"allowed-DL-Rate", "rnsap.allowed_DL_Rate"},
          {"Value",
           "=CongestionCause uTRAN-semistatic-resources,RL-InformationList-RL-CongestInd,"
           "RL-InformationItem-RL-CongestInd,DCH-Rate-InformationItem-RL-CongestInd"}}},
        {"common measurement initiation request",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 27, common}, reject, "
         "{shortTransActionId, 20}, {'CommonMeasurementInitiationRequest', [" +
             field + "93, reject, 1234}, " + field +
             "282, reject, {cell, {'Cell-CM-Rqst', {'UC-ID', 100, 200, asn1_NOVALUE}, 3, "
             "asn1_NOVALUE, [{neighbouringFDDCellMeasurementInformation, "
             "{'NeighbouringFDDCellMeasurementInformation', {'UC-ID', 101, 201, asn1_NOVALUE}, "
             "10700, 300, asn1_NOVALUE}}, {neighbouringTDDCellMeasurementInformation, "
             "{'NeighbouringTDDCellMeasurementInformation', {'UC-ID', 102, 202, asn1_NOVALUE}, "
             "9000, 100, 14, {type2, {'MidambleShiftAndBurstType_type2', v6, {ueSpecificMidamble, "
             "5}}}, asn1_NOVALUE}}], asn1_NOVALUE}}}, " +
             field + "284, reject, load}, " + field + "92, reject, k4}, " + field +
             "152, reject, {eventA, {'EventA', {rscp, 77}, 600, asn1_NOVALUE}}}, " + field +
             "286, reject, 'fN-reporting-required'}], asn1_NOVALUE}}}",
         {{"uARFCN", "rnsap.uARFCN"},
          {"primaryScramblingCode", "rnsap.primaryScramblingCode"},
          {"cellParameterID", "rnsap.cellParameterID"},
          {"midambleAllocationMode ueSpecificMidamble", "rnsap.ueSpecificMidamble"},
          {"measurementTreshold rscp", "rnsap.rscp"},
          {"measurementHysteresisTime", "rnsap.measurementHysteresisTime"}}},
        {"common measurement initiation request, periodic",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 27, common}, reject, "
         "{shortTransActionId, 21}, {'CommonMeasurementInitiationRequest', [" +
             field + "93, reject, 99}, " + field +
             "282, reject, {cell, {'Cell-CM-Rqst', {'UC-ID', 1, 2, asn1_NOVALUE}, asn1_NOVALUE, "
             "asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE}}}, " +
             field + "284, reject, 'rT-load'}, " + field +
             "152, reject, {periodic, {'Periodic', {min, 60}, asn1_NOVALUE}}}, " + field +
             "286, reject, 'fN-reporting-not-required'}], asn1_NOVALUE}}}",
         {{"reportPeriodicity min", "rnsap.min"},
          {"Value",
           "=MeasurementID,CommonMeasurementObjectType-CM-Rqst,"
           "CommonMeasurementType rT-load,"
           "ReportCharacteristics,"
           "FNReportingIndicator "
           "fN-reporting-not-required"}}},
        {"common measurement initiation response",
         "{successfulOutcome, {'SuccessfulOutcome', {'ProcedureID', 27, common}, reject, "
         "{shortTransActionId, 20}, {'CommonMeasurementInitiationResponse', [" +
             field + "93, ignore, 1234}, " + field +
             "283, ignore, {cell, {'Cell-CM-Rsp', {loadValue, {'LoadValue', 40, 60}}, "
             "asn1_NOVALUE}}}, " +
             field + "285, ignore, 4095}], asn1_NOVALUE}}}",
         {{"uplinkLoadValue", "rnsap.uplinkLoadValue"},
          {"downlinkLoadValue", "rnsap.downlinkLoadValue"},
          {"Value", "rnsap.MeasurementID rnsap.SFN"}}},
        {"common measurement initiation failure",
         "{unsuccessfulOutcome, {'UnsuccessfulOutcome', {'ProcedureID', 27, common}, reject, "
         "{shortTransActionId, 20}, {'CommonMeasurementInitiationFailure', [" +
             field + "93, ignore, 1234}, " + field +
             "11, ignore, {radioNetwork, 'measurement-not-supported-for-the-object'}}], "
             "asn1_NOVALUE}}}",
         {{"Value radioNetwork", "rnsap.radioNetwork"}}},
        {"common measurement report",
         "{initiatingMessage, {'InitiatingMessage', {'ProcedureID', 28, common}, ignore, "
         "{shortTransActionId, 22}, {'CommonMeasurementReport', [" +
             field + "93, ignore, 1234}, " + field +
             "281, ignore, {cell, {'Cell-CM-Rprt', {measurementAvailable, "
             "{'CommonMeasurementAvailable', {tUTRANGPSMeasurementValueInformation, "
             "{'TUTRANGPSMeasurementValueInformation', {'TUTRANGPS', 16383, 4294967295}, 255, "
             "-50, asn1_NOVALUE, asn1_NOVALUE}}, asn1_NOVALUE}}, asn1_NOVALUE}}}], "
             "asn1_NOVALUE}}}",
         {{"ms-part", "rnsap.ms_part"},
          {"ls-part", "rnsap.ls_part"},
          {"tUTRANGPSQuality", "rnsap.tUTRANGPSQuality"},
          {"tUTRANGPSDriftRate", "rnsap.tUTRANGPSDriftRate"}}},
    };
    ExpectAlikeWithTshark(messages);
}

// ---- The entry ----

TEST(RnsapEntry, PerPathDecodesTheMessageBuffer) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
    qd.SetOutputSink(&sink);
    qd.Set_InterpretAsn1PER(true);
    // Index -1: the message starts at cell 0.
    const std::string hex = "000f401812000001007d800b10007280010a007280013e";
    for (std::size_t i = 0; i * 2 < hex.size(); ++i)
        qd.SetOctetDecimal(static_cast<int>(i), std::stoi(hex.substr(i * 2, 2), nullptr, 16));
    qd.Set_MTPData_SIFLastOctet(static_cast<int>(hex.size() / 2) - 1);
    quorvan::DecodeRnsap(qd, quorvan::MessageView(qd, 0));
    EXPECT_NE(sink.Text().find("RadioLinkDeletionRequest"), std::string::npos) << sink.Text();
    EXPECT_NE(sink.Text().find("id-RL-Information-RL-DeletionRqst"), std::string::npos)
        << sink.Text();
    for (const auto& b : ui.Boxes()) ADD_FAILURE() << b.text;
    qd.SetOutputSink(nullptr);
}

}  // namespace
