#include "dorvant/DorvantScriptHost.h"

#include <algorithm>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr int kCauseIndicators = 18;
// The call-control dispatcher's number of the ITU-T cause indicators decoder.
constexpr int kCauseDecodeNumber = 1000 + kCauseIndicators;

bool StartsWithCause(std::string_view hex) {
    return hex.size() >= 2 && hex[0] == '1' && hex[1] == '2';
}

}  // namespace

void DorvantScriptHost::DecodeISDNPI(std::string_view hex, int protocol, bool) {
    if (protocol != 1 || !StartsWithCause(hex)) return;
    const DecodeNumberDecoder cause = FindDecodeNumber("ISUP", kCauseDecodeNumber);
    if (cause == nullptr) return;
    ctx_.Services().DecodeLaidOctets(hex, [&] {
        // Octet 0 holds the count, 1 the code, 2 the length, 3 on the contents.
        // A length beyond the octets given is cut to them.
        const OctetView laid = CellRange(ctx_.Buffer(), 0, 3);
        const int length =
            std::min<int>(laid.ReadAt(2).value_or(0), laid.ReadAt(0).value_or(0) - 2);
        ctx_.Printer().SetProtocolName("ISUP");
        cause(ctx_, {.octets = OctetView(ctx_.Buffer(), 3, 3 + length), .indent = " "});
        ctx_.Printer().SetProtocolName("");
    });
}

std::int32_t DorvantScriptHost::Hex2Decimal(std::string_view hex) {
    std::size_t first = hex.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    hex = hex.substr(first, hex.find_last_not_of(' ') - first + 1);
    for (const char c : hex) {
        const bool digit =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!digit) return -1;
    }
    return QuorvanScriptHost::Hex2Decimal(hex);
}

std::string DorvantScriptHost::GetBitMapFromHex(const std::string& hex, int startBit, int stopBit,
                                                int length) {
    return GetBitMapFromDecimal(Hex2Decimal(hex), startBit, stopBit, length);
}

bool DorvantScriptHost::CarriesProtocolBuiltIn(std::string_view name) {
    for (const std::string_view prefix : {"SCCP.", "ISUP.", "DTAP.", "BSSMAP."}) {
        if (name.starts_with(prefix)) return false;
    }
    return true;
}

}  // namespace quorvan
