// The program's command line: "-i" input file, "-o" output file, "-c"
// configuration file. With an output file the decoded text is streamed into
// it and the program is to close.
#include <filesystem>
#include <system_error>

#include "framework/ParallelDecode.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "framework/session/CommandLineFiles.h"
#include "framework/session/CommandLineTokens.h"
#include "framework/session/SessionText.h"
#include "platform/ErrorLine.h"
#include "platform/InputFile.h"

namespace quorvan {

namespace {

// A value given on the command line names a file relative to the current
// folder unless it is absolute.
std::string ResolveCommandLinePath(const std::string& value) {
    if (value.empty()) return value;
    const std::filesystem::path path(value);
    if (path.is_absolute()) return value;
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) return value;
    return (here / path).lexically_normal().string();
}

bool IsOption(const std::string& token, char letter) {
    return token.size() == 2 && token[0] == '-' &&
           (token[1] == letter || token[1] == static_cast<char>(letter - 'a' + 'A'));
}

// Reads the option pairs: the first -i, -o and -c each give their file; any
// other option, or one given twice, is faulty.
CommandLineFiles ReadCommandLineFiles(const std::vector<std::string>& tokens) {
    CommandLineFiles files;
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
        const std::string& option = tokens[i];
        // "-" stands for standard input or output and is kept as it is.
        const std::string value =
            tokens[i + 1] == "-" ? tokens[i + 1] : ResolveCommandLinePath(tokens[i + 1]);
        if (IsOption(option, 'i') && !files.haveInput) {
            files.input = value;
            files.haveInput = true;
        } else if (IsOption(option, 'o') && !files.haveOutput) {
            files.output = value;
            files.haveOutput = true;
        } else if (IsOption(option, 'c') && !files.haveConfig) {
            files.config = value;
            files.haveConfig = true;
        } else if (IsOption(option, 'w') && files.workers == -1) {
            files.workers = DecodeWorkersNamed(tokens[i + 1]);
            if (files.workers == -1) {
                files.badOption = true;
                break;
            }
        } else {
            files.badOption = true;
            break;
        }
    }
    files.toStdout = files.haveOutput && files.output == "-";
    return files;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> tokens;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) tokens.push_back(std::move(current));
        current.clear();
    };
    constexpr std::string_view kSingles = "[],;{}()";
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            flush();
            const auto close = line.find('"', i + 1);
            const auto end = close == std::string_view::npos ? line.size() : close;
            tokens.emplace_back(line.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == ' ' || c == '\t') {
            flush();
        } else if (kSingles.find(c) != std::string_view::npos) {
            flush();
            tokens.emplace_back(1, c);
        } else {
            current += c;
        }
    }
    flush();
    return tokens;
}

bool DecodingSession::RunCommandLine(std::string_view commandLine) {
    return RunCommandLineTokens(SplitCommandLine(commandLine), commandLine);
}

bool DecodingSession::CommandLineFails(CommandLineFailure failure, const std::string& text) {
    if (commandLineFailure_ == CommandLineFailure::None) commandLineFailure_ = failure;
    if (!text.empty()) {
        platform::MessageBox box;
        box.text = text;
        box.icon = platform::BoxIcon::Error;
        Self().Ui().ShowMessage(box);
    }
    return false;
}

void DecodingSession::ReportFileFailure(const std::string& what, const std::string& name) {
    if (Self().Ui().CanAsk()) {
        ReportRunFailure(what + "\n\nFile : " + name);
    } else {
        ReportRunFailure(platform::ErrorLine(what, name));
    }
}

void DecodingSession::ReportRunFailure(const std::string& text) {
    runFailed_ = true;
    platform::MessageBox box;
    box.text = text;
    box.icon = platform::BoxIcon::Error;
    Self().Ui().ShowMessage(box);
}

bool DecodingSession::FailsOnCommandLine(bool window, CommandLineFailure failure,
                                         const std::string& boxText, const std::string& what,
                                         const std::string& name) {
    return CommandLineFails(failure, window ? boxText : platform::ErrorLine(what, name));
}

bool DecodingSession::RunCommandLineTokens(const std::vector<std::string>& tokens,
                                           std::string_view shown) {
    QuorvanDecoder& qd = Self();
    commandLineFailure_ = CommandLineFailure::None;
    runFailed_ = false;
    // In the window a failure is a box; in a batch run, one line
    // "quorvan: what happened: NAME" on stderr.
    const bool window = qd.Ui().CanAsk();

    if (tokens.size() % 2 != 0) {
        return FailsOnCommandLine(
            window, CommandLineFailure::FaultyParameters,
            "Error : Command line parameters faulty.\n\nCommand Line : " + std::string(shown),
            "option without its value", tokens.empty() ? std::string() : tokens.back());
    }

    const CommandLineFiles files = ReadCommandLineFiles(tokens);
    if (!CommandLineFilesUsable(files, window)) return false;
    return DecodeCommandLineFiles(files, window);
}

// Every check is made, in this order.
bool DecodingSession::CommandLineFilesUsable(const CommandLineFiles& files, bool window) {
    QuorvanDecoder& qd = Self();
    bool failed = false;
    if (!files.haveInput) {
        failed = true;
        FailsOnCommandLine(window, CommandLineFailure::NoInputFile,
                           "Error: Command line input file not specified.",
                           "no input file given (-i FILE)", {});
    }
    if (window) {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::path(files.input), ec)) {
            failed = true;
            CommandLineFails(
                CommandLineFailure::InputFileMissing,
                "Error: Command line 'Input File' not found.\n\nFile : " + files.input);
        } else if (const std::string problem = platform::InputFileProblem(files.input);
                   !problem.empty()) {
            // A folder or a FIFO is there but is no file to decode.
            failed = true;
            CommandLineFails(CommandLineFailure::InputFileMissing,
                             "Error: Command line 'Input File' can not be read: " + problem +
                                 ".\n\nFile : " + files.input);
        }
    } else if (files.haveInput && files.input != "-") {
        // A folder, a FIFO or a file without permission is not "not found":
        // the line gives the system's reason.
        if (const std::string problem = platform::InputFileProblem(files.input); !problem.empty()) {
            failed = true;
            FailsOnCommandLine(window, CommandLineFailure::InputFileMissing, {},
                               "cannot read input file (" + problem + ")", files.input);
        }
    }
    // Nobody answers a question in a batch run: an existing file is kept.
    const bool outputExists = files.haveOutput && !files.toStdout &&
                              std::filesystem::exists(std::filesystem::path(files.output));
    if (outputExists && !window) {
        failed = true;
        FailsOnCommandLine(window, CommandLineFailure::OutputFileRefused, {},
                           "output file exists, not overwritten", files.output);
    } else if (outputExists) {
        platform::MessageBox box;
        box.text = "Error: Command line 'Output File' already exists.\n\nFile : " + files.output +
                   "\n\nOverwrite ?";
        box.buttons = platform::BoxButtons::YesNo;
        box.icon = platform::BoxIcon::Warning;
        box.defaultAnswer = platform::BoxAnswer::No;
        if (qd.Ui().ShowMessage(box) != platform::BoxAnswer::Yes) {
            failed = true;
            CommandLineFails(CommandLineFailure::OutputFileRefused, {});
        }
    }
    if (files.haveConfig) {
        if (window) {
            std::error_code ec;
            if (!std::filesystem::exists(std::filesystem::path(files.config), ec)) {
                failed = true;
                CommandLineFails(
                    CommandLineFailure::ConfigFileMissing,
                    "Error: Command line 'Config File' not found.\n\nFile : " + files.config);
            } else if (const std::string problem = platform::InputFileProblem(files.config);
                       !problem.empty()) {
                failed = true;
                CommandLineFails(CommandLineFailure::ConfigFileMissing,
                                 "Error: Command line 'Config File' can not be read: " + problem +
                                     ".\n\nFile : " + files.config);
            }
        } else if (const std::string problem = platform::InputFileProblem(files.config);
                   !problem.empty()) {
            failed = true;
            FailsOnCommandLine(window, CommandLineFailure::ConfigFileMissing, {},
                               "cannot read configuration file (" + problem + ")", files.config);
        }
    }
    if (files.badOption) {
        failed = true;
        CommandLineFails(CommandLineFailure::FaultyParameters, {});
    }
    return !failed;
}

bool DecodingSession::DecodeCommandLineFiles(const CommandLineFiles& files, bool window) {
    QuorvanDecoder& qd = Self();
    if (workerSink_ != nullptr) return DecodeAsWorkerNow(files);
    if (!files.haveOutput) {
        if (files.haveConfig) qd.ReadConfigFile(files.config);
        DecodeLogFile({files.input});
        commandLineFailure_ = CommandLineFailure::NoOutputFile;
        return false;
    }

    // The decoded text streams into the output file, whatever the options
    // say about the window's temporary file. The file appears only complete
    // (written under a temporary name beside it): a batch run takes the name
    // only while it is free, so that of two runs on one name only one
    // writes it; the window replaces the file it asked about. The
    // configuration is read with the file open: what its commands decode
    // (":DECODE_ASN1_BER" runs) goes there too, ahead of the decoded input.
    FileOutputSink sink;
    const bool opened = files.toStdout ? sink.OpenStandardOutput()
                        : window       ? sink.OpenReplacing(std::filesystem::path(files.output))
                                       : sink.OpenNew(std::filesystem::path(files.output));
    if (!opened) {
        std::string what = "cannot create output file (" + sink.Error() + ")";
        if (files.toStdout) what = "output not written (" + sink.Error() + ")";
        if (!window && sink.ErrorCode() == std::errc::file_exists) {
            what = "output file exists, not overwritten";
        }
        return FailsOnCommandLine(window, CommandLineFailure::OutputNotWritten,
                                  "Error: Command line 'Output File' can not be written: " +
                                      sink.Error() + ".\n\nFile : " + files.output,
                                  what, files.output);
    }
    OutputSink* const previousSink = qd.GetOutputSink();
    batchOutputFile_ = files.output;
    qd.SetOutputSink(&sink);
    if (files.haveConfig) {
        if (const std::string problem = qd.ReadConfigFile(files.config); !problem.empty()) {
            qd.SetOutputSink(previousSink);
            batchOutputFile_.clear();
            sink.Discard();
            return FailsOnCommandLine(
                window, CommandLineFailure::ConfigFileMissing,
                "Error: Command line 'Config File' can not be read: " + problem +
                    ".\n\nFile : " + files.config,
                "cannot read configuration file (" + problem + ")", files.config);
        }
    }
    const bool suppressedBefore = qd.GetSuppressResultFileOutput();
    bool workersAgree = true;
    if (window) {
        DecodeLogFile({files.input});
    } else {
        workersAgree = DecodeBatchInput(files, sink);
    }
    qd.SetOutputSink(previousSink);
    batchOutputFile_.clear();

    // Workers whose decodes ended apart leave a text with blocks missing.
    if (!workersAgree) {
        sink.Discard();
        return FailsOnCommandLine(window, CommandLineFailure::OutputNotWritten, {},
                                  files.toStdout
                                      ? "decode workers did not all finish, output cut"
                                      : "decode workers did not all finish, output removed",
                                  files.output);
    }

    // With the result output suppressed the file lacks the decoded text:
    // that is a failed run, not a result.
    const bool suppressedAfter = qd.GetSuppressResultFileOutput();
    if (suppressedBefore || suppressedAfter) {
        sink.Discard();
        return FailsOnCommandLine(
            window, CommandLineFailure::OutputNotWritten,
            "Error: Command line decoding result not written: 'Suppress Result File "
            "Output' is on.\n\nFile : " +
                files.output,
            "decoding result not written ('Suppress Result File Output' is on), "
            "output removed",
            files.output);
    }

    // A file cut short (full disk, file size limit) is no result: it never
    // takes the output's name, and the run fails with the system's reason.
    // Standard output cannot be taken back: what went out is cut.
    if (!sink.Close()) {
        const std::string reason = sink.Error();
        if (!window && sink.ErrorCode() == std::errc::file_exists) {
            return FailsOnCommandLine(window, CommandLineFailure::OutputFileRefused, {},
                                      "output file exists, not overwritten", files.output);
        }
        return FailsOnCommandLine(
            window, CommandLineFailure::OutputNotWritten,
            "Error: Command line 'Output File' could not be written completely: " + reason +
                ".\n\nFile : " + files.output,
            files.toStdout ? "output not written completely (" + reason + ")"
                           : "output file not written completely (" + reason + "), removed",
            files.output);
    }

    // The decode itself reported a failure (its line is shown already).
    if (runFailed_) return CommandLineFails(CommandLineFailure::RunFailed, {});

    if (reportResult_) {
        platform::MessageBox box;
        box.text =
            "Command line decoding completed.\n\nDecoded result written to file : " + files.output;
        qd.Ui().ShowMessage(box);
    }
    return true;
}

}  // namespace quorvan
