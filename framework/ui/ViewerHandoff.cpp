#include "framework/ui/ViewerHandoff.h"

#include <filesystem>
#include <system_error>

#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "framework/session/SessionText.h"
#include "framework/ui/WindowLogic.h"

namespace quorvan::ui {
namespace {

namespace fs = std::filesystem;

// Deletes the file, asking the user to close it while another program
// holds it; false when it stays (the user gave up or another error).
bool DeleteHandedFile(QuorvanDecoder& qd, const fs::path& path) {
    for (;;) {
        std::error_code ec;
        if (!fs::exists(path, ec)) return true;
        if (fs::remove(path, ec) || !fs::exists(path)) return true;
        if (ec != std::errc::permission_denied && ec != std::errc::device_or_resource_busy &&
            ec != std::errc::text_file_busy) {
            platform::MessageBox box;
            box.text = "Can not delete file : " + path.string() + "\n\n" + ec.message();
            box.icon = platform::BoxIcon::Error;
            qd.Ui().ShowMessage(box);
            return false;
        }
        platform::MessageBox box;
        box.text = "Run-time Error '70' : Can not open file. Permission Denied.\n\nFile '" +
                   path.string() +
                   "' maybe open in another application.\n\nClose the file and press Ok.";
        box.icon = platform::BoxIcon::Warning;
        box.buttons = platform::BoxButtons::OkCancel;
        box.defaultAnswer = platform::BoxAnswer::Ok;
        if (qd.Ui().ShowMessage(box) != platform::BoxAnswer::Ok) return false;
    }
}

}  // namespace

ViewerHandoff PlanViewerHandoff(QuorvanDecoder& qd) {
    ViewerHandoff plan;
    const fs::path folder = session::ProgramPath("TEMP/Pellavue");
    if (!qd.Get_OpenFileName().empty()) {
        std::string name;
        const std::string output = GetOpenFileQuorvanName(qd, name, 0);
        plan.handedFile = session::Trim((folder / GetFileNameFromPath(output)).string());
        plan.inputFolder = GetDirNameFromPath(output);
    } else {
        plan.handedFile = (folder / "Pellavue.quorvan.txt").string();
    }

    plan.argv.push_back(PellavueProgram().string());
    if (qd.GetPellavueOutputFileFormat() == 1) {
        plan.argv.push_back("-t");
        plan.argv.push_back("RTF");
    }
    plan.argv.push_back("-i");
    plan.argv.push_back(plan.handedFile);
    const std::string inputFolder = session::Trim(plan.inputFolder);
    std::error_code ec;
    if (!inputFolder.empty() && fs::is_directory(fs::path(inputFolder), ec)) {
        plan.argv.push_back("-p");
        plan.argv.push_back(inputFolder);
    }
    return plan;
}

bool RunPellavue(QuorvanDecoder& qd, std::string_view paneText) {
    return RunPellavue(qd, PaneTextWriter(std::string(paneText)));
}

bool RunPellavue(QuorvanDecoder& qd,
                 const std::function<bool(const std::filesystem::path&)>& writePane) {
    const ViewerHandoff plan = PlanViewerHandoff(qd);
    const fs::path handed(plan.handedFile);
    if (!DeleteHandedFile(qd, handed)) return false;
    session::EnsureFolder(handed.parent_path());
    if (!writePane(handed)) {
        platform::MessageBox box;
        box.text = "Can not write file : " + plan.handedFile;
        box.icon = platform::BoxIcon::Error;
        qd.Ui().ShowMessage(box);
        return false;
    }
    platform::ProgramStart start;
    start.argv = plan.argv;
    start.maximized = qd.GetRunPellavueMax();
    start.minimized = !start.maximized;
    std::string startError;
    start.startError = &startError;
    // The viewer may fail once started (no display, a damaged installation):
    // the user is told rather than left waiting for its window.
    start.onFailure = [&ui = qd.Ui(), program = plan.argv.front(),
                       file = plan.handedFile](const std::string& how) {
        platform::MessageBox box;
        box.text = "The viewer ended with a failure: " + how + ".\n\nProgram : " + program +
                   "\nFile : " + file;
        box.icon = platform::BoxIcon::Error;
        ui.ShowMessage(box);
    };
    if (qd.Ui().StartProgram(start)) return true;
    platform::MessageBox box;
    box.text = "Can not start program : " + plan.argv.front();
    if (!startError.empty()) box.text += "\n\n" + startError;
    box.icon = platform::BoxIcon::Error;
    qd.Ui().ShowMessage(box);
    return false;
}

void StartDorvant(QuorvanDecoder& qd) {
    const fs::path program = DorvantProgram();
    std::error_code ec;
    if (fs::is_regular_file(program, ec)) {
        platform::ProgramStart start;
        start.argv = {program.string()};
        start.maximized = qd.GetRunDorvantMax();
        start.minimized = !start.maximized;
        if (qd.Ui().StartProgram(start)) return;
        platform::MessageBox box;
        box.text = "Can not start program : " + program.string();
        box.icon = platform::BoxIcon::Error;
        qd.Ui().ShowMessage(box);
        return;
    }
    platform::MessageBox box;
    box.text =
        "DRAVEL decoder is now a separate application.\n\nUse 'Dorvant.exe' to decode DRAVEL.";
    qd.Ui().ShowMessage(box);
}

}  // namespace quorvan::ui
