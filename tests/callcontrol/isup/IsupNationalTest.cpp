// The national configurations of the shipped ISUP and BICC tables: chosen
// in the configuration dialog, they reach the decoders of the national
// parameters 242-250, which the ITU-T configurations leave unrecognized.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

struct NationalCase {
    const char* protocol;  // the MTP3 user word
    int serviceIndicator;
    const char* table;  // below the program folder
    const char* national;
    const char* msu;  // an IAM carrying the national parameters
};

// IAM: calling name "AB" (presentation allowed), call transfer indicator
// (allowed), call identity, re-routing indicators (both set), additional
// charging information 5.
constexpr const char* kIsupIam =
    "85 01 00 00 00 01 00 01 00 00 20 0A 03 02 0A 08 83 10 21 43 65 87 09 00 F2 03 00 41 42 F3 "
    "01 01 F4 05 01 02 03 00 0A F8 01 03 FA 01 05 00";
// The same parameters in a BICC IAM (four octets of call instance code).
constexpr const char* kBiccIam =
    "8D 01 00 00 00 01 00 00 00 01 00 00 20 0A 03 02 0A 08 83 10 21 43 65 87 09 00 F2 03 00 41 "
    "42 F3 01 01 F4 05 01 02 03 00 0A F8 01 03 FA 01 05 00";

constexpr NationalCase kCases[] = {
    {"ISUP", 5, "/ICF/ISUP/ISUP.ICF", "ITU-T ISUP with national parameters (Q.763 12/1999)",
     kIsupIam},
    {"BICC", 13, "/ICF/BICC/BICC.ICF", "ITU-T BICC with national parameters (Q.1902.3)", kBiccIam},
};

class IsupNationalTest : public CallControlTest {
  protected:
    void Decode(const NationalCase& c) {
        const std::string table = std::string(QUORVAN_PROGRAM_DIR) + c.table;
        if (std::string(c.protocol) == "ISUP") {
            qd.SaveIsupConfigFileName(table);
        } else {
            qd.SaveBiccConfigFileName(table);
        }
        qd.SetMtp3SiUser(kItu, c.serviceIndicator, c.protocol);
        sink.Clear();
        DecodeMsuThroughHub(qd, Octets(c.msu));
    }
};

TEST_F(IsupNationalTest, ChosenNationalConfigurationDecodesTheNationalParameters) {
    for (const NationalCase& c : kCases) {
        // The ITU-T configuration, which a run that cannot ask takes, leaves
        // them unrecognized.
        GetCallControlState(qd) = CallControlState{};
        qd.SetRequestUserInput(false);
        Decode(c);
        EXPECT_TRUE(HasLine("UNRECOGNIZED PARAMETER")) << sink.Text();
        // Chosen in the dialog, the national one decodes them.
        GetCallControlState(qd) = CallControlState{};
        qd.SetRequestUserInput(true);
        ui.QueueListAnswer(std::string(c.national));
        Decode(c);
        EXPECT_TRUE(HasLine(std::string("configuration is \"") + c.national)) << sink.Text();
        for (const char* name : {"CALLING NAME", "CALL TRANSFER INDICATOR", "CALL IDENTITY",
                                 "RE-ROUTING INDICATORS", "ADDITIONAL CHARGING INFORMATION"}) {
            EXPECT_TRUE(HasLine(name)) << c.protocol << " " << name << "\n" << sink.Text();
        }
        EXPECT_FALSE(HasLine("UNRECOGNIZED PARAMETER")) << sink.Text();
        EXPECT_EQ(Value("Call to be transferred indicator (BA)").value_or(""),
                  " ......01, 1, Call transfer allowed")
            << sink.Text();
        EXPECT_EQ(Value("Automatic re-routing indicator (A)").value_or(""),
                  " .......1, 1, Automatic re-routing")
            << sink.Text();
        EXPECT_EQ(Value("Call identity (Hex)").value_or(""), "010203") << sink.Text();
        EXPECT_EQ(Value("Switch ID (Decimal)").value_or(""), "10") << sink.Text();
        EXPECT_TRUE(HasLine("Additional Charging Information ")) << sink.Text();
    }
}

}  // namespace
}  // namespace quorvan::cctest
