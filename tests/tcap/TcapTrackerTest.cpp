// The transaction and invoke tracker and its OID table: transactions found
// across messages by direction, tables that grow, the boxes of items sent
// twice and of transactions without their Begin, and the in-memory and file
// forms of the OID table.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "platform/HeadlessUi.h"
#include "tcap/TcapOidFile.h"
#include "tcap/TcapTracker.h"

namespace {

using quorvan::CTcapOID;

class TcapTrackerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        t.SaveAcnSetup(":TCAP_ACN_SETUP MAP DEFAULT 0400000100XX02 ASN1\\MAP\\V2\\ MAP MAPV2 2");
        t.SaveAcnSetup(":TCAP_ACN_SETUP MAP ACTIVE 0400000100XX02 ASN1\\MAP\\V2\\ MAP MAPV2 2");
        t.SaveAcnSetup(":TCAP_ACN_SETUP CAP ACTIVE 04000001003201 ASN1\\CAP\\V2\\ CAP CAPV2 2");
    }

    // One message as the interpretation reports it, ended by "CleanUp".
    void Message(int direction, const std::string& type, const std::string& otid,
                 const std::string& dtid, const std::string& oid = "",
                 const std::vector<std::pair<std::string, std::string>>& invokes = {}) {
        qd.Set_MsgDir(-1, direction);
        t.Set_DefaultOID("MAP");
        t.Save_MsgType(qd, type);
        if (!otid.empty()) t.Save_Otid(qd, otid);
        if (!dtid.empty()) t.Save_Dtid(qd, dtid);
        if (!oid.empty()) t.Save_OID(oid);
        for (const auto& [id, code] : invokes) {
            t.Save_CompType("Invoke");
            t.Save_InvokeID(id);
            t.Save_OpCode(code);
        }
        t.DoCleanUp(qd);
    }

    // The entry whose stored otid or dtid is the id; 0 when none.
    int EntryWith(const std::string& id) const {
        for (int k = 1; k <= t.TransactionTableSize(); ++k) {
            const auto& e = t.Transaction(k);
            if (e.inUse && (e.otid == id || e.dtid == id)) return k;
        }
        return 0;
    }

    bool BoxShown(const std::string& start) const {
        for (const auto& b : ui.Boxes())
            if (b.text.rfind(start, 0) == 0) return true;
        return false;
    }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    CTcapOID t;
};

TEST_F(TcapTrackerTest, ContinueAndEndFindTheBeginByDirection) {
    Message(1, "Begin", "1A2B", "", "04000001003201", {{"01", "17"}});
    const int k = EntryWith("1A2B");
    ASSERT_GT(k, 0);
    EXPECT_EQ(t.Transaction(k).oid, "04000001003201");
    EXPECT_EQ(t.Transaction(k).slots[0].invokeId, 1);
    EXPECT_EQ(t.Transaction(k).slots[0].opCode, 0x17);
    EXPECT_EQ(t.Transaction(k).slots[0].state, 0);

    // The Continue carries no dialogue portion: the OID comes from the entry.
    qd.Set_MsgDir(-1, 2);
    t.Set_DefaultOID("MAP");
    t.Save_MsgType(qd, "Continue");
    t.Save_Otid(qd, "0A0B");
    t.Save_Dtid(qd, "1A2B");
    EXPECT_EQ(t.CurrentTransaction(), k);
    EXPECT_EQ(t.CurrentOid(), "04000001003201");
    EXPECT_EQ(t.GetAcnameApp(), "CAP");
    t.DoCleanUp(qd);
    EXPECT_EQ(t.Transaction(k).otid, "0A0B");
    EXPECT_EQ(t.Transaction(k).dtid, "1A2B");

    Message(1, "End", "", "0A0B");
    EXPECT_FALSE(t.Transaction(k).inUse);
    EXPECT_EQ(t.Transaction(k).otid, "xxxxxx");
    EXPECT_EQ(t.Transaction(k).dtid, "yyyyyy");
    EXPECT_TRUE(ui.Boxes().empty());
}

// Transactions that share an id: the lowest entry in use answers, the next
// one once it is released; an id given without a direction is matched
// against both ids of every entry.
TEST_F(TcapTrackerTest, TheLowestEntryInUseAnswersForASharedId) {
    // A Begin sent in direction 1 is kept with its otid as the entry's dtid.
    Message(1, "Begin", "D1", "");
    Message(1, "Begin", "C3", "");
    Message(1, "Begin", "D1", "");
    ASSERT_EQ(t.Transaction(1).dtid, "D1");
    ASSERT_EQ(t.Transaction(2).dtid, "C3");
    ASSERT_EQ(t.Transaction(3).dtid, "D1");

    const auto continueTo = [this](int direction, const std::string& otid,
                                   const std::string& dtid) {
        qd.Set_MsgDir(-1, direction);
        t.Set_DefaultOID("MAP");
        t.Save_MsgType(qd, "Continue");
        t.Save_Otid(qd, otid);
        t.Save_Dtid(qd, dtid);
        const int found = t.CurrentTransaction();
        t.DoCleanUp(qd);
        return found;
    };
    EXPECT_EQ(continueTo(2, "0E", "D1"), 1);
    EXPECT_EQ(continueTo(2, "0E", "D1"), 1) << "entry 1 keeps the dtid";
    Message(1, "End", "", "0E");
    EXPECT_FALSE(t.Transaction(1).inUse);
    EXPECT_EQ(continueTo(2, "0F", "D1"), 3);
    EXPECT_EQ(t.Transaction(3).otid, "0F");
    // Without a direction: either id against either.
    EXPECT_EQ(continueTo(0, "55", "0F"), 3);
    EXPECT_EQ(continueTo(0, "77", "C3"), 2);
    // A released entry is taken again by the next Begin and found by its id.
    Message(1, "Begin", "A9", "");
    EXPECT_EQ(continueTo(2, "0A", "A9"), 1);
}

TEST_F(TcapTrackerTest, TablesGrowWhenFull) {
    for (int i = 0; i < 10; ++i) Message(1, "Begin", "0" + std::to_string(i), "");
    EXPECT_EQ(t.TransactionTableSize(), 10);
    Message(1, "Begin", "AA", "");
    EXPECT_EQ(t.TransactionTableSize(), 20);
    EXPECT_EQ(EntryWith("AA"), 11);
    // An entry released below the grown part is the next Begin's.
    Message(2, "End", "", "03");
    EXPECT_FALSE(t.Transaction(4).inUse);
    Message(1, "Begin", "CC", "");
    EXPECT_EQ(EntryWith("CC"), 4);
    Message(1, "Begin", "CD", "");
    EXPECT_EQ(EntryWith("CD"), 12);

    std::vector<std::pair<std::string, std::string>> six;
    for (int i = 1; i <= 6; ++i) six.emplace_back("0" + std::to_string(i), "02");
    Message(1, "Begin", "B6", "", "", six);
    const int k = EntryWith("B6");
    EXPECT_EQ(t.Transaction(k).SlotCount(), 5);
    for (int s = 0; s <= 5; ++s) EXPECT_EQ(t.Transaction(k).slots[s].invokeId, s + 1) << s;
    six.emplace_back("07", "02");
    Message(1, "Begin", "B7", "", "", six);
    const int k7 = EntryWith("B7");
    EXPECT_EQ(t.Transaction(k7).SlotCount(), 10);
    EXPECT_EQ(t.Transaction(k7).slots[6].invokeId, 7);
}

// A trace that loses its Ends keeps no more open transactions than the
// limit: a Begin past it drops the least recently active one, whose later
// messages then decode as those of a transaction whose Begin was never seen.
TEST_F(TcapTrackerTest, TransactionsPastTheOpenLimitAgeOutLeastRecentlyActiveFirst) {
    t.SetOpenTransactionLimit(3);
    Message(1, "Begin", "0A", "", "04000001003201", {{"01", "17"}});
    Message(1, "Begin", "0B", "", "04000001003201", {{"01", "17"}});
    Message(1, "Begin", "0C", "");
    // The oldest Begin is active again: the next oldest makes room.
    Message(2, "Continue", "1A", "0A");
    Message(1, "Begin", "0D", "");
    EXPECT_EQ(t.OpenTransactionCount(), 3);
    EXPECT_EQ(EntryWith("0B"), 0);
    EXPECT_GT(EntryWith("0A"), 0);
    EXPECT_GT(EntryWith("0C"), 0);
    EXPECT_GT(EntryWith("0D"), 0);

    // What the tracker holds while a Continue is interpreted, the box it
    // shows, and the tracker after it.
    struct Seen {
        int transaction;
        bool oidSet;
        std::string acname;
        std::string box;
        int open;
    };
    const auto continueTo = [](CTcapOID& tracker, quorvan::QuorvanDecoder& decoder,
                               platform::HeadlessUi& boxes, const std::string& dtid) {
        decoder.Set_MsgDir(-1, 2);
        tracker.Set_DefaultOID("MAP");
        tracker.Save_MsgType(decoder, "Continue");
        tracker.Save_Otid(decoder, "2B");
        tracker.Save_Dtid(decoder, dtid);
        Seen seen{tracker.CurrentTransaction(), tracker.CurrentOidSet(), tracker.GetAcnameApp(),
                  boxes.Boxes().empty() ? "" : boxes.Boxes().back().text, 0};
        tracker.DoCleanUp(decoder);
        seen.open = tracker.OpenTransactionCount();
        return seen;
    };
    // The aged-out transaction against one whose Begin this tracker never saw.
    platform::HeadlessUi freshUi;
    quorvan::QuorvanDecoder fresh{freshUi};
    CTcapOID never;
    never.SaveAcnSetup(":TCAP_ACN_SETUP MAP DEFAULT 0400000100XX02 ASN1\\MAP\\V2\\ MAP MAPV2 2");
    never.SaveAcnSetup(":TCAP_ACN_SETUP CAP ACTIVE 04000001003201 ASN1\\CAP\\V2\\ CAP CAPV2 2");
    const Seen aged = continueTo(t, qd, ui, "0B");
    const Seen missing = continueTo(never, fresh, freshUi, "0B");
    EXPECT_EQ(aged.transaction, 0);
    EXPECT_FALSE(aged.oidSet);
    EXPECT_EQ(aged.acname, "MAP");
    EXPECT_EQ(aged.box.rfind("Error : Can not find 'Begin Msg' for otid = 2B, dtid = 0B\n", 0), 0u)
        << aged.box;
    EXPECT_EQ(aged.acname, missing.acname);
    EXPECT_EQ(aged.oidSet, missing.oidSet);
    EXPECT_EQ(aged.box, missing.box);
    EXPECT_EQ(aged.open, 3);

    // A transaction kept still finds its Begin's context.
    const Seen kept = continueTo(t, qd, ui, "0A");
    EXPECT_EQ(kept.transaction, EntryWith("0A"));
    EXPECT_TRUE(kept.oidSet);
    EXPECT_EQ(kept.acname, "CAP");
}

// The table keeps its size on any number of Begins and Unidirectional
// messages that are never ended, at a lowered limit and at the default one.
TEST_F(TcapTrackerTest, TheOpenLimitHoldsOnAnyNumberOfUnendedTransactions) {
    EXPECT_EQ(t.OpenTransactionLimit(), CTcapOID::kDefaultOpenTransactionLimit);
    const struct {
        std::int32_t limit;
        int begins;
    } kCases[] = {
        {1, 50},
        {7, 500},
        {CTcapOID::kDefaultOpenTransactionLimit, CTcapOID::kDefaultOpenTransactionLimit + 25}};
    for (const auto& c : kCases) {
        t.ClearAllData();
        t.SetOpenTransactionLimit(c.limit);
        for (int i = 0; i < c.begins; ++i) {
            char id[16];
            std::snprintf(id, sizeof id, "%06X", i);
            Message(1 + i % 2, i % 5 == 3 ? "Unidirectional" : "Begin", id, "", "", {{"01", "02"}});
        }
        EXPECT_EQ(t.OpenTransactionCount(), c.limit) << c.limit;
        EXPECT_LE(t.TransactionTableSize(), c.limit + 9) << c.limit;
        // The most recent Begin is kept with its invoke.
        char last[16];
        std::snprintf(last, sizeof last, "%06X", c.begins - 1);
        const int k = EntryWith(last);
        ASSERT_GT(k, 0) << c.limit;
        EXPECT_EQ(t.Transaction(k).slots[0].state, 0) << c.limit;
    }
    // A lowered limit takes effect at the next Begin.
    t.SetOpenTransactionLimit(2);
    Message(1, "Begin", "FFFFFF", "");
    EXPECT_EQ(t.OpenTransactionCount(), 2);
    EXPECT_GT(EntryWith("FFFFFF"), 0);
    t.SetOpenTransactionLimit(0);
    EXPECT_EQ(t.OpenTransactionLimit(), 1);
}

// Every message of a transaction stores an invoke (id 0 without one): a
// long transaction keeps one slot an id and code, the first, which is the
// one every look-up finds.
TEST_F(TcapTrackerTest, ALongTransactionKeepsOneSlotAnIdAndCode) {
    Message(1, "Begin", "5A", "", "04000001003201", {{"01", "17"}});
    const int k = EntryWith("5A");
    ASSERT_GT(k, 0);
    for (int i = 0; i < 200; ++i) {
        Message(2, "Continue", "6B", "5A", "", {{"01", "17"}, {"02", "2D"}});
        Message(1, "Continue", "5A", "6B");
    }
    const auto& slots = t.Transaction(k).slots;
    EXPECT_EQ(t.Transaction(k).SlotCount(), 5);
    const struct {
        std::int64_t invokeId;
        std::int64_t opCode;
        std::int16_t state;
    } kExpected[] = {
        {1, 0x17, 0}, {2, 0x2D, 0}, {0, 0, 0}, {quorvan::kTrackerNone, quorvan::kTrackerNone, -1}};
    for (std::size_t s = 0; s < std::size(kExpected); ++s) {
        EXPECT_EQ(slots[s].invokeId, kExpected[s].invokeId) << s;
        EXPECT_EQ(slots[s].opCode, kExpected[s].opCode) << s;
        EXPECT_EQ(slots[s].state, kExpected[s].state) << s;
    }
    EXPECT_EQ(slots[0].oid, "04000001003201");
}

TEST_F(TcapTrackerTest, ItemsSentTwiceKeepTheFirst) {
    qd.Set_MsgDir(-1, 1);
    t.Save_MsgType(qd, "Begin");
    t.Save_MsgType(qd, "End");
    t.Save_Otid(qd, "01");
    t.Save_Otid(qd, "02");
    EXPECT_EQ(t.MsgType(), "Begin");
    ASSERT_EQ(ui.Boxes().size(), 2u);
    EXPECT_EQ(ui.Boxes()[0].text, "Error : MsgType already set");
    EXPECT_EQ(ui.Boxes()[1].text, "Error : OtID already set");
    t.Save_ErrorCode("22");
    t.Save_ErrorCode("23");
    EXPECT_EQ(t.ErrorCode(), 0x22);
}

TEST_F(TcapTrackerTest, ContinueAfterANewSessionReportsTheMissingBegin) {
    Message(1, "Begin", "1A2B", "");
    t.ClearAllData();
    qd.Set_MsgDir(-1, 2);
    t.Save_MsgType(qd, "Continue");
    t.Save_Otid(qd, "0A0B");
    t.Save_Dtid(qd, "1A2B");
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].text.rfind("Error : Can not find 'Begin Msg' for otid = 0A0B, "
                                       "dtid = 1A2B\nCurrent Msg = Continue\n"
                                       "Message Direction = Outgoing",
                                       0),
              0u)
        << ui.Boxes()[0].text;
    // Answered No (the default): later misses are not reported.
    EXPECT_FALSE(t.ReportTrackerErrors());
    t.DoCleanUp(qd);
    Message(2, "Continue", "0C0D", "7777");
    EXPECT_EQ(ui.Boxes().size(), 1u);
}

TEST_F(TcapTrackerTest, WideIdsAndCodesNeverWrapOntoSmallOnes) {
    const struct {
        const char* hex;
        std::int64_t value;
    } kCases[] = {{"01", 1},
                  {"0100", 256},
                  {"010001", 65537},
                  {"01000000000000000", 1LL << 47},
                  {"1000000001", 68719476737LL},
                  {"00000002", 2},
                  {"", 0}};
    for (const auto& c : kCases) EXPECT_EQ(quorvan::TrackerHexValue(c.hex), c.value) << c.hex;
    t.Save_InvokeID("010001");
    EXPECT_GE(t.InvokeId(), quorvan::kTrackerNone);
}

TEST(TcapOidTableTest, SetupLinesAndMatching) {
    EXPECT_TRUE(quorvan::OidPatternMatches("0400000100XX03", "04000001000E03"));
    EXPECT_FALSE(quorvan::OidPatternMatches("0400000100XX03", "04000001000E0300"));
    EXPECT_FALSE(quorvan::OidPatternMatches("0400000100XX03", "04000001000E02"));

    CTcapOID t;
    EXPECT_EQ(t.OidCapacity(), 0);
    for (int i = 0; i < 21; ++i)
        t.SaveAcnSetup(":TCAP_ACN_SETUP MAP ACTIVE 04000001000" + std::to_string(i % 10) +
                       "03 D F L 3");
    EXPECT_EQ(t.OidCapacity(), 30);
    EXPECT_EQ(t.OidRows().size(), 21u);
    // Ignored: another user, a word other than DEFAULT or ACTIVE, a wrong count.
    t.SaveAcnSetup(":TCAP_ACN_SETUP ISUP ACTIVE 01 D F L 3");
    t.SaveAcnSetup(":TCAP_ACN_SETUP MAP SUPPORTED 01 D F L 3");
    t.SaveAcnSetup(":TCAP_ACN_SETUP MAP ACTIVE 01 D F L");
    EXPECT_EQ(t.OidRows().size(), 21u);
    t.SaveAcnSetup(":TCAP_ACN_SETUP RESET");
    EXPECT_EQ(t.OidCapacity(), 0);
    EXPECT_TRUE(t.OidRows().empty());
}

TEST(TcapOidTableTest, TheFileServesUntilASetupLineIsGiven) {
    const auto folder = std::filesystem::temp_directory_path() / "tcap_oid_table_test";
    std::filesystem::create_directories(folder);
    const auto file = folder / "TCAPUSEROID.ICF";
    std::ofstream(file) << "# comment\r\n:BEGIN\r\n:DEFAULT\r\n"
                           "MAP 0400000100XX02 ASN1\\MAP\\V2\\ MAP MAPV2 2\r\n"
                           "CAP 04000001003201 ASN1\\CAP\\V2\\ CAP CAPV2 2\r\n"
                           ":CURRENT\r\n"
                           "# CAP 04000001003201 ASN1\\CAP\\X\\ CAP CAPX 9\r\n"
                           "CAP 04000001003201 ASN1\\CAP\\V2\\ CAP CAPV2 2\r\n"
                           "MAP 0400000100XX03 ASN1\\MAP\\V3\\ MAP MAPV3 3 extra\r\n"
                           "MAP 0400000100XX03 ASN1\\MAP\\V3\\ MAP MAPV3 3\r\n:END\r\n";
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    CTcapOID t;
    t.SetOidFilePath(file.string());
    t.Set_DefaultOID("MAP");
    EXPECT_EQ(t.DefaultOid(), "0400000100XX02");
    EXPECT_EQ(t.GetTCAPUser(), "MAP");
    EXPECT_EQ(t.GetVerNum(), "2");

    // Outside a dialogue message only the default user's rows count.
    t.Save_MsgType(qd, "Unidirectional");
    t.Save_OID("04000001003201");
    EXPECT_FALSE(t.CurrentOidSet());
    t.Save_OID("04000001000E03");
    EXPECT_TRUE(t.CurrentOidSet());
    EXPECT_EQ(t.GetBaseDirName(), "ASN1\\MAP\\V3\\");
    EXPECT_EQ(t.GetAcnameApp(), "MAP");  // the default user: no context found
    t.DoCleanUp(qd);

    t.Set_DefaultOID("MAP");
    t.Save_MsgType(qd, "Begin");
    t.Save_OID("04000001003201");
    EXPECT_TRUE(t.CurrentOidSet());
    EXPECT_EQ(t.GetAcnameApp(), "CAP");
    EXPECT_EQ(t.ProtocolLabel(), "CAPV2");
    t.DoCleanUp(qd);

    // One setup line and the file is read no more, even for other users.
    t.SaveAcnSetup(":TCAP_ACN_SETUP INAP DEFAULT 04000101010000 D F INAPCS1 1");
    t.Set_DefaultOID("MAP");
    EXPECT_FALSE(t.DefaultSet());
    t.Set_DefaultOID("INAP");
    EXPECT_TRUE(t.DefaultSet());
    std::vector<std::string> texts;
    std::int32_t size = 0;
    t.GetOidData(texts, size);
    ASSERT_EQ(size, 1);
    EXPECT_EQ(texts[0], "0 INAP INAPCS1 default");
    std::filesystem::remove_all(folder);
}

// The same context asked again of the table file: the row of the file as it
// is now, and outside a dialogue message only the default user's rows.
TEST(TcapOidTableTest, ARepeatedContextFollowsTheFileAndTheDefaultUser) {
    const auto folder = std::filesystem::temp_directory_path() / "tcap_oid_repeat_test";
    std::filesystem::create_directories(folder);
    const auto file = folder / "TCAPUSEROID.ICF";
    const auto write = [&file](const std::string& mapRow) {
        std::ofstream(file) << ":BEGIN\r\n:DEFAULT\r\n"
                               "MAP 0400000100XX02 ASN1\\MAP\\V2\\ MAP MAPV2 2\r\n"
                               "CAP 04000001003201 ASN1\\CAP\\V2\\ CAP CAPV2 2\r\n"
                               ":CURRENT\r\n"
                            << mapRow << "\r\n:END\r\n";
        quorvan::StartTcapFileCheckRound();
    };
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    CTcapOID t;
    t.SetOidFilePath(file.string());
    // The label of the row the context found, "none" when none.
    const auto found = [&](const std::string& user, const std::string& type) {
        t.Set_DefaultOID(user);
        t.Save_MsgType(qd, type);
        t.Save_OID("04000001000E03");
        const std::string label = t.CurrentOidSet() ? t.ProtocolLabel() : "none";
        t.DoCleanUp(qd);
        return label;
    };
    write("MAP 0400000100XX03 ASN1\\MAP\\V3\\ MAP MAPV3 3");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(found("MAP", "Begin"), "MAPV3") << i;
        EXPECT_EQ(found("CAP", "Unidirectional"), "none") << i;
        EXPECT_EQ(found("MAP", "Unidirectional"), "MAPV3") << i;
    }
    write("MAP 0400000100XX03 ASN1\\MAP\\V3X\\ MAP MAPV3X 3");
    EXPECT_EQ(found("MAP", "Begin"), "MAPV3X");
    EXPECT_EQ(found("MAP", "Unidirectional"), "MAPV3X");
    write("# no current MAP row");
    EXPECT_EQ(found("MAP", "Begin"), "none");
    std::filesystem::remove_all(folder);
}

}  // namespace
