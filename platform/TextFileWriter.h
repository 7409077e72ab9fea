// Buffered writer of 8-bit text files whose lines end in CR LF. Every write
// is checked: the first failure is kept and Close() reports it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/FileWriter.h"

namespace platform {

class TextFileWriter {
  public:
    // Opens the file for writing, emptying it (append: keeps its content).
    bool Open(const std::filesystem::path& path, bool append = false) {
        return file_.Open(path, append);
    }
    // A file that appears only complete, the first only while the name is
    // free (FileWriter::OpenNew, OpenReplacing).
    bool OpenNew(const std::filesystem::path& path) { return file_.OpenNew(path); }
    bool OpenReplacing(const std::filesystem::path& path) { return file_.OpenReplacing(path); }
    bool OpenStandardOutput() { return file_.OpenStandardOutput(); }
    // False when the file could not be written completely.
    bool Close() { return file_.Close(); }
    // Closes without finishing (FileWriter::Discard).
    void Discard() { file_.Discard(); }
    bool IsOpen() const { return file_.IsOpen(); }
    const std::filesystem::path& Path() const { return file_.Path(); }

    // Writes the text and CR LF.
    void WriteLine(std::string_view text) {
        file_.Write(text);
        file_.Write("\r\n");
    }
    // In-place lines: room for a line of up to `size` octets (and its
    // CR LF) in the block the text is gathered in, null while nothing is
    // open or after a failure. The caller writes the line's text there, then
    // calls EndLine() with the octets it wrote, which adds the CR LF.
    // Text already made of ended lines, written as it is.
    void WriteText(std::string_view text) { file_.Write(text); }
    char* LineRoom(std::size_t size) {
        lineRoom_ = file_.Room(size + 2);
        return lineRoom_;
    }
    void EndLine(std::size_t used) {
        lineRoom_[used] = '\r';
        lineRoom_[used + 1] = '\n';
        file_.Commit(used + 2);
    }
    bool Flush() { return file_.Flush(); }

    bool Failed() const { return file_.Failed(); }
    // The system's reason of the first failure; empty while none.
    std::string Error() const { return file_.Error(); }
    std::error_code ErrorCode() const { return file_.ErrorCode(); }

  private:
    FileWriter file_;
    char* lineRoom_ = nullptr;
};

}  // namespace platform
