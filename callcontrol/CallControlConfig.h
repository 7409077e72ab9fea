// Call-control configurations: the protocol table files of ISUP, BICC and
// Wendrik (a list of named configurations, each for one MTP standard, then
// the message, parameter, layout, decode-number and script sections of each),
// the choice of the configuration that fits the current MTP standard and the
// one loaded configuration that the message engine decodes with.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FileOps.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

inline constexpr int kCallControlCodes = 256;         // message and parameter codes 0-255
inline constexpr int kCallControlLayoutEntries = 70;  // entries of one message layout
inline constexpr std::int16_t kNoDecodeNumber = 256;  // a code without :PIMAP line

struct CallControlListEntry {
    std::string displayName;
    std::string configurationName;
    std::int16_t mtpStandard = 0;  // 1-4, 0 for an MTP word outside the four
};

struct CallControlMessageEntry {
    std::string abbreviation;
    std::string name;
    bool defined = false;
};

struct CallControlParameterEntry {
    std::string name;
    bool defined = false;
    std::int16_t decodeNumber = kNoDecodeNumber;
    std::string scriptName;
};

// The part letter of a layout entry, compared case-sensitively.
enum class CallControlPart : std::uint8_t { kNone, kFixed, kVariable, kOptional, kOther };

struct CallControlLayoutEntry {
    std::int16_t parameterCode = 0;
    CallControlPart part = CallControlPart::kNone;
    std::int16_t fixedLength = 0;
    std::int16_t maximumLength = 0;  // after "-": the number, -1 for "?", 0 without "-"
    bool sixthToken = false;
    bool defined = false;
};

// One message's layout, entries numbered from 1; an entry never written is
// not defined. Only the entries written take room.
class CallControlLayout {
  public:
    const CallControlLayoutEntry& operator[](std::size_t entry) const {
        return entry >= 1 && entry <= entries_.size() ? entries_[entry - 1] : kUndefined;
    }
    CallControlLayoutEntry& Entry(std::size_t entry) {
        if (entries_.size() < entry) entries_.resize(entry);
        return entries_[entry - 1];
    }

  private:
    static constexpr CallControlLayoutEntry kUndefined{};
    std::vector<CallControlLayoutEntry> entries_;
};

// The tables of one loaded configuration. A load builds a new set, which
// the state then shares (a copy of the state copies the pointer only).
struct CallControlTables {
    std::array<CallControlMessageEntry, kCallControlCodes> messages{};
    std::array<CallControlParameterEntry, kCallControlCodes> parameters{};
    std::array<CallControlLayout, kCallControlCodes> layouts{};
};

// The emptied tables.
const std::shared_ptr<const CallControlTables>& EmptyCallControlTables();

// A load into emptied tables: choosing the same configuration of the same,
// unchanged file again (another MTP standard listed for it, or a trace whose
// messages switch between MTP standards) takes its result instead of reading
// the text again.
// The file's stamp at the load says it is unchanged without reading it; a
// file whose stamp changed is read and its text compared.
struct CallControlLoadRecord {
    std::string path;
    std::string configurationName;
    std::string protocolWord;
    FileStamp stamp;
    std::string content;
    std::shared_ptr<const CallControlTables> tables;
    bool loaded = false;
    bool underline = false;
};

// The configuration list a file gave, kept while the file stays as it was
// (size, times, file number): a configuration that does not load has its
// list read again for every message.
struct CallControlListReading {
    std::string path;
    std::string protocolWord;
    FileStamp stamp;
    std::vector<CallControlListEntry> entries;
};

// Loads kept: one for each MTP standard with room to spare.
inline constexpr std::size_t kCallControlKeptLoads = 8;

// The engine's state, kept for the life of the decoder.
struct CallControlState {
    // Selection.
    std::string protocolWord;
    std::string tablePath;
    std::string tableFolder;
    bool loaded = false;
    bool tablesFilled = false;
    std::vector<CallControlListEntry> list;
    std::optional<CallControlListReading> listReading;
    std::string chosenConfigurationName;
    std::string chosenDisplayName;
    std::int16_t chosenForStandard = 0;
    std::size_t dialogPosition = 0;
    bool underline = false;

    // The loaded configuration.
    std::shared_ptr<const CallControlTables> tables = EmptyCallControlTables();
    // The latest loads into emptied tables, one a configuration, the newest
    // last (at most kCallControlKeptLoads).
    std::vector<std::shared_ptr<const CallControlLoadRecord>> loads;
    const CallControlTables& Tables() const { return *tables; }

    // The current message, for other decoders and scripts.
    std::uint32_t cic = 0;
    bool cicValid = false;
    std::int16_t messageTypeCode = 0;
    bool messageTypeValid = false;
};

CallControlState& GetCallControlState(DecodeContext& ctx);

// The configuration list of the current protocol; the number of entries (0
// when the file is missing, has no list header or a list line of other than
// three tokens).
std::int16_t ReadConfigurationList(DecodeContext& ctx, const std::string& path);
// The same, with the stamp just taken of the file (not regular: no such file).
std::int16_t ReadConfigurationList(DecodeContext& ctx, const std::string& path,
                                   const FileStamp& stamp);
// Reads the sections of the named configuration into the tables; the loaded
// flag it sets.
bool LoadIcfConfiguration(DecodeContext& ctx, const std::string& path,
                          const std::string& configurationName);
// Chooses and loads the configuration of the MTP standard, asking the user
// when several fit; the loaded flag.
bool SelectConfigurationForMtp(DecodeContext& ctx, const std::string& path, std::int16_t standard);
void ClearConfigurationTables(DecodeContext& ctx);
// The configuration dialog's answer: "" cancelled, else a display name.
void ApplyChosenConfiguration(DecodeContext& ctx, const std::string& displayName);
// The display name of the next list entry for the current MTP standard, ""
// when none is left.
std::string NextConfigurationForMtp(DecodeContext& ctx);
bool ConfigFileExists(const std::string& path);
std::string GetCallControlProtocolName(DecodeContext& ctx);
bool GetUnderlineOption(DecodeContext& ctx);
// Start-up: the underline option off; nothing else switches it off.
void ClearIsupConfigurationLoaded(DecodeContext& ctx);

// The configuration check before each message (embedded false) and each
// embedded parameter run (embedded true: the protocol word is kept, and the
// ISUP table file is read only when nothing is loaded or filled). The caller
// decodes only when the loaded flag is set afterwards.
void EnsureCallControlConfiguration(DecodeContext& ctx, std::string_view protocolWord,
                                    const std::string& path, bool embedded = false);

// A code field as the table reader takes it: its leading decimal digits
// (after an optional sign), 0 when there are none.
int ReadCodeField(std::string_view text);

}  // namespace quorvan
