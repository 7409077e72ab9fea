#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestFixture.h"
#include "bssap/bssapplus/BssapPlus.h"
#include "bssap/bssmap/Bssmap.h"
#include "bssap/dtap/DtapTables.h"
#include "dorvant/Dravel.h"
#include "framework/PathResolver.h"
#include "framework/config/ConfigText.h"
#include "printout/pemric/Pemric.h"
#include "tcap/TcapState.h"
#include "tcap/TcapUser.h"
#include "transport/sccp/Sccp.h"

namespace quorvan::testing {
namespace {

using ConfigInterpreterTest = ConfigFixture;

// 26 tokens: keyword, names 1-4, two unused, number, offset, skips 1-4,
// direction, data type, Palvex, four extras, data-word format, block, RP,
// octet-count end, octet-count text, script.
std::string SignalLine(const std::string& names, const std::string& offset,
                       const std::string& block = "-", const std::string& script = "-",
                       const std::string& skips = "1 2 3 4") {
    return ":SIGNAL_SETUP " + names + " X X 7 " + offset + " " + skips + " 5 243 Y 0 2 0 0 Y " +
           block + " N Y -S " + script;
}

TEST_F(ConfigInterpreterTest, ConfigurationTextSetsOptions) {
    WriteFile("QUORVAN/test.icf",
              "# comment line\r\n"
              ":mtp_ansi\r\n"
              "   :SCCP_CO_RANAP_ON   \r\n"
              ":SI4_IUP\n"
              ":TCAP_ASN1_ON\n"
              ":INTERPRET_ASN1_PER_ON\n"
              ":DECODE_ITU_TCAP_DUI_ON\n"
              ":USE_SCCP_CGPA_SSN_TRUE\n"
              ":REQUEST_USER_INPUT_OFF\n"
              ":DECODE_MTP3_TST_AND_MNT_MSG_OFF\n"
              ":OUTPUT_DECODING_RESULT_TO_FILE_ON\n"
              ":SUPPRESS_RESULT_FILE_OUTPUT_ON\n"
              ":NATIVE_SPC_LENGTH_SS7TRACE_ON\n"
              ":PRINT_CB_DEBUG_ON\n"
              ":DECODE_ASN1_PER_DEBUG_ON\n"
              ":PELLAVUE_RUN_MAX\n"
              ":DORVANT_RUN_MAX\n"
              ":PRINT_FORMAT_1\n"
              ":REPORT_ERROR_OFF\n"
              ":REPORT_RESULT_ON\n"
              ":report_result_off\n"
              ":DISPLAY_DECODING_DELAY_ON\n"
              ":TEKTRONIX_HEX_MTP_SIO_AUTO_ON\n"
              ":TEKTRONIX_HEX_MTP_SIO_OCTET 131\n"
              ":NODE_BSC\n"
              ":DECODER_MODE SS7TRACE_LOG\n"
              ":AUTO_QMAP_UI_ON\n"
              ":AUTO_QMAP_UI_OID  0.4.0.1 \n"
              ":AUTO_HALDOMAPV3EXTCON_ATIRESTYPE_ACN_OID 1.2.3\n"
              ":USER_SETTINGS_FILE App.Path\\QUORVAN\\Mine.txt\n");
    qd().ReadConfigFile((folder_ / "QUORVAN" / "test.icf").string());

    EXPECT_EQ(qd().GetMtp3Standard(), 1);
    EXPECT_EQ(qd().Get_SccpCoDefaultProtocol(), 2);
    EXPECT_TRUE(qd().GetSI4IUP());
    EXPECT_TRUE(qd().interpretTcapAsn1());
    EXPECT_FALSE(qd().printDecodedInterpretedValues());
    EXPECT_TRUE(qd().Get_InterpretAsn1PER());
    EXPECT_TRUE(qd().Get_ITU_TCAP_DUI_Decoding());
    EXPECT_TRUE(qd().GetUseSccpCgpaSsn());
    EXPECT_FALSE(qd().GetRequestUserInput());
    EXPECT_TRUE(qd().GetFilterState());
    EXPECT_TRUE(qd().GetSaveDecodingResultToFileOnly());
    EXPECT_TRUE(qd().GetSuppressResultFileOutput());
    EXPECT_TRUE(qd().GetNativeMtpl3SpcLengthInSs7traceStatus());
    EXPECT_TRUE(qd().GetPrintCbDebug());
    EXPECT_TRUE(qd().GetAsn1PerDebug());
    EXPECT_TRUE(qd().GetRunPellavueMax());
    EXPECT_TRUE(qd().GetRunDorvantMax());
    EXPECT_EQ(qd().GetPrintoutFormat(), 1);
    EXPECT_FALSE(qd().GetReportError());
    EXPECT_TRUE(qd().GetReportResult());  // the lower-case OFF line compares case
    EXPECT_TRUE(qd().GetDecodingDelayPrintState());
    EXPECT_TRUE(qd().GetTektronixHexMtpSioAuto());
    EXPECT_EQ(qd().GetTektronixHexMtpSioOctet(), 131);
    EXPECT_EQ(qd().Get_NodeType(), 2);
    EXPECT_EQ(qd().GetDecoderMode(), 1);
    EXPECT_TRUE(qd().GetQmapAutoResolve());
    EXPECT_EQ(qd().GetQmapAutoResolveUiOid(), "0.4.0.1");
    EXPECT_EQ(qd().GetAutoHaldoMapV3ExtConResolveAtiResTypeAcnOid(), "1.2.3");
    EXPECT_EQ(qd().GetSettingsFileName(), Folder() + "\\QUORVAN\\Mine.txt");
}

// The limit of open TCAP transactions takes a number of 1 or more, in any
// letter case; any other value leaves the limit as it was.
TEST_F(ConfigInterpreterTest, TheOpenTransactionLimitTakesANumberOfOneOrMore) {
    const auto& tracker = quorvan::GetTcapState(qd()).tracker;
    EXPECT_EQ(tracker.OpenTransactionLimit(), quorvan::CTcapOID::kDefaultOpenTransactionLimit);
    const struct {
        const char* line;
        std::int32_t limit;
    } kCases[] = {
        {":TCAP_OPEN_TRANSACTIONS_MAX 500", 500}, {"  :tcap_open_transactions_max 7  ", 7},
        {":TCAP_OPEN_TRANSACTIONS_MAX 0", 7},     {":TCAP_OPEN_TRANSACTIONS_MAX -3", 7},
        {":TCAP_OPEN_TRANSACTIONS_MAX MANY", 7},  {":TCAP_OPEN_TRANSACTIONS_MAX 9 10", 7},
        {":TCAP_OPEN_TRANSACTIONS_MAX &H10", 16}, {":TCAP_OPEN_TRANSACTIONS_MAX 1", 1}};
    for (const auto& c : kCases) {
        ApplyLines({c.line});
        EXPECT_EQ(tracker.OpenTransactionLimit(), c.limit) << c.line;
    }
}

TEST_F(ConfigInterpreterTest, CaseSensitiveKeywordsIgnoreOtherCase) {
    ApplyLines({":report_result_on", ":sorrap_on", ":auto_qmap_ui_on", ":mtp_ttc"});
    EXPECT_FALSE(qd().GetReportResult());
    EXPECT_FALSE(qd().GetQmapAutoResolve());
    EXPECT_EQ(qd().GetMtp3Standard(), 4);
}

TEST_F(ConfigInterpreterTest, ExactChainEndsTheLine) {
    ApplyLines({":ASN1_DECODE_ON", ":TCAP_ASN1_ON"});
    EXPECT_TRUE(qd().interpretTcapAsn1());
    EXPECT_FALSE(qd().printDecodedInterpretedValues());
    ApplyLines({":ASN1_DECODE_ON", ":TCAP_ASN1_OFF"});
    EXPECT_FALSE(qd().interpretTcapAsn1());
    EXPECT_FALSE(qd().printDecodedInterpretedValues());
    // Lines without ":" and comment lines change nothing.
    Apply("MTP_ANSI");
    Apply("# :MTP_ANSI");
    EXPECT_EQ(qd().GetMtp3Standard(), 2);
}

TEST_F(ConfigInterpreterTest, CommentLinesAreSkippedInFiles) {
    WriteFile("QUORVAN/c.icf", "# :MTP_ANSI\n  :MTP_MPT\n");
    qd().ReadConfigFile((folder_ / "QUORVAN" / "c.icf").string());
    EXPECT_EQ(qd().GetMtp3Standard(), 3);
}

TEST_F(ConfigInterpreterTest, Mtp3UserTable) {
    ApplyLines({":MTP3_USER ANSI 5 ISUP", ":MTP3_USER ITU 3 SCCP", ":MTP3_USER itu 0 snmm",
                ":MTP3_USER ITU\t13  GCP  "});
    EXPECT_EQ(qd().GetMtp3SiUser(2, 3), "SCCP");
    EXPECT_EQ(qd().GetMtp3SiUser(2, 0), "SNMM");
    EXPECT_EQ(qd().GetMtp3SiUser(2, 13), "GCP");

    ApplyLines({":MTP3_USER ITU 16 ISUP", ":MTP3_USER XYZ 3 SCCP", ":MTP3_USER ITU -1 ISUP",
                ":MTP3_USER ITU", ":MTP3_USER ANSI RESET NOW"});
    EXPECT_EQ(qd().GetMtp3SiUser(2, 3), "SCCP");
    EXPECT_EQ(qd().GetMtp3SiUser(1, 5), "ISUP");

    Apply(":MTP3_USER ITU RESET");
    for (int si = 0; si <= 15; ++si) EXPECT_EQ(qd().GetMtp3SiUser(2, si), "") << si;
    EXPECT_EQ(qd().GetMtp3SiUser(1, 5), "ISUP");
}

TEST_F(ConfigInterpreterTest, SignalSetupAddsAndReplacesRows) {
    Apply(SignalLine("SIGA SIGB SIGC -", "4"));
    Apply(SignalLine("SIGX - - -", "6"));
    Apply(SignalLine("SIGA - - -", "9"));
    ASSERT_EQ(qd().GetSignalRowCount(), 2);
    const SignalTableRow& row = qd().SignalTable()[0];
    EXPECT_EQ(row.names[0], " SIGA ");
    EXPECT_FALSE(row.nameGiven[1]);
    EXPECT_EQ(row.names[1], " xxxxxxxxxx ");
    EXPECT_EQ(row.dataOffset, 9);
    EXPECT_FALSE(row.multiPart);
    EXPECT_EQ(row.skip, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(row.direction, 5);
    EXPECT_EQ(row.dataType, 243);
    EXPECT_TRUE(row.palvexDataWords);
    EXPECT_EQ(row.dataWordFormat, 1);
    EXPECT_EQ(row.block, "-");
    EXPECT_FALSE(row.findByRpAndPointer);
    EXPECT_TRUE(row.endByOctetCount);
    EXPECT_EQ(row.octetCountText, "-S");
    EXPECT_EQ(row.script, "-");
    EXPECT_TRUE(row.octets.empty());

    Apply(SignalLine("SIGM SIGN SIGO -", "0"));
    EXPECT_TRUE(qd().SignalTable()[2].multiPart);

    // A wrong token count shows the box and leaves the table.
    Apply(":SIGNAL_SETUP SIGZ - - -");
    EXPECT_EQ(qd().GetSignalRowCount(), 3);
    ASSERT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_EQ(ui_.Boxes()[0].text,
              "Error : Invalid signal definition.\r\nLine : :SIGNAL_SETUP SIGZ - - -");

    Apply(":SIGNAL_SETUP_RESET");
    EXPECT_EQ(qd().GetSignalRowCount(), 0);
}

TEST_F(ConfigInterpreterTest, ZurnikReleaseSetsTheSkipValuesOfItsRow) {
    Apply(SignalLine("GCPSIG SIGNO=H'0C SIGNO=H'0D SIGNO=H'0E", "0", "ZURNIK", "-", "4 5 0 0"));
    ASSERT_EQ(qd().GetSignalRowCount(), 1);
    const auto& row = qd().SignalTable()[0];
    const struct {
        const char* line;
        std::int16_t release;
        std::int16_t skip;
    } cases[] = {
        {":GCPTRESK20", 1, 6}, {":GCPTRESK30", 2, 8}, {":GCPTRESK50", 3, 10}, {":GCPSETUP", 0, 5}};
    for (const auto& c : cases) {
        Apply(c.line);
        EXPECT_EQ(qd().GetGcpTreskType(), c.release) << c.line;
        EXPECT_EQ(row.skip[0], c.skip) << c.line;
        EXPECT_EQ(row.skip[1], c.skip) << c.line;
    }
}

TEST_F(ConfigInterpreterTest, SignalBlockStandards) {
    ApplyLines({":SIGNAL_BLOCK_MTP3 BLKA 1", ":SIGNAL_BLOCK_MTP3 BLKB 5", ":SIGNAL_BLOCK_MTP3 BLKC",
                ":SIGNAL_BLOCK_MTP3 BLKD 4"});
    EXPECT_EQ(qd().GetSignalBlockStandards().size(), 2u);
    EXPECT_EQ(qd().GetSignalBlockStandard("BLKA"), 1);
    EXPECT_EQ(qd().GetSignalBlockStandard("BLKB"), 0);
    EXPECT_EQ(qd().GetSignalBlockStandard("BLKD"), 4);
}

TEST_F(ConfigInterpreterTest, DecoderModeWords) {
    Apply(":DECODER_MODE PROTOCOL_ANALYZER_TRACE_LOG");
    EXPECT_EQ(qd().GetDecoderMode(), 3);
    Apply(":DECODER_MODE");
    EXPECT_EQ(qd().GetDecoderMode(), 0);
    Apply(":DECODER_MODE PEMRIC_CB_TRACE_LOG");
    EXPECT_EQ(qd().GetDecoderMode(), 5);
    Apply(":DECODER_MODE NO_SUCH_MODE");
    EXPECT_EQ(qd().GetDecoderMode(), 0);
    Apply(":DECODER_MODE SS7TRACE_LOG EXTRA");
    EXPECT_EQ(qd().GetDecoderMode(), 0);
}

TEST_F(ConfigInterpreterTest, TableFileNamesWithAppPath) {
    // Names of files that do not exist: below the program folder, as
    // spelled on the line (a failure names the file as the user wrote it).
    Apply(":CONFIG_FILE_ISUP APP.PATH\\ICF\\ISUP\\my.icf");
    EXPECT_EQ(qd().GetIsupConfigFileName(), Folder() + "/ICF/ISUP/my.icf");
    Apply(":config_file_bicc   \\ICF\\BICC\\other.icf  ");
    EXPECT_EQ(qd().GetBiccConfigFileName(), Folder() + "/ICF/BICC/other.icf");
    Apply(":CONFIG_FILE_UNKNOWN X.ICF");
    Apply(":CONFIG_FILE_ISUP");
    EXPECT_EQ(qd().GetIsupConfigFileName(), Folder() + "/ICF/ISUP/my.icf");
}

// Every configuration keyword that names a script or table file finds the
// file in another letter case than the line gives (most lines reach the
// interpreter upper-cased): the name the program then opens is the file on
// disk.
TEST_F(ConfigInterpreterTest, FileNamesOfEveryKeywordFoundInAnyCase) {
    using Opened = std::string (*)(QuorvanDecoder&);
    struct Case {
        std::string line;
        std::string onDisk;  // below the program folder
        Opened opened;
    };
    const Case cases[] = {
        {":MTP3_USER ITU 5 Scripts\\MyUp.txt", "Scripts/MyUp.txt",
         [](QuorvanDecoder& qd) { return qd.GetFullScriptFileName(qd.GetMtp3SiUser(2, 5)); }},
        {":MTP3_USER ANSI 9 app.path\\Scripts\\Ansi9.sb", "Scripts/Ansi9.sb",
         [](QuorvanDecoder& qd) { return qd.GetFullScriptFileName(qd.GetMtp3SiUser(1, 9)); }},
        {":DECODE_INPUT_WITH_SCRIPT scripts\\myin.SB", "Scripts/MyIn.sb",
         [](QuorvanDecoder& qd) { return qd.GetFullScriptFileName(qd.GetScriptFileNameToRun()); }},
        {SignalLine("A B C D", "0", "-", "Scripts\\MySignal.sb"), "Scripts/MySignal.sb",
         [](QuorvanDecoder& qd) {
             return qd.GetFullScriptFileName(qd.SignalTable().back().script);
         }},
        {":CONFIG_FILE_SCCP APP.PATH\\Tables\\MySccp.icf", "Tables/MySccp.icf",
         [](QuorvanDecoder& qd) { return GetSccpConfigPath(qd); }},
        {":CONFIG_FILE_ISUP \\Tables\\MyIsup.icf", "Tables/MyIsup.icf",
         [](QuorvanDecoder& qd) { return qd.GetIsupConfigFileName(); }},
        {":CONFIG_FILE_BICC Tables\\MyBicc.icf", "Tables/MyBicc.icf",
         [](QuorvanDecoder& qd) { return qd.GetBiccConfigFileName(); }},
        {":CONFIG_FILE_ITU_TCAP_USER_OID Tables/MyOid.icf", "Tables/MyOid.icf",
         [](QuorvanDecoder& qd) { return GetTcapUserOidConfigFile(qd); }},
        {":CONFIG_FILE_GSM_BSSMAP Tables\\MyBssmap.icf", "Tables/MyBssmap.icf",
         [](QuorvanDecoder& qd) { return GetBssmapState(qd).gsmPath; }},
        {":CONFIG_FILE_CDMA2000_BSSMAP Tables\\MyCdmaBssmap.icf", "Tables/MyCdmaBssmap.icf",
         [](QuorvanDecoder& qd) { return GetBssmapState(qd).cdmaPath; }},
        {":CONFIG_FILE_GSM_DTAP Tables\\MyDtap.icf", "Tables/MyDtap.icf",
         [](QuorvanDecoder& qd) { return GetDtapTables(qd).gsmPath; }},
        {":CONFIG_FILE_CDMA2000_DTAP Tables\\MyCdmaDtap.icf", "Tables/MyCdmaDtap.icf",
         [](QuorvanDecoder& qd) { return GetDtapTables(qd).cdmaPath; }},
        {":CONFIG_FILE_GSM_BSSAPPLUS Tables\\MyPlus.icf", "Tables/MyPlus.icf",
         [](QuorvanDecoder& qd) { return GetBssapPlusState(qd).gsmPath; }},
        {":CONFIG_FILE_CDMA2000_BSSAPPLUS Tables\\MyCdmaPlus.icf", "Tables/MyCdmaPlus.icf",
         [](QuorvanDecoder& qd) { return GetBssapPlusState(qd).cdmaPath; }},
        {":CONFIG_FILE_PEMRIC Tables\\MyPemric.icf", "Tables/MyPemric.icf",
         [](QuorvanDecoder& qd) { return ResolvePathString(GetPemricConfigFilePath(qd)); }},
        {":STARTUP_SCRIPT_APP Scripts\\myapp.SB", "Scripts/MyApp.sb",
         [](QuorvanDecoder& qd) { return ResolvePathString(qd.GetStartupScriptApp()); }},
        {":STARTUP_SCRIPT_USER app.path\\scripts\\MYUSER.sb", "Scripts/MyUser.sb",
         [](QuorvanDecoder& qd) { return ResolvePathString(qd.GetStartupScriptUser()); }},
        {":DECODE_ASN1_BER ASN1_MODULE mymodule.ASN", "ASN1/TT/MyModule.asn",
         [](QuorvanDecoder& qd) { return ResolvePathString(Dravel(qd).settings.asn1ModuleFile); }},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = WriteFile(c.onDisk, "x\n");
        Apply(c.line);
        EXPECT_EQ(c.opened(qd()), file.string()) << c.line;
    }
}

TEST_F(ConfigInterpreterTest, ViewerOutputFormat) {
    Apply(":PELLAVUE_OUTPUT_FILE_FORMAT rtf");
    EXPECT_EQ(qd().GetPellavueOutputFileFormat(), 1);
    Apply(":PELLAVUE_OUTPUT_FILE_FORMAT HTML");
    EXPECT_EQ(qd().GetPellavueOutputFileFormat(), 0);
}

TEST_F(ConfigInterpreterTest, ScriptPathsAreCompleted) {
    ApplyLines({":STARTUP_SCRIPT_APP \\SCRIPT\\app.txt",
                ":STARTUP_SCRIPT_USER \"USER\\my script.txt\"",
                ":DECODE_INPUT_WITH_SCRIPT_DEFAULT_DIR APP.PATH\\SCRIPT",
                ":STARTUP_SCRIPT_APP too many tokens"});
    EXPECT_EQ(qd().GetStartupScriptApp(), Folder() + "\\SCRIPT\\app.txt");
    EXPECT_EQ(qd().GetStartupScriptUser(), Folder() + "\\USER\\my script.txt");
    EXPECT_EQ(qd().GetScriptDialogFolder(), Folder() + "\\SCRIPT");
}

TEST_F(ConfigInterpreterTest, ConfigOffEndsTheBlock) {
    qd().SetConfigBlock(true);
    Apply(":CONFIG_OFF");
    EXPECT_FALSE(qd().GetConfigBlock());
}

// Commands that name or run a program, or name a script, settings, capture,
// table or module file: refused from decoded input with a warning naming the
// keyword, accepted from configuration files.
TEST_F(ConfigInterpreterTest, FileAndProgramCommandsAreRefusedFromDecodedInputOnly) {
    struct Case {
        std::string line;
        std::string keyword;
        std::function<bool(QuorvanDecoder&)> applied;
    };
    const std::vector<Case> cases = {
        {":USER_SETTINGS_FILE other.txt", ":USER_SETTINGS_FILE",
         [](QuorvanDecoder& q) { return q.GetSettingsFileName() == "other.txt"; }},
        {":STARTUP_SCRIPT_APP a.txt", ":STARTUP_SCRIPT_APP",
         [](QuorvanDecoder& q) { return !q.GetStartupScriptApp().empty(); }},
        {":STARTUP_SCRIPT_USER a.txt", ":STARTUP_SCRIPT_USER",
         [](QuorvanDecoder& q) { return !q.GetStartupScriptUser().empty(); }},
        {":CONFIG_FILE_ISUP /tmp/x.icf", ":CONFIG_FILE_ISUP",
         [](QuorvanDecoder& q) { return q.GetIsupConfigFileName() == "/tmp/x.icf"; }},
        {":MTP3_USER ITU 5 \\SCRIPT\\SI5.TXT", ":MTP3_USER",
         [](QuorvanDecoder& q) { return q.GetMtp3SiUser(2, 5) == "\\SCRIPT\\SI5.TXT"; }},
        {SignalLine("SIGS - - -", "0", "-", "DECODE.TXT"), ":SIGNAL_SETUP",
         [](QuorvanDecoder& q) { return q.GetSignalRowCount() == 1; }},
        {":AUTO_QMAP_UI_QMAP_ASN1_MODULE q.asn1.txt", ":AUTO_QMAP_UI_QMAP_ASN1_MODULE",
         [](QuorvanDecoder& q) { return !q.GetQmapAutoResolveQmapAsn1ModuleName().empty(); }},
        {":AUTO_QMAP_UI_MAP_ASN1_MODULE m.asn1.txt", ":AUTO_QMAP_UI_MAP_ASN1_MODULE",
         [](QuorvanDecoder& q) { return !q.GetQmapAutoResolveMapAsn1ModuleName().empty(); }},
        {":AUTO_HALDOMAPV3EXTCON_ATIRESTYPE_ASN1_MODULE r.asn1.txt",
         ":AUTO_HALDOMAPV3EXTCON_ATIRESTYPE_ASN1_MODULE",
         [](QuorvanDecoder& q) {
             return !q.GetAutoHaldoMapV3ExtConResolveAtiResTypeAsn1Module().empty();
         }},
        {":ETH_RUN", ":ETH_RUN", nullptr},
        {":ETH_APP_PATH /usr/bin/viewer", ":ETH_APP_PATH", nullptr},
        {":ETH_PCAP_FILE out.cap", ":ETH_PCAP_FILE", nullptr},
        {":DECODE_INPUT_WITH_SCRIPT s.txt", ":DECODE_INPUT_WITH_SCRIPT", nullptr},
        {":TCAP_ACN_SETUP MAP 0.4.0 X", ":TCAP_ACN_SETUP", nullptr},
        {":PRINT_CB_SETUP BLOCK=A SCRIPT=B", ":PRINT_CB_SETUP", nullptr},
        {":DECODE_ASN1_BER INPUT_FILE x.bin", ":DECODE_ASN1_BER INPUT_FILE", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        {
            QuorvanDecoder fresh(ui_);
            StringOutputSink out;
            fresh.SetOutputSink(&out);
            std::string upper = config::Upper(c.line);
            fresh.ApplyConfigCommand(upper, c.line, ConfigSource::DecodedInput);
            EXPECT_NE(out.Text().find("WARNING : Configuration command '" + c.keyword + "'"),
                      std::string::npos)
                << out.Text();
            std::size_t warnings = 0;
            for (auto pos = out.Text().find("WARNING : "); pos != std::string::npos;
                 pos = out.Text().find("WARNING : ", pos + 1)) {
                ++warnings;
            }
            EXPECT_EQ(warnings, 1u) << out.Text();
            if (c.applied) {
                EXPECT_FALSE(c.applied(fresh));
            }
            fresh.SetOutputSink(nullptr);
        }
        {
            QuorvanDecoder fresh(ui_);
            StringOutputSink out;
            fresh.SetOutputSink(&out);
            std::string upper = config::Upper(c.line);
            fresh.ApplyConfigCommand(upper, c.line, ConfigSource::Trusted);
            EXPECT_EQ(out.Text().find("WARNING"), std::string::npos) << out.Text();
            if (c.applied) {
                EXPECT_TRUE(c.applied(fresh));
            }
            fresh.SetOutputSink(nullptr);
        }
    }
}

TEST_F(ConfigInterpreterTest, DecodedInputStillSetsOptionsTablesAndModes) {
    ApplyLines({":MTP_ANSI", ":MTP3_USER ANSI 5 ISUP", SignalLine("SIGA - - -", "0"),
                ":DECODER_MODE SS7TRACE_LOG", ":SI4_IUP", ":VASTREL_SETUP RESET",
                ":PRINT_CB_SETUP BLOCK=A", ":DECODE_ASN1_BER RESET"},
               ConfigSource::DecodedInput);
    EXPECT_EQ(qd().GetMtp3Standard(), 1);
    EXPECT_EQ(qd().GetMtp3SiUser(1, 5), "ISUP");
    EXPECT_EQ(qd().GetSignalRowCount(), 1);
    EXPECT_EQ(qd().GetDecoderMode(), 1);
    EXPECT_TRUE(qd().GetSI4IUP());
    EXPECT_EQ(sink_.Text().find("WARNING"), std::string::npos);
}

TEST_F(ConfigInterpreterTest, RoutedConfigBlocksAreDecodedInputUnlessTheUserChoseTheFile) {
    // A configuration block inside decoded input.
    qd().WriteLineToDecoder(":CONFIG_ON");
    qd().WriteLineToDecoder(":USER_SETTINGS_FILE routed.txt");
    qd().WriteLineToDecoder(":MTP_TTC");
    qd().WriteLineToDecoder(":CONFIG_OFF");
    qd().WriteLineToDecoder(":MTP_ANSI");  // outside the block
    EXPECT_TRUE(qd().GetSettingsFileName().empty());
    EXPECT_EQ(qd().GetMtp3Standard(), 4);
    EXPECT_FALSE(qd().GetConfigBlock());

    // The same block in a file chosen with "Apply Configuration File Settings".
    const auto file = WriteFile("QUORVAN/apply.icf",
                                ":MTP_ANSI\r\n:CONFIG_ON\r\n:USER_SETTINGS_FILE chosen.txt\r\n"
                                ":MTP_MPT\r\n:CONFIG_OFF\r\n");
    qd().ApplyConfigurationFileSettings(file.string());
    EXPECT_EQ(qd().GetSettingsFileName(), "chosen.txt");
    EXPECT_EQ(qd().GetMtp3Standard(), 3);
    EXPECT_EQ(qd().GetRoutedInputSource(), ConfigSource::DecodedInput);
    EXPECT_NE(sink_.Text().find("Open File : " + file.string()), std::string::npos);
    EXPECT_NE(sink_.Text().find("Close File : " + file.string()), std::string::npos);
}

TEST(ConfigText, ScriptTokensAndNumbers) {
    EXPECT_EQ(config::ScriptTokens(":VASTREL_SETUP 1 2 1 \"MAIN LINE\" DATA(X) END"),
              (std::vector<std::string>{":VASTREL_SETUP", "1", "2", "1", "MAIN LINE", "DATA", "(",
                                        "X", ")", "END"}));
    EXPECT_EQ(config::ScriptTokens("a 'b c' \"\""), (std::vector<std::string>{"a", "b c", ""}));
    // The script tokenizer's own rules, which table and setup lines follow as
    // well: a tab inside a word is a blank of that word, a word written
    // directly before a quote joins the quoted text, an unclosed double quote
    // keeps its text and an unclosed single quote (a comment) drops it.
    const struct {
        const char* line;
        std::vector<std::string> tokens;
    } lines[] = {
        {"a\tb c", {"a b", "c"}},
        {"\t a", {"a"}},
        {"MAIN\"LINE 1\" X", {"MAINLINE 1", "X"}},
        {"\"LINE 1\"X", {"LINE 1", "X"}},
        {"x \"open (", {"x", "open ("}},
        {"x 'open (", {"x"}},
        {"\"it's\" 'say \"hi\"'", {"it's", "say hi", ""}},
        {"  ", {}},
    };
    for (const auto& l : lines) EXPECT_EQ(config::ScriptTokens(l.line), l.tokens) << l.line;
    const struct {
        const char* word;
        int value;
    } numbers[] = {{"12", 12}, {"  -7x", -7}, {"&H1F", 31},
                   {"X", 0},   {"", 0},       {"99999999999", 2147483647}};
    for (const auto& n : numbers) EXPECT_EQ(config::NumericValue(n.word), n.value) << n.word;
}

}  // namespace
}  // namespace quorvan::testing

namespace quorvan::testing {
namespace {

// The installed main configuration file names a user for the standard
// service indicators of every MTP standard.
TEST_F(ConfigInterpreterTest, MainConfigurationFileFillsTheMtp3UserTable) {
    const std::filesystem::path file =
        std::filesystem::path(QUORVAN_SOURCE_DIR) / "data" / "QUORVAN" / "QUORVANAPP.ICF";
    ASSERT_TRUE(std::filesystem::exists(file));
    qd().ReadConfigFile(file.string());
    EXPECT_TRUE(ui_.Boxes().empty());
    for (int standard = 1; standard <= 4; ++standard) {
        SCOPED_TRACE(standard);
        EXPECT_EQ(qd().GetMtp3SiUser(standard, 0), "SNMM");
        EXPECT_EQ(qd().GetMtp3SiUser(standard, 1), "SNTMM");
        EXPECT_EQ(qd().GetMtp3SiUser(standard, 3), "SCCP");
        EXPECT_EQ(qd().GetMtp3SiUser(standard, 4), standard == 1 ? "" : "TUP");
        EXPECT_EQ(qd().GetMtp3SiUser(standard, 5), "ISUP");
        EXPECT_EQ(qd().GetMtp3SiUser(standard, 12), "AAL2");
        EXPECT_EQ(qd().GetMtp3SiUser(standard, 13), "BICC");
        EXPECT_EQ(qd().GetMtp3SiUser(standard, 14), "GCP");
    }
    EXPECT_EQ(qd().GetMtp3SiUser(1, 2), "SNTMM");
    EXPECT_EQ(qd().GetMtp3SiUser(2, 2), "");
    // Beyond the interpretation options the file changes no option from its
    // start value.
    EXPECT_EQ(qd().GetMtp3Standard(), 2);
    EXPECT_EQ(qd().GetIsupConfigFileName(), "\\ICF\\ISUP\\ISUP.ICF");
    EXPECT_EQ(qd().GetSignalRowCount(), 0);
}

}  // namespace
}  // namespace quorvan::testing

namespace quorvan::testing {
namespace {

// Both shipped configuration files leave the full interpretation on: TCAP
// through ASN.1, decoded values, PER and the dialogue user information,
// whatever was set before them (":TCAP_ASN1_ON" clears the value option, so
// the files must give it first).
TEST_F(ConfigInterpreterTest, ShippedConfigurationsTurnOnFullInterpretation) {
    const std::filesystem::path folder =
        std::filesystem::path(QUORVAN_SOURCE_DIR) / "data" / "QUORVAN";
    for (const char* name : {"QUORVANAPP.ICF", "PCAP_MODE.ICF"}) {
        SCOPED_TRACE(name);
        ApplyLines({":TCAP_ASN1_OFF", ":ASN1_DECODE_OFF", ":INTERPRET_ASN1_PER_OFF",
                    ":DECODE_ITU_TCAP_DUI_OFF"});
        ASSERT_FALSE(qd().printDecodedInterpretedValues());
        qd().ReadConfigFile((folder / name).string());
        EXPECT_TRUE(ui_.Boxes().empty());
        EXPECT_TRUE(qd().interpretTcapAsn1());
        EXPECT_TRUE(qd().printDecodedInterpretedValues());
        EXPECT_TRUE(qd().Get_InterpretAsn1PER());
        EXPECT_TRUE(qd().Get_ITU_TCAP_DUI_Decoding());
    }
    // The rule the files follow: the value option given before
    // ":TCAP_ASN1_ON" is lost.
    ApplyLines({":ASN1_DECODE_ON", ":TCAP_ASN1_ON"});
    EXPECT_FALSE(qd().printDecodedInterpretedValues());
}

}  // namespace
}  // namespace quorvan::testing
