#include "asn1/RegisterAsn1Handlers.h"

#include <span>
#include <string>

#include "asn1/Asn1Util.h"
#include "framework/ScriptServices.h"

namespace quorvan {

void RegisterAsn1Handlers() {
    RegisterScriptService("QUORVANUTIL.CONVERTHEXOIDTODEC",
                          [](QuorvanDecoder&, std::span<const ScriptServiceArg> args) {
                              return ConvertHexOIDToDec(args[0].text);
                          });
    RegisterScriptService("QUORVANUTIL.CONVERTDECOIDTOHEX",
                          [](QuorvanDecoder&, std::span<const ScriptServiceArg> args) {
                              return ConvertDecOIDToHex(args[0].text);
                          });
}

}  // namespace quorvan
