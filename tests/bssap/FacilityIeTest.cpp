// The Facility element under its DTAP decode number: the component labels
// of the raw tree, the operation, SS-Code and error names, the USSD texts,
// the SS-Status lines, malformed contents, the interpretation against the
// shipped supplementary-service module file, and a comparison with tshark
// in REGISTER, FACILITY and RELEASE COMPLETE (PD 11) and CC FACILITY.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "bssap/FacilityIe.h"
#include "framework/PathResolver.h"
#include "framework/SubsystemSeams.h"
#include "platform/ProgramFolder.h"
#include "tests/bssap/bssmap/BssmapElementFixture.h"
#include "tests/bssap/dtap/DtapMessageFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::bssaptest {
namespace {

namespace ts = quorvan::testsupport;

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A tag of the raw tree: its label, its contents (with a contents label
// after ", ") and its decoded-value lines.
struct RawTag {
    std::string label;
    std::string value;
    std::vector<std::string> lines;
};

// "A1 03 ..." with the length octet worked out: Tlv("A1", "020101").
std::string Tlv(const std::string& tag, const std::string& contents) {
    const auto n = Octets(contents).size();
    char length[4];
    std::snprintf(length, sizeof length, "%02X", static_cast<unsigned>(n));
    return tag + " " + length + " " + contents + " ";
}

class FacilityIeTest : public BssmapElementTest {
  protected:
    void Facility(std::string_view hex, int at = kFirst) {
        ClearOutput();
        qd.ClearMessageBuffer();
        qd.Reset_arrayOctetAccounting(0, kOctetBufferLastIndex);
        const int n = static_cast<int>(Octets(hex).size());
        Lay(at, hex);
        EXPECT_EQ(DecodeDtapIeByNumber(qd, 2028, IeCellsFrom(qd, at), n, " "), 0);
    }
    // The raw tree's tags in order.
    std::vector<RawTag> Tags() const {
        std::vector<RawTag> out;
        bool inLines = false;
        for (const auto& [label, value] : LabelValues()) {
            if (label.find("Tag (#") != std::string::npos) {
                const auto dash = label.rfind(" - Tag (#");
                out.push_back({dash == std::string::npos ? "" : label.substr(0, dash), "", {}});
            } else if (out.empty()) {
                continue;
            } else if (label == "Value") {
                out.back().value = value;
            } else if (label.empty() && value == "[") {
                inLines = true;
            } else if (label.empty() && value == "]") {
                inLines = false;
            } else if (label.empty() && inLines) {
                out.back().lines.push_back(value);
            }
        }
        return out;
    }
    std::vector<std::string> TagLabels() const {
        std::vector<std::string> out;
        for (const RawTag& t : Tags()) out.push_back(t.label);
        return out;
    }
};

// The invoke of the Part's example: ids, operation 59 and its USSD-Arg.
TEST_F(FacilityIeTest, InvokeOfUssdRequest) {
    Facility("A1 15 02 01 01 80 01 00 02 01 3B 30 0A 04 01 0F 04 05 AA 18 0C 36 02");
    const auto tags = Tags();
    EXPECT_THAT(TagLabels(), ElementsAre("Component Type : Invoke", "Invoke Id", "Link Id",
                                         "Operation Code", "", "USSD-Data Coding Scheme", ""));
    EXPECT_EQ(tags[3].value, "3B, Process Unstructured SS-Request");
    EXPECT_THAT(tags[6].lines, ElementsAre("USSD-String : *100#"));
    EXPECT_THAT(tags[5].lines, IsEmpty());
    // Every octet of the element is read; the tree stands at the element's indent.
    for (int i = kFirst; i < kFirst + 23; ++i) EXPECT_TRUE(Read(i)) << i;
    EXPECT_FALSE(Read(kFirst + 23));
}

// Seven packed octets give eight characters, eight give nine; the coding
// scheme is not consulted; control codes print as a blank.
TEST_F(FacilityIeTest, UssdStringsAreSeptetsWhateverTheCodingScheme) {
    const struct {
        const char* dcs;
        const char* packed;
        const char* text;
    } cases[] = {
        {"0F", "61F1985C369FD1", "abcdefgh"},
        {"0F", "61F1985C369FD169", "abcdefghi"},
        {"44", "E8329BFD06", "hello"},
        {"0F", "6185B8310690FF", "a b c d"},  // (the closing blank is trimmed here)
    };
    for (const auto& c : cases) {
        const std::string arg = Tlv("04", c.dcs) + Tlv("04", c.packed);
        Facility(Tlv("A1", "020101 02013B " + Tlv("30", arg)));
        EXPECT_THAT(Tags().back().lines, ElementsAre(std::string("USSD-String : ") + c.text))
            << c.packed;
    }
    // processUnstructuredSS-Data: one character per octet.
    Facility(Tlv("A1", "020107 020113 " + Tlv("16", "31 0A 32 00 33 7F E9")));
    const auto tags = Tags();
    EXPECT_EQ(tags[2].value, "13, Process Unstructured SS-Data");
    EXPECT_EQ(tags[3].label, "ss-UserData");
    EXPECT_THAT(tags[3].lines, ElementsAre("USSD-String : 1 2 3 \xE9"));
}

TEST_F(FacilityIeTest, ReturnResultAndReturnError) {
    const struct {
        std::string hex;
        std::vector<std::string> labels;
        int tag;  // the tag whose contents label is checked (-1: none)
        const char* value;
    } cases[] = {
        {"A2 03 02 01 05", {"Return Result", "Invoke Id"}, -1, ""},
        {Tlv("A2", "020101 " + Tlv("30", "02013B " + Tlv("30", "04010F 0405AA180C3602"))),
         {"Return Result", "Invoke Id", "", "Operation Code", "", "USSD-Data Coding Scheme", ""},
         3,
         "3B, Process Unstructured SS-Request"},
        // A result sequence without an operation code labels nothing in it.
        {Tlv("A2", "020101 " + Tlv("30", "0401AA")),
         {"Return Result", "Invoke Id", "", ""},
         -1,
         ""},
        {"A3 06 02 01 05 02 01 0D",
         {"Return Error", "Invoke Id", "ErrorCode, localvalue"},
         2,
         "0D, CallBarred"},
        {"A3 06 02 01 05 02 01 63",
         {"Return Error", "Invoke Id", "ErrorCode, localvalue"},
         2,
         "63, Unknown ERROR CODE localvalue"},
        {"A3 09 02 01 05 08 00 02 01 48",
         {"Return Error", "Invoke Id", "Link Id", "ErrorCode, localvalue"},
         3,
         "48, USSD-Busy"},
        {"A4 06 02 01 05 80 01 01", {"Reject", "", ""}, -1, ""},
        {"30 03 02 01 05", {"Unknown component", ""}, -1, ""},
        // A tag out of place ends the labelling.
        {"A1 06 02 01 05 04 01 10", {"Component Type : Invoke", "Invoke Id", ""}, -1, ""},
        {Tlv("A1", "020101 020163 3000"),
         {"Component Type : Invoke", "Invoke Id", "Operation Code", ""},
         2,
         "63, Error : Unknown Operation Code"},
    };
    for (const auto& c : cases) {
        Facility(c.hex);
        EXPECT_THAT(TagLabels(), ElementsAreArray(c.labels)) << c.hex;
        if (c.tag >= 0) {
            EXPECT_EQ(Tags()[static_cast<std::size_t>(c.tag)].value, c.value) << c.hex;
        }
    }
}

TEST_F(FacilityIeTest, NotifySsCodeAndStatus) {
    Facility("A1 0E 02 01 01 02 01 10 30 06 81 01 21 84 01 05");
    const auto tags = Tags();
    EXPECT_THAT(TagLabels(), ElementsAre("Component Type : Invoke", "Invoke Id", "Operation Code",
                                         "", "ss-Code", "ss-Status"));
    EXPECT_EQ(tags[2].value, "10, Notify SS");
    EXPECT_EQ(tags[4].value, "21, Call forwarding unconditional");
    EXPECT_THAT(tags[5].lines,
                ElementsAre("00000101, 5", "....0..., 0, operative", ".....1.., 1, provisioned",
                            "......0., 0, not registered", ".......1, 1, active"));
    Facility("A1 0E 02 01 01 02 01 10 30 06 81 01 99 84 01 0A");
    EXPECT_EQ(Tags()[4].value, "99, unknownSS");
    EXPECT_THAT(Tags()[5].lines, ElementsAre("00001010, 10", "....1..., 1, quiescent",
                                             ".....0.., 0, not provisioned",
                                             "......1., 1, registered", ".......0, 0, not active"));
}

TEST_F(FacilityIeTest, NameTables) {
    const std::map<int, std::string> codes = {
        {0, "allSS"},
        {17, "Calling Line Identification Presentation"},
        {148,
         "Barring of outgoing international calls except those directed to the Home PLMN Country"},
        {153, "unknownSS"},
        {155, "unknownSS"},
        {161, "enhanced Multilevel Precedence Pre-emption (EMLPP) Service"},
        {240, "allPLMN-specificSS"},
        {241, "plmn-specificSS-1"},
        {249, "plmn-specificSS-9"},
        {250, "plmn-specificSS-A"},
        {255, "plmn-specificSS-F"},
        {256, "unknownSS"},
        {-1, "unknownSS"},
    };
    for (const auto& [value, name] : codes) EXPECT_EQ(GetSsCodeName(value), name) << value;
    const std::map<int, std::string> errors = {
        {1, "UnknownSubscriber"},       {54, "PositionMethodFailure"},        {72, "USSD-Busy"},
        {127, "ResourcesNotAvailable"}, {0, "Unknown ERROR CODE localvalue"},
    };
    for (const auto& [value, name] : errors) EXPECT_EQ(GetSsErrorName(value), name) << value;
}

// Contents that are not valid BER are labelled as far as their tags go and
// never read outside the element's buffer.
TEST_F(FacilityIeTest, MalformedContents) {
    const char* cases[] = {
        "",
        "A1",
        "A1 FF",
        "A1 85 01 02 03",
        "A1 03 02 05 01",
        "A1 80 02 01 01 00 00",
        "1F FF FF FF FF 01 00",
        "A2 05 02 01 01 30 08 02",
        "A1 06 02 01 01 02 04 3B",
    };
    for (const char* hex : cases) {
        Facility(hex);
        EXPECT_THAT(sink.Text(), Not(HasSubstr("Index outside"))) << hex;
    }
    Facility("A1 06 02 01 01 02 01 3B", kOctetBufferLastIndex - 7);
    EXPECT_THAT(sink.Text(), Not(HasSubstr("Index outside")));
}

// The shipped supplementary-service module file reads whole and links
// without a missing definition, a box or an error line.
TEST_F(FacilityIeTest, ShippedModuleFileReadsAndVerifies) {
    platform::HeadlessUi boxes;
    quorvan::BasicAsn1Host host(boxes);
    CASN1MOD store(host);
    store.Set_User("ITUTCAP");
    store.Set_UserApp("SS");
    ASSERT_EQ(
        store.Read_ASN1_Modules(std::string(QUORVAN_SOURCE_DIR) + "/data/ASN1/SS/GSM_SS.ASN1.txt"),
        -1);
    EXPECT_EQ(store.Verify(), -1);
    ASSERT_EQ(store.ModuleCount(), 4);
    for (int m = 0; m < store.ModuleCount(); ++m) {
        EXPECT_TRUE(store.Module(static_cast<std::size_t>(m)).MissingDefs().empty())
            << m << ": " << store.Module(static_cast<std::size_t>(m)).MissingDefs().front();
    }
    EXPECT_EQ(store.SkippedStatements(), 0);
    EXPECT_EQ(host.Text().find("Error"), std::string::npos) << host.Text();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
}

// With the interpretation of TCAP users on and the shipped module file, the
// interpreted printout follows the raw tree; off, the raw tree stands alone.
TEST_F(FacilityIeTest, InterpretationByOption) {
    const std::string invoke =
        "A1 15 02 01 01 80 01 00 02 01 3B 30 0A 04 01 0F 04 05 AA 18 0C 36 02";
    qd.SetInterpretTcapAsn1(false);
    Facility(invoke);
    const std::string raw = sink.Text();
    EXPECT_THAT(raw, Not(HasSubstr("invokeID")));
    qd.SetInterpretTcapAsn1(true);
    Facility(invoke);
    const std::string both = sink.Text();
    ASSERT_TRUE(both.starts_with(raw));
    EXPECT_THAT(both.substr(raw.size()), HasSubstr("invoke"));
    EXPECT_THAT(both.substr(raw.size()), HasSubstr("operationCode"));
    qd.SetInterpretTcapAsn1(false);
}

// The elements share their tag entries: an element after a longer one, both
// interpreted, prints as it did when it came first.
TEST_F(FacilityIeTest, ElementAfterALongerOnePrintsAsTheFirst) {
    const std::string invoke =
        "A1 15 02 01 01 80 01 00 02 01 3B 30 0A 04 01 0F 04 05 AA 18 0C 36 02";
    const std::string longer =
        Tlv("A2", "020101 " + Tlv("30", "02013B " + Tlv("30", "04010F 0405AA180C3602"))) + " " +
        Tlv("A1", "020107 020113 " + Tlv("16", "31 0A 32 00 33 7F E9"));
    qd.SetInterpretTcapAsn1(true);
    Facility(invoke);
    const std::string first = sink.Text();
    ASSERT_THAT(first, HasSubstr("USSD-String : *100#"));
    Facility(longer);
    ASSERT_THAT(sink.Text(), HasSubstr("Return Result"));
    Facility(invoke);
    EXPECT_EQ(sink.Text(), first);
    qd.SetInterpretTcapAsn1(false);
}

// The supplementary-service module file is looked at for every element: a
// copy named in another case serves, a file replaced by one of the same size
// and time is read again, and without the file the raw tree stands alone.
TEST_F(FacilityIeTest, TheModuleFileIsSeenAsItIsAtEveryElement) {
    namespace fs = std::filesystem;
    const fs::path saved = platform::ProgramFolder();
    std::ifstream in(std::string(QUORVAN_SOURCE_DIR) + "/data/ASN1/SS/GSM_SS.ASN1.txt",
                     std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(shipped.size(), 100u);
    std::string other = "Other DEFINITIONS ::=\nBEGIN\nOther ::= NULL\nEND\n";
    while (other.size() < shipped.size()) {
        other += "#";
        other.append(std::min<std::size_t>(70, shipped.size() - other.size() - 1), ' ');
        other += "\n";
    }
    ASSERT_EQ(other.size(), shipped.size());
    platform::SetProgramFolder(Folder());
    const std::string invoke =
        "A1 15 02 01 01 80 01 00 02 01 3B 30 0A 04 01 0F 04 05 AA 18 0C 36 02";
    qd.SetInterpretTcapAsn1(true);

    const fs::path file = WriteFile("asn1/ss/gsm_ss.asn1.txt", shipped);
    Facility(invoke);
    EXPECT_THAT(sink.Text(), HasSubstr("operationCode"));
    const std::string interpreted = sink.Text();

    const auto time = fs::last_write_time(file);
    const fs::path fresh = WriteFile("fresh.txt", other);
    fs::last_write_time(fresh, time);
    fs::rename(fresh, file);
    Facility(invoke);
    EXPECT_THAT(sink.Text(), Not(HasSubstr("operationCode")));

    fs::remove(file);
    Facility(invoke);
    const std::string raw = sink.Text();
    EXPECT_THAT(raw, Not(HasSubstr("operationCode")));
    EXPECT_TRUE(interpreted.starts_with(raw));

    WriteFile("ASN1/SS/GSM_SS.ASN1.txt", shipped);
    Facility(invoke);
    EXPECT_EQ(sink.Text(), interpreted);

    qd.SetInterpretTcapAsn1(false);
    platform::SetProgramFolder(saved);
}

// With the TCAP-user table of the program folder (as the configuration line
// of the OID file gives it), the parameter of an operation is interpreted
// with the supplementary-service operation modules, the location-service
// operations among them.
TEST_F(FacilityIeTest, OperationArgumentsAreInterpretedWithTheSsModules) {
    auto& tcap = *Seams().tcap;
    tcap.LoadTcapOpcodeTable(qd);
    tcap.ResetTcapValues(qd);
    tcap.SetTcapUserOidConfigFile(qd, ResolvePathString("\\ICF\\TCAP\\TCAPUSEROID.ICF"));
    qd.SetRequestUserInput(false);
    qd.SetInterpretTcapAsn1(true);
    struct Case {
        std::string hex;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // processUnstructuredSS-Request "*100#".
        {"A1 12 02 01 01 02 01 3B 30 0A 04 01 0F 04 05 AA 18 0C 36 02",
         {"operationCode 59 =  processUnstructuredSS-Request(SS", "ussd-DataCodingScheme 0F'H",
          "ussd-String AA180C3602'H"}},
        // registerSS: call forwarding unconditional to a number.
        {"A1 12 02 01 01 02 01 0A 30 0A 04 01 21 84 05 91 21 43 65 87",
         {"operationCode 10 =  registerSS(SS", "ss-Code 21'H", "forwardedToNumber 9121436587'H"}},
        // lcs-MOLR asking for a location estimate.
        {"A1 0B 02 01 01 02 01 73 30 03 80 01 00",
         {"operationCode 115 =  lcs-MOLR(SS", "molr-Type 00'H  = locationEstimate"}},
        // lcs-LocationNotification: notify and verify, current location.
        {"A1 10 02 01 01 02 01 74 30 08 80 01 01 A1 03 80 01 00",
         {"operationCode 116 =  lcs-LocationNotification(SS",
          "notificationType 01'H  = notifyAndVerify-LocationAllowedIfNoResponse",
          "locationEstimateType 00'H  = currentLocation"}},
        // lcs-AreaEventReport with its reference number and GMLC address.
        {"A1 12 02 01 01 02 01 71 30 0A 80 01 05 81 05 04 C0 A8 00 01",
         {"operationCode 113 =  lcs-AreaEventReport(SS", "referenceNumber 05'H",
          "h-gmlc-address 04C0A80001'H"}},
    };
    for (const Case& c : cases) {
        Facility(c.hex);
        std::string text = sink.Text();
        for (const std::string& line : c.lines) EXPECT_THAT(text, HasSubstr(line)) << c.hex;
        // The raw tree names only the operations its own table holds.
        const std::string unnamed = "Error : Unknown Operation Code";
        if (const auto at = text.find(unnamed); at != std::string::npos)
            text.erase(at, unnamed.size());
        EXPECT_THAT(text, Not(HasSubstr("Skipping interpretation"))) << c.hex;
        EXPECT_THAT(text, Not(HasSubstr("Error : "))) << c.hex;
    }
    tcap.ResetTcapValues(qd);
    tcap.SetTcapUserOidConfigFile(qd, "");
    qd.SetInterpretTcapAsn1(false);
}

// ---- Compared with tshark ----

constexpr const char* kUserDlt =
    "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_a_dtap\",\"0\",\"\",\"0\",\"\"'";

struct SsFields {
    std::string invokeId, code, ussd, ssCode, ssStatus, linkedId, userData;
    bool operator==(const SsFields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SsFields& f) {
    return out << "invoke " << f.invokeId << " code " << f.code << " ussd [" << f.ussd
               << "] ss-Code " << f.ssCode << " status " << f.ssStatus << " linked " << f.linkedId
               << " data [" << f.userData << "]";
}

std::string HexNumber(const std::string& value) {
    return std::to_string(std::stoi(value.substr(0, value.find(',')), nullptr, 16));
}

class FacilityTsharkTest : public FacilityIeTest {
  protected:
    void SetUp() override {
        FacilityIeTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap is absent";
        UseShippedDtapTable(qd);
    }
    SsFields Decode(const std::vector<std::uint8_t>& message) {
        ClearOutput();
        DecodeDtapMessage(qd, message);
        SsFields f;
        for (const RawTag& t : Tags()) {
            if (t.label == "Invoke Id") f.invokeId = HexNumber(t.value);
            if (t.label == "Operation Code" || t.label == "ErrorCode, localvalue")
                f.code = HexNumber(t.value);
            if (t.label == "Link Id") f.linkedId = HexNumber(t.value);
            if (t.label == "ss-Code") f.ssCode = HexNumber(t.value);
            if (t.label == "ss-Status") f.ssStatus = t.value.substr(0, 2);
            for (const std::string& line : t.lines) {
                if (!line.starts_with("USSD-String : ")) continue;
                (t.label == "ss-UserData" ? f.userData : f.ussd) = line.substr(14);
            }
        }
        return f;
    }
};

TEST_F(FacilityTsharkTest, IdsCodesAndUssdText) {
    const std::string ussdArg = Tlv("30", "04010F 0405AA180C3602");
    const std::vector<std::pair<std::string, std::string>> facilities = {
        {"0B 3B 1C", Tlv("A1", "020101 800100 02013B " + ussdArg)},    // REGISTER
        {"8B 2A 1C", "A2 03 02 01 05"},                                // RELEASE COMPLETE
        {"8B 3A", "A3 06 02 01 05 02 01 0D"},                          // FACILITY
        {"03 3A", "A1 0E 02 01 01 02 01 10 30 06 81 01 21 84 01 05"},  // CC FACILITY
        {"0B 3B 1C", Tlv("A1", "020107 020113 " + Tlv("16", "313233"))},
        {"8B 2A 1C", Tlv("A2", "020101 " + Tlv("30", "02013B " + ussdArg))},
        {"0B 3A", "A3 06 02 01 09 02 01 22"},
    };
    std::vector<std::vector<std::uint8_t>> messages;
    for (const auto& [head, facility] : facilities)
        messages.push_back(Octets(head + " " + Tlv("", facility).substr(1)));
    const std::string capture = Folder() + "/facility.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(messages, 147, capture));
    const auto rows = ts::TsharkFields(
        capture,
        {"gsm_old.invokeID", "gsm_old.localValue", "gsm_map.ussd_string", "gsm_ss.ss_Code",
         "gsm_ss.ss_Status", "gsm_old.linkedID", "gsm_ss.SS_UserData"},
        kUserDlt);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) {
        const auto& r = (*rows)[k];
        const SsFields theirs{r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
        EXPECT_EQ(Decode(messages[k]), theirs) << facilities[k].second << "\n" << sink.Text();
    }
}

}  // namespace
}  // namespace quorvan::bssaptest
