#include "framework/ParallelDecode.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>

namespace quorvan {

void OutputSink::WriteText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (end == std::string_view::npos) {
            WriteLine(text);
            return;
        }
        WriteLine(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
}

int DefaultDecodeWorkers() {
    // The processors this process may run on (a CPU set given with taskset
    // or a container counts), else those the machine has.
    int cores = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = CPU_COUNT(&set);
    if (cores <= 0) cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMaxDecodeWorkers);
}

int DecodeWorkersNamed(std::string_view text) {
    int workers = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), workers);
    if (ec != std::errc() || end != text.data() + text.size()) return -1;
    return workers >= 0 && workers <= kMaxDecodeWorkers ? workers : -1;
}

// ---- OrderedBlockWriter ----

OrderedBlockWriter::OrderedBlockWriter(OutputSink& out, int workers)
    // Each worker may hold two blocks of its own ahead of the writer.
    : out_(out),
      allowance_(2 * static_cast<std::uint64_t>(std::max(workers, 1)) + 2),
      // A text for each worker to take and one more.
      maxSpare_(static_cast<std::size_t>(std::max(workers, 1)) + 1) {
    thread_ = std::thread([this] { WriteInOrder(); });
}

OrderedBlockWriter::~OrderedBlockWriter() {
    if (thread_.joinable()) Finish(0);
}

void OrderedBlockWriter::Put(std::uint64_t block, std::string text) {
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(block, std::move(text));
    }
    changed_.notify_all();
}

void OrderedBlockWriter::WaitForRoom(std::uint64_t block) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] {
        return block < next_ + allowance_ || block >= firstEnd_ || end_ != UINT64_MAX;
    });
}

std::string OrderedBlockWriter::TakeSpareText() {
    std::lock_guard lock(mutex_);
    if (spare_.empty()) return {};
    std::string text = std::move(spare_.back());
    spare_.pop_back();
    return text;
}

void OrderedBlockWriter::WorkerEnded(std::uint64_t blocks) {
    {
        std::lock_guard lock(mutex_);
        firstEnd_ = std::min(firstEnd_, blocks);
    }
    changed_.notify_all();
}

void OrderedBlockWriter::Finish(std::uint64_t blocks) {
    {
        std::lock_guard lock(mutex_);
        end_ = blocks;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void OrderedBlockWriter::WriteInOrder() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return pending_.contains(next_) || end_ != UINT64_MAX; });
        if (auto found = pending_.find(next_); found != pending_.end()) {
            std::string text = std::move(found->second);
            pending_.erase(found);
            lock.unlock();
            if (!text.empty()) out_.WriteText(text);
            text.clear();
            lock.lock();
            if (text.capacity() > std::string().capacity() && spare_.size() < maxSpare_) {
                spare_.push_back(std::move(text));
            }
            ++next_;
            changed_.notify_all();
            continue;
        }
        // Finished: every block that exists was put before Finish. A block
        // missing here was never made by its worker.
        if (next_ < end_) {
            complete_ = false;
            ++next_;
            continue;
        }
        return;
    }
}

// ---- WorkerOutputSink ----

WorkerOutputSink::WorkerOutputSink(OrderedBlockWriter& writer, int worker, int workers,
                                   std::uint64_t blockMessages)
    : writer_(writer),
      worker_(worker),
      workers_(workers),
      blockMessages_(std::max<std::uint64_t>(blockMessages, 1)) {
    owned_ = Owns(0);
}

void WorkerOutputSink::MoveTo(std::uint64_t block) {
    if (block == block_) return;
    // The blocks of this worker between the last one and this one printed
    // nothing (no message began in them that printed): they are put empty.
    for (std::uint64_t b = block_; b < block; ++b) {
        if (!Owns(b)) continue;
        if (b == block_) {
            lastSize_ = used_;
            writer_.Put(b, TakeText());
        } else {
            writer_.Put(b, {});
        }
    }
    block_ = block;
    owned_ = Owns(block);
    if (owned_) {
        writer_.WaitForRoom(block);
        // Room for a block like the last one, so that it grows without
        // being copied: a text written before where the writer kept one.
        text_ = writer_.TakeSpareText();
        text_.reserve(lastSize_ + lastSize_ / 4);
    }
}

bool WorkerOutputSink::StartMessage(std::uint64_t number) {
    // Message n (from 1) is the n-th unit; the lines before the first
    // message are unit 0. Asked about message 0 (the sink installed again),
    // the sink stays where it is.
    if (number != 0) MoveTo(std::max(block_, number / blockMessages_));
    return owned_;
}

char* WorkerOutputSink::Room(std::size_t size) {
    // The room grows a step at a time: what it adds is written (zeroed)
    // now, and a block's memory stays close to its text.
    constexpr std::size_t kStep = 64 * 1024;
    const std::size_t need = used_ + size;
    if (need > text_.size()) text_.resize(std::max(need, text_.size() + kStep));
    return text_.data() + used_;
}

std::string WorkerOutputSink::TakeText() {
    text_.resize(used_);
    used_ = 0;
    return std::exchange(text_, {});
}

void WorkerOutputSink::WriteLine(std::string_view line) {
    if (!owned_) return;
    char* at = Room(line.size() + 2);
    if (!line.empty()) std::memcpy(at, line.data(), line.size());
    at[line.size()] = '\r';
    at[line.size() + 1] = '\n';
    used_ += line.size() + 2;
}

char* WorkerOutputSink::LineRoom(std::size_t size) {
    if (!owned_) return nullptr;
    return Room(size + 2);
}

void WorkerOutputSink::EndLine(std::size_t used) {
    char* const at = text_.data() + used_ + used;
    at[0] = '\r';
    at[1] = '\n';
    used_ += used + 2;
}

std::uint64_t WorkerOutputSink::Finish() {
    const std::uint64_t blocks = block_ + 1;
    if (owned_) writer_.Put(block_, TakeText());
    writer_.WorkerEnded(blocks);
    return blocks;
}

}  // namespace quorvan
