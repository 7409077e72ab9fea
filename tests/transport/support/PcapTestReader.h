// Test-only reader of packet-capture files (classic pcap in either byte order,
// micro- or nanosecond, and pcapng), plus small helpers to reach the SCTP
// payloads of Ethernet/IPv4 frames and to ask tshark for field values.
// Tests use it to feed real captures to the decoders and to compare results.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/CorpusFolder.h"

namespace quorvan::testsupport {

struct CapturedPacket {
    std::uint32_t linkType = 0;        // DLT of the interface the packet came from
    std::vector<std::uint8_t> octets;  // captured octets of the frame
};

// All packets of the file, in file order; nullopt when the file cannot be read
// or is not a capture file. A truncated last record is dropped.
std::optional<std::vector<CapturedPacket>> ReadCaptureFile(const std::string& path);

// One SCTP DATA chunk payload found in a frame.
struct SctpPayload {
    std::uint32_t ppid = 0;
    std::size_t offset = 0;  // offset of the first payload octet in the frame
    std::vector<std::uint8_t> octets;
};

// The DATA chunk payloads of an Ethernet (DLT 1) frame carrying IPv4/SCTP;
// empty when the frame holds something else. VLAN tags are skipped.
std::vector<SctpPayload> SctpDataPayloads(const CapturedPacket& packet);

// The SCCP messages (SI 3) of the M3UA DATA messages of such a frame.
std::vector<std::vector<std::uint8_t>> SccpMessagesOf(const CapturedPacket& packet);

// The captures/ folder of the test corpus ("" when absent).
std::string CorpusCaptureFolder();

// True when /usr/bin/tshark (or tshark on PATH) can be run.
bool TsharkAvailable();
bool Text2pcapAvailable();

// Runs tshark on the file with "-T fields -E separator=| -E occurrence=a" and
// the given fields; extraArgs are added as they stand (e.g. "-o ..."), so
// callers pass only fixed texts. One row per frame, one cell per field.
std::optional<std::vector<std::vector<std::string>>> TsharkFields(
    const std::string& path, const std::vector<std::string>& fields,
    const std::string& extraArgs = "");

// Writes the packets as a text2pcap input file and runs text2pcap with the
// link type (-l) into outPath. Returns false when text2pcap fails.
bool WriteWithText2pcap(const std::vector<std::vector<std::uint8_t>>& packets, int linkType,
                        const std::string& outPath);

// A path in the test temporary folder that no other test process uses at the
// same time (several shards and worktrees run the oracle tests at once).
std::string UniqueTempPath(const std::string& name);

// Octets from a hex text such as "85 83 14" or "858314".
std::vector<std::uint8_t> HexOctets(const std::string& hex);

}  // namespace quorvan::testsupport
