#include "pellavue/MessageTree.h"

#include <array>
#include <string_view>

#include "pellavue/StatusTexts.h"

namespace pellavue {

namespace {

struct IconEntry {
    std::string_view protocol;
    std::string_view icon;
};

constexpr std::array<IconEntry, 20> kIcons{{
    {"MTP", "Blue"},          {"M3UA", "Blue"},        {"ABIS", "Pink"},
    {"SCCP", "Magenta"},      {"ISUP", "Red"},         {"BICC", "Red"},
    {"IUP", "Red"},           {"MAP", "Green"},        {"INAP", "Orange"},
    {"CAP", "Orange"},        {"MOVRIN", "Orange"},    {"BSSMAP", "LightBlue"},
    {"BSSAP", "LightBlue"},   {"BSSAP+", "LightBlue"}, {"DTAP", "LightBlue"},
    {"RANAP", "LightGreen"},  {"GCP", "Kaki"},         {"ALCAP", "LightRed"},
    {"PEMRIC", "PEMRICBlue"}, {"", "White"},
}};

}  // namespace

std::string ProtocolIconKey(const std::string& protocol) {
    std::string key = "White";
    for (const auto& entry : kIcons) {
        if (entry.protocol == protocol) {
            key = entry.icon;
            break;
        }
    }
    for (std::string_view radio : {"UMTS", "GSM", "CDMA"}) {
        if (protocol.find(radio) != std::string::npos) key = "LightBlue";
    }
    return key;
}

std::string MessageKey(int index) {
    return "Message_" + std::to_string(index);
}

MessageTree BuildMessageTree(clsC7Messages& store, const TreeOptions& options) {
    MessageTree tree;
    const int total = store.TotC7Messages();
    if (total == 0) return tree;
    tree.rebuilt = true;
    tree.nodes.push_back({"root", "", "", -1, false, true});

    int shown = 0;
    const bool hitsOnly = store.FindFilterActive();
    for (int i = 1; i <= total; ++i) {
        store.MessageNbr(i);
        if (options.filterTestMessages && store.bC7TestMsg()) continue;
        shown = static_cast<int16_t>(shown + 1);
        if (hitsOnly && !store.FoundString()) continue;

        TreeNode node;
        node.key = MessageKey(i);
        node.text = "(" + std::to_string(shown) + ") " + store.C7MessageType();
        if (!store.C7ComponentType().empty()) node.text += " : " + store.C7ComponentType();
        node.icon = store.bC7TestMsg() ? "WhiteTest" : ProtocolIconKey(store.C7MessageType());
        node.parent = 0;
        const int position = static_cast<int>(tree.nodes.size());
        tree.nodes.push_back(node);

        const std::string secondary = store.SecInformation();
        if (!secondary.empty()) {
            tree.nodes.push_back({node.key + "_L2", secondary, "", position, true, false});
            if (!hitsOnly) {
                tree.nodes[static_cast<size_t>(position)].expanded =
                    options.showAdditionalInformation;
            }
        }
    }
    tree.countPanel = MessageCountText(shown, total, options.filterTestMessages);
    return tree;
}

}  // namespace pellavue
