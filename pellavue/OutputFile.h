// A document that appears only complete: written under a temporary name in
// its own folder and given its real name (replacing a regular file of that
// name) only when every write has succeeded, so a failed export never
// leaves a half-written document and leaves an earlier one as it was. A
// folder, a FIFO or a device is never replaced. The name "-" writes the
// document to standard output.
#pragma once

#include <string>
#include <string_view>

#include "platform/FileWriter.h"

namespace pellavue {

class OutputFile {
  public:
    // Creates the temporary file beside `path`; Ok() tells whether it worked.
    explicit OutputFile(const std::string& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // No write has failed so far.
    bool Ok() const { return failure_.empty() && !file_.Failed(); }
    // The reason for the first failure; empty while Ok.
    std::string Failure() const { return failure_.empty() ? file_.Error() : failure_; }
    // Keeps the first failure of a step outside the file itself.
    void Fail(std::string reason);

    void Write(std::string_view text) {
        if (failure_.empty()) file_.Write(text);
    }
    // The text and CR LF.
    void WriteLine(std::string_view text) {
        Write(text);
        Write("\r\n");
    }

    // Writes what is buffered, closes the file and gives it its real name.
    // False when anything failed; the temporary file is then removed.
    bool Commit();

  private:
    platform::FileWriter file_;
    std::string failure_;
};

}  // namespace pellavue
