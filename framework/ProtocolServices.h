// Protocol services of the central object: address strings, digits, 7-bit text, nested decodes.
//
// Several protocol decoders and the script language share these: an ISDN
// address string, TBCD digits, GSM 7-bit text, decoding a piece of embedded
// signalling given as hex inside the message being decoded, the entry for
// service indicator 4, and the configurable BSSMAP and DTAP decoder objects
// of scripts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/ContextPart.h"

namespace quorvan {

// The texts of an address's numbering plan (bits 0-3 of its nature-and-plan
// octet; ", Reserved" for a plan without a name) and type of number (bits
// 4-6), each beginning with ", ".
std::string_view AddressNumberingPlanText(int plan);
std::string_view AddressTypeOfNumberText(int type);

class ProtocolServices : public ContextPart {
  public:
    // Address string of GSM MAP whose nature-and-plan octet follows index;
    // the digits run to lastOctet. Returns the index of the octet in which a
    // filler F ended the digits, or lastOctet + 1 when none did.
    int Decode_ISDNAddressString(int index, std::string_view indent, std::string_view heading,
                                 int lastOctet);

    // TBCD digits of a hex string (half-octets swapped). With gsmDigits, A to
    // E are written "*", "#", "a", "b", "c" and a final filler F is dropped.
    static std::string GetGsmTBCDString(std::string_view hex, bool gsmDigits);

    // GSM 7-bit default-alphabet text packed in a hex string. packingType 0
    // drops a last 7-bit filler of 0, 2 one of 13 (CR); any other type drops
    // any last filler character.
    static std::string GetGsm7bitDefaultAlphaFromHex(std::string_view hex, int packingType);

    // Nested decodes of embedded signalling given as hex; the message buffer
    // head, its read marks and the message length values are restored after.
    void DecodeBSS(std::string_view hex);
    void DecodeBSSIEI(std::string_view hex, const std::string& protocolWord);
    // protocol 1: ISUP parameter, 2: DSS1 information element.
    void DecodeISDNPI(std::string_view hex, int protocol, bool& printFlag);
    // Lays the octets into the buffer from octet 1 with their count in
    // octet 0, runs `decode` and restores the buffer as the decodes above do.
    void DecodeLaidOctets(std::string_view hex, const std::function<void()>& decode);

    // Service indicator 4: UK IUP when "SI=4 is IUP" is on, else the TUP advice.
    int Decode_ITU_TUP(int index);

    // Script decoder objects: 1 BSSMAP, 2 DTAP.
    bool LoadProtocolConfig(int protocolType, const std::string& fileName);
    void DecodeProtocol(int protocolType, int messageType, int index, int length,
                        const std::string& indent, int protocolDiscriminator);
};

}  // namespace quorvan
