#include "platform/TextFileWriter.h"

namespace platform {
namespace {
constexpr std::size_t kFlushSize = 64 * 1024;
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
    std::fclose(file_);
    file_ = nullptr;
}

void TextFileWriter::WriteLine(std::string_view text) {
    if (file_ == nullptr) return;
    buffer_.append(text);
    buffer_.append("\r\n", 2);
    if (buffer_.size() >= kFlushSize) Flush();
}

void TextFileWriter::Flush() {
    if (file_ == nullptr || buffer_.empty()) return;
    std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    std::fflush(file_);
    buffer_.clear();
}

}  // namespace platform
