// Quorvan. With an output file on the command line it decodes without a
// window: the decoded text goes to the output file, every message box to
// stderr (taking its default answer), and the exit status tells success.
// Otherwise, in a build with the windows, it opens its main window.
//
// Exit status: 0 done (or the usage asked for), 1 the decode failed, 2 the
// command line was wrong or no window could be opened.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "framework/Startup.h"
#include "platform/BatchUi.h"
#include "platform/Display.h"
#include "platform/ProgramFolder.h"
#ifdef QUORVAN_WITH_QT
#include "framework/ui/QuorvanApp.h"
#endif

namespace {

void PrintUsage(std::FILE* out) {
    const std::string folder = platform::ProgramFolder().string();
    std::fprintf(out,
                 "usage: quorvan -i <inputFile> -o <outputFile> [-c <configFile>]\n"
                 "       quorvan [-i <inputFile>] [-c <configFile>]\n"
                 "       quorvan -h | --help | -?\n"
                 "\n"
                 "  -i FILE   the trace or capture file to decode\n"
                 "  -o FILE   decode without a window into FILE, then end; FILE must not\n"
                 "            exist yet (an existing file is never overwritten)\n"
                 "  -c FILE   a configuration file read before decoding\n"
                 "  -h, --help, -?   this text\n"
                 "\n"
                 "Without -o the window opens (it needs a display) and decodes the -i file.\n"
                 "Option letters may be upper case; relative file names are taken in the\n"
                 "current folder. Messages go to stderr; the exit status is 0 when the\n"
                 "output file was written completely, 1 when the decode failed, 2 for a\n"
                 "wrong command line or when no window can be opened.\n"
                 "\n"
                 "Program folder: %s\n"
                 "  (configuration in QUORVAN/QUORVANAPP.ICF, protocol tables in ICF/);\n"
                 "  the environment variable QUORVAN_HOME names another.\n"
                 "\n"
                 "Examples:\n"
                 "  quorvan -i trace.txt -o decoded.txt\n"
                 "  quorvan -i capture.pcap -o decoded.txt -c %s/QUORVAN/PCAP_MODE.ICF\n"
                 "  QUORVAN_HOME=$HOME/quorvan quorvan -i trace.txt -o decoded.txt\n"
                 "  quorvan -i trace.txt            (decodes in the window)\n",
                 folder.c_str(), folder.c_str());
}

bool IsKnownOption(std::string_view token) {
    return token.size() == 2 && token[0] == '-' &&
           std::string_view("iIoOcC").find(token[1]) != std::string_view::npos;
}

bool IsHelp(std::string_view token) {
    return token == "-h" || token == "-H" || token == "--help" || token == "-?";
}

bool NamesOutputFile(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "-o" || arg == "-O") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);

    // Options stand in the even places, each followed by its value.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (IsHelp(args[i])) {
            PrintUsage(stdout);
            return 0;
        }
        if (args[i].starts_with('-') && !IsKnownOption(args[i])) {
            std::fprintf(stderr, "quorvan: unknown option '%s'\n\n", args[i].c_str());
            PrintUsage(stderr);
            return 2;
        }
    }

    if (!NamesOutputFile(args)) {
#ifdef QUORVAN_WITH_QT
        if (!platform::DisplayNamed()) {
            std::fputs(
                "quorvan: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
                "unset); to decode without a window give -i INPUT -o OUTPUT (quorvan --help)\n",
                stderr);
            return 2;
        }
        return quorvan::ui::RunQuorvanWindow(argc, argv, args);
#else
        std::fputs("quorvan: this build has no window; give -i INPUT -o OUTPUT\n\n", stderr);
        PrintUsage(stderr);
        return 2;
#endif
    }

    platform::BatchUi ui;
    quorvan::QuorvanDecoder decoder(ui);
    if (quorvan::RunStartup(decoder, args)) return 0;

    ui.ReportRepeats();
    if (decoder.GetCommandLineFailure() == quorvan::CommandLineFailure::FaultyParameters) {
        std::fputs("\n", stderr);
        PrintUsage(stderr);
        return 2;
    }
    return 1;
}
