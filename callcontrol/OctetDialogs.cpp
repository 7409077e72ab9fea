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
#include "framework/QuorvanDecoder.h"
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

void ShowBox(QuorvanDecoder& qd, std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    qd.Ui().ShowMessage(box);
}

void ClearPane(QuorvanDecoder& qd, const ClearOutputPane& clearPane) {
    if (clearPane) {
        clearPane();
    } else {
        qd.Ui().ShowOutputText({});
    }
}

void PrintPlainLines(QuorvanDecoder& qd, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) qd.PrintPlain(line);
}

// The octets placed from `first` on, the buffer emptied before.
void LoadOctets(QuorvanDecoder& qd, const std::vector<int>& octets, int first) {
    qd.ClearMessageBuffer();
    for (std::size_t k = 0; k < octets.size(); ++k) {
        qd.SetOctetDecimal(first + static_cast<int>(k), octets[k]);
    }
}

// The GSM decoder of the BSSAP family, or nothing while none is registered:
// either way the index after the contents.
int DecodeGsmBearerCapability(QuorvanDecoder& qd, int index, int length, std::string_view indent) {
    const DecodeNumberDecoder decoder =
        FindDecodeNumber(kDtapElementDispatcher, kGsmBearerCapabilityNumber);
    if (decoder == nullptr) return index + length;
    DecodeContext ctx(qd);
    return decoder(ctx, {.index = index, .length = length, .indent = indent});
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

void DecodeBearerCapability(QuorvanDecoder& qd, std::string_view text, BearerCapabilityMode mode,
                            const ClearOutputPane& clearPane) {
    const std::string hex = config::Upper(RemoveSpacesMakeTwoCharOctets(RemoveDelimiters(text)));
    if (IsHexString(hex) == 0) {
        ShowBox(qd, "Error : Input data '" + std::string(text) + "' contains non Hex digits.");
        return;
    }
    if (hex.empty()) {
        ShowBox(qd, "Error : Input has no data");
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

    qd.SetOutputToFile(-1);
    qd.DateAndTimeStamp();
    if (mode == BearerCapabilityMode::kPlmn) {
        ClearPane(qd, clearPane);
        PrintPlainLines(qd, {"", "Start", ""});
        qd.PrintPlain("GSM Bearer Capability : " + headline);
        qd.PrintPlain("");
        qd.SetProtocolName("PLMN");
        LoadOctets(qd, octets, 1);
        qd.SetOctetDecimal(0, n & 0xFF);
        DecodeGsmBearerCapability(qd, 1, n, " ");
        qd.SetProtocolName("");
    } else if (mode == BearerCapabilityMode::kIsdn) {
        ClearPane(qd, clearPane);
        const bool ansi = qd.GetMtp3Standard() == kAnsiStandard;
        PrintPlainLines(qd, {"", "Start", ""});
        qd.PrintPlain(
            (ansi ? "ANSI - ISDN Bearer Capability : " : "ITU - ISDN Bearer Capability : ") +
            headline);
        qd.PrintPlain("");
        qd.SetPrintAlignLeft(0);
        qd.SetProtocolName("ISDN");
        LoadOctets(qd, octets, 0);
        if (ansi) {
            DecodeAnsiUserServiceInfo(qd, 0, n);
        } else {
            DecodeItuUserServiceInfo(qd, 0, n, "");
        }
        qd.SetProtocolName("");
        qd.SetPrintAlignLeft(-1);
    } else {
        qd.SetOutputToFile(0);
        return;
    }
    PrintPlainLines(qd, {"", "", "Finish", ""});
    qd.SetOutputToFile(0);
}

void DecodeWendrikOctets(QuorvanDecoder& qd, std::string_view text,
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
            ShowBox(qd, "Invalid Hex octet : '" + token + "'");
            return;
        }
        octets.push_back(static_cast<int>(Hex2Decimal(token)));
        at = line.find_first_not_of(' ', end);
    } while (at != std::string::npos);
    if (std::cmp_greater(octets.size(), kBufferOctets)) octets.resize(kBufferOctets);
    const int n = static_cast<int>(octets.size());

    ClearPane(qd, clearPane);
    qd.SetOutputToFile(-1);
    qd.DateAndTimeStamp();
    PrintPlainLines(qd, {"", "Start", "", ""});
    qd.SetPrintAlignLeft(0);
    qd.SetProtocolName("WENDRIK");
    LoadOctets(qd, octets, 0);
    qd.PrintLine(" ", "", "");
    qd.PrintLine(" ", "", "");
    qd.PrintLine(" ", "Total Octets", std::to_string(n));
    qd.HexDump(0, n - 1, "DATA", 0, "", -1);
    qd.PrintLine(" ", "", "");
    qd.PrintLine(" ", "", "");
    const std::string version = CellView(qd, 0).BitmapAndDecimal(0, 0, 7);
    qd.PrintLine(
        " ", "Wendrik Version",
        version + ", " +
            std::string(LookupText(kWendrikVersions, octets[0], "Unknown Wendrik version")));
    qd.PrintLine(" ", "Length Indicator", CellView(qd, 1).BitmapAndDecimal(0, 0, 7));
    qd.Set_SIFLastOctet(n - 1);
    qd.Set_MTP_SIFLastOctet(n - 1);
    DecodeCallControlMessage(qd, 1, session::ProgramPath("ICF/WENDRIK/WENDRIK.ICF").string(),
                             "WENDRIK", 0, 0);
    qd.SetProtocolName("");
    qd.SetPrintAlignLeft(-1);
    PrintPlainLines(qd, {"", "", "Finish", ""});
    qd.SetOutputToFile(0);
}

}  // namespace quorvan
