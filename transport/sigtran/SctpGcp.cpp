#include "transport/sigtran/SctpGcp.h"

#include <cstdint>

#include "tcap/TcapDecodeSeam.h"

namespace quorvan {

void DecodeSctpGcpPayload(QuorvanDecoder& qd, int before, int lastOctet) {
    DecodeGCP(qd, static_cast<std::int16_t>(before), static_cast<std::int16_t>(lastOctet), 0);
}

}  // namespace quorvan
