// The viewer's five settings and their file Pellavue.ini beside the program:
// the output format of saved documents and four on/off options.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace pellavue {

// The options whose change the main window acts on at once.
enum class ViewerOption { FilterTestMessages, ExternalC7Flow, AdditionalInformation };

// Full path of the settings file: the program folder + "Pellavue.ini".
std::filesystem::path SettingsFilePath();

class ViewerSettings {
  public:
    // The output format: "HTML" or "RTF".
    const std::string& GetFileOutputType() const { return format_; }
    // Upper-cases sType; "HTML" or "RTF" become the format, anything else is
    // ignored.
    void FileoutputType(const std::string& sType);

    // "Filter test messages": test messages are left out of tree, chart,
    // counts and exports.
    bool FilterTestMessages() const { return filterTestMessages_; }
    void SetFilterTestMessages(bool on);
    // "Show C7 flow in external window".
    bool ExternalC7Flow() const { return externalC7Flow_; }
    void SetExternalC7Flow(bool on);
    // "Show additional information": nodes with secondary information expanded.
    bool ShowAdditionalInformation() const { return additionalInformation_; }
    void SetShowAdditionalInformation(bool on);
    // Options > Auto Focus.
    bool AutoFocus() const { return autoFocus_; }
    void SetAutoFocus(bool on) { autoFocus_ = on; }

    // Called whenever one of the three check-box options changes its value,
    // whether by the user or by reading the settings file.
    std::function<void(ViewerOption)> onOptionChanged;

    // Reads the settings file and applies its lines; writes the file first
    // when it does not exist. Read errors end the reading quietly.
    void ReadINIConfig(const std::filesystem::path& file = SettingsFilePath());
    // Writes all five settings; false when the file could not be written.
    bool WriteINIFile(const std::filesystem::path& file = SettingsFilePath()) const;

    // One line of the settings file: the key padded to 30 characters, the
    // value from the 31st.
    static std::string SettingsLine(const std::string& key, const std::string& value);

  private:
    void Change(bool& field, bool on, ViewerOption option);
    void ApplyLine(const std::string& line);

    std::string format_ = "HTML";
    bool filterTestMessages_ = true;
    bool externalC7Flow_ = true;
    bool additionalInformation_ = false;
    bool autoFocus_ = true;
};

}  // namespace pellavue
