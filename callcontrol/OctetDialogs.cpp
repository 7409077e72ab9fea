#include "callcontrol/OctetDialogs.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "callcontrol/CallControlEngine.h"
#include "callcontrol/isup/IsupAnsiDecoders.h"
#include "callcontrol/isup/IsupItuDecoders.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/Handoff.h"
#include "framework/MessageContext.h"
#include "framework/OctetBuffer.h"
#include "framework/OutputPrinter.h"
#include "framework/ValueText.h"
#include "framework/config/ConfigText.h"
#include "framework/session/SessionText.h"

namespace quorvan {
namespace {

constexpr int kAnsiStandard = 1;
// The octets that fit the message buffer (cells 0 to 4095).
constexpr int kBufferOctets = kOctetBufferClearCells;

constexpr ValueText kWendrikVersions[] = {
    {0, "Wendrik 1.0"},
    {16, "Wendrik 2.0"},
    {17, "Wendrik 2.1"},
};

void ShowBox(DecodeContext& ctx, std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    ctx.Reports().ShowMessage(box);
}

void ClearPane(DecodeContext& ctx, const ClearOutputPane& clearPane) {
    if (clearPane) {
        clearPane();
    } else {
        ctx.Reports().Ui().ShowOutputText({});
    }
}

void PrintPlainLines(DecodeContext& ctx, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) ctx.Printer().PrintPlain(line);
}

// The octets placed from `first` on, the buffer emptied before.
void LoadOctets(DecodeContext& ctx, const std::vector<int>& octets, int first) {
    ctx.Buffer().ClearMessageBuffer();
    for (std::size_t k = 0; k < octets.size(); ++k) {
        ctx.Buffer().SetOctetDecimal(first + static_cast<int>(k), octets[k]);
    }
}

// The contents, through the GSM decoder of the BSSAP family; nothing while
// none is registered.
void DecodeGsmBearerCapability(DecodeContext& ctx, const OctetView& contents,
                               std::string_view indent) {
    const DecodeNumberDecoder decoder =
        FindDecodeNumber(kDtapElementDispatcher, kGsmBearerCapabilityNumber);
    if (decoder == nullptr) return;
    decoder(ctx, {.octets = contents, .indent = indent});
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Every occurrence of `from` replaced by one blank.
void BlankOut(std::string& text, std::string_view from) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
        text.replace(at, from.size(), " ");
    }
}

}  // namespace

void DecodeBearerCapability(DecodeContext& ctx, std::string_view text, BearerCapabilityMode mode,
                            const ClearOutputPane& clearPane) {
    const std::string hex = config::Upper(RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(text)));
    if (IsHexString(hex) == 0) {
        ShowBox(ctx, "Error : Input data '" + std::string(text) + "' contains non Hex digits.");
        return;
    }
    if (hex.empty()) {
        ShowBox(ctx, "Error : Input has no data");
        return;
    }
    std::vector<int> octets;
    std::string headline;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
        octets.push_back(static_cast<int>(Hex2Decimal(hex.substr(k, 2))));
        if (!headline.empty()) headline += ' ';
        headline += hex.substr(k, 2);
    }
    // PLMN puts the count before the octets.
    if (std::cmp_greater_equal(octets.size(), kBufferOctets)) octets.resize(kBufferOctets - 1);
    const int n = static_cast<int>(octets.size());

    ctx.Printer().SetOutputToFile(-1);
    ctx.Printer().DateAndTimeStamp();
    if (mode == BearerCapabilityMode::kPlmn) {
        ClearPane(ctx, clearPane);
        PrintPlainLines(ctx, {"", "Start", ""});
        ctx.Printer().PrintPlain("GSM Bearer Capability : " + headline);
        ctx.Printer().PrintPlain("");
        ctx.Printer().SetProtocolName("PLMN");
        LoadOctets(ctx, octets, 1);
        ctx.Buffer().SetOctetDecimal(0, n & 0xFF);
        DecodeGsmBearerCapability(ctx, OctetView(ctx.Buffer(), 1, 1 + n), " ");
        ctx.Printer().SetProtocolName("");
    } else if (mode == BearerCapabilityMode::kIsdn) {
        ClearPane(ctx, clearPane);
        const bool ansi = ctx.Message().GetMtp3Standard() == kAnsiStandard;
        PrintPlainLines(ctx, {"", "Start", ""});
        ctx.Printer().PrintPlain(
            (ansi ? "ANSI - ISDN Bearer Capability : " : "ITU - ISDN Bearer Capability : ") +
            headline);
        ctx.Printer().PrintPlain("");
        ctx.Printer().SetPrintAlignLeft(0);
        ctx.Printer().SetProtocolName("ISDN");
        LoadOctets(ctx, octets, 0);
        const OctetView laid = CellRange(ctx.Buffer(), 0, kToBufferEnd);
        if (ansi) {
            DecodeAnsiUserServiceInfo(ctx, laid, n);
        } else {
            DecodeItuUserServiceInfo(ctx, laid, n, "");
        }
        ctx.Printer().SetProtocolName("");
        ctx.Printer().SetPrintAlignLeft(-1);
    } else {
        ctx.Printer().SetOutputToFile(0);
        return;
    }
    PrintPlainLines(ctx, {"", "", "Finish", ""});
    ctx.Printer().SetOutputToFile(0);
}

void DecodeWendrikOctets(DecodeContext& ctx, std::string_view text,
                         const ClearOutputPane& clearPane) {
    std::string line = std::string(TrimText(text, " ")) + " ";
    for (const std::string_view delimiter : {",", ";", "H'", "\n", "\r"}) BlankOut(line, delimiter);
    line = config::Upper(line);

    // Runs of blanks separate the tokens; an input without any token is one
    // empty token.
    std::vector<int> octets;
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos) at = 0;
    do {
        const std::size_t end = line.find(' ', at);
        const std::string token = line.substr(at, end - at);
        const bool valid = !token.empty() && token.size() <= 2 &&
                           std::all_of(token.begin(), token.end(), IsHexDigit);
        if (!valid) {
            ShowBox(ctx, "Invalid Hex octet : '" + token + "'");
            return;
        }
        octets.push_back(static_cast<int>(Hex2Decimal(token)));
        at = line.find_first_not_of(' ', end);
    } while (at != std::string::npos);
    if (std::cmp_greater(octets.size(), kBufferOctets)) octets.resize(kBufferOctets);
    const int n = static_cast<int>(octets.size());

    ClearPane(ctx, clearPane);
    ctx.Printer().SetOutputToFile(-1);
    ctx.Printer().DateAndTimeStamp();
    PrintPlainLines(ctx, {"", "Start", "", ""});
    ctx.Printer().SetPrintAlignLeft(0);
    ctx.Printer().SetProtocolName("WENDRIK");
    LoadOctets(ctx, octets, 0);
    ctx.Printer().PrintLine(" ", "", "");
    ctx.Printer().PrintLine(" ", "", "");
    ctx.Printer().PrintLine(" ", "Total Octets", std::to_string(n));
    ctx.Printer().HexDump(0, n - 1, "DATA", 0, "", -1);
    ctx.Printer().PrintLine(" ", "", "");
    ctx.Printer().PrintLine(" ", "", "");
    // The octets as placed, the emptied cells after them included.
    const OctetView placed(ctx.Buffer(), 0, kBufferOctets);
    const std::string version = placed.BitmapAndDecimal(0, 0, 7);
    ctx.Printer().PrintLine(
        " ", "Wendrik Version",
        version + ", " +
            std::string(LookupText(kWendrikVersions, octets[0], "Unknown Wendrik version")));
    ctx.Printer().PrintLine(" ", "Length Indicator", placed.BitmapAndDecimal(1, 0, 7));
    ctx.Message().Set_SIFLastOctet(n - 1);
    ctx.Message().Set_MTP_SIFLastOctet(n - 1);
    DecodeCallControlMessage(ctx, MessageView(ctx, 2),
                             session::ProgramPath("ICF/WENDRIK/WENDRIK.ICF").string(), "WENDRIK", 0,
                             0);
    ctx.Printer().SetProtocolName("");
    ctx.Printer().SetPrintAlignLeft(-1);
    PrintPlainLines(ctx, {"", "", "Finish", ""});
    ctx.Printer().SetOutputToFile(0);
}

}  // namespace quorvan
