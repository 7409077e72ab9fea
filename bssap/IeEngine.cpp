#include "bssap/IeEngine.h"

#include <algorithm>
#include <array>

#include "bssap/IeLines.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileCheckRounds.h"
#include "framework/FileOps.h"
#include "framework/Handoff.h"
#include "framework/OctetBuffer.h"
#include "framework/PathResolver.h"
#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"
#include "framework/config/ConfigText.h"
#include "platform/ProgramFolder.h"

namespace quorvan {
namespace {

int ByNumberOrHexDump(DecodeContext& ctx, std::string_view dispatcher, int number,
                      const OctetView& value, int length, const std::string& indent) {
    if (const auto result = CallIeDecoder(ctx, dispatcher, number, value, length, indent))
        return *result;
    PrintIeHexDump(ctx, value, 0, length, indent);
    return 0;
}

IeNumberTable RouteOf(std::span<const IeNumberRoute> routes, int number) {
    IeNumberTable table = routes.empty() ? IeNumberTable::kNone : routes.front().table;
    for (const IeNumberRoute& r : routes) {
        if (number >= r.from) table = r.table;
    }
    return table;
}

std::string UpperHexWithoutZeros(int value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value > 0);
    return text;
}

}  // namespace

int DecodeBssmapIeByNumber(DecodeContext& ctx, int number, const OctetView& value, int length,
                           const std::string& indent) {
    return ByNumberOrHexDump(ctx, kBssmapDispatcher, number, value, length, indent);
}

int DecodeBssapPlusIeByNumber(DecodeContext& ctx, int number, const OctetView& value, int length,
                              const std::string& indent) {
    return ByNumberOrHexDump(ctx, kBssapPlusDispatcher, number, value, length, indent);
}

// A decoder by number is handed exactly the element's value octets (cut to
// the buffer) and answers with the count of octets it took.
std::optional<int> CallIeDecoder(DecodeContext& ctx, std::string_view dispatcher, int number,
                                 const OctetView& value, int length, std::string_view indent) {
    const DecodeNumberDecoder decoder = FindDecodeNumber(dispatcher, number);
    if (decoder == nullptr) return std::nullopt;
    const int first = value.Position();
    return decoder(ctx, {.octets = OctetView(ctx.Buffer(), first, first + std::max(length, 0)),
                         .indent = indent});
}

// Element decoders that read on past their value's end (the half-octet
// elements, the SMS and Facility decoders) see the buffer from the value's
// first octet.
OctetView IeCallOctets(DecodeContext& ctx, const ParameterCall& call) {
    return IeCellsFrom(ctx.Buffer(), call.octets.Position());
}

OctetView IeCellsFrom(OctetBuffer& buffer, int cell) {
    // The view is cut to the buffer: a cell past it starts an empty view at its end.
    return OctetView(buffer, cell, cell < 0 ? 0 : kToBufferEnd);
}

int IeWalkCount(const OctetView& octets, int count) {
    // The walk never leaves the message array, whatever a length says.
    return std::min(count, kOctetBufferCells - octets.Position());
}

void DecodeIeSequence(DecodeContext& ctx, const IeEngine& engine, int messageType,
                      const OctetView& octets, int count, const std::string& indent,
                      int direction) {
    const IeTables& t = *engine.tables;
    if (messageType < 0 || messageType >= kIeCodes) return;
    const auto& lists = t.lists[static_cast<std::size_t>(messageType)];
    const MessageIeList* list = &lists[static_cast<std::size_t>(IeListKind::kBoth)];
    if (!list->present) {
        list = &lists[static_cast<std::size_t>(direction == 1 ? IeListKind::kBssMsc
                                                              : IeListKind::kMscBss)];
    }
    const int walked = IeWalkCount(octets, count);
    int p = 0;
    const int end = std::min(list->first + list->count, static_cast<int>(t.entries.size()));
    for (int k = list->first; k < end; ++k) {
        if (p >= walked || !octets.Has(p + 1)) return;
        const IeSetupEntry& e = t.entries[static_cast<std::size_t>(k)];
        const OctetView element = IeAfter(octets, p);
        if ((e.format & kIeT) == 0) {
            p += DecodeIe(ctx, engine, e, element, indent);
            continue;
        }
        if (element.Peek() == e.iei) {
            p += DecodeIe(ctx, engine, e, element, indent);
        } else if (e.presence == "M" && !e.alternative) {
            ctx.Printer().PrintLine(indent, "ERROR : Madatory IEI not found.",
                                    "Tag in message data = 0x" + IeOctetHex(element, 0));
            ctx.Printer().PrintLine(indent, "IEI = " + t.EntryName(e),
                                    "Expected Tag = 0x" + UpperHexWithoutZeros(e.iei));
            return;
        }
    }
}

int DecodeIe(DecodeContext& ctx, const IeEngine& engine, const IeSetupEntry& entry,
             const OctetView& octets, const std::string& indent) {
    const IeTables& t = *engine.tables;
    // The tag and length octets, read where they lie; the value follows them.
    int p = 0;
    std::string tag;
    if ((entry.format & kIeT) != 0) {
        tag = "Tag = 0x" + IeOctetHex(octets, p);
        ++p;
    }
    const std::string& name = t.EntryName(entry);
    ctx.Printer().PrintLine(indent, config::Upper(name), tag);
    if (engine.underline) ctx.Printer().PrintLine(indent, std::string(name.size(), '-'), "");
    const std::string inner = indent + " ";
    int length = 0;
    int start = p;
    std::string decoderIndent = indent;
    if ((entry.format & kIeL) != 0) {
        length = IeOctet(octets, p);
        ctx.Printer().PrintLine(inner, "Length Indicator", std::to_string(length));
        start = p + 1;
        decoderIndent = inner;
    } else if ((entry.format & kIeD) != 0) {
        length = IeOctets16(octets, p);
        ctx.Printer().PrintLine(inner, "Length Indicator", std::to_string(length));
        start = p + 2;
        decoderIndent = inner;
    } else {
        const IeiRow& row = t.iei[static_cast<std::size_t>(entry.iei & 0xFF)];
        length = row.lengthFixed ? row.fixedLength : 0;
    }
    if ((entry.format & kIeV) != 0 && length > 0) {
        const IeMap& m = t.map[static_cast<std::size_t>(entry.iei & 0xFF)];
        const OctetView value = IeAfter(octets, start);
        if (m.script != "-") {
            RunIeScript(ctx, engine.scriptFolder, value, length, decoderIndent, m.script);
        } else {
            switch (RouteOf(engine.routes, m.decodeNumber)) {
                case IeNumberTable::kBssmap:
                    DecodeBssmapIeByNumber(ctx, m.decodeNumber, value, length, decoderIndent);
                    break;
                case IeNumberTable::kDtap:
                    DecodeDtapIeByNumber(ctx, m.decodeNumber, value, length, decoderIndent);
                    break;
                case IeNumberTable::kBssapPlus:
                    DecodeBssapPlusIeByNumber(ctx, m.decodeNumber, value, length, decoderIndent);
                    break;
                case IeNumberTable::kNone:
                    break;
            }
        }
    }
    return start + length;
}

std::string GetIeScriptPath(const std::string& folder, const std::string& scriptName) {
    const std::string name = config::Trim(scriptName);
    std::string path;
    const std::string head = config::Upper(name.substr(0, 9));
    if (head == "APP.PATH\\" || head == "APP.PATH/") {
        path = platform::ProgramFolder().string() + name.substr(8);
    } else if (name.find("\\\\") == std::string::npos && name.find(':') == std::string::npos &&
               !name.starts_with('/')) {
        path = folder;
        if (!name.starts_with('\\')) path += '\\';
        path += name;
    } else {
        path = name;
    }
    return ResolvePathInRound(path);
}

void RunIeScript(DecodeContext& ctx, const std::string& folder, const OctetView& value, int length,
                 const std::string& indent, const std::string& scriptName) {
    const std::string path = GetIeScriptPath(folder, scriptName);
    if (!FileExists(path)) return;
    const std::array<ScriptParameter, 3> parameters = {{
        {"intIndex", std::to_string(value.Position()), "NUMBER"},
        {"intLenInd", std::to_string(length), "NUMBER"},
        {"strTab", indent, "STRING"},
    }};
    Seams().script->RunDecodeScript(ctx, path, parameters);
}

ProtocolNameScope::ProtocolNameScope(DecodeContext& ctx, std::string_view name)
    : ctx_(ctx), previous_(ctx.Printer().SetProtocolName(name)) {}

ProtocolNameScope::~ProtocolNameScope() {
    ctx_.Printer().SetProtocolName(previous_);
}

void ReportIeTablesNotLoaded(DecodeContext& ctx, std::string_view text) {
    ctx.Reports().LogError(text);
    if (!ctx.Reports().ReportErrors()) return;
    ctx.Reports().ShowMessage(platform::MessageBox{std::string(text), "", platform::BoxButtons::Ok,
                                                   platform::BoxIcon::Error,
                                                   platform::BoxAnswer::Ok});
}

}  // namespace quorvan
