// The SCCP table file: its path, the loading of one variant block, and the
// SCCP error box.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "framework/TableFile.h"
#include "platform/ProgramFolder.h"
#include "transport/sccp/Sccp.h"
#include "transport/sccp/SccpState.h"

namespace quorvan {

namespace {

constexpr std::string_view kVariantWords[] = {"", "ANSI", "ITU", "MPT", "TTC"};

// Whether a missing table folder may be created: only below the program
// folder. A folder named by a configuration line elsewhere (a relative one
// lands in the current folder, wherever the program was started) is never
// made; the load then fails with the usual box.
bool MayCreateTableFolder(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) return false;
    const std::filesystem::path inside =
        folder.lexically_normal().lexically_relative(platform::ProgramFolder().lexically_normal());
    return !inside.empty() && *inside.begin() != "..";
}

void SetDefaultPath(SccpState& st) {
    st.tableFolder = (platform::ProgramFolder() / "ICF" / "SCCP").generic_string();
    st.tablePath = st.tableFolder + "/SCCP.ICF";
    st.pathInitialised = true;
}

void MarkLoaded(SccpState& st, std::string_view variant, std::int64_t time, std::uintmax_t size) {
    st.tablesLoaded = true;
    st.loadedVariant = std::string(variant);
    st.loadedPath = st.tablePath;
    st.loadedTime = time;
    st.loadedSize = size;
}

}  // namespace

SccpState& GetSccpState(DecodeContext& ctx) {
    return ctx.Module<SccpState>();
}

void EnsureSccpConfigPath(DecodeContext& ctx) {
    auto& st = GetSccpState(ctx);
    if (!st.pathInitialised) SetDefaultPath(st);
}

void InitSccpConfigPath(DecodeContext& ctx) {
    auto& st = GetSccpState(ctx);
    SetDefaultPath(st);
    st.tables.underline = -1;
    st.reportErrors = -1;
}

void SetSccpConfigPath(DecodeContext& ctx, std::string_view path) {
    auto& st = GetSccpState(ctx);
    const auto sep = path.find_last_of("\\/");
    if (sep == std::string_view::npos) {
        SetDefaultPath(st);
        return;
    }
    st.tableFolder = std::string(path.substr(0, sep));
    st.tablePath = std::string(path);
    st.pathInitialised = true;
}

std::string GetSccpConfigPath(DecodeContext& ctx) {
    EnsureSccpConfigPath(ctx);
    return GetSccpState(ctx).tablePath;
}

void LoadSccpVariantConfig(DecodeContext& ctx, std::string_view variant) {
    EnsureSccpConfigPath(ctx);
    auto& st = GetSccpState(ctx);
    // The modification time (to the nanosecond) and the size of the table
    // file, as this check round saw them. A regular file also proves that
    // its folder exists.
    const FileStamp stamp = FileStampOf(st.tablePath);
    const bool exists = stamp.regular;
    if (!exists) {
        std::error_code ec;
        const auto folder = NativePath(st.tableFolder);
        if (!std::filesystem::is_directory(folder, ec) && MayCreateTableFolder(folder)) {
            std::filesystem::create_directories(folder, ec);
        }
    }
    const std::int64_t time = stamp.modified;
    const auto size = static_cast<std::uintmax_t>(stamp.size);

    // The block is read again only when the file, its path or the variant
    // changed since the last load.
    if (exists && st.tablesLoaded && st.loadedVariant == variant && st.loadedPath == st.tablePath &&
        st.loadedTime == time && st.loadedSize == size) {
        return;
    }
    st.tablesLoaded = false;
    // A trace that switches between standards takes the block of each from
    // its earlier read while the file stays as it was.
    const auto kept = std::find_if(st.readBlocks.begin(), st.readBlocks.end(),
                                   [&](const SccpReadBlock& b) { return b.variant == variant; });
    if (exists && kept != st.readBlocks.end() && kept->path == st.tablePath && kept->time == time &&
        kept->size == size && kept->typeNameBefore == st.tables.messageTypeName) {
        st.tables = *kept->tables;
        MarkLoaded(st, variant, time, size);
        return;
    }
    std::string typeNameBefore = st.tables.messageTypeName;
    std::string problem;
    if (!ReadMessageTableBlock(st.tables, variant, NativePath(st.tablePath), &problem)) {
        ctx.Reports().ShowMessage(platform::MessageBox{
            "Error : Can not find SCCP config file " + st.tablePath, "", platform::BoxButtons::Ok,
            platform::BoxIcon::Error, platform::BoxAnswer::Ok});
        ReportTableFileFailure(ctx, "cannot read table file (" + problem + ")", st.tablePath);
        return;
    }
    // A faulty block is used as read, and the run says so.
    if (!problem.empty()) ReportTableFileFailure(ctx, "faulty table: " + problem, st.tablePath);
    MarkLoaded(st, variant, time, size);
    if (!exists) return;
    SccpReadBlock& block = kept != st.readBlocks.end() ? *kept : st.readBlocks.emplace_back();
    block.variant = std::string(variant);
    block.path = st.tablePath;
    block.time = time;
    block.size = size;
    block.typeNameBefore = std::move(typeNameBefore);
    block.tables = std::make_shared<const SccpTables>(st.tables);
}

bool LoadSccpTablesForStandard(DecodeContext& ctx) {
    const int standard = ctx.Message().GetMtp3Standard();
    if (standard < 1 || standard > 4) return false;
    LoadSccpVariantConfig(ctx, kVariantWords[standard]);
    return true;
}

int16_t GetSccpReportErrors(DecodeContext& ctx) {
    return GetSccpState(ctx).reportErrors;
}

void SetSccpReportErrors(DecodeContext& ctx, int16_t on) {
    GetSccpState(ctx).reportErrors = on;
}

void ReportSccpError(DecodeContext& ctx, const std::string& text) {
    auto& st = GetSccpState(ctx);
    if (!ctx.Reports().ReportErrors() || st.reportErrors != -1) return;
    std::string message = text;
    if (ctx.Reports().InputLineNumber() > 0) {
        message += "\r\n\r\nInput Line Number : " + std::to_string(ctx.Reports().InputLineNumber());
    }
    message += "\r\n\r\nReport each error ?";
    const auto answer = ctx.Reports().ShowMessage(
        platform::MessageBox{message, "", platform::BoxButtons::YesNo, platform::BoxIcon::Error,
                             platform::BoxAnswer::No});
    if (answer == platform::BoxAnswer::No) st.reportErrors = 0;
}

namespace {

// Whether `count` octets from `offset` after the view's cursor lie inside
// the message and the message array.
bool OctetsInMessage(DecodeContext& ctx, const OctetView& message, int offset, int count) {
    const int first = message.Position() + offset;
    const int last = first + count - 1;
    const int end = ctx.Message().Get_SIFLastOctet();
    return first >= 0 && last <= end && last <= kOctetBufferLastIndex;
}

void PrintOutsideMessage(DecodeContext& ctx, std::string_view what) {
    ctx.Printer().PrintLine("", "", "");
    ctx.Printer().PrintLine("", "", "Error : " + std::string(what) + " outside message data.");
    ctx.Printer().PrintLine("", "", "");
}

}  // namespace

bool SccpOctetsInMessage(DecodeContext& ctx, const OctetView& message, int offset, int count,
                         std::string_view what) {
    if (OctetsInMessage(ctx, message, offset, count)) return true;
    PrintOutsideMessage(ctx, what);
    return false;
}

bool SccpParameterOctetsInMessage(DecodeContext& ctx, const OctetView& message, int offset,
                                  int count, std::string_view before, std::string_view name) {
    if (OctetsInMessage(ctx, message, offset, count)) return true;
    std::string what(before);
    what += name;
    what += '\'';
    PrintOutsideMessage(ctx, what);
    return false;
}

}  // namespace quorvan
