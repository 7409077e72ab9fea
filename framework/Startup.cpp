#include "framework/Startup.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/UserSettings.h"
#include "framework/config/IfPresent.h"
#include "framework/session/CommandLineTokens.h"
#include "framework/session/SessionText.h"

namespace quorvan {
namespace {

using session::FileExists;
using session::ProgramPath;

constexpr std::string_view kManualDecodingGuide = "README/QuorvanDecoderManualDecoding.txt";
constexpr std::string_view kMainConfigFile = "QUORVAN/QUORVANAPP.ICF";
constexpr std::string_view kUserConfigFile = "QUORVAN/USER/QUORVANUSER.ICF";
constexpr std::string_view kErrorLog = "TEMP/Errors.log";
constexpr std::string_view kViewerFolder = "TEMP/Pellavue";
constexpr std::string_view kViewerFileSuffix = ".quorvan.txt";

bool FolderExists(std::string_view relative) {
    std::error_code ec;
    return std::filesystem::is_directory(ProgramPath(relative), ec);
}

// Old decoded-trace files handed to the viewer.
void DeleteOldViewerFiles() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ProgramPath(kViewerFolder), ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.size() >= kViewerFileSuffix.size() &&
            session::UpperCase(name).ends_with(session::UpperCase(kViewerFileSuffix))) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

// Start values of the options and of the framework's state.
void SetStartValues(QuorvanDecoder& qd) {
    qd.SetDecoderMode(qd.GetDecoderMode());
    qd.SetPrintoutFormat(0);

    // The ASN.1 toolbar buttons show when both module folders exist; the
    // interpretation options then start off.
    if (FolderExists("ASN1/TCAP") && FolderExists("ASN1/MAP")) {
        qd.SetInterpretTcapAsn1(false);
        qd.SetPrintDecodedInterpretedValues(false);
    }
}

void PrepareOptions(QuorvanDecoder& qd) {
    // The CDMA button needs both CDMA table files.
    const bool cdmaTables = FileExists(ProgramPath("ICF/BSS/CDMA/CDMADTAP.ICF")) &&
                            FileExists(ProgramPath("ICF/BSS/CDMA/CDMABMAP.ICF"));
    qd.SetCdmaBssEnabled(cdmaTables);

    qd.InitSignalTable();
    qd.SetCdmaBss(false);
    qd.Set_TCAPType(255);
    Seams().printout->SetMtp3Standard(qd, 2);
    qd.SetSccpCoDefault("NONE");

    qd.SetKeepDisplay(true);
    qd.SetPrintToArray(0);
    qd.SetErrorLogging(false);
    qd.SetErrorLogPath(std::string(kErrorLog));
    qd.SetUseSccpCgpaSsn(false);
    qd.SetSORRAP(0);
}

void SetUpProtocolModules(QuorvanDecoder& qd) {
    Seams().transport->InitSccpConfigPath(qd);
    Seams().tcap->LoadTcapOpcodeTable(qd);
    Seams().capture->InitPcapModule(qd);
    Seams().capture->LoadFennickConfig(qd);
    Seams().paramInterp->InitGcpModule(qd);
    Seams().callControl->InitAal2Module(qd);
    Seams().transport->LoadEthernetConfig(qd);
    Seams().capture->InitSs7TraceModule(qd);

    QUORVAN_IF_PRESENT(qd, SetNonHexErrorBoxSwitch(-1));
    qd.SetReportScriptError(true);
    Seams().printout->InitPrintCbModule(qd);
    Seams().callControl->InitDss1Module(qd);
    Seams().printout->InitPemricModule(qd);
}

void ResetLaterOptions(QuorvanDecoder& qd) {
    qd.SetReportError(true);
    qd.SetRequestUserInput(true);
    qd.ClearQmapAutoResolve();
    qd.ClearAutoHaldoMapV3ExtConResolve();
    qd.SetPrintCbDebug(false);
}

// The file that ":USER_SETTINGS_FILE " named, else the default one.
void ReadUserSettingsFile(QuorvanDecoder& qd) {
    SetUserSettingsFileName(qd, qd.GetSettingsFileName());
    std::string path;
    ReadUserSettings(qd, path);
}

}  // namespace

void CreateProgramFolders() {
    if (!FolderExists("ICF/BSS/GSM")) {
        for (const std::string_view folder : {"ICF", "ICF/BSS", "ICF/BSS/GSM", "ICF/BSS/CDMA"}) {
            session::EnsureFolder(ProgramPath(folder));
        }
    }
    for (const std::string_view folder : {"TEMP", "TEMP/Pellavue", "ICF/ISUP"}) {
        session::EnsureFolder(ProgramPath(folder));
    }
}

void ReadStartupConfigFiles(QuorvanDecoder& qd) {
    const std::filesystem::path main = ProgramPath(kMainConfigFile);
    if (FileExists(main)) {
        qd.ReadConfigFile(main.string());
    } else {
        platform::MessageBox box;
        box.text = "Error : Can not find configuration file '" + main.string() + "'";
        box.icon = platform::BoxIcon::Error;
        qd.Ui().ShowMessage(box);
    }
    const std::filesystem::path user = ProgramPath(kUserConfigFile);
    if (FileExists(user)) qd.ReadConfigFile(user.string());
}

// Start-up proper; the command line (its tokens, and its text for the
// messages) runs last.
static bool RunStartupWith(QuorvanDecoder& qd, const std::vector<std::string>& commandLineTokens,
                           const std::string& shown) {
    // The manual-decoding guide is an installation file; start-up only
    // checks that it can be opened and goes on without it.
    { std::ifstream guide(ProgramPath(kManualDecodingGuide)); }

    SetStartValues(qd);
    CreateProgramFolders();
    PrepareOptions(qd);

    qd.StartNewSession();
    qd.ShowReadmeScreen();

    qd.Set_NodeType(1);
    qd.SaveIsupConfigFileName(ProgramPath("ICF/ISUP/ISUP.ICF").string());
    qd.SaveBiccConfigFileName(ProgramPath("ICF/BICC/BICC.ICF").string());

    SetUpProtocolModules(qd);
    ResetLaterOptions(qd);

    ReadStartupConfigFiles(qd);
    DeleteOldViewerFiles();

    QUORVAN_IF_PRESENT(qd, SetSendSignalValid(false));
    QUORVAN_IF_PRESENT(qd, SetSendSignalDataWordString(std::string()));
    QUORVAN_IF_PRESENT(qd, SetSendSignalOctetsPerDataWord(2));
    QUORVAN_IF_PRESENT(qd, UpdateSendSignalMenu());
    Seams().callControl->ClearIsupConfigurationLoaded(qd);
    qd.SetDoNotAskDUIASN1(false);
    qd.SetSs7trace24BitRoutingLabelStatus(false);

    qd.RunStartUpScripts();
    ReadUserSettingsFile(qd);

    qd.SetRunCommandLine(false);
    bool close = false;
    if (!commandLineTokens.empty()) {
        qd.SetRunCommandLine(true);
        close = qd.RunCommandLineTokens(commandLineTokens, shown);
    }
    qd.SetRunCommandLine(false);
    return close;
}

static std::string ShownCommandLine(const std::vector<std::string>& commandLineTokens) {
    std::string shown;
    for (const std::string& token : commandLineTokens) {
        if (!shown.empty()) shown += ' ';
        shown += token.find(' ') == std::string::npos ? token : "\"" + token + "\"";
    }
    return shown;
}

bool RunStartup(QuorvanDecoder& qd, std::string_view commandLine) {
    const std::string trimmed = session::Trim(commandLine);
    return RunStartupWith(qd, SplitCommandLine(trimmed), trimmed);
}

bool RunStartup(QuorvanDecoder& qd, const std::vector<std::string>& commandLineTokens) {
    return RunStartupWith(qd, commandLineTokens, ShownCommandLine(commandLineTokens));
}

bool RunStartupCommandLine(QuorvanDecoder& qd, const std::vector<std::string>& commandLineTokens) {
    if (commandLineTokens.empty()) return false;
    qd.SetRunCommandLine(true);
    const bool close =
        qd.RunCommandLineTokens(commandLineTokens, ShownCommandLine(commandLineTokens));
    qd.SetRunCommandLine(false);
    return close;
}

}  // namespace quorvan
