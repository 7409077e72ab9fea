// Decode > "Unformatted Octets ...": the choices of the dialog, the
// raw-decode header they give, and the decoding run. The dialog itself only
// shows and collects these choices.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {
class QuorvanDecoder;
}

namespace quorvan::ui {

struct FirstOctetOption {
    std::string_view caption;  // the option button
    std::string_view word;     // remembered in the user settings
    std::string_view keyword;  // the raw-decode start keyword
};
inline constexpr int kFirstOctetOptions = 19;
// In the dialog's order; the first is "MTP2, BSN" (with "G.703 ANNEX A" its
// keyword is ":START_MTP2_ANNEX_A").
const std::array<FirstOctetOption, kFirstOctetOptions>& FirstOctetOptions();
inline constexpr int kMtp2Option = 0;
inline constexpr int kTcapOption = 5;

enum class OctetsInput { File, Clipboard, Keyboard };
enum class OctetsFormat { Hex, Decimal, Binary };

struct OctetsChoice {
    OctetsInput input = OctetsInput::File;
    OctetsFormat format = OctetsFormat::Hex;
    int firstOctet = 1;  // index into FirstOctetOptions(); 1 is "MTP3, SIO"
    bool annexA = false;
    std::string fileName;
    std::string keyboardText;
};

// The choices the dialog opens with, from the remembered words.
OctetsChoice RememberedOctetsChoice(QuorvanDecoder& qd);
// Stores the remembered words of the choices (on every close).
void RememberOctetsChoice(QuorvanDecoder& qd, const OctetsChoice& choice);

// The keyboard box's prompt for the format.
std::string_view KeyboardPrompt(OctetsFormat format);

// "OK" is enabled: File needs an existing file, Clipboard text on the
// clipboard, Keyboard always.
bool OctetsOkEnabled(const OctetsChoice& choice, bool clipboardHasText);

// The raw-decode lines after ":RAW_DECODE_ON": the format (none for
// Binary), the start keyword and ":TCAP_CDPASSN 0".
std::vector<std::string> OctetsRawDecodeHeader(const OctetsChoice& choice);

// "OK": decodes the input in one session and loads the result into the pane.
// Typed octets are decoded from the dialog's text; the clipboard is left as
// it is.
void DecodeUnformattedOctets(QuorvanDecoder& qd, const OctetsChoice& choice);

}  // namespace quorvan::ui
