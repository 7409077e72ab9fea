#include "tcap/TcapAsn1Seam.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <vector>

#include "asn1/BerTagList.h"
#include "asn1/TagData.h"
#include "framework/Conversions.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "tcap/TcapState.h"

namespace quorvan {

namespace {

// Bounded, so that a long run keeps memory flat.
constexpr std::size_t kKeptItems = 4096;

void Keep(std::string_view item, std::string_view value) {
    auto& items = TcapAsn1SeamLog().items;
    if (items.size() >= kKeptItems) items.pop_front();
    items.emplace_back(std::string(item), std::string(value));
}

// The maker's own extension container of MAP version 3.
constexpr std::string_view kBuiltInExtConOid = "2B0601040182A0580A";

struct ExtConRow {
    std::string oid;
    std::string module;
};

// The rows of the extension-container table file, read again only when the
// file changed.
const std::vector<ExtConRow>& ExtConRows() {
    struct Cache {
        std::string path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        bool read = false;
        std::vector<ExtConRow> rows;
    };
    thread_local Cache cache;
    const std::string path = ResolvePathString("\\ASN1\\MAP\\V3\\ExtCon\\MAPV3ExtCon.txt");
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        cache = Cache{};
        return cache.rows;
    }
    const auto time = std::filesystem::last_write_time(path, ec);
    if (cache.read && cache.path == path && cache.size == size && cache.time == time)
        return cache.rows;
    cache = Cache{path, size, time, true, {}};
    std::ifstream in(path, std::ios::binary);
    std::string raw;
    bool begun = false;
    while (std::getline(in, raw)) {
        const std::string_view line = TrimText(raw);
        if (line.empty() || line.front() == '#') continue;
        if (!begun) {
            begun = line == ":BEGIN";
            continue;
        }
        if (line == ":END") break;
        const std::size_t blank = line.find_first_of(" \t");
        if (blank == std::string_view::npos) continue;
        const std::string_view module = TrimText(line.substr(blank + 1));
        if (module.empty()) continue;
        cache.rows.push_back({std::string(line.substr(0, blank)), std::string(module)});
    }
    return cache.rows;
}

}  // namespace

TcapAsn1SeamRecord& TcapAsn1SeamLog() {
    thread_local TcapAsn1SeamRecord record;
    return record;
}

void SelectTcapUserModuleFile(Asn1Host&, std::string_view, CASN1&, std::string_view,
                              std::string_view, std::string_view, std::string_view) {}

void SaveTcapValue(std::string_view item, std::string_view value) {
    Keep(item, value);
    QuorvanDecoder* qd = ActiveTcapDecoder();
    if (qd == nullptr) return;
    CTcapOID& t = GetTcapState(*qd).tracker;
    if (item == "MsgType") {
        t.Save_MsgType(*qd, value);
    } else if (item == "DefaultOID") {
        t.Set_DefaultOID(value);
    } else if (item == "OID") {
        t.Save_OID(value);
    } else if (item == "CompType") {
        t.Save_CompType(value);
    } else if (item == "OtID") {
        t.Save_Otid(*qd, value);
    } else if (item == "DtID") {
        t.Save_Dtid(*qd, value);
    } else if (item == "InvokeID") {
        t.Save_InvokeID(value);
    } else if (item == "OpCode") {
        t.Save_OpCode(value);
    } else if (item == "ErrorCode") {
        t.Save_ErrorCode(value);
    } else if (item == "CleanUp") {
        t.DoCleanUp(*qd);
    } else if (item == "ClearAll") {
        t.ClearAllData();
    }
    // "MapVer", "Save" and "DefaultMap" are accepted and change nothing.
}

std::string GetTcapValue(std::string_view item, std::string_view second, std::string_view third) {
    Keep("Get:" + std::string(item), std::string(second) + "|" + std::string(third));
    QuorvanDecoder* qd = ActiveTcapDecoder();
    if (qd == nullptr) return {};
    const CTcapOID& t = GetTcapState(*qd).tracker;
    if (item == "BaseDirName") return t.GetBaseDirName();
    if (item == "BaseFileName") return t.GetBaseFileName();
    if (item == "TCAPUser") return t.GetTCAPUser();
    if (item == "VerNum") return t.GetVerNum();
    if (item == "AcnameApp") return t.GetAcnameApp();
    // The module files and the operation and error names of the components
    // ("ASN1ModuleFile", "ASN1ComponentFile", "OpCodeLabel",
    // "ErrorCodeLabel", "DuiAsn1Module") are not resolved yet.
    return {};
}

void InterpretTcapUserComponent(CTagData& inTagdata, CASN1& asn1Tags) {
    Keep("UserComponent", std::to_string(asn1Tags.InterpretationCursor()));
    // Without the TCAP user's operation and component modules the parameter
    // stays uninterpreted: the interpretation goes on after the component.
    const std::string module = GetTcapValue("ASN1ModuleFile", "", "");
    const std::string component = GetTcapValue("ASN1ComponentFile", "", "");
    if (module.empty() || component.empty()) {
        // The skipped tags are marked as every block the interpretation
        // passes over is.
        const int32_t from = asn1Tags.InterpretationCursor();
        int32_t blockEnd = from;
        if (from >= 0 && from < asn1Tags.TagCount() && asn1Tags.Entry(from).blnConstructed != 0) {
            const BerTagEntry& e = asn1Tags.Entry(from);
            blockEnd = e.blnBlockClosed != 0 ? e.intClosingTagIndex : asn1Tags.TagCount() - 1;
        }
        asn1Tags.Get_SkipBlockofCurrentTag_NextTag();
        const int32_t to = std::max(asn1Tags.InterpretationCursor(), blockEnd);
        std::string typeLabel;
        int16_t choice = 0;
        for (int32_t k = std::max(from, 0); k <= blockEnd && k < asn1Tags.TagCount(); ++k) {
            if (asn1Tags.Entry(k).blnInterpretedLabelSet != 0) continue;
            asn1Tags.SetInterpretationCursor(k);
            asn1Tags.Set_InterpretedTagLabel(
                asn1Tags.Entry(k).blnEOC != 0 ? "EOC Tag" : "Skipping interpretation of Tag : ",
                typeLabel, choice);
        }
        asn1Tags.SetInterpretationCursor(to);
        asn1Tags.Get_TagCopy(inTagdata);
    }
}

std::string Get_ExtensionContainerModuleFile(std::string_view oidHex) {
    Keep("ExtensionContainerModuleFile", oidHex);
    const std::string oid(TrimText(oidHex));
    if (oid.empty()) return {};
    for (const ExtConRow& row : ExtConRows()) {
        if (row.oid == oid) return row.module;
    }
    if (oid == kBuiltInExtConOid) return "HALDOMAPV3ExtensionContainer.ASN1.txt";
    return {};
}

void SaveSsProtocolSLRDLRAsOtidDtid(std::string_view messageType) {
    Keep("SsSlrDlr", messageType);
    QuorvanDecoder* qd = ActiveTcapDecoder();
    if (qd == nullptr) return;
    const SccpMessageInfo& info = CurrentSccpMessage(*qd);
    if (messageType == "Begin" && !info.dlrHex.empty()) SaveTcapValue("OtID", info.dlrHex);
    if (messageType == "End" && !info.slrHex.empty()) SaveTcapValue("DtID", info.slrHex);
}

}  // namespace quorvan
