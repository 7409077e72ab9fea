// Dorvant's own members of the central object and its placeholder answers.
#include <gtest/gtest.h>

#include <vector>

#include "dorvant/DorvantScriptHost.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"
#include "framework/printer/OutputSink.h"
#include "script/CRunScript.h"
#include "tests/dorvant/DorvantFixture.h"

namespace dorvanttest {
namespace {

class CentralObject : public DorvantTest {
  protected:
    CentralObject() { qd.SetOutputSink(&sink); }
    ~CentralObject() override { qd.SetOutputSink(nullptr); }
    quorvan::StringOutputSink sink;
};

TEST_F(CentralObject, FieldLineLayout) {
    const std::string v4(4, ' ');
    const struct {
        const char* what;
        std::string tab, label, value;
        int mode;
        std::string p, protocol;
        bool alignLeft;
        std::string expected;
    } cases[] = {
        // ": " in columns 61 and 62, P in 63 to 65, the value from 66.
        {"left, blank P", v4, "Twelve chars", "V", -1, "   ", "", true,
         v4 + "Twelve chars" + std::string(44, ' ') + ":    V"},
        {"left, P after the separator", v4, "Twelve chars", "V", -1, "TBC", "", true,
         v4 + "Twelve chars" + std::string(44, ' ') + ": TBCV"},
        {"P not three characters counts as blank", "", "L", "V", -1, "AB", "", true,
         "L" + std::string(59, ' ') + ":    V"},
        {"label only, blank P", " ", "Heading", "ignored", 0, "   ", "", true, " Heading"},
        {"label only, P printed", " ", "Heading", "", 0, "XYZ", "", true, " HeadingXYZ"},
        {"marker: marker, P, line", "", "L", "V", -1, "XYZ", "ISUP", true,
         "(ISUP)" + std::string(6, ' ') + "XYZ" + "L" + std::string(59, ' ') + ": V"},
        {"right aligned", v4, "Lab", "V", -1, "   ", "", false,
         "   " + std::string(53, ' ') + "Lab : " + "   V"},
        {"long tab dropped", std::string(36, ' '), "L", "V", -1, "   ", "", true,
         "L" + std::string(59, ' ') + ":    V"},
        {"long label cut", "", std::string(70, 'x'), "V", -1, "   ", "", true,
         std::string(40, 'x') + std::string(20, ' ') + ":    V"},
    };
    for (const auto& c : cases) {
        sink.Clear();
        qd.StartPrinterSession();
        qd.SetProtocolName(c.protocol);
        qd.SetParameterType(c.p);
        qd.SetPrintAlignLeft(c.alignLeft ? -1 : 0);
        dv.PrintLine(c.tab, c.label, c.value, c.mode);
        EXPECT_EQ(sink.Text(), c.expected + "\r\n") << c.what;
    }
}

TEST_F(CentralObject, RunHeader) {
    dv.DateAndTimeStamp();
    EXPECT_EQ(sink.Text(), Golden("header.txt"));
    // The script built-in reaches the same header.
    sink.Clear();
    Write(scratch.folder / "H.txt",
          "Public Sub H()\n    Call QUORVANDECODER.DATEANDTIMESTAMP()\nEnd Sub\n");
    quorvan::CRunScript(qd).Run("", (scratch.folder / "H.txt").string(), 0, -1);
    EXPECT_EQ(sink.Text(), Golden("header.txt"));
}

TEST_F(CentralObject, BufferGrowsForLongRecordsAndStaysGrown) {
    std::vector<std::uint8_t> record(6000);
    for (std::size_t i = 0; i < record.size(); ++i) record[i] = static_cast<std::uint8_t>(i);
    dv.SaveArrayByte(record, 6000);
    EXPECT_EQ(qd.ReadableLastIndex(), 6000);
    EXPECT_EQ(qd.Get_lastOctet(), 6000);
    EXPECT_EQ(qd.ReadOctetDecimal(5999), 5999 % 256);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(5999), -1);
    // Bounded views, and a view to the buffer's end, reach the grown cells.
    quorvan::OctetView grown(qd, 5998, 6000);
    EXPECT_EQ(grown.Remaining(), 2);
    EXPECT_EQ(grown.U16(), (5998 % 256) << 8 | 5999 % 256);
    EXPECT_EQ(quorvan::OctetView(qd, 5000, qd.ReadableLastIndex() + 1).U8(), 5000 % 256);
    // The setters stay bounded at 4096.
    qd.SetOctetDecimal(5000, 7);
    EXPECT_EQ(qd.GetArrayByte(5000), 5000 % 256);

    // Scripts read the grown part with an index beyond the short range too.
    std::vector<std::uint8_t> huge(40000, 0);
    huge[39999] = 0x42;
    dv.SaveArrayByte(huge, 40000);
    Write(scratch.folder / "R.txt",
          "Public Sub R()\n"
          "    Call QUORVANDECODER.PRINTPLAIN(QUORVANDECODER.READOCTETHEX(39999))\n"
          "End Sub\n");
    quorvan::CRunScript(qd).Run("", (scratch.folder / "R.txt").string(), 0, -1);
    EXPECT_EQ(sink.Text(), "42\r\n");
    sink.Clear();

    const std::vector<std::uint8_t> small(100, 0xAB);
    dv.SaveArrayByte(small, 100);
    EXPECT_EQ(qd.ReadableLastIndex(), 40000);
    EXPECT_EQ(qd.GetArrayByte(99), 0xAB);
    EXPECT_EQ(qd.GetArrayByte(100), 0);
    EXPECT_EQ(sink.Text(), "");
}

TEST(TraceDecoderBuffer, RecordLongerThanTheBufferIsReportedNotWrittenPast) {
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd(ui);
    quorvan::StringOutputSink sink;
    qd.SetOutputSink(&sink);
    const std::vector<std::uint8_t> record(5000, 0x5A);
    qd.SaveArrayByte(record, 5000);
    EXPECT_EQ(sink.Text(),
              "Error : Record of 5000 octets is longer than the message buffer of 4097 octets. "
              "Octets beyond it are not decoded.\r\n");
    EXPECT_EQ(qd.GetArrayByte(4096), 0x5A);
    qd.SetOutputSink(nullptr);
}

TEST_F(CentralObject, NestedIsupDecodesTheCauseParameterOnly) {
    qd.SetOctetDecimal(1, 0x77);
    const struct {
        const char* hex;
        int protocol;
        const char* printed;
    } cases[] = {
        {"12028090", 1, "(ISUP)      "},
        {"11028090", 1, ""},
        {"12028090", 2, ""},
        {"12ZZ", 1, "Error : Non hex"},
    };
    for (const auto& c : cases) {
        sink.Clear();
        dv.DecodeISDNPI(c.hex, c.protocol, true);
        if (*c.printed == '\0') {
            EXPECT_EQ(sink.Text(), "") << c.hex;
        } else {
            EXPECT_NE(sink.Text().find(c.printed), std::string::npos) << c.hex << sink.Text();
        }
        EXPECT_EQ(qd.GetArrayByte(1), 0x77) << c.hex;
        EXPECT_EQ(qd.GetProtocolName(), "") << c.hex;
    }
    sink.Clear();
    dv.DecodeISDNPI("12028090", 1, true);
    EXPECT_NE(sink.Text().find("(ISUP)         Cause Value"), std::string::npos) << sink.Text();
    EXPECT_NE(sink.Text().find("Normal call clearing"), std::string::npos) << sink.Text();
    // A text longer than the buffer is refused; nothing is written.
    sink.Clear();
    dv.DecodeISDNPI("12" + std::string(2 * 5000, 'A'), 1, true);
    EXPECT_NE(sink.Text().find("Error : "), std::string::npos) << sink.Text();
    EXPECT_EQ(qd.GetArrayByte(1), 0x77);
}

TEST_F(CentralObject, CoreAnswersAsTheFileDecoder) {
    const struct {
        const char* what;
        long got;
        long expected;
    } answers[] = {
        {"input line number", qd.GetInputLineNumber(), 0},
        {"last SIF octet", qd.Get_SIFLastOctet(), 0},
        {"total SIF octets", qd.Get_TotalSIFOctets(), 0},
        {"Sorrap output", qd.GetSORRAP(), 0},
        {"dialogue user information", qd.Get_ITU_TCAP_DUI_Decoding(), 0},
        {"proprietary MAP module choice", qd.GetQmapAutoResolve(), 0},
        {"MAP v3 extension-container choice", qd.GetAutoHaldoMapV3ExtConResolve(), 1},
        {"MAP version", quorvan::ProgramHost(qd).GetMapVersion(), 3},
        {"MTP standard", quorvan::ProgramHost(qd).GetMtp3Standard(), 1},
    };
    for (const auto& a : answers) EXPECT_EQ(a.got, a.expected) << a.what;
    EXPECT_EQ(qd.GetAutoHaldoMapV3ExtConResolveExtConOid(), "");
    EXPECT_EQ(quorvan::ProgramHost(qd).SeptetHexToText("C8329BFD06"), "");
}

TEST_F(CentralObject, BitMapOfHexTextUsesTheStrictHexValue) {
    EXPECT_EQ(dv.GetBitMapFromHex("81", 0, 7, 8), "10000001");
    EXPECT_EQ(dv.GetBitMapFromHex("8G", 0, 7, 8), "11111111");
    EXPECT_EQ(dv.GetBitMapFromHex("0F", 0, 3, 8), "....1111");
}

TEST_F(CentralObject, ScriptBuiltInsGetThePlaceholderAnswers) {
    Write(scratch.folder / "A.txt",
          "Public Sub A()\n"
          "    Call QUORVANDECODER.PRINTPLAIN(STR(QUORVANDECODER.SETMTP3STANDARD(2)))\n"
          "    Call QUORVANDECODER.PRINTPLAIN(STR(QUORVANDECODER.GETMTP3STANDARD()))\n"
          "    Call QUORVANDECODER.PRINTPLAIN(STR(QUORVANDECODER.HEX2DECIMAL(\"1G\")))\n"
          "    Call QUORVANDECODER.PRINTPLAIN(STR(ISUP.GETMESSAGECIC()))\n"
          "    Call QUORVANDECODER.PRINTPLAIN(ISUP.UNDERLINEMSGPARANAME())\n"
          "    Call QUORVANDECODER.PRINTPLAIN(QUORVANDECODER.SETPRINTALIGNLEFT(FALSE))\n"
          "    Call QUORVANDECODER.PRINTPLAIN(QUORVANDECODER.LOADPROTOCOLCONFIG(1, "
          "\"X.ICF\"))\n"
          "    Call QUORVANDECODER.PRINTPLAIN(QUORVANDECODER.GETBITMAPFROMHEX(\"X1\", 0, 7, 8))\n"
          "    Call QUORVANDECODER.RAWDECODE(\":START_MTP3\")\n"
          "    Call QUORVANDECODER.DECODEMESSAGEOCTETS(0, TRUE, 1, 0)\n"
          "    Call QUORVANDECODER.PRINTINVALIDLENGTHANDOCTETS(0, 2, \" \")\n"
          "    Call SCCP.DECODEPARAMETER(3, 0, 2, \" \")\n"
          "    Call ISUP.DECODEPI(0, \" \", TRUE)\n"
          "    Call BSSMAP.DECODEBSSMAPMESSAGE(0, 2, \" \")\n"
          "    Call ISUP.PRINTINVALIDLENGTHANDOCTETS(0, 2)\n"
          "    Call ISUP.DECODEITUISUPUSERSRVINFO(0, 2, \" \")\n"
          "    Call DTAP.DECODEIEI(0, \" \", \"GSM-0408\")\n"
          "    Call QUORVANDECODER.DECODEBSS(\"000100\")\n"
          "    Call QUORVANDECODER.PRINTLINE(\"\", \"Aligned\", \"left\")\n"
          "End Sub\n");
    quorvan::CRunScript(qd).Run("", (scratch.folder / "A.txt").string(), 0, -1);
    EXPECT_EQ(sink.Text(), Lines({" 0", " 1", "-1", "-1", "FALSE", "FALSE", "FALSE", "11111111",
                                  "Aligned" + std::string(53, ' ') + ":    left"}));
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

TEST_F(CentralObject, SessionsResetTheirStateAndTruncateTheErrorLog) {
    const fs::path log = scratch.folder / "TEMP" / "Errors.log";
    dv.StartNewSession();
    ASSERT_TRUE(dv.ErrorLogOpen());
    dv.EndNewSession();
    EXPECT_FALSE(dv.ErrorLogOpen());
    Write(log, "old entries");
    qd.SetOctetDecimal(4095, 9);
    qd.SetProtocolName("ISUP");
    quorvan::ProgramHost(qd).SetReportScriptError(false);
    quorvan::ProgramHost(qd).VarSave("u", "session", "1", 0);
    quorvan::ProgramHost(qd).VarSave("u", "program", "1", 1);
    ui.ShowOutputText("shown");
    dv.StartNewSession();
    EXPECT_EQ(ReadFile(log), "");
    EXPECT_EQ(ui.OutputText(), "");  // a later session clears the pane
    EXPECT_EQ(qd.GetArrayByte(4095), 0);
    EXPECT_EQ(qd.GetProtocolName(), "");
    EXPECT_TRUE(quorvan::ProgramHost(qd).GetReportScriptError());
    EXPECT_EQ(quorvan::ProgramHost(qd).VarRead("u", "session"), "");
    EXPECT_EQ(quorvan::ProgramHost(qd).VarRead("u", "program"), "1");
    const std::pair<int, const char*> names[] = {{97, "UNI"},       {98, "BEGIN"},
                                                 {99, "Unknown"},   {100, "END"},
                                                 {101, "CONTINUE"}, {103, "U-ABORT or P-ABORT"}};
    for (const auto& [type, name] : names) EXPECT_EQ(dv.TcapMessageTypeName(type), name);
    dv.EndNewSession();
}

TEST_F(CentralObject, OutputFileKeptOnlyAfterACommandLineRun) {
    qd.SetOutputSink(nullptr);
    const fs::path output = scratch.folder / "TEMP" / "OUTPUT.TXT";
    for (const bool commandLine : {false, true}) {
        dv.SetCommandLineRun(commandLine);
        dv.SetOutputToFile(-1);
        EXPECT_EQ(ui.OutputText(), "\r\nProcessing ...\r\n\r\nPlease wait ...\r\n");
        dv.PrintPlain("line");
        dv.SetOutputToFile(0);
        EXPECT_EQ(ui.OutputText(), "line\r\n");
        EXPECT_EQ(fs::exists(output), commandLine) << commandLine;
    }
    qd.SetOutputSink(&sink);
}

}  // namespace
}  // namespace dorvanttest
