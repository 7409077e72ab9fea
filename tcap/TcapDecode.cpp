// One TCAP message: BER-decoded into the TCAP tag list, typed as ANSI or
// ITU-T, labelled, printed raw and, with TCAP interpretation on, interpreted
// against the TCAP module, which feeds the tracker and hands each component
// to the TCAP user's modules.
#include "tcap/TcapDecode.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/FileOps.h"
#include "framework/OctetView.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "tcap/TcapAsn1Seam.h"
#include "tcap/TcapDecodeSeam.h"
#include "tcap/TcapFollow.h"
#include "tcap/TcapIs41Seam.h"
#include "tcap/TcapOidFile.h"
#include "tcap/TcapState.h"
#include "tcap/TcapUser.h"

namespace quorvan {

namespace {

constexpr std::int16_t kTcapAnsi = 1;
constexpr std::int16_t kTcapItu = 2;
constexpr std::int16_t kTcapAuto = 255;

// The module every ITU-T TCAP message is interpreted against.
constexpr std::string_view kItuTcapModule = "\\ASN1\\TCAP\\Q773\\ITUTCAP.ASN1.txt";

// A module set read from a file, kept while the file stays the same.
struct CachedModule {
    std::string path;
    std::string user;
    std::string app;
    TcapFileStamp stamp;
    std::unique_ptr<CASN1MOD> store;
};

// A component module set, kept with the text it was read from (one object
// while the component's source stays the same).
struct CachedComponent {
    std::shared_ptr<const std::string> text;
    std::unique_ptr<CASN1MOD> store;
};

// The tag list and module sets of the TCAP messages of one decoder; not a
// value (the module sets hold their host), so a decoder's return to its
// state after start-up leaves it alone.
struct TcapWork {
    std::unique_ptr<DecoderAsn1Host> host;
    std::unique_ptr<CASN1> tags;
    std::vector<CachedModule> modules;
    // Component modules by their text object: the same operation's
    // component has the same text object every time.
    std::unordered_map<const std::string*, CachedComponent> components;
};

TcapWork& Work(DecodeContext& ctx) {
    TcapWork& w = ctx.Module<TcapWork>();
    if (!w.host) {
        w.host = std::make_unique<DecoderAsn1Host>(ctx);
        w.tags = std::make_unique<CASN1>(*w.host);
    }
    return w;
}

// The module set of the file for the user words, read again only when the
// file's size or time changed; nothing when the file is not read.
CASN1MOD* ModuleSet(TcapWork& w, const std::string& path, std::string_view user,
                    std::string_view app) {
    const TcapFileStamp stamp = TcapFileStampOf(path);
    if (!stamp.regular) return nullptr;
    auto it = std::find_if(w.modules.begin(), w.modules.end(), [&](const CachedModule& m) {
        return m.path == path && m.user == user && m.app == app;
    });
    if (it != w.modules.end() && it->stamp == stamp) return it->store.get();
    if (it != w.modules.end()) w.modules.erase(it);
    auto store = std::make_unique<CASN1MOD>(*w.host);
    store->Set_User(user);
    store->Set_UserApp(app);
    if (store->Read_ASN1_Modules(path) != -1) return nullptr;
    store->Verify();
    CachedModule m{path, std::string(user), std::string(app), stamp, std::move(store)};
    w.modules.push_back(std::move(m));
    return w.modules.back().store.get();
}

struct DecodingActive {
    explicit DecodingActive(TcapState& st) : st_(st) { st_.decodingActive = true; }
    ~DecodingActive() { st_.decodingActive = false; }
    DecodingActive(const DecodingActive&) = delete;
    DecodingActive& operator=(const DecodingActive&) = delete;
    TcapState& st_;
};

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    const auto same = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) ==
               std::toupper(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

std::int16_t TcapTypeOfFirstTag(std::string_view firstTag) {
    for (const char* t : {"E1", "E2", "E3", "E4", "E5", "E6", "F6"}) {
        if (firstTag == t) return kTcapAnsi;
    }
    for (const char* t : {"61", "62", "64", "65", "67"}) {
        if (firstTag == t) return kTcapItu;
    }
    return kTcapAuto;
}

namespace {

// A file-name pattern as the resolved folder it names and the pattern of
// the names in it.
struct FolderPattern {
    std::string folder;
    std::string names;
};

FolderPattern SplitFolderPattern(std::string_view pattern) {
    const std::size_t cut = pattern.find_last_of("\\/");
    const std::string_view folder =
        cut == std::string_view::npos ? std::string_view() : pattern.substr(0, cut);
    return {TcapResolvedPath(folder.empty() ? "\\" : folder),
            std::string(cut == std::string_view::npos ? pattern : pattern.substr(cut + 1))};
}

}  // namespace

std::vector<std::string> MatchingFileNames(std::string_view pattern) {
    const FolderPattern split = SplitFolderPattern(pattern);
    std::vector<std::string> names;
    for (const std::string& name : TcapFolderFileNames(split.folder)) {
        if (WildcardMatch(split.names, name)) names.push_back(name);
    }
    return names;
}

bool AnyMatchingFileName(std::string_view pattern) {
    const FolderPattern split = SplitFolderPattern(pattern);
    const std::vector<std::string>& names = TcapFolderFileNames(split.folder);
    return std::any_of(names.begin(), names.end(), [&split](const std::string& name) {
        return WildcardMatch(split.names, name);
    });
}

int CountMatchingFiles(std::string_view pattern) {
    return static_cast<int>(MatchingFileNames(pattern).size());
}

CASN1MOD* ComponentModuleSet(DecodeContext& ctx, const std::shared_ptr<const std::string>& text) {
    constexpr std::size_t kKeptComponents = 256;
    if (!text) return nullptr;
    TcapWork& w = Work(ctx);
    if (auto it = w.components.find(text.get()); it != w.components.end())
        return it->second.store.get();
    auto store = std::make_unique<CASN1MOD>(*w.host);
    store->Set_User("XMAP");
    std::istringstream in(*text);
    if (store->ReadModuleStream(in) != -1) store.reset();
    if (store) store->Verify();
    if (w.components.size() >= kKeptComponents) w.components.clear();
    return w.components.emplace(text.get(), CachedComponent{text, std::move(store)})
        .first->second.store.get();
}

const CASN1* LastTcapTagList(DecodeContext& ctx) {
    return ctx.Module<TcapWork>().tags.get();
}

void SetIs41ModuleFile(DecodeContext& ctx, const std::string& path) {
    TcapState& st = GetTcapState(ctx);
    st.is41ModuleAvailable = TcapFileExists(path);
    st.is41ModuleFile = st.is41ModuleAvailable ? path : std::string();
}

OctetView TcapUserData(DecodeContext& ctx, const SccpMessageInfo& info) {
    if (info.dataLengthIndex >= 1) {
        CellRange(ctx.Buffer(), info.dataLengthIndex, 1).ReadAt(0);  // the length octet is read
    }
    const int first = info.dataLengthIndex + info.lengthIndicatorSize;
    const int last = std::min(
        {first + info.dataLength - 1, ctx.Message().Get_SIFLastOctet(), kOctetBufferLastIndex});
    return OctetView(ctx.Buffer(), first, last + 1);
}

namespace {

// A message another worker prints, of a shape followed without its
// interpretation (TcapFollow.h): the tracker is told what the TCAP module
// would tell it, and nothing is decoded. False when the whole decode must
// run.
bool FollowQuickly(DecodeContext& ctx, const OctetView& data, const SccpMessageInfo& info) {
    TcapState& st = GetTcapState(ctx);
    if (!ctx.Options().interpretTcapAsn1()) return false;
    const std::int16_t type = ctx.Options().Get_TCAPType();
    if (type != kTcapItu && type != kTcapAuto) return false;
    // A user the subsystem numbers do not name is looked for by the
    // dialogue's application context, in the whole decode.
    const std::string user = GetTcapUserBySsn(ctx, info);
    const std::string module = TcapResolvedPath(kItuTcapModule);
    if (!TcapFileExists(module) || ModuleSet(Work(ctx), module, "ITUTCAP", user) == nullptr)
        return false;
    const DecodingActive decoding(st);
    if (!FollowTcapMessage(ctx, data.PeekOctets(), user)) return false;
    ctx.Printer().SetProtocolName("");
    return true;
}

// QUORVAN_TCAP_FOLLOW_CHECK set: every message followed quickly is decoded
// whole as well, and a difference in what the two told the tracker is
// reported on stderr (the tests of the decode workers set it).
bool FollowChecked() {
    static const bool on = std::getenv("QUORVAN_TCAP_FOLLOW_CHECK") != nullptr;
    return on;
}

using TrackerCalls = std::vector<std::pair<std::string, std::string>>;

// The calls that change the tracker: the component hand-overs' markers and
// the application-context question aside.
TrackerCalls ChangingCalls(const TrackerCalls& calls) {
    TrackerCalls kept;
    for (const auto& call : calls) {
        if (call.first != "UserComponent" && call.first != "Get:AcnameApp") kept.push_back(call);
    }
    return kept;
}

std::string CallsText(const TrackerCalls& calls) {
    std::string text;
    for (const auto& [item, value] : calls) text += " " + item + "=" + value;
    return text;
}

void InterpretTcapMessage(DecodeContext& ctx, const OctetView& data, SccpMessageInfo& info);

// Follows the message quickly on a copy of the tracker, then decodes it
// whole, and compares.
void FollowAndCheck(DecodeContext& ctx, const OctetView& data, SccpMessageInfo& info) {
    TcapState& st = GetTcapState(ctx);
    const CTcapOID before = st.tracker;
    TrackerCalls quick;
    CaptureTcapCalls(&quick);
    const bool followed = FollowQuickly(ctx, data, info);
    CaptureTcapCalls(nullptr);
    std::optional<CTcapOID> afterQuick;
    if (followed) {
        afterQuick = std::move(st.tracker);
        st.tracker = before;
    }
    TrackerCalls whole;
    CaptureTcapCalls(&whole);
    InterpretTcapMessage(ctx, data, info);
    CaptureTcapCalls(nullptr);
    if (!followed) return;
    if (ChangingCalls(quick) != ChangingCalls(whole)) {
        std::fprintf(stderr, "TCAP follow check: followed%s\nTCAP follow check: decoded%s\n",
                     CallsText(ChangingCalls(quick)).c_str(),
                     CallsText(ChangingCalls(whole)).c_str());
    } else if (!afterQuick->SameTrackingAs(st.tracker)) {
        std::fprintf(stderr, "TCAP follow check: the tracker differs after%s\n",
                     CallsText(ChangingCalls(whole)).c_str());
    }
}

}  // namespace

void DecodeTcap(DecodeContext& ctx, const OctetView& data, SccpMessageInfo& info) {
    TcapState& st = GetTcapState(ctx);
    const ActiveTcapScope active(ctx);
    CheckTcapOidTable(ctx);
    st.userFoundByAc = false;
    st.paraFilePending = true;
    if (ctx.Printer().DropsMessageLines()) {
        if (FollowChecked()) {
            FollowAndCheck(ctx, data, info);
            return;
        }
        if (FollowQuickly(ctx, data, info)) return;
    }
    InterpretTcapMessage(ctx, data, info);
}

namespace {

void InterpretTcapMessage(DecodeContext& ctx, const OctetView& data, SccpMessageInfo& info) {
    TcapState& st = GetTcapState(ctx);
    TcapWork& w = Work(ctx);
    CASN1& tags = *w.tags;

    // 1-3: the octets of the user data.
    if (!data.AtEnd()) {
        tags.StoreOctets(data);
    } else {
        tags.StoreHexOctetString("");
    }
    const DecodingActive decoding(st);
    if (tags.DecodeBER() != -1) {
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("Error : ASN.1 Decoding of TCAP data failed.");
        ctx.Printer().PrintPlain("");
    }
    tags.VerifyBER();

    // 4-6: type, user by subsystem number, labels.
    std::int16_t type = ctx.Options().Get_TCAPType();
    if (type == kTcapAuto) type = TcapTypeOfFirstTag(TrimText(tags.Get_FirstTag(0)));
    const std::string ssnUser = GetTcapUserBySsn(ctx, info);
    const bool byAc = st.findUserByAcName;
    std::string header;
    if (type == kTcapAnsi) {
        DecodeAnsiTcapPackage(ctx, info, tags);
        header = "DATA - ANSI TCAP :";
        ctx.Printer().SetProtocolName("IS41");
    } else if (type == kTcapItu) {
        if (!byAc) LabelItuTcapMessage(ctx, info, tags);
        header = "DATA - ITU TCAP :";
        if (!TrimText(ssnUser).empty()) ctx.Printer().SetProtocolName(TrimText(ssnUser));
    } else {
        header = "DATA - Unknown ( Not ANSI or ITU-T TCAP) :";
    }
    const auto rawBlock = [&](bool label) {
        if (label) LabelItuTcapMessage(ctx, info, tags);
        ctx.Printer().PrintLine("", header, "", 0);
        ctx.Printer().PrintLine("", " Length indicator for parameter DATA",
                                std::to_string(info.dataLength));
        // Lines another worker writes are not laid out, nor their values decoded.
        if (!ctx.Printer().DropsMessageLines()) tags.PrintBER();
        ctx.Printer().SetProtocolName("");
    };

    // 7-8: the raw block before interpretation, or alone.
    if (!byAc) rawBlock(false);
    if (!ctx.Options().interpretTcapAsn1()) {
        if (byAc) rawBlock(type == kTcapItu);
        return;
    }

    // 9: ANSI against the IS-41 module.
    if (type == kTcapAnsi) {
        if (CountMatchingFiles("\\ASN1\\IS41\\*.ASN1.txt") > 1) ShowIs41ModuleDialog(ctx);
        CASN1MOD* store = nullptr;
        if (st.is41ModuleAvailable && TcapFileExists(st.is41ModuleFile)) {
            tags.Set_User("ANSITCAP");
            tags.Set_UserApp("IS41");
            store = ModuleSet(w, st.is41ModuleFile, "ANSITCAP", "IS41");
        }
        if (store == nullptr) {
            if (byAc) rawBlock(false);
            return;
        }
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("ASN.1 Module : " + st.is41ModuleFile);
        ctx.Printer().PrintPlain("");
        store->NewInterpretBER(tags, -1);
        if (byAc) rawBlock(false);
        if (!ctx.Printer().DropsMessageLines()) tags.PrintInterpretedBER();
        SaveTcapValue("CleanUp", "");
        return;
    }

    // 10: ITU-T against the TCAP module.
    if (type == kTcapItu) {
        const std::string module = TcapResolvedPath(kItuTcapModule);
        CASN1MOD* store = nullptr;
        if (TcapFileExists(module)) {
            const std::string user = ChooseTcapUser(ctx, info, tags);
            tags.Set_User("ITUTCAP");
            tags.Set_UserApp(user);
            store = ModuleSet(w, module, "ITUTCAP", user);
        }
        if (store == nullptr) {
            if (byAc) rawBlock(true);
            return;
        }
        store->NewInterpretBER(tags, -1);
        if (byAc) {
            const std::string app = GetTcapValue("AcnameApp", "", "");
            if (!app.empty()) ctx.Printer().SetProtocolName(app);
            rawBlock(true);
        }
        if (!ctx.Printer().DropsMessageLines()) tags.PrintInterpretedBER();
        SaveTcapValue("CleanUp", "");
    }
}

}  // namespace

}  // namespace quorvan
