#include "bssap/Btap.h"

#include "bssap/IeLines.h"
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

BtapState& GetBtapState(QuorvanDecoder& qd) {
    return qd.Module<BtapState>();
}

void DecodeBtap(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                const std::string& indent) {
    BtapState& s = GetBtapState(qd);
    if (!s.tables.loaded) LoadBtapConfig(qd);
    if (!s.tables.loaded) {
        ReportIeTablesNotLoaded(qd, kNotLoaded);
        return;
    }
    const int i = index;
    const int transparent = IeOctet(qd, i + 1);
    const int messageLength = IeOctet(qd, i + 2);
    const int type = IeOctet(qd, i + 3);
    const std::string name = s.tables.messageDefined[static_cast<std::size_t>(type)]
                                 ? s.tables.messageName[static_cast<std::size_t>(type)]
                                 : std::string();
    const bool connectionOriented = name.starts_with("CO ");
    if (!connectionOriented && !name.starts_with("CL ")) return;
    if (transparent != 0 || length != messageLength + 2) return;
    const ProtocolNameScope protocol(qd, "BTAP");
    qd.PrintLine("", "", "");
    const std::string inner = indent + " ";
    if (connectionOriented) {
        qd.PrintLine(inner, "BTAP Version", "0, version 1");
    } else {
        qd.PrintLine(inner, "Transparent", "0");
    }
    qd.PrintLine(inner, "Message Length", std::to_string(messageLength));
    qd.PrintLine(inner, "MESSAGE TYPE", config::Upper(name.substr(3)));
    SetCurrentBtapMessageType(qd, type);
    DecodeBtapIeSequence(qd, i + 4, i + 2 + messageLength, inner, 0);
}

void LoadBtapConfig(QuorvanDecoder& qd) {
    BtapState& s = GetBtapState(qd);
    s.fileName = kFileName;
    s.tableFolder = kFolder;
    const std::string path = s.tableFolder + "\\" + s.fileName;
    if (FileExists(ResolvePathString(path))) {
        ReadBtapConfig(qd, path);
    } else {
        s.tables.loaded = false;
    }
}

void ReadBtapConfig(QuorvanDecoder& qd, const std::string& path) {
    BtapState& s = GetBtapState(qd);
    bool underline = false;  // not a keyword of this file
    s.tables.loaded = false;
    s.tables.loaded = ReadIeTableFile(s.tables, kBtapDialect, path, underline);
}

void ClearBtapTables(QuorvanDecoder& qd) {
    ClearIeTables(GetBtapState(qd).tables, kBtapDialect);
}

void SetCurrentBtapMessageType(QuorvanDecoder& qd, int type) {
    GetBtapState(qd).currentMessageType = static_cast<std::int16_t>(type);
}

int GetCurrentBtapMessageType(QuorvanDecoder& qd) {
    return GetBtapState(qd).currentMessageType;
}

void DecodeBtapIeSequence(QuorvanDecoder& qd, int first, int last, const std::string& indent,
                          int direction) {
    const BtapState& s = GetBtapState(qd);
    DecodeIeSequence(qd, Engine(s), s.currentMessageType, first, last, indent, direction);
}

int DecodeBtapIe(QuorvanDecoder& qd, const IeSetupEntry& entry, int index,
                 const std::string& indent) {
    return DecodeIe(qd, Engine(GetBtapState(qd)), entry, index, indent);
}

void RunBtapIeScript(QuorvanDecoder& qd, int index, int length, const std::string& indent,
                     const std::string& scriptName) {
    RunIeScript(qd, GetBtapState(qd).tableFolder, index, length, indent, scriptName);
}

std::string GetBtapScriptPath(QuorvanDecoder& qd, const std::string& scriptName) {
    return GetIeScriptPath(GetBtapState(qd).tableFolder, scriptName);
}

}  // namespace quorvan
