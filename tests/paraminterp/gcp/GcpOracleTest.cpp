// GCP (H.248) messages compared with tshark: the same octets over SCTP
// (payload protocol 7) and as user DLT 147 with the h248 dissector; the
// identifiers, MTP addresses and package, event, signal and property ids of
// our interpreted tree against tshark's fields, and every component name
// tshark shows present in our tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/asn1/ToolRun.h"
#include "tests/framework/golden/HubFixture.h"
#include "tests/paraminterp/gcp/GcpMessages.h"
#include "tests/paraminterp/PdmlText.h"

namespace {

using asn1test::RunCommand;
using asn1test::Split;

// What our interpreted tree says of one message.
struct OurFields {
    std::vector<unsigned long> contextIds;
    std::vector<std::string> terminationIds;
    std::vector<unsigned long> wildcardModes;
    std::vector<unsigned long> mtpNis;
    std::vector<unsigned long> mtpPcs;
    std::vector<unsigned long> packages;
    std::vector<unsigned long> events;
    std::vector<unsigned long> signals;
    std::vector<unsigned long> properties;
    std::vector<unsigned long> errorCodes;
    std::set<std::string> labels;
};

// tshark's list of one field, as numbers.
std::vector<unsigned long> Numbers(const std::string& field) {
    std::vector<unsigned long> out;
    for (const std::string& item : Split(field, ','))
        if (!item.empty()) out.push_back(std::stoul(item, nullptr, 0));
    return out;
}

class GcpOracleTest : public hubtest::HubFixture {
  protected:
    void SetUp() override {
        HubFixture::SetUp();
        qd.SetRequestUserInput(false);
        qd.SetInterpretTcapAsn1(true);
        qd.SetPrintDecodedInterpretedValues(true);
        folder_ = std::filesystem::temp_directory_path() /
                  ("quorvan-gcp-oracle-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        HubFixture::TearDown();
    }

    // A text2pcap dump of the message.
    std::string Dump(const std::string& hex) {
        std::string dump;
        for (std::size_t k = 0; k < hex.size(); k += 2) {
            if (k % 32 == 0) {
                char offset[18];  // a line break and up to 16 hex digits
                std::snprintf(offset, sizeof offset, "%s%06zx", k == 0 ? "" : "\n", k / 2);
                dump += offset;
            }
            dump += " " + hex.substr(k, 2);
        }
        const auto path = folder_ / "gcp.txt";
        std::ofstream(path) << dump << "\n";
        return path.string();
    }

    OurFields Ours(const std::string& hex) {
        sink.Clear();
        Feed({":RAW_DECODE_ON", ":START_GCP", hex, ""});
        OurFields f;
        static const std::regex kTag(R"(^#\d+\s+:\s+(\S+)(?: (\S+))?)");
        static const std::regex kNumber(R"((?:NI|OPC|Wildcard Mode)\s+: (?:\S+, )?(\d+))");
        const auto lines = Lines();
        std::string label;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            std::smatch m;
            if (std::regex_search(line, m, kTag)) {
                label = m[1];
                f.labels.insert(label);
                std::string value = m[2];
                if (value.ends_with("'H")) value.resize(value.size() - 2);
                if (label == "contextId") f.contextIds.push_back(std::stoul(value));
                if (label == "errorCode") f.errorCodes.push_back(std::stoul(value));
                if (label == "id") f.terminationIds.push_back(paraminterptest::Upper(value));
                const bool name = label == "name" || label == "pkgdName" || label == "eventName" ||
                                  label == "signalName";
                if (name && value.size() == 8) {
                    f.packages.push_back(std::stoul(value.substr(0, 4), nullptr, 16));
                    const auto item = std::stoul(value.substr(4), nullptr, 16);
                    if (label == "name") f.properties.push_back(item);
                    if (label == "pkgdName" || label == "eventName") f.events.push_back(item);
                    if (label == "signalName") f.signals.push_back(item);
                }
                continue;
            }
            if (line.find("Wildcard Mode") != std::string::npos) {
                f.wildcardModes.push_back(std::stoul(line.substr(line.rfind(", ") - 1, 1)));
            } else if (const auto at = line.find("NI  : "); at != std::string::npos) {
                f.mtpNis.push_back(std::stoul(line.substr(at + 6)));
            } else if (const auto pc = line.find("OPC : "); pc != std::string::npos) {
                f.mtpPcs.push_back(std::stoul(line.substr(pc + 6)));
            }
        }
        return f;
    }

    std::filesystem::path folder_;
};

TEST_F(GcpOracleTest, FieldsAgreeWithTshark) {
    if (!asn1test::HaveTool("tshark") || !asn1test::HaveTool("text2pcap"))
        GTEST_SKIP() << "tshark or text2pcap is not installed";
    const std::string capture = (folder_ / "gcp.pcap").string();
    const std::string fields =
        " -T fields -E occurrence=a -E separator='|' -e h248.contextId -e h248.terminationId "
        "-e h248.term.wildcard.mode -e h248.mtpaddress.ni -e h248.mtpaddress.pc "
        "-e h248.package_name -e h248.package_eventid -e h248.package_signalid "
        "-e h248.package_paramid -e h248.errorCode 2>/dev/null";
    const std::string userDlt =
        " -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"h248\",\"0\",\"\",\"0\",\"\"'";
    for (const char* hex : {gcptest::kAddWithDescriptors, gcptest::kNotifyObservedEvent,
                            gcptest::kServiceChangeWithMtpAddress, gcptest::kServiceChangeOfRootId,
                            gcptest::kReplyWithError}) {
        const OurFields ours = Ours(hex);
        // Root and wildcarded termination ids are no wrong lengths.
        EXPECT_EQ(sink.Text().find("Invalid length indicator"), std::string::npos) << hex;
        const std::string dump = Dump(hex);
        for (const char* wrap : {"-S 2944,2944,7", "-l 147"}) {
            RunCommand("text2pcap -q " + std::string(wrap) + " '" + dump + "' '" + capture +
                       "' 2>/dev/null");
            const std::string extra = std::string(wrap) == "-l 147" ? userDlt : "";
            std::string row = RunCommand("tshark -r '" + capture + "'" + extra + fields);
            while (!row.empty() && (row.back() == '\n' || row.back() == '\r')) row.pop_back();
            auto t = Split(row + "|", '|');
            ASSERT_GE(t.size(), 10U) << wrap << " " << row;
            SCOPED_TRACE(std::string(wrap) + " " + hex);
            EXPECT_EQ(Numbers(t[0]), ours.contextIds);
            std::vector<std::string> ids;
            for (const auto& id : Split(t[1], ',')) ids.push_back(paraminterptest::Upper(id));
            EXPECT_EQ(ids, ours.terminationIds);
            EXPECT_EQ(Numbers(t[2]), ours.wildcardModes);
            EXPECT_EQ(Numbers(t[3]), ours.mtpNis);
            EXPECT_EQ(Numbers(t[4]), ours.mtpPcs);
            EXPECT_EQ(Numbers(t[5]), ours.packages);
            EXPECT_EQ(Numbers(t[6]), ours.events);
            EXPECT_EQ(Numbers(t[7]), ours.signals);
            EXPECT_EQ(Numbers(t[8]), ours.properties);
            EXPECT_EQ(Numbers(t[9]), ours.errorCodes);
        }
        // tshark's component names are labels of our tree; aside are its own
        // additions, its name for a requested event's package-and-item name
        // and its spelling of the IPv4 address.
        const std::string pdml =
            RunCommand("tshark -r '" + capture + "'" + userDlt + " -T pdml 2>/dev/null");
        static const std::regex kField(R"(name="h248\.([a-z][A-Za-z0-9]*)(?:_element)?")");
        static const std::set<std::string> kTsharkOwn = {"propertyName",    "propertyParamValue",
                                                         "eventParamValue", "terminationId",
                                                         "eventName",       "iP4Address"};
        for (auto it = std::sregex_iterator(pdml.begin(), pdml.end(), kField);
             it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            if (kTsharkOwn.contains(name) || name.find('_') != std::string::npos) continue;
            EXPECT_TRUE(ours.labels.contains(name)) << name << " in " << hex;
        }
    }
}

}  // namespace
