// A UK ISUP initial address message through MTP3 under the ITU-T standard
// with the UK configuration of the delivered ISUP table chosen (the answer
// to the configuration question queued): the message frame and the Q.763
// parameters agree with tshark (which knows no UK variant, so it shows the
// national parameters only by code and length), and the national
// parameters print their own lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/callcontrol/isup/IsupItuFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::cctest {
namespace {

namespace ts = quorvan::testsupport;

// SIO and routing label, then the circuit code 0x0D5 and an IAM: nature of
// connection, forward call indicators, calling party's category 252
// (OSS operator, a UK value), transmission medium, the called party number 123 (odd), and the
// optional routing control indicator (244), presentation number (253), CLI
// blocking indicators (254) and calling basic service marks (249).
constexpr const char* kUkIam =
    "C5 02 ED E0 5B D5 00 01 00 60 01 FC 00 02 06 04 81 10 21 43 "
    "F4 01 82 FD 02 83 11 FE 02 03 FF F9 03 01 80 BF 00";

struct Fields {
    std::string cic, type, parameterTypes, parameterLengths, category, called;
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << "cic " << f.cic << " type " << f.type << " pi [" << f.parameterTypes << "] len ["
               << f.parameterLengths << "] cpc " << f.category << " called " << f.called;
}

void Append(std::string& list, const std::string& item) {
    if (!list.empty()) list += ",";
    list += item;
}

class UkIsupTsharkTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
        qd.SetMtp3SiUser(kItu, 5, "ISUP");
        SetStandard(kItu);
        qd.SetRequestUserInput(true);
    }

    Fields DecodeOurs() {
        sink.Clear();
        DecodeMsuThroughHub(qd, Octets(kUkIam));
        Fields f;
        bool inCalled = false;
        for (const PrintedLine& p : Printed()) {
            if (p.marker != "(ISUP)") continue;
            if (p.label == "CIC") f.cic = p.value;
            const auto mi = p.label.rfind(", MI = ");
            if (mi != std::string::npos) f.type = p.label.substr(mi + 7);
            if (p.type == "+++") {
                const auto pi = p.label.rfind(", PI = ");
                if (pi != std::string::npos) {
                    const std::string code = p.label.substr(pi + 7);
                    Append(f.parameterTypes, code);
                    inCalled = code == "4";
                }
            }
            if (p.label == "Len Ind (# of oct)") Append(f.parameterLengths, p.value);
            if (p.label == "Value" && f.category.empty()) {
                const auto comma = p.value.find(", ");
                f.category = p.value.substr(comma + 2, p.value.find(',', comma + 2) - comma - 2);
            }
            if (inCalled && p.label == "Called Party Number") f.called = p.value;
        }
        return f;
    }
};

TEST_F(UkIsupTsharkTest, UkInitialAddressAgreesAndPrintsTheNationalParameters) {
    // The configuration question lists the ITU-T entries; the UK one is
    // chosen.
    ui.QueueListAnswer(std::string("UK ISUP (national)"));
    const Fields ours = DecodeOurs();
    ASSERT_EQ(ui.ListChoices().size(), 1U);
    EXPECT_EQ(ui.ListChoices()[0].items,
              (std::vector<std::string>{"ITU-T ISUP (Q.763 12/1999)",
                                        "ITU-T ISUP with national parameters (Q.763 12/1999)",
                                        "UK ISUP (national)"}));
    EXPECT_TRUE(HasLine("Current ISUP configuration is \"UK ISUP (national)\"")) << sink.Text();

    // The national parameters' own lines.
    EXPECT_EQ(Value("Value"), " 11111100, 252, OSS Operator");
    EXPECT_EQ(Value("Routing Control Indicator (RCI)"),
              " ....0010, 2, Alternative routing allowed, (no continuous retry)");
    EXPECT_EQ(Value("Presentation Number Preference Indicator (PNP)"),
              " 0......., 0, GN preferred for mapping to IUP (ISDN)");
    EXPECT_EQ(Value("CLI Blocking Indicator (A)"), " .......1, 1, CLI blocking available");
    EXPECT_EQ(Value("Calling Subscriber's Tariff Group"), " ..111111, 63");
    EXPECT_EQ(Value("Operator Indicator"), " 1......., 1, Operator involved in call setup");
    EXPECT_FALSE(HasLine("Error")) << sink.Text();
    EXPECT_FALSE(HasLine("ERROR")) << sink.Text();

    // A run that cannot ask takes the ITU-T configuration: the category is
    // the ITU-T one there.
    qd.SetRequestUserInput(false);
    DecodeCallControlMessage(qd, MessageView(qd, 11), qd.GetIsupConfigFileName(), "BICC", -1, 0);
    sink.Clear();
    DecodeMsuThroughHub(qd, Octets(kUkIam));
    EXPECT_TRUE(HasLine("Current ISUP configuration is \"ITU-T ISUP (Q.763 12/1999)\""))
        << sink.Text();
    EXPECT_NE(Value("Value"), " 11111100, 252, OSS Operator");
    EXPECT_FALSE(HasLine("Routing Control Indicator (RCI)"));

    if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
        GTEST_SKIP() << "tshark or text2pcap is absent";
    }
    const std::string capture = Folder() + "/ukisup.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap({ts::HexOctets(kUkIam)}, 141, capture));
    const auto rows = ts::TsharkFields(
        capture, {"isup.cic", "isup.message_type", "isup.parameter_type", "isup.parameter_length",
                  "isup.calling_partys_category", "isup.called"});
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1U);
    const auto& row = (*rows)[0];
    ASSERT_EQ(row.size(), 6U);
    Fields theirs{row[0], row[1], row[2], row[3], row[4], row[5]};
    if (theirs.category.starts_with("0x")) {
        theirs.category = std::to_string(std::stoul(theirs.category, nullptr, 16));
    }
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(ours.called, "123");
    EXPECT_EQ(ours.parameterLengths, "4,1,2,2,3");
}

}  // namespace
}  // namespace quorvan::cctest
