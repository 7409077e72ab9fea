// What the TCAP fuzz targets share: one TCAP message stored as the raw-decode
// reader stores it and handed to the TCAP decoder through the dispatch hub.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/QuorvanDecoder.h"
#include "fuzz/FuzzSupport.h"
#include "tcap/TcapState.h"

namespace quorvanfuzz {

inline constexpr int kMaxTcapOctets = 4000;

// The shared decoder, begun on one input with the TCAP users as start-up
// left them: a message's choice is written into the subsystem table, which
// a new session keeps.
inline StartedDecoder& BeginTcapInput(const std::uint8_t* data, std::size_t size) {
    auto& d = SharedDecoder();
    static const quorvan::TcapState started = quorvan::GetTcapState(d.qd);
    d.BeginInput(Reset::Settings, FormatsOutput(data, size));
    quorvan::TcapState& st = quorvan::GetTcapState(d.qd);
    st.ssnUser = started.ssnUser;
    st.sessionUserValid = false;
    return d;
}

// The message (at most kMaxTcapOctets octets) from buffer index 2, its length
// in cells 0 and 1, for the called-party subsystem number given, decoded as
// data type 514 in the direction given.
inline void DecodeTcapMessage(quorvan::QuorvanDecoder& qd, std::span<const std::uint8_t> message,
                              std::uint8_t calledSsn, int direction) {
    const int n = static_cast<int>(message.size());
    qd.ClearOctetArray();
    // The length in cells 0 and 1, the message after it, stored in one copy.
    static std::array<std::uint8_t, 2 + kMaxTcapOctets> cells{};
    cells[0] = static_cast<std::uint8_t>(n & 0xFF);
    cells[1] = static_cast<std::uint8_t>((n >> 8) & 0xFF);
    std::copy(message.begin(), message.end(), cells.begin() + 2);
    qd.SaveArrayByte(cells, n + 2);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(n + 1);
    auto& info = qd.GetSccpMessageInfo();
    info.called.ssnPresent = -1;
    info.called.ssn = calledSsn;
    info.calling.ssnPresent = 0;
    info.calling.ssn = 0;
    info.dataLengthIndex = 2;
    info.lengthIndicatorSize = 0;
    info.dataLength = static_cast<std::int16_t>(n);
    info.totalDataOctets = static_cast<std::int16_t>(n);
    qd.DecodeMessageOctets(2, direction, 514, 0, n);
    qd.ClearOctetArray();
}

}  // namespace quorvanfuzz
