// Decoding octets against an ASN.1 module chosen by protocol word or by file,
// in BER or PER, for the decoders of other subsystems (containers of BSSMAP
// and DTAP, script built-ins, capture readers); and the BER length of an
// element given as hex text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// "GCP", "RANAP", "RNSAP" and "NBAP" name their shipped module; any other
// word is the module file itself, decoded with "BER" or "PER" only. With an
// empty octet string, `length` octets of the message buffer from `start`.
void DecodeAsn1(DecodeContext& ctx, int start, int length, std::string_view protocolOrFile,
                std::string_view encoding, std::string_view octets, std::string_view user,
                std::string_view userApp);

// The same with the module file always given; nothing happens when it does
// not exist. The empty user words are completed in place.
void DecodeAsn1BerPer(DecodeContext& ctx, int start, int length, const std::string& moduleFile,
                      std::string_view encoding, std::string& octets, std::string& user,
                      std::string& userApp);

// How often a store of the decoder was read from its module file (tests).
struct Asn1StoreReads {
    int ber = 0;
    int per = 0;
};
Asn1StoreReads GetAsn1StoreReads(DecodeContext& ctx);

// The total length (identifier, length and contents octets) of the first
// BER element of the octets, end-of-contents octets of an indefinite length
// included; -1 when the element does not end within the octets.
std::int32_t Asn1BerElementLength(std::span<const std::uint8_t> octets);
// The same for hex text (delimiters and blanks allowed, one-digit octets
// padded).
std::int32_t GetAsn1BerDataLength(std::string_view hex);

}  // namespace quorvan
