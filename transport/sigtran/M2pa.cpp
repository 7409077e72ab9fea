#include "transport/sigtran/M2pa.h"

#include <cstdint>
#include <string>

#include "framework/DataTypes.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

// A User Data message carries its BSN and FSN and the MTP3 message behind
// one priority octet; the MTP3 message goes to the hub.
void DecodeM2paPayload(DecodeContext& ctx, const SctpPayload& p) {
    constexpr int kHeader = 8;
    constexpr int kUserDataFixed = kHeader + 8 + 1;  // header, BSN, FSN, priority
    ctx.Printer().SetProtocolName("M2PA");
    if (!p.payload.Has(kHeader)) {
        ctx.Printer().PrintLine("", "Error : M2PA header cut short by the end of the chunk", "", 0);
        ctx.Printer().SetProtocolName("SCTP");
        return;
    }
    OctetView header = p.payload.Rest();
    const int version = header.U8();
    header.Skip(1);
    const int messageClass = header.U8();
    const int type = header.U8();
    const std::uint32_t length = header.U32();
    ctx.Printer().PrintLine("", "Version", std::to_string(version));
    ctx.Printer().PrintLine("", "Message Class", std::to_string(messageClass));
    ctx.Printer().PrintLine("", "Message Type",
                            std::to_string(type) + (type == 1   ? ", User Data"
                                                    : type == 2 ? ", Link Status"
                                                                : ", Unknown"));
    ctx.Printer().PrintLine("", "Message Length", std::to_string(length));
    const int held = p.payload.Remaining();
    const int size = length >= kHeader && length <= static_cast<std::uint32_t>(held)
                         ? static_cast<int>(length)
                         : held;
    OctetView body = header.Sub(size - kHeader);
    if (type == 2 && size >= kHeader + 4) {
        ctx.Printer().PrintLine("", "Link Status", std::to_string(body.U32()));
    } else if (type == 1 && size >= kHeader + 8) {
        ctx.Printer().PrintLine("", "BSN", std::to_string(body.U32() & 0xFFFFFF));
        ctx.Printer().PrintLine("", "FSN", std::to_string(body.U32() & 0xFFFFFF));
        if (size > kUserDataFixed) {
            ctx.Printer().PrintLine("", "Priority", std::to_string(body.U8() >> 6));
            ctx.Hub().DecodeNested(body.Rest(), -1, DataType::Mtp3);
        }
    }
    ctx.Printer().SetProtocolName("SCTP");
}

}  // namespace quorvan
