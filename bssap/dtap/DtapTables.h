// The DTAP tables and their table file: message names per protocol
// discriminator (PD) and message type, the element lists of every message to
// the mobile, to the MSC and common, the element identifiers with their
// fixed lengths (common and per PD), the decoder numbers and scripts. The
// file is read in the DTAP dialect of the shared table-file frame.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bssap/IeTableFile.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

inline constexpr int kDtapPds = 16;            // PD 0-15
inline constexpr int kDtapMessageTypes = 101;  // message types 0-100
inline constexpr int kDtapIeis = 401;          // IEI 0-400

// The element lists of one message: to the mobile, to the MSC, common.
enum class DtapListKind : std::uint8_t { kToMs = 0, kToMsc = 1, kCommon = 2 };
inline constexpr int kDtapListKinds = 3;

struct DtapIeEntry {
    std::int16_t iei = 0;
    std::string presence;  // "C", "M" or "O"
    std::uint16_t format = 0;
    std::string name;
    bool named = false;  // false: a four-token line, printed with the common IEI name
    bool operator==(const DtapIeEntry&) const = default;
};

struct DtapIeiRow {
    std::string name = "Unknown DTAP IEI";
    double length = 0;  // one half: a half-octet element
    bool fixed = false;
    bool operator==(const DtapIeiRow&) const = default;
};

// An element identifier defined for one PD only.
struct DtapPdIei {
    int pd = 0;
    int iei = 0;
    DtapIeiRow row;
    bool operator==(const DtapPdIei&) const = default;
};

struct DtapTableSet {
    // Message names and script names are held once in a text list; the
    // cells hold their place in it plus one (0: no text, the default).
    using TextCells = std::array<std::uint32_t, kDtapPds>;
    using ListsPerPd = std::array<std::array<MessageIeList, kDtapListKinds>, kDtapPds>;

    std::array<TextCells, kDtapMessageTypes> messageName{};
    std::vector<std::string> messageNames;
    std::array<ListsPerPd, kDtapMessageTypes> lists{};
    std::vector<DtapIeEntry> entries;
    std::array<DtapIeiRow, kDtapIeis> iei{};
    std::vector<DtapPdIei> pdIeis;  // kept across reads
    std::array<bool, kDtapIeis> hasPdIeis{};
    std::array<std::array<std::int16_t, kDtapPds>, kDtapIeis> decodeNumber{};  // kept across reads
    std::array<TextCells, kDtapIeis> script{};
    std::vector<std::string> scripts;
    bool initialised = false;
    bool loaded = false;
    bool underline = false;  // once on, on for the run
    std::string gsmPath, gsmFolder;
    std::string cdmaPath, cdmaFolder;
    std::string currentPath, currentFolder;
    // The text of a message-type cell no file named.
    std::string unnamedMessage = "Unknown DTAP Message";

    const std::string& MessageName(int type, int pd) const;
    void SetMessageName(int type, int pd, std::string name);
    // pd -1: every PD.
    void SetScript(int iei, int pd, std::string name);
    // Every message name back to the default text, every script to none.
    void ClearMessageNames(std::string_view unnamed);
    void ClearScripts();
    // The list of (type, PD) of that kind, or none.
    const MessageIeList* List(int type, int pd, DtapListKind kind) const;
    // The name an entry prints.
    const std::string& EntryName(const DtapIeEntry& e) const;
    // The fixed length of the IEI under the PD (a PD-specific definition
    // first); 0 when it has none.
    double FixedLength(int iei, int pd) const;
    std::int16_t DecodeNumber(int iei, int pd) const;
    const std::string& Script(int iei, int pd) const;
};

DtapTableSet& GetDtapTables(DecodeContext& ctx);

// Reads table text in the DTAP dialect into the tables (not cleared here);
// true when no line was faulty.
bool ReadDtapTableText(DtapTableSet& tables, std::istream& text);

// The same reader one line at a time, its section state kept between lines.
class DtapTableReader {
  public:
    explicit DtapTableReader(DtapTableSet& tables);
    ~DtapTableReader();
    DtapTableReader(const DtapTableReader&) = delete;
    DtapTableReader& operator=(const DtapTableReader&) = delete;
    // False when the line is faulty.
    bool Line(std::string_view line);

  private:
    std::unique_ptr<IeTableFrame> frame_;
};

void ClearDtapTables(DtapTableSet& tables);
void ClearDtapTables(DecodeContext& ctx);
// The file of the current BSS type, when it exists, into cleared tables.
void LoadDtapConfig(DecodeContext& ctx);
// Message names back to "Unknown DTAP Message", then one loading unless loaded.
void InitDtapTables(DecodeContext& ctx);
// The initialised state of the tables, initialised once until the next reset.
void PrepareDtapTables(DecodeContext& ctx);
// The same preparation with the text of the current file held in memory
// (read as the file would be; the tables are then initialised).
void PrepareDtapTablesFromText(DecodeContext& ctx, std::istream& text);
void SetDtapConfigPath(DecodeContext& ctx, int kind, const std::string& value);
void ResetDtapTables(DecodeContext& ctx);
bool GetDtapUnderline(DecodeContext& ctx);
void SetDtapUnderline(DecodeContext& ctx);

}  // namespace quorvan
