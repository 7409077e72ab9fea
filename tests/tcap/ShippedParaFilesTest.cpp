// The parameter-type file of every TCAP-user folder the OID table names is
// the one the interpretation reads: made current from the table row's base
// directory and base file name, as the component interpretation does, it
// loads the folder's shipped file (a file named after another stem would
// never be found, and the values would stay uninterpreted).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "paraminterp/ParaType.h"
#include "platform/HeadlessUi.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(ShippedParaFilesTest, EveryTcapUserFolderFindsItsParameterTypeFile) {
    const fs::path data = fs::path(QUORVAN_SOURCE_DIR) / "data";
    std::ifstream table(data / "ICF" / "TCAP" / "TCAPUSEROID.ICF");
    ASSERT_TRUE(table.good());
    int checked = 0;
    for (std::string line; std::getline(table, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto words = Words(line);
        if (words.size() != 6 || words[0].starts_with("#")) continue;
        std::string dir = words[2];
        std::replace(dir.begin(), dir.end(), '\\', '/');
        const fs::path folder = data / dir;
        bool shipped = false;
        if (fs::is_directory(folder))
            for (const auto& f : fs::directory_iterator(folder))
                shipped = shipped || f.path().filename().string().ends_with(".PARA.txt");
        if (!shipped) continue;
        platform::HeadlessUi ui;
        quorvan::ParaFiles files;
        quorvan::LoadParaFileForAsn1Module(files, (folder / (words[3] + ".ASN1.txt")).string(), ui);
        EXPECT_TRUE(files.loaded) << line;
        EXPECT_EQ(fs::path(files.table.FileRead()).parent_path(),
                  (folder / "x").lexically_normal().parent_path())
            << line;
        EXPECT_TRUE(ui.Boxes().empty()) << line;
        ++checked;
    }
    EXPECT_GT(checked, 5);
}

}  // namespace
