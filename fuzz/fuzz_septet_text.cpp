// Hex text (any characters) into the septet text of the 7-bit text type:
// the result holds n + floor(n/7) characters for n octets and no control
// character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bssap/sms/GsmSms.h"
#include "framework/Conversions.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    const std::string_view hex(reinterpret_cast<const char*>(data), size);
    const std::string text = quorvan::SeptetHexToText(hex);
    const std::size_t digits = quorvan::TrimText(hex, " ").size();
    const std::size_t octets = (digits + 1) / 2;
    if (text.size() != octets + octets / 7) __builtin_trap();
    for (const char c : text) {
        if (quorvan::PrintableChar(c) != c) __builtin_trap();
    }
    return 0;
}
