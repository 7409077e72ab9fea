#include "callcontrol/CallControlConfig.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <sstream>

#include "framework/ConfigLineSplitter.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "framework/TableFile.h"
#include "framework/config/ConfigText.h"

namespace quorvan {
namespace {

constexpr std::size_t kLineSlots = 11;
using LineTokens = std::array<std::string, kLineSlots>;

std::string_view TrimBlanks(std::string_view text) {
    return TrimText(text, " ");
}

using config::Upper;

bool IsCode(int code) {
    return code >= 0 && code < kCallControlCodes;
}

// A length of a :MISETUP line in its 16-bit field: a number past the field's
// range stands at the range's end instead of wrapping round to some other
// length.
std::int16_t LayoutLength(int value) {
    return static_cast<std::int16_t>(std::clamp<int>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The lines of the text (LF or CR LF); `take` returns false to stop.
template <class Take>
void ForEachLine(std::string_view text, Take&& take) {
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        line.assign(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!take(line)) return;
        start = end + 1;
    }
}

std::int16_t StandardOfWord(std::string_view word) {
    const std::string upper = Upper(TrimBlanks(word));
    if (upper == "ANSI_MTP") return 1;
    if (upper == "ITU_MTP") return 2;
    if (upper == "MPT_MTP") return 3;
    if (upper == "TTC_MTP") return 4;
    return 0;
}

enum class Section { kNone, kList, kMessages, kParameters, kLayouts, kDecodeNumbers, kScripts };

Section SectionOfKeyword(std::string_view keyword) {
    if (keyword == ":MI") return Section::kMessages;
    if (keyword == ":PI") return Section::kParameters;
    if (keyword == ":MISETUP") return Section::kLayouts;
    if (keyword == ":PIMAP") return Section::kDecodeNumbers;
    if (keyword == ":PIDECODE") return Section::kScripts;
    return Section::kNone;
}

// The text a data line of the section must not hold (it would be a header
// of another configuration).
std::string_view OwnKeywordText(Section section) {
    switch (section) {
        case Section::kMessages:
            return ":MI";
        case Section::kParameters:
            return ":PI";
        case Section::kLayouts:
            return "MISETUP";
        case Section::kDecodeNumbers:
            return ":PIMAP ";
        case Section::kScripts:
            return ":PIDECODE ";
        default:
            return {};
    }
}

CallControlPart PartOfLetter(std::string_view letter) {
    if (letter == "F") return CallControlPart::kFixed;
    if (letter == "V") return CallControlPart::kVariable;
    if (letter == "O") return CallControlPart::kOptional;
    return CallControlPart::kOther;
}

// The state of one configuration load.
struct Loader {
    CallControlTables& s;
    bool& underline;
    const std::string& configurationName;
    std::string marker;  // ":" + protocol word
    bool listSeen = false;
    bool ended = false;
    Section open = Section::kNone;
    bool messagesOk = false, parametersOk = false, layoutsOk = false, decodeNumbersOk = false;
    int layoutMessage = 0;
    int entry = 0;

    // One data line of the open section; false for a faulty line.
    bool DataLine(const LineTokens& t, int count) {
        switch (open) {
            case Section::kMessages: {
                const int code = ReadCodeField(t[0]);
                if (count != 3 || !IsCode(code)) return messagesOk = false;
                auto& m = s.messages[static_cast<std::size_t>(code)];
                m.abbreviation = t[1];
                m.name = t[2];
                m.defined = true;
                messagesOk = true;
                return true;
            }
            case Section::kParameters: {
                const int code = ReadCodeField(t[0]);
                if (count != 2 || !IsCode(code)) return parametersOk = false;
                auto& p = s.parameters[static_cast<std::size_t>(code)];
                p.name = t[1];
                p.defined = true;
                p.scriptName.clear();
                parametersOk = true;
                return true;
            }
            case Section::kLayouts:
                return layoutsOk = LayoutLine(t, count);
            case Section::kDecodeNumbers: {
                const int code = ReadCodeField(t[0]);
                const int number = ReadCodeField(t[1]);
                if (count != 3 || !IsCode(code) || number < INT16_MIN || number > INT16_MAX)
                    return decodeNumbersOk = false;
                s.parameters[static_cast<std::size_t>(code)].decodeNumber =
                    static_cast<std::int16_t>(number);
                decodeNumbersOk = true;
                return true;
            }
            case Section::kScripts: {
                const int code = ReadCodeField(t[0]);
                if (count != 3 || !IsCode(code)) return false;
                s.parameters[static_cast<std::size_t>(code)].scriptName = t[2];
                return true;
            }
            default:
                return true;
        }
    }

    bool LayoutLine(const LineTokens& t, int count) {
        const std::string word = Upper(TrimBlanks(t[0]));
        if (word == "MI" && count == 4) {
            const int code = ReadCodeField(t[1]);
            if (!IsCode(code)) return false;
            layoutMessage = code;
            entry = 0;
            return true;
        }
        if (word == "PI" && (count == 5 || count == 6)) {
            const int code = ReadCodeField(t[2]);
            if (!IsCode(code) || entry >= kCallControlLayoutEntries) return false;
            ++entry;
            auto& e = s.layouts[static_cast<std::size_t>(layoutMessage)].Entry(
                static_cast<std::size_t>(entry));
            e.parameterCode = static_cast<std::int16_t>(code);
            e.part = PartOfLetter(t[3]);
            const std::string_view length = t[4];
            const std::size_t dash = length.find('-');
            e.fixedLength = LayoutLength(ReadCodeField(length.substr(0, dash)));
            if (dash == std::string_view::npos) {
                e.maximumLength = 0;
            } else {
                const std::string_view rest = length.substr(dash + 1);
                e.maximumLength = LayoutLength(rest == "?" ? -1 : ReadCodeField(rest));
            }
            e.sixthToken = count == 6;
            e.defined = true;
            return true;
        }
        return false;
    }

    // One line; false to stop reading.
    bool Line(const std::string& line) {
        const std::string_view trimmed = TrimBlanks(line);
        if (trimmed == ":FINISH") return false;
        if (trimmed == ":UNDERLINE_MSG_PARA_NAME") {
            underline = true;
            return true;
        }
        if (trimmed.empty() || line.front() == '#') return true;
        LineTokens t;
        if (!ended) {
            if (line.find(marker) != std::string::npos) {
                if (open == Section::kList) return false;
                open = Section::kList;
                listSeen = true;
                return true;
            }
            const std::string upper = Upper(trimmed);
            if (!upper.empty() && upper.front() == ':' && SplitConfigLine(upper, t) == 2 &&
                t[1] == configurationName) {
                if (t[0] == ":END") {
                    open = Section::kNone;
                    ended = true;
                    return true;
                }
                const Section section = SectionOfKeyword(t[0]);
                if (section != Section::kNone) {
                    if (section == open) return false;
                    open = section;
                    return true;
                }
            }
        }
        if (ended || open == Section::kNone || open == Section::kList) return true;
        if (line.find(OwnKeywordText(open)) != std::string::npos) return true;
        const int count = SplitConfigLine(line, t);
        return DataLine(t, count);
    }
};

}  // namespace

CallControlState& GetCallControlState(DecodeContext& ctx) {
    return ctx.Module<CallControlState>();
}

int ReadCodeField(std::string_view text) {
    std::size_t k = 0;
    bool negative = false;
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) negative = text[k++] == '-';
    long value = 0;
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
        value = std::min(value * 10 + (text[k] - '0'), 1'000'000L);
    }
    return static_cast<int>(negative ? -value : value);
}

std::int16_t ReadConfigurationList(DecodeContext& ctx, const std::string& path) {
    return ReadConfigurationList(ctx, path, FileStampOf(path));
}

std::int16_t ReadConfigurationList(DecodeContext& ctx, const std::string& path,
                                   const FileStamp& stamp) {
    auto& s = GetCallControlState(ctx);
    if (!stamp.regular) return 0;
    const auto count = [&] {
        return static_cast<std::int16_t>(std::min<std::size_t>(s.list.size(), INT16_MAX));
    };
    const auto& kept = s.listReading;
    if (kept && kept->stamp == stamp && kept->path == path &&
        kept->protocolWord == s.protocolWord) {
        s.list = kept->entries;
        return count();
    }
    const std::string header = ":" + s.protocolWord;
    bool inList = false;
    bool faulty = false;
    std::vector<CallControlListEntry> entries;
    LineTokens t;
    ForEachLine(ReadWholeFile(path), [&](const std::string& line) {
        const std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty() || trimmed.front() == '#') return true;
        if (!inList) {
            inList = Upper(trimmed) == header;
            return true;
        }
        if (trimmed.front() == ':') return false;
        if (SplitConfigLine(line, t) != 3) {
            faulty = true;
            return false;
        }
        entries.push_back({t[0], t[1], StandardOfWord(t[2])});
        return true;
    });
    if (faulty) entries.clear();
    s.list = std::move(entries);
    s.listReading = CallControlListReading{path, s.protocolWord, stamp, s.list};
    return count();
}

const std::shared_ptr<const CallControlTables>& EmptyCallControlTables() {
    static const std::shared_ptr<const CallControlTables> empty =
        std::make_shared<const CallControlTables>();
    return empty;
}

bool LoadIcfConfiguration(DecodeContext& ctx, const std::string& path,
                          const std::string& configurationName) {
    auto& s = GetCallControlState(ctx);
    const FileStamp stamp = FileStampOf(path);  // not regular: no such file
    if (!stamp.regular) {
        s.loaded = false;
        return false;
    }
    const bool fromEmpty = s.tables == EmptyCallControlTables();
    const auto same = std::find_if(s.loads.begin(), s.loads.end(), [&](const auto& load) {
        return load->path == path && load->configurationName == configurationName &&
               load->protocolWord == s.protocolWord;
    });
    // A kept load of the unchanged file is taken without reading the file.
    const bool unchanged = fromEmpty && same != s.loads.end() && (*same)->stamp == stamp;
    std::string content = unchanged ? std::string() : ReadWholeFile(path);
    if (fromEmpty && same != s.loads.end() && (unchanged || (*same)->content == content)) {
        if (!unchanged) {
            // The same text under a new stamp: kept with the new stamp.
            auto restamped = std::make_shared<CallControlLoadRecord>(**same);
            restamped->stamp = stamp;
            *same = std::move(restamped);
        }
        const CallControlLoadRecord& load = **same;
        s.tables = load.tables;
        s.underline = s.underline || load.underline;
        s.loaded = load.loaded;
        return s.loaded;
    }
    auto tables = std::make_shared<CallControlTables>(*s.tables);
    bool underline = false;
    Loader loader{.s = *tables,
                  .underline = underline,
                  .configurationName = configurationName,
                  .marker = ":" + s.protocolWord};
    ForEachLine(content, [&](const std::string& line) { return loader.Line(line); });
    s.loaded = loader.listSeen && loader.messagesOk && loader.parametersOk && loader.layoutsOk &&
               loader.decodeNumbersOk;
    s.underline = s.underline || underline;
    s.tables = tables;
    if (fromEmpty) {
        // A changed file replaces the load of the same configuration.
        if (same != s.loads.end()) s.loads.erase(same);
        if (s.loads.size() >= kCallControlKeptLoads) s.loads.erase(s.loads.begin());
        s.loads.push_back(std::make_shared<const CallControlLoadRecord>(
            CallControlLoadRecord{path, configurationName, s.protocolWord, stamp,
                                  std::move(content), std::move(tables), s.loaded, underline}));
    }
    return s.loaded;
}

void ClearConfigurationTables(DecodeContext& ctx) {
    auto& s = GetCallControlState(ctx);
    s.tables = EmptyCallControlTables();
    s.loaded = false;
    s.tablesFilled = true;
}

bool SelectConfigurationForMtp(DecodeContext& ctx, const std::string& path, std::int16_t standard) {
    auto& s = GetCallControlState(ctx);
    if (standard == 0) {
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("Invalid MTP Type. Can not find " + s.protocolWord +
                                 " configuration for this MTP Type.");
        ctx.Printer().PrintPlain("");
        return false;
    }
    int count = 0;
    const CallControlListEntry* first = nullptr;
    for (const auto& entry : s.list) {
        if (entry.mtpStandard != standard) continue;
        if (first == nullptr) first = &entry;
        ++count;
        if (!ctx.Options().GetRequestUserInput()) break;
    }
    if (count == 0) {
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain("Can not find " + s.protocolWord +
                                 " configuration for current MTP Type.");
        ctx.Printer().PrintPlain("");
        return false;
    }
    if (count == 1) {
        const std::string configurationName = first->configurationName;
        s.chosenConfigurationName = configurationName;
        s.chosenDisplayName = first->displayName;
        ClearConfigurationTables(ctx);
        const bool loaded = LoadIcfConfiguration(ctx, path, configurationName);
        s.chosenForStandard = standard;
        return loaded;
    }
    s.dialogPosition = 0;
    platform::ListChoiceRequest request;
    request.title = "Select " + s.protocolWord + " Protocol";
    request.lines = {"More that one " + s.protocolWord + " Protocols exist for " +
                         ctx.Options().Get_MTPTypeName() + " MTP",
                     "Please select a protocol"};
    request.listLabel = "Protocol Name :";
    for (std::string item = NextConfigurationForMtp(ctx); !item.empty();
         item = NextConfigurationForMtp(ctx)) {
        request.items.push_back(std::move(item));
    }
    const auto answer = ctx.Reports().AskListChoice(request);
    ApplyChosenConfiguration(ctx, answer ? std::string(TrimBlanks(*answer)) : std::string());
    s.chosenForStandard = standard;
    return s.loaded;
}

void ApplyChosenConfiguration(DecodeContext& ctx, const std::string& displayName) {
    auto& s = GetCallControlState(ctx);
    if (displayName.empty()) {
        s.loaded = false;
        return;
    }
    const auto it = std::find_if(s.list.begin(), s.list.end(), [&](const auto& entry) {
        return entry.displayName == displayName;
    });
    if (it == s.list.end()) return;
    const std::string configurationName = it->configurationName;
    ClearConfigurationTables(ctx);
    if (LoadIcfConfiguration(ctx, s.tablePath, configurationName)) {
        s.chosenDisplayName = displayName;
    }
}

std::string NextConfigurationForMtp(DecodeContext& ctx) {
    auto& s = GetCallControlState(ctx);
    const int standard = ctx.Message().GetMtp3Standard();
    while (s.dialogPosition < s.list.size()) {
        const auto& entry = s.list[s.dialogPosition++];
        if (entry.mtpStandard == standard) return entry.displayName;
    }
    return {};
}

bool ConfigFileExists(const std::string& path) {
    return FileExists(path);
}

std::string GetCallControlProtocolName(DecodeContext& ctx) {
    return GetCallControlState(ctx).protocolWord;
}

bool GetUnderlineOption(DecodeContext& ctx) {
    return GetCallControlState(ctx).underline;
}

void ClearIsupConfigurationLoaded(DecodeContext& ctx) {
    GetCallControlState(ctx).underline = false;
}

void EnsureCallControlConfiguration(DecodeContext& ctx, std::string_view protocolWord,
                                    const std::string& path, bool embedded) {
    auto& s = GetCallControlState(ctx);
    if (!embedded && protocolWord != s.protocolWord) {
        s.protocolWord = protocolWord;
        s.loaded = false;
        s.tablesFilled = false;
    }
    const auto standard = static_cast<std::int16_t>(ctx.Message().GetMtp3Standard());
    if (s.loaded || s.tablesFilled) {
        if (!s.list.empty() && standard != s.chosenForStandard) {
            SelectConfigurationForMtp(ctx, s.tablePath, standard);
        }
        return;
    }
    if (embedded) s.protocolWord = "ISUP";
    s.list.clear();
    s.tablePath = std::string(TrimBlanks(path));
    const std::size_t separator = s.tablePath.find_last_of("\\/");
    s.tableFolder =
        separator == std::string::npos ? std::string() : s.tablePath.substr(0, separator);
    // One look at the file says whether it exists and whether the list kept
    // from it still holds.
    const FileStamp stamp = FileStampOf(s.tablePath);
    if (!stamp.regular) {
        ctx.Printer().PrintPlain("Can not read/create " + s.protocolWord +
                                 " configuration file : " + path);
        ReportTableFileFailure(
            ctx, "cannot read table file (" + TableFileProblem(NativePath(s.tablePath)) + ")",
            std::string(TrimBlanks(path)));
        return;
    }
    if (ReadConfigurationList(ctx, s.tablePath, stamp) < 1) {
        ctx.Printer().PrintPlain("Can not find configuration data in " + s.protocolWord +
                                 " config file : " + path);
        ReportTableFileFailure(ctx, "faulty table: no configuration data",
                               std::string(TrimBlanks(path)));
        return;
    }
    SelectConfigurationForMtp(ctx, s.tablePath, standard);
}

}  // namespace quorvan
