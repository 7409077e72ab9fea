// BSSAP messages as MTP3 message signal units for the comparisons with
// tshark: the MSU of BSSAP data (MTP3 header, SCCP UDT from and to subsystem
// 254), and its decoding through the hub's MTP3 path.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/DataTypes.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan::bssaptest {

// SIO (SCCP, national) and an ITU-T routing label.
inline const std::vector<std::uint8_t> kItuMtp3Header = {0x83, 0x01, 0x00, 0x00, 0x00};
// SIO and an ANSI routing label (DPC, OPC, SLS).
inline const std::vector<std::uint8_t> kAnsiMtp3Header = {0x83, 0x01, 0x00, 0x00,
                                                          0x02, 0x00, 0x00, 0x00};

// The SCCP address indicator of a subsystem-number address, routed on it.
inline constexpr std::uint8_t kItuSsnAddress = 0x42;
inline constexpr std::uint8_t kAnsiSsnAddress = 0x41;

inline std::vector<std::uint8_t> Msu(const std::vector<std::uint8_t>& bssap,
                                     const std::vector<std::uint8_t>& header = kItuMtp3Header,
                                     std::uint8_t addressIndicator = kItuSsnAddress) {
    std::vector<std::uint8_t> msu = header;
    const std::uint8_t a = addressIndicator;
    const std::uint8_t udt[] = {0x09, 0x00, 0x03, 0x05, 0x07, 0x02, a, 0xFE, 0x02, a, 0xFE};
    msu.insert(msu.end(), std::begin(udt), std::end(udt));
    msu.push_back(static_cast<std::uint8_t>(bssap.size()));
    msu.insert(msu.end(), bssap.begin(), bssap.end());
    return msu;
}

// Decodes one MSU (SIO first) through the hub's MTP3 path.
inline void DecodeMsu(QuorvanDecoder& qd, const std::vector<std::uint8_t>& msu) {
    qd.ClearMessageBuffer();
    const int count = static_cast<int>(msu.size()) - 1;
    qd.SetOctetDecimal(0, count % 256);
    qd.SetOctetDecimal(1, count / 256);
    for (std::size_t k = 0; k < msu.size(); ++k)
        qd.SetOctetDecimal(2 + static_cast<int>(k), msu[k]);
    qd.Set_MTPData_TotalSIFOctets(count);
    qd.Set_MTPData_SIFLastOctet(2 + count);
    qd.DecodeMessageOctets(0, 0, ToInt(DataType::Mtp3));
}

}  // namespace quorvan::bssaptest
