#include "bssap/Btap.h"

#include "bssap/IeLines.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

constexpr IeDialect kBtapDialect{":BTAP", false, kIeCodes};

// Numbers from 7000 on have no decoder: the element shows its name and
// length lines only.
constexpr IeNumberRoute kBtapRoutes[] = {
    {0, IeNumberTable::kBssmap},
    {2000, IeNumberTable::kDtap},
    {3000, IeNumberTable::kBssapPlus},
    {7000, IeNumberTable::kNone},
};

constexpr std::string_view kNotLoaded = "Error : BTAP COnfiguration not loaded.";
constexpr std::string_view kFileName = "BTAP.ICF";
constexpr std::string_view kFolder = "\\ICF\\BTAP";  // below the program folder

IeEngine Engine(const BtapState& s) {
    return IeEngine{&s.tables, kBtapRoutes, false, s.tableFolder};
}

}  // namespace

BtapState& GetBtapState(DecodeContext& ctx) {
    return ctx.Module<BtapState>();
}

void DecodeBtap(DecodeContext& ctx, const OctetView& octets, int length,
                const std::string& indent) {
    BtapState& s = GetBtapState(ctx);
    if (!s.tables.loaded) LoadBtapConfig(ctx);
    if (!s.tables.loaded) {
        ReportIeTablesNotLoaded(ctx, kNotLoaded);
        return;
    }
    // The transparency octet, the message length and the message type.
    const OctetView head = IeFirst(IeAfter(octets, 1), 3);
    const int transparent = IeOctet(head, 0);
    const int messageLength = IeOctet(head, 1);
    const int type = IeOctet(head, 2);
    const std::string name = s.tables.messageDefined[static_cast<std::size_t>(type)]
                                 ? s.tables.messageName[static_cast<std::size_t>(type)]
                                 : std::string();
    const bool connectionOriented = name.starts_with("CO ");
    if (!connectionOriented && !name.starts_with("CL ")) return;
    if (transparent != 0 || length != messageLength + 2) return;
    const ProtocolNameScope protocol(ctx, "BTAP");
    ctx.Printer().PrintLine("", "", "");
    const std::string inner = indent + " ";
    if (connectionOriented) {
        ctx.Printer().PrintLine(inner, "BTAP Version", "0, version 1");
    } else {
        ctx.Printer().PrintLine(inner, "Transparent", "0");
    }
    ctx.Printer().PrintLine(inner, "Message Length", std::to_string(messageLength));
    ctx.Printer().PrintLine(inner, "MESSAGE TYPE", config::Upper(name.substr(3)));
    SetCurrentBtapMessageType(ctx, type);
    // The message length counts the two octets before the message type.
    DecodeBtapIeSequence(ctx, IeAfter(octets, 4), messageLength - 1, inner, 0);
}

void LoadBtapConfig(DecodeContext& ctx) {
    BtapState& s = GetBtapState(ctx);
    s.fileName = kFileName;
    s.tableFolder = kFolder;
    const std::string path = s.tableFolder + "\\" + s.fileName;
    if (FileExists(ResolvePathString(path))) {
        ReadBtapConfig(ctx, path);
    } else {
        s.tables.loaded = false;
    }
}

void ReadBtapConfig(DecodeContext& ctx, const std::string& path) {
    BtapState& s = GetBtapState(ctx);
    bool underline = false;  // not a keyword of this file
    s.tables.loaded = false;
    s.tables.loaded = ReadIeTableFile(s.tables, kBtapDialect, path, underline);
}

void ClearBtapTables(DecodeContext& ctx) {
    ClearIeTables(GetBtapState(ctx).tables, kBtapDialect);
}

void SetCurrentBtapMessageType(DecodeContext& ctx, int messageType) {
    GetBtapState(ctx).currentMessageType = static_cast<std::int16_t>(messageType);
}

int GetCurrentBtapMessageType(DecodeContext& ctx) {
    return GetBtapState(ctx).currentMessageType;
}

void DecodeBtapIeSequence(DecodeContext& ctx, const OctetView& octets, int count,
                          const std::string& indent, int direction) {
    const BtapState& s = GetBtapState(ctx);
    DecodeIeSequence(ctx, Engine(s), s.currentMessageType, octets, count, indent, direction);
}

int DecodeBtapIe(DecodeContext& ctx, const IeSetupEntry& entry, const OctetView& octets,
                 const std::string& indent) {
    return DecodeIe(ctx, Engine(GetBtapState(ctx)), entry, octets, indent);
}

void RunBtapIeScript(DecodeContext& ctx, const OctetView& value, int length,
                     const std::string& indent, const std::string& scriptName) {
    RunIeScript(ctx, GetBtapState(ctx).tableFolder, value, length, indent, scriptName);
}

std::string GetBtapScriptPath(DecodeContext& ctx, const std::string& scriptName) {
    return GetIeScriptPath(GetBtapState(ctx).tableFolder, scriptName);
}

}  // namespace quorvan
