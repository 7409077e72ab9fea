// Dorvant's settings file DORVANT.ICF: reading its keyword items into the
// options, checking the folders, and writing it whole from the options.
#include "dorvant/DorvantSettings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "dorvant/DorvantDecoder.h"
#include "dorvant/DorvantMain.h"
#include "framework/Conversions.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "framework/session/SessionText.h"
#include "platform/ExclusiveFile.h"
#include "platform/FileWriter.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

namespace fs = std::filesystem;

bool FolderExists(const std::string& folder) {
    return !folder.empty() && ResolvePathAndType(folder).IsDirectory();
}

bool FileThere(const std::string& file) {
    return !file.empty() && ResolvePathAndType(file).IsRegularFile();
}

// The keyword's value: the item's text from the keyword's length on, trimmed.
std::string ValueAfter(const std::string& item, std::string_view keyword) {
    if (item.size() <= keyword.size()) return {};
    return std::string(TrimText(std::string_view(item).substr(keyword.size()), " \t"));
}

// The value of the leading digits (with a sign) of a number token; 0 when
// it starts with none. Large values stay large enough to be out of range.
long long NumberOf(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (value < 1000000) value = value * 10 + (text[at] - '0');
    }
    return negative ? -value : value;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && session::UpperCase(a) == session::UpperCase(b);
}

// Writes the lines to a temporary file of this process's own (named after
// the settings' temporary) and renames it over the target, so that the
// target holds either its old or its new text, and two runs at once never
// write into one temporary. A target that holds the text already is left
// as it is (a read-only program folder then serves as well).
bool ReplaceFile(const std::string& target, const std::string& temporary, const std::string& text) {
    std::error_code ec;
    if (fs::file_size(target, ec) == text.size() && !ec) {
        std::ifstream in(target, std::ios::binary);
        std::string old(text.size(), '\0');
        if (in.read(old.data(), static_cast<std::streamsize>(old.size())) && old == text) {
            return true;
        }
    }
    fs::create_directories(fs::path(target).parent_path(), ec);
    platform::FileWriter out;
    fs::path written;
    for (int attempt = 0; attempt < 64; ++attempt) {
        written = platform::TemporaryNameBeside(temporary);
        if (out.OpenNew(written) || out.ErrorCode() != std::errc::file_exists) break;
    }
    if (!out.IsOpen()) return false;
    out.Write(text);
    if (!out.Close()) {
        fs::remove(written, ec);
        return false;
    }
    fs::rename(written, target, ec);
    if (ec) {
        fs::remove(written, ec);
        return false;
    }
    return true;
}

class Writer {
  public:
    void Line(std::string_view text = {}) {
        text_ += text;
        text_ += "\r\n";
    }
    void Rule(int dashes) { Line("#" + std::string(static_cast<std::size_t>(dashes), '-')); }
    // A setting section: its comment lines between two rules, the live
    // lines and two empty lines.
    void Section(std::initializer_list<std::string_view> comments,
                 std::initializer_list<std::string> live, int dashes = 68) {
        Rule(dashes);
        Line("#");
        for (std::string_view c : comments) Line(c);
        Rule(dashes);
        for (const std::string& l : live) Line(l);
        Line();
        Line();
    }
    std::string& Text() { return text_; }

  private:
    std::string text_;
};

constexpr std::string_view kFiltersKey = ":INPUT_FILE_FILTERS ";
constexpr std::string_view kInputDirKey = ":INPUT_FILE_DIR ";
constexpr std::string_view kOutputDirKey = ":OUTPUT_FILE_DIR ";
constexpr std::string_view kModuleDirKey = ":ASN1_MODULE_DIR ";
constexpr std::string_view kCurrentModuleKey = ":CURRENT_ASN1_MODULE ";
constexpr std::string_view kDecodeAsn1BerKey = ":DECODE_ASN1_BER ";
constexpr std::string_view kMruKey = ":ASN1_MRU";

}  // namespace

// ---- Item reader ----

void ForEachSettingsItem(std::istream& in, const std::function<void(const std::string&)>& item) {
    std::string line;
    std::string current;
    while (std::getline(in, line)) {
        // A CR ends a line too (CR LF, LF and CR line ends alike).
        std::string_view rest(line);
        while (true) {
            const std::size_t cr = rest.find('\r');
            std::string_view part = rest.substr(0, cr);
            // Items of one line: leading blanks skipped, a quoted item taken
            // up to its closing quote (what follows up to the comma dropped),
            // another up to the comma.
            while (true) {
                const std::size_t first = part.find_first_not_of(" \t");
                part.remove_prefix(first == std::string_view::npos ? part.size() : first);
                std::size_t next;
                if (!part.empty() && part.front() == '"') {
                    const std::size_t close = part.find('"', 1);
                    current.assign(part.substr(
                        1, close == std::string_view::npos ? std::string_view::npos : close - 1));
                    next = close == std::string_view::npos ? close : part.find(',', close);
                } else {
                    next = part.find(',');
                    current.assign(part.substr(0, next));
                }
                item(current);
                if (next == std::string_view::npos) break;
                part.remove_prefix(next + 1);
                if (part.empty()) break;
            }
            if (cr == std::string_view::npos) break;
            rest.remove_prefix(cr + 1);
            if (rest.empty()) break;
        }
    }
}

// ---- Reading ----

void DorvantMain::ReadSettingsItems(const fs::path& resolved) {
    std::ifstream in(resolved, std::ios::binary);
    if (!in) return;
    // The item's texts, their room kept from item to item.
    std::string asReadTrimmed;
    std::string upper;
    ForEachSettingsItem(in, [this, &asReadTrimmed, &upper](const std::string& asRead) {
        const std::string_view trimmed = TrimText(asRead, " \t");
        if (trimmed.empty() || trimmed.front() != ':') return;
        asReadTrimmed.assign(trimmed);
        upper.assign(trimmed);
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        InterpretSettingsLine(upper, asReadTrimmed);
    });
}

bool DorvantMain::FolderThere(const std::string& folder) {
    if (foldersFound_ && std::ranges::find(*foldersFound_, folder) != foldersFound_->end()) {
        return true;
    }
    const bool there = FolderExists(folder);
    if (there && foldersFound_) foldersFound_->push_back(folder);
    return there;
}

void DorvantMain::ReadDorvantSettingsFile(const std::string& fileName) {
    // The folders found in this reading are kept until it ends.
    struct FoldersOfReading {
        std::optional<std::vector<std::string>>& found;
        explicit FoldersOfReading(std::optional<std::vector<std::string>>& f) : found(f) {
            found.emplace();
        }
        FoldersOfReading(const FoldersOfReading&) = delete;
        FoldersOfReading& operator=(const FoldersOfReading&) = delete;
        ~FoldersOfReading() { found.reset(); }
    } const reading(foldersFound_);
    if (fileName.empty()) {
        const fs::path folder = fs::path(options_.strConfigFile).parent_path();
        std::error_code ec;
        if (!(fs::is_directory(folder, ec) && fs::is_regular_file(options_.strConfigFile, ec))) {
            fs::create_directories(folder, ec);
            SetDefaultSettings();
            UpdateConfigFile();
        }
        ReadSettingsItems(ResolvePath(options_.strConfigFile));
        VerifyConfig();
        return;
    }
    // The script's name resolved once, for the check and the reading.
    const ResolvedPath script = ResolvePathAndType(fileName);
    if (!script.IsRegularFile()) return;
    dv_.StartNewSession();
    view_->Repaint();
    options_.blnClipboard = false;
    options_.strInputFileName = Core().Get_OpenFileName();
    options_.blnInputFileNameSet = true;
    ReadSettingsItems(script.path);
}

void DorvantMain::InterpretSettingsLine(const std::string& item, const std::string& itemAsRead) {
    QuorvanDecoder& core = Core();
    DorvantOptions& o = options_;
    using Effect = void (*)(DorvantOptions&, DecodeContext&);
    static const std::pair<std::string_view, Effect> kGroupA[] = {
        {":INPUT_FORMAT_DROSSET_HEX",
         [](DorvantOptions& x, DecodeContext&) { x.intFileFormat = 1; }},
        {":INPUT_FORMAT_BINARY", [](DorvantOptions& x, DecodeContext&) { x.intFileFormat = 2; }},
        {":INPUT_FORMAT_HEX_OCTETS",
         [](DorvantOptions& x, DecodeContext&) { x.intFileFormat = 3; }},
        {":INPUT_FORMAT_ORRIN_DROSSET_HEX",
         [](DorvantOptions& x, DecodeContext&) { x.intFileFormat = 4; }},
        {":BLOCK_LENGTH_UNKNOWN", [](DorvantOptions& x, DecodeContext&) { x.intBlockLength = 0; }},
        {":BLOCK_LENGTH_2048", [](DorvantOptions& x, DecodeContext&) { x.intBlockLength = 1; }},
        {":BLOCK_LENGTH_4096", [](DorvantOptions& x, DecodeContext&) { x.intBlockLength = 2; }},
        {":INTERPRET_ASN1_ON",
         [](DorvantOptions& x, DecodeContext&) { x.blnInterpretAsn1 = true; }},
        {":INTERPRET_ASN1_OFF",
         [](DorvantOptions& x, DecodeContext&) { x.blnInterpretAsn1 = false; }},
        {":DECODE_TAG_DATA_ON",
         [](DorvantOptions& x, DecodeContext&) { x.blnDecodeTagData = true; }},
        {":DECODE_TAG_DATA_OFF",
         [](DorvantOptions& x, DecodeContext&) { x.blnDecodeTagData = false; }},
        {":PRINT_HEX_OCTETS_ON", [](DorvantOptions& x, DecodeContext&) { x.blnPrintHex = true; }},
        {":PRINT_HEX_OCTETS_OFF", [](DorvantOptions& x, DecodeContext&) { x.blnPrintHex = false; }},
        {":PRINT_RAW_ASN1_ON",
         [](DorvantOptions& x, DecodeContext&) {
             x.blnPrintRawAsn1 = x.blnKeptPrintRawAsn1 = true;
         }},
        {":PRINT_RAW_ASN1_OFF",
         [](DorvantOptions& x, DecodeContext&) {
             x.blnPrintRawAsn1 = x.blnKeptPrintRawAsn1 = false;
         }},
        {":ASN1_APP_TT_ON",
         [](DorvantOptions& x, DecodeContext&) {
             x.strAsn1App = x.strKeptAsn1App = "TT";
             x.blnAsn1AppSet = true;
         }},
        {":ASN1_APP_TT_OFF",
         [](DorvantOptions& x, DecodeContext&) {
             x.strAsn1App = x.strKeptAsn1App = "XTT";
             x.blnAsn1AppSet = true;
         }},
        {":ASN1_PER_ON",
         [](DorvantOptions& x, DecodeContext& ctx) {
             x.strKeptAsn1App = x.strAsn1App;
             x.strAsn1App = "XTT";
             ctx.Options().Set_InterpretAsn1PER(true);
         }},
        {":ASN1_PER_OFF",
         [](DorvantOptions& x, DecodeContext& ctx) {
             x.strAsn1App = x.strKeptAsn1App;
             x.strKeptAsn1App.clear();
             ctx.Options().Set_InterpretAsn1PER(false);
         }},
        {":SAVE_SETTINGS_ON_EXIT_ON",
         [](DorvantOptions& x, DecodeContext&) { x.blnSaveSettingsOnExit = true; }},
        {":SAVE_SETTINGS_ON_EXIT_OFF",
         [](DorvantOptions& x, DecodeContext&) { x.blnSaveSettingsOnExit = false; }},
    };

    bool matched = false;
    for (const auto& [keyword, effect] : kGroupA) {
        if (item == keyword) {
            effect(o, core);
            matched = true;
            break;
        }
    }
    if (!matched) {
        const auto contains = [&item](std::string_view key) {
            return item.find(key) != std::string::npos;
        };
        if (contains(kFiltersKey)) {
            o.intDrossetHexFileFilter = 1;
            o.intBinaryFileFilter = 2;
            o.intHexFileFilter = 3;
            o.intOrrinDrossetHexFileFilter = 1;
            const std::vector<std::string> t = config::StatementTokens(item);
            if (t.size() == 5 && t[0] == TrimText(kFiltersKey)) {
                std::int16_t* const filters[] = {&o.intDrossetHexFileFilter, &o.intBinaryFileFilter,
                                                 &o.intHexFileFilter,
                                                 &o.intOrrinDrossetHexFileFilter};
                constexpr std::int16_t kDefaults[] = {1, 2, 3, 1};
                for (std::size_t k = 0; k < 4; ++k) {
                    const long long value = NumberOf(t[k + 1]);
                    *filters[k] =
                        value < 0 || value > 4 ? kDefaults[k] : static_cast<std::int16_t>(value);
                }
            }
        }
        if (contains(kInputDirKey)) {
            const std::string value = ValueAfter(item, kInputDirKey);
            o.strFileOpenDir = FolderThere(value) ? value : DefaultWorkDir();
        }
        if (contains(kOutputDirKey)) {
            const std::string value = ValueAfter(item, kOutputDirKey);
            o.strFileSaveDir = FolderThere(value) ? value : DefaultWorkDir();
        }
        if (contains(kModuleDirKey)) {
            const std::string value = ValueAfter(item, kModuleDirKey);
            o.strAsn1ModuleDir = FolderThere(value) ? value : DefaultModuleDir();
        }
        if (contains(kCurrentModuleKey)) {
            const std::string value = ValueAfter(item, kCurrentModuleKey);
            const bool there = !value.empty() && FileThere(o.strAsn1ModuleDir + "/" + value);
            o.strAsn1ModuleName = session::UpperCase(there ? value : kDorvantDefaultModule);
            view_->UpdateASN1ModuleList();
        }
        if (item.starts_with(kDecodeAsn1BerKey)) {
            const std::vector<std::string> t = config::StatementTokens(item);
            if (t.size() == 2) asn1BerCommand_(core, t[0], t[1], "");
            if (t.size() == 3) asn1BerCommand_(core, t[0], t[1], t[2]);
        }
        if (item == ":DECODE_ASN1_PER_DEBUG_ON") Set_DebugAsn1PER(true);
        if (item == ":DECODE_ASN1_PER_DEBUG_OFF") Set_DebugAsn1PER(false);
        if (item == ":REPORT_ERROR_ON") core.SetReportError(true);
        if (item == ":REPORT_ERROR_OFF") core.SetReportError(false);
        if (item == ":REQUEST_USER_INPUT_ON") core.SetRequestUserInput(true);
        if (item == ":REQUEST_USER_INPUT_OFF") core.SetRequestUserInput(false);
        if (item == ":DISPLAY_DECODING_DELAY_ON") core.SetDecodingDelayPrintState(true);
        if (item == ":DISPLAY_DECODING_DELAY_OFF") core.SetDecodingDelayPrintState(false);
        if (item.starts_with(kMruKey)) AddSettingsMru(itemAsRead);
        if (item == ":PRESERVE_INPUT_FILE_NAME_EXTENSION_FALSE")
            SetPreserveInputFileNameExtension(false);
        if (item == ":PRESERVE_INPUT_FILE_NAME_EXTENSION_TRUE")
            SetPreserveInputFileNameExtension(true);
    }
    ToolBarUpdate();
}

// A recently used module of the settings: added at the next free place in
// the order of the items, whatever its number says.
void DorvantMain::AddSettingsMru(const std::string& itemAsRead) {
    DorvantOptions& o = options_;
    const std::vector<std::string> t = config::StatementTokens(itemAsRead);
    if (t.size() != 2 || t[0].size() < kMruKey.size()) return;
    const long long number = NumberOf(std::string_view(t[0]).substr(kMruKey.size()));
    if (number < 1 || number > kDorvantMruMax || !FileThere(t[1])) return;
    const std::string& path = t[1];
    if (o.intAsn1MruNext >= 2) {
        for (int i = 1; i <= o.intAsn1MruNext - 1 && i <= kDorvantMruMax; ++i) {
            if (o.blnAsn1MruUsed[static_cast<std::size_t>(i - 1)] &&
                EqualNoCase(o.strAsn1Mru[static_cast<std::size_t>(i - 1)], path))
                return;
        }
    }
    const int place = std::min<int>(std::max<int>(o.intAsn1MruNext, 1), kDorvantMruMax);
    o.strAsn1Mru[static_cast<std::size_t>(place - 1)] = path;
    o.blnAsn1MruUsed[static_cast<std::size_t>(place - 1)] = true;
    o.intAsn1MruNext = static_cast<std::int16_t>(std::min(place + 1, kDorvantMruMax));
    view_->MruChanged();
}

void DorvantMain::VerifyConfig() {
    DorvantOptions& o = options_;
    if (!FolderThere(o.strFileOpenDir)) o.strFileOpenDir = DefaultWorkDir();
    if (!FolderThere(o.strFileSaveDir)) o.strFileSaveDir = DefaultWorkDir();
    if (!FolderThere(o.strAsn1ModuleDir)) o.strAsn1ModuleDir = DefaultModuleDir();
    if (o.strAsn1ModuleName.empty()) {
        o.strAsn1ModuleName = session::UpperCase(kDorvantDefaultModule);
        view_->UpdateASN1ModuleList();
    }
}

void DorvantMain::SetDefaultSettings() {
    DorvantOptions& o = options_;
    o.intFileFormat = 1;
    o.intDrossetHexFileFilter = 1;
    o.intBinaryFileFilter = 2;
    o.intHexFileFilter = 3;
    o.strAsn1App = "TT";
    o.blnAsn1AppSet = true;
    o.intBlockLength = 0;
    o.blnInterpretAsn1 = true;
    o.blnDecodeTagData = true;
    o.blnPrintRawAsn1 = false;
    o.blnKeptPrintRawAsn1 = false;
    o.blnClipboard = false;
    o.blnInputFileNameSet = false;
    o.strFileOpenDir = DefaultWorkDir();
    o.strFileSaveDir = DefaultWorkDir();
    o.strAsn1ModuleFile.clear();
    o.strAsn1ModuleDir = DefaultModuleDir();
    o.strAsn1ModuleName = session::UpperCase(kDorvantDefaultModule);
    o.blnSaveSettingsOnExit = true;
}

// ---- Writing ----

namespace {

std::string OnOff(bool on, std::string_view keyword) {
    return std::string(keyword) + (on ? "_ON" : "_OFF");
}

// The banner and the start of the changes.
void WriteConfigHead(Writer& w) {
    w.Rule(85);
    w.Line("#");
    w.Line("# DORVANT configuration file");
    w.Line("#");
    w.Line("#");
    w.Line("# " + std::string(DorvantVersion::kLastUpdated));
    w.Line("#");
    w.Rule(85);
    w.Line();
    w.Rule(34);
    w.Line("#");
    w.Line("# Start changes in configuration");
    w.Line("#");
    w.Rule(34);
    w.Line(":CONFIG_ON");
    w.Line();
    w.Line();
}

// Error reporting and user input.
void WriteErrorReporting(Writer& w, QuorvanDecoder& core) {
    w.Rule(68);
    w.Line("#");
    for (std::string_view c :
         {"# Error reporting and request for user input", "#",
          "# By default errors are reported with a pop-up dialog box and user input",
          "# is requested with a dialog box.", "#",
          "# :REPORT_ERROR_OFF        Do not report various errors with a pop-up dialog box.",
          "# :REPORT_ERROR_ON         Report various errors with a pop-up dialog box.",
          "# :REQUEST_USER_INPUT_OFF  Do not request user input.",
          "# :REQUEST_USER_INPUT_ON   Request user input with a dialog box.", "#"})
        w.Line(c);
    w.Rule(68);
    w.Line(OnOff(core.GetReportError(), ":REPORT_ERROR"));
    w.Line();
    w.Line(OnOff(core.GetRequestUserInput(), ":REQUEST_USER_INPUT"));
    w.Line();
    w.Line();
}

// Input format, folders, module and decoding switches.
void WriteDecodingSettings(Writer& w, const DorvantOptions& o, QuorvanDecoder& core) {
    const char* format = ":INPUT_FORMAT_DROSSET_HEX";
    if (o.intFileFormat == 2) format = ":INPUT_FORMAT_BINARY";
    if (o.intFileFormat == 3) format = ":INPUT_FORMAT_HEX_OCTETS";
    if (o.intFileFormat == 4) format = ":INPUT_FORMAT_ORRIN_DROSSET_HEX";
    w.Section({"# Data format of File or Clipboard input", "#", "# :INPUT_FORMAT_DROSSET_HEX",
               "# :INPUT_FORMAT_BINARY", "# :INPUT_FORMAT_HEX_OCTETS",
               "# :INPUT_FORMAT_ORRIN_DROSSET_HEX", "#"},
              {format});
    w.Section({"# Input file filters", "#",
               "# :INPUT_FILE_FILTERS <drosset_hex_filter> <binary_filter> <Hex_filter>", "#",
               "# 1 = *.log", "# 2 = *.bin", "# 3 = *.hex", "# 4 = *.*", "#"},
              {std::string(kFiltersKey) + std::to_string(o.intDrossetHexFileFilter) + " " +
               std::to_string(o.intBinaryFileFilter) + " " + std::to_string(o.intHexFileFilter) +
               " " + std::to_string(o.intOrrinDrossetHexFileFilter)});
    const char* block = ":BLOCK_LENGTH_UNKNOWN";
    if (o.intBlockLength == 1) block = ":BLOCK_LENGTH_2048";
    if (o.intBlockLength == 2) block = ":BLOCK_LENGTH_4096";
    w.Section({"# Binary file block length", "#", "# :BLOCK_LENGTH_UNKNOWN", "# :BLOCK_LENGTH_2048",
               "# :BLOCK_LENGTH_4096", "#"},
              {block});
    w.Section({"# Input file directory", "#", "# :INPUT_FILE_DIR <Dir>", "#"},
              {std::string(kInputDirKey) + o.strFileOpenDir});
    w.Section({"# Output file directory", "#", "# :OUTPUT_FILE_DIR <Dir>", "#"},
              {std::string(kOutputDirKey) + o.strFileSaveDir});
    w.Section({"# ASN.1 Module file directory", "#", "# :ASN1_MODULE_DIR <Dir>", "#"},
              {std::string(kModuleDirKey) + o.strAsn1ModuleDir});
    w.Section({"# Current ASN.1 Module file", "#", "# :CURRENT_ASN1_MODULE <File>", "#"},
              {std::string(kCurrentModuleKey) + (FileThere(o.txtASN1ModFileName)
                                                     ? o.strAsn1ModuleName
                                                     : std::string(kDorvantDefaultModule))});
    w.Section({"# Interpret ASN.1", "#", "# :INTERPRET_ASN1_ON", "# :INTERPRET_ASN1_OFF", "#"},
              {OnOff(o.blnInterpretAsn1, ":INTERPRET_ASN1")});
    w.Section({"# Decode Interpreted Tag data", "#", "# :DECODE_TAG_DATA_ON",
               "# :DECODE_TAG_DATA_OFF", "#"},
              {OnOff(o.blnDecodeTagData, ":DECODE_TAG_DATA")});
    w.Section({"# Print input data as Hex octets", "#", "# :PRINT_HEX_OCTETS_ON",
               "# :PRINT_HEX_OCTETS_OFF", "#"},
              {OnOff(o.blnPrintHex, ":PRINT_HEX_OCTETS")});
    w.Section({"# Print Raw ASN.1 decoded result", "#", "# :PRINT_RAW_ASN1_ON",
               "# :PRINT_RAW_ASN1_OFF", "#"},
              {OnOff(o.blnPrintRawAsn1, ":PRINT_RAW_ASN1")});
    w.Section(
        {"# DRAVEL is ASN.1 User Application", "#", "# :ASN1_APP_TT_ON", "# :ASN1_APP_TT_OFF", "#"},
        {OnOff(o.strAsn1App == "TT", ":ASN1_APP_TT")});
    w.Section({"# ASN.1 PER Interpretation", "#", "# :ASN1_PER_ON", "# :ASN1_PER_OFF", "#"},
              {OnOff(core.Get_InterpretAsn1PER(), ":ASN1_PER")});
    w.Section({"# ASN.1 PER Debug", "#", "# :DECODE_ASN1_PER_DEBUG_ON",
               "# :DECODE_ASN1_PER_DEBUG_OFF", "#"},
              {OnOff(o.blnDebugAsn1Per, ":DECODE_ASN1_PER_DEBUG")});
    w.Section({"# :DISPLAY_DECODING_DELAY_ON", "# :DISPLAY_DECODING_DELAY_OFF", "#",
               "# Display the time taken for decoding the input.", "#"},
              {OnOff(core.GetDecodingDelayPrintState(), ":DISPLAY_DECODING_DELAY")}, 71);
}

// The most recently used modules.
void WriteMruList(Writer& w, const DorvantOptions& o) {
    w.Rule(68);
    w.Line("#");
    w.Line("# List of most recently used ASN.1 modules");
    w.Line("#");
    w.Line("# Maximum MRUs = 5");
    w.Line("#");
    w.Rule(68);
    for (int i = 0; i < kDorvantMruMax; ++i) {
        if (o.blnAsn1MruUsed[static_cast<std::size_t>(i)])
            w.Line(std::string(kMruKey) + std::to_string(i + 1) + " " +
                   o.strAsn1Mru[static_cast<std::size_t>(i)]);
    }
    w.Line();
    w.Line();
}

// Output file name and saving on exit.
void WriteSavingSettings(Writer& w, const DorvantOptions& o) {
    w.Section(
        {"# Preserve the extension of input file name as part of the output",
         "# file name when decoded result is being saved with menu option", "# 'File - Save As'",
         "#", "# :PRESERVE_INPUT_FILE_NAME_EXTENSION_TRUE",
         "#      Input file 'MyFile.log' gives the output file name 'MyFile.log.dorvant.txt'", "#",
         "# :PRESERVE_INPUT_FILE_NAME_EXTENSION_FALSE",
         "#      Input file 'MyFile.log' gives the output file name 'MyFile.dorvant.txt'", "#"},
        {o.blnPreserveInputFileNameExtension ? ":PRESERVE_INPUT_FILE_NAME_EXTENSION_TRUE"
                                             : ":PRESERVE_INPUT_FILE_NAME_EXTENSION_FALSE"});
    w.Section({"# Save settings on exit", "#", "# :SAVE_SETTINGS_ON_EXIT_ON",
               "# :SAVE_SETTINGS_ON_EXIT_OFF", "#"},
              {OnOff(o.blnSaveSettingsOnExit, ":SAVE_SETTINGS_ON_EXIT")});
}

// The script commands, the end of the changes and the closing banner.
void WriteConfigTail(Writer& w) {
    w.Rule(68);
    w.Line("#");
    for (std::string_view c : {
             "# Script control for sample decoding of DRAVELs",
             "#",
             "# Create a text file with selection of required commands below",
             "# to decode DRAVELs",
             "#",
             "# :CONFIG_ON",
             "# :DECODE_ASN1_BER RESET",
             "# :DECODE_ASN1_BER INPUT_DROSSET_HEX",
             "# :DECODE_ASN1_BER INPUT_BIN",
             "# :DECODE_ASN1_BER INPUT_HEX",
             "# :DECODE_ASN1_BER INPUT_ORRIN_DROSSET_HEX",
             "# :DECODE_ASN1_BER BLOCK_SIZE_UNKNOWN",
             "# :DECODE_ASN1_BER BLOCK_SIZE_2048",
             "# :DECODE_ASN1_BER BLOCK_SIZE_4096",
             "# :DECODE_ASN1_BER ASN1_MODULE <ASN.1 module file>",
             "# :DECODE_ASN1_BER INPUT_FILE <input file>",
             "# :DECODE_ASN1_BER INPUT_USER TT",
             "# :DECODE_ASN1_BER INPUT_USER XTT",
             "# :DECODE_ASN1_BER INPUT_MODE_CLIPBOARD",
             "# :DECODE_ASN1_BER INPUT_MODE_FILE",
             "# :DECODE_ASN1_BER INTERPRET_ASN1_ON",
             "# :DECODE_ASN1_BER INTERPRET_ASN1_OFF",
             "# :DECODE_ASN1_BER DECODE_TAG_DATA_ON",
             "# :DECODE_ASN1_BER DECODE_TAG_DATA_OFF",
             "# :DECODE_ASN1_BER PRINT_HEX_ON",
             "# :DECODE_ASN1_BER PRINT_HEX_OFF",
             "# :DECODE_ASN1_BER PRINT_RAW_ASN1_ON",
             "# :DECODE_ASN1_BER PRINT_RAW_ASN1_OFF",
             "# :DECODE_ASN1_BER START_DECODING",
             "# :DECODE_ASN1_BER RAW_BINARY_ASN1 <binary input file>",
             "# :CONFIG_OFF",
             "#",
         })
        w.Line(c);
    w.Rule(68);
    w.Line();
    w.Line();
    w.Rule(40);
    w.Line("#");
    w.Line("# End changes in configuration");
    w.Line("#");
    w.Rule(40);
    w.Line(":CONFIG_OFF");
    w.Line();
    w.Rule(85);
    w.Line("#");
    w.Line("# End of file.");
    w.Line("#");
    w.Rule(85);
}

}  // namespace

bool DorvantMain::UpdateConfigFile() {
    const DorvantOptions& o = options_;
    QuorvanDecoder& core = Core();
    Writer w;
    WriteConfigHead(w);
    WriteErrorReporting(w, core);
    WriteDecodingSettings(w, o, core);
    WriteMruList(w, o);
    WriteSavingSettings(w, o);
    WriteConfigTail(w);
    return ReplaceFile(o.strConfigFile, o.strConfigTmpFile, w.Text());
}

bool DorvantMain::RewriteConfigCopy() {
    std::error_code ec;
    if (!fs::exists(options_.strConfigFile, ec)) return true;  // nothing to keep
    std::ifstream in(options_.strConfigFile, std::ios::binary);
    if (!in) return false;
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text += line.find(":SAVE_SETTINGS_ON_EXIT") != std::string::npos
                    ? std::string(":SAVE_SETTINGS_ON_EXIT_OFF")
                    : line;
        text += "\r\n";
    }
    in.close();
    return ReplaceFile(options_.strConfigFile, options_.strConfigTmpFile, text);
}

}  // namespace quorvan
