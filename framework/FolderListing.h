// The names of a folder's regular files (or of all its entries), kept
// between lookups: the folder is listed again only when its modification or
// status-change time (or the folder itself) changed. Creating, removing or
// renaming a file changes its folder's times, so a kept listing also says
// which files are absent without looking for each one; a modification time
// set back afterwards still leaves a new status-change time.
//
// A listing taken within a moment of the folder's last change is not
// trusted (file times are coarser than the clock): the next refresh lists
// the folder again until its time lies safely before the listing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class FolderListing {
  public:
    enum class Entries { kRegularFiles, kAll };
    FolderListing() = default;
    explicit FolderListing(Entries entries) : entries_(entries) {}

    // Looks at the folder's time (one look) and lists it when it changed;
    // true when the folder exists.
    bool Refresh(const std::filesystem::path& folder);

    bool Exists() const { return exists_; }
    // Sorted.
    const std::vector<std::string>& Names() const { return names_; }
    bool Holds(std::string_view name) const;
    // How often this listing read the folder (the tests watch it).
    std::uint64_t Listings() const { return listings_; }

  private:
    Entries entries_ = Entries::kRegularFiles;
    std::filesystem::path folder_;
    bool exists_ = false;
    bool trusted_ = false;
    // The folder as last looked at: device, file number, modification and
    // status-change times (nanoseconds).
    struct Stamp {
        std::uint64_t device = 0, inode = 0;
        std::int64_t modified = 0, changed = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp_{};
    std::vector<std::string> names_;
    std::uint64_t listings_ = 0;
};

}  // namespace quorvan
