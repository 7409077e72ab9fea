#include "paraminterp/gcp/GcpBerValue.h"

#include "framework/Conversions.h"
#include "framework/DecodeReports.h"

namespace quorvan {
namespace {

// The value of the whole octet at the text's front (the caller checked
// that two characters are there).
std::int16_t FrontOctet(std::string_view text) {
    return static_cast<std::int16_t>(Hex2Decimal(text.substr(0, 2)) & 0xFF);
}

constexpr std::size_t kOctet = 2;

}  // namespace

bool SplitBerTagAndLength(std::int16_t& tag, std::int16_t& length, std::string& text,
                          DecodeReports& reports) {
    tag = 0;
    length = 0;
    if (text.size() < 3) return false;
    tag = FrontOctet(text);
    if (tag >= 32) return false;
    text.erase(0, kOctet);
    // Only whole octets are read: a cut text stops with what was read.
    if (text.size() < kOctet) return false;
    length = FrontOctet(text);
    if (length < 128) {
        text.erase(0, kOctet);
        return true;
    }
    if (length == 128) {
        if (text.size() < 3 * kOctet || !text.ends_with("0000")) return false;
        text.erase(0, kOctet);
        text.erase(text.size() - 2 * kOctet);
        length = static_cast<std::int16_t>(text.size() / 2);
        return true;
    }
    if (length == 129) {
        if (text.size() < 2 * kOctet) return false;
        text.erase(0, kOctet);
        length = FrontOctet(text);
        text.erase(0, kOctet);
        if (length < 128) {
            platform::MessageBox box;
            box.text = "Error : Invalid coding of contents length for ASN.1 BER";
            reports.ShowMessage(box);
        }
        return true;
    }
    if (length == 130 && text.size() >= 3 * kOctet) {
        const std::int32_t value = Hex2Decimal(std::string_view(text).substr(kOctet, 2 * kOctet));
        // A length beyond the 16-bit signed range is no value a decoder
        // reads: it stays as three or more length octets do.
        if (value <= 0x7FFF) {
            text.erase(0, 3 * kOctet);
            length = static_cast<std::int16_t>(value);
            return true;
        }
    }
    return false;
}

}  // namespace quorvan
