// A batch decode shared out between worker threads (framework/ParallelDecode.h):
// the program's decoder is worker 0 and decodes on the calling thread; each
// other worker is a decoder of its own on a thread of its own, started by
// the program's worker runner as the program started its own.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "framework/ErrorLines.h"
#include "framework/ParallelDecode.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/printer/OutputSink.h"
#include "framework/session/CommandLineFiles.h"
#include "platform/ErrorLine.h"

namespace quorvan {
namespace {

// Messages a block: small enough that the workers' shares stay even, large
// enough that handing a block over costs nothing beside its decoding. The
// tests set another size (QUORVAN_WORKER_BLOCK, 1 to 100000) to share out
// messages one by one.
constexpr std::uint64_t kBlockMessages = 32;

std::uint64_t BlockMessages() {
    const char* text = std::getenv("QUORVAN_WORKER_BLOCK");
    if (text == nullptr) return kBlockMessages;
    std::uint64_t n = 0;
    const std::string_view view(text);
    const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), n);
    if (ec != std::errc() || end != view.data() + view.size() || n < 1 || n > 100000) {
        return kBlockMessages;
    }
    return n;
}

// Below this size an input is decoded by one worker unless the command line
// asks for more: starting the other decoders would cost more than they save.
constexpr std::uintmax_t kSharedInputSize = 256 * 1024;

// Drops every line, laying out none: a worker's configuration text, which
// the program's decoder writes.
class DroppingSink final : public OutputSink {
  public:
    void WriteLine(std::string_view) override {}
    bool StartMessage(std::uint64_t) override { return false; }
};

}  // namespace

std::string DecodingSession::WorkersRefused(const CommandLineFiles& files) {
    QuorvanDecoder& qd = Self();
    if (!workerRunner_) return "no worker runner";
    // Every worker reads the input itself.
    if (files.input == "-") return "standard input";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(files.input), ec)) {
        return "no regular file";
    }
    if (files.workers < 0 &&
        std::filesystem::file_size(std::filesystem::path(files.input), ec) < kSharedInputSize) {
        return "small input";
    }
    // Files a decode writes beside its output would be written by every
    // worker.
    if (errorLogging_) return "error log";
    if (qd.GetSORRAP() != 0) return "SORRAP file";
    if (Seams().capture->GetPcapExport(qd)) return "capture export";
    if (runScriptForDecoding_) return "decoding script";
    return {};
}

bool DecodingSession::DecodeBatchInput(const CommandLineFiles& files, FileOutputSink& sink) {
    const int asked = files.workers >= 0 ? files.workers : decodeWorkers_;
    const int workers = asked == 0 ? DefaultDecodeWorkers() : asked;
    if (workers > 1 && WorkersRefused(files).empty()) return DecodeInWorkers(files, sink, workers);
    DecodeLogFile({files.input});
    return true;
}

bool DecodingSession::DecodeInWorkers(const CommandLineFiles& files, FileOutputSink& sink,
                                      int workers) {
    QuorvanDecoder& qd = Self();
    OrderedBlockWriter writer(sink, workers);
    std::vector<std::unique_ptr<WorkerOutputSink>> sinks;
    const std::uint64_t blockMessages = BlockMessages();
    for (int w = 0; w < workers; ++w) {
        sinks.push_back(std::make_unique<WorkerOutputSink>(writer, w, workers, blockMessages));
    }
    const auto count = static_cast<std::size_t>(workers);
    workerErrors_.clear();
    for (std::size_t w = 1; w < count; ++w) {
        workerErrors_.push_back(std::make_unique<ErrorLinesInOutput>());
    }
    std::vector<std::uint64_t> blocks(count, 0);
    std::vector<char> decoded(count, 0);
    {
        std::vector<std::jthread> threads;
        for (std::size_t w = 1; w < count; ++w) {
            threads.emplace_back([&, w] {
                bool done = false;
                try {
                    done = workerRunner_(*sinks[w], *workerErrors_[w - 1]);
                } catch (...) {
                    done = false;
                }
                blocks[w] = sinks[w]->Finish();
                decoded[w] = done ? 1 : 0;
            });
        }
        OutputSink* const previous = qd.GetOutputSink();
        qd.SetOutputSink(sinks[0].get());
        try {
            DecodeLogFile({files.input});
            decoded[0] = 1;
        } catch (...) {
            decoded[0] = 0;
        }
        qd.SetOutputSink(previous);
        blocks[0] = sinks[0]->Finish();
    }
    const std::uint64_t last = *std::max_element(blocks.begin(), blocks.end());
    writer.Finish(last);
    const bool agree =
        std::all_of(decoded.begin(), decoded.end(), [](char d) { return d != 0; }) &&
        std::all_of(blocks.begin(), blocks.end(), [last](std::uint64_t b) { return b == last; }) &&
        writer.Complete();
    return agree;
}

std::vector<const ErrorLinesInOutput*> DecodingSession::WorkerErrorLines() const {
    std::vector<const ErrorLinesInOutput*> lines;
    for (const auto& errors : workerErrors_) lines.push_back(errors.get());
    return lines;
}

bool DecodingSession::DecodeAsWorkerNow(const CommandLineFiles& files) {
    QuorvanDecoder& qd = Self();
    OutputSink* const previous = qd.GetOutputSink();
    DroppingSink dropped;
    batchOutputFile_ = files.output;
    qd.SetOutputSink(&dropped);
    bool done = true;
    if (files.haveConfig) done = qd.ReadConfigFile(files.config).empty();
    if (done) {
        qd.SetOutputSink(workerSink_);
        // A failure the decode reports is the program decoder's to report:
        // this one read the input to its end all the same.
        DecodeLogFile({files.input});
    }
    qd.SetOutputSink(previous);
    batchOutputFile_.clear();
    return done;
}

}  // namespace quorvan
