// Placeholder bodies until the capture-file writer lands: the recorded values
// are kept, nothing is written. The TOBRAST length follows the layout of the
// exchange signal: after the pointer come the BSSAP discrimination octet and,
// for DTAP, the DLCI octet before the length octet of the message.
#include "capture/CaptureExportSeam.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

struct CaptureExportState {
    std::int16_t topLevel = -1;
    std::int16_t firstOctet = 0;
    std::int16_t octetCount = 0;
};

}  // namespace

std::int16_t GetTopLevelMessage(QuorvanDecoder& qd) {
    return qd.Module<CaptureExportState>().topLevel;
}
void SetTopLevelMessage(QuorvanDecoder& qd, std::int16_t flag) {
    qd.Module<CaptureExportState>().topLevel = flag;
}
void SetExportFirstOctet(QuorvanDecoder& qd, std::int16_t index) {
    qd.Module<CaptureExportState>().firstOctet = index;
}
void SetExportOctetCount(QuorvanDecoder& qd, std::int16_t count) {
    qd.Module<CaptureExportState>().octetCount = count;
}
std::int16_t GetExportFirstOctet(QuorvanDecoder& qd) {
    return qd.Module<CaptureExportState>().firstOctet;
}
std::int16_t GetExportOctetCount(QuorvanDecoder& qd) {
    return qd.Module<CaptureExportState>().octetCount;
}

void SaveMessageToPcap(QuorvanDecoder&, std::int16_t, std::int16_t, std::int16_t) {}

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
