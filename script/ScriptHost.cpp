#include "script/ScriptHost.h"

#include <fstream>
#include <system_error>

#include "framework/Conversions.h"
#include "framework/FileOps.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "platform/LineReader.h"
#include "script/CScriptVar.h"
#include "script/ScriptValue.h"

namespace quorvan {

namespace {

constexpr std::size_t kMaxCachedFiles = 64;

}  // namespace

void PrepareScriptSource(ScriptSource& source) {
    source.trimmed.clear();
    source.squeezed.clear();
    source.trimmed.reserve(source.lines.size());
    source.squeezed.reserve(source.lines.size());
    for (const std::string& line : source.lines) {
        source.trimmed.push_back(TrimBlanksAndTabs(line));
        source.squeezed.push_back(SqueezeUpper(source.trimmed.back()));
    }
}

std::shared_ptr<const ScriptSource> ScriptFileCache::Load(const std::string& path) {
    const std::filesystem::path native = NativePath(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(native, ec)) return nullptr;
    const std::uintmax_t size = std::filesystem::file_size(native, ec);
    if (ec) return nullptr;
    const auto written = std::filesystem::last_write_time(native, ec);
    if (ec) return nullptr;
    if (const auto it = entries_.find(path);
        it != entries_.end() && it->second.size == size && it->second.written == written) {
        return it->second.source;
    }
    std::ifstream in(native, std::ios::binary);
    if (!in) return nullptr;
    auto source = std::make_shared<ScriptSource>();
    platform::LineReader reader(in);
    std::string line;
    for (bool more = true; more;) {
        switch (reader.Next(line)) {
            case platform::LineReader::Result::Line:
                source->lines.push_back(std::move(line));
                break;
            case platform::LineReader::Result::TooLong:
                // Kept as an empty line, so that the lines keep their numbers.
                source->lines.emplace_back();
                if (source->problem.empty()) {
                    source->problem = platform::LineTooLongText(reader.LineNumber()) + ", skipped";
                }
                break;
            case platform::LineReader::Result::Binary:
                source->problem = reader.BinaryText();
                more = false;
                break;
            case platform::LineReader::Result::End:
                more = false;
                break;
        }
    }
    PrepareScriptSource(*source);
    if (entries_.size() >= kMaxCachedFiles) entries_.clear();
    entries_[path] = Entry{size, written, source};
    return source;
}

void ScriptHost::VarSave(const std::string& user, const std::string& name, const std::string& value,
                         std::int16_t lifetime) {
    ScriptVars().VarSave(user, name, value, lifetime);
}

std::string ScriptHost::VarRead(const std::string& user, const std::string& name) {
    return ScriptVars().VarRead(user, name);
}

void ScriptHost::VarDelete(const std::string& user, const std::string& name) {
    ScriptVars().VarDelete(user, name);
}

std::string ScriptHost::ResolveFilePath(const std::string& path) {
    return ResolvePathString(path);
}

std::int32_t ScriptHost::Hex2Decimal(std::string_view hex) {
    return ::quorvan::Hex2Decimal(hex);
}

// ---- Central-object operations, as the trace decoder answers them ----

void ScriptHost::DecodeMessageOctets(int index, int msgDir, int dataType, int traceType) {
    if (DecodeContext* ctx = Context())
        ctx->Hub().DecodeMessageOctets(index, msgDir, dataType, traceType, 0);
}

void ScriptHost::RawDecode(const std::string& line) {
    if (DecodeContext* ctx = Context()) ctx->Reports().RawDecodeLine(line);
}

void ScriptHost::WriteLineToDecoder(const std::string& line) {
    if (DecodeContext* ctx = Context()) ctx->Reports().WriteInputLine(line);
}

void ScriptHost::PrintMessageDirectionAndTimestamp(int which) {
    if (DecodeContext* ctx = Context()) ctx->Printer().PrintMessageDirectionAndTimestamp(which);
}

void ScriptHost::PrintInvalidLengthAndOctets(int index, int length, const std::string& indent) {
    if (DecodeContext* ctx = Context())
        ctx->Printer().PrintInvalidLengthAndOctets(index, length, indent);
}

int ScriptHost::SetPrintAlignLeft(int flag) {
    DecodeContext* ctx = Context();
    return ctx != nullptr ? ctx->Printer().SetPrintAlignLeft(flag) : 0;
}

int ScriptHost::SetMtp3Standard(std::int16_t standard) {
    DecodeContext* ctx = Context();
    return ctx != nullptr ? Seams().printout->SetMtp3Standard(*ctx, standard) : 0;
}

bool ScriptHost::LoadProtocolConfig(int protocolType, const std::string& fileName) {
    DecodeContext* ctx = Context();
    return ctx != nullptr && ctx->Services().LoadProtocolConfig(protocolType, fileName);
}

void ScriptHost::DecodeProtocol(int protocolType, int messageType, int index, int length,
                                const std::string& indent, int discriminator) {
    if (DecodeContext* ctx = Context())
        ctx->Services().DecodeProtocol(protocolType, messageType, index, length, indent,
                                       discriminator);
}

std::string ScriptHost::GetBitMapFromHex(const std::string& hex, int startBit, int stopBit,
                                         int length) {
    return ::quorvan::GetBitMapFromHex(hex, startBit, stopBit, length);
}

}  // namespace quorvan
