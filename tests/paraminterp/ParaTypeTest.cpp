// Parameter-type files: the line rules, the boxes, the current module and
// its file, the fallback search and the script paths.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

using quorvan::CParaType;

struct Row {
    std::string name;
    std::string keyword;
    std::string script;
    bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const CParaType& table) {
    std::vector<Row> rows;
    for (const auto& e : table.Entries()) rows.push_back({e.name, e.keyword, e.scriptFile});
    return rows;
}

struct FormatCase {
    const char* what;
    std::string text;
    std::vector<Row> rows;
    std::vector<std::string> boxes;  // "FILE" stands for the file's path
};

class ParaFormat : public ParamInterpFixture {};

TEST_F(ParaFormat, LineRulesInTheirOrder) {
    const std::vector<FormatCase> cases = {
        {"tabs are blanks, comments and empty lines skipped, CR LF taken",
         "# comment\r\n\r\n\t:TBCD-String\t\r\n\timsi \t\r\n  # indented comment\r\nmsisdn\r\n",
         {{"imsi", "TBCD-String", ""}, {"msisdn", "TBCD-String", ""}},
         {}},
        {"lines before the first section add nothing",
         "imsi\nmsisdn\n:DEC\ncount\n",
         {{"count", "DEC", ""}},
         {}},
        {"the section keyword keeps its case and inner blanks; names keep their blanks",
         ":Some Key\nname with blanks\n:DEC \n  value  \n",
         {{"name with blanks", "Some Key", ""}, {"value", "DEC", ""}},
         {}},
        {":SAVE_PARA opens no section: later lines join the section before it",
         ":DEC\ncount\n:SAVE_PARA\n1 0 count\n:OID\noid\n",
         {{"count", "DEC", ""}, {"1 0 count", "DEC", ""}, {"oid", "OID", ""}},
         {}},
        {":SAVE_PARA before any section adds nothing", ":SAVE_PARA\n1 0 imsi\n2 1 Type\n", {}, {}},
        {"a longer line than :SAVE_PARA is a section of its own",
         ":SAVE_PARAX\nimsi\n",
         {{"imsi", "SAVE_PARAX", ""}},
         {}},
        {"DECODE entries split at the first blank; the script may hold blanks",
         ":DECODE\next   My Scripts\\Ext Decoder.txt  \nother\tAPP.PATH\\x.txt\n",
         {{"ext", "DECODE", "My Scripts\\Ext Decoder.txt"}, {"other", "DECODE", "APP.PATH\\x.txt"}},
         {}},
        {"a DECODE line without a blank is refused with a box and skipped",
         ":DECODE\nlonely\next x.txt\n",
         {{"ext", "DECODE", "x.txt"}},
         {"Error : Invalid setting for ':DECODE'\r\n\r\nFile : FILE\r\n\r\nLine : lonely"}},
        {"a name listed twice: one box, the first entry wins, no script",
         ":TBCD-String\nimsi\n:DECODE\nimsi x.txt\n",
         {{"imsi", "TBCD-String", ""}, {"imsi", "DECODE", "x.txt"}},
         {"File : FILE\r\nParameter 'imsi' sepcified more than once."}},
        {"a name listed three times: one box per pair",
         ":A\nn\n:B\nn\n:C\nn\n",
         {{"n", "A", ""}, {"n", "B", ""}, {"n", "C", ""}},
         {"File : FILE\r\nParameter 'n' sepcified more than once.",
          "File : FILE\r\nParameter 'n' sepcified more than once.",
          "File : FILE\r\nParameter 'n' sepcified more than once."}},
    };
    for (const auto& c : cases) {
        ui.ClearBoxes();
        const std::string path = Write("X.PARA.txt", c.text);
        CParaType table;
        table.ReadParameterType(path, ui);
        EXPECT_EQ(Rows(table), c.rows) << c.what;
        std::vector<std::string> boxes;
        for (std::string b : c.boxes) {
            const auto at = b.find("FILE");
            if (at != std::string::npos) b.replace(at, 4, path);
            boxes.push_back(b);
        }
        EXPECT_EQ(BoxTexts(), boxes) << c.what;
    }
}

TEST_F(ParaFormat, LookupsFindTheFirstEntryOfAName) {
    const std::string path = Write("X.PARA.txt",
                                   ":TBCD-String\nimsi\n:DECODE\nimsi first.txt\next ext.txt\n"
                                   "ext other.txt\n:OID\nOid\n");
    CParaType table;
    table.ReadParameterType(path, ui);
    const struct {
        const char* name;
        const char* keyword;
        const char* script;
    } lookups[] = {
        {"imsi", "TBCD-String", ""},  // a DECODE entry after the first gives no script
        {"ext", "DECODE", "ext.txt"},
        {"Oid", "OID", ""},
        {"oid", "", ""},  // names compare with case
        {"", "", ""},
        {"absent", "", ""},
    };
    for (const auto& l : lookups) {
        EXPECT_EQ(table.GetParameterType(l.name), l.keyword) << l.name;
        EXPECT_EQ(table.GetParameterScriptFileName(l.name), l.script) << l.name;
    }
}

// ---- The current module ----

class ParaModule : public ParamInterpFixture {};

TEST_F(ParaModule, ModuleNamesThatMakeAFileCurrent) {
    Write("A.PARA.txt", ":DEC\na\n");
    Write("B.PARA.txt", ":DEC\nb\n");
    const std::string a = Path("A.asn1.txt");
    // A lower-case module ending still finds the file with ".PARA.txt".
    EXPECT_EQ(Load(a), "");
    EXPECT_EQ(Files().moduleFile, a);
    EXPECT_EQ(quorvan::GetParaFilePath(Files()), Path("A.PARA.txt"));
    EXPECT_EQ(Files().table.GetParameterType("a"), "DEC");
    // A name that does not end in the module ending clears only the module.
    EXPECT_EQ(Load(Path("B.ASN1.TXT.bak")), a);
    EXPECT_EQ(Files().moduleFile, "");
    EXPECT_EQ(Files().table.GetParameterType("a"), "DEC");
    EXPECT_EQ(quorvan::GetParaFilePath(Files()), Path("A.PARA.txt"));
    // With no module current, a load returns nothing of the earlier one.
    EXPECT_EQ(Load(Path("B.ASN1.txt")), "");
    EXPECT_EQ(Files().table.GetParameterType("b"), "DEC");
    EXPECT_EQ(Load(a), Path("B.ASN1.txt"));
    // The path is cut at the first ending, so a name holding it twice is no module.
    EXPECT_EQ(Load(Path("C.ASN1.TXT.ASN1.TXT")), a);
    EXPECT_EQ(Files().moduleFile, "");
}

TEST_F(ParaModule, AModuleWithoutATableReportsNothing) {
    const std::string m = Path("None.ASN1.txt");
    EXPECT_EQ(Load(m), "");
    EXPECT_FALSE(Files().loaded);
    EXPECT_EQ(quorvan::GetParaFilePath(Files()), "");
    // Not loaded: the next load does not return this module.
    EXPECT_EQ(Load(m), "");
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(ParaModule, TheFileIsReadOnlyWhenThePathChanges) {
    const std::string para = Write("A.PARA.txt", ":DEC\nfirst\n");
    Write("B.PARA.txt", ":DEC\nb\n");
    Load(Path("A.ASN1.txt"));
    Write("A.PARA.txt", ":DEC\nsecond\n");
    Load(Path("A.ASN1.txt"));  // the same path: not read again
    EXPECT_EQ(Files().table.GetParameterType("first"), "DEC");
    EXPECT_EQ(Files().table.GetParameterType("second"), "");
    Load(Path("B.ASN1.txt"));
    Load(Path("A.ASN1.txt"));  // another path in between: read again
    EXPECT_EQ(Files().table.GetParameterType("second"), "DEC");
    EXPECT_EQ(Files().table.FileRead(), para);
}

TEST_F(ParaModule, TheSameMissingFileIsNotLookedForAgain) {
    Load(Path("A.ASN1.txt"));
    EXPECT_FALSE(Files().loaded);
    Write("A.PARA.txt", ":DEC\na\n");
    Load(Path("A.ASN1.txt"));
    EXPECT_FALSE(Files().loaded);
}

TEST_F(ParaModule, FallbackByBaseNamePrefix) {
    Write("CAP.PARA.txt", ":DEC\ncap\n");
    Write("MAPX.PARA.txt", ":DEC\nmapx\n");
    Write("MAP.PARA.txt", ":DEC\nmap\n");
    Write("map.para.TXT", ":DEC\nlower\n");
    Write("M.other.txt", ":DEC\nother\n");
    struct {
        const char* module;
        const char* fileRead;
    } cases[] = {
        {"CAP_V3_OP4.ASN1.txt", "CAP.PARA.txt"},
        // MAP comes before MAPX in the sorted listing.
        {"MAPX_V2.ASN1.txt", "MAP.PARA.txt"},
        // Base names compare with case; the listing's ending does not.
        {"map_v1.ASN1.txt", "map.para.TXT"},
        {"Other.ASN1.txt", ""},
    };
    for (const auto& c : cases) {
        Load(Path(c.module));
        EXPECT_EQ(Files().table.FileRead(), *c.fileRead ? Path(c.fileRead) : "") << c.module;
        // The module's own path stays the current one.
        EXPECT_EQ(
            Files().paraPath,
            Path(std::string(c.module).substr(0, std::string(c.module).find('.')) + ".PARA.txt"));
    }
}

TEST_F(ParaModule, TablesAreKeptPerFileAndReadAgainWhenChanged) {
    namespace fs = std::filesystem;
    const auto settle = [&](const std::string& dir) {
        fs::last_write_time(Path(dir), fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    Write("V2/MAP.PARA.txt", ":DEC\nv2\n");
    Write("V3/MAP.PARA.txt", ":DEC\nv3\n");
    Write("V3/MAPOP002.ASN1.txt", "x");
    Write("V2/MAPOP002.ASN1.txt", "x");
    settle("V2");
    settle("V3");
    const auto reads = [] { return quorvan::CParaType::Counts().reads; };
    const auto listings = [] { return quorvan::CParaType::Counts().listings; };
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        const char* firstName;   // an entry of the first module's table
        const char* secondName;  // an entry of the second's
        const char* firstRead;   // the file read for the first module
    };
    const Case cases[] = {
        // Each module its own table.
        {"own tables", "V2/MAP.ASN1.txt", "V3/MAP.ASN1.txt", "v2", "v3", "V2/MAP.PARA.txt"},
        // Operation modules have no table of their own: the folder's stands in.
        {"stand-ins", "V2/MAPOP002.ASN1.txt", "V3/MAPOP002.ASN1.txt", "v2", "v3",
         "V2/MAP.PARA.txt"},
    };
    for (const Case& c : cases) {
        const std::uint64_t readsBefore = reads();
        const std::uint64_t listingsBefore = listings();
        for (int i = 0; i < 20; ++i) {
            Load(Path(c.first));
            EXPECT_EQ(Files().table.GetParameterType(c.firstName), "DEC") << c.what;
            EXPECT_EQ(Files().table.FileRead(), Path(c.firstRead)) << c.what;
            Load(Path(c.second));
            EXPECT_EQ(Files().table.GetParameterType(c.secondName), "DEC") << c.what;
            EXPECT_EQ(Files().table.GetParameterType(c.firstName), "") << c.what;
        }
        // Read once each (the tables of the first case serve the second).
        EXPECT_LE(reads() - readsBefore, 2u) << c.what;
        // Each folder listed once at most while it stays the same.
        EXPECT_LE(listings() - listingsBefore, 2u) << c.what;
    }

    // A changed table is read again at the next switch; the other is not.
    Write("V3/MAP.PARA.txt", ":DEC\nv3\nchanged\n");
    settle("V3");
    const std::uint64_t readsBefore = reads();
    for (int i = 0; i < 5; ++i) {
        Load(Path("V2/MAPOP002.ASN1.txt"));
        Load(Path("V3/MAPOP002.ASN1.txt"));
        EXPECT_EQ(Files().table.GetParameterType("changed"), "DEC");
    }
    EXPECT_EQ(reads() - readsBefore, 1u);

    // So is one rewritten at the same size with its time set back.
    const fs::file_time_type kept = fs::last_write_time(Path("V3/MAP.PARA.txt"));
    Write("V3/MAP.PARA.txt", ":DEC\nv3\namended\n");
    fs::last_write_time(Path("V3/MAP.PARA.txt"), kept);
    Load(Path("V2/MAPOP002.ASN1.txt"));
    Load(Path("V3/MAPOP002.ASN1.txt"));
    EXPECT_EQ(Files().table.GetParameterType("amended"), "DEC");
    EXPECT_EQ(Files().table.GetParameterType("changed"), "");

    // A table added to the folder stands in from then on.
    Write("V3/MA.PARA.txt", ":DEC\nop\n");
    settle("V3");
    Load(Path("V2/MAPOP002.ASN1.txt"));
    Load(Path("V3/MAPOP002.ASN1.txt"));
    EXPECT_EQ(Files().table.FileRead(), Path("V3/MA.PARA.txt"));
    EXPECT_EQ(Files().table.GetParameterType("op"), "DEC");
}

// ---- Script paths ----

TEST_F(ParaModule, ScriptPaths) {
    Write("Sub/M.PARA.txt", ":DEC\nm\n");
    Load(Path("Sub/M.ASN1.txt"));
    const std::string folder = Path("Sub");
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"x.txt", folder + "/x.txt"},
        {"  x.txt  ", folder + "/x.txt"},
        {"lib\\x.txt", folder + "/lib\\x.txt"},
        {"\\x.txt", folder + "\\x.txt"},
        {"APP.PATH\\Scripts\\x.txt", "/prog\\Scripts\\x.txt"},
        {"app.path/Scripts/x.txt", "/prog/Scripts/x.txt"},
        {"C:\\x.txt", "C:\\x.txt"},
        {"\\\\server\\x.txt", "\\\\server\\x.txt"},
        {"/abs/x.txt", "/abs/x.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quorvan::ResolveParaScriptPath(Files(), c.name, "/prog"), c.path) << c.name;
}

}  // namespace
}  // namespace paraminterptest
