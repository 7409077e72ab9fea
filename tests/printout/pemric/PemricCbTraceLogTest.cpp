// Decoder mode 5: communication-buffer trace logs of Pemric messages, line
// by line through the line router.
#include "tests/framework/golden/HubFixture.h"
#include "tests/printout/pemric/PemricFixture.h"

namespace pemrictest {
namespace {

constexpr const char* kTable =
    ":BEGIN\n:PRINT_CI_AND_POINTERS_OFF\n:ACTIVE_CONFIG C\n:CONFIG_START C\n"
    ":TAGS\n1 2 H0MS FIRST\n:MESSAGES\n1 M\n:DECODE_TAG_MAP\n1 7009 x\n:CONFIG_END\n";

class PemricCbTraceLogTest : public PemricFixture {
  protected:
    void SetUp() override {
        PemricFixture::SetUp();
        qd.SetDecoderMode(static_cast<std::int16_t>(quorvan::DecoderMode::PemricCbTraceLog));
    }
    void Feed(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) qd.WriteLineToDecoder(std::string(line));
    }
    int Messages() const { return Count("END - DATA."); }
    const quorvan::PemricState& State() { return qd.Module<quorvan::PemricState>(); }
};

// Tag 1 at word 9 with one instance at word 13 of one word, 0102.
constexpr std::string_view kAnnounce = " CB POINTER H'0100 IN BLOCK X";
constexpr std::string_view kWords0 =
    "H'0000: H'0000 H'0001 H'0000 H'0000 H'0000 H'0000 H'000F H'0000";
constexpr std::string_view kWords8 = "H'0008: H'0009 H'0000 H'0001 H'000D H'0000 H'0001 H'0102";

TEST_F(PemricCbTraceLogTest, BufferIsDecodedAtItsFirstFreePosition) {
    UseTable(kTable);
    Feed({"PRINTOUT HEAD", kAnnounce, " BUFFER CONTENTS", kWords0, " BUFFER AGAIN", kWords8});
    EXPECT_EQ(Messages(), 1) << sink.Text();
    EXPECT_TRUE(HasLine("(PEMRIC) Parameter Value : Hex=0x0201, Decimal=513"));
    EXPECT_FALSE(State().collecting);

    // Word 6 = 0012: decoded once word 17 (index 18) is stored, the rest of
    // its line ignored; then waiting again.
    Clear();
    Feed({kAnnounce, "H'0000: 0000 0001 0000 0000 0000 0000 0012 0000",
          "H'0008: 0009 0000 0001 000D 0000 0001 0102 0000", "H'0010: 0000 1111 FFFF FFFF",
          "H'0000: 0000"});
    EXPECT_EQ(Messages(), 1) << sink.Text();
    EXPECT_EQ(State().store[17], "1111");
    EXPECT_NE(State().store[18], "FFFF");
    EXPECT_FALSE(State().collecting);
}

// A buffer cut short (an empty line, or the end of the input, before its
// First Free Position) is not decoded: said in the output, and the run
// fails.
TEST_F(PemricCbTraceLogTest, EmptyLineDropsTheBuffer) {
    UseTable(kTable);
    Feed({kAnnounce, kWords0, "   ", kWords8});
    EXPECT_EQ(Messages(), 0);
    EXPECT_FALSE(State().collecting);
    // The input ends inside the next buffer.
    Feed({kAnnounce, kWords0});
    qd.WriteLineToDecoder(std::string(), true);
    EXPECT_EQ(Messages(), 0);
    EXPECT_EQ(Count("Error: communication buffer ends before its First Free Position, not "
                    "decoded"),
              2)
        << sink.Text();
    EXPECT_TRUE(qd.GetRunFailed());
}

TEST_F(PemricCbTraceLogTest, WordsAndAddressesAsLinesWriteThem) {
    UseTable(kTable);
    // Commas without blanks run words together; an address before ":" sets
    // the index; the very first buffer starts at index 0 whatever address
    // its first line gives.
    Feed({kAnnounce, "H'0040: 0000,0001 0002"});
    EXPECT_EQ(State().store[0], "00000001");
    EXPECT_EQ(State().store[1], "0002");
    EXPECT_EQ(State().wordIndex, 2);
    Feed({"H'0005: 0007"});
    EXPECT_EQ(State().store[5], "0007");
    EXPECT_EQ(State().wordIndex, 6);
}

TEST_F(PemricCbTraceLogTest, AddressesBeyondTheStore) {
    UseTable(kTable);
    Feed({kAnnounce, "H'0000: 0000 0001 0000 0000 0000 0000 7FFF"});
    ASSERT_EQ(State().store.size(), 512u);
    // Beyond the store: it grows to hold the word.
    Feed({"H'1000: 0001"});
    EXPECT_EQ(State().store.size(), 4608u);
    EXPECT_EQ(State().store[4096], "0001");
    EXPECT_TRUE(State().collecting);
    // At or above 32768: the buffer is dropped with one error line.
    Feed({"H'8000: 0001"});
    EXPECT_FALSE(State().collecting);
    EXPECT_EQ(Count("Error: CB Index H'8000 at or above H'8000, communication buffer not decoded"),
              1)
        << sink.Text();
    EXPECT_EQ(State().store.size(), 4608u);
    // A First Free Position past the limit drops the buffer when the store
    // is full.
    Feed({kAnnounce, "H'0000: 0000 0001 0000 0000 0000 0000 FFFF 0000", "H'7FFF: 0000"});
    EXPECT_FALSE(State().collecting);
    EXPECT_EQ(Messages(), 0);
}

// Words past the First Free Position are not the buffer's, even when the
// store holds them (left from a longer buffer) and an address past the
// buffer ends it: a tag pointer leading there finds no block, so no block
// of stale words is walked.
TEST_F(PemricCbTraceLogTest, WordsPastTheFirstFreePositionSteerNothing) {
    UseTable(kTable);
    // A buffer of 0x30 words leaves a block at 0x20 (three instances).
    Feed({kAnnounce, "H'0000: 0000 0001 0000 0000 0000 0000 0030 0000",
          "H'0020: 0000 0003 0000 0000 0000 0000 0000 0000", "H'002F: 0000"});
    ASSERT_EQ(Messages(), 1) << sink.Text();
    ASSERT_EQ(State().store[0x21], "0003");
    Clear();
    // Ten words; tag 1 points at 0x20; the address 0x30 ends the buffer.
    Feed({kAnnounce, "H'0000: 0000 0001 0000 0000 0000 0000 000A 0000", "H'0008: 0020",
          "H'0030: 0000"});
    EXPECT_EQ(Messages(), 1) << sink.Text();
    EXPECT_EQ(sink.Text().find("Tag# 1,"), std::string::npos) << sink.Text();
    EXPECT_EQ(sink.Text().find("No parameter data."), std::string::npos) << sink.Text();
}

TEST_F(PemricCbTraceLogTest, GoldenLogWithTheShippedTable) {
    const auto input = hubtest::ReadGolden("../../printout/golden/pemric_cb_log.txt");
    ASSERT_TRUE(input.has_value());
    for (const std::string& line : hubtest::SplitLines(*input)) qd.WriteLineToDecoder(line);
    EXPECT_TRUE(hubtest::MatchesGolden(sink.Text(), "../../printout/golden/pemric_cb_log.out.txt"));
}

}  // namespace
}  // namespace pemrictest
