#include "bssap/bssmap/Bssmap.h"

#include "bssap/IeLines.h"
#include "bssap/dtap/Dtap.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/TableFile.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

constexpr IeDialect kBssmapDialect{};

// Numbers below 2000 and from 4000 are BSSMAP elements.
constexpr IeNumberRoute kBssmapRoutes[] = {
    {0, IeNumberTable::kBssmap},
    {2000, IeNumberTable::kDtap},
    {3000, IeNumberTable::kBssapPlus},
    {4000, IeNumberTable::kBssmap},
};

constexpr std::string_view kNotLoaded = "Error : BSSAP COnfiguration not loaded.";

IeEngine Engine(BssmapState& s) {
    return IeEngine{&s.tables, kBssmapRoutes, s.underline, s.tableFolder};
}

// The tables, loaded when they are not; false when still not. (A second
// load right after one that failed would find the file as the first did:
// missing, or unchanged since its read failed.)
bool TablesReady(DecodeContext& ctx) {
    PrepareBssmapTables(ctx);
    return GetBssmapState(ctx).tables.loaded;
}

// "Message Type" at one blank, and its "=" underline.
void PrintMessageType(DecodeContext& ctx, int messageType) {
    const BssmapState& s = GetBssmapState(ctx);
    const std::string value =
        std::to_string(messageType) + ", " +
        config::Upper(s.tables.messageName[static_cast<std::size_t>(messageType)]);
    constexpr std::string_view kLabel = "Message Type";
    ctx.Printer().PrintLine(" ", kLabel, value);
    if (s.underline)
        ctx.Printer().PrintLine(" ", std::string(kLabel.size(), '='),
                                std::string(value.size(), '='));
}

}  // namespace

BssmapState& GetBssmapState(DecodeContext& ctx) {
    return ctx.Module<BssmapState>();
}

void DecodeBssap(DecodeContext& ctx, const OctetView& octets, int length, const std::string& indent,
                 const std::string& callerWord) {
    // The length octet, the discrimination octet and the DLCI of DTAP.
    const OctetView header = IeFirst(octets, 3);
    const bool dtap = header.Bits(1, 0, 1) == 1;
    ctx.Printer().SetProtocolName(dtap ? "DTAP" : "BSSMAP");
    ctx.Printer().PrintLine(indent, "BSSAP Protocol : ", "", 0);
    const std::string inner = indent + " ";
    ctx.Printer().PrintLine(inner, "Length indicator",
                            std::to_string(header.ReadAt(0).value_or(0)));
    ctx.Printer().PrintLine(
        inner, "Discrimination parameter",
        header.BitmapAndDecimal(1, 0, 0) + (dtap ? ", Transparent" : ", Not transparent"));
    ctx.Printer().PrintLine(inner, "Spare", header.BitMap(1, 1, 7));
    ctx.Printer().PrintLine(inner, "BSSAP", dtap ? "DTAP" : "BSSMAP");
    if (dtap) {
        OctetView dlci = header;
        dlci.Skip(2);
        PrintDlciLines(ctx, dlci, inner);
        DecodeDtap(ctx, IeAfter(octets, 3), length - 3, " ", 0, callerWord);
    } else {
        DecodeBssmapMessage(ctx, IeAfter(octets, 2), indent);
    }
    ctx.Printer().SetProtocolName("");
}

void PrintDlciLines(DecodeContext& ctx, const OctetView& dlci, const std::string& indent) {
    ctx.Printer().PrintLine(indent, "DLCI - Data Link Connection Identification",
                            dlci.BitmapAndHex(0, 0, 7));
    const bool sapiZero = dlci.Bits(0, 0, 3) == 0;
    ctx.Printer().PrintLine(indent, " SAPI - Service Access Point Identifier ",
                            dlci.BitmapAndDecimal(0, 0, 2) + (sapiZero ? " = CC, MM, RR" : ""));
    ctx.Printer().PrintLine(indent, " Spare", dlci.BitmapAndDecimal(0, 3, 5));
    ctx.Printer().PrintLine(indent, " C-Bits", dlci.BitmapAndDecimal(0, 6, 7));
}

void DecodeBssmapMessage(DecodeContext& ctx, const OctetView& octets, const std::string& indent) {
    if (!TablesReady(ctx)) {
        ReportIeTablesNotLoaded(ctx, kNotLoaded);
        return;
    }
    // The length octet and the message type.
    const OctetView head = IeFirst(octets, 2);
    const int length = head.ReadAt(0).value_or(0);
    ctx.Printer().PrintLine(indent + " ", "Length Indicator",
                            "0x" + TwoHexDigits(length) + ", " + std::to_string(length));
    const int type = head.ReadAt(1).value_or(0);
    PrintMessageType(ctx, type);
    BssmapState& s = GetBssmapState(ctx);
    s.currentMessageType = static_cast<std::int16_t>(type);
    s.walking = true;
    // The length counts the message type octet.
    DecodeBssmapIeSequence(ctx, type, IeAfter(octets, 2), length - 1, indent + " ", 0);
    s.walking = false;
}

void DecodeBssmapMessageForScript(DecodeContext& ctx, const OctetView& octets, int length,
                                  const std::string& indent) {
    if (!TablesReady(ctx)) return;
    const std::string previous = ctx.Printer().SetProtocolName("BSSMAP");
    const int type = IeOctet(octets, 0);
    PrintMessageType(ctx, type);
    DecodeBssmapIeSequence(ctx, type, IeAfter(octets, 1), length, indent + " ", 0);
    ctx.Printer().SetProtocolName(previous);
}

void PrepareBssmapTables(DecodeContext& ctx) {
    if (!GetBssmapState(ctx).tables.loaded) LoadBssmapConfig(ctx);
}

void DecodeBssmapIeSequence(DecodeContext& ctx, int messageType, const OctetView& octets, int count,
                            const std::string& indent, int direction) {
    BssmapState& s = GetBssmapState(ctx);
    DecodeIeSequence(ctx, Engine(s), messageType, octets, count, indent, direction);
}

int DecodeBssmapIe(DecodeContext& ctx, const IeSetupEntry& entry, const OctetView& octets,
                   const std::string& indent) {
    BssmapState& s = GetBssmapState(ctx);
    return DecodeIe(ctx, Engine(s), entry, octets, indent);
}

void RunBssmapIeScript(DecodeContext& ctx, const OctetView& value, int length,
                       const std::string& indent, const std::string& scriptName) {
    RunIeScript(ctx, GetBssmapState(ctx).tableFolder, value, length, indent, scriptName);
}

std::string GetBssmapScriptPath(DecodeContext& ctx, const std::string& scriptName) {
    return GetIeScriptPath(GetBssmapState(ctx).tableFolder, scriptName);
}

int GetCurrentBssmapMessageType(DecodeContext& ctx) {
    const BssmapState& s = GetBssmapState(ctx);
    return s.walking ? s.currentMessageType : -1;
}

bool GetBssmapUnderline(DecodeContext& ctx) {
    return GetBssmapState(ctx).underline;
}

void SetBssmapUnderline(DecodeContext& ctx, bool on) {
    GetBssmapState(ctx).underline = on;
}

void ReadBssmapConfig(DecodeContext& ctx, const std::string& path) {
    BssmapState& s = GetBssmapState(ctx);
    const std::string resolved = ResolvePathString(path);
    s.tables.loaded = ReadIeTableFileUnlessFailed(s.tables, kBssmapDialect, resolved,
                                                  FileStampOf(resolved), s.failedRead, s.underline);
}

void ReadBssmapConfigText(DecodeContext& ctx, std::istream& text) {
    BssmapState& s = GetBssmapState(ctx);
    s.failedRead.reset();
    s.tables.loaded = ReadIeTableText(s.tables, kBssmapDialect, text, s.underline);
}

void LoadBssmapConfig(DecodeContext& ctx) {
    BssmapState& s = GetBssmapState(ctx);
    const bool cdma = ctx.Options().GetBSSType() == 1;
    const std::string& path = cdma ? s.cdmaPath : s.gsmPath;
    s.tableFolder = cdma ? s.cdmaFolder : s.gsmFolder;
    s.tables.loaded = LoadIeTableFile(s.tables, kBssmapDialect, path, s.failedRead, s.underline);
    if (!s.tables.loaded && !path.empty()) ReportTableFileFailure(ctx, s.tables.problem, path);
}

void SetBssmapConfigPath(DecodeContext& ctx, int kind, const std::string& value) {
    if (kind != 1 && kind != 2) return;
    BssmapState& s = GetBssmapState(ctx);
    std::string& path = kind == 1 ? s.gsmPath : s.cdmaPath;
    std::string& folder = kind == 1 ? s.gsmFolder : s.cdmaFolder;
    SetIeTablePath(value, kind == 1 ? "\\ICF\\BSS\\GSM" : "\\ICF\\BSS\\CDMA",
                   kind == 1 ? "BSSMAP.ICF" : "CDMABMAP.ICF", path, folder);
}

void ResetBssmapTables(DecodeContext& ctx) {
    BssmapState& s = GetBssmapState(ctx);
    s.tables.loaded = false;
    s.failedRead.reset();
}

void ClearBssmapTables(DecodeContext& ctx) {
    ClearIeTables(GetBssmapState(ctx).tables, kBssmapDialect);
}

}  // namespace quorvan
