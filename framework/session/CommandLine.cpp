// The program's command line: "-i" input file, "-o" output file, "-c"
// configuration file. With an output file the decoded text is streamed into
// it and the program is to close.
#include <filesystem>
#include <system_error>

#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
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

bool DecodingSession::RunCommandLineTokens(const std::vector<std::string>& tokens,
                                           std::string_view shown) {
    QuorvanDecoder& qd = Self();
    commandLineFailure_ = CommandLineFailure::None;
    runFailed_ = false;
    // In the window a failure is a box; in a batch run, one line
    // "quorvan: what happened: NAME" on stderr.
    const bool window = qd.Ui().CanAsk();
    auto fails = [&](CommandLineFailure failure, const std::string& boxText,
                     const std::string& what, const std::string& name) {
        return CommandLineFails(failure, window ? boxText : platform::ErrorLine(what, name));
    };

    if (tokens.size() % 2 != 0) {
        return fails(
            CommandLineFailure::FaultyParameters,
            "Error : Command line parameters faulty.\n\nCommand Line : " + std::string(shown),
            "option without its value", tokens.empty() ? std::string() : tokens.back());
    }

    std::string input, output, config;
    bool haveInput = false, haveOutput = false, haveConfig = false;
    bool badOption = false;
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
        const std::string& option = tokens[i];
        // "-" stands for standard input or output and is kept as it is.
        const std::string value =
            tokens[i + 1] == "-" ? tokens[i + 1] : ResolveCommandLinePath(tokens[i + 1]);
        if (IsOption(option, 'i') && !haveInput) {
            input = value;
            haveInput = true;
        } else if (IsOption(option, 'o') && !haveOutput) {
            output = value;
            haveOutput = true;
        } else if (IsOption(option, 'c') && !haveConfig) {
            config = value;
            haveConfig = true;
        } else {
            badOption = true;
            break;
        }
    }
    const bool toStdout = haveOutput && output == "-";

    // Every check is made, in this order.
    bool failed = false;
    if (!haveInput) {
        failed = true;
        fails(CommandLineFailure::NoInputFile, "Error: Command line input file not specified.",
              "no input file given (-i FILE)", {});
    }
    if (window) {
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::path(input), ec)) {
            failed = true;
            CommandLineFails(CommandLineFailure::InputFileMissing,
                             "Error: Command line 'Input File' not found.\n\nFile : " + input);
        } else if (const std::string problem = platform::InputFileProblem(input);
                   !problem.empty()) {
            // A folder or a FIFO is there but is no file to decode.
            failed = true;
            CommandLineFails(CommandLineFailure::InputFileMissing,
                             "Error: Command line 'Input File' can not be read: " + problem +
                                 ".\n\nFile : " + input);
        }
    } else if (haveInput && input != "-") {
        // A folder, a FIFO or a file without permission is not "not found":
        // the line gives the system's reason.
        if (const std::string problem = platform::InputFileProblem(input); !problem.empty()) {
            failed = true;
            fails(CommandLineFailure::InputFileMissing, {},
                  "cannot read input file (" + problem + ")", input);
        }
    }
    // Nobody answers a question in a batch run: an existing file is kept.
    const bool outputExists =
        haveOutput && !toStdout && std::filesystem::exists(std::filesystem::path(output));
    if (outputExists && !window) {
        failed = true;
        fails(CommandLineFailure::OutputFileRefused, {}, "output file exists, not overwritten",
              output);
    } else if (outputExists) {
        platform::MessageBox box;
        box.text = "Error: Command line 'Output File' already exists.\n\nFile : " + output +
                   "\n\nOverwrite ?";
        box.buttons = platform::BoxButtons::YesNo;
        box.icon = platform::BoxIcon::Warning;
        box.defaultAnswer = platform::BoxAnswer::No;
        if (qd.Ui().ShowMessage(box) != platform::BoxAnswer::Yes) {
            failed = true;
            CommandLineFails(CommandLineFailure::OutputFileRefused, {});
        }
    }
    if (haveConfig) {
        if (window) {
            std::error_code ec;
            if (!std::filesystem::exists(std::filesystem::path(config), ec)) {
                failed = true;
                CommandLineFails(
                    CommandLineFailure::ConfigFileMissing,
                    "Error: Command line 'Config File' not found.\n\nFile : " + config);
            } else if (const std::string problem = platform::InputFileProblem(config);
                       !problem.empty()) {
                failed = true;
                CommandLineFails(CommandLineFailure::ConfigFileMissing,
                                 "Error: Command line 'Config File' can not be read: " + problem +
                                     ".\n\nFile : " + config);
            }
        } else if (const std::string problem = platform::InputFileProblem(config);
                   !problem.empty()) {
            failed = true;
            fails(CommandLineFailure::ConfigFileMissing, {},
                  "cannot read configuration file (" + problem + ")", config);
        }
    }
    if (badOption) {
        failed = true;
        CommandLineFails(CommandLineFailure::FaultyParameters, {});
    }
    if (failed) return false;

    if (!haveOutput) {
        if (haveConfig) qd.ReadConfigFile(config);
        DecodeLogFile({input});
        commandLineFailure_ = CommandLineFailure::NoOutputFile;
        return false;
    }

    // The decoded text streams straight into the output file, whatever the
    // options say about the window's temporary file. A batch run takes the
    // name only while it is free, so that two runs on one name cannot both
    // write it (the window asked before replacing it). The configuration is
    // read with the file open: what its commands decode (":DECODE_ASN1_BER"
    // runs) goes there too, ahead of the decoded input.
    FileOutputSink sink;
    const bool opened = toStdout ? sink.OpenStandardOutput()
                        : window ? sink.Open(std::filesystem::path(output))
                                 : sink.OpenNew(std::filesystem::path(output));
    if (!opened) {
        const bool taken = !window && sink.ErrorCode() == std::errc::file_exists;
        return fails(CommandLineFailure::OutputNotWritten,
                     "Error: Command line 'Output File' can not be written: " + sink.Error() +
                         ".\n\nFile : " + output,
                     taken ? std::string("output file exists, not overwritten")
                           : "cannot create output file (" + sink.Error() + ")",
                     output);
    }
    // The cut or unfinished file goes; standard output cannot be taken back.
    auto removeOutput = [&] {
        if (toStdout) return;
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(output), ec);
    };
    OutputSink* const previousSink = qd.GetOutputSink();
    batchOutputFile_ = output;
    qd.SetOutputSink(&sink);
    if (haveConfig) {
        if (const std::string problem = qd.ReadConfigFile(config); !problem.empty()) {
            qd.SetOutputSink(previousSink);
            batchOutputFile_.clear();
            sink.Close();
            removeOutput();
            return fails(CommandLineFailure::ConfigFileMissing,
                         "Error: Command line 'Config File' can not be read: " + problem +
                             ".\n\nFile : " + config,
                         "cannot read configuration file (" + problem + ")", config);
        }
    }
    const bool suppressedBefore = qd.GetSuppressResultFileOutput();
    DecodeLogFile({input});
    qd.SetOutputSink(previousSink);
    batchOutputFile_.clear();
    // A file cut short (full disk, file size limit) is no result: it goes,
    // and the run fails with the system's reason.
    if (!sink.Close()) {
        const std::string reason = sink.Error();
        removeOutput();
        return fails(CommandLineFailure::OutputNotWritten,
                     "Error: Command line 'Output File' could not be written completely: " +
                         reason + ".\n\nFile : " + output,
                     "output file not written completely (" + reason + "), removed", output);
    }

    // With the result output suppressed the file lacks the decoded text:
    // that is a failed run, not a result.
    const bool suppressedAfter = qd.GetSuppressResultFileOutput();
    if (suppressedBefore || suppressedAfter) {
        removeOutput();
        return fails(CommandLineFailure::OutputNotWritten,
                     "Error: Command line decoding result not written: 'Suppress Result File "
                     "Output' is on.\n\nFile : " +
                         output,
                     "decoding result not written ('Suppress Result File Output' is on), "
                     "output removed",
                     output);
    }

    // The decode itself reported a failure (its line is shown already).
    if (runFailed_) return CommandLineFails(CommandLineFailure::RunFailed, {});

    if (reportResult_) {
        platform::MessageBox box;
        box.text = "Command line decoding completed.\n\nDecoded result written to file : " + output;
        qd.Ui().ShowMessage(box);
    }
    return true;
}

}  // namespace quorvan
