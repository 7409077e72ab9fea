// The IS-41 labels of the raw ANSI TCAP tree (package, transaction ids with
// the transaction memory, aborts, the first component) and the IS-41 label
// tables with their file ICF/IS41/IS41.ICF.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"
#include "platform/LineReader.h"
#include "platform/ProgramFolder.h"
#include "tcap/Is41Package.h"
#include "tcap/Is41Tables.h"
#include "tcap/TcapIs41Seam.h"
#include "tcap/TcapSessionSeam.h"
#include "tests/tcap/Is41Messages.h"

namespace {

using is41test::Invoke;
using is41test::Package;
using is41test::Tlv;

class Is41LabelTest : public ::testing::Test {
  protected:
    void SetUp() override { quorvan::InitIs41Tables(qd); }

    // Tag labels by entry, each with " = " and its content label when it has
    // one, and " | " before each value line.
    std::vector<std::string> Labels(const std::string& hex) {
        tags.StoreHexOctetString(hex);
        tags.DecodeBER();
        tags.VerifyBER();
        quorvan::DecodeAnsiTcapPackage(qd, info, tags);
        std::vector<std::string> out;
        for (int k = 0; k < tags.TagCount(); ++k) {
            const auto& e = tags.Entry(k);
            std::string text = e.strTagLabel;
            if (e.blnContentLabelSet != 0) text += " = " + e.strContentLabel;
            for (const auto& line : e.strValueLines) text += " | " + line;
            out.push_back(text);
        }
        return out;
    }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::DecoderAsn1Host host{qd};
    quorvan::CASN1 tags{host};
    quorvan::SccpMessageInfo info;
};

const std::string kMscid = Tlv("95", "000A05");
const std::string kQuery = Package(
    "E2", "00000001", Invoke("E9", "01", "090D", Tlv("F2", Tlv("88", "2143658709") + kMscid)));
const std::string kQueryAnswered =
    "OrigOpCode = 090D = IS41_RegistrationNotification, PackType = QUERY WITH PERMISSION, "
    "CompType = INVOKE (LAST)";

TEST_F(Is41LabelTest, QueryAndItsResponse) {
    EXPECT_EQ(Labels(kQuery),
              (std::vector<std::string>{
                  "Package Type, QUERY WITH PERMISSION", "Originating Transaction ID",
                  "Component Sequence", "Component Type, INVOKE (LAST)", "Invoke/Correlation ID",
                  "Operation Code = IS41_RegistrationNotification", "Parameter Sequence",
                  "Mobile Identification Number (MIN)", "MSCID"}));
    const std::string response =
        Package("E4", "00000001", Tlv("EA", Tlv("CF", "01") + Tlv("F2", kMscid)));
    EXPECT_EQ(Labels(response),
              (std::vector<std::string>{
                  "Package Type, RESPONSE", "Responding Transaction ID = " + kQueryAnswered,
                  "Component Sequence", "Component Type, RETURN RESULT (LAST)",
                  "Invoke/Correlation ID", "Parameter Sequence", "MSCID"}));
}

TEST_F(Is41LabelTest, PackagesComponentsAndAborts) {
    const struct {
        const char* name;
        std::string hex;
        std::vector<std::string> labels;
    } kCases[] = {
        {"response to an unknown transaction",
         Package("E4", "000000FF", Tlv("EA", Tlv("CF", "01"))),
         {"Package Type, RESPONSE", "Responding Transaction ID = OrigOpCode = Unknown",
          "Component Sequence", "Component Type, RETURN RESULT (LAST)", "Invoke/Correlation ID"}},
        {"unidirectional, invoke (not last) of an unnamed operation",
         Package("E1", "0A", Invoke("ED", "02", "09FF", Tlv("F2", ""))),
         {"Package Type, UNI", "Originating Transaction ID", "Component Sequence",
          "Component Type, INVOKE (NOT LAST)", "Invoke/Correlation ID",
          "Operation Code = ", "Parameter Sequence"}},
        {"conversation without permission, two components",
         Package("E6", "0B",
                 Invoke("ED", "01", "0923", Tlv("F2", Tlv("9F 32", "00"))) +
                     Invoke("E9", "02", "0901", Tlv("F2", Tlv("9F 81 0A", "01")))),
         {"Package Type, CONVERSATION WITHOUT PERMISSION", "Orig/Resp Transaction ID",
          "Component Sequence", "Component Type, INVOKE (NOT LAST)", "Invoke/Correlation ID",
          "Operation Code = IS41_HandoffMeasurementRequest2", "Parameter Sequence", "Deny Access",
          "Unknown", "Unknown", "Unknown", "Unknown", "Count Update Report"}},
        {"invoke without a parameter set",
         Package("E5", "0C", Invoke("ED", "01", "0901", "") + Invoke("E9", "02", "0901", "")),
         {"Package Type, CONVERSATION WITH PERMISSION", "Orig/Resp Transaction ID",
          "Component Sequence", "Component Type, INVOKE (NOT LAST)", "Invoke/Correlation ID",
          "Operation Code = IS41_HandoffMeasurementRequest", "Unknown", "", ""}},
        {"return error 81",
         Package("E4", "0D", Tlv("EB", Tlv("CF", "01") + Tlv("D4", "81") + Tlv("F2", ""))),
         {"Package Type, RESPONSE", "Responding Transaction ID = OrigOpCode = Unknown",
          "Component Sequence", "Component Type, RETURN ERROR", "Correlation ID",
          "Error Code | 0x81, 129, Unrecognized MIN", "Parameter Sequence"}},
        {"return error of an unlisted code",
         Package("E4", "0D", Tlv("EB", Tlv("CF", "01") + Tlv("D3", "8E"))),
         {"Package Type, RESPONSE", "Responding Transaction ID = OrigOpCode = Unknown",
          "Component Sequence", "Component Type, RETURN ERROR", "Correlation ID",
          "Error Code | 0x8E, 142, Unknown Error"}},
        {"reject 0201",
         Package("E4", "0E", Tlv("EC", Tlv("CF", "01") + Tlv("D5", "0201") + Tlv("F2", ""))),
         {"Package Type, RESPONSE", "Responding Transaction ID = OrigOpCode = Unknown",
          "Component Sequence", "Component Type, REJECT", "Correlation ID",
          "Problem Code | Problem Type      : 00000010, 2, Invoke | Problem Specifier : "
          "00000001, 1, Duplicate Invoke ID",
          "Parameter Sequence"}},
        {"reject of an unknown type and an unlisted specifier",
         Package("E4", "0E", Tlv("EC", Tlv("CF", "01") + Tlv("D5", "0907"))),
         {"Package Type, RESPONSE", "Responding Transaction ID = OrigOpCode = Unknown",
          "Component Sequence", "Component Type, REJECT", "Correlation ID",
          "Problem Code | Problem Type      : 00001001, 9, Unknown Problem Type | Problem "
          "Specifier : 00000111, 7, Unknown Problem Specifier"}},
        {"reject whose problem is not two octets",
         Package("E4", "0E", Tlv("EC", Tlv("CF", "01") + Tlv("D5", "02") + Tlv("F2", ""))),
         {"Package Type, RESPONSE", "Responding Transaction ID = OrigOpCode = Unknown",
          "Component Sequence", "Component Type, REJECT", "Correlation ID", "Problem Code", ""}},
        {"component with a wrong identifier tag",
         Package("E4", "0E", Tlv("EA", Tlv("D0", "01") + Tlv("F2", ""))),
         {"Package Type, RESPONSE", "Responding Transaction ID = OrigOpCode = Unknown",
          "Component Sequence", "Component Type, RETURN RESULT (LAST)", "Unknown", ""}},
        {"unknown component",
         Package("E2", "0F", Tlv("E7", Tlv("CF", "01"))),
         {"Package Type, QUERY WITH PERMISSION", "Originating Transaction ID", "Component Sequence",
          "Unknown", ""}},
        {"package without transaction id",
         Tlv("E2", Tlv("E8", "")),
         {"Package Type, QUERY WITH PERMISSION", "Unknown"}},
        {"transaction id without component sequence",
         Tlv("E2", Tlv("C7", "10") + Tlv("F2", "")),
         {"Package Type, QUERY WITH PERMISSION", "Originating Transaction ID", "Unknown"}},
        {"p-abort cause 7",
         Tlv("F6", Tlv("C7", "00000001") + Tlv("D7", "07")),
         {"Package Type, ABORT(P-ABORT)", "Responding Transaction ID = " + kQueryAnswered,
          "P-Abort Cause | P-Abort Cause : 00000111, 7, Uknown P-Abort Cause value"}},
        {"p-abort cause 4",
         Tlv("F6", Tlv("C7", "77") + Tlv("D7", "04")),
         {"Package Type, ABORT(P-ABORT)", "Responding Transaction ID = OrigOpCode = Unknown",
          "P-Abort Cause | P-Abort Cause : 00000100, 4, Unrecognized Transaction ID"}},
        {"user abort",
         Tlv("F6", Tlv("C7", "00000001") + Tlv("D8", "0102")),
         {"Package Type, ABORT(USER-ABORT)", "Responding Transaction ID = " + kQueryAnswered,
          "User Abort Cause"}},
        {"abort without transaction id", Tlv("F6", Tlv("D7", "07")), {"Unknown", ""}},
        {"abort with neither cause",
         Tlv("F6", Tlv("C7", "01") + Tlv("F2", "")),
         {"Unknown", "", ""}},
        {"unknown package", Tlv("E7", Tlv("C7", "01")), {"Unknown", ""}},
    };
    Labels(kQuery);
    for (const auto& c : kCases) EXPECT_EQ(Labels(c.hex), c.labels) << c.name;
}

TEST_F(Is41LabelTest, TransactionMemory) {
    // A response or user abort that carries an Invoke stores it nowhere: the
    // first query keeps its operation.
    Labels(kQuery);
    Labels(Package("E4", "00000001", Invoke("E9", "05", "0906", "")));
    Labels(Tlv("F6", Tlv("C7", "00000001") + Tlv("D8", "") + Invoke("E9", "05", "0907", "")));
    EXPECT_EQ(quorvan::DescribeIs41Transaction(qd, "00000001"), kQueryAnswered);

    // The same key twice takes two slots; the lookup finds the older one.
    Labels(Package("E3", "00000001", Invoke("E9", "01", "0901", "")));
    EXPECT_EQ(quorvan::DescribeIs41Transaction(qd, "00000001"), kQueryAnswered);

    // A query without Invoke: empty operation and component.
    Labels(Package("E2", "AB", Tlv("EA", Tlv("CF", "01"))));
    EXPECT_EQ(quorvan::DescribeIs41Transaction(qd, "AB"),
              "OrigOpCode =  = , PackType = QUERY WITH PERMISSION, CompType = ");

    // Slots 3 to 19, then the 21st transaction is not remembered.
    for (int k = 3; k < 20; ++k) {
        char key[8];
        std::snprintf(key, sizeof key, "%02X", k);
        Labels(Package("E2", key, Invoke("E9", "01", "0902", "")));
    }
    EXPECT_EQ(quorvan::DescribeIs41Transaction(qd, "13"),
              "OrigOpCode = 0902 = IS41_FacilitiesDirective, PackType = QUERY WITH PERMISSION, "
              "CompType = INVOKE (LAST)");
    Labels(Package("E2", "99", Invoke("E9", "01", "0903", "")));
    EXPECT_EQ(quorvan::DescribeIs41Transaction(qd, "99"), "OrigOpCode = Unknown");
    EXPECT_EQ(quorvan::SaveIs41Transaction(qd, "UNI", "98"), -1);

    // A session start keeps the memory.
    quorvan::InitIs41Tables(qd);
    EXPECT_EQ(quorvan::DescribeIs41Transaction(qd, "00000001"), kQueryAnswered);
}

TEST_F(Is41LabelTest, BuiltInTables) {
    const auto ops = quorvan::BuiltInIs41OpcodeRows();
    const auto tagRows = quorvan::BuiltInIs41TagRows();
    ASSERT_EQ(ops.size(), 84u);
    ASSERT_EQ(tagRows.size(), 216u);
    EXPECT_EQ(ops.front().key, "0901");
    EXPECT_EQ(ops.back().label, "IS41_OriginatingCallAccessNot.");
    EXPECT_EQ(tagRows.front().label, "Access Denied Reason");
    EXPECT_EQ(tagRows.back().label, "CDMA Service Option List");
    const struct {
        const char* key;
        const char* label;
    } kTags[] = {
        {"9F 32", "Deny Access"},
        {"9F 2A",
         "Random Variable Ssd (RANDBSSD)                                                    "},
        {"9F 81 11",
         "Message Waiting Notification Type                                                "},
        {"9F 2C", "Report Type Problems -> Special Case ????"},
        {"9F 81", "Action Code"},
        {"9F 81 00", "Unknown"},
        {"DF 81 6F", "Calling Features Indicator III"},
        {"E9", "Unknown"},
    };
    for (const auto& t : kTags) EXPECT_EQ(quorvan::GetIs41TagLabel(qd, t.key), t.label) << t.key;
    EXPECT_EQ(std::string(kTags[1].label).size(), 82u);
    EXPECT_EQ(std::string(kTags[2].label).size(), 81u);
    EXPECT_EQ(quorvan::GetIs41OperationName(qd, "0923"), "IS41_HandoffMeasurementRequest2");
    EXPECT_EQ(quorvan::GetIs41OperationName(qd, "09FE"), "IS41_OriginatingCallAccessNot.");
    EXPECT_EQ(quorvan::GetIs41OperationName(qd, "0915"), "");
    EXPECT_EQ(quorvan::GetIs41OperationName(qd, "090d"), "");
}

class Is41ConfigFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = platform::ProgramFolder();
        folder = std::filesystem::temp_directory_path() /
                 ("is41_icf_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "ICF" / "IS41");
        platform::SetProgramFolder(folder);
    }
    void TearDown() override {
        platform::SetProgramFolder(saved);
        std::filesystem::remove_all(folder);
    }
    void Load(const std::string& text) {
        std::ofstream(folder / "ICF" / "IS41" / "IS41.ICF", std::ios::binary) << text;
        quorvan::InitIs41Tables(qd);
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : ui.Boxes()) out.push_back(b.text);
        return out;
    }

    std::filesystem::path saved;
    std::filesystem::path folder;
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
};

TEST_F(Is41ConfigFileTest, FileRows) {
    Load(
        "# rows of the site\r\n"
        ":IS41_TAGS\n"
        "<9F 81 00> x <Before Begin>\n"
        ":BEGIN\n"
        "<84> x <Early>\n"
        ":IS41_TAGS\n"
        "\n"
        "<9F 81 00> - <Site Tag>\n"
        "<84>\tanything <Digits Here>\n"
        "84 <Two Tokens>\n"
        "84 a b <Four Tokens>\n"
        "<95> x <Has: colon>\n"
        "# <96> x <Comment>\n"
        "<84> x <Digits Again>\n"
        "<97> x <Site Tag>\n"
        ":IS41_OPCODES\n"
        "0901 <Site Operation>\n"
        "0902\n"
        ":END\n"
        ":IS41_OPCODES\n"
        "0903 <After End>\n");
    const auto& st = quorvan::GetIs41State(qd);
    ASSERT_EQ(st.tags.size(), 4u);
    EXPECT_EQ(st.tags[0].key, "9F 81 00");
    EXPECT_EQ(st.tags[1].label, "Digits Here");
    EXPECT_EQ(quorvan::GetIs41TagLabel(qd, "84"), "Digits Here");
    EXPECT_EQ(quorvan::GetIs41TagLabel(qd, "95"), "Unknown");
    ASSERT_EQ(st.opcodes.size(), 1u);
    EXPECT_EQ(quorvan::GetIs41OperationName(qd, "0901"), "Site Operation");
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{
                  "Error : Line does not contain three tokens\r\nLine = 84 <Two Tokens>",
                  "Error : Line does not contain three tokens\r\nLine = 84 a b <Four "
                  "Tokens>",
                  "Error : Tag '84' is not unique.",
                  "Error : Tag label 'Site Tag' is not unique.",
                  "Error : Line does not contain two tokens\r\nLine = 0902",
              }));

    // Read once per run: a changed file is not read again.
    ui.ClearBoxes();
    Load(":BEGIN\n:IS41_OPCODES\n0901 <Other>\n:IS41_TAGS\n84 x Other\n:END\n");
    EXPECT_EQ(quorvan::GetIs41OperationName(qd, "0901"), "Site Operation");
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(Is41ConfigFileTest, OneEmptyTableBringsBackBothBuiltIns) {
    Load(":BEGIN\n:IS41_TAGS\n<84> x <Site Digits>\n:END\n");
    EXPECT_EQ(quorvan::GetIs41State(qd).tags.size(), 216u);
    EXPECT_EQ(quorvan::GetIs41State(qd).opcodes.size(), 84u);
    EXPECT_EQ(quorvan::GetIs41TagLabel(qd, "84"), "Digits");
}

// Files no site writes, read with memory bounded: a line past the input
// bound is passed over and binary data ends the reading, each with a box
// naming the line or offset and the file; a file cut short keeps its rows;
// a folder in the file's place is no file (the built-in rows serve, as
// without one). Each is read by a decoder of its own: the file is read
// once a run.
TEST_F(Is41ConfigFileTest, BadFilesKeepWhatTheyHold) {
    const std::string rows =
        ":BEGIN\n:IS41_OPCODES\n0901 <Site Operation>\n:IS41_TAGS\n<84> x <Site Digits>\n";
    const std::string huge(platform::kMaxLineOctets + 1, 'x');
    const std::string file = (folder / "ICF" / "IS41" / "IS41.ICF").string();
    const std::string beforeNul = rows + "<85> x <Af";
    struct Case {
        const char* what;
        std::string text;  // the folder case writes none
        const char* tag84;
        const char* tag85;
        const char* opcode0901;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"a line past the bound",
         rows + huge + "\r\n<85> x <After>\n:END\n",
         "Site Digits",
         "After",
         "Site Operation",
         {"Error : line 6 longer than 1048576 octets, skipped: " + file}},
        {"an endless last line",
         rows + "<85> x <Before>\n" + huge,
         "Site Digits",
         "Before",
         "Site Operation",
         {"Error : line 7 longer than 1048576 octets, skipped: " + file}},
        {"binary data",
         beforeNul + std::string(1, '\0') + "ter>\n<86> x <Never>\n:END\n",
         "Site Digits",
         "Unknown",
         "Site Operation",
         {"Error : binary data, not text: a NUL octet at offset " +
          std::to_string(beforeNul.size()) + ": " + file}},
        {"cut short", rows + "<85> x <Last>", "Site Digits", "Last", "Site Operation", {}},
        {"a folder", "", "Digits", "Channel Data", "IS41_HandoffMeasurementRequest", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(file);
        if (c.text.empty()) {
            std::filesystem::create_directory(file);
        } else {
            std::ofstream(file, std::ios::binary) << c.text;
        }
        platform::HeadlessUi caseUi;
        quorvan::QuorvanDecoder decoder{caseUi};
        quorvan::InitIs41Tables(decoder);
        EXPECT_EQ(quorvan::GetIs41TagLabel(decoder, "84"), c.tag84);
        EXPECT_EQ(quorvan::GetIs41TagLabel(decoder, "85"), c.tag85);
        EXPECT_EQ(quorvan::GetIs41OperationName(decoder, "0901"), c.opcode0901);
        std::vector<std::string> boxes;
        for (const auto& b : caseUi.Boxes()) boxes.push_back(b.text);
        EXPECT_EQ(boxes, c.boxes);
    }
}

TEST_F(Is41ConfigFileTest, NoFileGivesTheBuiltIns) {
    quorvan::InitIs41Tables(qd);
    EXPECT_EQ(quorvan::GetIs41State(qd).tags.size(), 216u);
    EXPECT_EQ(quorvan::GetIs41State(qd).opcodes.size(), 84u);
    EXPECT_TRUE(ui.Boxes().empty());
}

}  // namespace
