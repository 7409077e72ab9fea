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

std::string MessageKey(int32_t index) {
    return "Message_" + std::to_string(index);
}

MessageTree BuildMessageTree(const clsC7Messages& store, const TreeOptions& options) {
    MessageTree tree;
    const int32_t total = store.TotC7Messages();
    if (total == 0) return tree;
    tree.rebuilt = true;

    int32_t shown = 0;
    const bool hitsOnly = store.FindFilterActive();
    for (int32_t i = 1; i <= total; ++i) {
        const C7MessageRecord record = store.RecordOf(i);
        if (options.filterTestMessages && record.bC7TestMsg) continue;
        ++shown;
        if (hitsOnly && !record.FoundString) continue;
        tree.rows.push_back({i, shown, !record.SecInformation.empty()});
    }
    tree.expanded = !hitsOnly && options.showAdditionalInformation;
    tree.countPanel = MessageCountText(
        shown, total, options.filterTestMessages,
        hitsOnly ? std::optional<int>(static_cast<int>(tree.rows.size())) : std::nullopt);
    return tree;
}

std::string MessageNodeText(const clsC7Messages& store, const TreeRow& row) {
    const C7MessageRecord record = store.RecordOf(row.message);
    std::string text = "(" + std::to_string(row.shown) + ") " + record.C7MessageType;
    if (!record.C7ComponentType.empty()) text += " : " + record.C7ComponentType;
    return text;
}

std::string MessageNodeIcon(const clsC7Messages& store, const TreeRow& row) {
    const C7MessageRecord record = store.RecordOf(row.message);
    return record.bC7TestMsg ? "WhiteTest" : ProtocolIconKey(record.C7MessageType);
}

std::string SecondaryNodeText(const clsC7Messages& store, const TreeRow& row) {
    return store.RecordOf(row.message).SecInformation;
}

}  // namespace pellavue
