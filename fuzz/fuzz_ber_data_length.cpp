// Octets into the BER element length: the octets themselves and the same
// octets as hex text with blanks between them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "tcap/Asn1ByModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    const std::span<const std::uint8_t> octets(data, size);
    const std::int32_t length = quorvan::Asn1BerElementLength(octets);
    if (length > static_cast<std::int32_t>(size)) std::abort();
    static std::string hex;
    hex.clear();
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (const std::uint8_t o : octets) {
        hex += kDigits[o >> 4];
        hex += kDigits[o & 15];
        hex += ' ';
    }
    if (quorvan::GetAsn1BerDataLength(hex) != length) std::abort();
    return 0;
}
