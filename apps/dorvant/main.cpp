// Dorvant, the ASN.1 file decoder. With a command line it decodes one input
// against one module without a window and ends:
//
//   dorvant -A MODULE INPUT [-o FILE]   or   dorvant INPUT -A MODULE [-o FILE]
//
// ("-A" in any case; three arguments are taken as they stand, a single one
// holding the whole line is split into its tokens). The decoded text stays
// in TEMP/OUTPUT.TXT under the program folder, or with "-o" goes into FILE
// instead (a new file: an existing one is never replaced; "-o -" writes it
// to standard output); every message
// box goes to stderr and takes its default answer, and the settings file is
// rewritten as at closing. Without arguments the window opens. "--help"
// and "--version" print and end without touching the program folder.
//
// The program folder is the folder of this program, or the one that
// DORVANT_HOME names (QUORVAN_HOME does not move it).
//
// Exit status: 0 the input was decoded (or the usage or version asked for),
// 1 the decode failed (a module or input file that cannot be read, an
// unreadable module, a record not decoded whole, an output or the settings
// not written), 2 a wrong
// command line.
#include <array>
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
#include "platform/ErrorLine.h"
#include "platform/InputFile.h"
#include "platform/ProcessSetup.h"
#include "platform/ProgramFolder.h"
#ifdef QUORVAN_WITH_QT
#include "dorvant/ui/DorvantApp.h"
#endif

namespace {

namespace fs = std::filesystem;

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: dorvant -A <asn1ModuleFile> <inputFile> [-o <outputFile>]\n"
                 "       dorvant <inputFile> -A <asn1ModuleFile> [-o <outputFile>]\n"
                 "       dorvant -h | --help | -?\n"
                 "       dorvant --version\n"
                 "\n"
                 "Decodes the input file against the ASN.1 module with the options of the\n"
                 "settings file DORVANT/DORVANT.ICF, without a window, and leaves the decoded\n"
                 "text in TEMP/OUTPUT.TXT under the program folder; -o FILE writes it into\n"
                 "FILE instead (FILE must not exist yet); -o - writes it to standard output.\n"
                 "\"-A\" and \"-o\" may be written in any case; relative file names are taken\n"
                 "in the current folder.\n"
                 "\n"
                 "Failures are one line on stderr, \"dorvant: what happened: NAME\"; the exit\n"
                 "status is 0 when the input was decoded, 1 when the decode failed, 2 for a\n"
                 "wrong command line.\n"
                 "\n"
                 "Program folder: %s\n"
                 "  (the environment variable DORVANT_HOME names another)\n",
                 platform::ProgramFolder().string().c_str());
}

void PrintVersion() {
    std::printf("dorvant %d.%d.%d (%s), last updated %s\n", quorvan::DorvantVersion::kMajor,
                quorvan::DorvantVersion::kMinor, quorvan::DorvantVersion::kRevision,
                std::string(quorvan::DorvantVersion::kProgram).c_str(),
                std::string(quorvan::DorvantVersion::kLastUpdated).c_str());
}

bool IsHelp(std::string_view token) {
    return token == "-h" || token == "-H" || token == "--help" || token == "-?";
}

// Takes "-o FILE" (any case) out of the tokens; false (with the failure
// line and the usage printed) when it has no value or comes twice.
bool TakeOutputOption(std::vector<std::string>& tokens, std::string& output) {
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i] != "-o" && tokens[i] != "-O") {
            ++i;
            continue;
        }
        if (!output.empty() || i + 1 >= tokens.size()) {
            platform::PrintErrorLine(
                output.empty() ? "option without its value" : "option given twice", tokens[i]);
            return false;
        }
        output = tokens[i + 1];
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                     tokens.begin() + static_cast<std::ptrdiff_t>(i + 2));
    }
    return true;
}

// Reads the whole file once, so that a file that opens but cannot be read
// to its end (an unreadable block, /proc/self/mem) fails before decoding.
// The reason, or empty when it reads whole. Names with wildcards are the
// driver's to list.
std::string InputProblem(const std::string& path) {
    if (path.find_first_of("*?") != std::string::npos) return {};
    platform::InputFile file;
    if (!file.Open(path)) return file.Problem();
    std::array<char, 64 * 1024> block{};
    while (file.sgetn(block.data(), block.size()) > 0) {
    }
    return file.Problem();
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
    platform::SetUpProgram("dorvant");
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && quorvan::TrimText(args[0]).empty()) args.clear();
    platform::SetProgramFolder(DorvantProgramFolder());
    if (args.empty()) return OpenWindow(argc, argv);

    // One argument holds the whole command line; otherwise the arguments
    // are the tokens. (The ASN.1 tokenizer takes "--" for a comment, so the
    // arguments are looked at as given too.)
    std::vector<std::string> tokens =
        args.size() == 1 ? quorvan::DorvantMain::SplitCommandLine(args[0]) : args;
    std::vector<std::string> asked = tokens;
    asked.insert(asked.end(), args.begin(), args.end());
    for (const std::string& token : asked) {
        if (IsHelp(token)) {
            PrintUsage(stdout);
            return 0;
        }
        if (token == "--version") {
            PrintVersion();
            return 0;
        }
    }
    std::string output;
    if (!TakeOutputOption(tokens, output)) {
        std::fputs("\n", stderr);
        PrintUsage(stderr);
        return 2;
    }
    // A single argument of one word is looked at as given as well: the
    // tokenizer drops "--name" as a comment.
    std::vector<std::string> words = tokens;
    if (args.size() == 1 && args[0].find_first_of(" \t") == std::string::npos)
        words.push_back(args[0]);
    for (const std::string& token : words) {
        if (token.size() > 1 && token.starts_with('-') && token != "-A" && token != "-a") {
            platform::PrintErrorLine("unknown option", token);
            std::fputs("\n", stderr);
            PrintUsage(stderr);
            return 2;
        }
    }

    // The two paths are named from the current folder.
    quorvan::DorvantCommandLineParts parts = quorvan::DorvantMain::ParseCommandLine(tokens);
    if (parts.outcome == quorvan::DorvantCommandLine::kDecoded) {
        parts.module = FromCurrentFolder(parts.module);
        parts.input = FromCurrentFolder(parts.input);
        tokens = {"-A", parts.module, parts.input};
        // Files that cannot be read end the run before it starts, with the
        // system's reason (a folder or a FIFO is not "not found").
        if (const std::string problem = platform::InputFileProblem(parts.module);
            !problem.empty()) {
            platform::PrintErrorLine("cannot read ASN.1 module file (" + problem + ")",
                                     parts.module);
            return 1;
        }
        if (const std::string problem = InputProblem(parts.input); !problem.empty()) {
            platform::PrintErrorLine("cannot read input file (" + problem + ")", parts.input);
            return 1;
        }
        if (!output.empty() && output != "-") {
            output = FromCurrentFolder(output);
            std::error_code ec;
            if (fs::exists(fs::symlink_status(output, ec))) {
                platform::PrintErrorLine("output file exists, not overwritten", output);
                return 1;
            }
        }
    }
    const std::string& module = parts.module;

    quorvan::RegisterSubsystems();
    platform::BatchUi ui;
    quorvan::DorvantDecoder dorvant(ui);
    dorvant.SetResultFile(output);
    quorvan::DorvantMain window(dorvant);
    window.StartUp();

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
            } else if (run.inputsMissing > 0 || run.recordsCut > 0) {
                // Each was told in its line already.
                status = 1;
            }
            // A module read with errors decodes as far as it was read; the
            // run is not taken for a sound one.
            if (!run.moduleErrors.empty()) {
                platform::PrintErrorLine("ASN.1 module has errors (" + run.moduleErrors + ")",
                                         module);
                status = 1;
            }
            if (run.moduleReadFailed) {
                std::fprintf(stderr, "dorvant: ASN.1 module could not be read: %s\n",
                             module.c_str());
                status = 1;
            }
            // A decoded text that could not be made, written whole (file
            // size limit, full disk) or named is no result; nothing of it
            // stays.
            if (const std::string& failure = dorvant.OutputFailure(); !failure.empty()) {
                platform::PrintErrorLine(failure, dorvant.OutputFailurePath().string());
                return 1;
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
