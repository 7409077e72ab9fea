// The TCAP user of a message: the subsystem-number table with its
// precedence, the application context found in the OID table file, the
// dialog and its session memory, and the configuration commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "platform/HeadlessUi.h"
#include "tcap/TcapState.h"
#include "tcap/TcapUser.h"

namespace {

// Answers the TCAP-user dialog as queued; records the requests.
class DialogUi : public platform::HeadlessUi {
  public:
    std::optional<platform::SccpUserAnswer> AskTcapUser(
        const platform::TcapUserRequest& request) override {
        requests.push_back(request);
        return answer;
    }
    std::vector<platform::TcapUserRequest> requests;
    std::optional<platform::SccpUserAnswer> answer;
};

// A begin whose dialogue carries the application context (hex contents).
std::string BeginWithContext(const std::string& oidHex) {
    const auto len = [](std::size_t n) {
        const char* d = "0123456789ABCDEF";
        return std::string{d[n >> 4], d[n & 15]};
    };
    const std::string oid = "06" + len(oidHex.size() / 2) + oidHex;
    const std::string acn = "A1" + len(oid.size() / 2) + oid;
    const std::string aarq = "60" + len(acn.size() / 2) + acn;
    const std::string single = "A0" + len(aarq.size() / 2) + aarq;
    const std::string ext = "28" + len((18 + single.size()) / 2) + "060700118605010101" + single;
    const std::string dialogue = "6B" + len(ext.size() / 2) + ext;
    const std::string body = "480101" + dialogue;
    return "62" + len(body.size() / 2) + body;
}

class TcapUserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / "tcap_user_test";
        std::filesystem::create_directories(folder);
        Seam().ApplyTcapUserSetup(qd, ":TCAP_SSN", "RESET", "", "");
        Seam().SetTcapUserOidConfigFile(
            qd, OidFile({"MAP 0400000100XX03 D F MAPV3 3", "CAP 04000001003201 D F CAPV2 2",
                         "INAP 04000101XXXXXX D F INAPCS1 1"}));
        info.called.ssnPresent = -1;
        info.called.ssn = 6;
        info.calling.ssnPresent = -1;
        info.calling.ssn = 146;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static quorvan::TcapSeam& Seam() { return *quorvan::Seams().tcap; }

    std::string OidFile(const std::vector<std::string>& current) {
        const auto file = folder / ("oid" + std::to_string(files++) + ".ICF");
        std::ofstream out(file);
        out << ":BEGIN\n:DEFAULT\n:CURRENT\n";
        for (const auto& row : current) out << row << "\n";
        out << ":END\n";
        return file.string();
    }

    std::string Choose(const std::string& hex) {
        tags.StoreHexOctetString(hex);
        tags.DecodeBER();
        quorvan::GetTcapState(qd).userFoundByAc = false;
        return quorvan::ChooseTcapUser(qd, info, tags);
    }

    std::filesystem::path folder;
    int files = 0;
    DialogUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::DecoderAsn1Host host{qd};
    quorvan::CASN1 tags{host};
    quorvan::SccpMessageInfo& info = qd.GetSccpMessageInfo();
};

TEST_F(TcapUserTest, SubsystemTablePrecedence) {
    const struct {
        const char* called;
        const char* calling;
        const char* user;
    } kCases[] = {{"MAP", "CAP", "CAP"},    {"CAP", "INAP", "INAP"}, {"MOVRIN", "MAP", "MAP"},
                  {"MOVRIN", "", "MOVRIN"}, {"", "MAP", "MAP"},      {"", "", "???"}};
    for (const auto& c : kCases) {
        Seam().ApplyTcapUserSetup(qd, ":TCAP_SSN", "RESET", "", "");
        if (*c.called) Seam().ApplyTcapUserSetup(qd, ":TCAP_SSN", "6", c.called, "");
        if (*c.calling) Seam().ApplyTcapUserSetup(qd, ":TCAP_SSN", "146", c.calling, "");
        EXPECT_EQ(quorvan::GetTcapUserBySsn(qd, info), c.user) << c.called << "/" << c.calling;
    }
    // A calling-party SSN that the message does not carry counts for nothing.
    Seam().ApplyTcapUserSetup(qd, ":TCAP_SSN", "RESET", "", "");
    Seam().ApplyTcapUserSetup(qd, ":TCAP_SSN", "146", "CAP", "");
    info.calling.ssnPresent = 0;
    EXPECT_EQ(quorvan::GetTcapUserBySsn(qd, info), "???");
}

TEST_F(TcapUserTest, SubsystemCommandsIgnoreBadLines) {
    const struct {
        const char* ssn;
        const char* user;
        int entry;
        std::int16_t code;
    } kCases[] = {{"255", "INAP", 255, quorvan::kTcapUserInap},
                  {"256", "MAP", 0, quorvan::kTcapUserNone},
                  {"-1", "MAP", 0, quorvan::kTcapUserNone},
                  {"7", "ISUP", 7, quorvan::kTcapUserNone},
                  {"RESET", "MAP", 0, quorvan::kTcapUserMap}};
    for (const auto& c : kCases) {
        Seam().ApplyTcapUserSetup(qd, ":TCAP_SSN", "RESET", "", "");
        Seam().ApplyTcapUserSetup(qd, ":TCAP_SSN", c.ssn, c.user, "text");
        EXPECT_EQ(quorvan::GetTcapState(qd).ssnUser[static_cast<std::size_t>(c.entry)], c.code)
            << c.ssn << " " << c.user;
    }
    Seam().ApplyTcapUserSetup(qd, ":ITU-TCAP_USER", "first", "", "");
    Seam().ApplyTcapUserSetup(qd, ":ITU-TCAP_USER", "second", "", "");
    EXPECT_EQ(quorvan::GetTcapState(qd).ituUsers.size(), 2u);
    Seam().ApplyTcapUserSetup(qd, ":ITU-TCAP_USER", "RESET", "", "");
    EXPECT_TRUE(quorvan::GetTcapState(qd).ituUsers.empty());
}

TEST_F(TcapUserTest, WithoutUserInputTheContextOrMapIsWrittenIntoTheTable) {
    qd.SetRequestUserInput(false);
    info.calling.ssnPresent = 0;
    EXPECT_EQ(Choose(BeginWithContext("04000101010000")), "INAP");
    EXPECT_EQ(quorvan::GetTcapState(qd).ssnUser[6], quorvan::kTcapUserInap);
    // Later messages of that subsystem: INAP without a search.
    EXPECT_EQ(Choose(BeginWithContext("04000001000E03")), "INAP");

    info.called.ssn = 7;
    EXPECT_EQ(Choose("62 03 480101"), "MAP");
    EXPECT_EQ(quorvan::GetTcapState(qd).ssnUser[7], quorvan::kTcapUserMap);
    EXPECT_TRUE(ui.requests.empty());
}

TEST_F(TcapUserTest, DialogAnswers) {
    info.calling.ssnPresent = 0;
    qd.SetInputLineNumber(12);
    ui.answer = platform::SccpUserAnswer{"INAP", false};
    EXPECT_EQ(Choose(BeginWithContext("04000001003201")), "INAP");
    ASSERT_EQ(ui.requests.size(), 1u);
    EXPECT_EQ(ui.requests[0].ssnLine, "Can not find TCAP-User for SSN = 6");
    EXPECT_EQ(ui.requests[0].inputLineLine, "Input Line Number : 12");
    EXPECT_EQ(ui.requests[0].preselected, "CAP");  // the context found
    EXPECT_EQ(quorvan::GetTcapState(qd).ssnUser[6], quorvan::kTcapUserNone);
    // Not applied: the rest of the session takes the answer without asking.
    EXPECT_EQ(Choose("62 03 480101"), "INAP");
    EXPECT_EQ(ui.requests.size(), 1u);
    // Another subsystem asks; cancelled: no memory, MAP is not assumed, and
    // the session does not ask for it again.
    info.called.ssn = 7;
    ui.answer.reset();
    EXPECT_EQ(Choose("62 03 480101"), "???");
    EXPECT_EQ(Choose("62 03 480101"), "???");
    EXPECT_EQ(ui.requests.size(), 2u);
    EXPECT_EQ(ui.requests[1].preselected, "MAP");
    // Applied: the table takes it.
    info.called.ssn = 8;
    ui.answer = platform::SccpUserAnswer{" CAP ", true};
    EXPECT_EQ(Choose("62 03 480101"), "CAP");
    EXPECT_EQ(quorvan::GetTcapState(qd).ssnUser[8], quorvan::kTcapUserCap);
    EXPECT_EQ(ui.requests.size(), 3u);
    // A new session asks again for a subsystem not applied.
    info.called.ssn = 7;
    qd.StartNewSession();
    EXPECT_EQ(Choose("62 03 480101"), "CAP");
    EXPECT_EQ(ui.requests.size(), 4u);
}

TEST_F(TcapUserTest, AnExactRowWinsOverWildcardsInEitherOrder) {
    const std::string oid = "04000001000E03";
    for (const auto& rows :
         {std::vector<std::string>{"MAP 0400000100XX03 D F L 3", "CAP 04000001000E03 D F L 2"},
          std::vector<std::string>{"CAP 04000001000E03 D F L 2", "MAP 0400000100XX03 D F L 3"}}) {
        Seam().SetTcapUserOidConfigFile(qd, OidFile(rows));
        EXPECT_EQ(quorvan::LookupTcapUserInOidFile(qd, oid), "CAP") << rows[0];
    }
    // Among wildcard rows the last match wins.
    Seam().SetTcapUserOidConfigFile(
        qd, OidFile({"MAP 0400000100XX03 D F L 3", "INAP 04000001XXXXXX D F L 1"}));
    EXPECT_EQ(quorvan::LookupTcapUserInOidFile(qd, oid), "INAP");
    Seam().SetTcapUserOidConfigFile(qd, (folder / "missing.ICF").string());
    EXPECT_EQ(quorvan::LookupTcapUserInOidFile(qd, oid), "");
}

TEST_F(TcapUserTest, MapVersionComesFromTheMatchedRow) {
    EXPECT_EQ(Seam().GetMapVersion(qd), 1);  // no TCAP user
    auto& tracker = quorvan::GetTcapState(qd).tracker;
    tracker.SaveAcnSetup(":TCAP_ACN_SETUP MAP DEFAULT 0400000100XX03 D F MAPV3 3");
    tracker.SaveAcnSetup(":TCAP_ACN_SETUP CAP DEFAULT 04000001003201 D F CAPV2 2");
    tracker.Set_DefaultOID("MAP");
    EXPECT_EQ(Seam().GetMapVersion(qd), 3);
    tracker.ClearAllData();
    tracker.Set_DefaultOID("CAP");
    EXPECT_EQ(Seam().GetMapVersion(qd), 1);
    tracker.ClearAllData();
    tracker.SaveAcnSetup(":TCAP_ACN_SETUP RESET");
    tracker.SaveAcnSetup(":TCAP_ACN_SETUP MAP DEFAULT 01 D F MAPV3 three");
    tracker.Set_DefaultOID("MAP");
    EXPECT_EQ(Seam().GetMapVersion(qd), 0);
}

}  // namespace
