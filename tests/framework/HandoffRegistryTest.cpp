// The hand-off registries: a decoder registered for a key is what the hub,
// the raw-decode reader and SCTP hand the message to; a key without a
// decoder gets what the caller prints for a protocol it does not decode.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "framework/DataRoutes.h"
#include "framework/DataTypes.h"
#include "framework/Handoff.h"
#include "framework/RawStarts.h"
#include "golden/HubFixture.h"

namespace {

using quorvan::DataType;
using quorvan::DecodeContext;
using quorvan::HandOff;

using HandoffRegistryTest = hubtest::HubFixture;

// What the recording decoders were handed: the first and end index of the
// octets, and the settings.
struct Handed {
    int first = 0;
    int end = 0;
    int direction = 0;
    bool exchangeHeader = false;
    bool dumpFirst = false;
    std::string indent;
    std::string callerWord;
};
Handed lastHandOff;
int handOffCount = 0;
// Where the views of the last SCTP payload lie.
struct PayloadCells {
    int chunk = 0;
    int payload = 0;
    int chunkEnd = 0;
};
PayloadCells lastPayload;

int RecordHandOff(DecodeContext&, const HandOff& args) {
    lastHandOff = {.first = args.octets.Position(),
                   .end = args.octets.End(),
                   .direction = args.direction,
                   .exchangeHeader = args.exchangeHeader,
                   .dumpFirst = args.dumpFirst,
                   .indent = std::string(args.indent),
                   .callerWord = std::string(args.callerWord)};
    ++handOffCount;
    return 0;
}

void RecordPayload(DecodeContext&, const quorvan::SctpPayload& payload) {
    lastPayload = {.chunk = payload.chunk.Position(),
                   .payload = payload.payload.Position(),
                   .chunkEnd = payload.payload.End()};
    EXPECT_EQ(payload.chunk.End(), payload.payload.End());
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
    lastHandOff = {
        .first = msg.index, .end = msg.index + msg.length, .indent = {}, .callerWord = {}};
    ++handOffCount;
}

// A subsystem that decodes SUA registers its route in place of the notice's;
// the hub frames the payload the same way for either.
TEST_F(HandoffRegistryTest, RegisteredRouteReplacesTheNotice) {
    {
        const RouteOverride sua(DataType::Sua, RecordRoute);
        Feed({":RAW_DECODE_ON", ":START_SUA", "01 00 02 01", "", ":RAW_DECODE_OFF"});
        EXPECT_EQ(handOffCount, 1);
        EXPECT_EQ(lastHandOff.first, 2);
        EXPECT_EQ(lastHandOff.end, 6);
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
        EXPECT_EQ(lastHandOff.first, 2);
        EXPECT_EQ(lastHandOff.end, 7);
        EXPECT_EQ(lastHandOff.indent, " ");
        EXPECT_EQ(lastHandOff.callerWord, "BSSAP");
    }
    {
        const DataTypeOverride m3ua(DataType::M3ua, RecordHandOff);
        Feed({":RAW_DECODE_ON", ":START_M3UA", "01 00 03 01 00 00 00 08", "", ":RAW_DECODE_OFF"});
        EXPECT_EQ(lastHandOff.first, 2);
        EXPECT_EQ(lastHandOff.end, 10);
        EXPECT_FALSE(lastHandOff.exchangeHeader);
    }
}

// The settings callers give by name: the side of an SCCP connection, the
// exchange-signal header before M3UA and the dump before GCP that the
// exchange-signal layouts ask for.
TEST_F(HandoffRegistryTest, CallersNameTheirSettings) {
    {
        const DataTypeOverride sccp(DataType::SccpWithoutMtp3, RecordHandOff);
        const std::pair<std::string_view, int> directions[] = {{":DIR_IN", -1}, {"", 0}};
        for (const auto& [keyword, direction] : directions) {
            Feed({":RAW_DECODE_ON", ":START_SCCP", keyword, "09 00 03", "", ":RAW_DECODE_OFF"});
            EXPECT_EQ(lastHandOff.first, 2) << keyword;  // the message type octet
            EXPECT_EQ(lastHandOff.end, 5) << keyword;
            EXPECT_EQ(lastHandOff.direction, direction) << keyword;
        }
        EXPECT_EQ(handOffCount, 2);
    }
    {
        const DataTypeOverride m3ua(DataType::M3ua, RecordHandOff);
        qd.ClearMessageBuffer();
        qd.SetOctetDecimal(23, 8);  // the M3UA length, from octet 16 on
        qd.DecodeMessageOctets(0, 0, quorvan::ToInt(DataType::ExchangeM3ua));
        EXPECT_EQ(handOffCount, 1);
        EXPECT_EQ(lastHandOff.first, 2);
        EXPECT_EQ(lastHandOff.end, 24);
        EXPECT_TRUE(lastHandOff.exchangeHeader);
    }
    {
        const DataTypeOverride gcp(DataType::GcpWithoutMtp3, RecordHandOff);
        qd.ClearMessageBuffer();
        qd.SetOctetDecimal(1, 3);  // big-endian length 3
        qd.DecodeMessageOctets(0, 0, quorvan::ToInt(DataType::ExchangeGcp));
        EXPECT_EQ(handOffCount, 1);
        EXPECT_EQ(lastHandOff.first, 2);
        EXPECT_EQ(lastHandOff.end, 5);  // the three octets, not one more
        EXPECT_TRUE(lastHandOff.dumpFirst);
        Feed({":RAW_DECODE_ON", ":START_GCP", "30 00", "", ":RAW_DECODE_OFF"});
        EXPECT_EQ(handOffCount, 2);
        EXPECT_EQ(lastHandOff.first, 2);
        EXPECT_EQ(lastHandOff.end, 4);
        EXPECT_FALSE(lastHandOff.dumpFirst);
    }
}

TEST_F(HandoffRegistryTest, SctpPayloadFoundByItsIdentifier) {
    constexpr std::uint32_t kIdentifier = 46;
    ASSERT_EQ(quorvan::FindSctpPayload(kIdentifier), nullptr);
    quorvan::RegisterSctpPayload({.ppid = kIdentifier, .name = "Test", .decode = RecordPayload});
    handOffCount = 0;
    // Common header, then a DATA chunk of 20 octets with identifier 46.
    Feed({":RAW_DECODE_ON", ":START_SCTP", "0B 59 0B 59 00 00 00 01 00 00 00 00",
          "00 03 00 14 00 00 00 04 00 02 00 02 00 00 00 2E", "AA BB CC DD", "", ":RAW_DECODE_OFF"});
    quorvan::RegisterSctpPayload({.ppid = kIdentifier});
    EXPECT_EQ(quorvan::FindSctpPayload(kIdentifier), nullptr);
    EXPECT_EQ(handOffCount, 1);
    EXPECT_EQ(lastPayload.chunk, 14);
    EXPECT_EQ(lastPayload.payload, 30);
    EXPECT_EQ(lastPayload.chunkEnd, 34);
    // The identifier's line names the protocol that registered it.
    EXPECT_NE(Output().find("00 00 00 2E, Test"), std::string::npos);
}

// Every protocol registers its start keywords; each is a ":START_" keyword
// once, and the trace readers' start octet types find theirs.
TEST_F(HandoffRegistryTest, StartKeywordsRegisteredByTheirProtocols) {
    std::set<std::string_view> keywords;
    for (const quorvan::RawStart& start : quorvan::RawStarts()) {
        EXPECT_TRUE(start.keyword.starts_with(":START_")) << start.keyword;
        EXPECT_TRUE(keywords.insert(start.keyword).second) << start.keyword;
        EXPECT_EQ(quorvan::FindRawStart(start.keyword), &start) << start.keyword;
        if (start.layout != quorvan::RawLayout::ChargingInfo) {
            EXPECT_FALSE(quorvan::DataTypeName(start.dataType).empty()) << start.keyword;
        }
    }
    EXPECT_EQ(keywords.size(), 22U);
    EXPECT_EQ(quorvan::FindRawStart(":START_MTP2")->mtp2Type, 1);
    EXPECT_EQ(quorvan::FindRawStart(":START_MTP2_ANNEX_A")->mtp2Type, 2);
    EXPECT_EQ(quorvan::FindRawStart(":START_NONE"), nullptr);

    const std::pair<int, std::string_view> octetTypes[] = {
        {1, ":START_SCCP"},       {2, ":START_TCAP"},     {3, ":START_BSSAP"},
        {4, ":START_BSSAP_PLUS"}, {5, ":START_M3UA"},     {6, ":START_GCP"},
        {7, ":START_BICC"},       {8, ":START_SCTP"},     {9, ":START_ETHERNET"},
        {10, ":START_RANAP"},     {11, ":START_SUA"},     {12, ":START_DSS1"},
        {13, ":START_IUA"},       {14, ":START_SGSAP"},   {0, ":START_MTP_SIO"},
        {15, ":START_MTP_SIO"},   {-1, ":START_MTP_SIO"}, {-7, ":START_MTP_SIO"},
    };
    for (const auto& [type, keyword] : octetTypes) {
        EXPECT_EQ(quorvan::StartKeywordOfOctetType(type), keyword) << type;
    }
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

// A keyword nobody registered is no start: the reader passes over it and
// the start chosen before stays. Registered, it selects its data type.
TEST_F(HandoffRegistryTest, UnregisteredStartKeywordKeepsThePreviousStart) {
    const RouteOverride sua(DataType::Sua, RecordRoute);
    Feed({":RAW_DECODE_ON", ":START_SUA", ":START_SUA_TEST", "01 02 03", ""});
    EXPECT_EQ(handOffCount, 1);
    EXPECT_EQ(qd.GetRawStartKeyword(), ":START_SUA");
    EXPECT_EQ(lastHandOff.end - lastHandOff.first, 3);
    Feed({":START_MTP_SIO", ":START_SUA_TEST", "01 02 03 04", "", ":RAW_DECODE_OFF"});
    EXPECT_EQ(handOffCount, 1);

    quorvan::RegisterRawStart({.keyword = ":START_SUA_TEST",
                               .dataType = DataType::Sua,
                               .layout = quorvan::RawLayout::LastAsSifLast});
    Feed({":RAW_DECODE_ON", ":START_MTP_SIO", ":START_SUA_TEST", "01 02 03 04", "",
          ":RAW_DECODE_OFF"});
    quorvan::UnregisterRawStart(":START_SUA_TEST");
    EXPECT_EQ(handOffCount, 2);
    EXPECT_EQ(lastHandOff.end - lastHandOff.first, 4);
    EXPECT_EQ(quorvan::FindRawStart(":START_SUA_TEST"), nullptr);
}

// New keywords come after those registered before; a keyword registered
// again keeps its place with the new row; an empty keyword is refused.
TEST_F(HandoffRegistryTest, StartKeywordsKeepTheirRegistrationOrder) {
    const std::size_t before = quorvan::RawStarts().size();
    quorvan::RegisterRawStart({.keyword = ":START_TEST_A", .dataType = DataType::Sua});
    quorvan::RegisterRawStart({.keyword = ":START_TEST_B", .dataType = DataType::Iua});
    quorvan::RegisterRawStart({.keyword = ":START_TEST_A", .dataType = DataType::Lapd});
    quorvan::RegisterRawStart({.keyword = "", .dataType = DataType::Lapd});
    const auto starts = quorvan::RawStarts();
    ASSERT_EQ(starts.size(), before + 2);
    EXPECT_EQ(starts[before].keyword, ":START_TEST_A");
    EXPECT_EQ(starts[before].dataType, DataType::Lapd);
    EXPECT_EQ(starts[before + 1].keyword, ":START_TEST_B");
    quorvan::UnregisterRawStart(":START_TEST_A");
    quorvan::UnregisterRawStart(":START_TEST_B");
    EXPECT_EQ(quorvan::RawStarts().size(), before);
}

int FirstDispatcherDecoder(DecodeContext&, const quorvan::ParameterCall& call) {
    return call.octets.Remaining();
}

int SecondDispatcherDecoder(DecodeContext&, const quorvan::ParameterCall& call) {
    return -call.octets.Position();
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
    const quorvan::OctetView octets(ctx.Buffer(), 10, 13);
    EXPECT_EQ(first(ctx, {.octets = octets}), 3);
    EXPECT_EQ(second(ctx, {.octets = octets}), -10);
    quorvan::RegisterDecodeNumber("TEST-A", 7, nullptr);
    quorvan::RegisterDecodeNumber("TEST-B", 7, nullptr);
    EXPECT_EQ(quorvan::FindDecodeNumber("TEST-A", 7), nullptr);
}

}  // namespace
