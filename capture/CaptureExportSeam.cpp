// Length of the TOBRAST BSSAP signal of the exchange layouts. It follows the layout of the
// exchange signal: after the pointer come the BSSAP discrimination octet and,
// for DTAP, the DLCI octet before the length octet of the message.
#include "capture/CaptureExportSeam.h"

#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
std::int16_t GetTobrastBssapLength(DecodeContext& ctx, std::int16_t index) {
    OctetView signal = CellRange(ctx.Buffer(), index, kToBufferEnd);
    const int pointer = signal.U16(ByteOrder::kLittleEndian);
    if (pointer != 0 && pointer != 1) return 0;
    signal.Skip(pointer);
    if (signal.ReadAt(0).value_or(0) == 0) {
        return static_cast<std::int16_t>(signal.ReadAt(1).value_or(0) + 2);
    }
    return static_cast<std::int16_t>(signal.ReadAt(2).value_or(0) + 3);
}

}  // namespace quorvan
