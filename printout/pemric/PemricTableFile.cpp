// The Pemric table file: its path, its grammar and its reading into the
// module's tables.
#include <fstream>

#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/TableFile.h"
#include "framework/config/ConfigText.h"
#include "platform/LineReader.h"
#include "printout/pemric/Pemric.h"
#include "printout/pemric/PemricState.h"

namespace quorvan {
namespace {

constexpr std::string_view kDefaultFolder = "\\ICF\\PEMRIC";
constexpr std::string_view kDefaultFile = "PEMRIC.ICF";
constexpr int kFirstTagRoom = 501;         // tags 0 to 500
constexpr int kFirstMessageRoom = 256;     // messages 0 to 255
constexpr long long kLastTag = 32767;      // beyond it a tag line is ignored
constexpr long long kLastMessage = 65535;  // beyond it a message line is ignored
constexpr long long kLastDecodeNumber = 0x7FFFFFFF;

// A number as the table file writes it: an optional sign and decimal digits;
// anything else reads as 0. Large values stay large enough to be refused.
long long TableNumber(std::string_view token) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) {
        negative = token[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        if (value < 1'000'000'000) value = value * 10 + (token[i] - '0');
    }
    return negative ? -value : value;
}

bool Begins(std::string_view text, std::string_view keyword) {
    return text.starts_with(keyword);
}

// Whether a token is a decimal number from 0 to `last`.
bool NumberUpTo(std::string_view token, long long last) {
    return !token.empty() && token.find_first_not_of("0123456789") == std::string_view::npos &&
           TableNumber(token) <= last;
}

enum class Stage { Head, Options, Searching, Configuration };
enum class Section { None, Tags, Messages, TagData, TagMap };

class TableReader {
  public:
    TableReader(PemricState& s, const std::string& requested) : s_(s), requested_(requested) {}

    // False once the configuration has ended.
    bool Line(std::string_view raw) {
        ++lineNumber_;
        const std::string line = config::Trim(raw);
        if (line.empty() || line.front() == '#') return true;
        const std::string upper = config::Upper(line);
        switch (stage_) {
            case Stage::Head:
                if (Begins(upper, ":BEGIN")) stage_ = Stage::Options;
                return true;
            case Stage::Options:
                Option(line, upper);
                return true;
            case Stage::Searching:
                if (Begins(upper, ":CONFIG_START ") && config::Trim(std::string_view(upper).substr(
                                                           14)) == config::Upper(s_.activeConfig)) {
                    stage_ = Stage::Configuration;
                    found_ = true;
                }
                return true;
            case Stage::Configuration:
                return InConfiguration(line, upper);
        }
        return true;
    }

    int Result() const { return found_ && tagsValid_ && messagesValid_ ? -1 : 0; }

    // The first fault of the text read: a faulty row, or a configuration
    // not found, cut short or without its rows. Empty for a sound table.
    std::string Problem() const {
        if (!problem_.empty()) return problem_;
        switch (stage_) {
            case Stage::Head:
                return "no :BEGIN line";
            case Stage::Options:
                return "no :ACTIVE_CONFIG line";
            case Stage::Searching:
                return "configuration " + s_.activeConfig + " not found";
            case Stage::Configuration:
                if (!ended_) {
                    return "configuration " + s_.activeConfig +
                           " without its :CONFIG_END line (the file is cut short)";
                }
                break;
        }
        if (!tagsValid_) return "configuration " + s_.activeConfig + " without valid :TAGS rows";
        if (!messagesValid_)
            return "configuration " + s_.activeConfig + " without valid :MESSAGES rows";
        return {};
    }

  private:
    void Fault(const std::string& what) {
        if (problem_.empty()) problem_ = what + " at line " + std::to_string(lineNumber_);
    }

    void Option(const std::string& line, const std::string& upper) {
        if (Begins(upper, ":PRINT_POINTERS_ON")) {
            s_.wordDetails = true;
        } else if (Begins(upper, ":PRINT_POINTERS_OFF")) {
            s_.wordDetails = false;
        } else if (Begins(upper, ":DECODE_CI_ON")) {
            s_.decodeCi = true;
        } else if (Begins(upper, ":DECODE_CI_OFF")) {
            s_.decodeCi = false;
        } else if (Begins(upper, ":PRINT_CI_AND_POINTERS_ON")) {
            s_.pointerLines = true;
        } else if (Begins(upper, ":PRINT_CI_AND_POINTERS_OFF")) {
            s_.pointerLines = false;
        } else if (Begins(upper, ":PRINT_PARA_DATA_BLOCK_ON")) {
            s_.dataBlockLine = true;
        } else if (Begins(upper, ":PRINT_PARA_DATA_BLOCK_OFF")) {
            s_.dataBlockLine = false;
        } else if (Begins(upper, ":ACTIVE_CONFIG ")) {
            s_.activeConfig = config::Trim(std::string_view(line).substr(15));
            if (!requested_.empty() && config::Upper(requested_) != config::Upper(s_.activeConfig))
                s_.activeConfig = requested_;
            stage_ = Stage::Searching;
        }
    }

    bool InConfiguration(const std::string& line, const std::string& upper) {
        if (Begins(upper, ":CONFIG_END")) {
            ended_ = true;
            return false;
        }
        if (Begins(upper, ":TAGS")) {
            section_ = Section::Tags;
        } else if (Begins(upper, ":MESSAGES")) {
            section_ = Section::Messages;
        } else if (section_ != Section::None && Begins(upper, ":DECODE_TAG_DATA")) {
            section_ = Section::TagData;
        } else if (Begins(upper, ":DECODE_TAG_MAP")) {
            section_ = Section::TagMap;
        } else {
            DataLine(line, upper);
        }
        return true;
    }

    void DataLine(const std::string& line, const std::string& upper) {
        switch (section_) {
            case Section::None:
                return;
            case Section::Tags:
                TagLine(config::ScriptTokens(upper));
                return;
            case Section::Messages:
                MessageLine(config::ScriptTokens(upper));
                return;
            case Section::TagData: {
                const auto tokens = config::ScriptTokens(line);
                if (tokens.size() != 2) {
                    Fault("tag data row of " + std::to_string(tokens.size()) + " fields, not 2,");
                    return;
                }
                TagReference(tokens[0]);
                if (PemricTag* tag = StoredTag(tokens[0])) {
                    tag->hasScript = true;
                    tag->script = tokens[1];
                }
                return;
            }
            case Section::TagMap: {
                const auto tokens = config::ScriptTokens(line);
                if (tokens.size() != 3) {
                    Fault("tag map row of " + std::to_string(tokens.size()) + " fields, not 3,");
                    return;
                }
                TagReference(tokens[0]);
                if (!NumberUpTo(tokens[1], kLastDecodeNumber))
                    Fault("decode number " + tokens[1] + " not in 0 to " +
                          std::to_string(kLastDecodeNumber));
                if (PemricTag* tag = StoredTag(tokens[0])) {
                    tag->decodeNumber = static_cast<std::int32_t>(TableNumber(tokens[1]));
                }
                return;
            }
        }
    }

    void TagLine(const std::vector<std::string>& tokens) {
        if (tokens.size() != 2 && tokens.size() != 4) {
            Fault("tag row of " + std::to_string(tokens.size()) + " fields, not 2 or 4,");
            tagsValid_ = false;
            return;
        }
        tagsValid_ = true;
        if (!NumberUpTo(tokens[0], kLastTag))
            Fault("tag number " + tokens[0] + " not in 0 to " + std::to_string(kLastTag));
        const long long number = TableNumber(tokens[0]);
        if (number < 0 || number > kLastTag) return;
        const auto n = static_cast<std::size_t>(number);
        if (n >= s_.tags.size()) s_.tags.resize(std::max<std::size_t>(n + 1, kFirstTagRoom));
        PemricTag& tag = s_.tags[n];
        tag.known = true;
        tag.octetsPerWord = 1;
        tag.lowOctetFirst = true;
        if (tokens.size() == 4) {
            tag.octetsPerWord = TableNumber(tokens[1]) == 2 ? 2 : 1;
            tag.lowOctetFirst = tokens[2] != "H0MS";
        }
        tag.name = tokens.back();
    }

    void MessageLine(const std::vector<std::string>& tokens) {
        if (tokens.size() != 2) {
            Fault("message row of " + std::to_string(tokens.size()) + " fields, not 2,");
            messagesValid_ = false;
            return;
        }
        messagesValid_ = true;
        if (!NumberUpTo(tokens[0], kLastMessage))
            Fault("message number " + tokens[0] + " not in 0 to " + std::to_string(kLastMessage));
        const long long number = TableNumber(tokens[0]);
        if (number < 0 || number > kLastMessage) return;
        const auto n = static_cast<std::size_t>(number);
        if (n >= s_.messages.size())
            s_.messages.resize(std::max<std::size_t>(n + 1, kFirstMessageRoom));
        s_.messages[n] = {tokens[1], true};
    }

    // A tag data or tag map row names a tag of the :TAGS rows.
    void TagReference(const std::string& token) {
        if (StoredTag(token) == nullptr) Fault("tag " + token + " not in the :TAGS rows");
    }

    PemricTag* StoredTag(const std::string& token) {
        const long long number = TableNumber(token);
        if (number < 0 || number >= static_cast<long long>(s_.tags.size())) return nullptr;
        PemricTag& tag = s_.tags[static_cast<std::size_t>(number)];
        return tag.known ? &tag : nullptr;
    }

    PemricState& s_;
    const std::string& requested_;
    Stage stage_ = Stage::Head;
    Section section_ = Section::None;
    bool found_ = false;
    bool ended_ = false;
    bool tagsValid_ = false;
    bool messagesValid_ = false;
    std::uint64_t lineNumber_ = 0;
    std::string problem_;
};

// The folder of a path: the text before its last separator.
std::size_t LastSeparator(std::string_view path) {
    return path.find_last_of("\\/");
}

}  // namespace

void InitPemricModule(DecodeContext& ctx) {
    Pemric(ctx) = PemricState{};
}

void SavePemricConfigFileName(DecodeContext& ctx, const std::string& path) {
    PemricState& s = Pemric(ctx);
    const std::string trimmed = config::Trim(path);
    const std::size_t at = LastSeparator(trimmed);
    if (at == std::string::npos) {
        s.folder = kDefaultFolder;
        s.fileName = kDefaultFile;
        s.configuredPath.clear();
    } else {
        s.folder = trimmed.substr(0, at);
        s.fileName = trimmed.substr(at + 1);
        s.configuredPath = path;
    }
    s.reportedProblem.clear();
    s.loaded = false;
}

std::string GetPemricConfigFilePath(DecodeContext& ctx) {
    const PemricState& s = Pemric(ctx);
    return s.folder + "\\" + s.fileName;
}

int LoadPemricConfigurationText(DecodeContext& ctx, std::istream& text,
                                const std::string& requested, std::string* problem) {
    PemricState& s = Pemric(ctx);
    s.messages.clear();
    s.tags.clear();
    TableReader reader(s, requested);
    platform::LineReader lines(text);
    std::string line;
    std::string bound;  // a line past the bound, or binary data
    for (bool more = true; more;) {
        switch (lines.Next(line)) {
            case platform::LineReader::Result::Line:
                more = reader.Line(line);
                break;
            case platform::LineReader::Result::TooLong:
                reader.Line("");
                if (bound.empty()) bound = platform::LineTooLongText(lines.LineNumber());
                break;
            case platform::LineReader::Result::Binary:
                if (bound.empty()) bound = lines.BinaryText();
                more = false;
                break;
            case platform::LineReader::Result::End:
                more = false;
                break;
        }
    }
    if (problem != nullptr) {
        *problem = bound.empty() ? reader.Problem() : bound;
        if (!problem->empty()) *problem = "faulty table: " + *problem;
    }
    return reader.Result();
}

int LoadPemricConfiguration(DecodeContext& ctx, const std::string& path,
                            const std::string& requested, std::string* problem) {
    PemricState& s = Pemric(ctx);
    s.messages.clear();
    s.tags.clear();
    const std::string resolved = ResolvePathString(path);
    std::ifstream file;
    if (FileExists(resolved)) file.open(resolved, std::ios::binary);
    if (!file.is_open()) {
        if (problem != nullptr) {
            const std::string reason = TableFileProblem(resolved);
            *problem =
                "cannot read table file (" + (reason.empty() ? "not readable" : reason) + ")";
        }
        return 0;
    }
    return LoadPemricConfigurationText(ctx, file, requested, problem);
}

bool PemricConfigurationLoaded(DecodeContext& ctx) {
    return Pemric(ctx).loaded;
}

std::string PemricActiveConfiguration(DecodeContext& ctx) {
    return Pemric(ctx).activeConfig;
}

PemricTagInfo GetPemricTagInfo(DecodeContext& ctx, int tag) {
    const PemricState& s = Pemric(ctx);
    if (tag < 0 || tag >= static_cast<int>(s.tags.size())) {
        PemricTagInfo unknown;
        unknown.name = "UNKNOWN PARAMETER";
        return unknown;
    }
    const PemricTag& t = s.tags[static_cast<std::size_t>(tag)];
    return {t.known ? t.name : "UNKNOWN PARAMETER",
            t.known,
            t.octetsPerWord,
            t.lowOctetFirst,
            t.hasScript,
            t.script,
            t.decodeNumber};
}

std::string GetPemricMessageName(DecodeContext& ctx, int number) {
    const PemricState& s = Pemric(ctx);
    if (number >= 0 && number < static_cast<int>(s.messages.size()) &&
        s.messages[static_cast<std::size_t>(number)].known)
        return s.messages[static_cast<std::size_t>(number)].name;
    return "UNKNOWN MESSAGE";
}

}  // namespace quorvan
