// The lists behind the TCAP-user default-version dialog: the TCAP users that
// have a default row in the OID table, and the protocol versions among the
// current rows of the chosen user. Choosing a version copies that current row
// into the user's default row, so that dialogues whose application context
// is not found are decoded with it. The window only shows these lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class CTcapOID;
class DecodeContext;
class QuorvanDecoder;

// The OID table of the decoder's TCAP tracker.
CTcapOID& TcapOidTableOf(DecodeContext& ctx);

// One entry of a drop-down list: its text and the OID-table row behind it.
struct TcapVersionItem {
    std::string text;
    std::int32_t row = 0;
};

class TcapUserVersionLists {
  public:
    explicit TcapUserVersionLists(CTcapOID& table) : table_(table) {}

    // Fills the user list from the default rows and selects the given user
    // (the first when it is not listed), then fills its version list.
    void LoadValues(std::string_view user);
    // Fills the version list with the labels of the user's current rows,
    // each once (bound to its first row), the default row's label selected.
    void UpdateProtocolList(std::string_view user);
    // Copies the selected current row into the selected user's default row;
    // nothing without a selection in both lists.
    void ChangeDefaultProtocolVersion();

    const std::vector<TcapVersionItem>& Users() const { return users_; }
    const std::vector<TcapVersionItem>& Versions() const { return versions_; }
    std::optional<std::size_t> SelectedUser() const { return user_; }
    std::optional<std::size_t> SelectedVersion() const { return version_; }
    // A choice outside the list clears the selection.
    void SelectUser(std::optional<std::size_t> index);
    void SelectVersion(std::optional<std::size_t> index);

  private:
    std::vector<std::string> Rows() const;

    CTcapOID& table_;
    std::vector<TcapVersionItem> users_;
    std::vector<TcapVersionItem> versions_;
    std::optional<std::size_t> user_;
    std::optional<std::size_t> version_;
};

}  // namespace quorvan
