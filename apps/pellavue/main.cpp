// Pellavue, the viewer of decoded traces. A batch run ("-s") converts a
// decoded-trace file to HTML or RTF and ends without a window; otherwise the
// viewer's window opens, empty or on the file the command line names
// ("-i FILE" or the file as a plain argument).
//
// Exit status: 0 done (or the usage or version asked for), 1 the conversion
// failed, 2 a wrong command line or no window could be opened.
#include <cstdio>
#include <string>
#include <vector>

#include "pellavue/Batch.h"
#include "pellavue/CommandLine.h"
#include "pellavue/Settings.h"
#include "platform/Display.h"
#include "platform/ErrorLine.h"
#include "platform/ProcessSetup.h"
#ifdef QUORVAN_WITH_QT
#include "pellavue/ui/ViewerApp.h"
#endif

namespace {

void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: pellavue [-i] <decodedTrace> [-t rtf|htm] [-p <folder>]\n"
        "       pellavue -s [-i] <decodedTrace> [-t rtf|htm] [-o <document>]\n"
        "       pellavue -h | --help | -?\n"
        "       pellavue --version\n"
        "\n"
        "  -i FILE    the decoded trace (Quorvan's output) to open or convert; the\n"
        "             file may also be given without -i\n"
        "  -s         convert without a window into an HTML or RTF document, then end\n"
        "  -t FORMAT  rtf, or htm (html): the format of the document (and of Save)\n"
        "  -o FILE    the document; without it the trace's name with the format's\n"
        "             extension (an existing document is replaced once the new one\n"
        "             is complete); - writes it to standard output\n"
        "  -p FOLDER  the folder that File > Save proposes\n"
        "  -h, --help, -?   this text\n"
        "  --version        the program's version\n"
        "\n"
        "Option letters may be upper case; a file name with blanks needs no quotes.\n"
        "A batch run says on stderr what it wrote. Failures are one line on stderr,\n"
        "\"pellavue: what happened: NAME\"; the exit status is 0 when done, 1 when\n"
        "the conversion failed, 2 for a wrong command line or when no window can\n"
        "be opened.\n",
        out);
}

}  // namespace

int main(int argc, char** argv) {
    platform::SetUpProgram("pellavue");
    const std::vector<std::string> args(argv + 1, argv + argc);
    const pellavue::ViewerArguments parsed = pellavue::ParseViewerArguments(args);
    using Request = pellavue::ViewerArguments::Request;

    switch (parsed.request) {
        case Request::Help:
            PrintUsage(stdout);
            return 0;
        case Request::Version:
            std::fputs("pellavue 5.1\n", stdout);
            return 0;
        case Request::Wrong:
            platform::PrintErrorLine(parsed.what, parsed.name);
            std::fputs("\n", stderr);
            PrintUsage(stderr);
            return 2;
        case Request::Batch: {
            pellavue::ViewerSettings settings;
            settings.FileoutputType("HTML");
            settings.ReadINIConfig();
            // No window and no box: a failure is one line on stderr and the
            // exit status.
            const pellavue::BatchOutcome outcome =
                pellavue::ConvertBatch(pellavue::BatchCommandOf(parsed), settings);
            if (!outcome.written) {
                std::fprintf(stderr, "pellavue: %s\n", outcome.failure.c_str());
                return 1;
            }
            const std::string what = outcome.format + " document written (" +
                                     std::to_string(outcome.messages) + " message" +
                                     (outcome.messages == 1 ? "" : "s") + ")";
            platform::PrintErrorLine(what, outcome.document);
            return 0;
        }
        case Request::Window:
        case Request::Open:
            break;
    }
    // The window reads its command line as one text; open mode gets it
    // written out from the parsed arguments.
    const std::string commandLine =
        parsed.request == Request::Open ? pellavue::OpenCommandLineText(parsed) : std::string();
#ifdef QUORVAN_WITH_QT
    if (!platform::DisplayNamed()) {
        platform::PrintErrorLine(
            "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); to "
            "export without a window give -s -i FILE -t htm");
        return 2;
    }
    return pellavue::ui::RunViewer(argc, argv, commandLine);
#else
    (void)commandLine;
    platform::PrintErrorLine("the viewer window is not available in this build");
    return 2;
#endif
}
