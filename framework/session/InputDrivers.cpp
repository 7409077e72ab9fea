// Input drivers: trace files, the clipboard and the clipboard collection.
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>

#include "framework/DecodeProgress.h"
#include "framework/InputSniff.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/session/SessionText.h"
#include "platform/ErrorLine.h"
#include "platform/InputFile.h"
#include "platform/LineReader.h"

namespace quorvan {
namespace {

constexpr std::string_view kClipboardFile = "TEMP/CLIPBOARD.TXT";
constexpr std::size_t kMaxClipboardPath = 1024;

std::string FileLine(std::string_view word, std::size_t number, std::size_t count,
                     const std::string& path) {
    if (count == 1) return std::string(word) + " File : " + path;
    return std::string(word) + " File #" + std::to_string(number) + " of " + std::to_string(count) +
           " : " + path;
}

// The folder part of a path, up to and including its last separator; empty
// when it holds none.
std::string FolderOf(const std::string& path) {
    const auto last = path.find_last_of("\\/");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

// Standard input copied into an unnamed temporary file, for the readers
// that take a file by its name.
class SpooledInput {
  public:
    SpooledInput() = default;
    ~SpooledInput() {
        if (file_ != nullptr) std::fclose(file_);
    }
    SpooledInput(const SpooledInput&) = delete;
    SpooledInput& operator=(const SpooledInput&) = delete;

    bool Take(platform::InputFile& input) {
        file_ = std::tmpfile();
        if (file_ == nullptr) {
            problem_ = platform::SystemReason(errno);
            return false;
        }
        std::array<char, 64 * 1024> block{};
        for (;;) {
            const std::streamsize got = input.sgetn(block.data(), block.size());
            if (got <= 0) break;
            if (std::fwrite(block.data(), 1, static_cast<std::size_t>(got), file_) !=
                static_cast<std::size_t>(got)) {
                problem_ = platform::SystemReason(errno != 0 ? errno : EIO);
                return false;
            }
        }
        if (input.Failed()) {
            problem_ = input.Problem();
            return false;
        }
        if (std::fflush(file_) != 0) {
            problem_ = platform::SystemReason(errno != 0 ? errno : EIO);
            return false;
        }
        return true;
    }
    // The name by which the spooled octets are read; empty after a failure.
    std::string Path() const {
        if (file_ == nullptr || !problem_.empty()) return {};
        return "/proc/self/fd/" + std::to_string(::fileno(file_));
    }
    const std::string& Problem() const { return problem_; }

  private:
    std::FILE* file_ = nullptr;
    std::string problem_;
};

}  // namespace

bool DecodingSession::ReadNextInputLine(std::string& line) {
    return ReadBoundedLine(line);
}

bool DecodingSession::ReadBoundedLine(std::string& line) {
    if (currentLines_ == nullptr) return false;
    QuorvanDecoder& qd = Self();
    for (;;) {
        switch (currentLines_->Next(line)) {
            case platform::LineReader::Result::Line:
                ++inputLineNumber_;
                return true;
            case platform::LineReader::Result::TooLong: {
                // The line is passed over; its number keeps the count true.
                // The output names each one; the user is told of the first,
                // and of how many more at the end of the input.
                ++inputLineNumber_;
                const std::string what =
                    platform::LineTooLongText(currentLines_->LineNumber()) + ", skipped";
                qd.PrintPlain({});
                qd.PrintPlain("Error : Input " + what + ".");
                qd.PrintPlain({});
                if (currentLines_->LinesTooLong() == 1) ReportFileFailure(what, currentInputName_);
                break;
            }
            case platform::LineReader::Result::Binary: {
                const std::string what = currentLines_->BinaryText();
                qd.PrintPlain({});
                qd.PrintPlain("Error : Can not read the file further: " + what + ".");
                ReportFileFailure("input holds " + what + " (no trace text, no capture file)",
                                  currentInputName_);
                return false;
            }
            case platform::LineReader::Result::End:
                return false;
        }
    }
}

void DecodingSession::DecodeTextStream(std::istream& stream, const std::string& name) {
    QuorvanDecoder& qd = Self();
    std::istream* const outerInput = currentInput_;
    platform::LineReader* const outerLines = currentLines_;
    const std::string outerName = currentInputName_;
    platform::LineReader lines(stream);
    currentInput_ = &stream;
    currentLines_ = &lines;
    currentInputName_ = name;
    if (decoderMode_ == static_cast<std::int16_t>(DecoderMode::AnalyzerTraceLog) &&
        Seams().capture->AnalyzerTraceReaderExists(qd)) {
        Seams().capture->StartAnalyzerTraceSession(qd, stream);
    }
    if (runScriptForDecoding_) {
        scriptInput_ = &stream;
        DecodeInputFileWithScript(scriptFileToRun_);
        scriptInput_ = nullptr;
    } else {
        std::string line;
        DecodeProgress& progress = ProgressOf(qd);
        while (!progress.StopRequested() && ReadNextInputLine(line)) {
            progress.NoteRead(lines.OctetsRead());
            bool endOfFile = false;
            bool callDecoding = true;
            WriteLineToDecoder(line, endOfFile, callDecoding);
        }
    }
    if (const std::uint64_t skipped = lines.LinesTooLong(); skipped > 1) {
        ReportFileFailure(std::to_string(skipped - 1) + " more line" + (skipped == 2 ? "" : "s") +
                              " longer than " + std::to_string(platform::kMaxLineOctets) +
                              " octets, skipped",
                          name);
    }
    currentInput_ = outerInput;
    currentLines_ = outerLines;
    currentInputName_ = outerName;
    bool endOfFile = true;
    bool callDecoding = true;
    WriteLineToDecoder(std::string(), endOfFile, callDecoding);
}

void DecodingSession::DecodeLogFile(const std::vector<std::string>& files) {
    QuorvanDecoder& qd = Self();
    const std::size_t count = files.size();

    StartNewSession();
    qd.SetOutputToFile(-1);
    qd.DateAndTimeStamp();
    auto print = [&qd](const std::string& text) { qd.PrintPlain(text); };

    if (count >= 2) {
        print({});
        print({});
        for (std::size_t i = 0; i < count; ++i) {
            print("File #" + std::to_string(i + 1) + " of " + std::to_string(count) + " : " +
                  files[i]);
        }
        print({});
        print({});
    }

    std::vector<std::uint64_t> sizes(count, 0);
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::error_code ec;
        const std::uintmax_t size =
            std::filesystem::file_size(std::filesystem::path(session::Trim(files[i])), ec);
        sizes[i] = ec ? 0 : static_cast<std::uint64_t>(size);
        total += sizes[i];
    }
    DecodeProgress& progress = ProgressOf(qd);
    progress.messages = 0;
    progress.octetsRead = 0;
    progress.octetsTotal = total;
    progress.fileBase = 0;
    for (std::size_t i = 0; i < count && !progress.StopRequested(); ++i) {
        StartDecodingTimer();
        const std::string path = session::Trim(files[i]);
        openFileName_ = path;
        DecodeInputFile(path, i + 1, count);
        StopDecodingTimer();
        progress.fileBase += sizes[i];
    }
    if (progress.StopRequested()) {
        print({});
        print("Decoding cancelled by the user: " + std::to_string(progress.messages.load()) +
              " messages decoded.");
        print({});
    }

    qd.SetOutputToFile(0);
    EndNewSession();

    if (const std::string folder = FolderOf(openFileName_); !folder.empty()) fileOpenDir_ = folder;
}

void DecodingSession::DecodeInputFile(const std::string& path, std::size_t number,
                                      std::size_t count) {
    QuorvanDecoder& qd = Self();
    auto print = [&qd](const std::string& text) { qd.PrintPlain(text); };
    platform::InputFile file;
    if (!file.Open(std::filesystem::path(path))) {
        ReportFileFailure("cannot read input file (" + file.Problem() + ")", path);
        return;
    }
    const std::span<const char> head = file.Peek(kSniffSize);
    const InputSniff sniff =
        SniffInput(std::span(reinterpret_cast<const std::uint8_t*>(head.data()), head.size()));
    const bool capture = decoderMode_ == static_cast<std::int16_t>(DecoderMode::PacketCapture) ||
                         IsCapture(sniff.kind);
    if (!capture && sniff.kind == InputKind::Binary) {
        ReportFileFailure("input holds " + sniff.looksLike + " (no trace text, no capture file)",
                          path);
        return;
    }
    print({});
    print(FileLine("Open", number, count, path));
    print({});
    if (capture) {
        // The capture readers take a file by its name; standard input is
        // kept in an unnamed temporary file first.
        std::string readPath = path;
        SpooledInput spool;
        if (path == "-") {
            if (!spool.Take(file)) {
                ReportFileFailure("cannot read input file (" + spool.Problem() + ")", path);
            }
            readPath = spool.Path();
        }
        if (!readPath.empty()) {
            std::int16_t hexOnly = 0;
            file.Close();
            // A capture found by its contents in another decoder mode is
            // read as the capture configuration reads it: every message
            // with its frame number and capture time.
            const bool sniffed =
                decoderMode_ != static_cast<std::int16_t>(DecoderMode::PacketCapture);
            const int printedBefore = sniffed ? qd.SetPrintMsgDirAndTimestamp(-1) : 0;
            Seams().capture->ReadCaptureFile(qd, readPath, hexOnly);
            if (sniffed) qd.SetPrintMsgDirAndTimestamp(printedBefore);
        }
    } else {
        std::istream stream(&file);
        DecodeTextStream(stream, path);
        if (file.Failed()) {
            print({});
            print("Error : Can not read the file further: " + file.Problem() + ".");
            ReportFileFailure("cannot read input file (" + file.Problem() + ")", path);
        }
    }
    print({});
    print(FileLine("Close", number, count, path));
    print({});
}

void DecodingSession::DecodeClipboard() {
    QuorvanDecoder& qd = Self();
    if (std::vector<std::string> files = ClipboardGetFiles(); !files.empty()) {
        DecodeLogFile(files);
        return;
    }
    StartNewSession();
    qd.SetOutputToFile(-1);
    qd.DateAndTimeStamp();
    DecodeRichTextBoxClipBoard();
    qd.SetOutputToFile(0);
    EndNewSession();
}

void DecodingSession::DecodeRichTextBoxClipBoard() {
    QuorvanDecoder& qd = Self();
    const std::optional<std::string> text = qd.Ui().ClipboardText();
    if (!text || text->empty()) {
        platform::MessageBox box;
        box.text = text ? "No TEXT in clipboard" : "Non TEXT data in clipboard";
        qd.Ui().ShowMessage(box);
        return;
    }
    clipboardInput_ = true;
    auto print = [&qd](const std::string& line) { qd.PrintPlain(line); };
    print({});
    print("Start reading data from CLIPBOARD");
    print({});
    inputLineNumber_ = 0;
    // The text is read where it is: a copy in a file would share its name
    // with the clipboard collection that the input itself may switch on.
    std::istringstream stream(*text + "\r\n\r\n");
    DecodeTextStream(stream);
    print({});
    print("Finish reading data from CLIPBOARD");
    print({});
}

std::vector<std::string> DecodingSession::ClipboardGetFiles() {
    std::vector<std::string> files = Self().Ui().ClipboardFiles();
    for (std::string& file : files) {
        if (const auto nul = file.find('\0'); nul != std::string::npos) file.resize(nul);
        if (file.size() > kMaxClipboardPath) file.resize(kMaxClipboardPath);
    }
    return files;
}

void DecodingSession::CopyToClipboard(std::int16_t action, std::string_view line) {
    const std::filesystem::path path = session::ProgramPath(kClipboardFile);
    switch (action) {
        case 0:
            if (clipboardFile_.is_open()) clipboardFile_.close();
            session::EnsureFolder(path.parent_path());
            clipboardFile_.open(path, std::ios::binary | std::ios::trunc);
            break;
        case 1:
            if (clipboardFile_.is_open()) clipboardFile_ << line << "\r\n";
            break;
        case 2: {
            if (!clipboardFile_.is_open()) break;
            clipboardFile_.close();
            std::ifstream in(path, std::ios::binary);
            std::ostringstream collected;
            collected << in.rdbuf();
            in.close();
            Self().Ui().SetClipboardText(collected.str());
            std::error_code ec;
            std::filesystem::remove(path, ec);
            break;
        }
        default:
            break;
    }
}

}  // namespace quorvan
