// The IS-41 label tables: the file ICF/IS41/IS41.ICF, read once per run, and
// the built-in rows that serve whenever either table is left empty.
#include "tcap/Is41Tables.h"

#include <fstream>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/Token.h"
#include "platform/LineReader.h"
#include "platform/UserInterface.h"
#include "tcap/TcapSessionSeam.h"

namespace quorvan {

namespace {

constexpr std::string_view kFolder = "\\ICF\\IS41";
constexpr std::string_view kFile = "\\ICF\\IS41\\IS41.ICF";

void Box(DecodeContext& ctx, std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    ctx.Reports().ShowMessage(box);
}

std::vector<Is41LabelRow> Rows(std::span<const Is41LabelRowView> rows) {
    std::vector<Is41LabelRow> out;
    out.reserve(rows.size());
    for (const auto& r : rows) out.push_back({std::string(r.key), std::string(r.label)});
    return out;
}

// Appends the row after one box per clash with an existing row.
void AddRow(DecodeContext& ctx, std::vector<Is41LabelRow>& table, const std::string& key,
            const std::string& label, std::string_view keyWord) {
    for (const auto& row : table) {
        if (row.key == key) {
            Box(ctx, "Error : " + std::string(keyWord) + " '" + key + "' is not unique.");
        }
        if (row.label == label) {
            Box(ctx, "Error : " + std::string(keyWord) + " label '" + label + "' is not unique.");
        }
    }
    table.push_back({key, label});
}

std::string Lookup(const std::vector<Is41LabelRow>& table, std::string_view key,
                   std::string_view none) {
    for (const auto& row : table) {
        if (row.key == key) return row.label;
    }
    return std::string(none);
}

}  // namespace

Is41State& GetIs41State(DecodeContext& ctx) {
    return ctx.Module<Is41State>();
}

void AddIs41Tag(DecodeContext& ctx, const std::string& tag, const std::string& label) {
    AddRow(ctx, GetIs41State(ctx).tags, tag, label, "Tag");
}

void AddIs41Opcode(DecodeContext& ctx, const std::string& code, const std::string& label) {
    AddRow(ctx, GetIs41State(ctx).opcodes, code, label, "OpCode");
}

void ReadIs41Config(DecodeContext& ctx, const std::string& path) {
    std::ifstream in(ResolvePath(path), std::ios::binary);
    if (!FileExists(path) || !in) {
        Box(ctx, "Error : Can not file IS41 configuration file " + path);
        return;
    }
    enum class Section { kNone, kTags, kOpcodes };
    Section section = Section::kNone;
    bool begun = false;
    CTOKEN tokens;
    std::string raw;
    // Lines are read with the input bound, so that a file of one endless
    // line (or none) takes no more memory than a megabyte: a longer line is
    // passed over and binary data ends the reading, each with its box.
    platform::LineReader lines(in);
    for (;;) {
        const platform::LineReader::Result result = lines.Next(raw);
        if (result == platform::LineReader::Result::End) break;
        if (result == platform::LineReader::Result::Binary) {
            Box(ctx, "Error : " + lines.BinaryText() + ": " + path);
            break;
        }
        if (result == platform::LineReader::Result::TooLong) {
            Box(ctx,
                "Error : " + platform::LineTooLongText(lines.LineNumber()) + ", skipped: " + path);
            continue;
        }
        const std::string line(TrimText(raw));
        if (!begun) {
            begun = line == ":BEGIN";
            continue;
        }
        if (line.empty()) continue;
        if (line == ":END") break;
        if (line == ":IS41_TAGS") {
            section = Section::kTags;
            continue;
        }
        if (line == ":IS41_OPCODES") {
            section = Section::kOpcodes;
            continue;
        }
        if (line.starts_with('#') || line.find(':') != std::string::npos) continue;
        if (section == Section::kNone) continue;
        const int count = tokens.ParseLine(line);
        if (section == Section::kTags) {
            if (count != 3) {
                Box(ctx, "Error : Line does not contain three tokens\r\nLine = " + line);
                continue;
            }
            AddIs41Tag(ctx, tokens.GetToken(0), tokens.GetToken(2));
        } else {
            if (count != 2) {
                Box(ctx, "Error : Line does not contain two tokens\r\nLine = " + line);
                continue;
            }
            AddIs41Opcode(ctx, tokens.GetToken(0), tokens.GetToken(1));
        }
    }
}

void InitIs41Tables(DecodeContext& ctx) {
    // Every session start comes here: a state with its tables in place is
    // only looked at, so that it is not counted as changed.
    const Is41State& seen = ctx.PeekModule<Is41State>();
    if (seen.configRead && !seen.opcodes.empty() && !seen.tags.empty()) return;
    Is41State& st = GetIs41State(ctx);
    if (!st.configRead) {
        const std::string folder = ResolvePathString(kFolder);
        const std::string file = ResolvePathString(kFile);
        if (DirExists(folder) && FileExists(file)) ReadIs41Config(ctx, file);
        st.configRead = true;
    }
    if (st.opcodes.empty() || st.tags.empty()) {
        st.opcodes = Rows(BuiltInIs41OpcodeRows());
        st.tags = Rows(BuiltInIs41TagRows());
    }
}

// Lookups only look: they do not count as a change of the state.
std::string GetIs41OperationName(DecodeContext& ctx, std::string_view code) {
    return Lookup(ctx.PeekModule<Is41State>().opcodes, code, "");
}

std::string GetIs41TagLabel(DecodeContext& ctx, std::string_view tag) {
    return Lookup(ctx.PeekModule<Is41State>().tags, tag, "Unknown");
}

}  // namespace quorvan
