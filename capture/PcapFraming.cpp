#include "capture/PcapFraming.h"

#include <array>

namespace quorvan::capture {
namespace {

constexpr std::array<std::uint8_t, 4> kAddressLow{1, 1, 1, 2};
constexpr std::array<std::uint8_t, 4> kAddressHigh{1, 1, 1, 3};

void Append(Octets& out, std::span<const std::uint8_t> octets) {
    out.insert(out.end(), octets.begin(), octets.end());
}

void PutZeros(Octets& out, int count) {
    out.insert(out.end(), static_cast<std::size_t>(count), 0);
}

}  // namespace

void PutBigEndian(Octets& out, std::uint64_t value, int octets) {
    for (int k = octets - 1; k >= 0; --k)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

void PutLittleEndian(Octets& out, std::uint64_t value, int octets) {
    for (int k = 0; k < octets; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

std::uint16_t Ipv4HeaderChecksum(std::span<const std::uint8_t> header) {
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k + 1 < header.size() && k < 20; k += 2) {
        if (k == 10) continue;
        sum = (sum + (static_cast<std::uint32_t>(header[k]) << 8 | header[k + 1])) % 65535;
    }
    return static_cast<std::uint16_t>(65535 - sum);
}

Octets EthernetIpv4(std::span<const std::uint8_t> body, int ipProtocol, bool sent) {
    Octets out;
    out.reserve(34 + body.size());
    for (int k = 0; k < 6; ++k) out.push_back(0x02);
    for (int k = 0; k < 6; ++k) out.push_back(0x01);
    PutBigEndian(out, 0x0800, 2);
    const std::size_t ip = out.size();
    out.push_back(0x45);
    out.push_back(0);
    PutBigEndian(out, 20 + body.size(), 2);
    PutBigEndian(out, 0x1234, 2);
    PutBigEndian(out, 0, 2);
    out.push_back(255);
    out.push_back(static_cast<std::uint8_t>(ipProtocol));
    PutBigEndian(out, 0, 2);
    const auto& source = sent ? kAddressHigh : kAddressLow;
    const auto& destination = sent ? kAddressLow : kAddressHigh;
    out.insert(out.end(), source.begin(), source.end());
    out.insert(out.end(), destination.begin(), destination.end());
    const std::uint16_t checksum = Ipv4HeaderChecksum(std::span(out).subspan(ip, 20));
    out[ip + 10] = static_cast<std::uint8_t>(checksum >> 8);
    out[ip + 11] = static_cast<std::uint8_t>(checksum);
    Append(out, body);
    return out;
}

Octets SctpData(std::span<const std::uint8_t> payload, const SctpEndpoint& endpoint) {
    Octets out;
    out.reserve(28 + payload.size());
    PutBigEndian(out, endpoint.port, 2);
    PutBigEndian(out, endpoint.port, 2);
    PutBigEndian(out, 1, 4);
    PutBigEndian(out, 0xFFFFFFFFu, 4);
    out.push_back(0);
    out.push_back(0x03);
    PutBigEndian(out, 16 + payload.size(), 2);
    PutBigEndian(out, 0xFFFFFFFFu, 4);
    PutBigEndian(out, 2, 2);
    PutBigEndian(out, 0xFFFF, 2);
    PutBigEndian(out, endpoint.ppid, 4);
    Append(out, payload);
    return out;
}

Octets Udp(std::span<const std::uint8_t> payload) {
    Octets out;
    out.reserve(8 + payload.size());
    PutBigEndian(out, 20576, 2);
    PutBigEndian(out, 20577, 2);
    PutBigEndian(out, 8 + payload.size(), 2);
    PutBigEndian(out, 0, 2);
    Append(out, payload);
    return out;
}

Octets M3uaData(const RoutingLabel& label, std::span<const std::uint8_t> userData) {
    const int padding = PaddingFor(userData.size());
    Octets out;
    out.reserve(24 + userData.size() + 3);
    out.push_back(1);
    out.push_back(0);
    out.push_back(1);
    out.push_back(1);
    PutBigEndian(out, 24 + userData.size() + padding, 4);
    PutBigEndian(out, 0x0210, 2);
    PutBigEndian(out, 16 + userData.size(), 2);
    PutBigEndian(out, static_cast<std::uint32_t>(label.opc), 4);
    PutBigEndian(out, static_cast<std::uint32_t>(label.dpc), 4);
    out.push_back(static_cast<std::uint8_t>(label.si));
    out.push_back(static_cast<std::uint8_t>(label.ni));
    out.push_back(static_cast<std::uint8_t>(label.mp));
    out.push_back(static_cast<std::uint8_t>(label.sls));
    Append(out, userData);
    PutZeros(out, padding);
    return out;
}

Octets IuaDataRequest(std::span<const std::uint8_t> dss1) {
    const int padding = PaddingFor(dss1.size());
    Octets out;
    out.reserve(28 + dss1.size() + 3);
    PutBigEndian(out, 0x01000501u, 4);
    PutBigEndian(out, 28 + dss1.size() + padding, 4);
    PutBigEndian(out, 0x0001, 2);
    PutBigEndian(out, 8, 2);
    PutBigEndian(out, 0, 4);
    PutBigEndian(out, 0x0005, 2);
    PutBigEndian(out, 8, 2);
    PutBigEndian(out, 0x0001, 2);
    PutBigEndian(out, 0, 2);
    PutBigEndian(out, 0x000E, 2);
    PutBigEndian(out, 4 + dss1.size(), 2);
    Append(out, dss1);
    PutZeros(out, padding);
    return out;
}

void PutSioAndRoutingLabel(Octets& out, const RoutingLabel& label, int standard) {
    out.push_back(
        static_cast<std::uint8_t>((label.si & 0x0F) + 16 * (label.mp & 3) + 64 * (label.ni & 3)));
    const auto opc = static_cast<std::uint32_t>(label.opc);
    const auto dpc = static_cast<std::uint32_t>(label.dpc);
    const Mtp3StandardExport* format = FindMtp3StandardExport(standard);
    if (format == nullptr) return;
    switch (format->label) {
        case LabelLayout::kPointCodes24:
            PutLittleEndian(out, dpc & 0xFFFFFF, 3);
            PutLittleEndian(out, opc & 0xFFFFFF, 3);
            out.push_back(static_cast<std::uint8_t>(label.sls));
            break;
        case LabelLayout::kPointCodes14:
            out.push_back(static_cast<std::uint8_t>(dpc & 0xFF));
            out.push_back(static_cast<std::uint8_t>(((dpc >> 8) & 0x3F) | ((opc & 0x03) << 6)));
            out.push_back(static_cast<std::uint8_t>((opc >> 2) & 0xFF));
            out.push_back(
                static_cast<std::uint8_t>(((opc >> 10) & 0x0F) | ((label.sls & 0x0F) << 4)));
            break;
        case LabelLayout::kPointCodes16:
            PutLittleEndian(out, dpc & 0xFFFF, 2);
            PutLittleEndian(out, opc & 0xFFFF, 2);
            out.push_back(static_cast<std::uint8_t>(label.sls & 0x0F));
            break;
    }
}

void PutSccpLudt(Octets& out, std::span<const std::uint8_t> data, int ssn, bool ansiOrChina) {
    out.push_back(0x13);
    out.push_back(1);
    out.push_back(15);
    PutLittleEndian(out, 7, 2);
    PutLittleEndian(out, ansiOrChina ? 11 : 10, 2);
    PutLittleEndian(out, ansiOrChina ? 15 : 13, 2);
    PutLittleEndian(out, 0, 2);
    for (const std::uint8_t pc : {std::uint8_t{1}, std::uint8_t{2}}) {
        out.push_back(ansiOrChina ? 5 : 4);
        out.push_back(0x43);
        if (ansiOrChina) {
            out.insert(out.end(), 3, pc);
        } else {
            out.push_back(pc);
            out.push_back(0);
        }
        out.push_back(static_cast<std::uint8_t>(ssn));
    }
    PutLittleEndian(out, data.size(), 2);
    Append(out, data);
}

void PutSccpDt1Header(Octets& out, std::uint32_t localReference) {
    out.push_back(0x06);
    PutLittleEndian(out, localReference & 0xFFFFFF, 3);
    out.push_back(0);
    out.push_back(1);
}

}  // namespace quorvan::capture
