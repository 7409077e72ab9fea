// The tag index of the message being decoded (which tags it holds and the
// octets of their instances, for decoders that depend on another
// parameter), and the cell global identity.
#include <cstdio>

#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "printout/pemric/Pemric.h"
#include "printout/pemric/PemricFields.h"
#include "printout/pemric/PemricState.h"

namespace quorvan {
namespace {

void BuildPemricTagIndex(PemricState& s) {
    if (!s.loaded) return;
    s.index.assign(s.tags.size(), PemricIndexEntry{});
    const int last = PemricWordValue(s, 7);
    const int words = static_cast<int>(s.words.size());
    for (int k = 0; k <= last && 8 + k < words; ++k) {
        const int tag = k + 1;
        const int p = PemricPointerValue(s, 8 + k, 1);
        if (p <= 0 || tag >= static_cast<int>(s.tags.size())) continue;
        const PemricTag& info = s.tags[static_cast<std::size_t>(tag)];
        PemricIndexEntry& entry = s.index[static_cast<std::size_t>(tag)];
        const int count = PemricCountValue(s, p + 1, 2);
        for (int i = 1; i <= count; ++i) {
            const int q = PemricPointerValue(s, p + 1 + i, 0);
            std::string octets;
            if (q > 0) {
                const int n = PemricCountValue(s, q, 1);
                for (int w = 1; w <= n; ++w) {
                    std::uint8_t pair[2];
                    const int m = PemricWordOctets(s.bits[static_cast<std::size_t>(q + w)],
                                                   info.octetsPerWord, info.lowOctetFirst, pair);
                    for (int j = 0; j < m; ++j) {
                        char hex[4];
                        std::snprintf(hex, sizeof hex, "%02X", pair[j]);
                        if (!octets.empty()) octets += ' ';
                        octets += hex;
                    }
                }
            }
            if (!entry.instances.empty()) entry.instances += ',';
            entry.instances += "I" + std::to_string(i) + "=" + octets;
            entry.present = true;
        }
    }
    s.indexBuilt = true;
}

const PemricIndexEntry* Entry(DecodeContext& ctx, int tag) {
    PemricState& s = Pemric(ctx);
    if (!s.indexBuilt) BuildPemricTagIndex(s);
    if (tag == -1) tag = s.currentTag;
    if (tag < 0 || tag >= static_cast<int>(s.index.size())) return nullptr;
    return &s.index[static_cast<std::size_t>(tag)];
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

int IsPemricTagPresent(DecodeContext& ctx, int tag) {
    const PemricIndexEntry* entry = Entry(ctx, tag);
    return entry != nullptr && entry->present ? -1 : 0;
}

std::string GetPemricTagInstanceData(DecodeContext& ctx, int tag, int instance) {
    const PemricIndexEntry* entry = Entry(ctx, tag);
    if (entry == nullptr) return {};
    const std::string& text = entry->instances;
    const std::string key = "I" + std::to_string(instance) + "=";
    std::size_t at = 0;
    while (true) {
        at = text.find(key, at);
        if (at == std::string::npos) return {};
        if (at == 0 || text[at - 1] == ',') break;
        ++at;
    }
    const std::size_t from = at + key.size();
    const std::size_t to = text.find(",I", from);
    return Trimmed(std::string_view(text).substr(from, to == std::string::npos ? to : to - from));
}

std::string ReadPemricLocationText(const OctetView& location, bool withCell) {
    // MCC and MNC, the LAC and, with the cell, the CI.
    OctetView v = location;
    const int o1 = v.U8();
    const int o2 = v.U8();
    const int o3 = v.U8();
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text += kDigits[o1 & 0xF];
    text += kDigits[o1 >> 4];
    text += kDigits[o2 & 0xF];
    text += '-';
    text += kDigits[o3 & 0xF];
    text += kDigits[o3 >> 4];
    if ((o2 >> 4) != 0xF) text += kDigits[o2 >> 4];
    const int lac = v.U16();
    text += '-' + std::to_string(lac);
    if (withCell) {
        const int cell = v.U16();
        text += '-' + std::to_string(cell);
    }
    return text;
}

void DecodePemricCellGlobalIdentity(DecodeContext& ctx, const OctetView& identity,
                                    const std::string& indent) {
    const std::string field = indent + " ";
    if (identity.Remaining() != 7) {
        PrintPemricInvalidLength(ctx.Printer(), identity, field);
        return;
    }
    ctx.Printer().PrintLine(field, "Cell ID", ReadPemricLocationText(identity, true));
}

}  // namespace quorvan
