#include "tcap/TcapUserVersions.h"

#include "tcap/TcapState.h"
#include "tcap/TcapTracker.h"

namespace quorvan {

namespace {

constexpr std::string_view kDefault = " default";
constexpr std::string_view kCurrent = " current";

// The word of the text that starts at `from` (up to the next blank).
std::string WordAt(std::string_view text, std::size_t from) {
    const std::size_t end = text.find(' ', from);
    return std::string(text.substr(from, end == std::string_view::npos ? end : end - from));
}

std::int32_t RowNumber(std::string_view text) {
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Where the user word stands between blanks in the row text; npos when not.
std::size_t UserAt(std::string_view text, std::string_view user) {
    const std::string between = " " + std::string(user) + " ";
    const std::size_t at = text.find(between);
    return at == std::string_view::npos ? at : at + between.size();
}

std::optional<std::size_t> IndexOf(const std::vector<TcapVersionItem>& items,
                                   std::string_view text) {
    for (std::size_t k = 0; k < items.size(); ++k)
        if (items[k].text == text) return k;
    return std::nullopt;
}

}  // namespace

CTcapOID& TcapOidTableOf(DecodeContext& ctx) {
    return GetTcapState(ctx).tracker;
}

std::vector<std::string> TcapUserVersionLists::Rows() const {
    std::vector<std::string> texts;
    std::int32_t size = 0;
    table_.GetOidData(texts, size);
    texts.resize(static_cast<std::size_t>(size));
    return texts;
}

void TcapUserVersionLists::LoadValues(std::string_view user) {
    users_.clear();
    user_.reset();
    versions_.clear();
    version_.reset();
    for (const std::string& text : Rows()) {
        if (!text.ends_with(kDefault)) continue;
        const std::size_t blank = text.find(' ');
        if (blank == std::string::npos) continue;
        users_.push_back({WordAt(text, blank + 1), RowNumber(text)});
    }
    if (users_.empty()) return;
    user_ = IndexOf(users_, user).value_or(0);
    UpdateProtocolList(users_[*user_].text);
}

void TcapUserVersionLists::UpdateProtocolList(std::string_view user) {
    versions_.clear();
    version_.reset();
    const std::vector<std::string> rows = Rows();
    for (const std::string& text : rows) {
        if (!text.ends_with(kCurrent)) continue;
        const std::size_t at = UserAt(text, user);
        if (at == std::string::npos) continue;
        std::string label = WordAt(text, at);
        if (!IndexOf(versions_, label)) versions_.push_back({std::move(label), RowNumber(text)});
    }
    for (const std::string& text : rows) {
        if (!text.ends_with(kDefault)) continue;
        const std::size_t at = UserAt(text, user);
        if (at == std::string::npos) continue;
        version_ = IndexOf(versions_, WordAt(text, at));
        break;
    }
}

void TcapUserVersionLists::ChangeDefaultProtocolVersion() {
    if (!user_ || !version_) return;
    table_.SetDefaultProtocolVersion(versions_[*version_].row, users_[*user_].row);
}

void TcapUserVersionLists::SelectUser(std::optional<std::size_t> index) {
    user_ = index && *index < users_.size() ? index : std::nullopt;
}

void TcapUserVersionLists::SelectVersion(std::optional<std::size_t> index) {
    version_ = index && *index < versions_.size() ? index : std::nullopt;
}

}  // namespace quorvan
