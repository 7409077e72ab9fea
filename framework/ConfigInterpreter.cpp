#include "framework/ConfigInterpreter.h"

#include <fstream>

#include "framework/InputSniff.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "platform/InputFile.h"
#include "platform/LineReader.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

// Restores the routed-input source when the trusted file has been applied.
class RoutedSourceScope {
  public:
    RoutedSourceScope(ConfigSource& slot, ConfigSource source) : slot_(slot), saved_(slot) {
        slot_ = source;
    }
    ~RoutedSourceScope() { slot_ = saved_; }
    RoutedSourceScope(const RoutedSourceScope&) = delete;
    RoutedSourceScope& operator=(const RoutedSourceScope&) = delete;

  private:
    ConfigSource& slot_;
    ConfigSource saved_;
};

// The next line of a configuration file; false at its end, and at a line
// that no configuration holds (longer than the bound, binary octets), with
// `problem` saying so.
bool ReadLine(platform::LineReader& in, std::string& line, std::string& problem) {
    switch (in.Next(line)) {
        case platform::LineReader::Result::Line:
            return true;
        case platform::LineReader::Result::TooLong:
            problem = platform::LineTooLongText(in.LineNumber());
            return false;
        case platform::LineReader::Result::Binary:
            problem = in.BinaryText();
            return false;
        case platform::LineReader::Result::End:
            break;
    }
    return false;
}

}  // namespace

void ConfigInterpreter::ApplyConfigCommand(std::string& upperLine, const std::string& line) {
    ApplyConfigCommand(upperLine, line, routedInputSource_);
}

std::string ConfigInterpreter::ReadConfigFile(const std::string& path) {
    platform::InputFile file;
    if (!file.Open(ResolvePath(path))) return file.Problem();
    // Binary octets are no configuration, at the start (control codes a
    // text does not hold, a capture) as anywhere after it (a NUL).
    const std::span<const char> head = file.Peek(kSniffSize);
    if (const InputSniff sniff =
            SniffInput(std::span(reinterpret_cast<const std::uint8_t*>(head.data()), head.size()));
        sniff.kind == InputKind::Binary) {
        return sniff.looksLike;
    }
    std::istream in(&file);
    platform::LineReader lines(in);
    std::string line;
    std::string problem;
    while (ReadLine(lines, line, problem)) {
        std::string upper = config::Upper(config::Trim(line));
        if (!upper.starts_with(':')) continue;
        ApplyConfigCommand(upper, line, ConfigSource::Trusted);
    }
    return problem.empty() ? file.Problem() : problem;
}

std::string ConfigInterpreter::ApplyConfigFileDialogFolder() {
    return ResolvePathString("\\QUORVAN");
}

void ConfigInterpreter::ApplyConfigurationFileSettings(const std::string& path) {
    if (path.empty()) return;
    QuorvanDecoder& qd = Self();
    const std::string file = config::Trim(path);

    qd.StartNewSession();
    qd.Set_OpenFileName(file);
    qd.SetOutputToFile(-1);
    qd.DateAndTimeStamp();
    qd.PrintPlain("");
    qd.PrintPlain("Open File : " + file);
    qd.PrintPlain("");
    {
        // The user chose this file: its configuration blocks are trusted.
        RoutedSourceScope trusted(routedInputSource_, ConfigSource::Trusted);
        std::ifstream in(ResolvePath(file), std::ios::binary);
        platform::LineReader lines(in);
        std::string line;
        std::string problem;
        while (ReadLine(lines, line, problem)) {
            qd.CountInputLine();
            bool endOfFile = false;
            bool callDecoding = true;
            qd.WriteLineToDecoder(line, endOfFile, callDecoding);
        }
        bool endOfFile = true;
        bool callDecoding = true;
        qd.WriteLineToDecoder(std::string(), endOfFile, callDecoding);
        if (!problem.empty()) {
            qd.PrintPlain("");
            qd.PrintPlain("Error : Can not read the file further: " + problem + ".");
        }
    }
    qd.PrintPlain("");
    qd.PrintPlain("Close File : " + file);
    qd.PrintPlain("");
    qd.SetOutputToFile(0);
    qd.EndNewSession();
}

}  // namespace quorvan
