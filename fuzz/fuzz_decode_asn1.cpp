// DecodeAsn1 with hex text: the first line names the encoding ("BER" or
// "PER", any other word is refused) and the rest is the octet text, decoded
// against the TCAP module of the program folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/PathResolver.h"
#include "fuzz/FuzzSupport.h"
#include "tcap/Asn1ByModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    static const std::string module =
        quorvan::ResolvePathString("\\ASN1\\TCAP\\Q773\\ITUTCAP.ASN1.txt");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = text.find('\n');
    const std::string_view encoding = cut == std::string_view::npos ? text : text.substr(0, cut);
    const std::string_view hex =
        cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    d.qd.SetPrintDecodedInterpretedValues((size & 1) != 0);
    quorvan::DecodeAsn1(d.qd, 2, static_cast<int>(hex.size() / 2), module, encoding, hex, "", "");
    // Boxes go with their input (see fuzz_asn1_module.cpp).
    d.ui.ClearBoxes();
    return 0;
}
