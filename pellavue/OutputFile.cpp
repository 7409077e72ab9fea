#include "pellavue/OutputFile.h"

namespace pellavue {

OutputFile::OutputFile(const std::string& path) {
    if (path == "-") {
        file_.OpenStandardOutput();
    } else {
        file_.OpenReplacing(path);
    }
}

void OutputFile::Fail(std::string reason) {
    if (Ok()) failure_ = reason.empty() ? "write failed" : std::move(reason);
}

bool OutputFile::Commit() {
    if (!Ok()) {
        file_.Discard();
        return false;
    }
    return file_.Close();
}

}  // namespace pellavue
