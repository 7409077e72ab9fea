// The settings file: its item reader, every keyword, the file written for a
// new program folder, read back, and rewritten at closing.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "dorvant/DorvantMain.h"
#include "dorvant/DorvantSettings.h"
#include "tests/dorvant/DorvantFixture.h"

namespace dorvanttest {
namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The names in the settings folder: the settings file alone, no temporary
// left behind.
std::vector<std::string> SettingsFolderNames(const fs::path& home) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(home / "DORVANT"))
        names.push_back(entry.path().filename().string());
    return names;
}

std::vector<std::string> Items(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    quorvan::ForEachSettingsItem(in, [&out](const std::string& item) { out.push_back(item); });
    return out;
}

TEST(DorvantSettingsItems, SplitAsSequentialInput) {
    const struct {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {":A\r\n:B\n", {":A", ":B"}},
        {"   :A x , :B", {":A x ", ":B"}},
        {"# comment, :INTERPRET_ASN1_OFF\r\n", {"# comment", ":INTERPRET_ASN1_OFF"}},
        {"\":INPUT_FILE_DIR C:\\a,b\" tail, :C", {":INPUT_FILE_DIR C:\\a,b", ":C"}},
        {"\r\n\r\n:A", {"", "", ":A"}},
        {"\"unclosed, :X\n:Y", {"unclosed, :X", ":Y"}},
        {"a,", {"a"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Items(c.text), c.items);
    }
}

class Settings : public DorvantTest {
  protected:
    Settings() {
        dorvant.StartUp();
        fs::create_directories(scratch.folder / "ASN1" / "TT");
    }
    // Reads the text as a decoder script.
    void Read(const std::string& text) {
        Write(scratch.folder / "script.txt", text);
        dorvant.ReadDorvantSettingsFile((scratch.folder / "script.txt").string());
    }
    quorvan::DorvantMain dorvant{dv};
    quorvan::DorvantOptions& o = dorvant.Options();
};

TEST_F(Settings, FilterLines) {
    const struct {
        const char* line;
        std::array<int, 4> filters;
    } cases[] = {
        {":INPUT_FILE_FILTERS 5 2 3 1", {1, 2, 3, 1}},
        {":INPUT_FILE_FILTERS 1 2 3", {1, 2, 3, 1}},
        {":INPUT_FILE_FILTERS 0 0 0 0", {0, 0, 0, 0}},
        {":INPUT_FILE_FILTERS 2 2 2 7", {2, 2, 2, 1}},
        {":input_file_filters 4 -1 2 3", {4, 2, 2, 3}},
        {":INPUT_FILE_FILTERS 3 3 3 3 3", {1, 2, 3, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        o.intDrossetHexFileFilter = o.intBinaryFileFilter = o.intHexFileFilter =
            o.intOrrinDrossetHexFileFilter = 9;
        Read(std::string(c.line) + "\r\n");
        EXPECT_EQ((std::array<int, 4>{o.intDrossetHexFileFilter, o.intBinaryFileFilter,
                                      o.intHexFileFilter, o.intOrrinDrossetHexFileFilter}),
                  c.filters);
    }
}

TEST_F(Settings, KeywordItemsAndTheirFormsOfText) {
    const struct {
        const char* text;
        std::int16_t format;  // the input format afterwards, from 1
    } cases[] = {
        {":input_format_binary", 2},                            // any case
        {"  :INPUT_FORMAT_HEX_OCTETS  ", 3},                    // blanks around
        {":INPUT_FORMAT_BINARY now", 1},                        // group A compares whole items
        {"# old setting, :INPUT_FORMAT_ORRIN_DROSSET_HEX", 4},  // after a comma
        {"# :INPUT_FORMAT_BINARY", 1},                          // a comment line
        {"\":INPUT_FORMAT_BINARY\"", 2},                        // quoted
        {":INPUT_FORMAT_BINARY,:BLOCK_LENGTH_4096", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        o.intFileFormat = 1;
        Read(std::string(c.text) + "\r\n");
        EXPECT_EQ(o.intFileFormat, c.format);
    }
    EXPECT_EQ(o.intBlockLength, 2);
}

TEST_F(Settings, SwitchesOfGroupsAAndB) {
    Read(
        ":PRINT_RAW_ASN1_ON\r\n:ASN1_APP_TT_OFF\r\n:SAVE_SETTINGS_ON_EXIT_OFF\r\n"
        ":DECODE_ASN1_PER_DEBUG_ON\r\n:REPORT_ERROR_OFF\r\n:REQUEST_USER_INPUT_OFF\r\n"
        ":DISPLAY_DECODING_DELAY_ON\r\n:PRESERVE_INPUT_FILE_NAME_EXTENSION_TRUE\r\n"
        ":CONFIG_ON\r\n:NO_SUCH_KEYWORD\r\n");
    EXPECT_TRUE(o.blnPrintRawAsn1);
    EXPECT_TRUE(o.blnKeptPrintRawAsn1);
    EXPECT_EQ(o.strAsn1App, "XTT");
    EXPECT_EQ(o.strKeptAsn1App, "XTT");
    EXPECT_FALSE(o.blnSaveSettingsOnExit);
    EXPECT_TRUE(dorvant.Get_DebugAsn1PER());
    EXPECT_FALSE(qd.GetReportError());
    EXPECT_FALSE(qd.GetRequestUserInput());
    EXPECT_TRUE(qd.GetDecodingDelayPrintState());
    EXPECT_TRUE(dorvant.GetPreserveInputFileNameExtension());
    EXPECT_FALSE(dorvant.Toolbar().saveSettingsOnExitChecked);

    Read(":ASN1_APP_TT_ON\r\n:ASN1_PER_ON\r\n");
    EXPECT_TRUE(qd.Get_InterpretAsn1PER());
    EXPECT_EQ(o.strAsn1App, "XTT");
    EXPECT_EQ(o.strKeptAsn1App, "TT");
    Read(":ASN1_PER_OFF\r\n");
    EXPECT_FALSE(qd.Get_InterpretAsn1PER());
    EXPECT_EQ(o.strAsn1App, "TT");
    EXPECT_EQ(o.strKeptAsn1App, "");
}

TEST_F(Settings, FoldersAreUpperCasedCutAtCommasAndFoundWithoutCase) {
    fs::create_directories(scratch.folder / "In" / "Logs");
    const std::string folder = (scratch.folder / "In" / "Logs").string();
    const std::string upper = Upper(folder);
    const struct {
        std::string line;
        std::string openDir;
    } cases[] = {
        {":INPUT_FILE_DIR " + folder, upper},
        {":INPUT_FILE_DIR " + folder + ",old", upper},
        {":INPUT_FILE_DIR " + folder + "/missing", (scratch.folder / "WorkDir").string()},
        {":INPUT_FILE_DIR", (scratch.folder / "WorkDir").string()},  // no blank: not this keyword
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        o.strFileOpenDir = (scratch.folder / "WorkDir").string();
        Read(c.line + "\r\n");
        EXPECT_EQ(o.strFileOpenDir, c.openDir);
    }
    Read(":OUTPUT_FILE_DIR " + folder + "\r\n:ASN1_MODULE_DIR " + folder + "\r\n");
    EXPECT_EQ(o.strFileSaveDir, upper);
    EXPECT_EQ(o.strAsn1ModuleDir, upper);
    Read(":ASN1_MODULE_DIR " + folder + "/none\r\n");
    EXPECT_EQ(o.strAsn1ModuleDir, (scratch.folder / "ASN1" / "TT").string());
}

TEST_F(Settings, CurrentModuleNamesAFileOfTheModuleFolder) {
    struct View : quorvan::WindowlessView {
        void UpdateASN1ModuleList() override { ++listUpdates; }
        int listUpdates = 0;
    } view;
    dorvant.SetView(&view);
    Write(scratch.folder / "ASN1" / "TT" / "Cdr.Asn1.txt", "x");
    Read(":CURRENT_ASN1_MODULE cdr.asn1.txt\r\n");
    EXPECT_EQ(o.strAsn1ModuleName, "CDR.ASN1.TXT");
    EXPECT_EQ(view.listUpdates, 1);
    Read(":CURRENT_ASN1_MODULE other.asn1.txt\r\n");
    EXPECT_EQ(o.strAsn1ModuleName, "MIVO10_TRESK30_UMTS_GSM.TT.ASN1.TXT");
    EXPECT_EQ(view.listUpdates, 2);
}

TEST_F(Settings, RecentlyUsedModulesInTheOrderOfTheItems) {
    for (const char* name : {"a.asn1.txt", "b.asn1.txt", "c.asn1.txt", "d e.asn1.txt", "f.asn1.txt",
                             "g.asn1.txt", "h.asn1.txt", "i.asn1.txt"})
        Write(scratch.folder / "m" / name, "x");
    const std::string m = (scratch.folder / "m").string() + "/";
    Read(":ASN1_MRU5 " + m + "a.asn1.txt\r\n:ASN1_MRU4 " + m + "b.asn1.txt\r\n" + ":ASN1_MRU3 " +
         m + "c.asn1.txt\r\n");
    EXPECT_EQ(o.strAsn1Mru[0], m + "a.asn1.txt");
    EXPECT_EQ(o.strAsn1Mru[1], m + "b.asn1.txt");
    EXPECT_EQ(o.strAsn1Mru[2], m + "c.asn1.txt");
    EXPECT_EQ(o.intAsn1MruNext, 4);
    // Not restored: a blank in the path, a missing file, a number out of
    // range, a path already listed (case ignored).
    Read(":ASN1_MRU1 " + m + "d e.asn1.txt\r\n:ASN1_MRU1 " + m + "none.asn1.txt\r\n" +
         ":ASN1_MRU6 " + m + "f.asn1.txt\r\n:ASN1_MRU0 " + m + "f.asn1.txt\r\n" + ":asn1_mru2 " +
         m + "A.ASN1.TXT\r\n");
    EXPECT_EQ(o.intAsn1MruNext, 4);
    EXPECT_FALSE(o.blnAsn1MruUsed[3]);
    // The path keeps its case; a sixth distinct entry replaces entry 5.
    Read(":asn1_mru1 " + m + "f.asn1.txt\r\n:ASN1_MRU1 " + m + "g.asn1.txt\r\n" + ":ASN1_MRU1 " +
         m + "h.asn1.txt\r\n:ASN1_MRU1 " + m + "i.asn1.txt\r\n");
    EXPECT_EQ(o.strAsn1Mru[3], m + "f.asn1.txt");
    EXPECT_EQ(o.strAsn1Mru[4], m + "i.asn1.txt");
    EXPECT_EQ(o.intAsn1MruNext, 5);
}

TEST_F(Settings, DecodeAsn1BerItemsGoToTheCommandParser) {
    std::vector<std::vector<std::string>> calls;
    dorvant.SetAsn1BerCommandRunner([&calls](quorvan::QuorvanDecoder&, const std::string& a,
                                             const std::string& b, const std::string& c) {
        calls.push_back({a, b, c});
    });
    Read(
        ":decode_asn1_ber reset\r\n:DECODE_ASN1_BER INPUT_FILE in.bin\r\n"
        ":DECODE_ASN1_BER A B C\r\n:DECODE_ASN1_BER\r\n");
    const std::vector<std::vector<std::string>> expected{
        {":DECODE_ASN1_BER", "RESET", ""}, {":DECODE_ASN1_BER", "INPUT_FILE", "IN.BIN"}};
    EXPECT_EQ(calls, expected);
}

TEST_F(Settings, ScriptStartsANewSessionAndAMissingScriptIsIgnored) {
    qd.Set_OpenFileName("old.bin");
    o.blnClipboard = true;
    dorvant.ReadDorvantSettingsFile((scratch.folder / "none.txt").string());
    EXPECT_TRUE(o.blnClipboard);
    Read(":INTERPRET_ASN1_ON\r\n");
    EXPECT_FALSE(o.blnClipboard);
    EXPECT_EQ(qd.Get_OpenFileName(), "");
    EXPECT_TRUE(o.blnInputFileNameSet);
    EXPECT_EQ(dorvant.Get_strInputFileName(), "");
}

TEST_F(Settings, NewSettingsFileEqualsItsGoldenForm) {
    EXPECT_EQ(ReadFile(scratch.folder / "DORVANT" / "DORVANT.ICF"), Golden("DORVANT.ICF"));
    EXPECT_EQ(SettingsFolderNames(scratch.folder), std::vector<std::string>{"DORVANT.ICF"});
    EXPECT_FALSE(fs::exists(scratch.folder / "WorkDir"));  // never created
    // The options of the new file, read back.
    EXPECT_EQ(o.intFileFormat, 1);
    EXPECT_EQ(o.intBlockLength, 0);
    EXPECT_TRUE(o.blnInterpretAsn1);
    EXPECT_TRUE(o.blnDecodeTagData);
    EXPECT_FALSE(o.blnPrintHex);
    EXPECT_FALSE(o.blnPrintRawAsn1);
    EXPECT_EQ(o.strAsn1App, "TT");
    EXPECT_TRUE(o.blnAsn1AppSet);
    EXPECT_TRUE(o.blnSaveSettingsOnExit);
    EXPECT_EQ(o.intOrrinDrossetHexFileFilter, 0);
    EXPECT_EQ(o.strAsn1ModuleName, "MIVO10_TRESK30_UMTS_GSM.TT.ASN1.TXT");
    EXPECT_EQ(o.strFileOpenDir, (scratch.folder / "WorkDir").string());
    // Read back from the file: folders that exist come back upper-cased.
    EXPECT_EQ(o.strAsn1ModuleDir, Upper((scratch.folder / "ASN1" / "TT").string()));
}

TEST_F(Settings, WrittenAndReadBackGivesTheSameOptions) {
    fs::create_directories(scratch.folder / "work");
    Write(scratch.folder / "ASN1" / "TT" / "CDR.ASN1.TXT", "x");
    for (const char* name : {"one.asn1.txt", "two.asn1.txt"}) Write(scratch.folder / name, "x");
    o.intFileFormat = 4;
    o.intBlockLength = 2;
    o.intDrossetHexFileFilter = 4;
    o.intOrrinDrossetHexFileFilter = 3;
    o.blnInterpretAsn1 = false;
    o.blnDecodeTagData = false;
    o.blnPrintHex = true;
    o.blnPrintRawAsn1 = true;
    o.strAsn1App = "XTT";
    o.strFileOpenDir = o.strFileSaveDir = (scratch.folder / "WORK").string();
    o.strAsn1ModuleName = "CDR.ASN1.TXT";
    o.txtASN1ModFileName = (scratch.folder / "ASN1" / "TT" / "CDR.ASN1.TXT").string();
    o.strAsn1Mru[0] = (scratch.folder / "one.asn1.txt").string();
    o.strAsn1Mru[1] = (scratch.folder / "two.asn1.txt").string();
    o.blnAsn1MruUsed = {true, true, false, false, false};
    o.intAsn1MruNext = 3;
    o.blnSaveSettingsOnExit = true;
    qd.SetDecodingDelayPrintState(true);
    dorvant.Set_DebugAsn1PER(true);
    dorvant.SetPreserveInputFileNameExtension(true);
    ASSERT_TRUE(dorvant.Close());
    const quorvan::DorvantOptions written = o;

    quorvan::DorvantDecoder dv2{ui};
    quorvan::DorvantMain again{dv2};
    again.StartUp();
    const quorvan::DorvantOptions& r = again.Options();
    EXPECT_EQ(r.intFileFormat, 4);
    EXPECT_EQ(r.intBlockLength, 2);
    EXPECT_EQ(r.intDrossetHexFileFilter, 4);
    EXPECT_EQ(r.intBinaryFileFilter, 2);
    EXPECT_EQ(r.intHexFileFilter, 3);
    EXPECT_EQ(r.intOrrinDrossetHexFileFilter, 3);
    EXPECT_FALSE(r.blnInterpretAsn1);
    EXPECT_FALSE(r.blnDecodeTagData);
    EXPECT_TRUE(r.blnPrintHex);
    EXPECT_TRUE(r.blnPrintRawAsn1);
    EXPECT_EQ(r.strAsn1App, "XTT");
    EXPECT_EQ(r.strFileSaveDir, Upper(written.strFileSaveDir));
    EXPECT_EQ(r.strAsn1ModuleName, "CDR.ASN1.TXT");
    EXPECT_EQ(r.strAsn1Mru, written.strAsn1Mru);
    EXPECT_EQ(r.intAsn1MruNext, 3);
    EXPECT_TRUE(dv2.Core().GetDecodingDelayPrintState());
    EXPECT_TRUE(again.Get_DebugAsn1PER());
    EXPECT_TRUE(again.GetPreserveInputFileNameExtension());
    EXPECT_TRUE(r.blnSaveSettingsOnExit);
}

TEST_F(Settings, ClosingWithSaveOnExitOffKeepsTheFileAsItWas) {
    const fs::path file = scratch.folder / "DORVANT" / "DORVANT.ICF";
    std::string before = ReadFile(file);
    Read(":SAVE_SETTINGS_ON_EXIT_OFF\r\n");
    dorvant.ToolbarClick("BINFile");
    ASSERT_TRUE(dorvant.Close());
    std::string after = ReadFile(file);
    EXPECT_NE(after.find("\r\n:INPUT_FORMAT_DROSSET_HEX\r\n"), std::string::npos);
    EXPECT_EQ(after.find("\r\n:INPUT_FORMAT_BINARY\r\n"), std::string::npos);
    // Every save-on-exit line, the two comment lines too, is now the OFF line.
    for (const char* line : {"# :SAVE_SETTINGS_ON_EXIT_ON", "# :SAVE_SETTINGS_ON_EXIT_OFF",
                             ":SAVE_SETTINGS_ON_EXIT_ON"}) {
        const std::string l = std::string("\r\n") + line + "\r\n";
        before.replace(before.find(l), l.size(), "\r\n:SAVE_SETTINGS_ON_EXIT_OFF\r\n");
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(SettingsFolderNames(scratch.folder), std::vector<std::string>{"DORVANT.ICF"});
}

TEST_F(Settings, AFailedWriteLeavesTheOldSettingsInPlace) {
    const fs::path file = scratch.folder / "DORVANT" / "DORVANT.ICF";
    const std::string before = ReadFile(file);
    // The temporary file cannot be written whole: a file size limit far
    // below the settings' size (its signal ignored, so the write fails).
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{256, old.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    o.intFileFormat = 3;
    const bool updated = dorvant.UpdateConfigFile();
    o.blnSaveSettingsOnExit = false;
    const bool closed = dorvant.Close();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(updated);
    EXPECT_FALSE(closed);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(SettingsFolderNames(scratch.folder), std::vector<std::string>{"DORVANT.ICF"});
    // Settings that the file holds already are not written again: a
    // program folder that cannot be written serves them as well.
    ASSERT_TRUE(dorvant.UpdateConfigFile());
    const auto earlier = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, earlier);
    ASSERT_TRUE(dorvant.UpdateConfigFile());
    EXPECT_EQ(fs::last_write_time(file), earlier);
}

}  // namespace
}  // namespace dorvanttest
