// IPv4 header decoding and the hand-off of the payload: to a configured
// table script, to the TCP header decoder, or (SCTP) through the dispatch hub.
#pragma once

#include <string_view>

namespace quorvan {

class DecodeContext;
class OctetView;

// Decodes the IPv4 packet at the view's cursor; the view holds the octets
// the caller has for it. Only a header of five 32-bit words (first octet
// 0x45) is decoded; anything else prints nothing. The payload ends at the
// smaller of the header's Total Length and the end of the view.
void DecodeIpv4Packet(DecodeContext& ctx, const OctetView& packet);

// The name printed for an IPv4 protocol number, "Unknown" when not listed.
std::string_view Ipv4ProtocolName(int protocol);

}  // namespace quorvan
