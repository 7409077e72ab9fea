// The information-element table files of the BSS dialect (BSSMAP, BSSAP+,
// BTAP and the script decoder object): message names, IEI lengths, the
// element lists of every message, and the decoder number or script of every
// IEI. One reader serves every engine; what differs between them is its
// IeDialect.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/FileOps.h"

namespace quorvan {

inline constexpr int kIeCodes = 256;  // message types and IEIs 0-255

// Format bits of an element: tag, one-octet length, value, two-octet length.
enum IeFormat : std::uint16_t {
    kIeT = 1,
    kIeL = 2,
    kIeV = 4,
    kIeD = 16,
};

// The element lists of one message type.
enum class IeListKind : std::uint8_t { kMscBss = 0, kBssMsc = 1, kBoth = 2 };
inline constexpr int kIeListKinds = 3;

struct IeSetupEntry {
    std::int16_t iei = 0;
    std::string name;      // the :IESETUP line's name
    bool named = false;    // false: a five-token line, printed with the :IEI name
    std::string presence;  // "C", "M", "O" or "R"
    std::uint16_t format = 0;
    bool alternative = false;  // the line ended in "OR"
    bool operator==(const IeSetupEntry&) const = default;
};

struct MessageIeList {
    bool present = false;
    int first = 0;  // index of the first entry in IeTables::entries
    int count = 0;
};

// A table of plain values (lists, text cells) back to all zeros in one block:
// a table file is read many times in a run, and clearing its thousands of
// cells one by one cost more than reading the file.
template <typename Cells>
void ZeroCells(Cells& cells) {
    static_assert(std::is_trivially_copyable_v<Cells>);
    std::memset(static_cast<void*>(&cells), 0, sizeof cells);
}

struct IeiRow {
    std::string name = "Unknown BSS IEI";
    bool defined = false;
    std::int16_t fixedLength = 0;
    bool lengthFixed = false;
    bool operator==(const IeiRow&) const = default;
};

struct IeMap {
    std::int16_t decodeNumber = 0;  // kept across reads
    std::string decoderName;        // kept across reads
    std::string script = "-";       // "-": no script
    bool operator==(const IeMap&) const = default;
};

struct IeTables {
    std::array<std::string, kIeCodes> messageName;
    std::array<bool, kIeCodes> messageDefined{};
    std::array<IeiRow, kIeCodes> iei{};
    std::array<std::array<MessageIeList, kIeListKinds>, kIeCodes> lists{};
    std::vector<IeSetupEntry> entries;
    std::array<IeMap, kIeCodes> map{};
    bool loaded = false;
    // Why the last read did not load the tables; empty after a whole read.
    std::string problem;

    IeTables() { messageName.fill("Unknown BSS IE"); }

    // The name an entry prints: its own, or for a five-token line its IEI's.
    const std::string& EntryName(const IeSetupEntry& e) const {
        return e.named ? e.name : iei[static_cast<std::size_t>(e.iei & 0xFF)].name;
    }
};

// What distinguishes the readers of the BSS dialect.
struct IeDialect {
    std::string_view header = ":BSSAP";  // ":BTAP" for BTAP
    bool knowsUnderline = true;          // ":UNDERLINE_MSG_PARA_NAME"
    int mappedIeis = kIeCodes;           // IEIs with a decoder number and script (BSSAP+: 101)
};

// Every table back to its default before a read; decoder numbers and
// decoder names stay.
void ClearIeTables(IeTables& tables, const IeDialect& dialect);

// The sections of a table file.
enum class IeSection : std::uint8_t { kNone, kHeader, kIe, kIei, kIeSetup, kIeiMap, kIeiDecode };

// The line frame both dialects share: comments, the underline keyword,
// section headers found anywhere in a line, ":END", and the data lines of a
// section cut into at most 21 tokens. A dialect says what its data lines
// store and what entering a section does.
class IeTableFrame {
  public:
    static constexpr std::size_t kLineSlots = 21;

    struct Rules {
        std::string_view header;         // ":BSSAP", ":BTAP", ":DTAP"
        bool knowsUnderline = true;      // ":UNDERLINE_MSG_PARA_NAME"
        bool mapSectionsRepeat = false;  // ":IEIMAP " and ":IEIDECODE " never faulty
    };

    IeTableFrame(Rules rules, bool& underline) : rules_(rules), underline_(underline) {}
    virtual ~IeTableFrame() = default;
    IeTableFrame(const IeTableFrame&) = delete;
    IeTableFrame& operator=(const IeTableFrame&) = delete;

    // One line; false when it is faulty.
    bool Line(std::string_view line);
    // Every line of the text up to the first faulty one; false after one.
    bool ReadAll(std::istream& text);
    // The lines ReadAll has read: after a faulty one, that line's number.
    std::uint64_t LinesRead() const { return linesRead_; }

  protected:
    // A section header was entered (also the same section again).
    virtual void Entered(IeSection section) = 0;
    // A data line of the section, `count` tokens (at most kLineSlots).
    virtual bool Data(IeSection section, std::span<const std::string> tokens, int count) = 0;

  private:
    bool Enter(IeSection s);

    Rules rules_;
    bool& underline_;
    IeSection current_ = IeSection::kNone;
    bool ended_ = false;
    bool headerSeen_ = false;
    bool listSectionSince_ = false;
    std::uint64_t linesRead_ = 0;
};

// What a failed table read reports: the faulty line ("faulty row at line
// 12"), or why the file could not be read; empty when it read whole.
std::string IeTableReadProblem(const IeTableFrame& frame, bool read);

// Reads table text into the tables (cleared first). True when the whole
// text read without error; the first faulty line ends the read and leaves
// what was read so far. `underline` is set by an ":UNDERLINE_MSG_PARA_NAME"
// line (never cleared).
bool ReadIeTableText(IeTables& tables, const IeDialect& dialect, std::istream& text,
                     bool& underline);

// The same for a table file on disk (the path resolved as configuration
// names are); false also when the file cannot be opened, the tables then
// cleared.
bool ReadIeTableFile(IeTables& tables, const IeDialect& dialect, const std::string& path,
                     bool& underline);

// Reads the table file found at `resolved`, whose stamp was just taken,
// unless `failed` holds that file unchanged (the tables then stay as its
// failed read left them). True when the tables loaded; a read that fails
// is kept in `failed`.
bool ReadIeTableFileUnlessFailed(IeTables& tables, const IeDialect& dialect,
                                 const std::string& resolved, const FileStamp& stamp,
                                 std::optional<FailedTableRead>& failed, bool& underline);

// An engine's load of its table file: the path (resolved as configuration
// names are, once) is read as above when a file exists there; an empty path
// or a missing file leaves the tables as they are. True when they loaded.
bool LoadIeTableFile(IeTables& tables, const IeDialect& dialect, const std::string& path,
                     std::optional<FailedTableRead>& failed, bool& underline);

// A number token as the table files write it: the leading number, decimal
// with an optional sign and fraction, or "&H" and hex digits; 0 when the
// token does not begin with a number.
double LeadingNumber(std::string_view token);

// The path and folder a configuration value gives a table file: a value
// without a backslash names the default file in the default folder, any other
// value is the path, and its folder lies before its last backslash.
void SetIeTablePath(const std::string& value, std::string_view defaultFolder,
                    std::string_view defaultFile, std::string& path, std::string& folder);

// The leading number of the token rounded (a half to the even number), when
// it lies in [low, high].
bool WholeNumberIn(std::string_view token, int low, int high, int& out);

}  // namespace quorvan
