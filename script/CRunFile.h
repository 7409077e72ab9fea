// The text files and file dialogs of one script run: rows numbered from 1
// (the handles a script holds), taken lowest free first and grown by two;
// every file left open is closed when the run ends.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quorvan {

class ScriptHost;

// The file dialog's settings as scripts set them; the host keeps them, so
// that they outlive the run that made them.
struct ScriptDialogSettings {
    std::string initDir;
    std::int32_t flags = 0;
    std::string filter;
    int filterIndex = 1;
};

class CRunFile {
  public:
    explicit CRunFile(ScriptHost& host) : host_(host) {}

    // The row of the opened file; 0 when it does not exist as a regular
    // file (no row is taken).
    int OpenTextFileForReading(const std::string& path);
    // Empties an existing file and writes it from its start; 0 when the
    // file does not exist (it is not created).
    int OpenTextFileForWriting(const std::string& path);
    // The next line without its line end (LF or CR LF); empty when the row
    // is not open for reading or no line is left.
    std::string ReadFrom(int index, int octetCount);
    // The text and CR LF; -1, or 0 when the row is not open for writing.
    int WriteTo(int index, const std::string& text);
    // -1 when the open file has no more lines, else 0 (also for a row that
    // is not open).
    int EndOfFile(int index);
    void CloseFile(int index);

    void SetDialogInitDir(const std::string& dir);
    void SetDialogFlags(std::int32_t flags);
    void SetDialogFilter(const std::string& filter);
    // 0 or less keeps the setting.
    void SetDialogFilterIndex(int index);
    // The chosen path; empty when the user cancels.
    std::string ShowFileOpen(const std::string& defaultFileName);
    std::string ShowFileSaveAs(const std::string& defaultFileName);

    // Rows the table holds (0 before the first open).
    int Rows() const { return static_cast<int>(rows_.size()); }

  private:
    struct Row {
        bool inUse = false;
        bool writing = false;
        std::string fileName;
        int fileType = 0;  // 1: a text file
        std::unique_ptr<std::fstream> stream;
    };
    int TakeRow();
    Row* OpenRow(int index, bool writing);
    int Open(const std::string& path, bool writing);

    ScriptHost& host_;
    std::vector<Row> rows_;
};

}  // namespace quorvan
