// The manual file as the window shows it.
#include "framework/QuorvanDecoder.h"
#include "framework/UserManual.h"
#include "framework/session/SessionText.h"

namespace quorvan {

void DecodingSession::WriteReadmeScreenFile(const std::string& path) {
    QuorvanDecoder& qd = Self();
    const std::string date = qd.Get_LastUpdateDate();
    if (!WriteReadmeScreen(std::filesystem::path(path), date)) {
        platform::MessageBox box;
        box.text = "Error : Can not write file '" + path + "'";
        box.icon = platform::BoxIcon::Error;
        qd.Ui().ShowMessage(box);
    }
}

std::string DecodingSession::EnsureReadmeScreenFile() {
    const std::filesystem::path path = session::ProgramPath(kReadmeScreenFile);
    if (!session::FileExists(path)) {
        session::EnsureFolder(path.parent_path());
        WriteReadmeScreenFile(path.string());
    }
    return path.string();
}

void DecodingSession::ShowReadmeScreen() {
    QuorvanDecoder& qd = Self();
    const std::string path = EnsureReadmeScreenFile();
    qd.Ui().ShowOutputText({});
    if (session::FileExists(std::filesystem::path(path))) qd.Ui().LoadOutputFile(path);
}

}  // namespace quorvan
