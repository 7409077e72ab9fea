#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "asn1/BerHeader.h"

namespace {

using quorvan::BerHeader;
using quorvan::BerLimits;
using quorvan::BerStatus;
using quorvan::ReadBerHeader;

struct HeaderCase {
    const char* what;
    std::vector<std::uint8_t> octets;
    BerLimits limits;
    BerStatus status;
    std::uint8_t tagClass;
    bool constructed;
    std::uint32_t number;
    std::uint32_t idOctets;
    bool indefinite;
    std::uint64_t length;
    std::uint32_t lengthOctets;
};

// Every field of the header, for well-formed and faulty headers alike.
TEST(BerHeader, ReadsIdentifierAndLengthForms) {
    constexpr BerLimits any{};
    const HeaderCase cases[] = {
        {"short length", {0x02, 0x01, 0x05}, any, BerStatus::kOk, 0, false, 2, 1, false, 1, 1},
        {"zero length", {0x05, 0x00}, any, BerStatus::kOk, 0, false, 5, 1, false, 0, 1},
        {"longest short form", {0x04, 0x7F}, any, BerStatus::kOk, 0, false, 4, 1, false, 127, 1},
        {"long form, one octet", {0x04, 0x81, 0x80}, any, BerStatus::kOk, 0, false, 4, 1, false,
         128, 2},
        {"long form, two octets", {0x30, 0x82, 0x01, 0x00}, any, BerStatus::kOk, 0, true, 16, 1,
         false, 256, 3},
        {"long form, leading zeros", {0x04, 0x85, 0, 0, 0, 0, 0x07}, any, BerStatus::kOk, 0, false,
         4, 1, false, 7, 6},
        {"indefinite", {0xA1, 0x80}, any, BerStatus::kOk, 2, true, 1, 1, true, 0, 1},
        {"application class", {0x61, 0x03}, any, BerStatus::kOk, 1, true, 1, 1, false, 3, 1},
        {"private class", {0xDF, 0x20, 0x00}, any, BerStatus::kOk, 3, false, 32, 2, false, 0, 1},
        {"high tag, one octet", {0x9F, 0x21, 0x00}, any, BerStatus::kOk, 2, false, 33, 2, false, 0,
         1},
        {"high tag, two octets", {0xBF, 0x81, 0x01, 0x80}, any, BerStatus::kOk, 2, true, 129, 3,
         true, 0, 1},
        {"high tag, four octets", {0x9F, 0x81, 0x80, 0x80, 0x00, 0x01}, any, BerStatus::kOk, 2,
         false, 1u << 21, 5, false, 1, 1},
        {"empty input", {}, any, BerStatus::kCut, 0, false, 0, 0, false, 0, 0},
        {"cut after 0x1F", {0x9F}, any, BerStatus::kCut, 2, false, 0, 1, false, 0, 0},
        {"cut inside high tag", {0x9F, 0x81}, any, BerStatus::kCut, 2, false, 1, 2, false, 0, 0},
        {"cut before length", {0x02}, any, BerStatus::kCut, 0, false, 2, 1, false, 0, 0},
        {"cut inside long length", {0x04, 0x82, 0x01}, any, BerStatus::kCut, 0, false, 4, 1, false,
         1, 2},
        {"identifier past limit", {0x9F, 0x81, 0x81, 0x01, 0x00}, {.identifierOctets = 3},
         BerStatus::kTooWide, 2, false, 129, 3, false, 0, 0},
        {"length count past limit", {0x04, 0x85, 0, 0, 0, 0, 1}, {.lengthCount = 4},
         BerStatus::kTooWide, 0, false, 4, 1, false, 0, 1},
        {"reserved length octet", {0x04, 0xFF, 0x01}, any, BerStatus::kReserved, 0, false, 4, 1,
         false, 0, 1},
        {"length past 56 bits", {0x04, 0x88, 0x01, 0, 0, 0, 0, 0, 0, 0}, any, BerStatus::kReserved,
         0, false, 4, 1, false, std::uint64_t{1} << 48, 9},
    };
    for (const HeaderCase& c : cases) {
        const BerHeader h = ReadBerHeader(c.octets, c.limits);
        EXPECT_EQ(h.Status(), c.status) << c.what;
        EXPECT_EQ(h.id.tagClass, c.tagClass) << c.what;
        EXPECT_EQ(h.id.constructed, c.constructed) << c.what;
        EXPECT_EQ(h.id.number, c.number) << c.what;
        EXPECT_EQ(h.id.octets, c.idOctets) << c.what;
        EXPECT_EQ(h.length.indefinite, c.indefinite) << c.what;
        EXPECT_EQ(h.length.value, c.length) << c.what;
        EXPECT_EQ(h.length.octets, c.lengthOctets) << c.what;
        EXPECT_EQ(h.Size(), std::size_t{c.idOctets} + c.lengthOctets) << c.what;
    }
}

// The reader asks for each octet once and for none beyond the header or a
// limit: callers read from streams and from fetches that count what they read.
TEST(BerHeader, AsksForNoOctetBeyondTheHeaderOrALimit) {
    struct Case {
        std::vector<std::uint8_t> octets;
        BerLimits limits;
        std::size_t asked;
    } const cases[] = {
        {{0x02, 0x01, 0x05, 0x06}, {}, 2},
        {{0x30, 0x82, 0x01, 0x00, 0xFF}, {}, 4},
        {{0x9F, 0x81, 0x81, 0x01, 0x00}, {.identifierOctets = 3}, 3},
        {{0x04, 0x84, 1, 2, 3, 4}, {.lengthCount = 3}, 2},
        {{0x04, 0xFF, 1, 2}, {}, 2},
        {{0x9F, 0x81}, {}, 2},
    };
    for (const Case& c : cases) {
        std::size_t at = 0;
        std::size_t calls = 0;
        const auto next = [&](std::uint8_t& o) {
            ++calls;
            if (at >= c.octets.size()) return false;
            o = c.octets[at++];
            return true;
        };
        const auto id = quorvan::ReadBerIdentifier(next, c.limits.identifierOctets);
        if (id.status == BerStatus::kOk) quorvan::ReadBerLength(next, c.limits.lengthCount);
        EXPECT_EQ(at, c.asked) << c.octets.size();
        // One failed ask at most, the one that found the end.
        EXPECT_LE(calls, at + 1) << c.octets.size();
    }
}

TEST(BerHeader, EndOfContentsAndContentsPastTheInput) {
    const std::vector<std::uint8_t> eoc{0x00, 0x00};
    EXPECT_TRUE(ReadBerHeader(eoc).IsEndOfContents());
    for (const std::vector<std::uint8_t>& notEoc : {std::vector<std::uint8_t>{0x00, 0x81, 0x00},
                                                    std::vector<std::uint8_t>{0x00, 0x80},
                                                    std::vector<std::uint8_t>{0x00}}) {
        EXPECT_FALSE(ReadBerHeader(notEoc).IsEndOfContents()) << notEoc.size();
    }
    const std::vector<std::uint8_t> value{0x04, 0x03, 0x41, 0x42};
    const BerHeader h = ReadBerHeader(value);
    EXPECT_TRUE(h.ContentsCut(value.size() - h.Size()));
    EXPECT_FALSE(h.ContentsCut(3));
    const std::vector<std::uint8_t> open{0x30, 0x80};
    EXPECT_FALSE(ReadBerHeader(open).ContentsCut(0));
}

TEST(BerHeader, HugeTagNumbersSaturate) {
    std::vector<std::uint8_t> octets{0x1F};
    for (int k = 0; k < 8; ++k) octets.push_back(0xFF);
    octets.push_back(0x7F);
    octets.push_back(0x00);
    const BerHeader h = ReadBerHeader(octets);
    EXPECT_TRUE(h.Ok());
    EXPECT_EQ(h.id.number, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(h.id.octets, 10u);
    EXPECT_EQ(h.length.value, 0u);
}

// Usable in constant expressions: the reader is all inline.
static_assert(ReadBerHeader(std::span<const std::uint8_t>{}).Status() == BerStatus::kCut);

}  // namespace
