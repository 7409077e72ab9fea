// Decoding session, line router and decoder modes.
//
// Every decode runs as one session: StartNewSession resets the per-session
// state of the framework and of every module that keeps some, the input is fed
// line by line through WriteLineToDecoder, and EndNewSession closes what the
// session opened. The input drivers (trace files, clipboard, command line),
// the decoding timer, the start-up scripts and the manual file live here too.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Component.h"
#include "framework/ErrorLines.h"

namespace platform {
class LineReader;
}

namespace quorvan {

// The reader of non-raw input lines.
enum class DecoderMode : std::int16_t {
    Default = 0,
    Ss7TraceLog = 1,
    PacketCapture = 2,
    AnalyzerTraceLog = 3,
    FennickTraceLog = 4,
    PemricCbTraceLog = 5,
};

// Why a command-line run did not write its output file.
enum class CommandLineFailure {
    None,
    FaultyParameters,
    NoInputFile,
    InputFileMissing,
    OutputFileRefused,
    ConfigFileMissing,
    OutputNotWritten,
    NoOutputFile,
    RunFailed,  // the decode reported a failure (ReportRunFailure)
};

struct CommandLineFiles;
class FileOutputSink;
class OutputSink;

class DecodingSession : public Component<DecodingSession> {
  public:
    DecodingSession();
    ~DecodingSession();
    DecodingSession(const DecodingSession&) = delete;
    DecodingSession& operator=(const DecodingSession&) = delete;

    // --- Session -----------------------------------------------------------
    void StartNewSession();
    void EndNewSession();
    // Start-up sets it so that its first session leaves the display as it is.
    void SetKeepDisplay(bool keep) { keepDisplay_ = keep; }
    // The text-editor copy of the result was written: the next session
    // deletes it. (Once deleted, later sessions do not ask the file system
    // again until it is written anew.)
    void NoteTextEditorCopyWritten() { editorCopyMayExist_ = true; }

    // --- Line router -------------------------------------------------------
    // The one entry of every input text line. endOfFile is true only on the
    // empty line sent after the last line of an input; callDecoding gates the
    // protocol-analyzer reader.
    void WriteLineToDecoder(const std::string& line, bool& endOfFile, bool& callDecoding);
    // Convenience for callers that pass plain values.
    void WriteLineToDecoder(const std::string& line, bool endOfFile = false);

    // Configuration-block flag (":CONFIG_ON" sets it, ":CONFIG_OFF" clears it).
    void SetConfigBlock(bool on) { configBlock_ = on; }
    bool GetConfigBlock() const { return configBlock_; }

    // Monitor-printout (Vastrel) block: the printout reader opens it, the
    // router closes it at the row's end string.
    void SetVastrelBlock(bool open, std::int16_t row);
    bool GetVastrelBlockOpen() const { return vastrelBlockOpen_; }
    std::int16_t GetVastrelBlockRow() const { return vastrelRow_; }
    // The cell in which the printout reader keeps the MTP standard it replaced.
    std::int16_t& VastrelSavedStandard() { return vastrelSavedStandard_; }

    // --- Decoder modes -----------------------------------------------------
    void SetDecoderMode(std::int16_t mode);
    std::int16_t GetDecoderMode() const { return decoderMode_; }
    std::string GetDecoderModeLabel() const;
    void SetDecoderModeByLabel(std::string_view label);
    // The ":DECODER_MODE " word: an unknown word selects mode 0.
    void SetDecoderModeByWord(std::string_view word);
    // The status-bar text of the current mode.
    const std::string& GetDecoderModeStatusText() const { return statusText_; }
    static std::int16_t DecoderModeForWord(std::string_view word);
    // A click on the status bar: the next mode (5 wraps to 0), or the previous
    // one (0 wraps to 5); nothing while "Decode Input With Script" is on.
    void StepDecoderMode(bool forward);

    // --- Input drivers -----------------------------------------------------
    // Decodes the files in order in one session.
    void DecodeLogFile(const std::vector<std::string>& files);
    // Decode > Clipboard: the files copied in the file manager, else the text.
    void DecodeClipboard();
    // Decodes the clipboard's text; the caller opens and closes the session.
    void DecodeRichTextBoxClipBoard();
    std::vector<std::string> ClipboardGetFiles();
    // Decodes one opened input text: the reader of the decoder mode is told
    // of it, every line goes to the line router, then the empty end line.
    // `name` is what a failure names (empty: the clipboard).
    void DecodeTextStream(std::istream& stream, const std::string& name = {});

    // Runs the command line of the program; true when a decode with an output
    // file was done and the program is to close.
    bool RunCommandLine(std::string_view commandLine);
    // The same with the command line already split into its tokens.
    bool RunCommandLineTokens(const std::vector<std::string>& tokens, std::string_view shown);
    CommandLineFailure GetCommandLineFailure() const { return commandLineFailure_; }

    // --- Run failures --------------------------------------------------------
    // A failure that leaves the run's result incomplete (an input that could
    // not be read, a file that could not be written completely): shows the
    // error box and marks the run failed, so that a command-line run ends
    // with a failure instead of a result.
    void ReportRunFailure(const std::string& text);
    // The same for a failure about one file: in a batch run the one line
    // "program: what: NAME" on stderr, in the window a box naming the file.
    void ReportFileFailure(const std::string& what, const std::string& name);
    bool GetRunFailed() const { return runFailed_; }
    // The same for a failure whose box was shown already.
    void MarkRunFailed() { runFailed_ = true; }
    // A reader decoded nothing of its input (no setup row matches it): the
    // text goes into the output and to the user, once per session, and the
    // run fails, so that an empty result is never taken for a decode.
    void ReportNothingDecoded(const std::string& text);

    // --- Clipboard collection ----------------------------------------------
    // 0 opens the collecting file, 1 appends the line, 2 closes it and puts
    // its text on the clipboard.
    void CopyToClipboard(std::int16_t action, std::string_view line);
    void SetClipboardCopy(bool on) { clipboardCopy_ = on; }
    bool GetClipboardCopy() const { return clipboardCopy_; }

    // --- Decoding timer ----------------------------------------------------
    void StartDecodingTimer();
    void StopDecodingTimer();
    void DisplayDecodingDelay();
    void SetDecodingTimeValid(bool valid) { durationValid_ = valid; }
    bool GetDecodingTimeValid() const { return durationValid_; }
    void SetDecodingDelayPrintState(bool on) { displayDuration_ = on; }
    bool GetDecodingDelayPrintState() const { return displayDuration_; }
    // "Display Last Decoding Duration" is enabled once a timed decode ended.
    bool GetDecodingDurationMenuEnabled() const { return durationMenuEnabled_; }
    // "Decoding delay (HH:MM:SS) - h:mm:ss" for a duration in whole seconds.
    static std::string FormatDecodingDelay(std::int64_t seconds);

    // --- Input line and stream ---------------------------------------------
    std::string GetInputLine();
    bool EndOfInput();
    std::int32_t GetInputLineNumber() const { return inputLineNumber_; }
    void SetInputLineNumber(std::int32_t number) { inputLineNumber_ = number; }
    // Counts one more input line read.
    void CountInputLine() { ++inputLineNumber_; }
    // The next line of the input being decoded, for a reader that reads ahead
    // of the line router: the CR of a CR LF end removed and the line counted
    // as the router's loop does. False at the end of the input or when no
    // input is being decoded.
    bool ReadNextInputLine(std::string& line);
    // The same for every reader of the input: a line longer than the bound
    // is reported and passed over; binary octets end the input, reported.
    bool ReadBoundedLine(std::string& line);

    void Set_OpenFileName(std::string name) { openFileName_ = std::move(name); }
    const std::string& Get_OpenFileName() const { return openFileName_; }
    void SetFileDecodeOpenDir(std::string dir) { fileOpenDir_ = std::move(dir); }
    const std::string& GetFileDecodeOpenDir() const { return fileOpenDir_; }

    // --- Flags and session-wide options ------------------------------------
    void SetClipBoard(bool on) { clipboardInput_ = on; }
    bool GetClipBoard() const { return clipboardInput_; }
    void SetRunCommandLine(bool on) { runCommandLine_ = on; }
    bool GetRunCommandLine() const { return runCommandLine_; }
    void SetReportResult(bool on) { reportResult_ = on; }
    bool GetReportResult() const { return reportResult_; }
    void SetReportError(bool on) { reportError_ = on; }
    bool GetReportError() const { return reportError_; }

    // --- Error log ---------------------------------------------------------
    void SetErrorLogPath(std::string path) { errorLogPath_ = std::move(path); }
    const std::string& GetErrorLogPath() const { return errorLogPath_; }
    void SetErrorLogging(bool on) { errorLogging_ = on; }
    bool GetErrorLogging() const { return errorLogging_; }
    // Writes a rule and the text to the error log while logging is on.
    void LogError(std::string_view text);

    // --- Scripts -----------------------------------------------------------
    std::string GetFullScriptFileName(std::string_view name) const;
    void SetRunScriptForDecoding(bool on, std::string_view scriptFile);
    bool GetRunScriptForDecoding() const { return runScriptForDecoding_; }
    void SetScriptFileNameToRun(std::string_view scriptFile);
    std::string GetScriptFileNameToRun() const;
    void SetReportScriptError(bool on) { reportScriptError_ = on; }
    bool GetReportScriptError() const { return reportScriptError_; }
    void SetScriptDialogFolder(std::string folder) { scriptDialogFolder_ = std::move(folder); }
    const std::string& GetScriptDialogFolder() const { return scriptDialogFolder_; }
    void SetStartupScriptApp(std::string path) { startupScriptApp_ = std::move(path); }
    const std::string& GetStartupScriptApp() const { return startupScriptApp_; }
    void SetStartupScriptUser(std::string path) { startupScriptUser_ = std::move(path); }
    const std::string& GetStartupScriptUser() const { return startupScriptUser_; }
    void RunStartUpScripts();
    void DecodeInputFileWithScript(std::string_view scriptFile);
    // A signal decoded by a user script: the five input parameters queued,
    // the file's main routine run; nothing (no message) when the script
    // file does not exist.
    void DecodeSignalWithScript(std::int16_t index, std::int16_t msgDir, std::int16_t dataType,
                                std::int16_t traceType, const std::string& signalName,
                                const std::string& scriptFile);
    // Tools > "Run Script ...": the file dialog in the program folder's
    // Script folder; the chosen script runs in a decoding session of its
    // own with the output file open; a name that does not exist gets
    // "Error : Can not find file ".
    void RunScriptFromMenu();
    // Decode > "Decode Input With Script" while it is off: the file dialog
    // in the script dialog folder (first "\Script" of the program folder,
    // which then becomes it); a chosen existing file turns the option on
    // and its folder becomes the script dialog folder.
    void ChooseDecodeInputScript();

    static constexpr const char* kRunScriptFilter =
        "Script Files (*.sb)|*.sb|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    static constexpr const char* kDecodeInputScriptFilter =
        "Quorvan Script Files (*.sb)|*.sb|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

    // --- User manual -------------------------------------------------------
    void WriteReadmeScreenFile(const std::string& path);
    std::string EnsureReadmeScreenFile();
    void ShowReadmeScreen();

    // --- Decode workers ----------------------------------------------------
    // The number of workers a batch decode into a file uses (":DECODE_WORKERS
    // N", the command line's "-w N"); 0: the cores available. One worker (the
    // default) decodes alone, as the window does. Every worker reads the
    // whole input, so that each message finds the records its predecessors
    // left (transactions, reassembly), and lays out the text of its share
    // only: a worker costs well over half a decoder's time.
    void SetDecodeWorkers(int workers) { decodeWorkers_ = workers; }
    int GetDecodeWorkers() const { return decodeWorkers_; }
    // Runs one more worker of a batch decode: a decoder of its own, started
    // as the program starts its own with the same command line, that decodes
    // into `sink` (through DecodeAsWorker). False when it did not decode.
    // The program sets it; without it a batch decode has one worker.
    // The worker's message errors are counted in `errors` (see
    // ErrorLinesInOutput).
    using WorkerRunner = std::function<bool(OutputSink& sink, ErrorLinesInOutput& errors)>;
    void SetWorkerRunner(WorkerRunner runner) { workerRunner_ = std::move(runner); }
    // This decoder is a worker: its command line's decode goes into `sink`
    // (the output file is the program's), with nothing else printed.
    void DecodeAsWorker(OutputSink* sink) { workerSink_ = sink; }
    // The message errors the other workers of the last shared decode
    // counted (none when one worker decoded).
    std::vector<const ErrorLinesInOutput*> WorkerErrorLines() const;

    // --- Batch output ------------------------------------------------------
    // While set, a decoding run streams its text straight to this file (the
    // command line's output file) instead of the window's pane.
    const std::string& GetBatchOutputFile() const { return batchOutputFile_; }

  private:
    void RouteByDecoderMode(const std::string& line, const std::string& trimmed, bool& endOfFile,
                            bool& callDecoding);
    bool CommandLineFails(CommandLineFailure failure, const std::string& text);
    // A failure as a box in the window, as one stderr line in a batch run.
    bool FailsOnCommandLine(bool window, CommandLineFailure failure, const std::string& boxText,
                            const std::string& what, const std::string& name);
    // Makes every check of the command line's files, in order; false when one fails.
    bool CommandLineFilesUsable(const CommandLineFiles& files, bool window);
    // Decodes the input, into the output file when one is given.
    bool DecodeCommandLineFiles(const CommandLineFiles& files, bool window);
    // Decodes one input file (or standard input for "-") between its Open
    // and Close lines: a capture by its magic number in any mode, text by the
    // reader of the decoder mode; unreadable or binary input is a failure.
    void DecodeInputFile(const std::string& path, std::size_t number, std::size_t count);
    void OpenSessionFiles();
    void CloseSessionFiles();
    // The batch decode of the input into the open output, by one worker or
    // more. False when the workers' decodes did not all end alike: the
    // output is then no result.
    bool DecodeBatchInput(const CommandLineFiles& files, FileOutputSink& sink);
    // Why the input cannot be shared out between workers (empty: it can).
    std::string WorkersRefused(const CommandLineFiles& files);
    bool DecodeInWorkers(const CommandLineFiles& files, FileOutputSink& sink, int workers);
    // A worker's decode: the configuration read with its text dropped, then
    // the input into the worker's sink.
    bool DecodeAsWorkerNow(const CommandLineFiles& files);

    // Session and input.
    bool keepDisplay_ = false;
    bool editorCopyMayExist_ = true;
    std::int16_t decoderMode_ = 0;
    bool modeLabelsFilled_ = false;
    std::string statusText_;
    std::int32_t inputLineNumber_ = 0;
    std::string openFileName_;
    std::string fileOpenDir_;
    bool clipboardInput_ = false;
    bool runCommandLine_ = false;
    bool reportResult_ = false;
    bool reportError_ = true;
    bool configBlock_ = false;
    CommandLineFailure commandLineFailure_ = CommandLineFailure::None;
    bool runFailed_ = false;
    bool nothingDecodedReported_ = false;
    std::string batchOutputFile_;
    int decodeWorkers_ = 1;
    WorkerRunner workerRunner_;
    OutputSink* workerSink_ = nullptr;
    std::vector<std::unique_ptr<ErrorLinesInOutput>> workerErrors_;

    // Clipboard collection.
    bool clipboardCopy_ = false;
    std::ofstream clipboardFile_;

    // Monitor-printout block.
    bool vastrelBlockOpen_ = false;
    std::int16_t vastrelRow_ = 0;
    std::int16_t vastrelSavedStandard_ = 0;

    // Script input stream of the current input.
    std::istream* scriptInput_ = nullptr;
    // The input text being decoded (DecodeTextStream), its bounded line
    // reader and the name its failures give (empty for the clipboard).
    std::istream* currentInput_ = nullptr;
    platform::LineReader* currentLines_ = nullptr;
    std::string currentInputName_;

    // Decoding timer.
    std::int64_t timerStart_ = 0;
    std::int64_t timerStop_ = 0;
    bool durationValid_ = false;
    bool displayDuration_ = false;
    bool durationMenuEnabled_ = false;

    // Error log.
    std::string errorLogPath_;
    bool errorLogging_ = false;
    std::ofstream errorLog_;

    // Scripts.
    bool runScriptForDecoding_ = false;
    std::string scriptFileToRun_;
    bool reportScriptError_ = true;
    std::string scriptDialogFolder_;
    std::string startupScriptApp_;
    std::string startupScriptUser_;
};

}  // namespace quorvan
