// The module list of the module folder, the choice of a module file and the
// recently used modules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dorvant/DorvantModuleList.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvan;

class ModuleList : public ::testing::Test {
  protected:
    ModuleList() {
        root = fs::temp_directory_path() / ("dorvant-mru-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~ModuleList() override { fs::remove_all(root); }

    // A module file m<i>.ASN1.txt in folder f<i>.
    std::string Module(int i, const std::string& name = {}) {
        const fs::path folder = root / ("f" + std::to_string(i));
        fs::create_directories(folder);
        const fs::path file =
            folder / (name.empty() ? "m" + std::to_string(i) + ".ASN1.txt" : name);
        std::ofstream(file) << "M DEFINITIONS ::= BEGIN END\n";
        return file.string();
    }
    std::vector<std::string> Mru() const {
        std::vector<std::string> out;
        for (int i = 0; i < kDorvantMruMax; ++i)
            if (options.blnAsn1MruUsed[static_cast<std::size_t>(i)])
                out.push_back(options.strAsn1Mru[static_cast<std::size_t>(i)]);
        return out;
    }

    fs::path root;
    DorvantOptions options;
    DorvantModuleList list;
};

TEST_F(ModuleList, CurrentNameInAnotherCaseIsSelectedAsListed) {
    const std::string b = Module(1, "Beta.ASN1.TXT");
    Module(1, "alpha.asn1.txt");
    options.strAsn1ModuleDir = (root / "f1").string();
    options.strAsn1ModuleName = "BETA.asn1.txt";
    UpdateASN1ModuleList(options, list);
    EXPECT_EQ(list.entries, (std::vector<std::string>{"Beta.ASN1.TXT", "alpha.asn1.txt"}));
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(options.strAsn1ModuleName, "Beta.ASN1.TXT");
    EXPECT_EQ(options.strAsn1ModuleFile, b);
    EXPECT_EQ(options.txtASN1ModFileName, b);
    EXPECT_TRUE(options.blnAsn1ModuleChosen);

    // An unknown name selects the first entry.
    options.strAsn1ModuleName = "gone.ASN1.txt";
    UpdateASN1ModuleList(options, list);
    EXPECT_EQ(options.strAsn1ModuleName, "Beta.ASN1.TXT");

    // A folder without module files leaves the current module.
    options.strAsn1ModuleDir = (root / "empty").string();
    UpdateASN1ModuleList(options, list);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(options.strAsn1ModuleFile, b);

    // A selection does not touch the recently used list.
    options.strAsn1ModuleDir = (root / "f1").string();
    UpdateASN1ModuleList(options, list);
    SelectAsn1Module(options, list, 1);
    EXPECT_EQ(options.strAsn1ModuleName, "alpha.asn1.txt");
    EXPECT_TRUE(Mru().empty());
}

TEST_F(ModuleList, ChosenFileBecomesCurrentAndNewest) {
    std::vector<std::string> m;
    for (int i = 1; i <= 6; ++i) m.push_back(Module(i));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(ChooseAsn1ModuleFile(options, list, m[i]));
    EXPECT_EQ(Mru(), (std::vector<std::string>{m[4], m[3], m[2], m[1], m[0]}));
    EXPECT_EQ(options.intAsn1MruNext, 5);
    EXPECT_EQ(options.strAsn1ModuleDir, (root / "f5").string());
    EXPECT_EQ(list.entries, (std::vector<std::string>{"m5.ASN1.txt"}));
    EXPECT_EQ(list.selected, 0);

    // Entry 3 chosen again: it becomes 1, the old 1 and 2 move down, 4 and
    // 5 stay.
    ASSERT_TRUE(ChooseAsn1ModuleFile(options, list, m[2]));
    EXPECT_EQ(Mru(), (std::vector<std::string>{m[2], m[4], m[3], m[1], m[0]}));
    // The top entry chosen again changes nothing.
    ASSERT_TRUE(ChooseAsn1ModuleFile(options, list, m[2]));
    EXPECT_EQ(Mru(), (std::vector<std::string>{m[2], m[4], m[3], m[1], m[0]}));
    // A sixth module drops the oldest.
    ASSERT_TRUE(ChooseAsn1ModuleFile(options, list, m[5]));
    EXPECT_EQ(Mru(), (std::vector<std::string>{m[5], m[2], m[4], m[3], m[1]}));
    EXPECT_EQ(options.intAsn1MruNext, 5);

    // A missing file or a name without a folder changes nothing.
    EXPECT_FALSE(ChooseAsn1ModuleFile(options, list, (root / "none.ASN1.txt").string()));
    EXPECT_FALSE(ChooseAsn1ModuleFile(options, list, "m1.ASN1.txt"));
    EXPECT_EQ(options.strAsn1ModuleFile, m[5]);
}

TEST_F(ModuleList, PathsMatchInAnyCaseAndKeepTheirStoredForm) {
    const std::string a = Module(1);
    const std::string b = Module(2);
    ASSERT_TRUE(UpdateASN1MRU(options, a));
    ASSERT_TRUE(UpdateASN1MRU(options, b));
    // The file system tells case apart, so the other spelling is only a
    // name here: it must exist to count at all.
    std::string upper = a;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_FALSE(UpdateASN1MRU(options, upper));
    EXPECT_EQ(Mru(), (std::vector<std::string>{b, a}));
    EXPECT_EQ(options.intAsn1MruNext, 3);
}

TEST_F(ModuleList, UsingAnEntry) {
    const std::string a = Module(1);
    const std::string b = Module(2, "second.asn1.TXT");
    const std::string c = Module(3);
    for (const std::string& m : {a, b, c}) ASSERT_TRUE(UpdateASN1MRU(options, m));
    ASSERT_EQ(Mru(), (std::vector<std::string>{c, b, a}));

    ASSERT_TRUE(UseASN1MRU(options, list, 2));
    EXPECT_EQ(Mru(), (std::vector<std::string>{b, c, a}));
    EXPECT_EQ(options.strAsn1ModuleFile, b);
    EXPECT_EQ(options.strAsn1ModuleName, "second.asn1.TXT");
    EXPECT_EQ(options.strAsn1ModuleDir, (root / "f2").string());
    ASSERT_EQ(list.selected, 0);
    EXPECT_EQ(list.entries[0], "second.asn1.TXT");

    // A deleted file becomes current but does not move, and stays listed.
    fs::remove(a);
    ASSERT_TRUE(UseASN1MRU(options, list, 3));
    EXPECT_EQ(Mru(), (std::vector<std::string>{b, c, a}));
    EXPECT_EQ(options.strAsn1ModuleFile, a);
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.selected, -1);

    // Out of range and unused entries do nothing.
    for (const int n : {0, 4, 5, 6, -1}) EXPECT_FALSE(UseASN1MRU(options, list, n)) << n;
    EXPECT_EQ(options.strAsn1ModuleFile, a);
}

TEST_F(ModuleList, AFileOutsideTheListKeepsTheChoice) {
    // Chosen with "All Files": the folder is listed, nothing selected, the
    // chosen file stays current.
    Module(1);
    const std::string other = Module(1, "plain.txt");
    ASSERT_TRUE(ChooseAsn1ModuleFile(options, list, other));
    EXPECT_EQ(list.entries, (std::vector<std::string>{"m1.ASN1.txt"}));
    EXPECT_EQ(list.selected, -1);
    EXPECT_EQ(options.strAsn1ModuleFile, other);
    EXPECT_EQ(options.strAsn1ModuleName, "plain.txt");
}

}  // namespace
