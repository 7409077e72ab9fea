// Dorvant's main window without the window: the options it holds, start-up,
// the toolbar model, the command line, the hand-over of the options to the
// decoding run, the settings file and closing. The window (or a batch run)
// creates one over Dorvant's central object and, for a window, a view that
// draws what changes.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dorvant/DorvantOptions.h"
#include "dorvant/DorvantToolbar.h"

namespace quorvan {

class DorvantDecoder;
class DecodeContext;
class QuorvanDecoder;

// What the window does when the model changes.
class DorvantView {
  public:
    virtual ~DorvantView() = default;
    // Draw the toolbar, the Paste item and the save-on-exit check mark from
    // DorvantMain::Toolbar() (called at the end of every ToolBarUpdate).
    virtual void ToolbarUpdated() = 0;
    // Fill the module list from the module folder and select the current
    // module name in it (the settings reader and VerifyConfig ask for it).
    virtual void UpdateASN1ModuleList() = 0;
    // Show the recently used modules from the options.
    virtual void MruChanged() = 0;
    // The check mark of "Preserve Input File Name Extension".
    virtual void PreserveExtensionChanged(bool on) = 0;
    // Repaint the window (a decoder script is about to run).
    virtual void Repaint() = 0;
    // Find settings of the output pane: direction down, search text empty,
    // match case off.
    virtual void ResetFindSettings() = 0;
};

// The view of a run without a window: there is nothing to draw.
class WindowlessView : public DorvantView {
  public:
    void ToolbarUpdated() override {}
    void UpdateASN1ModuleList() override {}
    void MruChanged() override {}
    void PreserveExtensionChanged(bool) override {}
    void Repaint() override {}
    void ResetFindSettings() override {}
};

// The outcome of a command line.
enum class DorvantCommandLine {
    kDecoded,         // the run took place
    kNotThreeTokens,  // another number of tokens than three
    kNoModuleOption,  // "-A" neither first nor second
    kModuleMissing,   // the module file does not exist
};

// A command line's module and input, by the place of "-A".
struct DorvantCommandLineParts {
    DorvantCommandLine outcome = DorvantCommandLine::kNotThreeTokens;  // kDecoded: found
    std::string module;
    std::string input;
};

class DorvantMain {
  public:
    DorvantMain(DorvantDecoder& dorvant, DorvantView* view = nullptr);
    DorvantMain(const DorvantMain&) = delete;
    DorvantMain& operator=(const DorvantMain&) = delete;

    DorvantDecoder& Dorvant() { return dv_; }
    QuorvanDecoder& Core();
    DorvantOptions& Options() { return options_; }
    const DorvantOptions& Options() const { return options_; }
    const DorvantToolbarState& Toolbar() const { return toolbar_; }
    void SetView(DorvantView* view);

    // "DORVANT Decoder - " followed by the version date.
    static std::string Caption();

    // ---- Start-up ----
    // The steps before the command line: version date, settings file names,
    // the program's folders, error log, first session, manual, toolbar, MRU
    // list, error reporting, settings file, toolbar state.
    void StartUp();
    // The steps after it, when the window stays: the decoding module's start
    // values, the script variable store, the old text-editor copy, the find
    // settings.
    void FinishStartUp();

    // ---- Toolbar ----
    void ToolBarUpdate();
    // A click on the button of the key; the window runs the command it
    // returns (File > Open, File > Save As).
    DorvantToolbarCommand ToolbarClick(std::string_view key);

    // ---- Command line ----
    // The tokens of a command line written as one text (the ASN.1
    // tokenizer's: blanks and tabs separate, brackets, braces, parentheses,
    // comma and semicolon stand alone).
    static std::vector<std::string> SplitCommandLine(std::string_view commandLine);
    // Three tokens with "-A" (any case) first or second; the module file's
    // existence is not tested here.
    static DorvantCommandLineParts ParseCommandLine(const std::vector<std::string>& tokens);
    // The whole command line as one text, split by the ASN.1 tokenizer.
    DorvantCommandLine RunCommandLine(std::string_view commandLine);
    // The command line already split (the arguments as they stand).
    DorvantCommandLine RunCommandLine(const std::vector<std::string>& tokens);
    void UpdateDRAVELModule();

    // ---- Closing ----
    // Rewrites the settings file from the options with save-on-exit on, else
    // rewrites a copy with its save-on-exit lines switched off. False when
    // the settings file could not be written.
    bool Close();

    // ---- Settings file ----
    // An empty name reads the settings file (creating it with the defaults
    // when missing) and verifies the folders; another name is a decoder
    // script, read in a new session when it exists.
    void ReadDorvantSettingsFile(const std::string& fileName);
    // One keyword item: trimmed and upper-cased, and as read.
    void InterpretSettingsLine(const std::string& item, const std::string& itemAsRead);
    void VerifyConfig();
    // Writes the settings file whole from the options (a temporary file
    // renamed over it); false when it could not be written.
    bool UpdateConfigFile();
    // The copy rewrite of closing with save-on-exit off; false when it
    // could not be written.
    bool RewriteConfigCopy();
    // The defaults of a new settings file.
    void SetDefaultSettings();
    // The ":DECODE_ASN1_BER" lines of settings and scripts go here; by
    // default to the command parser of the decoding run.
    using Asn1BerCommandRunner = std::function<void(QuorvanDecoder&, const std::string&,
                                                    const std::string&, const std::string&)>;
    void SetAsn1BerCommandRunner(Asn1BerCommandRunner runner);

    // ---- Accessors of the window ----
    bool GetPreserveInputFileNameExtension() const {
        return options_.blnPreserveInputFileNameExtension;
    }
    void SetPreserveInputFileNameExtension(bool on);
    std::int16_t Get_intFileFormat() const { return options_.intFileFormat; }
    int Get_intDrossetHexFileFilter() const { return options_.intDrossetHexFileFilter; }
    int Get_intBinaryFileFilter() const { return options_.intBinaryFileFilter; }
    int Get_intHexFileFilter() const { return options_.intHexFileFilter; }
    void Set_intDrossetHexFileFilter(int index);
    void Set_intBinaryFileFilter(int index);
    void Set_intHexFileFilter(int index);
    const std::string& Get_strFileOpenDir() const { return options_.strFileOpenDir; }
    void Set_strFileOpenDir(std::string dir) { options_.strFileOpenDir = std::move(dir); }
    void Set_strOldInitDir(std::string dir) { options_.strOldInitDir = std::move(dir); }
    void Set_strInputFileName(std::string name);
    std::string Get_strInputFileName() const;
    void Set_blnClipboard(bool on) { options_.blnClipboard = on; }
    bool Get_DebugAsn1PER() const { return options_.blnDebugAsn1Per; }
    void Set_DebugAsn1PER(bool on) { options_.blnDebugAsn1Per = on; }

    // ---- Folders ----
    // (program folder)/WorkDir, the default input and output folder.
    static std::string DefaultWorkDir();
    // (program folder)/ASN1/TT, the default module folder.
    static std::string DefaultModuleDir();

  private:
    void AddSettingsMru(const std::string& itemAsRead);
    void ReadSettingsItems(const std::filesystem::path& resolved);
    // Whether the folder is there; during a reading of settings a folder
    // found once is not looked up on disk again (the check of the folders
    // after the reading, an item naming a folder again). One not found is
    // looked up again: an item of the reading may have made it.
    bool FolderThere(const std::string& folder);

    DorvantDecoder& dv_;
    WindowlessView defaultView_;
    DorvantView* view_;
    DorvantOptions options_;
    DorvantToolbarState toolbar_;
    Asn1BerCommandRunner asn1BerCommand_;
    // The folders found during the current reading; none outside a reading.
    std::optional<std::vector<std::string>> foldersFound_;
};

}  // namespace quorvan
