// Dorvant's settings text through the settings reader: the input is written
// as DORVANT/DORVANT.ICF of the private program folder and read as at
// start-up (then the folders checked), or, when the first octet is odd, as
// a decoder script. One input in eight is then written back and read again.
// ":DECODE_ASN1_BER" items only have their tokens counted here: the command
// language has a target of its own.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "dorvant/DorvantDecoder.h"
#include "dorvant/DorvantMain.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace {

struct Dorvant {
    Dorvant() {
        // The input and output folder a user has (the program does not
        // create it): checking the folders then finds them at once.
        std::filesystem::create_directories(quorvanfuzz::ProgramFolder() / "WorkDir");
        dv.SetClock([] { return std::tm{}; });
        main.SetAsn1BerCommandRunner(
            [this](quorvan::QuorvanDecoder&, const std::string& a, const std::string& b,
                   const std::string& c) { commandTokens += a.size() + b.size() + c.size(); });
        main.StartUp();
        startOptions = main.Options();
        // The folders as spelled on disk: read back from the file they are
        // upper-cased and found only by a search without regard to case,
        // which every input would repeat.
        const auto folder = quorvanfuzz::ProgramFolder();
        startOptions.strFileOpenDir = startOptions.strFileSaveDir = (folder / "WorkDir").string();
        startOptions.strAsn1ModuleDir = (folder / "ASN1" / "TT").string();
        settingsFile = main.Options().strConfigFile;
        scriptFile = (quorvanfuzz::ProgramFolder() / "DORVANT" / "SCRIPT.TXT").string();
        quorvanfuzz::WriteProgramFile(std::filesystem::path("DORVANT") / "SCRIPT.TXT", "");
        settingsFolder = folder / "DORVANT";
        for (const auto& made : {folder, folder / "WorkDir", settingsFolder}) Settle(made);
    }
    // Dates a folder as the rest of the copy is: a folder changed a moment
    // ago is listed again at every lookup without regard to case until its
    // time has settled (the first seconds of every run, and the seconds
    // after each write-back, which replaces the settings file by a rename).
    static void Settle(const std::filesystem::path& folder) {
        static const auto settled =
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        std::error_code ignored;
        std::filesystem::last_write_time(folder, settled, ignored);
    }
    void Reset() {
        main.Options() = startOptions;
        quorvan::QuorvanDecoder& core = dv.Core();
        core.Set_InterpretAsn1PER(false);
        core.SetReportError(true);
        core.SetRequestUserInput(true);
        core.SetDecodingDelayPrintState(false);
        ui.ClearBoxes();
    }
    quorvanfuzz::SubsystemsRegistered registered;
    platform::HeadlessUi ui;
    quorvan::DorvantDecoder dv{ui};
    quorvan::DorvantMain main{dv};
    quorvan::DorvantOptions startOptions;
    std::string settingsFile;
    std::string scriptFile;
    std::filesystem::path settingsFolder;
    std::size_t commandTokens = 0;
};

Dorvant& Shared() {
    static Dorvant dorvant;
    return dorvant;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Dorvant& d = Shared();
    d.Reset();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool script = size > 0 && (data[0] & 1) != 0;
    const bool writeBack = size > 0 && (data[0] & 0x0E) == 0x0E;
    const auto relative = [](const std::string& path) {
        return std::filesystem::path(path).lexically_relative(quorvanfuzz::ProgramFolder());
    };
    if (script) {
        quorvanfuzz::WriteProgramFile(relative(d.scriptFile), text);
        d.main.ReadDorvantSettingsFile(d.scriptFile);
    } else {
        quorvanfuzz::WriteProgramFile(relative(d.settingsFile), text);
        d.main.ReadDorvantSettingsFile("");
    }
    if (writeBack && d.main.UpdateConfigFile()) {
        Dorvant::Settle(d.settingsFolder);
        d.Reset();
        d.main.ReadDorvantSettingsFile("");
    }
    return 0;
}
