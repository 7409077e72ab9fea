// IPv4 header decoding and the hand-off of the payload: to a configured
// table script, to the TCP header decoder, or (SCTP) through the dispatch hub.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// The hub's entry for an IPv4 packet of count octets from first.
void DecodeIpv4(DecodeContext& ctx, std::int16_t first, std::int16_t count);

// Decodes the IPv4 packet at first that ends before end (first index past the
// octets the caller holds for it). Only a header of five 32-bit words
// (first octet 0x45) is decoded; anything else prints nothing. The payload
// ends at the smaller of the header's Total Length and end.
void DecodeIpv4Packet(DecodeContext& ctx, int first, int end);

// The name printed for an IPv4 protocol number, "Unknown" when not listed.
std::string_view Ipv4ProtocolName(int protocol);

}  // namespace quorvan
