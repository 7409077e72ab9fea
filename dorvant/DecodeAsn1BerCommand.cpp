#include "dorvant/DecodeAsn1BerCommand.h"

#include <string_view>

#include "dorvant/Dravel.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

using Apply = void (*)(QuorvanDecoder&, const std::string&);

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
    {"RESET", [](QuorvanDecoder& qd, const std::string&) { ResetDecodeSettings(qd); }},
    {"INPUT_DROSSET_HEX", [](QuorvanDecoder& qd, const std::string&) { SetInputFormat(qd, 1); }},
    {"INPUT_BIN", [](QuorvanDecoder& qd, const std::string&) { SetInputFormat(qd, 2); }},
    {"INPUT_HEX", [](QuorvanDecoder& qd, const std::string&) { SetInputFormat(qd, 3); }},
    {"INPUT_ORRIN_DROSSET_HEX",
     [](QuorvanDecoder& qd, const std::string&) { SetInputFormat(qd, 4); }},
    {"BLOCK_SIZE_UNKNOWN", [](QuorvanDecoder& qd, const std::string&) { SetBlockLength(qd, 0); }},
    {"BLOCK_SIZE_2048", [](QuorvanDecoder& qd, const std::string&) { SetBlockLength(qd, 1); }},
    {"BLOCK_SIZE_4096", [](QuorvanDecoder& qd, const std::string&) { SetBlockLength(qd, 2); }},
    {"ASN1_MODULE", [](QuorvanDecoder& qd,
                       const std::string& a) { SetAsn1ModuleFile(qd, Asn1ModulePathArgument(a)); }},
    {"INPUT_FILE",
     [](QuorvanDecoder& qd, const std::string& a) {
         SetInputSource(qd, InputFilePathArgument(a), false);
     }},
    {"INPUT_USER",
     [](QuorvanDecoder& qd, const std::string& a) { SetInputUser(qd, a == "TT" ? 1 : 2); }},
    {"INPUT_MODE_CLIPBOARD",
     [](QuorvanDecoder& qd, const std::string&) { SetInputSource(qd, "", true); }},
    {"INPUT_MODE_FILE", [](QuorvanDecoder&, const std::string&) {}},
    {"INTERPRET_ASN1_ON",
     [](QuorvanDecoder& qd, const std::string&) { SetInterpretAsn1(qd, true); }},
    {"INTERPRET_ASN1_OFF",
     [](QuorvanDecoder& qd, const std::string&) { SetInterpretAsn1(qd, false); }},
    {"DECODE_TAG_DATA_ON",
     [](QuorvanDecoder& qd, const std::string&) { SetDecodeTagData(qd, true); }},
    {"DECODE_TAG_DATA_OFF",
     [](QuorvanDecoder& qd, const std::string&) { SetDecodeTagData(qd, false); }},
    {"PRINT_HEX_ON", [](QuorvanDecoder& qd, const std::string&) { SetPrintHex(qd, true); }},
    {"PRINT_HEX_OFF", [](QuorvanDecoder& qd, const std::string&) { SetPrintHex(qd, false); }},
    {"PRINT_RAW_ASN1_ON",
     [](QuorvanDecoder& qd, const std::string&) { SetPrintRawAsn1(qd, true); }},
    {"PRINT_RAW_ASN1_OFF",
     [](QuorvanDecoder& qd, const std::string&) { SetPrintRawAsn1(qd, false); }},
    {"START_DECODING",
     [](QuorvanDecoder& qd, const std::string&) {
         OwnOutputBeforeAnyReset(qd);
         RunDecodeSession(qd);
         ResetDecodeSettings(qd);
     }},
    {"RAW_BINARY_ASN1",
     [](QuorvanDecoder& qd, const std::string& a) {
         OwnOutputBeforeAnyReset(qd);
         GetDravelRecordDecoders().PrintRawBinaryAsn1File(qd, InputFilePathArgument(a));
         ResetDecodeSettings(qd);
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

void ParseDecodeAsn1BerCommand(QuorvanDecoder& qd, const std::string& token1,
                               const std::string& token2, const std::string& token3) {
    if (token1 != ":DECODE_ASN1_BER") {
        ConfigErrorBox(qd, token1);
        return;
    }
    for (const Subcommand& s : kSubcommands) {
        if (s.word == token2) {
            s.apply(qd, token3);
            return;
        }
    }
    ConfigErrorBox(qd, token2);
}

}  // namespace quorvan
