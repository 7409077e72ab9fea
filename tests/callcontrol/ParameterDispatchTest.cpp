// The decode-number dispatcher and the shared call-control printers.
#include <string>
#include <vector>

#include "callcontrol/ParameterDispatch.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"
#include "tests/callcontrol/CallControlFixture.h"

namespace quorvan::cctest {
namespace {

// What the probe decoder was handed: where its view starts and how many
// octets it holds.
struct ProbeCall {
    int first;
    int length;
    std::string caption;
};
std::vector<ProbeCall>& ProbeCalls() {
    static std::vector<ProbeCall> calls;
    return calls;
}
int Probe(DecodeContext&, const ParameterCall& call) {
    ProbeCalls().push_back(
        {call.octets.Position(), call.octets.Remaining(), std::string(call.caption)});
    return call.octets.Remaining();
}

// Puts the probe under a number for one test and restores the registry.
class ProbeRegistration {
  public:
    explicit ProbeRegistration(int number)
        : number_(number), previous_(FindDecodeNumber(kCallControlDispatcher, number)) {
        RegisterDecodeNumber(kCallControlDispatcher, number, Probe);
    }
    ~ProbeRegistration() { RegisterDecodeNumber(kCallControlDispatcher, number_, previous_); }
    ProbeRegistration(const ProbeRegistration&) = delete;
    ProbeRegistration& operator=(const ProbeRegistration&) = delete;

  private:
    int number_;
    DecodeNumberDecoder previous_;
};

class DispatchTest : public CallControlTest {
  protected:
    void SetUp() override {
        CallControlTest::SetUp();
        qd.SetProtocolName("ISUP");  // as inside a message
        ProbeCalls().clear();
        Load(40, "11 22 33");
    }
};

TEST_F(DispatchTest, NumbersWithoutDecoderPrintOctetsAndTheEmptyOnesNothing) {
    struct Case {
        int number;
        int length;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {256, 3, {"Octet-1", "Octet-2", "Octet-3"}},
        {256, 0, {}},
        {1000, 3, {}},
        {2000, 3, {}},
        {3000, 3, {}},
        {1032, 2, {"Octet-1", "Octet-2"}},
        {9001, 2, {"Octet-1", "Octet-2"}},
        {9999, 1, {"Octet-1"}},
        {7777, 1, {"Octet-1"}},
    };
    for (const Case& c : cases) {
        sink.Clear();
        DecodeParameterByNumber(qd, c.number, Cells(40, c.length));
        EXPECT_EQ(Labels(), c.labels) << c.number;
    }
    sink.Clear();
    DecodeParameterByNumber(qd, 256, Cells(40, 2));
    EXPECT_EQ(Value("Octet-2"), "00100010, 0x22");
}

TEST_F(DispatchTest, SharedDecodersAndCaptions) {
    struct Case {
        int number;
        int registered;
        const char* caption;
    };
    const Case cases[] = {
        {1045, 1049, "Call history information"},
        {1049, 1049, "Propagation delay counter"},
        {1040, 1040, "Original called number"},
        {1111, 1040, "Called IN number"},
        {1010, 1010, "Calling Party Number"},
        {1029, 1029, ""},
        {1048, 1029, ""},
        {2011, 2011, "Redirecting number"},
        {2040, 2011, "Original called number"},
        {2003, 1003, ""},
        {2006, 1006, ""},
        {2015, 1015, ""},
        {2016, 1016, ""},
        {2022, 1022, ""},
        {2034, 1034, ""},
        {2037, 1037, ""},
        {2039, 1039, ""},
        {2058, 1058, ""},
        {2061, 1061, ""},
        {1004, 1004, ""},
    };
    for (const Case& c : cases) {
        ProbeCalls().clear();
        const ProbeRegistration probe(c.registered);
        sink.Clear();
        DecodeParameterByNumber(qd, c.number, Cells(40, 3));
        ASSERT_EQ(ProbeCalls().size(), 1U) << c.number;
        EXPECT_EQ(ProbeCalls()[0].first, 40);
        EXPECT_EQ(ProbeCalls()[0].length, 3);
        EXPECT_EQ(ProbeCalls()[0].caption, c.caption) << c.number;
        EXPECT_TRUE(Lines().empty()) << c.number;
    }
    // The user service information helper goes the same way.
    const ProbeRegistration probe(1029);
    ProbeCalls().clear();
    DecodeUserServiceInfo(qd, Cells(41, 2), "Caption");
    ASSERT_EQ(ProbeCalls().size(), 1U);
    EXPECT_EQ(ProbeCalls()[0].caption, "Caption");
}

TEST_F(DispatchTest, InvalidLengthReport) {
    PrintIsupInvalidLength(qd, Cells(40, 0));
    EXPECT_EQ(Lines(), std::vector<std::string>{std::string(Lines().at(0))});
    EXPECT_EQ(Printed()[0].value, "ERROR : Invalid 'Len Ind' value");
    sink.Clear();
    PrintIsupInvalidLength(qd, Cells(40, 1));
    EXPECT_EQ(Value(""), "ERROR : Invalid 'Len Ind' value");
    EXPECT_EQ(Value("", 2), "Octet-1");
    EXPECT_EQ(Value("Hex octet"), "11 ");
    sink.Clear();
    PrintIsupInvalidLength(qd, Cells(40, 3));
    EXPECT_EQ(Value("", 1), "Raw Octets printed below");
    EXPECT_EQ(Value("", 2), "Octet-1 to 3");
    EXPECT_EQ(Value("Hex octets"), "11 22 33 ");
    EXPECT_EQ(qd.Get_arrayOctetAccounting(42), -1);
}

TEST_F(DispatchTest, PointCodesByStandard) {
    struct Case {
        int standard;
        const char* hex;
        int length;
        std::string value;  // empty: the invalid-length report
        int used;           // octets decoded
    };
    const Case cases[] = {
        // ITU-T: 14 bits, least significant octet first.
        {kItu, "83 2D", 2, " 11651", 2},
        {kItu, "FF FF", 2, " 16383", 2},
        {kJapan, "FF FF", 2, " 65535", 2},
        {kItu, "83 2D 00", 3, "", 0},
        // ANSI and China: network-cluster-member.
        {kAnsi, "01 02 03", 3, " 3-2-1", 3},
        {3, "0A 14 1E", 3, " 30-20-10", 3},
        {kAnsi, "01 02", 2, "", 0},
    };
    DecodeContext ctx(qd);
    for (const Case& c : cases) {
        sink.Clear();
        SetStandard(c.standard);
        Load(50, c.hex);
        EXPECT_EQ(PrintIsupPointCode(ctx, OctetView(ctx.Buffer(), 50, 50 + c.length)), c.used)
            << c.hex;
        if (c.value.empty()) {
            EXPECT_EQ(Value(""), "ERROR : Invalid 'Len Ind' value") << c.hex;
        } else {
            EXPECT_EQ(Value("Signalling Point"), c.value) << c.hex;
        }
    }
    sink.Clear();
    SetStandard(0);
    EXPECT_EQ(PrintIsupPointCode(ctx, OctetView(ctx.Buffer(), 50, 52)), 0);
    EXPECT_TRUE(Lines().empty());
    // Through the dispatcher: 1030 and 1043.
    SetStandard(kItu);
    Load(50, "83 2D");
    for (const int number : {1030, 1043}) {
        sink.Clear();
        DecodeParameterByNumber(qd, number, Cells(50, 2));
        EXPECT_EQ(Value("Signalling Point"), " 11651");
    }
}

TEST_F(DispatchTest, NetworkIdentity) {
    Load(60, "00 12 AB");
    DecodeContext ctx(qd);
    PrintIsupNetworkIdentity(ctx.Printer(), OctetView(ctx.Buffer(), 61, 63));
    EXPECT_EQ(Value("Network Identity (NI)"), "12AB");
}

// Parameter compatibility information whose last upgraded parameter has no
// instruction octet: the octet after the parameter (here 0x85, the next
// parameter's) is not taken for it.
TEST_F(DispatchTest, CompatibilityReadsNothingPastItsParameter) {
    Load(50, "39 80 2F 85");
    DecodeContext ctx(qd);
    DecodeItuParameterCompatibilityInformation(ctx, OctetView(ctx.Buffer(), 50, 53));
    EXPECT_EQ(Value("Instruction indicators-1", 0), " 10000000, 0x80");
    EXPECT_EQ(Value("Instruction indicators-1", 1), " 00000000, 0x00");
}

TEST_F(DispatchTest, DegreesMinutesSeconds) {
    struct Case {
        double degrees;
        const char* text;
    };
    const Case cases[] = {
        {0, "0-0-0"},          {45.5, "45-30-0"},
        {10.2625, "10-15-45"}, {12.3456, "12-20-44.16"},
        {360, "360-0-0"},      {360.5, "Can not convert degrees to Deg-Min-Sec"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDegMinSec(c.degrees), c.text) << c.degrees;
}

TEST_F(DispatchTest, ParameterQueriesAndEmbeddedRuns) {
    const std::string table = WriteFile("ISUP.ICF", kTestTable);
    qd.SaveIsupConfigFileName(table);
    // Run: total 7; user service information coded as DSS1 bearer
    // capability (4) with 2 octets, then code 124 with 1 octet.
    Load(0, "07 04 02 88 90 7C 01 55");
    bool print = true;
    DecodeEmbeddedIsupParameters(qd, Cells(0, 8), " ", false, print);
    // The codes are decoded as their ISUP codes, and the octets stay as
    // they came.
    EXPECT_EQ(qd.GetArrayByte(1), 4);
    EXPECT_EQ(qd.GetArrayByte(5), 124);
    EXPECT_EQ(GetCallControlProtocolName(qd), "ISUP");
    EXPECT_TRUE(IsIsupParameterDefined(qd, 10));
    EXPECT_FALSE(IsIsupParameterDefined(qd, 29));
    EXPECT_FALSE(IsIsupParameterDefined(qd, 0));
    EXPECT_EQ(GetIsupParameterName(qd, 18), "CAUSE INDICATORS");
    EXPECT_EQ(GetIsupParameterName(qd, 0), "");
    const auto printed = Printed();
    ASSERT_GE(printed.size(), 4U);
    EXPECT_EQ(printed[0].value, "0x1D");
    EXPECT_EQ(printed[1].label, "Length Indicator");
    EXPECT_EQ(printed[1].value, "2");
    EXPECT_EQ(Value("Octet-2"), "10010000, 0x90");
    EXPECT_EQ(Value("", 1), "0x03");
    EXPECT_EQ(qd.GetProtocolName(), "");

    // Without names and lengths: only the decoders' lines.
    sink.Clear();
    Load(0, "03 0A 01 55");
    print = false;
    DecodeEmbeddedIsupParameters(qd, Cells(0, 4), " ", true, print);
    EXPECT_EQ(Labels(), std::vector<std::string>{"Octet-1"});
}

}  // namespace
}  // namespace quorvan::cctest
