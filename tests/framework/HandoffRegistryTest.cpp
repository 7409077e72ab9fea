// The hand-off registries: a decoder registered for a key is what the hub,
// the raw-decode reader and SCTP hand the message to; a key without a
// decoder gets what the caller prints for a protocol it does not decode.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "framework/DataRoutes.h"
#include "framework/DataTypes.h"
#include "framework/Handoff.h"
#include "golden/HubFixture.h"

namespace {

using quorvan::DataType;
using quorvan::DecodeContext;
using quorvan::HandOff;

using HandoffRegistryTest = hubtest::HubFixture;

// What the recording decoders were handed.
HandOff lastHandOff;
int handOffCount = 0;
quorvan::SctpPayload lastPayload;

int RecordHandOff(DecodeContext&, const HandOff& args) {
    lastHandOff = args;
    ++handOffCount;
    return 0;
}

void RecordPayload(DecodeContext&, const quorvan::SctpPayload& payload) {
    lastPayload = payload;
    ++handOffCount;
}

// Puts a decoder in for one test and the registered one back afterwards.
class DataTypeOverride {
  public:
    DataTypeOverride(DataType type, quorvan::HandOffDecoder decoder)
        : type_(type), saved_(quorvan::FindDataTypeDecoder(type)) {
        quorvan::RegisterDataTypeDecoder(type, decoder);
        handOffCount = 0;
    }
    ~DataTypeOverride() { quorvan::RegisterDataTypeDecoder(type_, saved_); }
    DataTypeOverride(const DataTypeOverride&) = delete;
    DataTypeOverride& operator=(const DataTypeOverride&) = delete;

  private:
    DataType type_;
    quorvan::HandOffDecoder saved_;
};

// Puts a route's decoder in for one test and the registered route back
// afterwards.
class RouteOverride {
  public:
    RouteOverride(DataType type, quorvan::DataRouteDecoder decoder)
        : saved_(*quorvan::FindDataRoute(type)) {
        quorvan::DataRoute route = saved_;
        route.decode = decoder;
        quorvan::RegisterDataRoute(route);
        handOffCount = 0;
    }
    ~RouteOverride() { quorvan::RegisterDataRoute(saved_); }
    RouteOverride(const RouteOverride&) = delete;
    RouteOverride& operator=(const RouteOverride&) = delete;

  private:
    quorvan::DataRoute saved_;
};

void RecordRoute(DecodeContext&, quorvan::hub::HubMessage& msg) {
    lastHandOff = {.index = msg.index, .length = msg.length};
    ++handOffCount;
}

// A subsystem that decodes SUA registers its route in place of the notice's;
// the hub frames the payload the same way for either.
TEST_F(HandoffRegistryTest, RegisteredRouteReplacesTheNotice) {
    {
        const RouteOverride sua(DataType::Sua, RecordRoute);
        Feed({":RAW_DECODE_ON", ":START_SUA", "01 00 02 01", "", ":RAW_DECODE_OFF"});
        EXPECT_EQ(handOffCount, 1);
        EXPECT_EQ(lastHandOff.index, 2);
        EXPECT_EQ(lastHandOff.length, 4);
        EXPECT_EQ(Output().find("Decoding of SUA is currently not implemented"), std::string::npos);
        EXPECT_NE(Output().find("END - DATA."), std::string::npos);
    }
    // Without it the hub prints its notice again.
    sink.Clear();
    Feed({":RAW_DECODE_ON", ":START_SUA", "01 00 02 01", "", ":RAW_DECODE_OFF"});
    EXPECT_NE(Output().find("Decoding of SUA is currently not implemented"), std::string::npos);
}

TEST_F(HandoffRegistryTest, EmptyEntryLeavesTheFramingOnly) {
    const DataTypeOverride none(DataType::Bssap, nullptr);
    Feed({":RAW_DECODE_ON", ":START_BSSAP", "00 03 01 02 03", "", ":RAW_DECODE_OFF"});
    EXPECT_EQ(Output().find("BSSAP Protocol"), std::string::npos);
    EXPECT_NE(Output().find("END - DATA."), std::string::npos);
}

TEST_F(HandoffRegistryTest, HubArgumentsPerDataType) {
    // BSSAP gets its length octet's index and the caller word; M3UA its end.
    {
        const DataTypeOverride bssap(DataType::Bssap, RecordHandOff);
        Feed({":RAW_DECODE_ON", ":START_BSSAP", "00 03 01 02 03", "", ":RAW_DECODE_OFF"});
        EXPECT_EQ(lastHandOff.index, 1);
        EXPECT_EQ(lastHandOff.length, 5);
        EXPECT_EQ(lastHandOff.indent, " ");
        EXPECT_EQ(lastHandOff.word, "BSSAP");
    }
    {
        const DataTypeOverride m3ua(DataType::M3ua, RecordHandOff);
        Feed({":RAW_DECODE_ON", ":START_M3UA", "01 00 03 01 00 00 00 08", "", ":RAW_DECODE_OFF"});
        EXPECT_EQ(lastHandOff.index, 2);
        EXPECT_EQ(lastHandOff.lastOctet, 10);
        EXPECT_EQ(lastHandOff.flag, 0);
    }
}

TEST_F(HandoffRegistryTest, SctpPayloadFoundByItsIdentifier) {
    constexpr std::uint32_t kIdentifier = 46;
    ASSERT_EQ(quorvan::FindSctpPayload(kIdentifier), nullptr);
    quorvan::RegisterSctpPayload(kIdentifier, RecordPayload);
    handOffCount = 0;
    // Common header, then a DATA chunk of 20 octets with identifier 46.
    Feed({":RAW_DECODE_ON", ":START_SCTP", "0B 59 0B 59 00 00 00 01 00 00 00 00",
          "00 03 00 14 00 00 00 04 00 02 00 02 00 00 00 2E", "AA BB CC DD", "", ":RAW_DECODE_OFF"});
    quorvan::RegisterSctpPayload(kIdentifier, nullptr);
    EXPECT_EQ(handOffCount, 1);
    EXPECT_EQ(lastPayload.chunk, 14);
    EXPECT_EQ(lastPayload.payload, 30);
    EXPECT_EQ(lastPayload.chunkEnd, 34);
}

TEST_F(HandoffRegistryTest, StartKeywordsAreOneTable) {
    std::set<std::string_view> keywords;
    for (const quorvan::RawStart& start : quorvan::RawStarts()) {
        EXPECT_TRUE(start.keyword.starts_with(":START_")) << start.keyword;
        EXPECT_TRUE(keywords.insert(start.keyword).second) << start.keyword;
        EXPECT_EQ(quorvan::FindRawStart(start.code)->code, start.code) << start.keyword;
        if (start.layout != quorvan::RawLayout::ChargingInfo) {
            EXPECT_FALSE(quorvan::DataTypeName(start.dataType).empty()) << start.keyword;
        }
    }
    EXPECT_EQ(quorvan::FindRawStart(quorvan::RawStartCode::None), nullptr);
    EXPECT_EQ(quorvan::FindRawStart(quorvan::RawStartCode::Mtp2)->mtp2Type, 1);
}

// Every data type a raw-decode start names reaches the hub through a route
// some subsystem registered (a start whose route is missing would print
// nothing at all).
TEST_F(HandoffRegistryTest, EveryStartedDataTypeHasARoute) {
    for (const quorvan::RawStart& start : quorvan::RawStarts()) {
        if (start.layout == quorvan::RawLayout::ChargingInfo) continue;
        EXPECT_NE(quorvan::FindDataRoute(start.dataType), nullptr) << start.keyword;
    }
    EXPECT_EQ(quorvan::FindDataRoute(quorvan::DataTypeOf(1034)), nullptr);
}

int FirstDispatcherDecoder(DecodeContext&, const quorvan::ParameterCall& call) {
    return call.index + call.length;
}

int SecondDispatcherDecoder(DecodeContext&, const quorvan::ParameterCall& call) {
    return -call.index;
}

// The same number in two dispatchers names two decoders; an unregistered
// number, or a known number asked of another dispatcher, finds none.
TEST_F(HandoffRegistryTest, DecodeNumbersBelongToTheirDispatcher) {
    ASSERT_EQ(quorvan::FindDecodeNumber("TEST-A", 7), nullptr);
    quorvan::RegisterDecodeNumber("TEST-A", 7, FirstDispatcherDecoder);
    quorvan::RegisterDecodeNumber("TEST-B", 7, SecondDispatcherDecoder);
    const auto first = quorvan::FindDecodeNumber("TEST-A", 7);
    const auto second = quorvan::FindDecodeNumber("TEST-B", 7);
    EXPECT_EQ(quorvan::FindDecodeNumber("TEST-A", 8), nullptr);
    EXPECT_EQ(quorvan::FindDecodeNumber("TEST-C", 7), nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    DecodeContext ctx(qd);
    EXPECT_EQ(first(ctx, {.index = 10, .length = 3}), 13);
    EXPECT_EQ(second(ctx, {.index = 10, .length = 3}), -10);
    quorvan::RegisterDecodeNumber("TEST-A", 7, nullptr);
    quorvan::RegisterDecodeNumber("TEST-B", 7, nullptr);
    EXPECT_EQ(quorvan::FindDecodeNumber("TEST-A", 7), nullptr);
}

}  // namespace
