#include "framework/ConfigInterpreter.h"

#include <fstream>

#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "platform/InputFile.h"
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

bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

}  // namespace

void ConfigInterpreter::ApplyConfigCommand(std::string& upperLine, const std::string& line) {
    ApplyConfigCommand(upperLine, line, routedInputSource_);
}

std::string ConfigInterpreter::ReadConfigFile(const std::string& path) {
    platform::InputFile file;
    if (!file.Open(ResolvePath(path))) return file.Problem();
    std::istream in(&file);
    std::string line;
    while (ReadLine(in, line)) {
        std::string upper = config::Upper(config::Trim(line));
        if (!upper.starts_with(':')) continue;
        ApplyConfigCommand(upper, line, ConfigSource::Trusted);
    }
    return file.Problem();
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
        std::string line;
        while (ReadLine(in, line)) {
            qd.CountInputLine();
            bool endOfFile = false;
            bool callDecoding = true;
            qd.WriteLineToDecoder(line, endOfFile, callDecoding);
        }
        bool endOfFile = true;
        bool callDecoding = true;
        qd.WriteLineToDecoder(std::string(), endOfFile, callDecoding);
    }
    qd.PrintPlain("");
    qd.PrintPlain("Close File : " + file);
    qd.PrintPlain("");
    qd.SetOutputToFile(0);
    qd.EndNewSession();
}

}  // namespace quorvan
