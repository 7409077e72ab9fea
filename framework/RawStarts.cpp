#include "framework/RawStarts.h"

#include <algorithm>
#include <vector>

namespace quorvan {
namespace {

std::vector<RawStart>& Starts() {
    static std::vector<RawStart> starts;
    return starts;
}

const RawStart* FindBy(auto&& matches) {
    const auto& starts = Starts();
    const auto it = std::find_if(starts.begin(), starts.end(), matches);
    return it == starts.end() ? nullptr : &*it;
}

}  // namespace

void RegisterRawStart(const RawStart& start) {
    if (start.keyword.empty()) return;
    auto& starts = Starts();
    const auto it = std::find_if(starts.begin(), starts.end(),
                                 [&](const RawStart& row) { return row.keyword == start.keyword; });
    if (it != starts.end()) {
        *it = start;
    } else {
        starts.push_back(start);
    }
}

void UnregisterRawStart(std::string_view keyword) {
    std::erase_if(Starts(), [&](const RawStart& row) { return row.keyword == keyword; });
}

std::span<const RawStart> RawStarts() {
    return Starts();
}

const RawStart* FindRawStart(std::string_view keyword) {
    return FindBy([&](const RawStart& row) { return row.keyword == keyword; });
}

std::string_view StartKeywordOfOctetType(int startOctetType) {
    const RawStart* start = nullptr;
    if (startOctetType > 0) {
        start = FindBy([&](const RawStart& row) { return row.octetType == startOctetType; });
    }
    if (start == nullptr) {
        start = FindBy([](const RawStart& row) { return row.octetType == kEveryOtherOctetType; });
    }
    return start == nullptr ? std::string_view() : start->keyword;
}

}  // namespace quorvan
