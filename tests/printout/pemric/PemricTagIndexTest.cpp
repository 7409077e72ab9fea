// The tag index of the current message, the cell global identity and the
// line forms every parameter decoder shares.
#include "printout/pemric/PemricFields.h"
#include "tests/printout/pemric/PemricFixture.h"

namespace pemrictest {
namespace {

using quorvan::GetPemricTagInstanceData;
using quorvan::IsPemricTagPresent;

constexpr const char* kTable =
    ":BEGIN\n:PRINT_CI_AND_POINTERS_OFF\n:ACTIVE_CONFIG C\n:CONFIG_START C\n:TAGS\n"
    "1 FIRST\n2 SECOND\n3 THIRD\n4 2 H0MS FOURTH\n:MESSAGES\n1 M\n:CONFIG_END\n";

class PemricTagIndexTest : public PemricFixture {};

TEST_F(PemricTagIndexTest, PresenceAndInstanceOctets) {
    UseTable(kTable);
    // Lay the words out where the pointers say.
    std::vector<std::string> words(32, "0000");
    const std::pair<int, const char*> at[] = {
        {1, "0001"},  {6, "0020"},  {7, "0003"},                               // header
        {8, "000C"},  {9, "0000"},  {10, "0012"}, {11, "0014"},                // pointers
        {12, "0000"}, {13, "0002"}, {14, "0018"}, {15, "001B"},                // tag 1
        {18, "0000"}, {19, "0000"},                                            // tag 3
        {20, "0000"}, {21, "0001"}, {22, "001D"}, {23, "0000"},                // tag 4
        {24, "0002"}, {25, "0001"}, {26, "0002"}, {27, "0001"}, {28, "000A"},  // tag 1 data
        {29, "0001"}, {30, "1234"},                                            // tag 4 data
    };
    for (const auto& [index, text] : at) words[static_cast<std::size_t>(index)] = text;
    Decode(words);

    struct Case {
        int tag;
        int present;
        std::vector<std::string> instances;  // 1, 2, 3
    };
    const Case cases[] = {
        {1, -1, {"01 02", "0A", ""}}, {2, 0, {"", "", ""}},   {3, 0, {"", "", ""}},
        {4, -1, {"12 34", "", ""}},   {900, 0, {"", "", ""}},  // above the table's top
        {-5, 0, {"", "", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPemricTagPresent(qd, c.tag), c.present) << c.tag;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(GetPemricTagInstanceData(qd, c.tag, k), c.instances[k - 1])
                << c.tag << " instance " << k;
        }
    }
    // -1 asks about the tag being printed: the last one walked, tag 4.
    EXPECT_EQ(IsPemricTagPresent(qd, -1), -1);
    EXPECT_EQ(GetPemricTagInstanceData(qd, -1, 1), "12 34");

    // The next message starts a new index.
    words[8] = "0000";
    Decode(words);
    EXPECT_EQ(IsPemricTagPresent(qd, 1), 0);
}

TEST_F(PemricTagIndexTest, CellGlobalIdentity) {
    qd.SetOctetHexString(1, "42F08012345678");
    quorvan::DecodePemricCellGlobalIdentity(qd, quorvan::PemricParameterView(qd, 1, 7), "  ");
    EXPECT_EQ(Folded(), std::vector<std::string>{"Cell ID : 240-08-4660-22136"});

    // A three-digit network code, and the wrong length.
    Clear();
    qd.SetOctetHexString(1, "42108012345678");
    quorvan::DecodePemricCellGlobalIdentity(qd, quorvan::PemricParameterView(qd, 1, 7), "  ");
    quorvan::DecodePemricCellGlobalIdentity(qd, quorvan::PemricParameterView(qd, 1, 5), "  ");
    const std::vector<std::string> expected = {
        "Cell ID : 240-081-4660-22136", ": ERROR : Invalid 'Len Ind' value",
        ": Raw Octets printed below", ": Octet-1 to 5", "Hex octets : 42 10 80 12 34"};
    EXPECT_EQ(Folded(), expected);
}

TEST_F(PemricTagIndexTest, SharedLineForms) {
    qd.SetOctetHexString(1, "A5020001");
    quorvan::PemricFields f(qd, quorvan::PemricParameterView(qd, 1, 4), "  ");
    EXPECT_EQ(f.Indent(), "   ");
    f.OctetLine(1);
    f.BitField("Kind", 1, 0, 1, "one");
    f.BitField("Empty meaning", 1, 2, 3, "");
    f.BitFieldValue("Top", 1, 5, 7);
    f.Number("Count", 2, "two");
    f.Plain("Plain", "text");
    f.Blank();
    f.HexNumber("Least first", 3, 2, true);
    f.HexNumber("Most first", 3, 2, false, "meaning");
    EXPECT_FALSE(f.LengthAccepted(false));
    EXPECT_TRUE(f.LengthAccepted(true));
    const std::vector<std::string> expected = {
        ": 10100101, 0xA5, Octet-1",
        "Kind : ......01, 1, one",
        "Empty meaning : ....01.., 1,",
        "Top : 101....., 5",
        "Count : 2, two",
        "Plain : text",
        ":",
        "Least first : 0x0100, 256",
        "Most first : 0x0001, 1, meaning",
        ": ERROR : Invalid 'Len Ind' value",
        ": Raw Octets printed below",
        ": Octet-1 to 4",
        "Hex octets : A5 02 00 01",
    };
    EXPECT_EQ(Folded(), expected);
    EXPECT_EQ(f.FieldValue(1, 5, 7), 5);
    EXPECT_EQ(f.NumberValue(3, 2, true), 256);
    // The report sits one blank further in than the field lines.
    EXPECT_EQ(Lines()[9].find(':'), Lines()[0].find(':'));
}

}  // namespace
}  // namespace pemrictest
