// Synthetic protocol headers that wrap a decoded message into a capture
// record: Ethernet, IPv4, SCTP with one DATA chunk, UDP, M3UA DATA, the MTP3
// service information octet with its routing label, SCCP LUDT and DT1 and the
// IUA DATA request. Every builder appends to an octet vector that grows as
// needed; multi-octet fields are written most significant octet first unless
// the field says otherwise.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/CaptureRoutes.h"

namespace quorvan::capture {

using Octets = std::vector<std::uint8_t>;

// SI, NI, MP, SLS and the point codes of an MTP3 routing label or of an M3UA
// Protocol Data parameter.
struct RoutingLabel {
    int si = 0;
    int ni = 0;
    int mp = 0;
    int sls = 0;
    std::int64_t opc = 0;
    std::int64_t dpc = 0;
};

// Zero octets that bring n up to a multiple of 4.
inline int PaddingFor(std::size_t n) {
    return static_cast<int>((4 - n % 4) % 4);
}

void PutBigEndian(Octets& out, std::uint64_t value, int octets);
void PutLittleEndian(Octets& out, std::uint64_t value, int octets);

// The IPv4 header checksum of the 20 octets at header (checksum field taken
// as 0): the sum of the ten words modulo 65535, subtracted from 65535.
std::uint16_t Ipv4HeaderChecksum(std::span<const std::uint8_t> header);

// Ethernet (14) + IPv4 (20) around body; sent chooses the addresses.
Octets EthernetIpv4(std::span<const std::uint8_t> body, int ipProtocol, bool sent);
// SCTP common header and one DATA chunk (28 octets) around payload, with the
// endpoint's port (source and destination) and payload protocol identifier;
// the chunk length counts the chunk header and the payload as given.
Octets SctpData(std::span<const std::uint8_t> payload, const SctpEndpoint& endpoint);
// UDP header (8) around payload: ports 20576 and 20577, checksum 0.
Octets Udp(std::span<const std::uint8_t> payload);
// M3UA DATA message with the label and the user data, padded to a multiple of 4.
Octets M3uaData(const RoutingLabel& label, std::span<const std::uint8_t> userData);
// IUA DATA request carrying a DSS1 message, padded to a multiple of 4.
Octets IuaDataRequest(std::span<const std::uint8_t> dss1);

// Service information octet and routing label in the layout the MTP
// standard registered (framework/CaptureRoutes.h); only the SIO for a
// standard without one.
void PutSioAndRoutingLabel(Octets& out, const RoutingLabel& label, int standard);

// SCCP long unitdata header and data for BSSAP (subsystem 254) or RANAP (142).
void PutSccpLudt(Octets& out, std::span<const std::uint8_t> data, int ssn, bool ansiOrChina);
// SCCP data form 1 header (6 octets) with the destination local reference.
void PutSccpDt1Header(Octets& out, std::uint32_t localReference);

}  // namespace quorvan::capture
