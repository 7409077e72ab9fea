// The decoder objects of user scripts (BSSMAP and DTAP): loading their own
// table files (same name read once, a bare name reads the stored file again,
// a failed read leaves the object not loaded), the element walk with their
// own tables and decoder-number routes, and the central object's protocol
// services that create and call them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bssap/BssapScriptObjects.h"
#include "tests/bssap/BssapFixture.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

std::string BssmapTable(const std::string& name, int number) {
    return ":UNDERLINE_MSG_PARA_NAME\n:BSSAP\n:IE \n7 <" + name +
           ">\n:IESETUP \nIE 7 X\nIEI 4 M TLV - <Cause>\n:IEIMAP \n4 " + std::to_string(number) +
           " C\n:END\n";
}

class ScriptBssmapObject : public BssapTest {
  protected:
    CBssmap object{qd};
};

TEST_F(ScriptBssmapObject, SameNameReadOnceAndBareNameReadsAgain) {
    const std::string path = WriteFile("OBJ.ICF", BssmapTable("First", 1004));
    EXPECT_TRUE(object.LoadConfig(path));
    EXPECT_EQ(object.Tables().messageName[7], "First");
    WriteFile("OBJ.ICF", BssmapTable("Second", 1004));
    EXPECT_TRUE(object.LoadConfig(path));
    EXPECT_EQ(object.Tables().messageName[7], "First");
    // A bare name keeps folder and file: the stored file is read again.
    EXPECT_TRUE(object.LoadConfig("OTHER.ICF"));
    EXPECT_EQ(object.Tables().messageName[7], "Second");
}

TEST_F(ScriptBssmapObject, DecoderNumberRoutes) {
    struct Case {
        int number;
        std::vector<std::string> values;  // the lines after the length line
    };
    const std::vector<Case> cases = {
        {1004,
         {"Octet-1 = 00001010, 10",
          "Cause value = .0001010, 10, Radio interface failure, reversion to old channel",
          "Extension = 0......., 0, Extension octet not present"}},
        {4500, {"Hex octet = Octet-1", "Octet-1 = 00001010, 0x0A"}},
        {4999, {"Hex octet = Octet-1", "Octet-1 = 00001010, 0x0A"}},
        {5000, {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(object.LoadConfig(
            WriteFile("N" + std::to_string(c.number) + ".ICF", BssmapTable("X", c.number))));
        ClearOutput();
        Lay(10, "04 01 0A");
        object.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, " ");
        auto expected = std::vector<std::string>{"CAUSE = Tag = 0x04", "Length Indicator = 1"};
        expected.insert(expected.end(), c.values.begin(), c.values.end());
        // No "-" line under the element: the object has no underline.
        EXPECT_THAT(Pairs(), ElementsAreArray(expected)) << c.number;
    }
    // The elements lie one blank deeper than the tab given.
    const auto blanks = [this] { return Lines()[0].text.find_first_not_of(' '); };
    ClearOutput();
    object.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, " ");
    const std::size_t one = blanks();
    ClearOutput();
    object.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, "   ");
    EXPECT_EQ(blanks(), one + 2);
    // Length 0 prints nothing.
    ClearOutput();
    object.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 0, " ");
    EXPECT_TRUE(sink.Text().empty());
}

TEST_F(ScriptBssmapObject, FailedReadLeavesTheObjectNotLoaded) {
    qd.SetReportError(true);
    const std::string good = WriteFile("GOOD.ICF", BssmapTable("Good", 1004));
    const std::string faulty = WriteFile("FAULTY.ICF", ":IE \n300 <X>\n");
    ASSERT_TRUE(object.LoadConfig(good));
    // A faulty file and a missing one answer FALSE, whatever was loaded before.
    EXPECT_FALSE(object.LoadConfig(faulty));
    EXPECT_FALSE(object.Tables().loaded);
    EXPECT_TRUE(object.LoadConfig(good));
    EXPECT_FALSE(object.LoadConfig(Folder() + "/MISSING.ICF"));
    ClearOutput();
    Lay(10, "04 01 0A");
    object.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, " ");
    EXPECT_TRUE(sink.Text().empty());
    ASSERT_EQ(ui.Boxes().size(), 1U);
    EXPECT_EQ(ui.Boxes()[0].text, "Error : BSSAP COnfiguration not loaded.");
    // The stored file is tried again at the next decode, and loads once it exists.
    WriteFile("MISSING.ICF", BssmapTable("Late", 1004));
    ui.ClearBoxes();
    object.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, " ");
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_THAT(Pairs(), Contains("CAUSE = Tag = 0x04"));
}

// Reset leaves the object as a new one: no tables, no file, and a load of
// the same name reads it again.
TEST_F(ScriptBssmapObject, ResetLeavesTheObjectAsNew) {
    const CBssmap fresh(qd);
    const std::string path = WriteFile("sub/OBJ.ICF", BssmapTable("First", 1004));
    ASSERT_TRUE(object.LoadConfig(path));
    object.Reset();
    EXPECT_FALSE(object.Tables().loaded);
    EXPECT_EQ(object.Tables().messageName, fresh.Tables().messageName);
    EXPECT_EQ(object.Tables().iei, fresh.Tables().iei);
    EXPECT_EQ(object.Tables().entries, fresh.Tables().entries);
    EXPECT_EQ(object.GetFullScriptFileName("S.QSC"), fresh.GetFullScriptFileName("S.QSC"));
    Lay(10, "04 01 0A");
    object.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, " ");
    EXPECT_TRUE(sink.Text().empty());
    WriteFile("sub/OBJ.ICF", BssmapTable("Second", 1004));
    EXPECT_TRUE(object.LoadConfig(path));
    EXPECT_EQ(object.Tables().messageName[7], "Second");
}

TEST_F(ScriptBssmapObject, ScriptPathsUseTheObjectsFolder) {
    ASSERT_TRUE(object.LoadConfig(WriteFile("sub/OBJ.ICF", BssmapTable("X", 1004))));
    EXPECT_EQ(object.GetFullScriptFileName("x.sb"), Folder() + "/sub/x.sb");
}

// DTAP: message 1 of PD 5 lists a one-octet cause and an optional TLV
// element; message 2 a half-octet element; message 1 of PD 8 the cause.
constexpr std::string_view kDtapTable =
    ":UNDERLINE_MSG_PARA_NAME\n"
    ":DTAP\n"
    ":IE \n"
    "5 1 <Test>\n"
    ":IEI \n"
    "C 23 1 <Cell>\n"
    "C 30 0.5 <Half>\n"
    "C 40 V <Wide>\n"
    ":IESETUP \n"
    "IE 5 1 TEST C\n"
    "IEI 23 M V <Cause>\n"
    "IEI 40 O TLV <Wide>\n"
    "IE 8 1 GMM C\n"
    "IEI 23 M V <Cause>\n"
    "IE 5 2 HALF C\n"
    "IEI 30 M V <Half>\n"
    ":IEIMAP \n"
    "5-23 1004 CAUSE\n"
    "8-23 1004 CAUSE\n"
    "C-40 4500 WIDE\n"
    ":END\n";

class ScriptDtapObject : public BssapTest {};

TEST_F(ScriptDtapObject, WalkThroughTheProtocolServices) {
    // Before any load the service does nothing.
    Lay(10, "0A 28 02 01 02");
    qd.DecodeProtocol(2, 1, 10, 5, " ", 5);
    EXPECT_TRUE(sink.Text().empty());
    ASSERT_TRUE(qd.LoadProtocolConfig(2, WriteFile("DTAPOBJ.ICF", kDtapTable)));
    qd.DecodeProtocol(2, 1, 10, 5, " ", 5);
    // The contents from 4000 on have no decoder; no underline lines.
    EXPECT_THAT(Pairs(),
                ElementsAre("CAUSE = ", "Octet-1 = 00001010, 10",
                            "Cause value = .0001010, 10, Radio interface failure, reversion to "
                            "old channel",
                            "Extension = 0......., 0, Extension octet not present",
                            "WIDE = Tag = 0x28", "Length Indicator = 2"));
    // PD 8 is not walked, PD 0 (five script arguments) neither.
    for (const int pd : {8, 0}) {
        ClearOutput();
        qd.DecodeProtocol(2, 1, 10, 5, " ", pd);
        EXPECT_TRUE(sink.Text().empty()) << pd;
    }
    const CDtap* object = GetScriptDtap(qd);
    ASSERT_NE(object, nullptr);
    // A key PD-IEI sets that PD only.
    EXPECT_EQ(object->Tables().DecodeNumber(23, 5), 1004);
    EXPECT_EQ(object->Tables().DecodeNumber(23, 3), 0);
    EXPECT_EQ(object->Tables().DecodeNumber(40, 3), 4500);
}

TEST_F(ScriptDtapObject, LoadingRules) {
    CDtap object(qd);
    const std::string path = WriteFile("A.ICF", kDtapTable);
    EXPECT_TRUE(object.LoadConfig(path));
    WriteFile("A.ICF", ":DTAP\n:IE \n5 1 <Changed>\n");
    EXPECT_TRUE(object.LoadConfig(path));
    EXPECT_EQ(object.Tables().MessageName(1, 5), "Test");
    // Another file replaces the tables, but for the decoder map.
    EXPECT_TRUE(object.LoadConfig(WriteFile("B.ICF", ":DTAP\n:IE \n5 1 <Other>\n")));
    EXPECT_EQ(object.Tables().MessageName(1, 5), "Other");
    EXPECT_EQ(object.Tables().DecodeNumber(40, 5), 4500);
    // A bare name reads the stored file again.
    WriteFile("B.ICF", ":DTAP\n:IE \n5 1 <Again>\n");
    EXPECT_TRUE(object.LoadConfig("B.ICF"));
    EXPECT_EQ(object.Tables().MessageName(1, 5), "Again");
    // A faulty or missing file leaves the object not loaded; the next decode
    // reads the stored file again.
    EXPECT_FALSE(object.LoadConfig(WriteFile("C.ICF", ":DTAP\n:IE \n16 1 <Bad>\n")));
    EXPECT_FALSE(object.LoadConfig(Folder() + "/D.ICF"));
    Lay(10, "0A");
    object.Decode_DTAP(5, 1, IeCellsFrom(qd, 10), 1, " ");
    EXPECT_TRUE(sink.Text().empty());
    WriteFile("D.ICF", kDtapTable);
    object.Decode_DTAP(5, 1, IeCellsFrom(qd, 10), 1, " ");
    EXPECT_THAT(Pairs(), Contains("CAUSE = "));
}

// Reset leaves the object as a new one, the tables a file keeps across
// reads (element names per PD, decoder numbers) included.
TEST_F(ScriptDtapObject, ResetLeavesTheObjectAsNew) {
    CDtap object(qd);
    const CDtap fresh(qd);
    const std::string path = WriteFile("A.ICF", kDtapTable);
    ASSERT_TRUE(object.LoadConfig(path));
    object.Reset();
    EXPECT_EQ(object.Tables().MessageName(1, 5), fresh.Tables().MessageName(1, 5));
    EXPECT_EQ(object.Tables().DecodeNumber(40, 5), fresh.Tables().DecodeNumber(40, 5));
    EXPECT_EQ(object.Tables().iei, fresh.Tables().iei);
    EXPECT_EQ(object.Tables().pdIeis, fresh.Tables().pdIeis);
    EXPECT_EQ(object.Tables().entries, fresh.Tables().entries);
    Lay(10, "0A");
    object.Decode_DTAP(5, 1, IeCellsFrom(qd, 10), 1, " ");
    EXPECT_TRUE(sink.Text().empty());
    WriteFile("A.ICF", ":DTAP\n:IE \n5 1 <Changed>\n");
    EXPECT_TRUE(object.LoadConfig(path));
    EXPECT_EQ(object.Tables().MessageName(1, 5), "Changed");
}

// A faulty file that stays as it was fails again without being read; written
// again, even at the same size, it is read at the next decode.
TEST_F(ScriptDtapObject, AFaultyFileIsReadAgainOnceRewritten) {
    Lay(10, "04 01 0A");
    CBssmap bssmap(qd);
    const std::string bssmapGood = BssmapTable("Name", 1004);
    std::string bssmapFaulty = bssmapGood;
    bssmapFaulty.replace(bssmapFaulty.find("7 <Name>"), 8, "700 <Na>");
    const std::string bssmapPath = WriteFile("FB.ICF", bssmapFaulty);
    EXPECT_FALSE(bssmap.LoadConfig(bssmapPath));
    for (int round = 0; round < 2; ++round) {
        bssmap.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, " ");
        EXPECT_FALSE(bssmap.Tables().loaded) << round;
    }
    WriteFile("FB.ICF", bssmapGood);
    bssmap.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, " ");
    EXPECT_TRUE(bssmap.Tables().loaded);
    EXPECT_EQ(bssmap.Tables().messageName[7], "Name");

    CDtap dtap(qd);
    const std::string dtapPath = WriteFile("FD.ICF", ":DTAP\n:IE \n16 1 <Bad>\n");
    EXPECT_FALSE(dtap.LoadConfig(dtapPath));
    for (int round = 0; round < 2; ++round) {
        ClearOutput();
        dtap.Decode_DTAP(5, 1, IeCellsFrom(qd, 10), 1, " ");
        EXPECT_TRUE(sink.Text().empty()) << round;
    }
    WriteFile("FD.ICF", ":DTAP\n:IE \n5 1 <Good>\n");
    dtap.Decode_DTAP(5, 1, IeCellsFrom(qd, 10), 1, " ");
    EXPECT_EQ(dtap.Tables().MessageName(1, 5), "Good");
}

// Objects never given a file (the path a lone separator, which names the
// program folder) stay not loaded at every decode, until a file is named.
TEST_F(ScriptDtapObject, ObjectsNeverGivenAFileStayNotLoaded) {
    qd.SetReportError(true);
    Lay(10, "04 01 0A");
    CBssmap bssmap(qd);
    CDtap dtap(qd);
    for (int round = 0; round < 2; ++round) {
        ClearOutput();
        ui.ClearBoxes();
        bssmap.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, " ");
        dtap.Decode_DTAP(5, 1, IeCellsFrom(qd, 10), 1, " ");
        EXPECT_TRUE(sink.Text().empty()) << round;
        ASSERT_EQ(ui.Boxes().size(), 1U) << round;
        EXPECT_EQ(ui.Boxes()[0].text, "Error : BSSAP COnfiguration not loaded.");
    }
    EXPECT_TRUE(bssmap.LoadConfig(WriteFile("NAMED.ICF", BssmapTable("Named", 1004))));
    EXPECT_TRUE(dtap.LoadConfig(WriteFile("NAMEDD.ICF", kDtapTable)));
    ClearOutput();
    bssmap.Decode_BSSMAP(7, IeCellsFrom(qd, 10), 3, " ");
    dtap.Decode_DTAP(5, 1, IeCellsFrom(qd, 10), 1, " ");
    EXPECT_THAT(Pairs(), Contains("CAUSE = Tag = 0x04"));
    EXPECT_THAT(Pairs(), Contains("CAUSE = "));
}

TEST_F(ScriptDtapObject, HalfOctetToggleStartsOffAtEveryMessage) {
    CDtap object(qd);
    ASSERT_TRUE(object.LoadConfig(WriteFile("H.ICF", kDtapTable)));
    Lay(10, "12");
    for (int round = 0; round < 2; ++round) {
        ClearOutput();
        object.Decode_DTAP(5, 2, IeCellsFrom(qd, 10), 1, " ");
        EXPECT_TRUE(object.HalfOctet()) << round;
        EXPECT_THAT(Pairs(), Contains("HALF = ")) << round;
    }
}

TEST_F(ScriptDtapObject, BssmapObjectThroughTheProtocolServices) {
    Lay(10, "04 01 0A");
    qd.DecodeProtocol(1, 7, 10, 3, " ", 0);
    EXPECT_TRUE(sink.Text().empty());
    EXPECT_FALSE(qd.LoadProtocolConfig(1, Folder() + "/NONE.ICF"));
    ASSERT_TRUE(qd.LoadProtocolConfig(1, WriteFile("B.ICF", BssmapTable("X", 1004))));
    qd.DecodeProtocol(1, 7, 10, 3, " ", 0);
    EXPECT_THAT(Pairs(), Contains("CAUSE = Tag = 0x04"));
    EXPECT_THAT(Pairs(), Not(Contains(StartsWith("-----"))));
    EXPECT_FALSE(qd.LoadProtocolConfig(3, "ANY.ICF"));
}

}  // namespace
}  // namespace quorvan::bssaptest

namespace quorvan::bssaptest {
namespace {

constexpr std::string_view kPrintScript =
    "Public Sub Show(ByVal intIndex As Integer, ByVal intLenInd As Integer, "
    "ByVal strTab As String)\r\n"
    "    Call QUORVANDECODER.PRINTLINE(strTab, \"Index\", intIndex)\r\n"
    "    Call QUORVANDECODER.PRINTLINE(strTab, \"Length\", intLenInd)\r\n"
    "End Sub\r\n";

TEST_F(ScriptDtapObject, ElementScriptsLieInTheObjectsFolder) {
    WriteFile("objects/Show.sb", kPrintScript);
    ASSERT_TRUE(
        qd.LoadProtocolConfig(1, WriteFile("objects/B.ICF",
                                           ":IESETUP \nIE 7 X\nIEI 4 M TLV - <Cause>\n:IEIMAP \n"
                                           "4 1004 C\n:IEIDECODE \n4 Show.sb\n")));
    std::string dtapTable(kDtapTable);
    dtapTable.insert(dtapTable.find(":END"), ":IEIDECODE \n5-23 Show.sb\n");
    ASSERT_TRUE(qd.LoadProtocolConfig(2, WriteFile("objects/D.ICF", dtapTable)));
    Lay(10, "04 01 0A");
    qd.DecodeProtocol(1, 7, 10, 3, " ", 0);
    EXPECT_THAT(Pairs(), ElementsAre("CAUSE = Tag = 0x04", "Length Indicator = 1", "Index = 12",
                                     "Length = 1"));
    ClearOutput();
    Lay(10, "0A");
    qd.DecodeProtocol(2, 1, 10, 1, " ", 5);
    EXPECT_THAT(Pairs(), ElementsAre("CAUSE = ", "Index = 10", "Length = 1"));
}

}  // namespace
}  // namespace quorvan::bssaptest
