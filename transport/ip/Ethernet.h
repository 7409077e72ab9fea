// Ethernet frames: Ethernet II with or without one VLAN tag, and IEEE 802.3
// with an LLC header. An IPv4 payload is decoded on; protocols named in
// ETHERNET.ICF go to their table script.
#pragma once

namespace quorvan {

class DecodeContext;
class OctetView;

// Decodes the frame the view holds from its cursor on; nothing beyond it is
// read.
void DecodeEthernetFrame(DecodeContext& ctx, const OctetView& frame);

}  // namespace quorvan
