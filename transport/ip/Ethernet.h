// Ethernet frames: Ethernet II with or without one VLAN tag, and IEEE 802.3
// with an LLC header. An IPv4 payload is decoded on; protocols named in
// ETHERNET.ICF go to their table script.
#pragma once

#include <cstdint>

#include "framework/MessageRecords.h"

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// The hub's entry for an Ethernet frame of count octets from first.
void DecodeEthernet(DecodeContext& ctx, std::int16_t first, std::int16_t count,
                    SccpMessageInfo& sccp, std::int16_t flag);

// Decodes the frame of count octets from first; nothing beyond them is read.
void DecodeEthernetFrame(DecodeContext& ctx, int first, int count);

}  // namespace quorvan
