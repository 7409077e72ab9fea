#include "framework/FolderListing.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace quorvan {

namespace {

// Longer than the granularity of any file system's times (two seconds on
// FAT).
constexpr auto kSettled = std::chrono::seconds(2);

}  // namespace

bool FolderListing::Refresh(const std::filesystem::path& folder) {
    std::error_code ec;
    const bool exists = std::filesystem::is_directory(folder, ec);
    const auto time =
        exists ? std::filesystem::last_write_time(folder, ec) : std::filesystem::file_time_type{};
    if (folder == folder_ && exists == exists_ && time == time_ && trusted_) return exists_;
    folder_ = folder;
    exists_ = exists;
    time_ = time;
    names_.clear();
    trusted_ = true;
    if (!exists) return false;
    ++listings_;
    const auto listedAt = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (entries_ == Entries::kAll || it->is_regular_file(typeError))
            names_.push_back(it->path().filename().string());
    }
    std::sort(names_.begin(), names_.end());
    trusted_ = !ec && listedAt - time > kSettled;
    return true;
}

bool FolderListing::Holds(std::string_view name) const {
    return std::binary_search(names_.begin(), names_.end(), name,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

}  // namespace quorvan
