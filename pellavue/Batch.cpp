#include "pellavue/Batch.h"

#include <filesystem>
#include <system_error>

#include "pellavue/CommandLine.h"
#include "pellavue/HtmlExport.h"
#include "pellavue/MessageStore.h"
#include "pellavue/RtfExport.h"
#include "pellavue/StatusTexts.h"
#include "platform/InputFile.h"

namespace pellavue {

namespace fs = std::filesystem;

namespace {

BatchOutcome Failed(std::string line) {
    BatchOutcome outcome;
    outcome.failure = std::move(line);
    return outcome;
}

}  // namespace

BatchOutcome ConvertBatch(const std::string& commandLine, const ViewerSettings& settings) {
    const auto command = ParseBatchCommandLine(commandLine);
    if (!command) return Failed("no input file given (-s -i FILE [-t rtf|htm] [-o OUTPUT])");
    return ConvertBatch(*command, settings);
}

BatchOutcome ConvertBatch(const BatchCommand& batch, const ViewerSettings& settings) {
    const BatchCommand* const command = &batch;
    std::error_code ec;
    // A folder, a FIFO or a file without permission is named with the
    // system's reason, not as "not found".
    if (const std::string problem = platform::InputFileProblem(command->input); !problem.empty()) {
        return Failed("cannot read input file (" + problem + "): " + command->input);
    }

    // Never replace the input: an output name that names the input file
    // itself ends the run. Any other document of that name stays as it was
    // until the new one is complete ("-" is standard output).
    if (command->output != "-" && fs::exists(command->output, ec) &&
        (fs::equivalent(command->input, command->output, ec) || ec)) {
        return Failed("output file is the input file, not overwritten: " + command->output);
    }

    clsC7Messages store;
    if (!store.ReadLogFile(command->input)) {
        return Failed("cannot read input file (" + store.ReadFailure() + "): " + command->input);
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

    // Both writers leave nothing behind when they fail, and replace the
    // document only when the new one is complete.
    std::string failure;
    const bool written =
        command->extension == "rtf"
            ? WriteRtfFile(command->output, store,
                           RenderOptions{settings.FilterTestMessages(), settings.AutoFocus()},
                           &failure)
            : SaveToHtmlFile(command->output, store, ctx, &failure);
    if (!written) return Failed("cannot write output file (" + failure + "): " + command->output);
    BatchOutcome outcome;
    outcome.written = true;
    outcome.document = command->output;
    outcome.format = command->extension == "rtf" ? "RTF" : "HTML";
    outcome.messages = total;
    return outcome;
}

bool ConvertSilently(const std::string& commandLine, const ViewerSettings& settings) {
    return ConvertBatch(commandLine, settings).written;
}

}  // namespace pellavue
