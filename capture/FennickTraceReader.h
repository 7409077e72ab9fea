// Decoder mode 4: the text trace logs of the Fennick packet platform and of
// media gateways. FENNICK.ICF says which head lines start a message, of which
// kind, and which sender and receiver pair carries which protocol; the reader
// gathers each message's octets into the message buffer and hands it to the
// dispatch hub.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "capture/CaptureSessionSeam.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// A head line that starts a message: the text it holds, its line kind (1
// SCCP server processes, 2 AAL2 signalling, 3 GCP buffer traces, 4
// media-gateway traces), the MTP standard for its messages (0 keeps the
// current one) and the key of its route rows.
struct FennickKindRow {
    std::string match;
    std::int32_t kind = 0;
    std::int32_t mtpStandard = 0;
    std::int32_t routeKey = 0;
};

// What the messages of one sender and receiver pair are.
struct FennickRouteRow {
    std::string sender;
    std::string receiver;
    std::int32_t routeKey = 0;
    std::int32_t dataType = 0;    // the hub's data type
    std::int32_t startIndex = 0;  // buffer index at which decoding starts
    bool lengthField = false;
    std::int32_t lengthIndex = 0;
    std::int32_t lengthSize = 0;  // 2 or 4
    bool highOctetFirst = false;
    bool discard = false;
};

// LoadFennickConfig (start-up: ICF/FENNICK/FENNICK.ICF below the program
// folder; a missing file leaves both tables empty), ResetFennickTraceSession
// and DecodeFennickTraceLine are declared with the other session services.

// The tables from the text of a FENNICK.ICF file (they are replaced).
void ReadFennickConfigText(DecodeContext& ctx, std::string_view text);
const std::vector<FennickKindRow>& GetFennickKindRows(DecodeContext& ctx);
const std::vector<FennickRouteRow>& GetFennickRouteRows(DecodeContext& ctx);

}  // namespace quorvan
