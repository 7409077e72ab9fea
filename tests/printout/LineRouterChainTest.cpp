// The Default decoder mode's reader chain in the line router, with the real
// readers behind a seam that records which of them got each line.
#include <string>
#include <vector>

#include "framework/SubsystemSeams.h"
#include "tests/printout/signal/SignalTraceFixture.h"

namespace signaltest {
namespace {

using Calls = std::vector<std::string>;

// Forwards every call to the registered readers; records the router's
// calls. The PRINT CB state can be scripted.
class RecordingSeam final : public quorvan::PrintoutSeam {
  public:
    explicit RecordingSeam(quorvan::PrintoutSeam& real) : real_(real) {}

    Calls calls;
    bool scriptCb = false;
    bool cbActive = false;
    std::string lineStartingCb;  // ReadPrintVarLadLine starts a collection on it

    using QD = quorvan::DecodeContext;
    using Session = quorvan::QuorvanDecoder;
    void StorePrintSetupLine(QD& qd, const std::string& l) override {
        real_.StorePrintSetupLine(qd, l);
    }
    void SavePemricConfigFileName(QD& qd, const std::string& p) override {
        real_.SavePemricConfigFileName(qd, p);
    }
    void ReadPrintVarLadLine(Session& qd, const std::string& l) override {
        calls.push_back("VARLAD");
        if (scriptCb && l == lineStartingCb) cbActive = true;
        real_.ReadPrintVarLadLine(qd, l);
    }
    bool GetPrintCbActive(QD& qd) override {
        return scriptCb ? cbActive : real_.GetPrintCbActive(qd);
    }
    void ReadPrintCbLine(Session& qd, const std::string& l) override {
        calls.push_back("CB");
        real_.ReadPrintCbLine(qd, l);
    }
    void Decode_BRONTAL_VASTREL_Output(Session& qd, const std::string& l,
                                       std::int16_t& s) override {
        calls.push_back("VASTREL");
        real_.Decode_BRONTAL_VASTREL_Output(qd, l, s);
    }
    void Decode_HexDump(Session& qd, const std::string& l) override {
        calls.push_back("HEX");
        real_.Decode_HexDump(qd, l);
    }
    bool Decode_GOMRIE_Output(QD& qd, const std::string& l) override {
        calls.push_back("GOMRIE");
        return real_.Decode_GOMRIE_Output(qd, l);
    }
    bool Decode_FESSAT_Output(QD& qd, const std::string& l) override {
        calls.push_back("FESSAT");
        return real_.Decode_FESSAT_Output(qd, l);
    }
    bool Decode_HEMBROT_Output(QD& qd, const std::string& l) override {
        calls.push_back("HEMBROT");
        return real_.Decode_HEMBROT_Output(qd, l);
    }
    bool Decode_BUF_Output(QD& qd, const std::string& l) override {
        calls.push_back("BUF");
        return real_.Decode_BUF_Output(qd, l);
    }
    void Decode_PTS_New(Session& qd, const std::string& l, bool& endOfFile) override {
        calls.push_back("PTS");
        real_.Decode_PTS_New(qd, l, endOfFile);
    }
    void StartSignalTraceSession(QD& qd) override { real_.StartSignalTraceSession(qd); }
    void ReadPemricCbTraceLine(Session& qd, const std::string& l) override {
        real_.ReadPemricCbTraceLine(qd, l);
    }
    void FinishPemricCbTraceInput(Session& qd) override { real_.FinishPemricCbTraceInput(qd); }
    void VastrelSetupSave(QD& qd, std::int16_t a, std::int16_t b, std::int16_t c,
                          const std::string& d, const std::string& e,
                          const std::string& f) override {
        real_.VastrelSetupSave(qd, a, b, c, d, e, f);
    }
    void FinishPrintoutInput(QD& qd) override { real_.FinishPrintoutInput(qd); }
    void VastrelSetupReset(QD& qd) override { real_.VastrelSetupReset(qd); }
    void ClearTraceHit(QD& qd, std::int16_t& flag) override { real_.ClearTraceHit(qd, flag); }
    void ResetBufPrintoutSession(QD& qd) override { real_.ResetBufPrintoutSession(qd); }
    void ResetVastrelTimeStamp(QD& qd) override { real_.ResetVastrelTimeStamp(qd); }
    void InitPrintCbModule(QD& qd) override { real_.InitPrintCbModule(qd); }
    void InitPemricModule(QD& qd) override { real_.InitPemricModule(qd); }
    void CreateSendSignalDataWords(QD& qd, std::int16_t i, std::int16_t n) override {
        real_.CreateSendSignalDataWords(qd, i, n);
    }
    void CreateNestedSendSignalDataWords(QD& qd, std::int16_t i, std::int16_t n) override {
        real_.CreateNestedSendSignalDataWords(qd, i, n);
    }
    void PrintSendSignalDataWords(QD& qd) override { real_.PrintSendSignalDataWords(qd); }
    std::int16_t SetMtp3Standard(QD& qd, std::int16_t standard) override {
        return real_.SetMtp3Standard(qd, standard);
    }
    const quorvan::VastrelSetupRow* GetVastrelSetupRow(QD& qd, std::int16_t row) override {
        return real_.GetVastrelSetupRow(qd, row);
    }

  private:
    quorvan::PrintoutSeam& real_;
};

const Calls kWholeChain = {"VARLAD", "CB",      "VASTREL", "HEX", "GOMRIE",
                           "FESSAT", "HEMBROT", "BUF",     "PTS"};

class LineRouterChainTest : public SignalTraceFixture {
  protected:
    void SetUp() override {
        SignalTraceFixture::SetUp();
        real_ = quorvan::Seams().printout;
        quorvan::Seams().printout = &seam;
        Config(":VASTREL_SETUP 0 0 2 VMON MSU ENDMSU");
        Config(":SI4_IUP");
    }
    void TearDown() override {
        quorvan::Seams().printout = real_;
        SignalTraceFixture::TearDown();
    }
    // The readers that got the line.
    Calls Route(const std::string& line) {
        seam.calls.clear();
        qd.WriteLineToDecoder(line);
        return seam.calls;
    }

    quorvan::PrintoutSeam* real_ = nullptr;
    RecordingSeam seam{*quorvan::Seams().printout};
};

TEST_F(LineRouterChainTest, PlainLinesReachEveryReader) {
    EXPECT_EQ(Route("some line"), kWholeChain);
    EXPECT_EQ(Route(""), kWholeChain);
}

// A collection active before the line keeps it; one started by the PRINT
// VAR LAD reader on this line does not take the line that announced it.
TEST_F(LineRouterChainTest, PrintCbCollection) {
    seam.scriptCb = true;
    seam.lineStartingCb = "CB POINTER";
    Calls announcing = kWholeChain;
    announcing.erase(announcing.begin() + 1);  // not collected as data
    EXPECT_EQ(Route("CB POINTER"), announcing);
    EXPECT_EQ(Route("H'0001 H'0002"), (Calls{"VARLAD", "CB"}));
    seam.cbActive = false;
    EXPECT_EQ(Route("after"), kWholeChain);
}

TEST_F(LineRouterChainTest, VastrelPrintoutStopsTheChain) {
    const Calls toVastrel = {"VARLAD", "CB", "VASTREL"};
    EXPECT_EQ(Route("VMON 1"), toVastrel);
    // The reader sends its ":RAW_DECODE_ON" through the router as well.
    EXPECT_EQ(Route("MSU"), (Calls{"VARLAD", "CB", "VASTREL", "VARLAD", "CB", "VASTREL"}));
    EXPECT_EQ(Route("85 01 40 00 00"), toVastrel);
    // The data-end line closes the printout first, then reaches every reader.
    EXPECT_EQ(Route("ENDMSU"), kWholeChain);
    EXPECT_FALSE(qd.GetVastrelBlockOpen());
}

TEST_F(LineRouterChainTest, MonitorReadersThatClaim) {
    const Calls toBicc = {"VARLAD", "CB", "VASTREL", "HEX", "GOMRIE", "FESSAT"};
    // The user-part reader never claims a line.
    for (const char* line :
         {"ISUP MESSAGE MONITOR RESULT", "USER  SI  CIC   SP      DEV", "ISUP  5   12    1-2-3   X",
          "TIME        MSG  DIR  DATA", "10:11:12:3  IAM  S    85 01 40 00 00", "", "END"}) {
        EXPECT_EQ(Route(line), kWholeChain) << line;
    }
    // The BICC reader claims its title, headers, values, stored data and
    // the blank line that ends a message.
    EXPECT_EQ(Route("BICC MESSAGE MONITOR RESULT"), toBicc);
    EXPECT_EQ(Route("USER  BCIC   DEV   ROUTE  TSTCALL"), toBicc);
    EXPECT_EQ(Route("BICC  12     X     R1     NO"), toBicc);
    EXPECT_EQ(Route("TIME        MSG  DIR  DATA"), toBicc);
    EXPECT_EQ(Route("10:11:12:3  IAM  S    01 00 00 00 01"), toBicc);
    EXPECT_EQ(Route(""), toBicc);
    EXPECT_EQ(Route(""), kWholeChain);
    EXPECT_EQ(Route("END"), kWholeChain);
    // The C7 reader never claims a line.
    for (const char* line :
         {"CCITT7 MTP2 TELEPHONY SIGNAL MONITOR", "TIME  SIG  DIR  STATE  SIF  ACAT  MI  ADDR.SIG",
          "1     IAM  S    X      12   H'5   10  1234567", "END"}) {
        EXPECT_EQ(Route(line), kWholeChain) << line;
    }
}

}  // namespace
}  // namespace signaltest
