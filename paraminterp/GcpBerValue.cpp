#include "paraminterp/GcpBerValue.h"

#include "framework/Conversions.h"
#include "platform/UserInterface.h"

namespace quorvan {

bool SplitBerTagAndLength(std::int16_t& tag, std::int16_t& length, std::string& text,
                          platform::UserInterface& ui) {
    tag = 0;
    length = 0;
    if (text.size() < 3) return false;
    tag = static_cast<std::int16_t>(Hex2Decimal(std::string_view(text).substr(0, 2)) & 0xFF);
    if (tag >= 32) return false;
    text.erase(0, 2);
    length = static_cast<std::int16_t>(Hex2Decimal(std::string_view(text).substr(0, 2)) & 0xFF);
    if (length < 128) {
        text.erase(0, 2);
        return true;
    }
    if (length == 128) {
        if (!text.ends_with("0000")) return false;
        text.erase(0, 2);
        text.erase(text.size() - 4);
        length = static_cast<std::int16_t>(text.size() / 2);
        return true;
    }
    if (length == 129) {
        text.erase(0, 2);
        length = static_cast<std::int16_t>(Hex2Decimal(std::string_view(text).substr(0, 2)) & 0xFF);
        text.erase(0, std::min<std::size_t>(2, text.size()));
        if (length < 128) {
            platform::MessageBox box;
            box.text = "Error : Invalid coding of contents length for ASN.1 BER";
            ui.ShowMessage(box);
        }
        return true;
    }
    return false;
}

}  // namespace quorvan
