// The IS-41 vocabulary of ANSI TCAP labelling: the operation-code and
// parameter-tag label tables (from ICF/IS41/IS41.ICF or the built-in rows)
// and the transaction memory that links a query's operation to the
// response that answers it. Both live in the decoder's IS-41 state for the
// whole run: a session start never clears the memory, and the file is read
// at most once.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

struct Is41LabelRowView {
    std::string_view key;
    std::string_view label;
};

struct Is41LabelRow {
    std::string key;  // operation code ("090D") or tag ("9F 81 0A")
    std::string label;
};

// One remembered transaction (unidirectional, query or conversation).
struct Is41TransactionSlot {
    bool used = false;
    std::string key;            // contents of the package's C7 tag
    std::string operationCode;  // of the Invoke stored in the slot
    std::string packageWord;    // "QUERY WITH PERMISSION" ...
    std::string componentWord;  // "INVOKE (LAST)" or "INVOKE (NOT LAST)"
};

inline constexpr int kIs41TransactionSlots = 20;

struct Is41State {
    std::vector<Is41LabelRow> opcodes;
    std::vector<Is41LabelRow> tags;
    bool configRead = false;
    std::array<Is41TransactionSlot, kIs41TransactionSlots> memory{};
};

Is41State& GetIs41State(DecodeContext& ctx);

std::span<const Is41LabelRowView> BuiltInIs41OpcodeRows();
std::span<const Is41LabelRowView> BuiltInIs41TagRows();

// Reads an IS41.ICF file into the tables (appending to what they hold);
// faults are shown in boxes through the platform layer. A line longer than
// the input bound (platform/LineReader.h) is passed over, and a NUL octet
// ends the reading, each said in a box with the line or offset and the
// file.
void ReadIs41Config(DecodeContext& ctx, const std::string& path);
// Rows read from the file, with the uniqueness boxes.
void AddIs41Tag(DecodeContext& ctx, const std::string& tag, const std::string& label);
void AddIs41Opcode(DecodeContext& ctx, const std::string& code, const std::string& label);

// The label of the first row whose code is exactly `code`; empty when none.
std::string GetIs41OperationName(DecodeContext& ctx, std::string_view code);
// The label of the first row whose tag is exactly `tag`; "Unknown" when none.
std::string GetIs41TagLabel(DecodeContext& ctx, std::string_view tag);

}  // namespace quorvan
