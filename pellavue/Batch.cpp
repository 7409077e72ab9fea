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

namespace {

BatchOutcome Failed(std::string line) {
    return BatchOutcome{false, std::move(line)};
}

}  // namespace

BatchOutcome ConvertBatch(const std::string& commandLine, const ViewerSettings& settings) {
    const auto command = ParseBatchCommandLine(commandLine);
    if (!command) return Failed("no input file given (-s -i FILE [-t rtf|htm] [-o OUTPUT])");
    std::error_code ec;
    if (!fs::is_regular_file(command->input, ec)) {
        return Failed("input file not found: " + command->input);
    }

    // Never delete the input: an output name that names the input file itself
    // ends the run.
    if (fs::exists(command->output, ec)) {
        if (fs::equivalent(command->input, command->output, ec) || ec) {
            return Failed("output file is the input file, not overwritten: " + command->output);
        }
        fs::remove(command->output, ec);
        if (ec) return Failed("cannot remove " + command->output + ": " + ec.message());
    }

    clsC7Messages store;
    if (!store.ReadLogFile(command->input)) {
        return Failed("cannot read " + command->input + ": " + store.ReadFailure());
    }
    HtmlExportContext ctx;
    ctx.filePanel = FilePanelText(command->input);
    ctx.filterTestMessages = settings.FilterTestMessages();
    const int total = store.TotC7Messages();
    if (total == 0) {
        return Failed("File does not contain QUORVAN decoded data: " + command->input);
    }
    int nonTest = 0;
    for (int i = 1; i <= total; ++i) {
        store.MessageNbr(static_cast<int32_t>(i));
        if (!store.bC7TestMsg()) ++nonTest;
    }
    ctx.countPanel = MessageCountText(nonTest, total, ctx.filterTestMessages);

    // Both writers leave nothing behind when they fail.
    std::string failure;
    const bool written =
        command->extension == "rtf"
            ? WriteRtfFile(command->output, store,
                           RenderOptions{settings.FilterTestMessages(), settings.AutoFocus()},
                           &failure)
            : SaveToHtmlFile(command->output, store, ctx, &failure);
    if (!written) return Failed("cannot write " + command->output + ": " + failure);
    return BatchOutcome{true, {}};
}

bool ConvertSilently(const std::string& commandLine, const ViewerSettings& settings) {
    return ConvertBatch(commandLine, settings).written;
}

}  // namespace pellavue
