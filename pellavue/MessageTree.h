// The message tree as data: the root, one node per listed message with its
// protocol icon, and a grey child with the message's secondary information.
// The window's tree view is filled from it.
#pragma once

#include <string>
#include <vector>

#include "pellavue/MessageStore.h"

namespace pellavue {

// The icon key of a protocol name.
std::string ProtocolIconKey(const std::string& protocol);

struct TreeNode {
    std::string key;  // "root", "Message_" + index, or that + "_L2"
    std::string text;
    std::string icon;   // empty: no icon
    int parent = -1;    // position of the parent node in the list; -1 for the root
    bool grey = false;  // the secondary-information line
    bool expanded = false;
};

struct MessageTree {
    // False when the store is empty: the tree keeps its old nodes.
    bool rebuilt = false;
    std::vector<TreeNode> nodes;  // in the order they are added; nodes[0] is the root
    std::string countPanel;       // status panel 3
};

struct TreeOptions {
    bool filterTestMessages = true;
    bool showAdditionalInformation = false;
};

MessageTree BuildMessageTree(clsC7Messages& store, const TreeOptions& options);

// The key of a message node.
std::string MessageKey(int index);

}  // namespace pellavue
