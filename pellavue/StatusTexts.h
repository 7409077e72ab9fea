// Texts the viewer writes into its status bar and reads back from it.
#pragma once

#include <optional>
#include <string>

namespace pellavue {

// The message-count text of status panel 3: `displayed` messages shown out
// of `total`, with or without the test-message filter. While a find filter
// is on, the tree lists only the `found` messages of those displayed: they
// are the count.
std::string MessageCountText(int displayed, int total, bool filterTestMessages,
                             std::optional<int> found = std::nullopt);

// Status panel 2 for a loaded file: "File: " and the name without its folder.
std::string FilePanelText(const std::string& path);

// The store index in a tree node key ("Message_" + index, optionally followed
// by "_L2"): the number the key holds from its ninth character on; 0 when none.
int MessageIndexFromKey(const std::string& key);

}  // namespace pellavue
