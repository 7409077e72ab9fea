// ":DECODE_ASN1_BER" command sequences through Dorvant's central object: one
// line a command (keyword, subcommand and argument split at blanks), runs
// over the small module and the input files of the private program folder,
// the clipboard holding the text after a line "CLIPBOARD". The first input
// octet says whether the copied files hold the two input files. Arguments
// that could name a folder outside the program folder (a ":", a "/" or "..")
// are left out.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dorvant/DecodeAsn1BerCommand.h"
#include "dorvant/DorvantDecoder.h"
#include "dorvant/Dravel.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace {

class FuzzUi : public platform::HeadlessUi {
  public:
    std::optional<std::string> ClipboardText() override { return text; }
    std::vector<std::string> ClipboardFiles() override { return files; }
    std::optional<std::string> text;
    std::vector<std::string> files;
};

struct Dorvant {
    Dorvant() {
        const auto& folder = quorvanfuzz::ProgramFolder();
        quorvanfuzz::WriteProgramFile("ASN1/TT/FUZZ.ASN1.txt",
                                      "Fuzz DEFINITIONS ::=\nBEGIN\nRecord ::= INTEGER\nEND\n");
        quorvanfuzz::WriteProgramFile("IN/A1.BIN", std::string("\x02\x01\x05", 3));
        quorvanfuzz::WriteProgramFile("IN/A2.BIN", "30 03 02 01 05\n");
        copied = {(folder / "IN" / "A1.BIN").string(), (folder / "IN" / "A2.BIN").string()};
        dv.SetClock([] { return std::tm{}; });
    }
    quorvanfuzz::SubsystemsRegistered registered;
    FuzzUi ui;
    quorvan::DorvantDecoder dv{ui};
    std::vector<std::string> copied;
};

bool ReachesOutside(const std::string& argument) {
    return argument.find("..") != std::string::npos || argument.find('/') != std::string::npos ||
           argument.find(':') != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 8 * 1024) return -1;
    static Dorvant d;
    quorvan::Dravel(d.dv.Core()) = quorvan::DravelState();
    d.ui.ClearBoxes();
    d.ui.text.reset();
    d.ui.files = (data[0] & 1) != 0 ? d.copied : std::vector<std::string>();
    d.dv.StartNewSession();

    static std::vector<std::string> lines;
    quorvanfuzz::SplitLines(data + 1, size - 1, lines);
    std::size_t commands = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "CLIPBOARD") {
            std::string text;
            for (std::size_t j = i + 1; j < lines.size(); ++j) text += lines[j] + "\r\n";
            d.ui.text = text;
            commands = i;
            break;
        }
    }
    for (std::size_t i = 0; i < commands; ++i) {
        const std::string& line = lines[i];
        const std::size_t blank1 = line.find(' ');
        const std::string keyword = line.substr(0, blank1);
        std::string word;
        std::string argument;
        if (blank1 != std::string::npos) {
            const std::size_t blank2 = line.find(' ', blank1 + 1);
            word =
                line.substr(blank1 + 1, blank2 == std::string::npos ? blank2 : blank2 - blank1 - 1);
            if (blank2 != std::string::npos) argument = line.substr(blank2 + 1);
        }
        if (ReachesOutside(argument)) continue;
        quorvan::ParseDecodeAsn1BerCommand(d.dv.Core(), keyword, word, argument);
    }
    d.dv.EndNewSession();
    // Boxes and clipboard go with their input (see fuzz_asn1_module.cpp).
    d.ui.ClearBoxes();
    d.ui.text.reset();
    d.ui.files.clear();
    return 0;
}
