#include "transport/sigtran/Sua.h"

#include <string>

#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "transport/mtp/Mtp3Common.h"

namespace quorvan {

namespace {

constexpr int kSuaHeaderLength = 8;

}  // namespace

void DecodeSuaHeader(DecodeContext& ctx, const SctpPayload& p) {
    ctx.Printer().SetProtocolName("SUA");
    if (!p.payload.Has(kSuaHeaderLength)) {
        ctx.Printer().PrintLine("", "Error : SUA header cut short by the end of the chunk", "", 0);
    } else {
        OctetView header = p.payload.Rest();
        ctx.Printer().PrintLine("", "Version", HexOctetText(header.U8()));
        ctx.Printer().PrintLine("", "Reserved", HexOctetText(header.U8()));
        ctx.Printer().PrintLine("", "Message Class", HexOctetText(header.U8()));
        ctx.Printer().PrintLine("", "Message Type", HexOctetText(header.U8()));
        ctx.Printer().PrintLine("", "Message Length", std::to_string(header.U32()));
    }
    ctx.Printer().SetProtocolName("SCTP");
}

}  // namespace quorvan
