// The capture-file reader on small files written here: format detection,
// byte orders, link types, hex mode, pcapng interfaces, options and blocks,
// snoop records, and the faults that must stop or skip without over-reading.
#include <gtest/gtest.h>

#include "capture/CaptureReader.h"
#include "framework/CaptureRoutes.h"
#include "paraminterp/time/TimeStamp.h"
#include "tests/capture/CaptureFixture.h"

namespace quorvan::capturetest {
namespace {

struct Packet {
    std::uint32_t seconds = 0;
    std::uint32_t microseconds = 0;
    Bytes octets;
};

Bytes Pcap(std::uint32_t link, const std::vector<Packet>& packets, bool big = false,
           int minor = 4) {
    Bytes b;
    auto put = [&](std::uint64_t v, int n) { big ? PutBe(b, v, n) : PutLe(b, v, n); };
    put(0xA1B2C3D4u, 4);
    put(2, 2);
    put(static_cast<std::uint64_t>(minor), 2);
    put(0, 4);
    put(0, 4);
    put(65535, 4);
    put(link, 4);
    for (const Packet& p : packets) {
        put(p.seconds, 4);
        put(p.microseconds, 4);
        put(p.octets.size(), 4);
        put(p.octets.size(), 4);
        b.insert(b.end(), p.octets.begin(), p.octets.end());
    }
    return b;
}

// pcapng blocks, least significant octet first.
Bytes Block(std::uint32_t type, const Bytes& body) {
    Bytes b;
    PutLe(b, type, 4);
    PutLe(b, 12 + body.size(), 4);
    b.insert(b.end(), body.begin(), body.end());
    PutLe(b, 12 + body.size(), 4);
    return b;
}
Bytes SectionHeader() {
    Bytes body;
    PutLe(body, 0x1A2B3C4D, 4);
    PutLe(body, 1, 2);
    PutLe(body, 0, 2);
    PutLe(body, 0xFFFFFFFFFFFFFFFFull, 8);
    return Block(0x0A0D0D0A, body);
}
Bytes Interface(std::uint16_t link) {
    Bytes body;
    PutLe(body, link, 2);
    PutLe(body, 0, 2);
    PutLe(body, 0, 4);
    return Block(1, body);
}
Bytes Enhanced(std::uint32_t iface, const Bytes& data, const Bytes& options = {}) {
    Bytes body;
    PutLe(body, iface, 4);
    PutLe(body, 0, 8);
    PutLe(body, data.size(), 4);
    PutLe(body, data.size(), 4);
    body.insert(body.end(), data.begin(), data.end());
    while (body.size() % 4 != 0) body.push_back(0);
    body.insert(body.end(), options.begin(), options.end());
    return Block(6, body);
}
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

Bytes Snoop(std::uint32_t version, std::uint32_t datalink) {
    Bytes b{'s', 'n', 'o', 'o', 'p', 0, 0, 0};
    PutBe(b, version, 4);
    PutBe(b, datalink, 4);
    return b;
}
void SnoopRecord(Bytes& b, const Bytes& data, std::uint32_t wire) {
    const std::size_t padded = (data.size() + 3) / 4 * 4;
    PutBe(b, wire, 4);
    PutBe(b, data.size(), 4);
    PutBe(b, 24 + padded, 4);
    PutBe(b, 0, 4);
    PutBe(b, 0, 4);
    PutBe(b, 0, 4);
    b.insert(b.end(), data.begin(), data.end());
    b.insert(b.end(), padded - data.size(), 0);
}

Bytes Counting(std::size_t n) {
    Bytes b(n);
    for (std::size_t k = 0; k < n; ++k) b[k] = static_cast<std::uint8_t>(k);
    return b;
}

class CaptureReaderTest : public CaptureTest {
  protected:
    void Read(const Bytes& file, bool hex) {
        const fs::path path = folder / "in.cap";
        WriteBytes(path, file);
        std::int16_t flag = hex ? -1 : 0;
        ReadCaptureFile(qd, path.string(), flag);
    }
    std::vector<std::string> HexLines() const {
        std::vector<std::string> out;
        for (const std::string& line : Lines()) {
            if (!line.empty() && line[0] == ' ') out.push_back(line);
        }
        return out;
    }
};

TEST(CaptureReaderTime, RecordTimeTexts) {
    EXPECT_EQ(PcapRecordTimeText(0, 1500), "1970-01-01 00:00:00.001");
    EXPECT_EQ(PcapRecordTimeText(1704164645, 123999), "2024-01-02 03:04:05.123");
    EXPECT_EQ(PcapRecordTimeText(951782400, 0), "2000-02-29 00:00:00.000");
}

TEST(CaptureReaderByteArray, NumbersAndHexInBothOrders) {
    const Bytes a{0x12, 0x34, 0xF6, 0x78};
    EXPECT_EQ(GetByteArrayNumber(a, 0, 2, -1), 0x1234);
    EXPECT_EQ(GetByteArrayNumber(a, 0, 2, 0), 0x3412);
    EXPECT_EQ(GetByteArrayNumber(a, 2, 4, -1), 0xF6780000);
    EXPECT_EQ(GetByteArrayHex(a, 1, 3, -1), "34F678");
    EXPECT_EQ(GetByteArrayHex(a, 1, 3, 0), "78F634");
}

TEST_F(CaptureReaderTest, HexModeLinesOfSixteen) {
    Read(Pcap(1, {{0, 0, Counting(20)}, {0, 0, Counting(32)}}), true);
    const auto lines = Lines();
    EXPECT_TRUE(HasLine("Link Layer : Ethernet"));
    EXPECT_TRUE(HasLine("# Msg No. 1"));
    EXPECT_TRUE(HasLine("# Msg No. 2"));
    const std::vector<std::string> expected{" 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F",
                                            " 10 11 12 13",
                                            " 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F",
                                            " 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F"};
    EXPECT_EQ(HexLines(), expected);
}

TEST_F(CaptureReaderTest, BothByteOrdersReadAlike) {
    const std::vector<Packet> packets{{1704164645, 123456, {0x83, 0xD2, 0x84, 0x8B, 0x05, 0x01}}};
    Read(Pcap(141, packets, false), false);
    const std::string little = sink.Text();
    sink.Clear();
    Read(Pcap(141, packets, true), false);
    EXPECT_EQ(sink.Text(), little);
    EXPECT_NE(little.find("END - DATA."), std::string::npos) << little;
}

TEST_F(CaptureReaderTest, UnsupportedLinkTypeAndVersion) {
    struct Case {
        Bytes file;
        const char* line;
    };
    const Case cases[] = {
        {Pcap(105, {{0, 0, Counting(8)}}),
         "Error : Can not decode Wireshark packet capture file. Decoding of Network Link Layer "
         "Protocol 105 not "
         "implemented yet."},
        {Pcap(1, {{0, 0, Counting(8)}}, false, 2),
         "Error : Can not decode Wireshark packet capture file. Decoding of Network Link Layer "
         "Protocol 0 not "
         "implemented yet."},
        {Bytes{1, 2, 3, 4, 5, 6, 7, 8},
         "Error : Can not decode Wireshark packet capture file. File format not supported yet."},
        // One octet: not empty, and the octet the open looked at is the
        // reader's first.
        {Bytes{0xD4},
         "Error : Can not decode Wireshark packet capture file. File format not supported yet."},
        {Cat({Snoop(1, 4)}),
         "Error : Can not decode Sun snoop packet capture file. Decoding of version not "
         "implemented yet."},
        {Cat({Snoop(2, 8)}),
         "Error : Can not decode 'snoop' packet capture file. Decoding of Network Link Layer "
         "Protocol 8 not implemented yet."},
    };
    for (const Case& c : cases) {
        sink.Clear();
        Read(c.file, false);
        EXPECT_EQ(Lines(), (std::vector<std::string>{"", c.line, ""}));
    }
}

TEST_F(CaptureReaderTest, PcapngInterfacesSectionsOptionsAndUnknownBlocks) {
    Bytes comment;
    PutLe(comment, 1, 2);
    PutLe(comment, 5, 2);
    comment.insert(comment.end(), {'h', 'e', 'l', 'l', 'o', 0, 0, 0});
    Bytes flags;
    PutLe(flags, 2, 2);
    PutLe(flags, 4, 2);
    PutLe(flags, 2, 4);
    PutLe(flags, 0, 4);  // end of options
    const Bytes file =
        Cat({SectionHeader(), Interface(1), Interface(141), Enhanced(0, Counting(20)),
             Block(5, Bytes(8, 0)), Enhanced(1, {0x83, 1, 2, 3, 4, 5}, Cat({comment, flags})),
             SectionHeader(), Interface(141), Enhanced(1, Counting(4)), Enhanced(0, Counting(3))});
    Read(file, true);
    const std::vector<std::string> expected{
        "", "# Link Layer : Ethernet", "", "", "", "# Msg No. 1", "",
        " 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F", " 10 11 12 13", "",
        "Warning : Decoding of block type 5 not implemented. Skiping this block.", "", "",
        "# Link Layer : MTPL3", "", "", "", "# Msg No. 2", "", " 83 01 02 03 04 05",
        // After the second section header only interface 0 exists: the
        // packet of interface 1 is skipped, said once, and fails the run.
        "",
        "Warning : Can not decode packet of interface 1, no interface description block for "
        "it. Skipping this block.",
        "", "", "# Link Layer : MTPL3", "", "", "", "# Msg No. 3", "", " 00 01 02"};
    EXPECT_EQ(Lines(), expected);
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_TRUE(ui.Boxes()[0].text.starts_with(
        "Can not decode packet of interface 1, no interface description block for it. Skipping "
        "this block (1 packet)\n\nFile : "))
        << ui.Boxes()[0].text;
    EXPECT_TRUE(qd.GetRunFailed());
}

TEST_F(CaptureReaderTest, PcapngFlagsOptionGivesTheDirection) {
    Bytes comment;
    PutLe(comment, 1, 2);
    PutLe(comment, 5, 2);
    comment.insert(comment.end(), {'h', 'e', 'l', 'l', 'o', 0, 0, 0});
    struct Case {
        std::uint32_t flags;
        int direction;
    };
    for (const Case& c : {Case{2, 2}, Case{1, 1}, Case{0, 0}}) {
        Bytes flags;
        PutLe(flags, 2, 2);
        PutLe(flags, 4, 2);
        PutLe(flags, c.flags, 4);
        Read(Cat({SectionHeader(), Interface(1), Enhanced(0, Counting(4), Cat({comment, flags}))}),
             true);
        EXPECT_EQ(qd.Get_MsgDir(), c.direction) << c.flags;
    }
}

TEST_F(CaptureReaderTest, PcapngOrderErrorsAreBoxesAndReadingGoesOn) {
    Read(Cat({SectionHeader(), Enhanced(0, Counting(2)), Interface(1), Enhanced(0, Counting(2))}),
         true);
    // The order box, then the run's failure: the packet before any
    // interface was not decoded.
    ASSERT_EQ(ui.Boxes().size(), 2u);
    EXPECT_EQ(ui.Boxes()[0].text,
              "Error while decoding pcapng file. No interface description block before enhanced "
              "data block");
    EXPECT_TRUE(ui.Boxes()[1].text.starts_with("Can not decode packet of interface 0"))
        << ui.Boxes()[1].text;
}

TEST_F(CaptureReaderTest, FaultyLengthsStopOrSkipWithAnErrorLine) {
    const Bytes good = Cat({SectionHeader(), Interface(1)});
    Bytes shortBlock = good;
    PutLe(shortBlock, 7, 4);
    PutLe(shortBlock, 8, 4);
    Bytes oddBlock = good;
    PutLe(oddBlock, 7, 4);
    PutLe(oddBlock, 14, 4);
    oddBlock.insert(oddBlock.end(), 6, 0);
    Bytes pastEnd = good;
    PutLe(pastEnd, 7, 4);
    PutLe(pastEnd, 4000, 4);
    pastEnd.insert(pastEnd.end(), 16, 0);
    Bytes packetPastBlock = good;
    {
        Bytes body;
        PutLe(body, 0, 4);
        PutLe(body, 0, 8);
        PutLe(body, 400, 4);
        PutLe(body, 400, 4);
        body.insert(body.end(), 8, 0);
        packetPastBlock = Cat({packetPastBlock, Block(6, body), Enhanced(0, Counting(2))});
    }
    Bytes pcapPastEnd = Pcap(1, {{0, 0, Counting(2)}});
    PutLe(pcapPastEnd, 0, 8);
    PutLe(pcapPastEnd, 1000, 4);
    PutLe(pcapPastEnd, 1000, 4);
    pcapPastEnd.insert(pcapPastEnd.end(), 10, 0);
    struct Case {
        const char* name;
        Bytes file;
        std::string line;
        bool goesOn;
    };
    const Case cases[] = {
        {"short", shortBlock,
         "Error : Can not decode pcapng file, invalid block length 8 of block type 7.", false},
        {"odd", oddBlock,
         "Error : Can not decode pcapng file, invalid block length 14 of block type 7.", false},
        {"past end", pastEnd,
         "Error : Can not decode pcapng file, block of type 7 runs past the end of the file.",
         false},
        {"packet past block", packetPastBlock,
         "Error : Can not decode pcapng enhanced packet block, packet runs past the end of the "
         "block. Skipping "
         "this block.",
         true},
        {"pcap record past end", pcapPastEnd,
         "Error : Can not decode packet, the file ends inside the packet.", false},
    };
    for (const Case& c : cases) {
        sink.Clear();
        Read(c.file, true);
        EXPECT_EQ(CountLines(c.line), 1) << c.name << "\n" << sink.Text();
        if (c.goesOn) {
            EXPECT_TRUE(HasLine(" 00 01")) << c.name;
        }
    }
}

TEST_F(CaptureReaderTest, OversizedPacketIsPassedOver) {
    Read(Pcap(1, {{0, 0, Bytes(4094, 1)}, {0, 0, Counting(2)}}), true);
    EXPECT_EQ(CountLines("Error : Can not decode message containing more than 4095 octets"), 1);
    EXPECT_EQ(HexLines(), std::vector<std::string>{" 00 01"});
}

TEST_F(CaptureReaderTest, TaggedPacketsOtherThanMtp3AreSkippedSilently) {
    Bytes other{0, 1, 0, 4, 'm', 't', 'p', '2', 0, 2, 0, 0, 0x83, 1, 2, 3, 4};
    Bytes runsPast{0, 1, 0, 4, 'm', 't'};
    Read(Pcap(162, {{0, 0, other}}), false);
    EXPECT_TRUE(Lines().empty()) << sink.Text();
    Read(Pcap(162, {{0, 0, runsPast}}), false);
    EXPECT_EQ(
        CountLines(
            "Error : Can not decode packet, item runs past the end of the packet. Skipping this "
            "packet."),
        1);
}

TEST_F(CaptureReaderTest, SnoopRecordsAreDecodedAndBadOnesReported) {
    Bytes file = Snoop(2, 4);
    SnoopRecord(file, Counting(10), 12);  // truncated: included below the length on the wire
    SnoopRecord(file, Counting(4), 4);
    Read(file, true);
    EXPECT_EQ(CountLines("Error : Can not decode 'snoop' packet capture file, included length not "
                         "same as message "
                         "length."),
              1);
    // The good record goes to the hub (snoop packets are decoded in hex mode too).
    EXPECT_FALSE(HasLine("# Msg No. 1"));
    EXPECT_NE(sink.Text().find("END - DATA."), std::string::npos) << sink.Text();

    sink.Clear();
    Bytes negative = Snoop(2, 4);
    PutBe(negative, 10, 4);
    PutBe(negative, 10, 4);
    PutBe(negative, 20, 4);
    negative.insert(negative.end(), 12, 0);
    Read(negative, true);
    EXPECT_EQ(
        Lines(),
        (std::vector<std::string>{
            "", "Error : Can not decode 'snoop' packet capture file, pad length less than zero.",
            ""}));
}

}  // namespace
}  // namespace quorvan::capturetest

namespace quorvan::capturetest {
namespace {

// Damaged files of every format end without a crash, a hang or a read
// outside the file or the buffers (the sanitizers watch the reads).
TEST_F(CaptureReaderTest, DamagedFilesEndCleanly) {
    Bytes snoop = Snoop(2, 4);
    SnoopRecord(snoop, Counting(40), 40);
    SnoopRecord(snoop, Counting(9), 9);
    const Bytes seeds[] = {
        Pcap(1, {{0, 0, Counting(60)}, {1, 2, Counting(33)}}),
        Pcap(162, {{0, 0, Bytes{0, 1, 0, 4, 'm', 't', 'p', '3', 0, 2, 0, 0, 0x83, 1, 2, 3, 4}}}),
        Cat({SectionHeader(), Interface(1), Interface(141), Enhanced(0, Counting(20)),
             Enhanced(1, Counting(7))}),
        snoop,
    };
    std::uint32_t random = 12345;
    auto next = [&random] {
        random = random * 1103515245u + 12345u;
        return random >> 16;
    };
    // Through the whole session, as a trace file: the reader returns and the
    // file's close line ends the output; the first 24 octets are never
    // changed, so the format is always the one detected.
    qd.SetDecoderMode(2);
    const fs::path path = folder / "damaged.cap";
    for (const Bytes& seed : seeds) {
        for (int round = 0; round < 60; ++round) {
            Bytes file = seed;
            const int changes = 1 + static_cast<int>(next() % 4);
            for (int k = 0; k < changes; ++k) {
                file[24 + next() % (file.size() - 24)] = static_cast<std::uint8_t>(next());
            }
            if (round % 5 == 0) file.resize(24 + next() % (file.size() - 24));
            WriteBytes(path, file);
            sink.Clear();
            qd.DecodeLogFile({path.string()});
            const auto lines = Lines();
            ASSERT_GE(lines.size(), 3u);
            EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
                      (std::vector<std::string>{"", "Close File : " + path.string(), ""}))
                << "round " << round;
            EXPECT_FALSE(sink.Text().find("File format not supported") != std::string::npos);
            // A file that ends inside a record fails the run (the packets
            // before it stay decoded).
            if (sink.Text().find("the file ends inside") != std::string::npos) {
                EXPECT_TRUE(qd.GetRunFailed());
            }
        }
    }
}

// A file that gives nothing to read fails the run: its line in the output
// and an error box, instead of the "not supported" line of a foreign format.
TEST_F(CaptureReaderTest, EmptyAndUnreadableFilesFailTheRun) {
    const fs::path empty = folder / "empty.cap";
    WriteBytes(empty, {});
    const fs::path directory = folder / "folder.cap";
    fs::create_directories(directory);
    const struct {
        fs::path path;
        std::string line;
    } cases[] = {
        {empty, "Error : Packet capture file is empty (0 octets)."},
        {directory, "Error : Can not read packet capture file: " +
                        std::error_code(EISDIR, std::generic_category()).message() + "."},
        {folder / "absent.cap", "Error : Can not read packet capture file: " +
                                    std::error_code(ENOENT, std::generic_category()).message() +
                                    "."},
    };
    for (const auto& c : cases) {
        sink.Clear();
        ui.ClearBoxes();
        std::int16_t flag = 0;
        ReadCaptureFile(qd, c.path.string(), flag);
        EXPECT_EQ(Lines(), (std::vector<std::string>{"", c.line, ""}));
        ASSERT_EQ(ui.Boxes().size(), 1u);
        // The box names the file below the reason.
        EXPECT_EQ(ui.Boxes()[0].text,
                  c.line.substr(8, c.line.size() - 9) + "\n\nFile : " + c.path.string());
        EXPECT_TRUE(qd.GetRunFailed());
    }
}

}  // namespace
}  // namespace quorvan::capturetest

namespace quorvan::capturetest {
namespace {

// An interface block with options, and an enhanced packet block with a time
// stamp (high and low words, in the interface's units).
Bytes InterfaceWith(std::uint16_t link, const Bytes& options) {
    Bytes body;
    PutLe(body, link, 2);
    PutLe(body, 0, 2);
    PutLe(body, 0, 4);
    body.insert(body.end(), options.begin(), options.end());
    return Block(1, body);
}
Bytes Option(std::uint16_t code, const Bytes& value) {
    Bytes b;
    PutLe(b, code, 2);
    PutLe(b, value.size(), 2);
    b.insert(b.end(), value.begin(), value.end());
    while (b.size() % 4 != 0) b.push_back(0);
    return b;
}
Bytes StampedPacket(std::uint64_t stamp, const Bytes& data) {
    Bytes body;
    PutLe(body, 0, 4);
    PutLe(body, stamp >> 32, 4);
    PutLe(body, stamp & 0xFFFFFFFFu, 4);
    PutLe(body, data.size(), 4);
    PutLe(body, data.size(), 4);
    body.insert(body.end(), data.begin(), data.end());
    while (body.size() % 4 != 0) body.push_back(0);
    return Block(6, body);
}

// The frame number and the packet time go into each message's header lines;
// pcapng stamps count in their interface's resolution (and offset), snoop
// and pcap records carry seconds and microseconds.
TEST_F(CaptureReaderTest, PacketTimesAndFrameNumbersInTheHeaderLines) {
    const Bytes msu{0x83, 0x01, 0x40, 0x00, 0x00, 0x01, 0x02};
    Bytes offset;
    PutLe(offset, 100, 8);
    Bytes snoop = Snoop(2, 4);
    {
        Bytes record;
        SnoopRecord(record, Counting(40), 40);
        // Seconds and microseconds of the record header.
        const Bytes seconds{0x4C, 0xD0, 0x0F, 0x73};  // 1288703859
        const Bytes micro{0x00, 0x03, 0x13, 0x3F};    // 201535
        std::copy(seconds.begin(), seconds.end(), record.begin() + 16);
        std::copy(micro.begin(), micro.end(), record.begin() + 20);
        snoop.insert(snoop.end(), record.begin(), record.end());
    }
    struct Case {
        const char* what;
        Bytes file;
        const char* header;  // text after the message number; empty: no header line
    };
    const Case cases[] = {
        {"pcap", Pcap(141, {{1288699251, 20151, msu}}), "FRAME 1, 2010-11-02 12:00:51.020151"},
        {"pcap, microseconds of a million or more", Pcap(141, {{59, 1000001, msu}}),
         "FRAME 1, 1970-01-01 00:01:00.000001"},
        {"pcapng, microseconds",
         Cat({SectionHeader(), Interface(141), StampedPacket(1288699251020151ull, msu)}),
         "FRAME 1, 2010-11-02 12:00:51.020151"},
        {"pcapng, nanoseconds",
         Cat({SectionHeader(), InterfaceWith(141, Option(9, {9})),
              StampedPacket(1288699251020151999ull, msu)}),
         "FRAME 1, 2010-11-02 12:00:51.020151"},
        {"pcapng, milliseconds",
         Cat({SectionHeader(), InterfaceWith(141, Option(9, {3})),
              StampedPacket(1288699251020ull, msu)}),
         "FRAME 1, 2010-11-02 12:00:51.020000"},
        {"pcapng, eighths of a second",
         Cat({SectionHeader(), InterfaceWith(141, Option(9, {0x83})),
              StampedPacket(8 * 86400 + 5, msu)}),
         "FRAME 1, 1970-01-02 00:00:00.625000"},
        {"pcapng, offset",
         Cat({SectionHeader(), InterfaceWith(141, Option(14, offset)),
              StampedPacket(1000000, msu)}),
         "FRAME 1, 1970-01-01 00:01:41.000000"},
        {"pcapng, resolution beyond 64 bits",
         Cat({SectionHeader(), InterfaceWith(141, Option(9, {20})), StampedPacket(5, msu)}),
         "FRAME 1"},
        {"pcapng, second packet",
         Cat({SectionHeader(), Interface(141), StampedPacket(0, {}), StampedPacket(1000001, msu)}),
         "FRAME 2, 1970-01-01 00:00:01.000001"},
        {"snoop", snoop, "FRAME 1, 2010-11-02 13:17:39.201535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartCaptureDecoding();
        qd.SetPrintMsgDirAndTimestamp(-1);
        qd.StartPrinterSession();
        qd.Module<TimeStampState>() = TimeStampState{};
        Read(c.file, false);
        std::vector<std::string> numbers;
        std::vector<std::string> stamps;
        for (const std::string& line : Lines()) {
            if (line.starts_with("QUORVAN DECODED MESSAGE NUMBER : 1"))
                numbers.push_back(
                    line.substr(std::string("QUORVAN DECODED MESSAGE NUMBER : 1").size()));
            if (line.starts_with("QUORVAN TIMESTAMP : ")) stamps.push_back(line.substr(20));
        }
        ASSERT_EQ(numbers.size(), 1u) << sink.Text();
        EXPECT_EQ(numbers[0], std::string(", ") + c.header);
        const std::string header = c.header;
        const auto comma = header.find(", ");
        if (comma == std::string::npos) {
            EXPECT_TRUE(stamps.empty());
        } else {
            EXPECT_EQ(stamps, std::vector<std::string>{header.substr(comma + 2)});
        }
    }
}

// The reader knows no link type of its own: a record registered here (in
// place of raw IP, put back afterwards) decides the hex-mode line, where the
// hub call starts, and the protocol name of tagged items that carry it.
TEST_F(CaptureReaderTest, ALinkTypeRegisteredByATestIsRead) {
    const CaptureLinkType kept = *FindCaptureLinkType(101);
    RegisterCaptureLinkType({.code = 101,
                             .type = DataType::Mtp3,
                             .name = "Test MTP3",
                             .hubIndex = 0,
                             .inPcapng = true,
                             .exportedPduName = "tst3"});
    const Bytes msu{0x83, 0xD2, 0x84, 0x8B, 0x05, 0x01};
    Read(Pcap(141, {{0, 0, msu}}), false);
    const std::string asMtp3 = sink.Text();
    const Bytes tagged = Cat({Bytes{0, 1, 0, 4, 't', 's', 't', '3', 0, 2, 0, 0}, msu});
    struct Case {
        const char* what;
        Bytes file;
        bool hex;
        const char* line;  // a line the output must hold; empty: the MTP3 decode
    };
    const Case cases[] = {
        {"pcap, decoded", Pcap(101, {{0, 0, msu}}), false, ""},
        {"pcapng, decoded", Cat({SectionHeader(), Interface(101), StampedPacket(0, msu)}), false,
         ""},
        {"tagged items", Pcap(162, {{0, 0, tagged}}), false, ""},
        {"pcap, hex", Pcap(101, {{0, 0, msu}}), true, "Link Layer : Test MTP3"},
        {"pcapng, hex", Cat({SectionHeader(), Interface(101), StampedPacket(0, msu)}), true,
         "# Link Layer : Test MTP3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.Clear();
        Read(c.file, c.hex);
        if (*c.line == 0) {
            // The same decode as link type 141, frame numbers and all.
            EXPECT_EQ(sink.Text(), asMtp3);
        } else {
            EXPECT_TRUE(HasLine(c.line)) << sink.Text();
        }
    }
    RegisterCaptureLinkType(kept);
    sink.Clear();
    Read(Pcap(162, {{0, 0, tagged}}), false);
    EXPECT_TRUE(Lines().empty()) << sink.Text();
}

}  // namespace
}  // namespace quorvan::capturetest
