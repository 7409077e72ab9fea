#include "transport/sccp/RanapRnsapSeam.h"

namespace quorvan {

void DecodeRanap(QuorvanDecoder& qd, std::int16_t index, std::int16_t length,
                 const std::string& octetText) {
    (void)qd;
    (void)index;
    (void)length;
    (void)octetText;
}

void DecodeRnsap(QuorvanDecoder& qd, std::int16_t index) {
    (void)qd;
    (void)index;
}

}  // namespace quorvan
