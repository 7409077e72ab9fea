#include "paraminterp/NsapAddress.h"

#include <cctype>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

void DecodeNsapAddress(DecodeContext& ctx, const std::string& hex, const std::string&,
                       const std::string&) {
    if (hex.size() != 40) return;
    for (const char c : hex) {
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return;
    }
    const std::string afi = hex.substr(0, 2);
    std::string afiText;
    if (afi == "35") afiText = "IANA ICP";
    if (afi == "45") afiText = "E.164";
    ctx.Printer().PrintLine("", "Authority and Format Identifier (AFI)",
                            "0x" + afi + ", " + afiText);
    if (afi == "45") {
        ctx.Printer().PrintLine("", "Initial Domain Identifier (IDI)", hex.substr(2, 16));
        ctx.Printer().PrintLine("", "Domain Specific Part (DSP)", hex.substr(18, 22));
        return;
    }
    if (afi != "35") return;
    const std::string icp = hex.substr(2, 4);
    if (icp == "0000") {
        ctx.Printer().PrintLine("", "Internet Code Point (ICP)",
                                "0x" + icp + ", IP Version 6 Address");
        std::string address;
        for (std::size_t k = 6; k < 38; k += 2) {
            if (!address.empty()) address += ':';
            address += hex.substr(k, 2);
        }
        ctx.Printer().PrintLine("", "IP Version 6 Address", address);
    } else if (icp == "0001") {
        ctx.Printer().PrintLine("", "Internet Code Point (ICP)",
                                "0x" + icp + ", IP Version 4 Address");
        std::string address;
        for (std::size_t k = 6; k < 14; k += 2) {
            if (!address.empty()) address += '.';
            address += std::to_string(Hex2Decimal(std::string_view(hex).substr(k, 2)));
        }
        ctx.Printer().PrintLine("", "IP Version 4 Address", address);
    }
}

}  // namespace quorvan
