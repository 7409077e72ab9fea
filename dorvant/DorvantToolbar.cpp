#include "dorvant/DorvantToolbar.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr DorvantToolbarButton kSeparator{{}, {}, true};

constexpr std::array<DorvantToolbarButton, kDorvantToolbarButtons> kButtons{{
    kSeparator,
    {"Open", "Decode a Log File"},
    {"Save", "Save Decoded Result to a File"},
    kSeparator,
    {"DrossetHexFile", "Input is DROSSET:HEX; printout"},
    {"BINFile", "Input is Binary File"},
    {"HexOctetFile", "Input is Raw Hex Octets"},
    {"OrrinDrossetFile", "Input is ORRIN DROSSET HEX"},
    kSeparator,
    {"BlockLenUnknown", "Block Length Unknown"},
    {"BlockLen2048", "Block Length is 2048 Octets"},
    {"BlockLen4096", "Block Length is 4096 Octets"},
    kSeparator,
    {"InterpretASN1", "Interpret ASN.1"},
    {"DecodeTagData", "Decode Tag Data"},
    {"PrintInputOctets", "Print Input Octets"},
    {"PrintRawASN1", "Print Raw ASN.1"},
    kSeparator,
    {"AppDRAVEL", "Dafault Application is DRAVEL"},
    kSeparator,
    {"ASN1PER", "Interpret ASN.1 PER"},
}};

constexpr std::array<std::string_view, 4> kFormatKeys{"DrossetHexFile", "BINFile", "HexOctetFile",
                                                      "OrrinDrossetFile"};
constexpr std::array<std::string_view, 3> kBlockKeys{"BlockLenUnknown", "BlockLen2048",
                                                     "BlockLen4096"};

// Button indexes of the keys, known when compiling.
constexpr std::size_t IndexOf(std::string_view key) {
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i].key == key) return i;
    return kButtons.size();
}
constexpr std::array<std::size_t, 4> kFormatButtons{
    IndexOf(kFormatKeys[0]), IndexOf(kFormatKeys[1]), IndexOf(kFormatKeys[2]),
    IndexOf(kFormatKeys[3])};
constexpr std::array<std::size_t, 3> kBlockButtons{IndexOf(kBlockKeys[0]), IndexOf(kBlockKeys[1]),
                                                   IndexOf(kBlockKeys[2])};
constexpr std::size_t kInterpret = IndexOf("InterpretASN1");
constexpr std::size_t kDecodeTagData = IndexOf("DecodeTagData");
constexpr std::size_t kPrintInput = IndexOf("PrintInputOctets");
constexpr std::size_t kPrintRaw = IndexOf("PrintRawASN1");
constexpr std::size_t kAppDravel = IndexOf("AppDRAVEL");
constexpr std::size_t kPer = IndexOf("ASN1PER");
static_assert(kPer == 20 && kFormatButtons[0] == 4 && kBlockButtons[2] == 11);

}  // namespace

const std::array<DorvantToolbarButton, kDorvantToolbarButtons>& DorvantToolbarButtons() {
    return kButtons;
}

int DorvantToolbarIndex(std::string_view key) {
    if (key.empty()) return 0;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (kButtons[i].key == key) return static_cast<int>(i + 1);
    }
    return 0;
}

DorvantButtonState& DorvantToolbarState::operator[](std::string_view key) {
    const int index = DorvantToolbarIndex(key);
    return buttons[static_cast<std::size_t>(index > 0 ? index - 1 : 0)];
}

const DorvantButtonState& DorvantToolbarState::operator[](std::string_view key) const {
    const int index = DorvantToolbarIndex(key);
    return buttons[static_cast<std::size_t>(index > 0 ? index - 1 : 0)];
}

void ToolBarUpdate(DorvantOptions& o, bool perInterpretation, DorvantToolbarState& state) {
    auto& b = state.buttons;
    state.saveSettingsOnExitChecked = o.blnSaveSettingsOnExit;
    b[kAppDravel].pressed = o.blnAsn1AppSet && o.strAsn1App == "TT";

    if (o.intFileFormat >= 0 && o.intFileFormat <= 4) {
        for (std::size_t f = 0; f < kFormatButtons.size(); ++f)
            b[kFormatButtons[f]].pressed = o.intFileFormat == static_cast<int>(f + 1);
        const bool binary = o.intFileFormat == 2;
        for (std::size_t index : kBlockButtons) b[index].enabled = binary;
        state.pasteEnabled = o.intFileFormat != 0 && !binary;
    }
    if (o.intBlockLength >= 0 && o.intBlockLength <= 2) {
        for (std::size_t k = 0; k < kBlockButtons.size(); ++k)
            b[kBlockButtons[k]].pressed = o.intBlockLength == static_cast<int>(k);
    }

    if (o.blnInterpretAsn1) {
        b[kInterpret].pressed = true;
        o.blnPrintRawAsn1 = o.blnKeptPrintRawAsn1;
        b[kPrintRaw].enabled = true;
        b[kDecodeTagData].enabled = true;
    } else {
        b[kInterpret].pressed = false;
        o.blnKeptPrintRawAsn1 = o.blnPrintRawAsn1;
        o.blnPrintRawAsn1 = true;
        b[kPrintRaw].enabled = false;
        b[kDecodeTagData].enabled = false;
    }
    b[kPer].pressed = perInterpretation;
    if (perInterpretation) b[kDecodeTagData].enabled = true;
    b[kDecodeTagData].pressed = o.blnDecodeTagData;
    b[kPrintInput].pressed = o.blnPrintHex;
    b[kPrintRaw].pressed = o.blnPrintRawAsn1;
}

DorvantToolbarCommand ApplyToolbarClick(std::string_view key, DorvantOptions& o,
                                        QuorvanDecoder& core) {
    if (key == "Open") return DorvantToolbarCommand::kOpen;
    if (key == "Save") return DorvantToolbarCommand::kSaveAs;
    for (std::size_t f = 0; f < kFormatKeys.size(); ++f) {
        if (key == kFormatKeys[f]) o.intFileFormat = static_cast<std::int16_t>(f + 1);
    }
    for (std::size_t b = 0; b < kBlockKeys.size(); ++b) {
        if (key == kBlockKeys[b]) o.intBlockLength = static_cast<std::int16_t>(b);
    }
    if (key == "InterpretASN1") {
        o.blnInterpretAsn1 = !o.blnInterpretAsn1;
    } else if (key == "DecodeTagData") {
        o.blnDecodeTagData = !o.blnDecodeTagData;
    } else if (key == "PrintInputOctets") {
        o.blnPrintHex = !o.blnPrintHex;
    } else if (key == "PrintRawASN1") {
        o.blnPrintRawAsn1 = !o.blnPrintRawAsn1;
        o.blnKeptPrintRawAsn1 = o.blnPrintRawAsn1;
    } else if (key == "AppDRAVEL") {
        o.blnAsn1AppSet = true;
        o.strAsn1App = o.strAsn1App == "TT" ? "XTT" : "TT";
    } else if (key == "ASN1PER") {
        const bool per = !core.Get_InterpretAsn1PER();
        core.Set_InterpretAsn1PER(per);
        if (per) {
            o.strKeptAsn1App = o.strAsn1App;
            o.strAsn1App = "XTT";
        } else {
            o.strAsn1App = o.strKeptAsn1App;
            o.strKeptAsn1App.clear();
        }
        if (!per && !core.interpretTcapAsn1()) core.SetPrintDecodedInterpretedValues(false);
    }
    return DorvantToolbarCommand::kNone;
}

}  // namespace quorvan
