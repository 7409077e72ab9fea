#include "bssap/bssmap/Bssmap.h"

#include "bssap/dtap/Dtap.h"
#include "framework/Conversions.h"
#include "framework/FieldPrinter.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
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
bool TablesReady(QuorvanDecoder& qd) {
    PrepareBssmapTables(qd);
    return GetBssmapState(qd).tables.loaded;
}

// "Message Type" at one blank, and its "=" underline.
void PrintMessageType(QuorvanDecoder& qd, int type) {
    const BssmapState& s = GetBssmapState(qd);
    const std::string value = std::to_string(type) + ", " +
                              config::Upper(s.tables.messageName[static_cast<std::size_t>(type)]);
    constexpr std::string_view kLabel = "Message Type";
    qd.PrintLine(" ", kLabel, value);
    if (s.underline)
        qd.PrintLine(" ", std::string(kLabel.size(), '='), std::string(value.size(), '='));
}

}  // namespace

BssmapState& GetBssmapState(QuorvanDecoder& qd) {
    return qd.Module<BssmapState>();
}

void DecodeBssap(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                 const std::string& indent, const std::string& callerWord) {
    const int i = index;
    const OctetView header = CellView(qd, i);
    const bool dtap = CellView(qd, i + 1).Bits(0, 0, 1) == 1;
    qd.SetProtocolName(dtap ? "DTAP" : "BSSMAP");
    qd.PrintLine(indent, "BSSAP Protocol : ", "", 0);
    const std::string inner = indent + " ";
    qd.PrintLine(inner, "Length indicator", std::to_string(header.ReadAt(0).value_or(0)));
    qd.PrintLine(inner, "Discrimination parameter",
                 CellView(qd, i + 1).BitmapAndDecimal(0, 0, 0) +
                     (dtap ? ", Transparent" : ", Not transparent"));
    qd.PrintLine(inner, "Spare", CellView(qd, i + 1).BitMap(0, 1, 7));
    qd.PrintLine(inner, "BSSAP", dtap ? "DTAP" : "BSSMAP");
    if (dtap) {
        PrintDlciLines(qd, i + 2, inner);
        DecodeDtap(qd, static_cast<std::int16_t>(i + 3), static_cast<std::int16_t>(length - 3), " ",
                   0, callerWord);
    } else {
        DecodeBssmapMessage(qd, static_cast<std::int16_t>(i + 2), indent);
    }
    qd.SetProtocolName("");
}

void PrintDlciLines(QuorvanDecoder& qd, int index, const std::string& indent) {
    qd.PrintLine(indent, "DLCI - Data Link Connection Identification",
                 CellView(qd, index).BitmapAndHex(0, 0, 7));
    const bool sapiZero = CellView(qd, index).Bits(0, 0, 3) == 0;
    qd.PrintLine(indent, " SAPI - Service Access Point Identifier ",
                 CellView(qd, index).BitmapAndDecimal(0, 0, 2) + (sapiZero ? " = CC, MM, RR" : ""));
    qd.PrintLine(indent, " Spare", CellView(qd, index).BitmapAndDecimal(0, 3, 5));
    qd.PrintLine(indent, " C-Bits", CellView(qd, index).BitmapAndDecimal(0, 6, 7));
}

void DecodeBssmapMessage(QuorvanDecoder& qd, std::int16_t index, const std::string& indent) {
    if (!TablesReady(qd)) {
        ReportIeTablesNotLoaded(qd, kNotLoaded);
        return;
    }
    const int i = index;
    const int length = CellView(qd, i).ReadAt(0).value_or(0);
    qd.PrintLine(indent + " ", "Length Indicator",
                 "0x" + TwoHexDigits(length) + ", " + std::to_string(length));
    const int type = CellView(qd, i + 1).ReadAt(0).value_or(0);
    PrintMessageType(qd, type);
    BssmapState& s = GetBssmapState(qd);
    s.currentMessageType = static_cast<std::int16_t>(type);
    s.walking = true;
    DecodeBssmapIeSequence(qd, type, i + 2, i + length, indent + " ", 0);
    s.walking = false;
}

void DecodeBssmapMessageForScript(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                                  const std::string& indent) {
    if (!TablesReady(qd)) return;
    const std::string previous = qd.SetProtocolName("BSSMAP");
    const int type = CellView(qd, index).ReadAt(0).value_or(0);
    PrintMessageType(qd, type);
    DecodeBssmapIeSequence(qd, type, index + 1, index + length, indent + " ", 0);
    qd.SetProtocolName(previous);
}

void PrepareBssmapTables(QuorvanDecoder& qd) {
    if (!GetBssmapState(qd).tables.loaded) LoadBssmapConfig(qd);
}

void DecodeBssmapIeSequence(QuorvanDecoder& qd, int messageType, int first, int last,
                            const std::string& indent, int direction) {
    BssmapState& s = GetBssmapState(qd);
    DecodeIeSequence(qd, Engine(s), messageType, first, last, indent, direction);
}

int DecodeBssmapIe(QuorvanDecoder& qd, const IeSetupEntry& entry, int index,
                   const std::string& indent) {
    BssmapState& s = GetBssmapState(qd);
    return DecodeIe(qd, Engine(s), entry, index, indent);
}

void RunBssmapIeScript(QuorvanDecoder& qd, int index, int length, const std::string& indent,
                       const std::string& scriptName) {
    RunIeScript(qd, GetBssmapState(qd).tableFolder, index, length, indent, scriptName);
}

std::string GetBssmapScriptPath(QuorvanDecoder& qd, const std::string& scriptName) {
    return GetIeScriptPath(GetBssmapState(qd).tableFolder, scriptName);
}

int GetCurrentBssmapMessageType(QuorvanDecoder& qd) {
    const BssmapState& s = GetBssmapState(qd);
    return s.walking ? s.currentMessageType : -1;
}

bool GetBssmapUnderline(QuorvanDecoder& qd) {
    return GetBssmapState(qd).underline;
}

void SetBssmapUnderline(QuorvanDecoder& qd, bool on) {
    GetBssmapState(qd).underline = on;
}

void ReadBssmapConfig(QuorvanDecoder& qd, const std::string& path) {
    BssmapState& s = GetBssmapState(qd);
    const std::string resolved = ResolvePathString(path);
    s.tables.loaded = ReadIeTableFileUnlessFailed(s.tables, kBssmapDialect, resolved,
                                                  FileStampOf(resolved), s.failedRead, s.underline);
}

void ReadBssmapConfigText(QuorvanDecoder& qd, std::istream& text) {
    BssmapState& s = GetBssmapState(qd);
    s.failedRead.reset();
    s.tables.loaded = ReadIeTableText(s.tables, kBssmapDialect, text, s.underline);
}

void LoadBssmapConfig(QuorvanDecoder& qd) {
    BssmapState& s = GetBssmapState(qd);
    const bool cdma = qd.GetBSSType() == 1;
    const std::string& path = cdma ? s.cdmaPath : s.gsmPath;
    s.tableFolder = cdma ? s.cdmaFolder : s.gsmFolder;
    s.tables.loaded = LoadIeTableFile(s.tables, kBssmapDialect, path, s.failedRead, s.underline);
}

void SetBssmapConfigPath(QuorvanDecoder& qd, int kind, const std::string& value) {
    if (kind != 1 && kind != 2) return;
    BssmapState& s = GetBssmapState(qd);
    std::string& path = kind == 1 ? s.gsmPath : s.cdmaPath;
    std::string& folder = kind == 1 ? s.gsmFolder : s.cdmaFolder;
    SetIeTablePath(value, kind == 1 ? "\\ICF\\BSS\\GSM" : "\\ICF\\BSS\\CDMA",
                   kind == 1 ? "BSSMAP.ICF" : "CDMABMAP.ICF", path, folder);
}

void ResetBssmapTables(QuorvanDecoder& qd) {
    BssmapState& s = GetBssmapState(qd);
    s.tables.loaded = false;
    s.failedRead.reset();
}

void ClearBssmapTables(QuorvanDecoder& qd) {
    ClearIeTables(GetBssmapState(qd).tables, kBssmapDialect);
}

}  // namespace quorvan
