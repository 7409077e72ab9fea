// The DSS1 element decoders (9000 + the element identifier) and the ALCAP
// parameter decoders on contents cut short or run long: each reads exactly
// the octets its length gives, prints a line for what it read, and leaves
// the octets after it for the audit.
#include <gtest/gtest.h>

#include <string>

#include "callcontrol/aal2/Aal2Decoder.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

// Every element that has a decoder of its own.
constexpr int kElements[] = {0x00, 0x10, 0x14, 0x18, 0x1E, 0x20, 0x28, 0x29, 0x2C, 0x34,
                             0x40, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x4A, 0x4C, 0x4D,
                             0x6C, 0x6D, 0x70, 0x71, 0x74, 0x76, 0x78, 0x79, 0x7E, 0x7F};

// Contents whose extension bits ask for every optional octet (channel
// identification: explicit interface, other interface, indicated channel).
constexpr const char* kContents = "61 61 21 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61 61";

class ElementLengthTest : public IsupItuTest {
  protected:
    // Every octet of the length read (those beyond a layout as additional
    // octets), none after it.
    void ExpectWithinLength(const std::string& what, int length) {
        for (int octet = 1; octet <= length; ++octet) {
            EXPECT_TRUE(OctetRead(octet)) << what << " length " << length << " octet " << octet;
        }
        EXPECT_FALSE(OctetRead(length + 1)) << what << " length " << length;
    }
};

TEST_F(ElementLengthTest, Dss1ElementsReadNoFurtherThanTheirLength) {
    for (const int identifier : kElements) {
        const int number = 9000 + identifier;
        ASSERT_NE(FindDecodeNumber(kCallControlDispatcher, number), nullptr) << number;
        for (int length = 0; length <= 12; ++length) {
            qd.ClearMessageBuffer();
            Load(kAt, kContents);
            qd.Reset_arrayOctetAccounting(0, kAt + 300);
            sink.Clear();
            DecodeParameterByNumber(qd, number, Cells(kAt, length));
            const std::string what = "element " + std::to_string(identifier);
            ExpectWithinLength(what, length);
            EXPECT_EQ(Printed().empty(), length == 0) << what << " length " << length;
        }
    }
}

TEST_F(ElementLengthTest, AlcapParametersReadNoFurtherThanTheirLength) {
    for (int identifier = 1; identifier <= 23; ++identifier) {
        const DecodeNumberDecoder decoder = FindDecodeNumber(kAal2Dispatcher, identifier);
        ASSERT_NE(decoder, nullptr) << identifier;
        for (int length = 0; length <= 22; ++length) {
            qd.ClearMessageBuffer();
            Load(kAt, "05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05 05");
            qd.Reset_arrayOctetAccounting(0, kAt + 300);
            sink.Clear();
            DecodeContext ctx(qd);
            decoder(ctx, {.octets = Cells(kAt, length)});
            ExpectWithinLength("parameter " + std::to_string(identifier), length);
        }
    }
}

}  // namespace
}  // namespace quorvan::cctest
