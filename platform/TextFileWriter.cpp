#include "platform/TextFileWriter.h"

namespace platform {
namespace {
constexpr std::size_t kFlushSize = 1024 * 1024;
}

bool TextFileWriter::Open(const std::filesystem::path& path, bool append) {
    Close();
    file_ = std::fopen(path.c_str(), append ? "ab" : "wb");
    if (file_ == nullptr) return false;
    path_ = path;
    buffer_.reserve(kFlushSize + 4096);
    return true;
}

void TextFileWriter::Close() {
    if (file_ == nullptr) return;
    Flush();
    StopWritingThread();
    std::fclose(file_);
    file_ = nullptr;
}

void TextFileWriter::WriteLine(std::string_view text) {
    if (file_ == nullptr) return;
    buffer_.append(text);
    buffer_.append("\r\n", 2);
    if (buffer_.size() >= kFlushSize) HandOver();
}

void TextFileWriter::Flush() {
    if (file_ == nullptr) return;
    WaitUntilWritten();
    if (buffer_.empty()) return;
    std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    std::fflush(file_);
    buffer_.clear();
}

void TextFileWriter::HandOver() {
    if (!thread_.joinable()) {
        stop_ = false;
        thread_ = std::thread(&TextFileWriter::WritingThread, this);
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !hasPending_; });
    // The emptied buffer that comes back keeps its room.
    pending_.swap(buffer_);
    hasPending_ = true;
    lock.unlock();
    changed_.notify_all();
    buffer_.clear();
    if (buffer_.capacity() < kFlushSize) buffer_.reserve(kFlushSize + 4096);
}

void TextFileWriter::WaitUntilWritten() {
    if (!thread_.joinable()) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !hasPending_; });
}

void TextFileWriter::StopWritingThread() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void TextFileWriter::WritingThread() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return hasPending_ || stop_; });
        if (!hasPending_) return;  // stopped with nothing left
        lock.unlock();
        std::fwrite(pending_.data(), 1, pending_.size(), file_);
        std::fflush(file_);
        pending_.clear();
        lock.lock();
        hasPending_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
