// A document written under a temporary name in its own folder and renamed to
// its real name only when every write has succeeded, so a failed export never
// leaves a half-written document and never touches a file of that name.
#pragma once

#include <string>
#include <string_view>

namespace pellavue {

class OutputFile {
  public:
    // Creates the temporary file beside `path`; Ok() tells whether it worked.
    explicit OutputFile(std::string path);
    // Removes the temporary file unless Commit succeeded.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // No write has failed so far.
    bool Ok() const { return failure_.empty(); }
    // The system's reason for the first failure; empty while Ok.
    const std::string& Failure() const { return failure_; }
    // Keeps the first failure of a step outside the file itself.
    void Fail(std::string reason);

    void Write(std::string_view text);
    // The text and CR LF.
    void WriteLine(std::string_view text);

    // Writes what is buffered, closes the file and gives it its real name.
    // False when anything failed; the temporary file is then removed.
    bool Commit();

  private:
    void Flush();
    void Discard();

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
    std::string buffer_;
    std::string failure_;
};

}  // namespace pellavue
