// Placeholder bodies until the exchange printout input lands: the SEND SIGNAL
// option is off, so there is no data-word text to build or print. The MTP
// standard is stored in the MTP record of the current message.
#include "printout/SendSignalSeam.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

void CreateSendSignalDataWords(QuorvanDecoder&, std::int16_t, std::int16_t) {}

void PrintSendSignalDataWords(QuorvanDecoder&) {}

std::int16_t SetMtp3Standard(QuorvanDecoder& qd, std::int16_t standard) {
    auto& mtp = qd.GetMTPData();
    const std::int16_t previous = mtp.mtp3Standard;
    if (standard < kMtpAnsi || standard > kMtpJapan) {
        platform::MessageBox box;
        box.text = "Invalid MTP and SCCP type";
        qd.Ui().ShowMessage(box);
        return previous;
    }
    mtp.mtp3Standard = standard;
    return previous;
}

}  // namespace quorvan
