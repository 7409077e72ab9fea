// Packet times through the capture reader and the capture writer, checked
// against tshark on the corpus captures (classic pcap and pcapng): the header
// lines (frame number and time to the microsecond), the seconds and
// milliseconds the reader hands over, and the times of an exported file, each
// equal to tshark's frame.time_epoch (UTC) cut to micro- or milliseconds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "capture/CaptureConfigSeam.h"
#include "capture/PcapWriter.h"
#include "paraminterp/time/TimeStampEpoch.h"
#include "tests/capture/CaptureFixture.h"
#include "tests/support/CorpusFolder.h"

namespace quorvan::capturetest {
namespace {

struct PacketTime {
    std::int64_t seconds = 0;
    std::int32_t milliseconds = 0;
    bool operator==(const PacketTime&) const = default;
};

struct EpochTime {
    PacketTime milli;
    std::int32_t microseconds = 0;
};

std::ostream& operator<<(std::ostream& out, const PacketTime& t) {
    return out << t.seconds << "." << t.milliseconds;
}

// "1288699251.020151000" cut to milli- and to microseconds.
EpochTime FromEpochText(const std::string& text) {
    EpochTime t;
    const std::size_t point = text.find('.');
    t.milli.seconds = std::stoll(text.substr(0, point));
    const std::string fraction =
        point == std::string::npos ? "000000" : text.substr(point + 1) + "000000";
    t.milli.milliseconds = std::stoi(fraction.substr(0, 3));
    t.microseconds = std::stoi(fraction.substr(0, 6));
    return t;
}

// The same time as the header lines write it: YYYY-MM-DD HH:MM:SS.UUUUUU, UTC.
std::string StampText(const EpochTime& t) {
    using namespace std::chrono;
    const sys_seconds at{seconds{t.milli.seconds}};
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld.%06d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(time.hours().count()),
                  static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()), t.microseconds);
    return text;
}

// tshark's frame.time_epoch of every frame of the file.
std::vector<EpochTime> TsharkTimes(const fs::path& file) {
    std::vector<EpochTime> times;
    std::istringstream rows(
        ShellOutput("tshark -r '" + file.string() + "' -T fields -e frame.time_epoch 2>/dev/null"));
    std::string row;
    while (std::getline(rows, row)) {
        if (!row.empty()) times.push_back(FromEpochText(row));
    }
    return times;
}

// Collects, as the lines go by, the header line of every message with the
// seconds and milliseconds held when it was printed, and for every exported
// record the number of header lines seen before it.
class StampSink : public OutputSink {
  public:
    explicit StampSink(QuorvanDecoder& qd) : qd_(qd) {}
    void WriteLine(std::string_view line) override {
        static constexpr std::string_view kHeader = "QUORVAN TIMESTAMP : ";
        static constexpr std::string_view kNumber = "QUORVAN DECODED MESSAGE NUMBER : ";
        if (line.starts_with(kHeader)) {
            headers.emplace_back(line.substr(kHeader.size()));
            held.push_back({GetTimeStampSeconds(qd_), GetTimeStampMilliseconds(qd_)});
        } else if (line.starts_with(kNumber)) {
            const std::size_t comma = line.find(", ");
            numberLines.emplace_back(comma == std::string_view::npos ? std::string_view()
                                                                     : line.substr(comma + 2));
        } else if (line.starts_with("Wireshark Message Sequence No. ")) {
            recordPacket.push_back(headers.size() - 1);
        }
    }

    std::vector<std::string> headers;
    std::vector<std::string> numberLines;  // the text after the message number
    std::vector<PacketTime> held;
    std::vector<std::size_t> recordPacket;  // index of the packet of each record

  private:
    QuorvanDecoder& qd_;
};

class CaptureTimeStampTest : public CaptureTest {
  protected:
    void SetUp() override {
        CaptureTest::SetUp();
        StartCaptureDecoding();
        qd.SetPrintMsgDirAndTimestamp(-1);
        SetDummyTimestamp(qd, false);
    }
};

TEST_F(CaptureTimeStampTest, CorpusPacketTimesAgreeWithTsharkOnDecodeAndExport) {
    const std::string corpus = testsupport::CorpusPath("captures");
    if (corpus.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
    if (!ToolAvailable("tshark")) GTEST_SKIP() << "tshark is absent";
    int files = 0;
    std::size_t pcapngPackets = 0;
    std::size_t packets = 0;
    std::size_t records = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const Bytes head = ReadBytes(entry.path());
        if (head.size() < 24) continue;
        const bool bigEndian = Be32(head, 0) == 0xA1B2C3D4u;
        const bool classic = bigEndian || Le32(head, 0) == 0xA1B2C3D4u;
        const bool pcapng = Le32(head, 0) == 0x0A0D0D0Au;
        if (!classic && !pcapng) continue;
        const std::string name = entry.path().filename().string();
        const std::vector<EpochTime> expected = TsharkTimes(entry.path());
        ASSERT_FALSE(expected.empty()) << name;
        ++files;

        // Decode with export on (classic pcap); the link type of the export
        // follows the input.
        const bool ethernet = classic && (bigEndian ? Be32(head, 20) : Le32(head, 20)) == 1;
        SetPcapLinkType(qd, ethernet ? 1 : 141);
        std::string status;
        SetPcapExport(qd, classic, status);
        fs::remove(CapturePath());
        StampSink stamps(qd);
        qd.SetOutputSink(&stamps);
        qd.DecodeLogFile({entry.path().string()});
        qd.SetOutputSink(&sink);
        SetPcapExport(qd, false, status);

        // Every header names its frame; packets of link types this reader
        // does not decode give none (pcapng files of other link types).
        ASSERT_EQ(stamps.headers.size(), stamps.numberLines.size()) << name;
        if (classic) {
            ASSERT_EQ(stamps.headers.size(), expected.size()) << name;
        }
        for (std::size_t k = 0; k < stamps.headers.size(); ++k) {
            const std::string& number = stamps.numberLines[k];
            ASSERT_TRUE(number.starts_with("FRAME ")) << name << " " << number;
            const std::size_t frame = std::stoul(number.substr(6));
            ASSERT_GE(frame, 1u) << name;
            ASSERT_LE(frame, expected.size()) << name;
            if (classic) {
                EXPECT_EQ(frame, k + 1) << name;
            }
            const EpochTime& time = expected[frame - 1];
            const std::string stamp = StampText(time);
            EXPECT_EQ(number, "FRAME " + std::to_string(frame) + ", " + stamp) << name;
            EXPECT_EQ(stamps.headers[k], stamp) << name << " frame " << frame;
            EXPECT_EQ(stamps.held[k], time.milli) << name << " frame " << frame;
        }
        packets += stamps.headers.size();
        pcapngPackets += pcapng ? stamps.headers.size() : 0;
        if (!classic) continue;

        // Every exported record carries the time of the packet it came from.
        const std::vector<EpochTime> exported =
            fs::exists(CapturePath()) ? TsharkTimes(CapturePath()) : std::vector<EpochTime>{};
        ASSERT_EQ(exported.size(), stamps.recordPacket.size()) << name;
        for (std::size_t r = 0; r < exported.size(); ++r) {
            const std::size_t packet = stamps.recordPacket[r];
            ASSERT_LT(packet, expected.size()) << name << " record " << r + 1;
            EXPECT_EQ(exported[r].milli, expected[packet].milli) << name << " record " << r + 1;
        }
        records += exported.size();
    }
    RecordProperty("files", files);
    RecordProperty("packets", static_cast<int>(packets));
    RecordProperty("records", static_cast<int>(records));
    EXPECT_GT(files, 0);
    EXPECT_GT(pcapngPackets, 0u);
    EXPECT_GT(packets, 0u);
    EXPECT_GT(records, 0u);
}

}  // namespace
}  // namespace quorvan::capturetest
