#include "tests/transport/support/PcapTestReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quorvan::testsupport {

namespace {

std::uint32_t Get32(const std::vector<std::uint8_t>& d, std::size_t at, bool bigEndian) {
    if (at + 4 > d.size()) return 0;
    if (bigEndian) {
        return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) |
               (std::uint32_t{d[at + 2]} << 8) | d[at + 3];
    }
    return (std::uint32_t{d[at + 3]} << 24) | (std::uint32_t{d[at + 2]} << 16) |
           (std::uint32_t{d[at + 1]} << 8) | d[at];
}

std::uint16_t Get16(const std::vector<std::uint8_t>& d, std::size_t at, bool bigEndian) {
    if (at + 2 > d.size()) return 0;
    return bigEndian ? static_cast<std::uint16_t>((d[at] << 8) | d[at + 1])
                     : static_cast<std::uint16_t>((d[at + 1] << 8) | d[at]);
}

std::optional<std::vector<CapturedPacket>> ReadClassic(const std::vector<std::uint8_t>& d,
                                                       bool bigEndian) {
    if (d.size() < 24) return std::nullopt;
    const std::uint32_t linkType = Get32(d, 20, bigEndian) & 0x0FFFFFFF;
    std::vector<CapturedPacket> packets;
    std::size_t at = 24;
    while (at + 16 <= d.size()) {
        const std::uint32_t caplen = Get32(d, at + 8, bigEndian);
        at += 16;
        if (caplen > d.size() - at) break;
        packets.push_back({linkType, std::vector<std::uint8_t>(
                                         d.begin() + static_cast<std::ptrdiff_t>(at),
                                         d.begin() + static_cast<std::ptrdiff_t>(at + caplen))});
        at += caplen;
    }
    return packets;
}

std::optional<std::vector<CapturedPacket>> ReadPcapng(const std::vector<std::uint8_t>& d) {
    std::vector<CapturedPacket> packets;
    std::vector<std::uint32_t> interfaces;
    bool bigEndian = false;
    std::size_t at = 0;
    while (at + 12 <= d.size()) {
        const std::uint32_t type = Get32(d, at, bigEndian);
        if (type == 0x0A0D0D0A) {
            // Section header: its byte-order magic decides the section's order.
            const std::uint32_t magic = Get32(d, at + 8, false);
            bigEndian = magic != 0x1A2B3C4D;
            interfaces.clear();
        }
        const std::uint32_t total = Get32(d, at + 4, bigEndian);
        if (total < 12 || total > d.size() - at) break;
        const std::size_t body = at + 8;
        if (type == 1) {  // interface description
            interfaces.push_back(Get16(d, body, bigEndian));
        } else if (type == 6) {  // enhanced packet
            const std::uint32_t iface = Get32(d, body, bigEndian);
            const std::uint32_t caplen = Get32(d, body + 12, bigEndian);
            const std::size_t data = body + 20;
            if (caplen <= at + total - data) {
                packets.push_back({iface < interfaces.size() ? interfaces[iface] : 0,
                                   std::vector<std::uint8_t>(
                                       d.begin() + static_cast<std::ptrdiff_t>(data),
                                       d.begin() + static_cast<std::ptrdiff_t>(data + caplen))});
            }
        } else if (type == 3) {  // simple packet
            const std::uint32_t len = Get32(d, body, bigEndian);
            const std::size_t data = body + 4;
            if (len <= at + total - data) {
                packets.push_back({interfaces.empty() ? 0 : interfaces[0],
                                   std::vector<std::uint8_t>(
                                       d.begin() + static_cast<std::ptrdiff_t>(data),
                                       d.begin() + static_cast<std::ptrdiff_t>(data + len))});
            }
        }
        at += total;
    }
    return packets;
}

std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::optional<std::string> RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    char chunk[4096];
    std::size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
    const int rc = pclose(pipe);
    if (rc != 0) return std::nullopt;
    return out;
}

std::string ProgramPath(const char* name) {
    const std::string fixed = std::string("/usr/bin/") + name;
    if (access(fixed.c_str(), X_OK) == 0) return fixed;
    return "";
}

}  // namespace

std::optional<std::vector<CapturedPacket>> ReadCaptureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
    if (d.size() < 4) return std::nullopt;
    const std::uint32_t le = Get32(d, 0, false);
    switch (le) {
        case 0xA1B2C3D4:
        case 0xA1B23C4D:
            return ReadClassic(d, false);
        case 0xD4C3B2A1:
        case 0x4D3CB2A1:
            return ReadClassic(d, true);
        case 0x0A0D0D0A:
            return ReadPcapng(d);
        default:
            return std::nullopt;
    }
}

std::vector<SctpPayload> SctpDataPayloads(const CapturedPacket& packet) {
    std::vector<SctpPayload> found;
    const auto& d = packet.octets;
    if (packet.linkType != 1 || d.size() < 14) return found;
    std::size_t at = 12;
    std::uint16_t etherType = Get16(d, at, true);
    while (etherType == 0x8100 && at + 6 <= d.size()) {
        at += 4;
        etherType = Get16(d, at, true);
    }
    at += 2;
    if (etherType != 0x0800 || at + 20 > d.size()) return found;
    const std::size_t ihl = (d[at] & 0x0F) * 4u;
    const std::size_t ipTotal = Get16(d, at + 2, true);
    if (d[at + 9] != 132 || ihl < 20) return found;
    const std::size_t ipEnd = std::min(d.size(), at + std::max(ipTotal, ihl));
    std::size_t chunk = at + ihl + 12;
    while (chunk + 4 <= ipEnd) {
        const std::uint8_t type = d[chunk];
        const std::size_t len = Get16(d, chunk + 2, true);
        if (len < 4 || chunk + len > ipEnd) break;
        if (type == 0 && len >= 16) {
            SctpPayload p;
            p.ppid = Get32(d, chunk + 12, true);
            p.offset = chunk + 16;
            p.octets.assign(d.begin() + static_cast<std::ptrdiff_t>(chunk + 16),
                            d.begin() + static_cast<std::ptrdiff_t>(chunk + len));
            found.push_back(std::move(p));
        }
        chunk += (len + 3) & ~std::size_t{3};
    }
    return found;
}

std::vector<std::vector<std::uint8_t>> SccpMessagesOf(const CapturedPacket& packet) {
    std::vector<std::vector<std::uint8_t>> messages;
    for (const auto& payload : SctpDataPayloads(packet)) {
        const auto& m = payload.octets;
        if (payload.ppid != 3 || m.size() < 8 || m[2] != 1 || m[3] != 1) continue;
        std::size_t at = 8;
        while (at + 4 <= m.size()) {
            const std::size_t tag = m[at] * 256u + m[at + 1];
            const std::size_t length = m[at + 2] * 256u + m[at + 3];
            if (length < 4 || at + length > m.size()) break;
            if (tag == 0x0210 && length >= 16 && m[at + 12] == 3) {
                messages.emplace_back(m.begin() + static_cast<long>(at) + 16,
                                      m.begin() + static_cast<long>(at + length));
            }
            at += (length + 3) & ~std::size_t{3};
        }
    }
    return messages;
}

std::string CorpusCaptureFolder() {
    return CorpusPath("captures");
}

bool TsharkAvailable() {
    return !ProgramPath("tshark").empty();
}
bool Text2pcapAvailable() {
    return !ProgramPath("text2pcap").empty();
}

std::optional<std::vector<std::vector<std::string>>> TsharkFields(
    const std::string& path, const std::vector<std::string>& fields, const std::string& extraArgs) {
    const std::string tshark = ProgramPath("tshark");
    if (tshark.empty()) return std::nullopt;
    std::string command = tshark + " -n -r " + ShellQuote(path) + " " + extraArgs +
                          " -T fields -E separator='|' -E occurrence=a";
    for (const auto& f : fields) command += " -e " + ShellQuote(f);
    command += " 2>/dev/null";
    const auto out = RunCommand(command);
    if (!out) return std::nullopt;
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(*out);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::size_t start = 0;
        while (true) {
            const std::size_t bar = line.find('|', start);
            cells.push_back(line.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        cells.resize(fields.size());
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::string UniqueTempPath(const std::string& name) {
    return ::testing::TempDir() + "/quorvan_" + std::to_string(::getpid()) + "_" + name;
}

bool WriteWithText2pcap(const std::vector<std::vector<std::uint8_t>>& packets, int linkType,
                        const std::string& outPath) {
    const std::string text2pcap = ProgramPath("text2pcap");
    if (text2pcap.empty()) return false;
    const std::string textPath = outPath + ".txt";
    {
        std::ofstream out(textPath);
        for (const auto& p : packets) {
            for (std::size_t i = 0; i < p.size(); i += 16) {
                char offset[24];
                std::snprintf(offset, sizeof offset, "%06zx", i);
                out << offset;
                for (std::size_t j = i; j < p.size() && j < i + 16; ++j) {
                    char octet[4];
                    std::snprintf(octet, sizeof octet, " %02x", p[j]);
                    out << octet;
                }
                out << "\n";
            }
            out << "\n";
        }
    }
    const std::string command = text2pcap + " -q -F pcap -l " + std::to_string(linkType) + " " +
                                ShellQuote(textPath) + " " + ShellQuote(outPath) +
                                " >/dev/null 2>&1";
    const bool ok = RunCommand(command).has_value();
    std::error_code ec;
    std::filesystem::remove(textPath, ec);
    return ok;
}

std::vector<std::uint8_t> HexOctets(const std::string& hex) {
    std::vector<std::uint8_t> octets;
    int high = -1;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9') {
            v = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            v = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            v = c - 'A' + 10;
        } else {
            continue;
        }
        if (high < 0) {
            high = v;
        } else {
            octets.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    return octets;
}

}  // namespace quorvan::testsupport
