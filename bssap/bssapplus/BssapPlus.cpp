#include "bssap/bssapplus/BssapPlus.h"

#include <memory>

#include "bssap/bssmap/BssmapElements.h"
#include "bssap/IeLines.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/Handoff.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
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
    DecodeBssapPlusCgi(ctx.Decoder(), call.index, call.length, std::string(call.indent));
    return 0;
}

// Number 3027: the erroneous message, its message type and the elements it
// holds, walked as a message of that type up to the element's end.
// An erroneous message inside an erroneous message is named but not walked
// again: each level would move only three octets on.
int DecodeErroneousMessage(DecodeContext& ctx, const ParameterCall& call) {
    static thread_local bool walking = false;
    QuorvanDecoder& qd = ctx.Decoder();
    if (call.length <= 0) return 0;
    const BssapPlusState& s = GetBssapPlusState(qd);
    const std::string in1 = IeIndent(call.indent, 1);
    const int type = IeOctet(qd, call.index);
    qd.PrintLine(in1, "Erroneous Message Type",
                 std::to_string(type) + ", " +
                     config::Upper(s.tables.messageName[static_cast<std::size_t>(type)]));
    if (call.length > 1 && !walking) {
        walking = true;
        const std::unique_ptr<bool, void (*)(bool*)> reset(&walking, [](bool* w) { *w = false; });
        DecodeIeSequence(qd, Engine(s), type, call.index + 1, call.index + call.length - 1, in1, 0);
    }
    return 0;
}

}  // namespace

BssapPlusState& GetBssapPlusState(QuorvanDecoder& qd) {
    return qd.Module<BssapPlusState>();
}

void DecodeBssapPlus(QuorvanDecoder& qd, std::int16_t index, const std::string& indent) {
    PrepareBssapPlusTables(qd);
    const BssapPlusState& s = GetBssapPlusState(qd);
    if (!s.tables.loaded) {
        ReportIeTablesNotLoaded(qd, kNotLoaded);
        return;
    }
    // The name stays set after the message.
    qd.SetProtocolName(kProtocolName);
    const int i = index;
    const int length = IeOctet(qd, i);
    qd.PrintLine(indent + " ", "Length Indicator",
                 "0x" + IeOctetHex(qd, i) + ", " + std::to_string(length));
    const int type = IeOctet(qd, i + 1);
    qd.PrintLine(" ", "Message Type",
                 std::to_string(type) + ", " +
                     config::Upper(s.tables.messageName[static_cast<std::size_t>(type)]));
    DecodeBssapPlusIeSequence(qd, type, i + 2, indent + " ", 0);
}

void PrepareBssapPlusTables(QuorvanDecoder& qd) {
    if (!GetBssapPlusState(qd).tables.loaded) LoadBssapPlusConfig(qd);
}

void DecodeBssapPlusIeSequence(QuorvanDecoder& qd, int messageType, int first,
                               const std::string& indent, int direction) {
    const BssapPlusState& s = GetBssapPlusState(qd);
    DecodeIeSequence(qd, Engine(s), messageType, first, qd.Get_SIFLastOctet(), indent, direction);
}

int DecodeBssapPlusIe(QuorvanDecoder& qd, const IeSetupEntry& entry, int index,
                      const std::string& indent) {
    return DecodeIe(qd, Engine(GetBssapPlusState(qd)), entry, index, indent);
}

void RunBssapPlusIeScript(QuorvanDecoder& qd, int index, int length, const std::string& indent,
                          const std::string& scriptName) {
    RunIeScript(qd, GetBssapPlusState(qd).tableFolder, index, length, indent, scriptName);
}

std::string GetBssapPlusScriptPath(QuorvanDecoder& qd, const std::string& scriptName) {
    return GetIeScriptPath(GetBssapPlusState(qd).tableFolder, scriptName);
}

int DecodeBssapPlusCgi(QuorvanDecoder& qd, int index, int length, const std::string& indent) {
    if (length == kGsCgiLength) {
        PrintCgi(qd, indent + " ", "CGI", index);
        return index + length;
    }
    if (length != kCgiLength) return index + length;
    const int o1 = IeOctet(qd, index);
    const int o2 = IeOctet(qd, index + 1);
    const int o3 = IeOctet(qd, index + 2);
    std::string text{IeHexDigit(o1), IeHexDigit(o1 >> 4), IeHexDigit(o2), '-'};
    if (qd.GetMtp3Standard() == 1) text += IeHexDigit(o2 >> 4);
    text += IeHexDigit(o3);
    text += IeHexDigit(o3 >> 4);
    const int lac = IeOctets16(qd, index + 3);
    IeOctet(qd, index + 5);  // read, not shown
    const int ci = IeOctets16(qd, index + 6);
    text += "-" + std::to_string(lac) + "-" + std::to_string(ci);
    qd.PrintLine(indent + " ", "CGI", text);
    return index + length;
}

void PrintBssapPlusHexOctets(QuorvanDecoder& qd, int index, int length, const std::string& indent) {
    qd.Print_Hex_Octets(index, length, indent);
}

void ReadBssapPlusConfig(QuorvanDecoder& qd, const std::string& path) {
    BssapPlusState& s = GetBssapPlusState(qd);
    bool underline = false;  // not a keyword of this file
    const std::string resolved = ResolvePathString(path);
    s.tables.loaded = ReadIeTableFileUnlessFailed(s.tables, kBssapPlusDialect, resolved,
                                                  FileStampOf(resolved), s.failedRead, underline);
}

void ReadBssapPlusConfigText(QuorvanDecoder& qd, std::istream& text) {
    BssapPlusState& s = GetBssapPlusState(qd);
    bool underline = false;  // not a keyword of this file
    s.failedRead.reset();
    s.tables.loaded = ReadIeTableText(s.tables, kBssapPlusDialect, text, underline);
}

void LoadBssapPlusConfig(QuorvanDecoder& qd) {
    BssapPlusState& s = GetBssapPlusState(qd);
    const bool cdma = qd.GetBSSType() == 1;
    const std::string& path = cdma ? s.cdmaPath : s.gsmPath;
    s.tableFolder = cdma ? s.cdmaFolder : s.gsmFolder;
    bool underline = false;  // not a keyword of this file
    s.tables.loaded = LoadIeTableFile(s.tables, kBssapPlusDialect, path, s.failedRead, underline);
}

void SetBssapPlusConfigPath(QuorvanDecoder& qd, int kind, const std::string& value) {
    if (kind != 1 && kind != 2) return;
    BssapPlusState& s = GetBssapPlusState(qd);
    std::string& path = kind == 1 ? s.gsmPath : s.cdmaPath;
    std::string& folder = kind == 1 ? s.gsmFolder : s.cdmaFolder;
    SetIeTablePath(value, kind == 1 ? "\\ICF\\BSS\\GSM" : "\\ICF\\BSS\\CDMA",
                   kind == 1 ? "BSSAPP.ICF" : "CDMABSSP.ICF", path, folder);
}

void ClearBssapPlusTables(QuorvanDecoder& qd) {
    ClearIeTables(GetBssapPlusState(qd).tables, kBssapPlusDialect);
}

void RegisterBssapPlusDecoders() {
    RegisterDecodeNumber(kBssapPlusDispatcher, kCgiNumber, DecodeCgiByNumber);
    RegisterDecodeNumber(kBssapPlusDispatcher, kErroneousMessageNumber, DecodeErroneousMessage);
    RegisterBssapPlusElementDecoders();
}

}  // namespace quorvan
