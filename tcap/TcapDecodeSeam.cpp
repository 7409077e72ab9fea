// Placeholder body until the GCP decoder lands: a GCP message gets its
// heading, its length and, when asked, its octets, without the BER decoding.
#include "tcap/TcapDecodeSeam.h"

#include <string>

#include "framework/QuorvanDecoder.h"
#include "framework/SubsystemSeams.h"

namespace quorvan {

void DecodeGCP(QuorvanDecoder& qd, std::int16_t index, std::int16_t lastOctet,
               std::int16_t printFlag) {
    if (Seams().capture->GetPcapExport(qd)) return;
    qd.SetProtocolName("GCP");
    if (printFlag == -1 && lastOctet > index) {
        qd.HexDump(index + 1, lastOctet - index - 1, "DATA", 0, "", -1);
    }
    qd.PrintLine("", "DATA - GCP :", "", 0);
    qd.PrintLine(" ", "Length indicator for parameter DATA :", std::to_string(lastOctet - index));
    qd.SetProtocolName("");
}

}  // namespace quorvan
