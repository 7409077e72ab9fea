// The choice of SCCP user by subsystem number: default tables, configuration
// commands, the SCCP-user dialog, the CDMA switch and script names.
#include "platform/ProgramFolder.h"
#include "tests/transport/MtpTestFixture.h"
#include "transport/sccp/Sccp.h"

namespace quorvan {
namespace {

// Answers the SCCP-user dialog as told and keeps the requests.
class DialogUi : public platform::HeadlessUi {
  public:
    std::optional<platform::SccpUserAnswer> AskSccpUser(
        const platform::SccpUserRequest& request) override {
        requests.push_back(request);
        return answer;
    }
    std::vector<platform::SccpUserRequest> requests;
    std::optional<platform::SccpUserAnswer> answer = platform::SccpUserAnswer{"TCAP", true};
};

class SccpUserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        qd.SetOutputSink(&sink);
        qd.StartPrinterSession();
        InitSccpSsnTables(qd);
        SetStandard(kMtpItu);
    }
    void TearDown() override { qd.SetOutputSink(nullptr); }
    void SetStandard(int s) { qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(s); }

    // A UDT record with data and a called-party SSN.
    static SccpMessageInfo Udt(int ssn, int protocolClass = 0, int type = 9) {
        SccpMessageInfo info;
        info.messageType = static_cast<int16_t>(type);
        info.protocolClass = static_cast<int16_t>(protocolClass);
        info.dataPointer = 3;
        info.called.ssnPresent = -1;
        info.called.ssn = static_cast<int16_t>(ssn);
        return info;
    }
    int16_t Choose(SccpMessageInfo info) { return ChooseSccpUser(qd, info); }
    bool Has(const std::string& text) const { return sink.Text().find(text) != std::string::npos; }
    void Config(const std::string& line) {
        std::string upper = line;
        qd.ApplyConfigCommand(upper, line);
    }

    DialogUi ui;
    QuorvanDecoder qd{ui};
    StringOutputSink sink;
};

TEST_F(SccpUserTest, DefaultTables) {
    struct Case {
        int standard;
        int ssn;
        int16_t cl;
        int16_t co;
    };
    const Case cases[] = {
        {kMtpItu, 6, kSccpUserTcap, 0},
        {kMtpItu, 1, kSccpUserScmg, 0},
        {kMtpItu, 142, kSccpUserRanap, kSccpUserRanap},
        {kMtpItu, 143, kSccpUserRnsap, kSccpUserRnsap},
        {kMtpItu, 254, kSccpUserBssap, kSccpUserBssap},
        {kMtpItu, 221, 0, 0},
        {kMtpAnsi, 221, kSccpUserTcap, 0},
        {kMtpAnsi, 222, kSccpUserBssap, kSccpUserBssap},
        {kMtpChina, 146, kSccpUserTcap, 0},
        {kMtpJapan, 6, 0, 0},
        {kMtpItu, 4, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetSccpClUser(qd, c.ssn, c.standard), c.cl) << c.standard << "/" << c.ssn;
        EXPECT_EQ(GetSccpCoUser(qd, c.ssn, c.standard), c.co) << c.standard << "/" << c.ssn;
    }
    EXPECT_EQ(Choose(Udt(6)), kSccpUserTcap);
    EXPECT_TRUE(ui.requests.empty());
}

TEST_F(SccpUserTest, RefusalsAndNoData) {
    EXPECT_EQ(Choose(Udt(6, 2)), 0);
    EXPECT_TRUE(
        Has("Error: Can not decode data. UDT/XUDT message does not have 'connection less' "
            "'Protocol Class'."));
    // Service messages skip the class check.
    EXPECT_EQ(Choose(Udt(6, 2, 10)), kSccpUserTcap);
    // Other message types and messages without data choose nobody.
    EXPECT_EQ(Choose(Udt(6, 0, 6)), 0);
    auto noData = Udt(6);
    noData.dataPointer = 0;
    EXPECT_EQ(Choose(noData), 0);
    EXPECT_EQ(Choose(Udt(300)), 0);
    EXPECT_TRUE(Has("Can not decode data. CDPA does not have valid SSN"));
}

TEST_F(SccpUserTest, DialogForUnknownSsn) {
    qd.SetRequestUserInput(true);
    EXPECT_EQ(Choose(Udt(200)), kSccpUserTcap);
    ASSERT_EQ(ui.requests.size(), 1u);
    EXPECT_EQ(ui.requests[0].ssnLine, "Can not find SCCP-User for SSN = 200");
    EXPECT_EQ(ui.requests[0].preselected, "TCAP");
    EXPECT_TRUE(Has("No application linked to this CDPA SSN"));
    // Applied to the session: no dialog the next time.
    EXPECT_EQ(GetSccpClUser(qd, 200, kMtpItu), kSccpUserTcap);
    EXPECT_EQ(Choose(Udt(200)), kSccpUserTcap);
    EXPECT_EQ(ui.requests.size(), 1u);

    // BSSAPPlus without "Apply": chosen once, not stored.
    ui.answer = platform::SccpUserAnswer{"BSSAPPlus", false};
    EXPECT_EQ(Choose(Udt(201)), kSccpUserBssapPlus);
    EXPECT_EQ(GetSccpClUser(qd, 201, kMtpItu), 0);
    // Cancel: nobody.
    ui.answer.reset();
    EXPECT_EQ(Choose(Udt(202)), 0);
}

// The dialog asks once a session and subsystem, and a subsystem with a
// ":TCAP_SSN" row carries TCAP without a question; the output lines stay as
// without the dialog.
TEST_F(SccpUserTest, DialogAskedOncePerSessionAndNotForTcapSubsystems) {
    qd.SetRequestUserInput(true);
    Config(":TCAP_SSN 149 MAP");
    EXPECT_EQ(Choose(Udt(149)), kSccpUserTcap);
    EXPECT_TRUE(ui.requests.empty());
    EXPECT_TRUE(Has("No application linked to this CDPA SSN"));

    // Not applied, then cancelled: each remembered for the session.
    ui.answer = platform::SccpUserAnswer{"BSSAP", false};
    EXPECT_EQ(Choose(Udt(201)), kSccpUserBssap);
    ui.answer.reset();
    EXPECT_EQ(Choose(Udt(202)), 0);
    ui.answer = platform::SccpUserAnswer{"RANAP", false};
    EXPECT_EQ(Choose(Udt(201)), kSccpUserBssap);
    EXPECT_EQ(Choose(Udt(202)), 0);
    EXPECT_EQ(ui.requests.size(), 2u);

    // A new session asks again.
    ui.answer = platform::SccpUserAnswer{"TCAP", false};
    qd.StartNewSession();
    EXPECT_EQ(Choose(Udt(201)), kSccpUserTcap);
    EXPECT_EQ(ui.requests.size(), 3u);
}

TEST_F(SccpUserTest, WithoutDialogTcapDecodes) {
    qd.SetRequestUserInput(false);
    EXPECT_EQ(Choose(Udt(200)), kSccpUserTcap);
    EXPECT_TRUE(ui.requests.empty());
    EXPECT_TRUE(Has("No application linked to this CDPA SSN"));
    EXPECT_TRUE(Has(": SSN = 200"));
    EXPECT_EQ(GetSccpClUser(qd, 200, kMtpItu), 0);
}

TEST_F(SccpUserTest, CallingPartySsn) {
    auto info = Udt(0);
    info.called.ssnPresent = 0;
    info.calling.ssnPresent = -1;
    info.calling.ssn = 6;
    EXPECT_EQ(Choose(info), 0);
    EXPECT_TRUE(Has("CDPA does not contain SSN. Can not find application"));
    qd.SetUseSccpCgpaSsn(true);
    EXPECT_EQ(Choose(info), kSccpUserTcap);
    info.protocolClass = 2;
    EXPECT_EQ(Choose(info), 0);
    EXPECT_TRUE(Has("Can decode data. Connection oriented protocol in UDT/XUDT"));
    info.calling.ssnPresent = 0;
    EXPECT_EQ(Choose(info), 0);
    EXPECT_TRUE(Has("CDPA and CGPA do not contain SSN. Can not find application"));
}

TEST_F(SccpUserTest, ConfigurationCommands) {
    Config(":SCCP_CL_SSN TTC 6 TCAP");
    Config(":SCCP_CO_SSN ITU 100 BTAP");
    Config(":SCCP_CO_SSN ITU 300 BSSAP");
    Config(":SCCP_CL_SSN ITU 7 NOBODY");
    EXPECT_EQ(GetSccpClUser(qd, 6, kMtpJapan), kSccpUserTcap);
    EXPECT_EQ(GetSccpCoUser(qd, 100, kMtpItu), kSccpUserBtap);
    EXPECT_EQ(GetSccpClUser(qd, 7, kMtpItu), kSccpUserTcap);

    Config(":SCCP_CL_SSN ITU RESET");
    EXPECT_EQ(GetSccpClUser(qd, 6, kMtpItu), 0);
    EXPECT_EQ(GetSccpClUser(qd, 6, kMtpAnsi), kSccpUserTcap);
    EXPECT_EQ(GetSccpCoUser(qd, 254, kMtpItu), kSccpUserBssap);
    qd.SetRequestUserInput(false);
    Choose(Udt(6));
    EXPECT_TRUE(Has("No application linked to this CDPA SSN"));

    // A later session keeps the tables.
    InitSccpSsnTables(qd);
    EXPECT_EQ(GetSccpClUser(qd, 6, kMtpItu), 0);
}

TEST_F(SccpUserTest, CdmaSwitch) {
    SetCdmaBssapSsn(qd, "252");
    ApplyCdmaBssapSsn(qd, -1);
    EXPECT_EQ(GetSccpClUser(qd, 252, kMtpItu), kSccpUserBssap);
    EXPECT_EQ(GetSccpCoUser(qd, 252, kMtpAnsi), kSccpUserBssap);
    ApplyCdmaBssapSsn(qd, -1);  // twice on keeps the first saved entries
    ApplyCdmaBssapSsn(qd, 0);
    EXPECT_EQ(GetSccpClUser(qd, 252, kMtpItu), kSccpUserTcap);
    EXPECT_EQ(GetSccpCoUser(qd, 252, kMtpItu), 0);

    SetCdmaBssapSsn(qd, "256");
    ApplyCdmaBssapSsn(qd, -1);
    EXPECT_EQ(GetSccpClUser(qd, 0, kMtpItu), kSccpUserTcap);
}

TEST_F(SccpUserTest, ScriptNames) {
    const std::string program = platform::ProgramFolder().generic_string();
    EXPECT_EQ(ResolveSccpScriptPath(qd, " APP.PATH\\Script\\x.sb "), program + "/Script/x.sb");
    SetSccpConfigPath(qd, "/data/tables/SCCP.ICF");
    EXPECT_EQ(ResolveSccpScriptPath(qd, "x.sb"), "/data/tables/x.sb");
    EXPECT_EQ(ResolveSccpScriptPath(qd, "C:\\x.sb"), "C:\\x.sb");
    // A script that does not exist is passed over.
    RunSccpParameterScript(qd, CellRange(qd, 1, 1), " ", "missing.sb");
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(SccpUserTest, ParameterById) {
    InitSccpConfigPath(qd);
    SetSccpConfigPath(qd, std::string(QUORVAN_SOURCE_DIR) + "/data/ICF/SCCP/SCCP.ICF");
    qd.SetOctetDecimal(5, 0x02);
    qd.Set_MTPData_SIFLastOctet(10);
    DecodeSccpParameterById(qd, CellRange(qd, 5, 1), 5, " ");
    EXPECT_TRUE(Has("Basic Connection-oriented class"));
    DecodeSccpParameterById(qd, CellRange(qd, 5, 1), 99, " ");
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text, "Error : Unknown SCCP parameter, parameter Id = 99");
}

// A script's parameter decode reads the octets it is given; the message being
// decoded keeps its buffer, lengths and read marks (octet 5 stays unread for
// the audit of the message itself).
TEST_F(SccpUserTest, ParameterByIdLeavesTheMessagesReadMarks) {
    InitSccpConfigPath(qd);
    SetSccpConfigPath(qd, std::string(QUORVAN_SOURCE_DIR) + "/data/ICF/SCCP/SCCP.ICF");
    qd.SetOctetDecimal(5, 0x02);
    qd.Set_MTPData_SIFLastOctet(10);
    qd.Set_MTPData_TotalSIFOctets(8);
    qd.Reset_arrayOctetAccounting(0, kOctetBufferLastIndex);
    qd.Set_doNotMark(0);
    qd.ReadOctetDecimal(2);
    const auto marks = qd.ReadMarks();
    const OctetArray octets = qd.MessageOctets();
    DecodeSccpParameterById(qd, CellRange(qd, 5, 1), 5, " ");
    EXPECT_TRUE(Has("Basic Connection-oriented class"));
    EXPECT_EQ(qd.Get_arrayOctetAccounting(5), 0);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(2), -1);
    EXPECT_EQ(qd.ReadMarks(), marks);
    EXPECT_EQ(qd.MessageOctets(), octets);
    EXPECT_EQ(qd.Get_SIFLastOctet(), 10);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 8);
}

}  // namespace
}  // namespace quorvan
