// The test corpus: QUORVAN_CORPUS when set, else ../shared/corpus beside the
// project. Tests that need it skip with CorpusAbsent() as their reason.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quorvan::testsupport {

inline std::filesystem::path CorpusFolder() {
    const char* named = std::getenv("QUORVAN_CORPUS");
    if (named != nullptr && *named != '\0') return std::filesystem::path(named);
    return (std::filesystem::path(QUORVAN_SOURCE_DIR) / ".." / "shared" / "corpus")
        .lexically_normal();
}

// A file or folder below the corpus; empty when it is not there.
inline std::string CorpusPath(const std::string& relative) {
    const std::filesystem::path path = CorpusFolder() / relative;
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? path.string() : std::string();
}

inline std::string CorpusAbsent() {
    return "test corpus not found at " + CorpusFolder().string() +
           " (set QUORVAN_CORPUS to its folder)";
}

}  // namespace quorvan::testsupport
