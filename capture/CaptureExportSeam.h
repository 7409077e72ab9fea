// What the dispatch hub asks of the capture-file export: the top-level
// message flag, the octets recorded for export, the hand-over of a decoded
// message, and the length of the exchange's TOBRAST BSSAP signal layout.
#pragma once

#include <cstdint>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// -1 while the outermost message of a decode is decoded (the start value),
// 0 while the inner layers of an Ethernet frame are decoded.
std::int16_t GetTopLevelMessage(DecodeContext& ctx);
void SetTopLevelMessage(DecodeContext& ctx, std::int16_t flag);

// The buffer index of the first octet and the octet count of the message to
// export; SaveMessageToPcap reads them.
void SetExportFirstOctet(DecodeContext& ctx, std::int16_t index);
void SetExportOctetCount(DecodeContext& ctx, std::int16_t count);
std::int16_t GetExportFirstOctet(DecodeContext& ctx);
std::int16_t GetExportOctetCount(DecodeContext& ctx);

// Appends the decoded message to the capture file, framed by its data type.
void SaveMessageToPcap(DecodeContext& ctx, std::int16_t index, std::int16_t count,
                       std::int16_t dataType);

// Length of the BSSAP message of the exchange layout 3 with its header
// (BSSMAP: length + 2, DTAP: length + 3), found by the 16-bit pointer at
// index (0 or 1); 0 for other pointer values.
std::int16_t GetTobrastBssapLength(DecodeContext& ctx, std::int16_t index);

}  // namespace quorvan
