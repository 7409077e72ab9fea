// The lists behind the TCAP-user default-version dialog: users from the
// default rows, each label of a user's current rows once, the default row's
// label selected, and the copy of the chosen current row into the default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tcap/TcapTracker.h"
#include "tcap/TcapUserVersions.h"

namespace {

using quorvan::CTcapOID;
using quorvan::TcapUserVersionLists;

std::vector<std::string> Texts(const std::vector<quorvan::TcapVersionItem>& items) {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(item.text);
    return texts;
}

std::vector<std::string> OidData(const CTcapOID& table) {
    std::vector<std::string> texts;
    std::int32_t size = 0;
    table.GetOidData(texts, size);
    return texts;
}

class TcapUserVersionsTest : public ::testing::Test {
  protected:
    void AddRow(const char* line) { table.SaveAcnSetup(std::string(":TCAP_ACN_SETUP ") + line); }
    CTcapOID table;
    TcapUserVersionLists lists{table};
};

TEST_F(TcapUserVersionsTest, DefaultV2WithCurrentV2AndV3BecomesV3) {
    AddRow("MAP DEFAULT 0400000100XX02 ASN1\\MAP\\V2\\ MAP V2 2");
    AddRow("MAP ACTIVE 0400000100XX02 ASN1\\MAP\\V2\\ MAP V2 2");
    AddRow("MAP ACTIVE 0400000100XX03 ASN1\\MAP\\V3\\ MAPV3 V3 3");
    AddRow("CAP DEFAULT 04000001003201 ASN1\\CAP\\V2\\ CAP CAPV2 2");
    AddRow("CAP ACTIVE 04000001003201 ASN1\\CAP\\V2\\ CAP CAPV2 2");

    lists.LoadValues("");
    EXPECT_EQ(Texts(lists.Users()), (std::vector<std::string>{"MAP", "CAP"}));
    EXPECT_EQ(lists.Users()[0].row, 0);
    EXPECT_EQ(lists.Users()[1].row, 3);
    ASSERT_EQ(lists.SelectedUser(), 0u);  // the first when none is named
    EXPECT_EQ(Texts(lists.Versions()), (std::vector<std::string>{"V2", "V3"}));
    ASSERT_EQ(lists.SelectedVersion(), 0u);  // the default row's label

    lists.SelectVersion(1);
    lists.ChangeDefaultProtocolVersion();
    const quorvan::TcapOidRow& def = table.OidRows()[0];
    EXPECT_TRUE(def.isDefault);
    EXPECT_EQ(def.pattern, "0400000100XX03");
    EXPECT_EQ(def.baseDir, "ASN1\\MAP\\V3\\");
    EXPECT_EQ(def.baseFile, "MAPV3");
    EXPECT_EQ(def.label, "V3");
    EXPECT_EQ(def.version, "3");
    EXPECT_EQ(OidData(table)[0], "0 MAP V3 default");

    // Reloaded as Apply does: the named user stays, V3 is now the selection.
    lists.LoadValues("CAP");
    EXPECT_EQ(lists.SelectedUser(), 1u);
    EXPECT_EQ(Texts(lists.Versions()), (std::vector<std::string>{"CAPV2"}));
    lists.LoadValues("MAP");
    EXPECT_EQ(lists.SelectedVersion(), 1u);
}

TEST_F(TcapUserVersionsTest, TwoRowsWithOneLabelGiveOneItemBoundToTheFirst) {
    AddRow("INAP DEFAULT 04000101010000 ASN1\\INAP\\CS1\\ INAP CS1 1");
    AddRow("INAP ACTIVE 04000101010000 ASN1\\INAP\\CS1\\ INAP CS1 1");
    AddRow("INAP ACTIVE 04000101010001 ASN1\\INAP\\CS1B\\ INAP CS1 1");
    lists.LoadValues("INAP");
    ASSERT_EQ(lists.Versions().size(), 1u);
    EXPECT_EQ(lists.Versions()[0].text, "CS1");
    EXPECT_EQ(lists.Versions()[0].row, 1);
}

TEST_F(TcapUserVersionsTest, NothingChangesWithoutASelection) {
    // A default label that no current row carries selects no version.
    AddRow("MAP DEFAULT 0400000100XX02 ASN1\\MAP\\V2\\ MAP V1 1");
    AddRow("MAP ACTIVE 0400000100XX03 ASN1\\MAP\\V3\\ MAPV3 V3 3");
    lists.LoadValues("MAP");
    EXPECT_EQ(Texts(lists.Versions()), (std::vector<std::string>{"V3"}));
    EXPECT_FALSE(lists.SelectedVersion());
    lists.ChangeDefaultProtocolVersion();
    EXPECT_EQ(table.OidRows()[0].label, "V1");

    lists.SelectVersion(5);  // outside the list
    EXPECT_FALSE(lists.SelectedVersion());
    lists.SelectVersion(0);
    lists.SelectUser(std::nullopt);
    lists.ChangeDefaultProtocolVersion();
    EXPECT_EQ(table.OidRows()[0].label, "V1");
}

TEST_F(TcapUserVersionsTest, ATableFromTheFileLeavesTheListsEmpty) {
    // Without setup lines the rows live in the table file, which the lists
    // do not read.
    lists.LoadValues("MAP");
    EXPECT_TRUE(lists.Users().empty());
    EXPECT_TRUE(lists.Versions().empty());
    EXPECT_FALSE(lists.SelectedUser());
    lists.ChangeDefaultProtocolVersion();  // does nothing
    lists.UpdateProtocolList("MAP");
    EXPECT_TRUE(lists.Versions().empty());
}

}  // namespace
