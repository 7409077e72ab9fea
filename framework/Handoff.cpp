#include "framework/Handoff.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/DataRoutes.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {
namespace {

struct Registries {
    std::map<DataType, DataRoute> dataRoutes;
    std::map<DataType, HandOffDecoder> dataTypes;
    std::vector<Mtp3UserEntry> mtp3Users;
    std::map<int, RoutingLabelDecoder> routingLabels;
    std::map<std::string, SccpUserDecoder, std::less<>> sccpUsers;
    std::map<std::uint32_t, SctpPayloadEntry> sctpPayloads;
    // The decoders of each dispatcher's numbers. A handful of dispatchers,
    // found by name; a parameter's number is then one hash look-up (every
    // parameter of a message is decoded through here).
    struct DecodeNumbers {
        std::string dispatcher;
        std::unordered_map<int, DecodeNumberDecoder> decoders;
    };
    std::vector<DecodeNumbers> decodeNumbers;
};

Registries& Tables() {
    static Registries tables;
    return tables;
}

template <class Map, class Key>
typename Map::mapped_type FindIn(const Map& map, const Key& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

// Any other word of the service-indicator user table names a script file,
// run when it exists with the user part's first octet and length.
bool RunUserScript(DecodeContext& ctx, const std::string& word, const Mtp3UserCall& call) {
    const std::string path = ctx.Reports().UserScriptPath(word);
    if (!FileExists(path)) return false;
    const int lastSif = ctx.Message().Get_SIFLastOctet();
    const std::array<ScriptParameter, 3> parameters = {{
        {"intIndex", std::to_string(call.user.Position()), "NUMBER"},
        {"intLengthInd", std::to_string(lastSif - call.user.Position()), "NUMBER"},
        {"strTab", "", "STRING"},
    }};
    Seams().script->RunDecodeScript(ctx, path, parameters);
    return true;
}

void Tup(DecodeContext& ctx, const Mtp3UserCall& call) {
    // The TUP decoder takes the octet before the user part.
    ctx.Services().Decode_ITU_TUP(call.user.Position() - 1);
}

}  // namespace

void RegisterDataTypeDecoder(DataType type, HandOffDecoder decoder) {
    Tables().dataTypes[type] = decoder;
}

HandOffDecoder FindDataTypeDecoder(DataType type) {
    return FindIn(Tables().dataTypes, type);
}

bool HandOffTo(DataType type, DecodeContext& ctx, const HandOff& args, int* result) {
    const HandOffDecoder decoder = FindDataTypeDecoder(type);
    if (decoder == nullptr) return false;
    const int value = decoder(ctx, args);
    if (result != nullptr) *result = value;
    return true;
}

void RegisterDataRoute(const DataRoute& route) {
    Tables().dataRoutes.insert_or_assign(route.type, route);
}

const DataRoute* FindDataRoute(DataType type) {
    const auto& routes = Tables().dataRoutes;
    const auto it = routes.find(type);
    return it == routes.end() ? nullptr : &it->second;
}

std::vector<DataRoute> RegisteredDataRoutes() {
    std::vector<DataRoute> routes;
    for (const auto& [type, route] : Tables().dataRoutes) routes.push_back(route);
    return routes;
}

void RegisterMtp3User(const Mtp3UserEntry& entry) {
    auto& users = Tables().mtp3Users;
    const auto it = std::find_if(users.begin(), users.end(),
                                 [&entry](const Mtp3UserEntry& e) { return e.word == entry.word; });
    if (it != users.end()) {
        *it = entry;
    } else {
        users.push_back(entry);
    }
}

const Mtp3UserEntry* FindMtp3User(std::string_view word, Mtp3Path path) {
    for (const Mtp3UserEntry& entry : Tables().mtp3Users) {
        if (entry.word != word) continue;
        if (path == Mtp3Path::M3ua && !entry.viaM3ua) return nullptr;
        return &entry;
    }
    return nullptr;
}

bool HandOffMtp3User(DecodeContext& ctx, int si, const Mtp3UserCall& call) {
    const std::string word = ctx.Message().GetMtp3SiUser(call.standard, si);
    if (word.empty()) return false;
    const Mtp3UserEntry* entry = FindMtp3User(word, call.path);
    if (entry == nullptr) return RunUserScript(ctx, word, call);
    if (call.path == Mtp3Path::Mtp3) {
        if (entry->mtp3SkipsAnsi && call.standard == kMtpAnsi) return true;
        if (entry->mtp3MarksDataStart) {
            ctx.Message().GetMTPData().dataOctetIndex =
                static_cast<std::int16_t>(call.user.Position());
        }
        if (entry->mtp3StoresTraceType) {
            ctx.Message().GetSccpMessageInfo().traceType =
                static_cast<std::int16_t>(call.traceType);
        }
    }
    if (entry->decode != nullptr) entry->decode(ctx, call);
    return true;
}

void RegisterRoutingLabel(int standard, RoutingLabelDecoder decoder) {
    Tables().routingLabels[standard] = decoder;
}

RoutingLabelDecoder FindRoutingLabel(int standard) {
    return FindIn(Tables().routingLabels, standard);
}

void RegisterSccpUser(const SccpUserEntry& entry) {
    Tables().sccpUsers.insert_or_assign(std::string(entry.word), entry.decode);
}

SccpUserDecoder FindSccpUser(std::string_view word) {
    return FindIn(Tables().sccpUsers, word);
}

void RegisterSctpPayload(const SctpPayloadEntry& entry) {
    auto& payloads = Tables().sctpPayloads;
    if (entry.name.empty() && entry.decode == nullptr) {
        payloads.erase(entry.ppid);
    } else {
        payloads.insert_or_assign(entry.ppid, entry);
    }
}

const SctpPayloadEntry* FindSctpPayload(std::uint32_t ppid) {
    const auto& payloads = Tables().sctpPayloads;
    const auto it = payloads.find(ppid);
    return it == payloads.end() ? nullptr : &it->second;
}

void RegisterDecodeNumber(std::string_view dispatcher, int number, DecodeNumberDecoder decoder) {
    auto& tables = Tables().decodeNumbers;
    auto it = std::ranges::find(tables, dispatcher, &Registries::DecodeNumbers::dispatcher);
    if (it == tables.end()) {
        tables.push_back({std::string(dispatcher), {}});
        it = std::prev(tables.end());
    }
    it->decoders[number] = decoder;
}

DecodeNumberDecoder FindDecodeNumber(std::string_view dispatcher, int number) {
    for (const Registries::DecodeNumbers& table : Tables().decodeNumbers) {
        if (table.dispatcher == dispatcher) return FindIn(table.decoders, number);
    }
    return nullptr;
}

void RegisterFrameworkDecoders() {
    RegisterHubRoutes();
    // On the MTP3 path an ANSI message's TUP is not decoded; M3UA decodes it
    // under every standard.
    RegisterMtp3User({.word = "TUP", .decode = Tup, .mtp3SkipsAnsi = true});
}

}  // namespace quorvan
