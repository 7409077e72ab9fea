#include "framework/FolderListing.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "framework/FileTimes.h"

namespace quorvan {

bool FolderListing::Refresh(const std::filesystem::path& folder) {
    struct stat info {};
    const bool exists = ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    Stamp stamp{};
    if (exists) {
        stamp =
            Stamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                  FileTimeNanoseconds(info.st_mtim), FileTimeNanoseconds(info.st_ctim)};
    }
    if (folder == folder_ && exists == exists_ && stamp == stamp_ && trusted_) return exists_;
    folder_ = folder;
    exists_ = exists;
    stamp_ = stamp;
    names_.clear();
    trusted_ = true;
    if (!exists) return false;
    ++listings_;
    const std::int64_t listedAt = FileTimeNow();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (entries_ == Entries::kAll || it->is_regular_file(typeError))
            names_.push_back(it->path().filename().string());
    }
    std::sort(names_.begin(), names_.end());
    // An entry changed after the listing sets the modification time to that
    // moment, so a listing is trusted once that time lies safely before it
    // (a time set back is still told apart by the status-change time).
    trusted_ = !ec && listedAt - stamp.modified > kFileTimeSettledNs;
    return true;
}

bool FolderListing::Holds(std::string_view name) const {
    return std::binary_search(names_.begin(), names_.end(), name,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

}  // namespace quorvan
