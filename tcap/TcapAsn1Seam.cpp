#include "tcap/TcapAsn1Seam.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "asn1/ParameterInterpretation.h"
#include "asn1/TagData.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ScratchText.h"
#include "platform/UserInterface.h"
#include "tcap/TcapDecode.h"
#include "tcap/TcapOidFile.h"
#include "tcap/TcapState.h"

namespace quorvan {

namespace {

// Bounded, so that a long run keeps memory flat.
constexpr std::size_t kKeptItems = 4096;

// The next row of the log: once the log is full, the oldest row's strings
// are reused, so that a long run does not allocate per call.
std::pair<std::string, std::string>& NextKeptRow() {
    auto& items = TcapAsn1SeamLog().items;
    if (items.size() < kKeptItems) return items.emplace_back();
    std::pair<std::string, std::string> row = std::move(items.front());
    items.pop_front();
    return items.emplace_back(std::move(row));
}

// Where the calls are copied as well while a check captures them.
thread_local std::vector<std::pair<std::string, std::string>>* captured = nullptr;

// Set while a followed message makes its calls.
thread_local bool following = false;

struct Following {
    Following() { following = true; }
    ~Following() { following = false; }
    Following(const Following&) = delete;
    Following& operator=(const Following&) = delete;
};

void Keep(std::string_view item, std::string_view value) {
    if (following && captured == nullptr) return;
    auto& row = NextKeptRow();
    row.first.assign(item);
    row.second.assign(value);
    if (captured != nullptr) captured->push_back(row);
}

// A query: "Get:" and its item, its two arguments joined by "|".
void KeepQuery(std::string_view item, std::string_view second, std::string_view third) {
    if (following && captured == nullptr) return;
    auto& row = NextKeptRow();
    row.first.assign("Get:");
    row.first += item;
    row.second.assign(second);
    row.second += '|';
    row.second += third;
    if (captured != nullptr) captured->push_back(row);
}

// The maker's own extension container of MAP version 3.
constexpr std::string_view kBuiltInExtConOid = "2B0601040182A0580A";

struct ExtConRow {
    std::string oid;
    std::string module;
};

// The rows of the extension-container table file, made again only when the
// file's lines changed.
const std::vector<ExtConRow>& ExtConRows() {
    struct Cache {
        std::shared_ptr<const std::vector<std::string>> lines;
        std::vector<ExtConRow> rows;
    };
    thread_local Cache cache;
    const auto lines =
        TcapModuleFileLines(TcapResolvedPath("\\ASN1\\MAP\\V3\\ExtCon\\MAPV3ExtCon.txt"));
    if (lines == cache.lines) return cache.rows;
    cache = Cache{lines, {}};
    if (!lines) return cache.rows;
    bool begun = false;
    for (const std::string& raw : *lines) {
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

void CaptureTcapCalls(std::vector<std::pair<std::string, std::string>>* calls) {
    captured = calls;
}

TcapAsn1SeamRecord& TcapAsn1SeamLog() {
    thread_local TcapAsn1SeamRecord record;
    return record;
}

void SelectTcapUserModuleFile(Asn1Host& host, std::string_view userApp, CASN1& tagList,
                              std::string_view paraName, std::string_view typeLabel,
                              std::string_view contentsHex, std::string_view asn1Type) {
    DecodeContext* ctx = ActiveTcapDecoder();
    // Called for every interpreted value: the name and the folder are built
    // in storage kept for the thread.
    thread_local ScratchSlot nameSlot;
    thread_local ScratchSlot folderSlot;
    ScratchText nameText(nameSlot);
    ScratchText folderText(folderSlot);
    std::string& name = nameText.Text();
    std::string& folder = folderText.Text();
    if (ctx != nullptr) {
        TcapState& st = GetTcapState(*ctx);
        if (userApp == "MAP" || userApp == "CAP" || userApp == "INAP" || userApp == "SS" ||
            userApp == "MOVRIN") {
            const CTcapOID& t = st.tracker;
            if (st.paraFilePending) {
                st.paraFilePending = false;
                LoadParaFileForAsn1Module(
                    host, TcapResolvedPath("\\" + t.GetBaseDirName() + t.GetBaseFileName() +
                                           ".ASN1.txt"));
            }
            name += '\\';
            name += t.GetBaseDirName();
            folder.assign(TcapResolvedPathRef(name));
        } else if (userApp == "IS41") {
            if (st.paraFilePending) {
                st.paraFilePending = false;
                LoadParaFileForAsn1Module(host,
                                          TcapResolvedPath("\\ASN1\\IS41\\ANSITCAP_IS41.ASN1.txt"));
            }
            folder.assign(TcapResolvedPathRef("\\ASN1\\IS41"));
        }
    }
    if (!folder.empty() && folder.back() != '/') folder += '/';
    DecodeParameterByType(host, tagList, paraName, typeLabel, contentsHex, asn1Type, folder);
}

void SaveTcapValue(std::string_view item, std::string_view value) {
    Keep(item, value);
    DecodeContext* ctx = ActiveTcapDecoder();
    if (ctx == nullptr) return;
    CTcapOID& t = GetTcapState(*ctx).tracker;
    if (item == "MsgType") {
        t.Save_MsgType(*ctx, value);
    } else if (item == "DefaultOID") {
        t.Set_DefaultOID(value);
    } else if (item == "OID") {
        t.Save_OID(value);
    } else if (item == "CompType") {
        t.Save_CompType(value);
    } else if (item == "OtID") {
        t.Save_Otid(*ctx, value);
    } else if (item == "DtID") {
        t.Save_Dtid(*ctx, value);
    } else if (item == "InvokeID") {
        t.Save_InvokeID(value);
    } else if (item == "OpCode") {
        t.Save_OpCode(value);
    } else if (item == "ErrorCode") {
        t.Save_ErrorCode(value);
    } else if (item == "CleanUp") {
        t.DoCleanUp(*ctx);
    } else if (item == "ClearAll") {
        t.ClearAllData();
    }
    // "MapVer", "Save" and "DefaultMap" are accepted and change nothing.
}

std::string GetTcapValue(std::string_view item, std::string_view second, std::string_view third) {
    KeepQuery(item, second, third);
    DecodeContext* ctx = ActiveTcapDecoder();
    if (ctx == nullptr) return {};
    CTcapOID& t = GetTcapState(*ctx).tracker;
    if (item == "BaseDirName") return t.GetBaseDirName();
    if (item == "BaseFileName") return t.GetBaseFileName();
    if (item == "TCAPUser") return t.GetTCAPUser();
    if (item == "VerNum") return t.GetVerNum();
    if (item == "AcnameApp") return t.GetAcnameApp();
    if (item == "ASN1ModuleFile") return t.GetASN1ModuleFile();
    if (item == "ASN1ComponentFile") return t.GetASN1ComponentFile(*ctx);
    if (item == "OpCodeLabel") return t.GetOpCodeName();
    if (item == "ErrorCodeLabel") return t.GetNewErrorCodeName();
    if (item == "DuiAsn1Module") return t.GetDuiAsn1Module(*ctx, second, third);
    return {};
}

namespace {

// The last entry of the parameter at the interpretation cursor (its closing
// entry when it is constructed).
int32_t ParameterBlockEnd(const CASN1& asn1Tags) {
    const int32_t from = asn1Tags.InterpretationCursor();
    if (from < 0 || from >= asn1Tags.TagCount() || asn1Tags.Entry(from).blnConstructed == 0)
        return from;
    const BerTagEntry& e = asn1Tags.Entry(from);
    return e.blnBlockClosed != 0 ? e.intClosingTagIndex : asn1Tags.TagCount() - 1;
}

// The entries from..last not labelled yet are marked as every block the
// interpretation passes over is.
void LabelSkipped(CASN1& asn1Tags, int32_t from, int32_t last) {
    std::string typeLabel;
    int16_t choice = 0;
    for (int32_t k = std::max(from, 0); k <= last && k < asn1Tags.TagCount(); ++k) {
        if (asn1Tags.Entry(k).blnInterpretedLabelSet != 0) continue;
        asn1Tags.SetInterpretationCursor(k);
        asn1Tags.Set_InterpretedTagLabel(
            asn1Tags.Entry(k).blnEOC != 0 ? "EOC Tag" : "Skipping interpretation of Tag : ",
            typeLabel, choice);
    }
}

// The parameter stays uninterpreted: its tags are marked as skipped, and the
// interpretation goes on after it.
void SkipComponentParameter(CTagData& inTagdata, CASN1& asn1Tags) {
    const int32_t from = asn1Tags.InterpretationCursor();
    const int32_t blockEnd = ParameterBlockEnd(asn1Tags);
    asn1Tags.Get_SkipBlockofCurrentTag_NextTag();
    const int32_t to = std::max(asn1Tags.InterpretationCursor(), blockEnd);
    LabelSkipped(asn1Tags, from, blockEnd);
    asn1Tags.SetInterpretationCursor(to);
    asn1Tags.Get_TagCopy(inTagdata);
}

// A TCAP user whose table row names a module folder without operation
// modules (a version not shipped): one line names the folder, so that the
// uninterpreted parameters are not passed over without a word. An operation
// code the folder lacks is skipped silently as before.
void ReportMissingModuleFolder(DecodeContext& ctx) {
    const CTcapOID& t = GetTcapState(ctx).tracker;
    const std::string& folder = t.GetBaseDirName();
    if (folder.empty()) return;
    if (AnyMatchingFileName("\\" + folder + t.GetBaseFileName() + "OP*.ASN1.txt")) return;
    ctx.Printer().PrintLine("",
                            "Error : No ASN.1 operation modules in folder '" + folder + "' for " +
                                t.ProtocolLabel() + ": the parameters are not interpreted.",
                            "", 0);
}

// The SS tree lent by the decoder of a DTAP Facility, for the length of its
// interpretation.
thread_local CASN1* ssTree = nullptr;

}  // namespace

namespace {

// The component module of the parameter handed over: the operation module
// first; without it the component module is not asked for, and the
// parameter is skipped, with one line when the user's whole module folder
// is missing.
std::string UserComponentModule(DecodeContext* ctx) {
    const std::string module = GetTcapValue("ASN1ModuleFile", "", "");
    const bool operation = TcapFileExists(module);
    const std::string component = operation ? GetTcapValue("ASN1ComponentFile", "", "") : "";
    if (ctx != nullptr && !operation) ReportMissingModuleFolder(*ctx);
    return component;
}

}  // namespace

void FollowTcapSave(std::string_view item, std::string_view value) {
    const Following scope;
    SaveTcapValue(item, value);
}

void FollowTcapQuery(DecodeContext& ctx, std::string_view item) {
    const Following scope;
    if (item != "OpCodeLabel") {
        GetTcapValue(item, "", "");
        return;
    }
    KeepQuery(item, "", "");
    GetTcapState(ctx).tracker.FollowOpCodeName();
}

void FollowTcapUserComponent(DecodeContext& ctx) {
    // The calls of UserComponentModule, with the tracker changed as the
    // component module would change it, and no module cut: nothing of this
    // message is printed.
    const Following scope;
    Keep("UserComponent", "");
    if (!TcapFileExists(GetTcapValue("ASN1ModuleFile", "", ""))) return;
    KeepQuery("ASN1ComponentFile", "", "");
    GetTcapState(ctx).tracker.FollowASN1ComponentFile();
}

void InterpretTcapUserComponent(CTagData& inTagdata, CASN1& asn1Tags) {
    Keep("UserComponent", std::to_string(asn1Tags.InterpretationCursor()));
    DecodeContext* ctx = ActiveTcapDecoder();
    const std::string component = UserComponentModule(ctx);
    if (ctx == nullptr || component.empty()) {
        SkipComponentParameter(inTagdata, asn1Tags);
        return;
    }
    CTcapOID& t = GetTcapState(*ctx).tracker;
    // A message another worker prints: the parameter of a TCAP user's
    // component feeds nothing a later message depends on (the transaction,
    // its context and the operation codes are read from the TCAP module
    // around it), so its interpretation is passed over.
    if (ctx->Printer().DropsMessageLines() && t.GetTCAPUser() != "SS") {
        SkipComponentParameter(inTagdata, asn1Tags);
        return;
    }
    const auto text = t.WrittenModuleText(component);
    CASN1MOD* store = text ? ComponentModuleSet(*ctx, text) : nullptr;
    if (store == nullptr) {
        platform::MessageBox box;
        box.text = "Error : No definition found in ASN1 module " + component + ".";
        ctx->Reports().ShowMessage(box);
        SkipComponentParameter(inTagdata, asn1Tags);
        return;
    }
    const std::string& word = t.GetTCAPUser();
    CASN1* list = nullptr;
    if (word == "MAP" || word == "INAP" || word == "CAP" || word == "MOVRIN") {
        list = &asn1Tags;
    } else if (word == "SS") {
        list = ssTree;
    }
    if (list == nullptr) {
        SkipComponentParameter(inTagdata, asn1Tags);
        return;
    }
    const int32_t blockEnd = ParameterBlockEnd(asn1Tags);
    store->NewInterpretBER(*list, 0);
    // A user's module that stops inside the parameter leaves the rest of it
    // skipped: the TCAP module goes on after the parameter, never reading
    // the parameter's inner tags as components of its own.
    if (list == &asn1Tags && asn1Tags.InterpretationCursor() < blockEnd) {
        LabelSkipped(asn1Tags, asn1Tags.InterpretationCursor(), blockEnd);
        asn1Tags.SetInterpretationCursor(blockEnd);
    }
    list->Get_TagCopy(inTagdata);
}

void SetSsComponentTree(DecodeContext& ctx, CASN1* tree) {
    ssTree = tree;
    SetSsComponentDecoder(tree != nullptr ? &ctx : nullptr);
    GetTcapState(ctx).paraFilePending = true;
}

CASN1* GetSsComponentTree() {
    return ssTree;
}

SsComponentTreeScope::SsComponentTreeScope(DecodeContext& ctx, CASN1& tree) : ctx_(ctx) {
    SetSsComponentTree(ctx, &tree);
}

SsComponentTreeScope::~SsComponentTreeScope() {
    SetSsComponentTree(ctx_, nullptr);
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
    DecodeContext* ctx = ActiveTcapDecoder();
    if (ctx == nullptr) return;
    const SccpMessageInfo& info = CurrentSccpMessage(*ctx);
    if (messageType == "Begin" && !info.dlrHex.empty()) SaveTcapValue("OtID", info.dlrHex);
    if (messageType == "End" && !info.slrHex.empty()) SaveTcapValue("DtID", info.slrHex);
}

}  // namespace quorvan
