// RANAP messages carrying extension IEs. Erlang's encoder built them from the
// standard modules (values in interop/ranap_extension_values.txt; compiling
// the whole standard takes minutes, so scripts/ranap_extensions.escript
// encoded them once into interop/ranap_extension_per.txt). Our module reads
// every extension by its object, and tshark's ranap dissector reads the same
// procedure code, criticalities, ids and the values each message names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/asn1/PerModuleFixture.h"
#include "tests/asn1/ToolRun.h"
#include "tests/support/CorpusFolder.h"

namespace {

using asn1test::HaveTool;
using asn1test::RunCommand;
using asn1test::Split;

// The top-level definitions of ASN.1 module files, name and the text after
// "::=" on its line: the lines that start with a name and assign.
std::map<std::string, std::string> Definitions(const std::vector<std::string>& files) {
    std::map<std::string, std::string> out;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line)) {
            const auto assign = line.find("::=");
            if (assign == std::string::npos || line.empty() ||
                !std::isalpha(static_cast<unsigned char>(line[0])))
                continue;
            const std::string name = line.substr(0, line.find_first_of(" \t{:"));
            if (name == "DEFINITIONS") continue;
            std::string value = line.substr(assign + 3);
            value = value.substr(0, value.find("--"));
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t\r") + 1);
            out[name] = value;
        }
    }
    return out;
}

// A value as both decoders show it: octets in lower-case hex without
// separators ("'0A0B'H" and "0a:0b" both become "0a0b"), bits as octets
// padded with zeros at the end ("'0001'B" becomes "10").
std::string Plain(std::string value) {
    if (value.size() > 3 && value.front() == '\'' && value.back() == 'B') {
        std::string bits;
        for (const char c : value.substr(1, value.size() - 3))
            if (c == '0' || c == '1') bits += c;
        bits.append((8 - bits.size() % 8) % 8, '0');
        std::string out;
        for (std::size_t i = 0; i < bits.size(); i += 4)
            out += "0123456789abcdef"[std::stoi(bits.substr(i, 4), nullptr, 2)];
        return out;
    }
    if (value.size() > 3 && value.front() == '\'' && value.back() == 'H')
        value = value.substr(1, value.size() - 3);
    std::string out;
    for (const char c : value)
        if (c != ':') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One message of ranap_extension_per.txt, and the values both decoders must
// show: our selectors (see Join) and tshark's fields, "=names" for the
// value names the encoder was given, or "#value" for a value the encoder was
// given where tshark 4.0 does not read it.
struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> fields;
};

const std::vector<Case> kCases = {
    {"rabAssignmentRequest",
     {{"trafficClass", "ranap.trafficClass"},
      {"Extension:RAB-Parameter-ExtendedMaxBitrateList[] altExtendedMaxBitrates[]",
       "ranap.ExtendedMaxBitrate"},
      {"Extension:RAB-Parameter-ExtendedGuaranteedBitrateList[]",
       "ranap.ExtendedGuaranteedBitrate"},
      {"Extension:SupportedRAB-ParameterBitrateList[]", "ranap.SupportedBitrate"},
      {"Extension", "=signalling,handover-to-E-UTRAN-shall-not-be-performed"},
      {"Extension:Correlation-ID", "ranap.Correlation_ID"},
      {"altMaxBitrateType altExtendedMaxBitrateType",
       "ranap.altMaxBitrateType ranap.altExtendedMaxBitrateType"},
      {"Extension:PDP-TypeInformation-extension[]", "ranap.PDP_Type_extension"},
      {"accessPointName", "ranap.accessPointName"},
      {"chargingCharacteristics", "ranap.chargingCharacteristics"},
      {"uE-AggregateMaximumBitRateDownlink", "ranap.uE_AggregateMaximumBitRateDownlink"},
      {"uE-AggregateMaximumBitRateUplink", "ranap.uE_AggregateMaximumBitRateUplink"},
      {"Extension:MSISDN", "ranap.MSISDN"}}},
    {"rabAssignmentResponse",
     {{"Extension:Ass-RAB-Parameter-ExtendedMaxBitrateList[]", "ranap.ExtendedMaxBitrate"},
      {"Extension:SupportedRAB-ParameterBitrateList[]", "ranap.SupportedBitrate"},
      {"rAB-ID", "ranap.rAB_ID"},
      {"dl-UnsuccessfullyTransmittedDataVolume", "ranap.dl_UnsuccessfullyTransmittedDataVolume"},
      {"dL-GTP-PDU-SequenceNumber", "ranap.dL_GTP_PDU_SequenceNumber"},
      {"uL-GTP-PDU-SequenceNumber", "ranap.uL_GTP_PDU_SequenceNumber"},
      {"cause", "ranap.radioNetwork"},
      {"gERAN-Classmark", "ranap.gERAN_Classmark"}}},
    {"initialUEMessage",
     {{"Extension:PLMNidentity", "ranap.PLMNidentity"},
      {"Extension:NAS-SequenceNumber", "ranap.NAS_SequenceNumber"},
      {"Extension:ExtendedRNC-ID", "ranap.ExtendedRNC_ID"},
      {"Extension:CSG-Id", "ranap.CSG_Id"},
      {"Extension", "=NULL,hybrid,not-allowed"},
      {"transportLayerAddress", "ranap.transportLayerAddress"},
      {"Extension:DCN-ID", "ranap.DCN_ID"}}},
    {"cnInvokeTrace",
     {{"traceRecordingSessionReference", "ranap.traceRecordingSessionReference"},
      {"traceDepth", "ranap.traceDepth"},
      {"interface", "ranap.interface"},
      {"mdtActivation", "ranap.mdtActivation"},
      {"cellIdList[]", "ranap.Cell_Id"},
      {"measurementsToActivate", "ranap.measurementsToActivate"},
      {"threshold", "ranap.threshold"},
      {"reportInterval", "=ms28000"},
      {"reportAmount", "ranap.reportAmount"},
      {"Extension:MDT-PLMN-List[]", "ranap.PLMNidentity"},
      {"Extension:TransportLayerAddress", "ranap.TransportLayerAddress"}}},
    {"locationReportingControl",
     {{"event", "=periodic"},
      {"Extension:VerticalAccuracyCode", "ranap.VerticalAccuracyCode"},
      {"Extension", "=delaytolerant,normal-Priority,lawful-Intercept-Services,requested"},
      {"reportingAmount", "ranap.reportingAmount"},
      {"reportingInterval", "ranap.reportingInterval"}}},
    {"locationReport",
     {{"ageOfSAI", "ranap.ageOfSAI"},
      {"positioningDataDiscriminator", "ranap.positioningDataDiscriminator"},
      {"positioningDataSet[]", "ranap.PositioningMethodAndUsage"},
      {"Extension:GANSS-PositioningDataSet[]", "ranap.GANSS_PositioningMethodAndUsage"},
      {"Extension:Additional-PositioningDataSet[]", "ranap.Additional_PositioningMethodAndUsage"},
      {"Extension", "=requested-Accuracy-Not-Fulfilled"},
      {"bearing", "ranap.bearing"},
      {"horizontalSpeed", "ranap.horizontalSpeed"},
      {"Extension:BarometricPressure", "ranap.BarometricPressure"}}},
    {"commonId",
     {{"Extension:SubscriberProfileIDforRFP", "ranap.SubscriberProfileIDforRFP"},
      {"Extension:MDT-PLMN-List[] Extension:PLMNidentity", "ranap.PLMNidentity"},
      {"Extension", "=srvcc-possible,non-member,allowed,eDRXConfigured"}}},
    {"directTransferRedirection",
     {{"Value:NAS-PDU", "ranap.NAS_PDU"},
      {"Value", "=not-authorized-for-this-CSG"},
      // tshark 4.0 passes the coordination information over undecoded.
      {"nRI", "#aa80"},
      {"Extension:SubscriberProfileIDforRFP", "ranap.SubscriberProfileIDforRFP"}}},
    {"iuReleaseCommand",
     {{"Value", "=cS-fallback-triggered"},
      {"Extension", "=end-of-CSFB,cell-reselection-to-EUTRAN"},
      {"Extension:PLMNidentity", "ranap.PLMNidentity"}}},
    {"iuReleaseComplete",
     {{"rAB-ID", "ranap.rAB_ID"},
      {"dL-GTP-PDU-SequenceNumber", "ranap.dL_GTP_PDU_SequenceNumber"},
      {"uL-GTP-PDU-SequenceNumber", "ranap.uL_GTP_PDU_SequenceNumber"}}},
    {"errorIndication",
     {{"iE-ID", "ranap.iE_ID"},
      {"repetitionNumber", "ranap.repetitionNumber"},
      {"Extension", "=missing"},
      {"cN-ID", "ranap.cN_ID"},
      {"Extension:ExtendedRNC-ID", "ranap.ExtendedRNC_ID"}}},
    {"relocationCommand",
     {{"cell-Capacity-Class-Value", "ranap.cell_Capacity_Class_Value"},
      {"loadValue", "ranap.loadValue"},
      {"rTLoadValue", "ranap.rTLoadValue"},
      {"nRTLoadInformationValue", "ranap.nRTLoadInformationValue"},
      {"Extension:TargetBSS-ToSourceBSS-TransparentContainer",
       "ranap.TargetBSS_ToSourceBSS_TransparentContainer"},
      {"nonce", "ranap.nonce"},
      {"iMSInformation", "ranap.iMSInformation"}}},
    {"relocationRequired",
     {{"Extension:ExtendedRNC-ID", "ranap.ExtendedRNC_ID"},
      {"Extension:GERAN-Classmark", "ranap.GERAN_Classmark"},
      {"Extension:CSG-Id", "ranap.CSG_Id"},
      {"Extension", "=cs-only,ps-only"}}},
    {"pagingOverload", {{"cN-ID", "ranap.cN_ID"}, {"Extension:CSG-Id-List[]", "ranap.CSG_Id"}}},
    {"ranapRelocationInformation",
     {{"Extension:RRC-Container", "ranap.RRC_Container"},
      {"dl-UnsuccessfullyTransmittedDataVolume", "ranap.dl_UnsuccessfullyTransmittedDataVolume"},
      {"frameSeqNoUL", "ranap.frameSeqNoUL"},
      {"pdu14FrameSeqNoDL", "ranap.pdu14FrameSeqNoDL"},
      {"Extension:TimingDifferenceULDL", "ranap.TimingDifferenceULDL"},
      {"verticalAccuracyCode", "ranap.verticalAccuracyCode"},
      {"clientTypeDirect", "ranap.clientTypeDirect"},
      {"reportingInterval", "ranap.reportingInterval"},
      {"traceReference", "ranap.traceReference"},
      {"interface", "ranap.interface"}}},
};

class RanapExtensions : public asn1test::PerModuleTest {
  protected:
    RanapExtensions()
        : PerModuleTest(std::string(QUORVAN_SOURCE_DIR) + "/data/ASN1/RANAP/RANAP.ASN1.txt") {}

    // The encoded messages by name.
    static std::map<std::string, std::string> Messages() {
        std::map<std::string, std::string> out;
        std::ifstream in(std::string(QUORVAN_SOURCE_DIR) +
                         "/tests/asn1/interop/ranap_extension_per.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const auto parts = Split(line, ' ');
            if (parts.size() == 2) out[parts[0]] = parts[1];
        }
        return out;
    }

    // Our values for the selectors (separated by blanks), joined by commas.
    // A selector is a print name (a CHOICE alternative "name alternative n :"
    // counts as the name), "name:Type" (an open type's value of that type),
    // or either with "[]" (the elements of the list that follows). An open
    // type's value ("Value", "Extension") without a type counts only when it
    // is an integer. With valueNames the value names count (an open type's
    // "Type name": the name).
    static std::string Join(const std::vector<quorvan::CAsn1PER::Entry>& entries,
                            const std::string& selectors, bool valueNames) {
        std::string out;
        const auto add = [&out](const std::string& value) {
            out += (out.empty() ? "" : ",") + value;
        };
        for (std::string name : Split(selectors, ' ')) {
            const bool list = name.size() > 2 && name.substr(name.size() - 2) == "[]";
            if (list) name.resize(name.size() - 2);
            std::string type;
            if (name.find(':') != std::string::npos) {
                type = name.substr(name.find(':') + 1);
                name.resize(name.find(':'));
            }
            const bool open = name == "Value" || name == "Extension";
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const auto& e = entries[i];
                if (e.printName != name && e.printName.rfind(name + " ", 0) != 0) continue;
                if (!type.empty() && e.valueName != type && e.valueName.rfind(type + " ", 0) != 0)
                    continue;
                if (list) {
                    for (std::size_t j = i + 1; j < entries.size() && entries[j].printName.empty();
                         ++j)
                        if (!entries[j].value.empty()) add(Plain(entries[j].value));
                    continue;
                }
                const bool named = e.valueName.find(' ') != std::string::npos;
                if (valueNames) {
                    if (open && !named) continue;
                    add(open ? e.valueName.substr(e.valueName.find(' ') + 1) : e.valueName);
                    continue;
                }
                if (e.value.empty()) continue;
                if (open && type.empty() &&
                    (named || e.value.find_first_not_of("-0123456789") != std::string::npos))
                    continue;
                add(Plain(e.value));
            }
        }
        return out;
    }

    // tshark's fields of the messages, one row a message.
    static std::vector<std::vector<std::string>> Tshark(const std::vector<std::string>& hex,
                                                        const std::vector<std::string>& fields) {
        const auto work = std::filesystem::temp_directory_path() /
                          ("quorvan-ranap-extensions-" + std::to_string(::getpid()));
        std::filesystem::create_directories(work);
        auto rows = asn1test::TsharkUserDltFields(work, "ranap", hex, fields);
        std::filesystem::remove_all(work);
        return rows;
    }
};

// Every definition of the standard modules has one of that name in ours, but
// the procedure sets by class (ours is one set of every procedure); every
// constant holds the standard's value.
TEST(RanapModuleFile, HoldsEveryDefinitionOfTheStandard) {
    const std::string folder = quorvan::testsupport::CorpusPath("asn1/ranap-25413");
    if (folder.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".asn") files.push_back(entry.path().string());
    const auto standard = Definitions(files);
    const auto ours =
        Definitions({std::string(QUORVAN_SOURCE_DIR) + "/data/ASN1/RANAP/RANAP.ASN1.txt"});
    ASSERT_GT(standard.size(), 1000u);
    for (const auto& [name, value] : standard) {
        if (name.rfind("RANAP-ELEMENTARY-PROCEDURES-CLASS-", 0) == 0) continue;
        const auto found = ours.find(name);
        if (found == ours.end()) {
            ADD_FAILURE() << name << " missing";
            continue;
        }
        if (name.rfind("id-", 0) == 0 || name.rfind("max", 0) == 0) {
            EXPECT_EQ(found->second, value) << name;
        }
    }
}

TEST_F(RanapExtensions, EveryExtensionDecodesByItsObject) {
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), kCases.size());
    for (const auto& c : kCases) {
        ASSERT_TRUE(messages.count(c.name)) << c.name;
        const auto entries = DecodeEntries(messages.at(c.name));
        ASSERT_FALSE(entries.empty()) << c.name;
        for (const auto& e : entries)
            EXPECT_EQ(e.valueName.find("(not "), std::string::npos)
                << c.name << ": " << e.printName << " " << e.valueName;
    }
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

TEST_F(RanapExtensions, MessagesDecodeAlikeWithTshark) {
    if (!HaveTool("tshark") || !HaveTool("text2pcap"))
        GTEST_SKIP() << "tshark or text2pcap not installed";
    const auto messages = Messages();
    std::vector<std::string> hex;
    std::vector<std::string> fields = {"ranap.procedureCode", "ranap.criticality", "ranap.id"};
    std::map<std::string, std::size_t> column;
    for (const auto& c : kCases) {
        ASSERT_TRUE(messages.count(c.name)) << c.name;
        hex.push_back(messages.at(c.name));
        for (const auto& [ours, theirs] : c.fields)
            if (theirs.front() != '=' && theirs.front() != '#')
                for (const auto& f : Split(theirs, ' '))
                    if (column.emplace(f, fields.size()).second) fields.push_back(f);
    }
    const auto rows = Tshark(hex, fields);
    ASSERT_EQ(rows.size(), kCases.size());
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        const Case& c = kCases[i];
        const auto entries = DecodeEntries(hex[i]);
        const auto& row = rows[i];
        EXPECT_EQ(Join(entries, "procedureCode", false), row[0]) << c.name;
        std::string criticality;
        for (const auto& part : Split(Join(entries, "criticality", true), ',')) {
            if (!criticality.empty()) criticality += ',';
            criticality += part == "reject" ? "0" : part == "ignore" ? "1" : "2";
        }
        EXPECT_EQ(criticality, row[1]) << c.name;
        EXPECT_EQ(Join(entries, "id", false), row[2]) << c.name;
        for (const auto& [ours, theirs] : c.fields) {
            if (theirs.front() == '=' || theirs.front() == '#') {
                EXPECT_EQ(Join(entries, ours, theirs.front() == '='), theirs.substr(1))
                    << c.name << " " << ours;
                continue;
            }
            std::string expected;
            for (const auto& f : Split(theirs, ' '))
                if (!row[column.at(f)].empty())
                    expected += (expected.empty() ? "" : ",") + Plain(row[column.at(f)]);
            EXPECT_EQ(Join(entries, ours, false), expected) << c.name << " " << ours;
        }
    }
}

}  // namespace
