#include "pellavue/OpenMode.h"

#include <filesystem>
#include <system_error>

#include "pellavue/StatusTexts.h"
#include "pellavue/TextOps.h"

namespace pellavue {

namespace {

platform::MessageBox Box(std::string text, platform::BoxIcon icon,
                         platform::BoxButtons buttons = platform::BoxButtons::Ok,
                         platform::BoxAnswer answer = platform::BoxAnswer::Ok) {
    return platform::MessageBox{std::move(text), "Pellavue", buttons, icon, answer};
}

}  // namespace

OpenModeResult OpenFromCommandLine(const std::string& commandLine, clsC7Messages& store,
                                   ViewerSettings& settings, ApplicationTitle& title,
                                   platform::UserInterface& ui) {
    OpenModeResult result;
    title.OpenedFromCommandLine();
    const OpenCommand command = ParseOpenCommandLine(commandLine);
    if (command.format) settings.FileoutputType(*command.format);
    result.commandLineFolder = CommandLineFolder(command.folder);

    std::error_code ec;
    if (command.fileName.empty() || !std::filesystem::is_regular_file(command.fileName, ec)) {
        ui.ShowMessage(Box("File " + text::Trim(command.fileName) + " does not exist",
                           platform::BoxIcon::Information));
        return result;
    }
    if (!store.ReadLogFile(command.fileName) || store.TotC7Messages() == 0) {
        ui.ShowMessage(
            Box("File does not contain QUORVAN decoded data", platform::BoxIcon::Information));
        return result;
    }
    if (const int n = store.OnlyTestMessages(); n > 0) {
        const std::string question =
            n == 1 ? "QUORVAN trace contains only 1 test message"
                   : "QUORVAN trace contains only " + std::to_string(n) +
                         " test messages\r\nDo you want to view the test messages?";
        const auto answer =
            ui.ShowMessage(Box(question, platform::BoxIcon::Warning, platform::BoxButtons::YesNo,
                               platform::BoxAnswer::Yes));
        if (answer != platform::BoxAnswer::Yes) return result;
        settings.SetFilterTestMessages(false);
    }
    result.filePanel = FilePanelText(command.fileName);
    result.show = true;
    return result;
}

}  // namespace pellavue
