// Quorvan. With an output file on the command line it decodes without a
// window: the decoded text goes to the output file, a message's error boxes
// into that text at the message (as in the window) with one counted line a
// kind on stderr, every other message box to stderr (taking its default
// answer), and the exit status tells success.
// Otherwise, in a build with the windows, it opens its main window.
//
// Exit status: 0 done (or the usage or version asked for), 1 the decode
// failed, 2 the command line was wrong or no window could be opened.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/common/RegisterSubsystems.h"
#include "framework/ErrorLines.h"
#include "framework/ParallelDecode.h"
#include "framework/QuorvanDecoder.h"
#include "framework/Startup.h"
#include "platform/BatchUi.h"
#include "platform/Display.h"
#include "platform/ErrorLine.h"
#include "platform/ProcessSetup.h"
#include "platform/ProgramFolder.h"
#ifdef QUORVAN_WINDOW_LIBRARY
#include "platform/WindowLibrary.h"
#endif

namespace {

void PrintUsage(std::FILE* out) {
    const std::string folder = platform::ProgramFolder().string();
    std::fprintf(out,
                 "usage: quorvan -i <inputFile> -o <outputFile> [-c <configFile>] [-w <workers>]\n"
                 "       quorvan [-i <inputFile>] [-c <configFile>]\n"
                 "       quorvan -h | --help | -?\n"
                 "       quorvan --version\n"
                 "\n"
                 "  -i FILE   the trace or capture file to decode; - reads standard input\n"
                 "  -o FILE   decode without a window into FILE, then end; FILE must not\n"
                 "            exist yet (an existing file is never overwritten);\n"
                 "            - writes the decoded text to standard output\n"
                 "  -c FILE   a configuration file read before decoding\n"
                 "  -w N      share the decode out between N workers (0 for the cores\n"
                 "            available, 1 by default or as :DECODE_WORKERS says, up to\n"
                 "            64); the decoded text is the same\n"
                 "  -h, --help, -?   this text\n"
                 "  --version        the program's version\n"
                 "\n"
                 "A file that begins with a capture file's magic number (pcap, pcapng,\n"
                 "snoop) is decoded as a capture in any decoder mode; other binary input\n"
                 "is refused.\n"
                 "\n"
                 "Without -o the window opens (it needs a display) and decodes the -i file.\n"
                 "Option letters may be upper case; relative file names are taken in the\n"
                 "current folder. Failures are one line on stderr, \"quorvan: what happened:\n"
                 "NAME\"; the exit status is 0 when the output was written completely, 1\n"
                 "when the decode failed (an input that cannot be read, a damaged capture,\n"
                 "binary input, an output that cannot be written), 2 for a wrong command\n"
                 "line or when no window can be opened.\n"
                 "\n"
                 "Program folder: %s\n"
                 "  (configuration in QUORVAN/QUORVANAPP.ICF, protocol tables in ICF/);\n"
                 "  the environment variable QUORVAN_HOME names another.\n"
                 "\n"
                 "Examples:\n"
                 "  quorvan -i trace.txt -o decoded.txt\n"
                 "  quorvan -i capture.pcap -o decoded.txt -c %s/QUORVAN/PCAP_MODE.ICF\n"
                 "  QUORVAN_HOME=$HOME/quorvan quorvan -i trace.txt -o decoded.txt\n"
                 "  cat trace.txt | quorvan -i - -o - | less\n"
                 "  quorvan -i trace.txt            (decodes in the window)\n",
                 folder.c_str(), folder.c_str());
}

void PrintVersion() {
    std::fputs("quorvan (QUORVAN.EXE), last updated April 04, 2013\n", stdout);
}

bool IsHelp(std::string_view token) {
    return token == "-h" || token == "-H" || token == "--help" || token == "-?";
}

// What the command line asks for.
enum class Request { Decode, Help, Version, Wrong };

// Checks the options: each of -i, -o, -c (any case) at most once and with
// its value ("-" included), -i with -o; help and version anywhere. A wrong
// command line is named on stderr with the usage.
Request CheckArguments(const std::vector<std::string>& args, bool& namesOutput) {
    namesOutput = false;
    for (const std::string& arg : args) {
        if (IsHelp(arg)) return Request::Help;
        if (arg == "--version") return Request::Version;
    }
    auto wrong = [](std::string_view what, const std::string& name) {
        platform::PrintErrorLine(what, name);
        std::fputs("\n", stderr);
        PrintUsage(stderr);
        return Request::Wrong;
    };
    std::string seen;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& arg = args[i];
        const bool known = arg.size() == 2 && arg[0] == '-' &&
                           std::string_view("iIoOcCwW").find(arg[1]) != std::string_view::npos;
        if (!known) {
            return wrong(arg.starts_with('-') ? "unknown option" : "unexpected argument", arg);
        }
        const char letter = static_cast<char>(arg[1] | 0x20);
        if (seen.find(letter) != std::string::npos) return wrong("option given twice", arg);
        seen += letter;
        const bool hasValue =
            i + 1 < args.size() && (args[i + 1] == "-" || !args[i + 1].starts_with('-'));
        if (!hasValue) return wrong("option without its value", arg);
        if (letter == 'w' && quorvan::DecodeWorkersNamed(args[i + 1]) < 0) {
            return wrong("number of workers not 0 to 64", args[i + 1]);
        }
        if (letter == 'o') namesOutput = true;
    }
    // A batch run decodes the -i file: without one the command line is
    // wrong, like any other missing part of it.
    if (namesOutput && seen.find('i') == std::string::npos)
        return wrong("no input file given (-i FILE)", {});
    return Request::Decode;
}

}  // namespace

int main(int argc, char** argv) {
    platform::SetUpProgram("quorvan");
    const std::vector<std::string> args(argv + 1, argv + argc);

    bool namesOutput = false;
    switch (CheckArguments(args, namesOutput)) {
        case Request::Help:
            PrintUsage(stdout);
            return 0;
        case Request::Version:
            PrintVersion();
            return 0;
        case Request::Wrong:
            return 2;
        case Request::Decode:
            break;
    }
    quorvan::RegisterSubsystems();

    if (!namesOutput) {
#ifdef QUORVAN_WINDOW_LIBRARY
        if (!platform::DisplayNamed()) {
            platform::PrintErrorLine(
                "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); to "
                "decode without a window give -i INPUT -o OUTPUT (quorvan --help)");
            return 2;
        }
        // The window and Qt are loaded only now: a batch run never pays for
        // them.
        int status = 2;
        std::string error;
        if (!platform::RunWindowLibrary(platform::ExecutableFolder() / QUORVAN_WINDOW_LIBRARY, argc,
                                        argv, args, status, error)) {
            platform::PrintErrorLine("the window cannot be loaded", error);
            return 2;
        }
        return status;
#else
        platform::PrintErrorLine("this build has no window; give -i INPUT -o OUTPUT");
        std::fputs("\n", stderr);
        PrintUsage(stderr);
        return 2;
#endif
    }

    platform::BatchUi ui;
    quorvan::QuorvanDecoder decoder(ui);
    // While the output file is open, a message's errors go into it.
    quorvan::ErrorLinesInOutput errorLines;
    ui.SetBoxFilter([&](const platform::MessageBox& box) -> std::optional<platform::BoxAnswer> {
        if (decoder.GetBatchOutputFile().empty()) return std::nullopt;
        return errorLines.Take(decoder, box);
    });
    // The other workers of a shared decode: each a decoder started as this
    // one, whose message errors go into its text and are counted alike (the
    // counts of all workers make the summary); its other boxes are this
    // decoder's too, which reads every message as well, and only this one
    // writes them to stderr.
    decoder.SetWorkerRunner(
        [&args](quorvan::OutputSink& sink, quorvan::ErrorLinesInOutput& workerLines) {
            platform::BatchUi silent(nullptr);
            quorvan::QuorvanDecoder worker(silent);
            silent.SetBoxFilter(
                [&](const platform::MessageBox& box) -> std::optional<platform::BoxAnswer> {
                    if (worker.GetBatchOutputFile().empty()) return std::nullopt;
                    return workerLines.Take(worker, box);
                });
            worker.DecodeAsWorker(&sink);
            const bool done = quorvan::RunStartup(worker, args);
            silent.SetBoxFilter({});
            return done;
        });
    const bool done = quorvan::RunStartup(decoder, args);
    ui.SetBoxFilter({});
    std::vector<const quorvan::ErrorLinesInOutput*> counted = decoder.WorkerErrorLines();
    counted.insert(counted.begin(), &errorLines);
    for (const std::string& line : quorvan::ErrorLinesInOutput::SummaryLines(counted)) {
        platform::PrintErrorLine(line);
    }
    if (done) return 0;

    ui.ReportRepeats();
    if (decoder.GetCommandLineFailure() == quorvan::CommandLineFailure::FaultyParameters) {
        std::fputs("\n", stderr);
        PrintUsage(stderr);
        return 2;
    }
    return 1;
}
