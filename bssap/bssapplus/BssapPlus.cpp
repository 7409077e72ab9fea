#include "bssap/bssapplus/BssapPlus.h"

#include <memory>

#include "bssap/IeLines.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/Handoff.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/TableFile.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

// The BSSAP+ file knows no underline keyword; its decoder-number and script
// tables hold every IEI a line can name (0-255), as the other engines' do.
constexpr IeDialect kBssapPlusDialect{":BSSAP", false, kIeCodes};

// Numbers 1000-1999 are BSSMAP elements, 2000-2999 DTAP elements, every
// other number a BSSAP+ element.
constexpr IeNumberRoute kBssapPlusRoutes[] = {
    {0, IeNumberTable::kBssapPlus},
    {1000, IeNumberTable::kBssmap},
    {2000, IeNumberTable::kDtap},
    {3000, IeNumberTable::kBssapPlus},
};

constexpr std::string_view kNotLoaded = "Error : BSSAP+ COnfiguration not loaded.";
constexpr std::string_view kProtocolName = "BSSAP+";

constexpr int kCgiNumber = 3024;
constexpr int kErroneousMessageNumber = 3027;
constexpr int kCgiLength = 8;
constexpr int kGsCgiLength = 7;  // MCC, MNC, LAC and CI as the Gs interface codes them

IeEngine Engine(const BssapPlusState& s) {
    return IeEngine{&s.tables, kBssapPlusRoutes, false, s.tableFolder};
}

// Number 3024. Like every BSSAP+ decoder by number, its result is 0.
int DecodeCgiByNumber(DecodeContext& ctx, const ParameterCall& call) {
    DecodeBssapPlusCgi(ctx, IeCallOctets(ctx, call), call.octets.Remaining(),
                       std::string(call.indent));
    return 0;
}

// Number 3027: the erroneous message, its message type and the elements it
// holds, walked as a message of that type up to the element's end.
// An erroneous message inside an erroneous message is named but not walked
// again: each level would move only three octets on.
int DecodeErroneousMessage(DecodeContext& ctx, const ParameterCall& call) {
    static thread_local bool walking = false;
    const int length = call.octets.Remaining();
    if (length <= 0) return 0;
    const BssapPlusState& s = GetBssapPlusState(ctx);
    const std::string in1 = IeIndent(call.indent, 1);
    const OctetView octets = IeCallOctets(ctx, call);
    const int type = IeOctet(octets, 0);
    ctx.Printer().PrintLine(
        in1, "Erroneous Message Type",
        std::to_string(type) + ", " +
            config::Upper(s.tables.messageName[static_cast<std::size_t>(type)]));
    if (length > 1 && !walking) {
        walking = true;
        const std::unique_ptr<bool, void (*)(bool*)> reset(&walking, [](bool* w) { *w = false; });
        DecodeIeSequence(ctx, Engine(s), type, IeAfter(octets, 1), length - 1, in1, 0);
    }
    return 0;
}

}  // namespace

BssapPlusState& GetBssapPlusState(DecodeContext& ctx) {
    return ctx.Module<BssapPlusState>();
}

void DecodeBssapPlus(DecodeContext& ctx, const OctetView& octets, const std::string& indent) {
    PrepareBssapPlusTables(ctx);
    const BssapPlusState& s = GetBssapPlusState(ctx);
    if (!s.tables.loaded) {
        ReportIeTablesNotLoaded(ctx, kNotLoaded);
        return;
    }
    // The name stays set after the message.
    ctx.Printer().SetProtocolName(kProtocolName);
    // The length octet and the message type.
    const OctetView head = IeFirst(octets, 2);
    const int length = IeOctet(head, 0);
    ctx.Printer().PrintLine(indent + " ", "Length Indicator",
                            "0x" + IeOctetHex(head, 0) + ", " + std::to_string(length));
    const int type = IeOctet(head, 1);
    ctx.Printer().PrintLine(
        " ", "Message Type",
        std::to_string(type) + ", " +
            config::Upper(s.tables.messageName[static_cast<std::size_t>(type)]));
    DecodeBssapPlusIeSequence(ctx, type, IeAfter(octets, 2), indent + " ", 0);
}

void PrepareBssapPlusTables(DecodeContext& ctx) {
    if (!GetBssapPlusState(ctx).tables.loaded) LoadBssapPlusConfig(ctx);
}

void DecodeBssapPlusIeSequence(DecodeContext& ctx, int messageType, const OctetView& octets,
                               const std::string& indent, int direction) {
    const BssapPlusState& s = GetBssapPlusState(ctx);
    const int count = MessageView(ctx, octets.Position()).Remaining();
    DecodeIeSequence(ctx, Engine(s), messageType, octets, count, indent, direction);
}

int DecodeBssapPlusIe(DecodeContext& ctx, const IeSetupEntry& entry, const OctetView& octets,
                      const std::string& indent) {
    return DecodeIe(ctx, Engine(GetBssapPlusState(ctx)), entry, octets, indent);
}

void RunBssapPlusIeScript(DecodeContext& ctx, const OctetView& value, int length,
                          const std::string& indent, const std::string& scriptName) {
    RunIeScript(ctx, GetBssapPlusState(ctx).tableFolder, value, length, indent, scriptName);
}

std::string GetBssapPlusScriptPath(DecodeContext& ctx, const std::string& scriptName) {
    return GetIeScriptPath(GetBssapPlusState(ctx).tableFolder, scriptName);
}

int DecodeBssapPlusCgi(DecodeContext& ctx, const OctetView& octets, int length,
                       const std::string& indent) {
    if (length == kGsCgiLength) {
        PrintCgi(ctx, indent + " ", "CGI", octets, 0);
        return length;
    }
    if (length != kCgiLength) return length;
    const int o1 = IeOctet(octets, 0);
    const int o2 = IeOctet(octets, 1);
    const int o3 = IeOctet(octets, 2);
    std::string text{IeHexDigit(o1), IeHexDigit(o1 >> 4), IeHexDigit(o2), '-'};
    if (ctx.Message().GetMtp3Standard() == 1) text += IeHexDigit(o2 >> 4);
    text += IeHexDigit(o3);
    text += IeHexDigit(o3 >> 4);
    const int lac = IeOctets16(octets, 3);
    IeOctet(octets, 5);  // read, not shown
    const int ci = IeOctets16(octets, 6);
    text += "-" + std::to_string(lac) + "-" + std::to_string(ci);
    ctx.Printer().PrintLine(indent + " ", "CGI", text);
    return length;
}

void ReadBssapPlusConfig(DecodeContext& ctx, const std::string& path) {
    BssapPlusState& s = GetBssapPlusState(ctx);
    bool underline = false;  // not a keyword of this file
    const std::string resolved = ResolvePathString(path);
    s.tables.loaded = ReadIeTableFileUnlessFailed(s.tables, kBssapPlusDialect, resolved,
                                                  FileStampOf(resolved), s.failedRead, underline);
}

void ReadBssapPlusConfigText(DecodeContext& ctx, std::istream& text) {
    BssapPlusState& s = GetBssapPlusState(ctx);
    bool underline = false;  // not a keyword of this file
    s.failedRead.reset();
    s.tables.loaded = ReadIeTableText(s.tables, kBssapPlusDialect, text, underline);
}

void LoadBssapPlusConfig(DecodeContext& ctx) {
    BssapPlusState& s = GetBssapPlusState(ctx);
    const bool cdma = ctx.Options().GetBSSType() == 1;
    const std::string& path = cdma ? s.cdmaPath : s.gsmPath;
    s.tableFolder = cdma ? s.cdmaFolder : s.gsmFolder;
    bool underline = false;  // not a keyword of this file
    s.tables.loaded = LoadIeTableFile(s.tables, kBssapPlusDialect, path, s.failedRead, underline);
    if (!s.tables.loaded && !path.empty()) ReportTableFileFailure(ctx, s.tables.problem, path);
}

void SetBssapPlusConfigPath(DecodeContext& ctx, int kind, const std::string& value) {
    if (kind != 1 && kind != 2) return;
    BssapPlusState& s = GetBssapPlusState(ctx);
    std::string& path = kind == 1 ? s.gsmPath : s.cdmaPath;
    std::string& folder = kind == 1 ? s.gsmFolder : s.cdmaFolder;
    SetIeTablePath(value, kind == 1 ? "\\ICF\\BSS\\GSM" : "\\ICF\\BSS\\CDMA",
                   kind == 1 ? "BSSAPP.ICF" : "CDMABSSP.ICF", path, folder);
}

void ClearBssapPlusTables(DecodeContext& ctx) {
    ClearIeTables(GetBssapPlusState(ctx).tables, kBssapPlusDialect);
}

void RegisterBssapPlusDecoders() {
    RegisterDecodeNumber(kBssapPlusDispatcher, kCgiNumber, DecodeCgiByNumber);
    RegisterDecodeNumber(kBssapPlusDispatcher, kErroneousMessageNumber, DecodeErroneousMessage);
    RegisterBssapPlusElementDecoders();
}

}  // namespace quorvan
