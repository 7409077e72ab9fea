// Dorvant's answers to the calls whose answers differ between the decoder
// programs: the one place where the file decoder's placeholders are decided.
// Dorvant carries no BSSAP, DTAP, RANAP, IS-41, SCCP, TCAP or call-control
// decoders beyond the ISUP cause indicators: those calls print nothing, the
// MAP version is always 3, the MTP standard always 1 (ANSI) and setting it
// stores nothing, 7-bit text is always empty, a non-hex character makes
// Hex2Decimal -1 (and so the bit map of GetBitMapFromHex that of -1), and
// its charging decoder knows the general-charging-data items up to 29.
#pragma once

#include "script/QuorvanScriptHost.h"

namespace quorvan {

class DorvantScriptHost : public QuorvanScriptHost {
  public:
    using QuorvanScriptHost::QuorvanScriptHost;

    void DecodeBSS(std::string_view) override {}
    void DecodeBSSIEI(std::string_view, const std::string&) override {}
    // Protocol 1 with the cause indicators code (18) first: the cause
    // decoder over the length in the second octet, under the protocol name
    // "ISUP". Anything else prints nothing. The message buffer is restored;
    // a text longer than the buffer is refused with an error line.
    void DecodeISDNPI(std::string_view hex, int protocol, bool printNameAndLength) override;
    void DecodeRanap(std::int16_t, std::int16_t, const std::string&) override {}
    void DecodeIs41Parameter(const std::string&, const std::string&, const std::string&,
                             const std::string&) override {}
    void DecodeDtap(std::int16_t, std::int16_t, const std::string&, std::int16_t,
                    const std::string&) override {}
    void DecodeDtapIei(std::int16_t, const std::string&, const std::string&) override {}
    int GetMapVersion() override { return 3; }
    int GetMtp3Standard() override { return 1; }
    std::string SeptetHexToText(std::string_view) override { return {}; }
    std::int32_t Hex2Decimal(std::string_view hex) override;
    int LastChargingDataItem() override { return 29; }

    void DecodeMessageOctets(int, int, int, int) override {}
    void RawDecode(const std::string&) override {}
    void WriteLineToDecoder(const std::string&) override {}
    void PrintMessageDirectionAndTimestamp(int) override {}
    void PrintInvalidLengthAndOctets(int, int, const std::string&) override {}
    int SetPrintAlignLeft(int) override { return 0; }
    int SetMtp3Standard(std::int16_t) override { return 0; }
    bool LoadProtocolConfig(int, const std::string&) override { return false; }
    void DecodeProtocol(int, int, int, int, const std::string&, int) override {}
    std::string GetBitMapFromHex(const std::string& hex, int startBit, int stopBit,
                                 int length) override;
    // The SCCP, ISUP, DTAP and BSSMAP built-ins reach no decoder: they give
    // their rows' fixed values (ISUP.GETMESSAGECIC -1,
    // ISUP.UNDERLINEMSGPARANAME FALSE, the others nothing).
    bool CarriesProtocolBuiltIn(std::string_view name) override;
    // The buffer grows past 4096 octets: the readers' index is a long.
    bool LongOctetIndex() const override { return true; }
};

}  // namespace quorvan
