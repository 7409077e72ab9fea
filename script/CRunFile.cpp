#include "script/CRunFile.h"

#include <filesystem>
#include <system_error>

#include "script/ScriptHost.h"

namespace quorvan {

namespace {

constexpr std::size_t kGrowRows = 2;

}  // namespace

int CRunFile::TakeRow() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].inUse) return static_cast<int>(i) + 1;
    }
    rows_.resize(rows_.size() + kGrowRows);
    return static_cast<int>(rows_.size() - kGrowRows) + 1;
}

int CRunFile::Open(const std::string& path, bool writing) {
    const std::string resolved = host_.ResolveFilePath(path);
    if (!host_.FileExists(resolved)) return 0;
    // A FIFO or a device would block the run; only regular files open.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(resolved, ec)) return 0;
    auto stream = std::make_unique<std::fstream>(
        resolved, writing ? std::ios::out | std::ios::trunc | std::ios::binary
                          : std::ios::in | std::ios::binary);
    if (!stream->is_open()) return 0;
    const int index = TakeRow();
    Row& row = rows_[static_cast<std::size_t>(index - 1)];
    row.inUse = true;
    row.writing = writing;
    row.fileName = path;
    row.fileType = 1;
    row.stream = std::move(stream);
    return index;
}

int CRunFile::OpenTextFileForReading(const std::string& path) {
    return Open(path, false);
}

int CRunFile::OpenTextFileForWriting(const std::string& path) {
    return Open(path, true);
}

CRunFile::Row* CRunFile::OpenRow(int index, bool writing) {
    if (index < 1 || index > Rows()) return nullptr;
    Row& row = rows_[static_cast<std::size_t>(index - 1)];
    if (!row.inUse || row.fileType != 1 || !row.stream || row.writing != writing) return nullptr;
    return &row;
}

std::string CRunFile::ReadFrom(int index, int) {
    Row* row = OpenRow(index, false);
    std::string line;
    if (row == nullptr || !std::getline(*row->stream, line)) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

int CRunFile::WriteTo(int index, const std::string& text) {
    Row* row = OpenRow(index, true);
    if (row == nullptr) return 0;
    *row->stream << text << "\r\n";
    return row->stream->good() ? -1 : 0;
}

int CRunFile::EndOfFile(int index) {
    Row* row = OpenRow(index, false);
    if (row == nullptr) return 0;
    return row->stream->peek() == std::char_traits<char>::eof() ? -1 : 0;
}

void CRunFile::CloseFile(int index) {
    if (index < 1 || index > Rows()) return;
    Row& row = rows_[static_cast<std::size_t>(index - 1)];
    if (!row.inUse) return;
    row = Row{};
}

void CRunFile::SetDialogInitDir(const std::string& dir) {
    host_.DialogSettings().initDir = dir;
}

void CRunFile::SetDialogFlags(std::int32_t flags) {
    host_.DialogSettings().flags = flags;
}

void CRunFile::SetDialogFilter(const std::string& filter) {
    host_.DialogSettings().filter = filter;
}

void CRunFile::SetDialogFilterIndex(int index) {
    if (index > 0) host_.DialogSettings().filterIndex = index;
}

namespace {

platform::FileDialogRequest DialogRequest(const ScriptDialogSettings& settings,
                                          const std::string& fileName) {
    platform::FileDialogRequest request;
    request.fileName = fileName;
    request.filter = settings.filter;
    request.filterIndex = settings.filterIndex;
    request.flags = settings.flags;
    request.startFolder = settings.initDir;
    return request;
}

}  // namespace

std::string CRunFile::ShowFileOpen(const std::string& defaultFileName) {
    return host_.Ui()
        .AskOpenFileName(DialogRequest(host_.DialogSettings(), defaultFileName))
        .value_or(std::string());
}

std::string CRunFile::ShowFileSaveAs(const std::string& defaultFileName) {
    return host_.Ui()
        .AskSaveFileName(DialogRequest(host_.DialogSettings(), defaultFileName))
        .value_or(std::string());
}

}  // namespace quorvan
