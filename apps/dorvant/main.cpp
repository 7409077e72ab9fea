// Dorvant, the ASN.1 file decoder. With a command line it decodes one input
// against one module without a window and ends:
//
//   dorvant -A MODULE INPUT      or      dorvant INPUT -A MODULE
//
// ("-A" in any case; three arguments are taken as they stand, a single one
// holding the whole line is split into its tokens). The decoded text stays
// in TEMP/OUTPUT.TXT under the program folder, every message box goes to
// stderr and takes its default answer, and the settings file is rewritten
// as at closing. Without arguments the window opens.
//
// The program folder is the folder of this program, or the one that
// DORVANT_HOME names (QUORVAN_HOME does not move it).
//
// Exit status: 0 the input was decoded, 1 the decode failed (a missing
// module or input file, an unreadable module, the settings not written),
// 2 a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "apps/common/RegisterSubsystems.h"
#include "dorvant/DorvantDecoder.h"
#include "dorvant/DorvantMain.h"
#include "dorvant/Dravel.h"
#include "framework/Conversions.h"
#include "platform/BatchUi.h"
#include "platform/Display.h"
#include "platform/ProgramFolder.h"
#ifdef QUORVAN_WITH_QT
#include "dorvant/ui/DorvantApp.h"
#endif

namespace {

namespace fs = std::filesystem;

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: dorvant -A <asn1ModuleFile> <inputFile>\n"
                 "       dorvant <inputFile> -A <asn1ModuleFile>\n"
                 "\n"
                 "Decodes the input file against the ASN.1 module with the options of the\n"
                 "settings file DORVANT/DORVANT.ICF, without a window, and leaves the decoded\n"
                 "text in TEMP/OUTPUT.TXT under the program folder. \"-A\" may be written in\n"
                 "any case; relative file names are taken in the current folder.\n"
                 "\n"
                 "Program folder: %s\n"
                 "  (the environment variable DORVANT_HOME names another)\n",
                 platform::ProgramFolder().string().c_str());
}

fs::path DorvantProgramFolder() {
    if (const char* home = std::getenv("DORVANT_HOME"); home != nullptr && *home != '\0') {
        return fs::absolute(fs::path(home));
    }
    return platform::ExecutableFolder();
}

// Without arguments Dorvant opens its window; a build without it, or a run
// without a display, says how to decode from the command line.
int OpenWindow(int argc, char** argv) {
#ifdef QUORVAN_WITH_QT
    if (platform::DisplayNamed()) {
        quorvan::RegisterSubsystems();
        return quorvan::ui::RunDorvantWindow(argc, argv);
    }
    std::fputs(
        "dorvant: no display for the window (set DISPLAY); decode from the command "
        "line:\n\n",
        stderr);
#else
    (void)argc, (void)argv;
    std::fputs("dorvant: this build has no window; decode from the command line:\n\n", stderr);
#endif
    PrintUsage(stderr);
    return 2;
}

// A relative path of the command line named from the current folder.
std::string FromCurrentFolder(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    return ec ? path : (cwd / path).string();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && quorvan::TrimText(args[0]).empty()) args.clear();
    platform::SetProgramFolder(DorvantProgramFolder());
    if (args.empty()) return OpenWindow(argc, argv);
    quorvan::RegisterSubsystems();

    platform::BatchUi ui;
    quorvan::DorvantDecoder dorvant(ui);
    quorvan::DorvantMain window(dorvant);
    window.StartUp();

    // One argument holds the whole command line; otherwise the arguments
    // are the tokens.
    std::vector<std::string> tokens =
        args.size() == 1 ? quorvan::DorvantMain::SplitCommandLine(args[0]) : args;
    // The two paths are named from the current folder.
    quorvan::DorvantCommandLineParts parts = quorvan::DorvantMain::ParseCommandLine(tokens);
    if (parts.outcome == quorvan::DorvantCommandLine::kDecoded) {
        parts.module = FromCurrentFolder(parts.module);
        parts.input = FromCurrentFolder(parts.input);
        tokens = {"-A", parts.module, parts.input};
    }
    const std::string& module = parts.module;

    const quorvan::DorvantCommandLine outcome = window.RunCommandLine(tokens);
    const bool settingsWritten = window.Close();
    ui.ReportRepeats();

    int status = 0;
    switch (outcome) {
        case quorvan::DorvantCommandLine::kNotThreeTokens:
            std::fprintf(stderr, "dorvant: expected three arguments, got %zu\n\n", tokens.size());
            PrintUsage(stderr);
            return 2;
        case quorvan::DorvantCommandLine::kNoModuleOption:
            std::fputs("dorvant: \"-A\" must stand first or second\n\n", stderr);
            PrintUsage(stderr);
            return 2;
        case quorvan::DorvantCommandLine::kModuleMissing:
            std::fprintf(stderr, "dorvant: ASN.1 module file not found: %s\n", module.c_str());
            return 1;
        case quorvan::DorvantCommandLine::kDecoded: {
            const quorvan::DravelState& state = quorvan::Dravel(dorvant.Core());
            const quorvan::DravelRunSummary& run = state.lastRun;
            if (run.inputs == 0) {
                std::fprintf(stderr, "dorvant: no input file found: %s\n",
                             window.Options().strInputFileName.c_str());
                status = 1;
            } else if (run.inputsMissing > 0) {
                status = 1;
            }
            if (run.moduleReadFailed) {
                std::fprintf(stderr, "dorvant: ASN.1 module could not be read: %s\n",
                             module.c_str());
                status = 1;
            }
            break;
        }
    }
    if (!settingsWritten) {
        std::fprintf(stderr, "dorvant: settings file not written: %s\n",
                     window.Options().strConfigFile.c_str());
        status = 1;
    }
    return status;
}
