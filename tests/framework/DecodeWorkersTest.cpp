// A batch decode shared out between workers: the blocks of each worker come
// out in input order, whatever order the workers finish them in; errors are
// counted by the worker that writes their message; and the program's text,
// stderr and exit status are those of one worker, on every corpus capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/ErrorLines.h"
#include "framework/ParallelDecode.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/support/CorpusFolder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using quorvan::ErrorLinesInOutput;
using quorvan::OrderedBlockWriter;
using quorvan::StringOutputSink;
using quorvan::WorkerOutputSink;

// One worker's decode of `messages` messages, each printing "mN" (and a
// line before the first): what every worker does, keeping its own blocks.
void Decode(WorkerOutputSink& sink, int messages) {
    sink.WriteLine("head");
    for (int m = 1; m <= messages; ++m) {
        if (sink.StartMessage(static_cast<std::uint64_t>(m))) {
            sink.WriteLine("m" + std::to_string(m));
        }
    }
}

std::string Expected(int messages) {
    std::string text = "head\r\n";
    for (int m = 1; m <= messages; ++m) text += "m" + std::to_string(m) + "\r\n";
    return text;
}

TEST(DecodeWorkers, BlocksComeOutInInputOrder) {
    struct Case {
        int workers;
        std::uint64_t block;
        int messages;
    };
    // One message a block, blocks larger than the input, a last block cut
    // short, and blocks that print nothing (workers past the end).
    for (const Case c : {Case{3, 1, 10}, Case{2, 4, 9}, Case{4, 100, 7}, Case{8, 1, 3}}) {
        StringOutputSink out;
        {
            OrderedBlockWriter writer(out, c.workers);
            std::vector<std::unique_ptr<WorkerOutputSink>> sinks;
            for (int w = 0; w < c.workers; ++w) {
                sinks.push_back(std::make_unique<WorkerOutputSink>(writer, w, c.workers, c.block));
            }
            std::vector<std::uint64_t> blocks(static_cast<std::size_t>(c.workers));
            std::vector<std::jthread> threads;
            // The last worker first: the writer holds its blocks back.
            for (int w = c.workers - 1; w >= 0; --w) {
                threads.emplace_back([&, w] {
                    Decode(*sinks[static_cast<std::size_t>(w)], c.messages);
                    blocks[static_cast<std::size_t>(w)] =
                        sinks[static_cast<std::size_t>(w)]->Finish();
                });
            }
            threads.clear();
            writer.Finish(blocks[0]);
            EXPECT_TRUE(writer.Complete());
        }
        EXPECT_EQ(out.Text(), Expected(c.messages))
            << c.workers << " workers, blocks of " << c.block;
    }
}

TEST(DecodeWorkers, AWorkerThatStopsEarlyLeavesTheTextIncomplete) {
    StringOutputSink out;
    OrderedBlockWriter writer(out, 2);
    WorkerOutputSink first(writer, 0, 2, 1);
    WorkerOutputSink second(writer, 1, 2, 1);
    // The second worker ends after message 2; the first reads on to 6 and
    // does not wait for blocks that never come.
    std::jthread ahead([&] { Decode(first, 6); });
    Decode(second, 2);
    const std::uint64_t stopped = second.Finish();
    ahead.join();
    const std::uint64_t blocks = first.Finish();
    EXPECT_LT(stopped, blocks);
    writer.Finish(blocks);
    EXPECT_FALSE(writer.Complete());
}

TEST(DecodeWorkers, TheWriterHandsBackTheTextsItWroteEmptied) {
    StringOutputSink out;
    OrderedBlockWriter writer(out, 1);
    EXPECT_TRUE(writer.TakeSpareText().empty());
    std::string block(100000, 'x');
    block += "\r\n";
    const std::size_t room = block.capacity();
    writer.Put(0, std::move(block));
    // Room for a block four on: block 0 is written.
    writer.WaitForRoom(4);
    const std::string spare = writer.TakeSpareText();
    EXPECT_TRUE(spare.empty());
    EXPECT_GE(spare.capacity(), room) << "its memory kept";
    EXPECT_EQ(writer.TakeSpareText().capacity(), std::string().capacity()) << "taken once";
    writer.Finish(1);
    EXPECT_EQ(out.Text().size(), 100002U);
}

// A sink of a worker that writes the odd messages (or the even ones).
class HalfSink : public StringOutputSink {
  public:
    explicit HalfSink(bool odd) : odd_(odd) {}
    bool StartMessage(std::uint64_t number) override { return (number % 2 == 1) == odd_; }

  private:
    bool odd_;
};

platform::MessageBox ErrorBox(std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    box.icon = platform::BoxIcon::Error;
    return box;
}

// Each worker meets every message's errors; each counts those of the
// messages it writes, and together they count what one decoder counts.
TEST(DecodeWorkers, ErrorsAreCountedOnceInTheOrderFirstMet) {
    const std::vector<std::string> errors = {"Error : Y", "Error : X", "Error : Y",
                                             "Error : Z", "Error : X", "Error : W"};
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder alone(ui), odd(ui), even(ui);
    StringOutputSink aloneText;
    HalfSink oddText(true), evenText(false);
    alone.SetOutputSink(&aloneText);
    odd.SetOutputSink(&oddText);
    even.SetOutputSink(&evenText);
    ErrorLinesInOutput aloneLines, oddLines, evenLines;
    for (std::size_t m = 0; m < errors.size(); ++m) {
        for (auto [qd, lines] : {std::pair{&alone, &aloneLines}, std::pair{&odd, &oddLines},
                                 std::pair{&even, &evenLines}}) {
            quorvan::ProgressOf(*qd).messages = m + 1;
            qd->StartMessage(m + 1);
            ASSERT_TRUE(lines->Take(*qd, ErrorBox(errors[m])).has_value());
        }
    }
    EXPECT_EQ(aloneLines.SummaryLines(),
              (std::vector<std::string>{"2 x Error : Y", "2 x Error : X", "1 x Error : Z",
                                        "1 x Error : W"}));
    EXPECT_EQ(ErrorLinesInOutput::SummaryLines({&evenLines, &oddLines}), aloneLines.SummaryLines());
    // The error lines are in the text of the worker that writes the message
    // (Y is met in messages 1 and 3 only).
    EXPECT_NE(oddText.Text().find("Error : Y"), std::string::npos);
    EXPECT_EQ(evenText.Text().find("Error : Y"), std::string::npos);
    EXPECT_NE(evenText.Text().find("Error : X"), std::string::npos);
    EXPECT_EQ(oddText.Text().size() + evenText.Text().size(), aloneText.Text().size());
}

// The header's clock lines differ between two runs.
std::string WithoutClock(const std::string& text) {
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + start, end - start);
        if (!line.starts_with("Time : ") && !line.starts_with("Date : ")) kept.append(line);
        start = end;
    }
    return kept;
}

class QuorvanWorkers : public ::testing::Test {
  protected:
    void SetUp() override {
        program_ = fs::path(QUORVAN_PROGRAM_DIR) / "quorvan";
        if (!fs::exists(program_)) GTEST_SKIP() << "quorvan is not built";
        scratch_ = quorvan::testsupport::TestFolderPath("quorvan-workers-");
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
    }
    void TearDown() override {
        std::error_code ec;
        if (!scratch_.empty()) fs::remove_all(scratch_, ec);
    }
    // One decode to a file: its text, stderr and status.
    quorvan::testsupport::ProgramRun Decode(const fs::path& input, const std::string& workers,
                                            const std::string& config,
                                            const std::vector<std::string>& environment = {}) {
        const fs::path output = scratch_ / ("out-" + workers + ".txt");
        fs::remove(output);
        quorvan::testsupport::ProgramRunOptions options;
        // Messages are shared out one by one, so that every message's
        // predecessor is another worker's.
        options.environment = {"QUORVAN_WORKER_BLOCK=1"};
        options.environment.insert(options.environment.end(), environment.begin(),
                                   environment.end());
        std::vector<std::string> args = {"-i", input.string(), "-o", output.string(),
                                         "-w", workers};
        if (!config.empty()) args.insert(args.end(), {"-c", config});
        quorvan::testsupport::ProgramRun run =
            quorvan::testsupport::RunProgram(program_, args, options, scratch_);
        run.out = WithoutClock(quorvan::testsupport::ReadWholeFile(output));
        return run;
    }
    fs::path program_;
    fs::path scratch_;
};

TEST_F(QuorvanWorkers, EveryCorpusCaptureDecodesAsOneWorkerDecodesIt) {
    const fs::path captures = quorvan::testsupport::CorpusFolder() / "captures";
    if (!fs::is_directory(captures)) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    const std::string config =
        (fs::path(QUORVAN_PROGRAM_DIR) / "QUORVAN" / "PCAP_MODE.ICF").string();
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(captures)) {
        if (!entry.is_regular_file()) continue;
        const auto one = Decode(entry.path(), "1", config);
        ASSERT_FALSE(one.out.empty()) << entry.path();
        for (const std::string workers : {"2", "3"}) {
            const auto shared = Decode(entry.path(), workers, config);
            EXPECT_EQ(shared.status, one.status) << entry.path() << " with " << workers;
            EXPECT_EQ(shared.err, one.err) << entry.path() << " with " << workers;
            EXPECT_TRUE(shared.out == one.out) << entry.path() << " with " << workers;
        }
        // The TCAP messages a worker follows quickly are decoded whole as
        // well, and any difference in what the two tell the transaction
        // tracker is reported on stderr.
        const auto checked = Decode(entry.path(), "2", config, {"QUORVAN_TCAP_FOLLOW_CHECK=1"});
        EXPECT_EQ(checked.err, one.err) << entry.path();
        EXPECT_TRUE(checked.out == one.out) << entry.path();
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
