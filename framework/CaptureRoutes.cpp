#include "framework/CaptureRoutes.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/DataRoutes.h"
#include "framework/StartupChecks.h"

namespace quorvan {
namespace {

struct CaptureTables {
    std::map<int, CaptureLinkType> links;
    std::map<DataType, SctpEndpoint> endpoints;
    std::map<DataType, CaptureExportRoute> exports;
    std::map<int, Mtp3StandardExport> standards;
};

CaptureTables& Tables() {
    static CaptureTables tables;
    return tables;
}

template <typename Map, typename Key>
const typename Map::mapped_type* FindIn(const Map& map, const Key& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The framings that wrap the message in M3UA, which travels on M3UA's endpoint.
bool FramedInM3ua(ExportFrame frame) {
    return frame == ExportFrame::kMtp3InM3ua || frame == ExportFrame::kM3uaInSctp ||
           frame == ExportFrame::kSccpInM3ua || frame == ExportFrame::kUserInM3ua;
}

bool FramedInOwnSctp(ExportFrame frame) {
    return frame == ExportFrame::kInSctp || frame == ExportFrame::kIuaDataRequest;
}

}  // namespace

void RegisterCaptureLinkType(const CaptureLinkType& link) {
    Tables().links.insert_or_assign(link.code, link);
}

const CaptureLinkType* FindCaptureLinkType(int code) {
    return FindIn(Tables().links, code);
}

const CaptureLinkType* FindLinkTypeByPduName(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& [code, link] : Tables().links) {
        if (link.exportedPduName == name) return &link;
    }
    return nullptr;
}

const CaptureLinkType* FindSnoopLinkType(int datalink) {
    if (datalink < 0) return nullptr;
    for (const auto& [code, link] : Tables().links) {
        if (std::ranges::find(link.snoopCodes, datalink) != link.snoopCodes.end()) return &link;
    }
    return nullptr;
}

void RegisterSctpEndpoint(const SctpEndpoint& endpoint) {
    Tables().endpoints.insert_or_assign(endpoint.protocol, endpoint);
}

const SctpEndpoint* FindSctpEndpoint(DataType protocol) {
    return FindIn(Tables().endpoints, protocol);
}

const SctpEndpoint* FindSctpEndpointByPpid(std::uint32_t ppid) {
    for (const auto& [protocol, endpoint] : Tables().endpoints) {
        if (endpoint.ppid == ppid) return &endpoint;
    }
    return nullptr;
}

void RegisterCaptureExport(const CaptureExportRoute& route) {
    Tables().exports.insert_or_assign(route.type, route);
}

const CaptureExportRoute* FindCaptureExport(DataType type) {
    return FindIn(Tables().exports, type);
}

void RegisterMtp3StandardExport(const Mtp3StandardExport& format) {
    Tables().standards.insert_or_assign(format.standard, format);
}

const Mtp3StandardExport* FindMtp3StandardExport(int standard) {
    return FindIn(Tables().standards, standard);
}

void CheckCaptureRoutes() {
    // The names live as long as the program: data type names are static text.
    std::vector<std::string_view> withoutExport;
    for (const DataRoute& route : RegisteredDataRoutes()) {
        if (route.frame != RouteFrame::kPayload || route.exportType == DataType::None) continue;
        if (FindCaptureExport(route.exportType) == nullptr) {
            withoutExport.push_back(DataTypeName(route.exportType));
        }
    }
    StopWhenUnregistered(withoutExport, "the data type", "has no capture export record");
    std::vector<std::string_view> withoutEndpoint;
    for (const auto& [type, route] : Tables().exports) {
        const bool needsM3ua = FramedInM3ua(route.ethernet);
        const bool needsOwn = FramedInOwnSctp(route.ethernet);
        if ((needsM3ua && FindSctpEndpoint(DataType::M3ua) == nullptr) ||
            (needsOwn && FindSctpEndpoint(route.sctpProtocol) == nullptr)) {
            withoutEndpoint.push_back(DataTypeName(type));
        }
    }
    StopWhenUnregistered(withoutEndpoint, "the data type",
                         "is exported in SCTP but its protocol registered no SCTP endpoint");
}

}  // namespace quorvan
