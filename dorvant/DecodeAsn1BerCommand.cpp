#include "dorvant/DecodeAsn1BerCommand.h"

#include <string_view>

#include "dorvant/Dravel.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

using Apply = void (*)(DecodeContext&, const std::string&);

// A run or listing that no RESET line preceded opens the output itself, as
// one after RESET does: without it the lines would find no open output.
void OwnOutputBeforeAnyReset(DecodeContext& ctx) {
    DravelState& state = Dravel(ctx);
    if (!state.everReset) state.settings.ownOutput = true;
}

struct Subcommand {
    std::string_view word;
    Apply apply;
};

constexpr Subcommand kSubcommands[] = {
    {"RESET", [](DecodeContext& ctx, const std::string&) { ResetDecodeSettings(ctx); }},
    {"INPUT_DROSSET_HEX", [](DecodeContext& ctx, const std::string&) { SetInputFormat(ctx, 1); }},
    {"INPUT_BIN", [](DecodeContext& ctx, const std::string&) { SetInputFormat(ctx, 2); }},
    {"INPUT_HEX", [](DecodeContext& ctx, const std::string&) { SetInputFormat(ctx, 3); }},
    {"INPUT_ORRIN_DROSSET_HEX",
     [](DecodeContext& ctx, const std::string&) { SetInputFormat(ctx, 4); }},
    {"BLOCK_SIZE_UNKNOWN", [](DecodeContext& ctx, const std::string&) { SetBlockLength(ctx, 0); }},
    {"BLOCK_SIZE_2048", [](DecodeContext& ctx, const std::string&) { SetBlockLength(ctx, 1); }},
    {"BLOCK_SIZE_4096", [](DecodeContext& ctx, const std::string&) { SetBlockLength(ctx, 2); }},
    {"ASN1_MODULE",
     [](DecodeContext& ctx, const std::string& a) {
         SetAsn1ModuleFile(ctx, Asn1ModulePathArgument(a));
     }},
    {"INPUT_FILE",
     [](DecodeContext& ctx, const std::string& a) {
         SetInputSource(ctx, InputFilePathArgument(a), false);
     }},
    {"INPUT_USER",
     [](DecodeContext& ctx, const std::string& a) { SetInputUser(ctx, a == "TT" ? 1 : 2); }},
    {"INPUT_MODE_CLIPBOARD",
     [](DecodeContext& ctx, const std::string&) { SetInputSource(ctx, "", true); }},
    {"INPUT_MODE_FILE", [](DecodeContext&, const std::string&) {}},
    {"INTERPRET_ASN1_ON",
     [](DecodeContext& ctx, const std::string&) { SetInterpretAsn1(ctx, true); }},
    {"INTERPRET_ASN1_OFF",
     [](DecodeContext& ctx, const std::string&) { SetInterpretAsn1(ctx, false); }},
    {"DECODE_TAG_DATA_ON",
     [](DecodeContext& ctx, const std::string&) { SetDecodeTagData(ctx, true); }},
    {"DECODE_TAG_DATA_OFF",
     [](DecodeContext& ctx, const std::string&) { SetDecodeTagData(ctx, false); }},
    {"PRINT_HEX_ON", [](DecodeContext& ctx, const std::string&) { SetPrintHex(ctx, true); }},
    {"PRINT_HEX_OFF", [](DecodeContext& ctx, const std::string&) { SetPrintHex(ctx, false); }},
    {"PRINT_RAW_ASN1_ON",
     [](DecodeContext& ctx, const std::string&) { SetPrintRawAsn1(ctx, true); }},
    {"PRINT_RAW_ASN1_OFF",
     [](DecodeContext& ctx, const std::string&) { SetPrintRawAsn1(ctx, false); }},
    {"START_DECODING",
     [](DecodeContext& ctx, const std::string&) {
         OwnOutputBeforeAnyReset(ctx);
         RunDecodeSession(ctx);
         ResetDecodeSettings(ctx);
     }},
    {"RAW_BINARY_ASN1",
     [](DecodeContext& ctx, const std::string& a) {
         OwnOutputBeforeAnyReset(ctx);
         GetDravelRecordDecoders().PrintRawBinaryAsn1File(ctx, InputFilePathArgument(a));
         ResetDecodeSettings(ctx);
     }},
};

void ConfigErrorBox(DecodeContext& ctx, const std::string& token) {
    platform::MessageBox box;
    box.text = "Error : DRAVEL config error. Token = " + token;
    box.buttons = platform::BoxButtons::Ok;
    ctx.Reports().ShowMessage(box);
}

bool TakenAsWritten(const std::string& argument) {
    return argument.find(':') != std::string::npos || argument.starts_with('/');
}

std::string ProgramFolderText() {
    std::string folder = platform::ProgramFolder().string();
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    return folder;
}

}  // namespace

std::string Asn1ModulePathArgument(const std::string& argument) {
    if (TakenAsWritten(argument)) return argument;
    if (argument.starts_with('\\')) return ProgramFolderText() + "\\ASN1\\TT" + argument;
    return ProgramFolderText() + "\\ASN1\\TT\\" + argument;
}

std::string InputFilePathArgument(const std::string& argument) {
    if (TakenAsWritten(argument)) return argument;
    if (argument.starts_with('\\')) return ProgramFolderText() + argument;
    return ProgramFolderText() + "\\" + argument;
}

void ParseDecodeAsn1BerCommand(DecodeContext& ctx, const std::string& token1,
                               const std::string& token2, const std::string& token3) {
    if (token1 != ":DECODE_ASN1_BER") {
        ConfigErrorBox(ctx, token1);
        return;
    }
    for (const Subcommand& s : kSubcommands) {
        if (s.word == token2) {
            s.apply(ctx, token3);
            return;
        }
    }
    ConfigErrorBox(ctx, token2);
}

}  // namespace quorvan
