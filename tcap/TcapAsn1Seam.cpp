#include "tcap/TcapAsn1Seam.h"

#include "asn1/BerTagList.h"

namespace quorvan {

namespace {

// Bounded, so that a long run of stand-in calls keeps memory flat.
constexpr std::size_t kKeptItems = 4096;

void Keep(std::string_view item, std::string_view value) {
    auto& items = TcapAsn1SeamLog().items;
    if (items.size() >= kKeptItems) items.erase(items.begin());
    items.emplace_back(std::string(item), std::string(value));
}

}  // namespace

TcapAsn1SeamRecord& TcapAsn1SeamLog() {
    static TcapAsn1SeamRecord record;
    return record;
}

void SelectTcapUserModuleFile(Asn1Host&, std::string_view, CASN1&, std::string_view,
                              std::string_view, std::string_view, std::string_view) {}

void SaveTcapValue(std::string_view item, std::string_view value) {
    Keep(item, value);
}

std::string GetTcapValue(std::string_view item, std::string_view second, std::string_view third) {
    Keep("Get:" + std::string(item), std::string(second) + "|" + std::string(third));
    return {};
}

void InterpretTcapUserComponent(CTagData&, CASN1& asn1Tags) {
    Keep("UserComponent", std::to_string(asn1Tags.InterpretationCursor()));
}

std::string Get_ExtensionContainerModuleFile(std::string_view oidHex) {
    Keep("ExtensionContainerModuleFile", oidHex);
    return {};
}

void SaveSsProtocolSLRDLRAsOtidDtid(std::string_view messageType) {
    Keep("SsSlrDlr", messageType);
}

}  // namespace quorvan
