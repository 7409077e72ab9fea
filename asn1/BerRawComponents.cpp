#include "asn1/BerRawComponents.h"

#include <cstdint>
#include <vector>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

void PrintRawBerComponents(DecodeContext& ctx, const OctetView& components) {
    if (components.AtEnd()) return;
    // A copy of the whole buffer, so the tag list keeps the buffer's indices.
    std::vector<std::uint8_t> copy(kOctetBufferClearCells);
    ctx.Buffer().CopyArrayByte(copy);
    DecoderAsn1Host host(ctx);
    CASN1 tags(host);
    tags.StoreOctets(components.Position(), components.End() - 1, copy);
    tags.DecodeBER();
    tags.VerifyBER();
    tags.PrintBER();
}

}  // namespace quorvan
