// Message table files: the blocks, sections and rows of SCCP.ICF, and the
// tables one block of it fills. The lines and their tokens come from the
// shared table reader (framework/TableFile.h).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/MessageWalker.h"

namespace quorvan {

struct SccpMessageRow {
    std::string name;
    std::string longName;
    std::string thirdColumn;
    int16_t code = 0;
    int16_t decodeNumber = 0;
    int16_t firstLayout = 0;
    int16_t layoutCount = 0;
};

struct SccpParameterRow {
    std::string name;
    std::string longName;
    int16_t code = 0;
    int16_t decodeNumber = 0;
    std::string script;
};

struct SccpLayoutRow {
    int16_t code = 0;  // 0: the message type field (or end of optional part)
    std::string part;  // "F", "V", "O"
    std::string length;
};

struct SccpCauseRow {
    int16_t value = 0;
    std::string text;
};

enum SccpCauseTable : int { kReleaseCause, kReturnCause, kErrorCause, kRefusalCause, kResetCause };

// The tables of one block. Row 0 of the parameters stands for the message
// type field and is never filled from the file.
struct SccpTables {
    std::vector<SccpMessageRow> messages;
    std::vector<SccpParameterRow> parameters{SccpParameterRow{}};
    std::vector<SccpLayoutRow> layout;
    std::vector<LayoutRow> walkLayout;  // the same rows as the message walker reads them
    std::string messageTypeName;        // kept across loads when a block lacks it
    std::array<std::vector<SccpCauseRow>, 5> causes;
    int16_t underline = -1;  // nothing switches it off

    const SccpMessageRow* FindMessageByCode(int code) const;
    // First parameter row with the code, searching from row `from` (0 or 1).
    const SccpParameterRow* FindParameterByCode(int code, int from = 1) const;
    const SccpCauseRow* FindCause(SccpCauseTable table, int value) const;
    // The walker's rows of the message (cut to the rows there are).
    std::span<const LayoutRow> WalkRows(const SccpMessageRow& message) const;
};

// "0101" -> 5; blanks are ignored; any other character gives 0.
int BinaryTextValue(std::string_view text);

// Empties the tables and reads the block ":<variant> BEGIN" .. ":<variant> END"
// of the file. Returns false when the file cannot be opened or is no
// regular file (tables empty). `problem`, when given, says why, or what is
// faulty in a block that was read: a code of more than 16 bits, or a block
// that ends without its END line (the file cut short); empty when nothing.
bool ReadMessageTableBlock(SccpTables& tables, std::string_view variant,
                           const std::filesystem::path& file, std::string* problem = nullptr);

}  // namespace quorvan
