// A batch decode shared out between worker threads.
//
// Each worker owns a whole decoder, set up exactly as the program's own
// (same start-up, same configuration), and reads the whole input in order,
// so that every order-dependent record (reassembly, TCAP transactions,
// message counters, time stamps) is the same in every worker at every
// message. The messages are shared out in blocks: a worker keeps the text
// of its own blocks and lays out no line of the others. The blocks are
// written in input order, so the output is the one a single decoder writes.
//
// The text of a block is everything printed from the start of its first
// message to the start of the message after its last one (lines printed
// before the first message belong to block 0).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/printer/OutputSink.h"

namespace quorvan {

// The number of workers a batch decode uses when nothing says otherwise:
// the cores available, at most kMaxDecodeWorkers.
constexpr int kMaxDecodeWorkers = 64;
int DefaultDecodeWorkers();
// The number of workers a text names ("-w N", ":DECODE_WORKERS N"): 0 (the
// cores available) to kMaxDecodeWorkers; -1 for any other text.
int DecodeWorkersNamed(std::string_view text);

// The blocks of all workers, written to the real output in input order by a
// thread of its own. A worker that runs far ahead of the writer waits, so
// that the text held back stays bounded. The texts written are kept (a few)
// for the workers to fill again, so that a long run reuses their memory.
class OrderedBlockWriter {
  public:
    OrderedBlockWriter(OutputSink& out, int workers);
    ~OrderedBlockWriter();
    OrderedBlockWriter(const OrderedBlockWriter&) = delete;
    OrderedBlockWriter& operator=(const OrderedBlockWriter&) = delete;

    // The text of block `block` (complete lines, each ended by CR LF).
    void Put(std::uint64_t block, std::string text);
    // Waits until block `block` may be started without holding back more
    // than the writer's allowance.
    void WaitForRoom(std::uint64_t block);
    // An empty text to fill with a block: one written before, with its
    // memory, where one is kept.
    std::string TakeSpareText();
    // A worker ended after `blocks` blocks. Every worker ends after the same
    // number; a worker past another's end waits for no room any more (the
    // decodes disagree, and Complete() will tell).
    void WorkerEnded(std::uint64_t blocks);
    // Every block is put: writes what is left, in order, and stops the
    // writing thread. Blocks never put (a worker that stopped early) are
    // missing from the output; Complete() tells.
    void Finish(std::uint64_t blocks);
    bool Complete() const { return complete_; }

  private:
    void WriteInOrder();

    OutputSink& out_;
    const std::uint64_t allowance_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::uint64_t, std::string> pending_;
    std::vector<std::string> spare_;  // written texts, emptied, at most maxSpare_
    const std::size_t maxSpare_;
    std::uint64_t next_ = 0;               // the next block to write
    std::uint64_t end_ = UINT64_MAX;       // set by Finish
    std::uint64_t firstEnd_ = UINT64_MAX;  // the fewest blocks a worker ended after
    bool complete_ = true;
    std::thread thread_;
};

// The output sink of one worker: it keeps the lines of its own blocks and
// drops the others without their being laid out.
class WorkerOutputSink final : public OutputSink {
  public:
    // Blocks of `blockMessages` messages; worker `worker` of `workers` owns
    // block b when b % workers == worker.
    WorkerOutputSink(OrderedBlockWriter& writer, int worker, int workers,
                     std::uint64_t blockMessages);

    bool StartMessage(std::uint64_t number) override;
    void WriteLine(std::string_view line) override;
    char* LineRoom(std::size_t size) override;
    void EndLine(std::size_t used) override;

    // The decode ended: hands over the last block this worker owns and
    // returns the number of blocks the decode made.
    std::uint64_t Finish();

  private:
    bool Owns(std::uint64_t block) const {
        return block % static_cast<std::uint64_t>(workers_) == static_cast<std::uint64_t>(worker_);
    }
    // Hands over every owned block before `block`, then starts `block`.
    void MoveTo(std::uint64_t block);
    // Room for `size` more octets after the used ones.
    char* Room(std::size_t size);
    // The block's text, handed over; the sink starts an empty one.
    std::string TakeText();

    OrderedBlockWriter& writer_;
    const int worker_;
    const int workers_;
    const std::uint64_t blockMessages_;
    std::uint64_t block_ = 0;
    bool owned_ = false;
    // The block's text is text_'s first used_ octets; the rest is room
    // for the next lines, made once a growth rather than once a line.
    std::string text_;
    std::size_t used_ = 0;
    std::size_t lastSize_ = 0;  // of the last block handed over
};

}  // namespace quorvan
