// Quorvan. With an output file on the command line it decodes without a
// window: the decoded text goes to the output file, every message box to
// stderr (taking its default answer), and the exit status tells success.
// Otherwise, in a build with the windows, it opens its main window.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/common/RegisterSubsystems.h"
#include "framework/QuorvanDecoder.h"
#include "framework/Startup.h"
#include "platform/HeadlessUi.h"
#ifdef QUORVAN_WITH_QT
#include "framework/ui/QuorvanApp.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: quorvan -i <inputFile> -o <outputFile> [-c <configFile>]\n"
    "  Decodes the input file into the output file without a window.\n"
    "  Relative file names are taken in the current folder.\n";

bool NamesOutputFile(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "-o" || arg == "-O") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    quorvan::RegisterSubsystems();
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!NamesOutputFile(args)) {
#ifdef QUORVAN_WITH_QT
        return quorvan::ui::RunQuorvanWindow(argc, argv, args);
#else
        // Interactive use needs the window.
        std::fputs(kUsage, stderr);
        return 2;
#endif
    }

    platform::HeadlessUi ui(true);
    quorvan::QuorvanDecoder decoder(ui);
    if (quorvan::RunStartup(decoder, args)) return 0;

    if (decoder.GetCommandLineFailure() == quorvan::CommandLineFailure::FaultyParameters) {
        std::fputs(kUsage, stderr);
    }
    return 1;
}
