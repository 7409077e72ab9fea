// DTAP messages with the shipped DTAP table file, for the tests that compare
// an element's lines with tshark: the table made current, and one message
// (PD octet first) laid into the buffer after its length octet and decoded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bssap/IeEngine.h"
#include "bssap/dtap/Dtap.h"
#include "bssap/dtap/DtapTables.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan::bssaptest {

inline void UseShippedDtapTable(QuorvanDecoder& qd) {
    SetDtapConfigPath(qd, 1, std::string(QUORVAN_PROGRAM_DIR) + "/ICF/BSS/GSM/DTAP.ICF");
    ResetDtapTables(qd);
    PrepareDtapTables(qd);
    ASSERT_TRUE(GetDtapTables(qd).loaded);
}

inline void DecodeDtapMessage(QuorvanDecoder& qd, const std::vector<std::uint8_t>& message) {
    qd.ClearMessageBuffer();
    const int n = static_cast<int>(message.size());
    qd.SetOctetDecimal(0, n);
    for (int k = 0; k < n; ++k) qd.SetOctetDecimal(1 + k, message[static_cast<std::size_t>(k)]);
    qd.Set_MTPData_TotalSIFOctets(n + 1);
    qd.Set_MTPData_SIFLastOctet(n);
    DecodeDtap(qd, IeCellsFrom(qd, 0), n, "", 0, "BSSAP");
}

}  // namespace quorvan::bssaptest
