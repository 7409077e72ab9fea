// The message tree as data: the root, one node per listed message with its
// protocol icon, and a grey child with the message's secondary information.
// The tree keeps only which messages it lists; the window's tree view asks
// for a node's text and icon when it shows the node, so a trace of any
// length lists at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pellavue/MessageStore.h"

namespace pellavue {

// The icon key of a protocol name.
std::string ProtocolIconKey(const std::string& protocol);

// A message node under the root.
struct TreeRow {
    int32_t message = 0;     // store index
    int32_t shown = 0;       // the number its text carries
    bool secondary = false;  // it has a grey secondary-information child
};

struct MessageTree {
    // False when the store is empty: the tree keeps its old nodes.
    bool rebuilt = false;
    std::vector<TreeRow> rows;  // message nodes in store order
    // Message nodes with a secondary line start expanded.
    bool expanded = false;
    std::string countPanel;  // status panel 3
};

struct TreeOptions {
    bool filterTestMessages = true;
    bool showAdditionalInformation = false;
};

MessageTree BuildMessageTree(const clsC7Messages& store, const TreeOptions& options);

// Texts and icons of the nodes of a row.
std::string MessageNodeText(const clsC7Messages& store, const TreeRow& row);
std::string MessageNodeIcon(const clsC7Messages& store, const TreeRow& row);
std::string SecondaryNodeText(const clsC7Messages& store, const TreeRow& row);

// The key of a message node; a secondary line's key adds "_L2".
std::string MessageKey(int32_t index);

}  // namespace pellavue
