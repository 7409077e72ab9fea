// Length of the TOBRAST BSSAP signal of the exchange layouts. It follows the layout of the
// exchange signal: after the pointer come the BSSAP discrimination octet and,
// for DTAP, the DLCI octet before the length octet of the message.
#include "capture/CaptureExportSeam.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {
std::int16_t GetTobrastBssapLength(QuorvanDecoder& qd, std::int16_t index) {
    const int pointer = qd.ReadOctetDecimal(index) + 256 * qd.ReadOctetDecimal(index + 1);
    if (pointer != 0 && pointer != 1) return 0;
    const int discrimination = index + 2 + pointer;
    if (qd.ReadOctetDecimal(discrimination) == 0) {
        return static_cast<std::int16_t>(qd.ReadOctetDecimal(discrimination + 1) + 2);
    }
    return static_cast<std::int16_t>(qd.ReadOctetDecimal(discrimination + 2) + 3);
}

}  // namespace quorvan
