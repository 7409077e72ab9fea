// Destinations of the printer's output lines (print target 0).
//
// By default target 0 is the decoding run's output file (SetOutputToFile).
// A caller may install its own sink with OutputPrinter::SetOutputSink to
// receive every output line instead, for example to stream a batch run into
// a file of its choice (FileOutputSink) or to collect the text in a test
// (StringOutputSink). Lines are handed over without a line end; the sinks
// below end them with CR LF.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/TextFileWriter.h"

namespace quorvan {

class OutputSink {
  public:
    virtual ~OutputSink() = default;
    virtual void WriteLine(std::string_view line) = 0;
    // Writes out what the sink holds back; a sink that holds nothing back
    // has nothing to do.
    virtual void Flush() {}
    // Lines laid out in place: a sink that gathers its text in a buffer may
    // offer room there for a line of up to `size` octets; the printer then
    // writes the line's text at the returned place and calls EndLine() with
    // the number of octets it wrote, instead of building the line apart for
    // WriteLine(). Null (the default): every line comes through WriteLine().
    virtual char* LineRoom(std::size_t /*size*/) { return nullptr; }
    virtual void EndLine(std::size_t /*used*/) {}
    // A sink that only hands its lines to a text-file writer names it here:
    // the printer then writes to that writer straight, without a call
    // through the sink per line. Null (the default): lines go through the
    // sink's own functions.
    virtual platform::TextFileWriter* LineWriter() { return nullptr; }
    // Text already made of lines ended by CR LF (another sink's), taken as
    // it is. By default each line goes through WriteLine().
    virtual void WriteText(std::string_view text);
    // A message of the decoding run begins (numbered from 1; the lines
    // before the first are message 0's, asked about when the sink is
    // installed). A sink that keeps the lines of some
    // messages only says whether it keeps this one's: the printer then lays
    // out none of the lines it would drop.
    virtual bool StartMessage(std::uint64_t /*number*/) { return true; }
};

// Writes the lines to a file, buffered, each ended by CR LF.
class FileOutputSink final : public OutputSink {
  public:
    FileOutputSink() = default;
    explicit FileOutputSink(const std::filesystem::path& path) { writer_.Open(path); }
    // Opens (emptying) a file; OpenNew and OpenReplacing write a file that
    // appears only complete (platform/FileWriter.h), the first only while
    // the name is free; OpenStandardOutput writes to stdout. False when not
    // opened.
    bool Open(const std::filesystem::path& path) { return writer_.Open(path); }
    bool OpenNew(const std::filesystem::path& path) { return writer_.OpenNew(path); }
    bool OpenReplacing(const std::filesystem::path& path) { return writer_.OpenReplacing(path); }
    bool OpenStandardOutput() { return writer_.OpenStandardOutput(); }
    bool IsOpen() const { return writer_.IsOpen(); }
    std::error_code ErrorCode() const { return writer_.ErrorCode(); }
    void WriteLine(std::string_view line) override { writer_.WriteLine(line); }
    void Flush() override { writer_.Flush(); }
    char* LineRoom(std::size_t size) override { return writer_.LineRoom(size); }
    void EndLine(std::size_t used) override { writer_.EndLine(used); }
    platform::TextFileWriter* LineWriter() override { return &writer_; }
    void WriteText(std::string_view text) override { writer_.WriteText(text); }
    // False when the file could not be written completely; Error() says why.
    bool Close() { return writer_.Close(); }
    // Closes without finishing: a file that appears only complete never does.
    void Discard() { writer_.Discard(); }
    std::string Error() const { return writer_.Error(); }

  private:
    platform::TextFileWriter writer_;
};

// Collects the lines in a string, each ended by CR LF.
class StringOutputSink : public OutputSink {
  public:
    void WriteLine(std::string_view line) override {
        text_.append(line);
        text_.append("\r\n");
    }
    char* LineRoom(std::size_t size) override {
        lineStart_ = text_.size();
        text_.resize(lineStart_ + size + 2);
        return text_.data() + lineStart_;
    }
    void EndLine(std::size_t used) override {
        text_.resize(lineStart_ + used);
        text_.append("\r\n");
    }
    const std::string& Text() const { return text_; }
    void Clear() { text_.clear(); }

  private:
    std::string text_;
    std::size_t lineStart_ = 0;
};

}  // namespace quorvan
