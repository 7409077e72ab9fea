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
    state.saveSettingsOnExitChecked = o.blnSaveSettingsOnExit;
    state["AppDRAVEL"].pressed = o.blnAsn1AppSet && o.strAsn1App == "TT";

    if (o.intFileFormat >= 0 && o.intFileFormat <= 4) {
        for (std::size_t f = 0; f < kFormatKeys.size(); ++f) {
            state[kFormatKeys[f]].pressed = o.intFileFormat == static_cast<int>(f + 1);
        }
        const bool binary = o.intFileFormat == 2;
        for (std::string_view key : kBlockKeys) state[key].enabled = binary;
        state.pasteEnabled = o.intFileFormat != 0 && !binary;
    }
    if (o.intBlockLength >= 0 && o.intBlockLength <= 2) {
        for (std::size_t b = 0; b < kBlockKeys.size(); ++b) {
            state[kBlockKeys[b]].pressed = o.intBlockLength == static_cast<int>(b);
        }
    }

    if (o.blnInterpretAsn1) {
        state["InterpretASN1"].pressed = true;
        o.blnPrintRawAsn1 = o.blnKeptPrintRawAsn1;
        state["PrintRawASN1"].enabled = true;
        state["DecodeTagData"].enabled = true;
    } else {
        state["InterpretASN1"].pressed = false;
        o.blnKeptPrintRawAsn1 = o.blnPrintRawAsn1;
        o.blnPrintRawAsn1 = true;
        state["PrintRawASN1"].enabled = false;
        state["DecodeTagData"].enabled = false;
    }
    if (perInterpretation) {
        state["ASN1PER"].pressed = true;
        state["DecodeTagData"].enabled = true;
    } else {
        state["ASN1PER"].pressed = false;
    }
    state["DecodeTagData"].pressed = o.blnDecodeTagData;
    state["PrintInputOctets"].pressed = o.blnPrintHex;
    state["PrintRawASN1"].pressed = o.blnPrintRawAsn1;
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
