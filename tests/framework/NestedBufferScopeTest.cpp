// NestedBufferScope: whatever a nested decode does to the message buffer,
// its read marks and its lengths, the message around it finds them as it
// left them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "framework/NestedBufferScope.h"
#include "golden/HubFixture.h"

namespace {

using NestedBufferScopeTest = hubtest::HubFixture;

TEST_F(NestedBufferScopeTest, EverythingComesBack) {
    for (int i = 0; i < 8; ++i) qd.SetOctetDecimal(i, 0x10 + i);
    qd.SetOctetDecimal(quorvan::kOctetBufferLastIndex, 0xEE);
    qd.Reset_arrayOctetAccounting(0, quorvan::kOctetBufferLastIndex);
    qd.Set_doNotMark(0);
    qd.ReadOctetDecimal(1);  // the outer message read octets 1 and 2
    qd.ReadOctetDecimal(2);
    qd.Set_MTPData_TotalSIFOctets(7);
    qd.Set_MTPData_SIFLastOctet(8);
    qd.Set_TotalSIFOctets(9);
    const quorvan::OctetArray octets = qd.MessageOctets();
    const auto marks = qd.ReadMarks();
    {
        const quorvan::NestedBufferScope scope(qd);
        qd.ClearMessageBuffer();
        qd.SetOctetDecimal(0, 0xAA);
        qd.SetOctetDecimal(quorvan::kOctetBufferLastIndex, 0);
        qd.Reset_arrayOctetAccounting(0, quorvan::kOctetBufferLastIndex);
        for (int i = 3; i < 6; ++i) qd.ReadOctetDecimal(i);
        qd.Set_MTPData_TotalSIFOctets(1);
        qd.Set_MTPData_SIFLastOctet(0);
        qd.Set_SIFLastOctet(0);
        ASSERT_NE(qd.ReadMarks(), marks);
    }
    EXPECT_EQ(qd.MessageOctets(), octets);
    EXPECT_EQ(qd.ReadMarks(), marks);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(1), -1);
    EXPECT_EQ(qd.Get_arrayOctetAccounting(3), 0);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 7);
    EXPECT_EQ(qd.Get_SIFLastOctet(), 8);
    EXPECT_EQ(qd.Set_TotalSIFOctets(0), 9);
}

// Scopes nest: each puts back what it found.
TEST_F(NestedBufferScopeTest, ScopesNest) {
    qd.SetOctetDecimal(0, 1);
    {
        const quorvan::NestedBufferScope outer(qd);
        qd.SetOctetDecimal(0, 2);
        {
            const quorvan::NestedBufferScope inner(qd);
            qd.SetOctetDecimal(0, 3);
        }
        EXPECT_EQ(qd.GetArrayByte(0), 2);
    }
    EXPECT_EQ(qd.GetArrayByte(0), 1);
}

}  // namespace
