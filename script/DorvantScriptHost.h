// The file decoder's answers to the calls whose answers differ between the
// decoder programs. The file decoder carries no BSSAP, DTAP, RANAP, IS-41 or
// TCAP decoder: those calls print nothing, the MAP version is always 3, the
// MTP standard always 1 (ANSI), 7-bit text is always empty, a non-hex
// character makes Hex2Decimal -1, and its charging decoder knows the
// general-charging-data items up to 29. Of the ISUP and Q.931 runs it
// decodes a cause indicators parameter only.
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
    // "ISUP". Anything else prints nothing. The message buffer is restored.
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
};

}  // namespace quorvan
