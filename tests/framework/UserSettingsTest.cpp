#include <gtest/gtest.h>

#include <filesystem>

#include "ConfigTestFixture.h"
#include "framework/UserSettings.h"

namespace quorvan::testing {
namespace {

using UserSettingsTest = ConfigFixture;

std::string Dashes() {
    return "#" + std::string(70, '-');
}

TEST_F(UserSettingsTest, WrittenLayout) {
    const std::string expected = Dashes() +
                                 "\r\n#\r\n# Quorvan decoder\r\n#\r\n# User settings file\r\n#\r\n"
                                 "# Date : 13/12/2026\r\n# Time : 10:20:30\r\n#\r\n" +
                                 Dashes() +
                                 "\r\n\r\n"
                                 "SaveSettingsOnExit=False\r\n\r\n"
                                 "FileOpenDir=\r\n\r\n"
                                 "DecoderMode=Default\r\n\r\n"
                                 "MtpType=ITU\r\n\r\n"
                                 "SI4IUP=False\r\n\r\n"
                                 "SccpCoDefaultProtocol=None\r\n\r\n"
                                 "CDMABss=False\r\n\r\n"
                                 "InterpretDorvant=False\r\n\r\n"
                                 "InterpretASN1PER=False\r\n\r\n"
                                 "DecodeInterpretedASN1Data=False\r\n\r\n"
                                 "DecodeUnformattedOctets-InputType=\r\n\r\n"
                                 "DecodeUnformattedOctets-OctetFormat=\r\n\r\n"
                                 "DecodeUnformattedOctets-FirstOctetIs=\r\n\r\n" +
                                 Dashes() + "\r\n#\r\n# End of file\r\n#\r\n" + Dashes() + "\r\n";
    qd().SetDecoderMode(0);
    qd().SetMTPTypeByName("ITU");
    EXPECT_EQ(FormatUserSettings(qd(), "13/12/2026", "10:20:30"), expected);
}

TEST_F(UserSettingsTest, RoundTripIsByteForByte) {
    WriteFile("SCRIPT/decode.txt", "Sub decode\r\nEnd Sub\r\n");
    qd().SetCdmaBssEnabled(true);
    qd().SetSaveSettingsOnExit(true);
    qd().SetFileDecodeOpenDir("/data/traces/");
    qd().SetDecoderMode(2);
    qd().SetMTPTypeByName("TTC-Japan");
    qd().SetSI4IUP(true);
    qd().SetSccpCoDefault("RANAP");
    qd().SetCdmaBss(true);
    qd().SetInterpretTcapAsn1(true);
    qd().Set_InterpretAsn1PER(true);
    qd().SetPrintDecodedInterpretedValues(true);
    qd().SetRunScriptForDecoding(true, (folder_ / "SCRIPT" / "decode.txt").string());
    qd().SetDUOInputType("Hex");
    qd().SetDUOOctetFormat("Spaced");
    qd().SetDUOFirstOctetIs("SIO");
    const std::string written = FormatUserSettings(qd(), "d", "t");
    EXPECT_NE(written.find("DecoderMode=EtherealWireshark\r\n"), std::string::npos);
    EXPECT_NE(written.find("DecodeInputWithScript="), std::string::npos);

    const std::string path = (folder_ / "QUORVAN" / "UserSettings.txt").string();
    WriteUserSettings(qd(), path);
    QuorvanDecoder second(ui_);
    second.SetCdmaBssEnabled(true);
    std::string readPath = path;
    ReadUserSettings(second, readPath);
    EXPECT_EQ(FormatUserSettings(second, "d", "t"), written);
    EXPECT_EQ(second.GetMtp3Standard(), 4);
    EXPECT_EQ(second.GetBSSType(), 1);
    EXPECT_EQ(second.GetDecoderMode(), 2);
}

TEST_F(UserSettingsTest, KeyLinesAreReadAsSpecified) {
    struct Case {
        const char* text;
        int standard;
        bool si4Iup;
    };
    const Case cases[] = {
        {"MtpType=TTC-Japan\n", 4, false},
        {"MtpType=Unknown\n", 1, false},
        {"MtpType=itu\n", 1, false},
        {"SI4IUP=true\n", 2, true},
        {"SI4IUP=TRUE\n", 2, true},
        {"SI4IUP=yes\n", 2, false},
        {"=True\nSI4IUP\n", 2, false},
        {"  SI4IUP = True  \r\n", 2, true},
        {"# SI4IUP=True\n\n", 2, false},
        {"si4iup=True\nOther=1\n", 2, false},
        {"SI4IUP=True\nSI4IUP=False\n", 2, false},
    };
    for (const auto& c : cases) {
        QuorvanDecoder fresh(ui_);
        fresh.SetMTPTypeByName("ITU");
        const auto path = WriteFile("QUORVAN/case.txt", c.text).string();
        std::string p = path;
        ReadUserSettings(fresh, p);
        EXPECT_EQ(fresh.GetMtp3Standard(), c.standard) << c.text;
        EXPECT_EQ(fresh.GetSI4IUP(), c.si4Iup) << c.text;
    }
}

TEST_F(UserSettingsTest, MissingFilesAndOptionsThatCannotApply) {
    std::string missing = (folder_ / "QUORVAN" / "none.txt").string();
    ReadUserSettings(qd(), missing);
    EXPECT_EQ(qd().GetBSSType(), 0);

    const auto path =
        WriteFile("QUORVAN/s.txt", "CDMABss=True\nDecodeInputWithScript=\\SCRIPT\\gone.txt\n");
    std::string p = path.string();
    ReadUserSettings(qd(), p);
    EXPECT_EQ(qd().GetBSSType(), 0);  // no CDMA tables
    EXPECT_FALSE(qd().GetRunScriptForDecoding());
    EXPECT_EQ(FormatUserSettings(qd(), "", "").find("DecodeInputWithScript"), std::string::npos);
}

TEST_F(UserSettingsTest, SettingsFileNameAndDefaultPath) {
    SetUserSettingsFileName(qd(), "");
    EXPECT_EQ(GetUserSettingsPath(qd()), Folder() + "\\QUORVAN\\UserSettings.txt");
    SetUserSettingsFileName(qd(), "C:\\Users\\me\\settings.txt");
    EXPECT_EQ(GetUserSettingsPath(qd()), "C:\\Users\\me\\settings.txt");
    SetUserSettingsFileName(qd(), "mine.txt");
    EXPECT_EQ(GetUserSettingsPath(qd()), Folder() + "\\QUORVAN\\mine.txt");
    SetUserSettingsFileName(qd(), "/home/me/q.txt");
    EXPECT_EQ(GetUserSettingsPath(qd()), "/home/me/q.txt");

    // The default path is read when the path is empty.
    SetUserSettingsFileName(qd(), "");
    WriteFile("QUORVAN/UserSettings.txt", "SI4IUP=True\n");
    std::string empty;
    ReadUserSettings(qd(), empty);
    EXPECT_TRUE(qd().GetSI4IUP());
    EXPECT_EQ(empty, GetUserSettingsPath(qd()));
}

TEST_F(UserSettingsTest, ExitRecordsOnlyThatSavingOnExitIsOff) {
    const std::string original =
        "# SaveSettingsOnExit=True\r\n"
        "\r\n"
        "SaveSettingsOnExit=True\r\n"
        "DecoderMode=ss7traceLog\n"
        "  SaveSettingsOnExit = True  \r\n"
        "MtpType=ANSI";
    const auto path = WriteFile("QUORVAN/UserSettings.txt", original);
    SetUserSettingsFileName(qd(), "");
    qd().SetSaveSettingsOnExit(false);
    qd().SetDecoderMode(0);
    std::string empty;
    RecordSaveSettingsOnExitOff(qd(), empty);
    EXPECT_EQ(ReadFile(path),
              "# SaveSettingsOnExit=True\r\n"
              "\r\n"
              "SaveSettingsOnExit=False\r\n"
              "DecoderMode=ss7traceLog\n"
              "SaveSettingsOnExit=False\r\n"
              "MtpType=ANSI");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "QUORVAN" / "TempUserSettings00.txt"));
}

TEST_F(UserSettingsTest, ExitWritesTheWholeFileWhenCheckedOrMissing) {
    SetUserSettingsFileName(qd(), "");
    const auto path = folder_ / "QUORVAN" / "UserSettings.txt";
    std::string empty;
    RecordSaveSettingsOnExitOff(qd(), empty);  // no file yet
    EXPECT_NE(ReadFile(path).find("SaveSettingsOnExit=False\r\n"), std::string::npos);

    qd().SetSaveSettingsOnExit(true);
    qd().SetSI4IUP(true);
    RecordSaveSettingsOnExitOff(qd(), empty);
    const std::string text = ReadFile(path);
    EXPECT_NE(text.find("SaveSettingsOnExit=True\r\n"), std::string::npos);
    EXPECT_NE(text.find("SI4IUP=True\r\n"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "QUORVAN"),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
}

}  // namespace
}  // namespace quorvan::testing
