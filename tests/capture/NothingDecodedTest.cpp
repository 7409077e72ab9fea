// A reader that needs setup rows and has none for its input says so, once a
// run, in the output and to the user (stderr in a batch run), and the run
// fails; with rows that fit, nothing is said. The shipped FENNICK.ICF holds
// active rows that decode the shipped sample log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "capture/FennickTraceReader.h"
#include "tests/capture/TraceLogFixture.h"

namespace quorvan::capturetest {
namespace {

const std::vector<std::string> kSs7TraceLog = {
    "SENT: 2007 Jan 9 10:23:45:123",
    "Sender: l3_mtp:3",
    "Receiver: l2_link_0",
    "MD Size: 22",
    "16,0,0,0,",
    "83,23,81,15,51,09,00,03,05,07,02,42,01,02,42,01,05,01,08,23,01,00,",
    "",
};

const std::vector<std::string> kAnalyzerLog = {
    "Transmit Time: 12/13/2026",
    "  # |7654 3210 | MTP Level 3",
    "  1 |1000 0001 | Service information octet",
    "  2 |0000 0001 | DPC",
    "",
};

const std::vector<std::string> kFennickLog = {
    "proc SCCP_SERVER [2007-01-09 10:23:46.500] TRACE4: message from M3UA",
    "RECEIVED:",
    "Sender: m3ua_link_1",
    "Receiver: sccp_server_1",
    "Size: 8",
    "Log No: 1/1",
    "Data:",
    "01 02 03 04 05 06 07 08",
    "",
};

const std::vector<std::string> kVastrelPrintout = {
    "Bramlet: trace  240203 10:11:12.345",
    "VMON  TIME: 10:11:12.34",
    "DATA START",
    "83 23 81 15 51 09 00 03 05 07 02 42 01 02 42 01 05 01 08 23 01 00",
    "DATA END",
    "",
};

const std::vector<std::string> kPlainText = {"nothing but words", "and more words", ""};

const std::vector<std::string> kSignalTrace = {
    "ON OUTSIG",
    "BLKA  SIGA  DATA H'0001",
    "  H'06,H'00,H'8A,H'01,H'40,H'00,H'00,H'AA,H'BB",
    "",
};

class NothingDecodedTest : public TraceLogTest {
  protected:
    std::size_t Count(std::string_view text) const {
        std::size_t n = 0;
        for (const std::string& line : Lines()) n += line == text ? 1 : 0;
        return n;
    }
};

// Each reader without a row that fits its input: one line in the output, one
// box (stderr in batch) naming the file, and a failed run.
TEST_F(NothingDecodedTest, ReadersWithoutMatchingRowsSaySoOnce) {
    struct Case {
        const char* what;
        int mode;
        std::vector<std::string> config;
        const std::vector<std::string>* log;
        const char* message;
    };
    const Case cases[] = {
        {"link-layer log, no rows",
         1,
         {},
         &kSs7TraceLog,
         "no :SS7TRACE_SETUP row matches this log: nothing decoded"},
        {"link-layer log, rows for other processes",
         1,
         {":SS7TRACE_SETUP l3_other l2_other 0 0 N"},
         &kSs7TraceLog,
         "no :SS7TRACE_SETUP row matches this log: nothing decoded"},
        {"analyzer log, no rows",
         3,
         {},
         &kAnalyzerLog,
         "no :PROTOCOL_ALAYZER_TRACE_SETUP row or analyzer layout matches this log: nothing "
         "decoded"},
        {"Fennick log, no active rows",
         4,
         {},
         &kFennickLog,
         "no :FENNICK_TRACE_SETUP row matches this log: nothing decoded"},
        {"Vastrel printout, no rows",
         0,
         {},
         &kVastrelPrintout,
         "no :VASTREL_SETUP row matches this printout: nothing decoded"},
        {"signal trace, no rows",
         0,
         {":SIGNAL_SETUP_RESET"},
         &kSignalTrace,
         "no :SIGNAL_SETUP row matches this trace: nothing decoded"},
        // Text without a single head line of the mode is only echoed.
        {"plain text in the link-layer mode",
         1,
         {},
         &kPlainText,
         "no RECEIVED: or SENT: head line of an SS7 trace log in this input: nothing decoded"},
        {"plain text in the Fennick mode",
         4,
         {},
         &kPlainText,
         "no head line of a Fennick trace log in this input: nothing decoded"},
        {"plain text in the communication buffer mode",
         5,
         {},
         &kPlainText,
         "no CB POINTER line of a communication buffer log in this input: nothing decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFennickIcf(":BEGIN\n:FENNICK_TRACE_SETUP \"SCCP_SERVER\" 1 0 10\n:END\n");
        Start(c.mode, c.config);
        qd.Set_OpenFileName("trace.log");
        // Two inputs in one session: said once.
        for (int input = 0; input < 2; ++input) {
            Feed(*c.log);
            qd.WriteLineToDecoder(std::string(), true);
        }
        EXPECT_EQ(Count(c.message), 1u) << sink.Text();
        ASSERT_EQ(BoxTexts().size(), 1u);
        EXPECT_EQ(BoxTexts()[0], std::string(c.message) + ": trace.log");
        EXPECT_TRUE(qd.GetRunFailed());
    }
}

// Rows that fit, or input that is not the reader's, say nothing.
TEST_F(NothingDecodedTest, DecodedInputIsNotReported) {
    struct Case {
        const char* what;
        int mode;
        std::vector<std::string> config;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"link-layer log with its row",
         1,
         {":SS7TRACE_SETUP l3_mtp l2_link_0 0 0 N"},
         kSs7TraceLog},
        {"analyzer layout of its own",
         3,
         {":PROTOCOL_ALAYZER_TRACE_SETUP 1 2 \"MTP Level 3\" N \"MTP3\""},
         kAnalyzerLog},
        {"Vastrel printout with its row",
         0,
         {":VASTREL_SETUP 0 0 1 \"VMON\" \"DATA START\" \"DATA END\""},
         kVastrelPrintout},
        {"raw-decode input in the link-layer mode",
         1,
         {},
         {":RAW_DECODE_ON", ":START_MTP_SIO", "83 23 81 15 51 09 00 03 05", "", ":RAW_DECODE_OFF"}},
        {"plain text in the default mode", 0, {}, {"nothing but words", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.mode, c.config);
        Feed(c.log);
        qd.WriteLineToDecoder(std::string(), true);
        EXPECT_EQ(sink.Text().find("nothing decoded"), std::string::npos) << sink.Text();
        EXPECT_TRUE(BoxTexts().empty()) << BoxTexts().front();
    }
    EXPECT_FALSE(qd.GetRunFailed());
}

// The shipped FENNICK.ICF is active: its rows decode the shipped sample log
// (M3UA and MTP3 SCCP server traces, a discarded management message, a GCP
// buffer trace and a media-gateway trace) without a box.
TEST_F(NothingDecodedTest, ShippedFennickRowsDecodeTheSample) {
    Start(4, {":PRINT_MESSAGE_DIR_AND_TIMESTAMP_ON"});
    ASSERT_FALSE(GetFennickKindRows(qd).empty());
    FeedText(ReadText(fs::path(QUORVAN_SOURCE_DIR) / "data" / "SAMPLES" / "fennick-trace.log"));
    const std::string text = sink.Text();
    EXPECT_TRUE(BoxTexts().empty()) << BoxTexts().front();
    EXPECT_EQ(text.find("nothing decoded"), std::string::npos);
    EXPECT_EQ(Count("QUORVAN DECODED MESSAGE NUMBER : 4"), 1u) << text;
    EXPECT_EQ(Count("QUORVAN DECODED MESSAGE NUMBER : 5"), 0u) << text;
    EXPECT_EQ(Count("Message Discarded : Sender/Receiver"), 1u);
    EXPECT_NE(text.find("(M3UA)"), std::string::npos);
    EXPECT_NE(text.find("(MTPL3)"), std::string::npos);
    EXPECT_NE(text.find("(GCP)"), std::string::npos);
    EXPECT_NE(text.find("QUORVAN TIMESTAMP : 2007-01-09 10:23:45.123"), std::string::npos);
    EXPECT_FALSE(qd.GetRunFailed());
}

// A batch run of a link-layer log without rows exits 1 with the line on
// stderr.
TEST(NothingDecodedBatch, LinkLayerLogWithoutRowsFailsTheRun) {
    const fs::path program = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
    if (!fs::exists(program)) GTEST_SKIP() << "quorvan is not built";
    const fs::path root =
        fs::temp_directory_path() / ("quorvan-nothing-decoded-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path log = root / "ss7trace.log";
    const fs::path config = root / "mode.icf";
    const fs::path output = root / "out.txt";
    const fs::path errors = root / "err.txt";
    {
        std::ofstream out(log, std::ios::binary);
        for (const std::string& line : kSs7TraceLog) out << line << "\r\n";
    }
    std::ofstream(config, std::ios::binary) << ":DECODER_MODE SS7TRACE_LOG\n";
    const std::string command = "'" + program.string() + "' -i '" + log.string() + "' -o '" +
                                output.string() + "' -c '" + config.string() + "' 2>'" +
                                errors.string() + "' >/dev/null </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string stderrText = ReadText(errors);
    EXPECT_NE(stderrText.find("no :SS7TRACE_SETUP row matches this log: nothing decoded: " +
                              log.string()),
              std::string::npos)
        << stderrText;
    fs::remove_all(root);
}

}  // namespace
}  // namespace quorvan::capturetest
