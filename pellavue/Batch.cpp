#include "pellavue/Batch.h"

#include <filesystem>
#include <system_error>

#include "pellavue/CommandLine.h"
#include "pellavue/HtmlExport.h"
#include "pellavue/MessageStore.h"
#include "pellavue/RtfExport.h"
#include "pellavue/StatusTexts.h"

namespace pellavue {

namespace fs = std::filesystem;

bool ConvertSilently(const std::string& commandLine, const ViewerSettings& settings) {
    const auto command = ParseBatchCommandLine(commandLine);
    if (!command) return false;
    std::error_code ec;
    if (!fs::is_regular_file(command->input, ec)) return false;

    // Never delete the input: an output name that names the input file itself
    // ends the run.
    if (fs::exists(command->output, ec)) {
        if (fs::equivalent(command->input, command->output, ec) || ec) return false;
        fs::remove(command->output, ec);
        if (ec) return false;
    }

    clsC7Messages store;
    if (!store.ReadLogFile(command->input)) return false;
    HtmlExportContext ctx;
    ctx.filePanel = FilePanelText(command->input);
    ctx.filterTestMessages = settings.FilterTestMessages();
    const int total = store.TotC7Messages();
    if (total == 0) return false;
    int nonTest = 0;
    for (int16_t i = 1; i <= total; ++i) {
        store.MessageNbr(i);
        if (!store.bC7TestMsg()) ++nonTest;
    }
    ctx.countPanel = MessageCountText(nonTest, total, ctx.filterTestMessages);

    if (command->extension == "rtf") {
        return WriteRtfFile(command->output, store,
                            RenderOptions{settings.FilterTestMessages(), settings.AutoFocus()});
    }
    if (!SaveToHtmlFile(command->output, store, ctx)) {
        fs::remove(command->output, ec);
        return false;
    }
    return true;
}

}  // namespace pellavue
