// Pellavue, the viewer of decoded traces. A batch run ("-s") converts a
// decoded-trace file to HTML or RTF and ends without a window; otherwise the
// viewer's window opens, empty or on the file the command line names.
#include <cstdio>
#include <string>

#include "pellavue/Batch.h"
#include "pellavue/CommandLine.h"
#include "pellavue/Settings.h"
#include "pellavue/TextOps.h"
#include "platform/Display.h"
#ifdef QUORVAN_WITH_QT
#include "pellavue/ui/ViewerApp.h"
#endif

int main(int argc, char** argv) {
    // The command line as one text, as the viewer's options expect it.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }

    if (!pellavue::text::Trim(commandLine).empty() && pellavue::IsBatchCommandLine(commandLine)) {
        pellavue::ViewerSettings settings;
        settings.FileoutputType("HTML");
        settings.ReadINIConfig();
        // The run is silent; its status tells a calling script whether a
        // document was written.
        return pellavue::ConvertSilently(commandLine, settings) ? 0 : 1;
    }
#ifdef QUORVAN_WITH_QT
    if (!platform::DisplayNamed()) {
        std::fputs(
            "pellavue: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
            "to export without a window give -s -i FILE -t HTM\n",
            stderr);
        return 2;
    }
    return pellavue::ui::RunViewer(argc, argv, commandLine);
#else
    std::fprintf(stderr, "Pellavue: the viewer window is not available in this build\n");
    return 1;
#endif
}
