// The call-control cause, progress indicator and the called and calling
// party BCD numbers by number: golden tables of their edge cases, the cause
// value ranges, diagnostics within the element, and the digit rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/bssap/dtap/DtapElementFixture.h"
#include "framework/OctetBuffer.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr int kCause = 2008;
constexpr int kProgress = 2030;
constexpr int kCalling = 2092;
constexpr int kCalled = 2094;

TEST_F(DtapElementTest, Causes) {
    ExpectDtapGolden({
        {kCause,
         "E0 90",
         -1,
         {"Octet-3 = 11100000, 0xE0", "Location = ....0000, 0, User", "Spare = ...0...., 0",
          "Coding Standard = .11....., 3, Standard defined for the GSM PLMNS / PCS PCNS",
          "Extension Ind = 1......., 1, Octet not extended.", "Octet-4 = 10010000, 0x90",
          "Cause = ", "Cause : Class = .001...., Class-1, Normal event",
          "Cause : Class/Value = .0010000, 16, Normal call clearing",
          "Extension Indicator = 1......., 1, no extension"}},
        {kCause,
         "60 02 90",
         -1,
         {"Octet-3 = 01100000, 0x60", "Location = ....0000, 0, User", "Spare = ...0...., 0",
          "Coding Standard = .11....., 3, Standard defined for the GSM PLMNS / PCS PCNS",
          "Extension Ind = 0......., 0, Octet extended.", "Octet-3a = 00000010, 0x02",
          "Recommendation = .0000010, 2", "Octet-4 = 10010000, 0x90",
          "Cause = ", "Cause : Class = .001...., Class-1, Normal event",
          "Cause : Class/Value = .0010000, 16, Normal call clearing",
          "Extension Indicator = 1......., 1, no extension"}},
        // Length 4 without octet 3a: two diagnostic octets when the first
        // has bit 7 set, one when it has it clear.
        {kCause,
         "83 91 81 05",
         -1,
         {"Octet-3 = 10000011, 0x83", "Location = ....0011, 3, Transit network",
          "Spare = ...0...., 0",
          "Coding Standard = .00....., 0, Standard as described in CCITT Recommendation Q.931",
          "Extension Ind = 1......., 1, Octet not extended.", "Octet-4 = 10010001, 0x91",
          "Cause = ", "Cause : Class = .001...., Class-1, Normal event",
          "Cause : Class/Value = .0010001, 17, User busy",
          "Extension Indicator = 1......., 1, no extension", "Diagnostics = .0000001, 1",
          "Diagnostics = .0000101, 5"}},
        {kCause,
         "8A 11 01 05",
         -1,
         {"Octet-3 = 10001010, 0x8A", "Location = ....1010, 10, Network beyond interworking point",
          "Spare = ...0...., 0",
          "Coding Standard = .00....., 0, Standard as described in CCITT Recommendation Q.931",
          "Extension Ind = 1......., 1, Octet not extended.", "Octet-4 = 00010001, 0x11",
          "Cause = ", "Cause : Class = .001...., Class-1, Normal event",
          "Cause : Class/Value = .0010001, 17, User busy",
          "Extension Indicator = 0......., 0, Octet extended", "Diagnostics = .0000001, 1"}},
        {kProgress,
         "E3 89",
         -1,
         {"Octet 3 = 11100011, 0xE3", "Location = ....0011, 3, Reserved", "Spare = ...0...., 0",
          "Coding standard = .11....., 3, Standard defined for the GSM PLMNS as described below",
          "Octet 4 = 10001001, 0x89", "Progress description = .0001001, 9, Unspecific"}},
        {kProgress,
         "4A 81",
         -1,
         {"Octet 3 = 01001010, 0x4A", "Location = ....1010, 10, Network beyond interworking point",
          "Spare = ...0...., 0", "Coding standard = .10....., 2, National standard",
          "Octet 4 = 10000001, 0x81",
          "Progress description = .0000001, 1, Call is not end-to-end PLMN/ISDN, further call "
          "progress information can be available in-band"}},
    });
}

// The value line of the cause (bits 0-6 of octet 4) and its class line.
TEST_F(DtapElementTest, CauseValuesByRange) {
    struct Case {
        int value;
        const char* meaning;
        const char* classText;
    };
    const Case cases[] = {
        {0, "Normal, unspecified", "Class-0, Normal event"},
        {24, "Normal, unspecified", "Class-1, Normal event"},
        {31, "Normal, unspecified", "Class-1, Normal event"},
        {34, "No circuit/channel available", "Class-2, Resource unavailable"},
        {45, "Resources unavailable, unspecified", "Class-2, Resource unavailable"},
        {47, "Resources unavailable, unspecified", "Class-2, Resource unavailable"},
        {48, "Service or option not available, unspecified",
         "Class-3, Service or option not available"},
        {58, "Bearer capability not presently available",
         "Class-3, Service or option not available"},
        {79, "Service or option not implemented, unspecified",
         "Class-4, Service or option not implemented"},
        {80, "Semantically incorrect message", "Class-5, Invalid message"},
        {91, "Invalid transit network selection", "Class-5, Invalid message"},
        {98, "Message type not compatible with protocol state", "Class-6, Protocol error"},
        {99, "Information element non-existent or not implemented", "Class-6, Protocol error"},
        {102, "Recovery on timer expiry", "Class-6, Protocol error"},
        {111, "Protocol error, unspecified", "Class-6, Protocol error"},
        {112, "Interworking, unspecified", "Class-7, Interworking"},
        {127, "Interworking, unspecified", "Class-7, Interworking"},
    };
    for (const Case& c : cases) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "E0 %02X", 0x80 | c.value);
        const auto lines = DecodeDtapElement(kCause, hex);
        ASSERT_GE(lines.size(), 9U);
        EXPECT_THAT(lines[8],
                    ::testing::EndsWith(", " + std::to_string(c.value) + ", " + c.meaning))
            << c.value;
        EXPECT_THAT(lines[7], ::testing::EndsWith(c.classText)) << c.value;
    }
}

// Octets 3 and 4 are read whatever the length; diagnostics never beyond
// the element or the buffer.
TEST_F(DtapElementTest, CauseAndProgressLengths) {
    const auto shortCause = DecodeDtapElement(kCause, "E0 90", 1);
    EXPECT_THAT(shortCause, Contains("Cause : Class/Value = .0010000, 16, Normal call clearing"));
    EXPECT_TRUE(Read(kFirst + 1));
    const auto shortProgress = DecodeDtapElement(kProgress, "E0 88", 1);
    EXPECT_THAT(shortProgress, Contains("Progress description = .0001000, 8, In-band information "
                                        "or appropriate pattern now available"));
    // Diagnostics of a cause ending at the element's end: the octet after it
    // stays unread.
    DecodeDtapElement(kCause, "E0 90 81 82 83", 4);
    EXPECT_FALSE(Read(kFirst + 4));
    // A length beyond the buffer: diagnostics up to its last cell.
    const int last = kOctetBufferLastIndex;
    const auto atEnd = DecodeDtapElement(kCause, "E0 90 81 82", 100, 0, last - 3);
    EXPECT_EQ(atEnd.back(), "Diagnostics = .0000010, 2");
}

TEST_F(DtapElementTest, PartyBcdNumbers) {
    const std::string kIsdn =
        "Numbering Plan = ....0001, 1, ISDN/telephony numbering plan (Recommendations "
        "E.164/E.163)";
    ExpectDtapGolden({
        {kCalled,
         "91 21 43 F5",
         -1,
         {kIsdn, "Type of Number = .001...., 1, International Number", "BCD Digits = 12345"}},
        // A low semi-octet F passes over its whole octet.
        {kCalled,
         "81 21 1F 43",
         -1,
         {kIsdn, "Type of Number = .000...., 0, Unknown", "BCD Digits = 1234"}},
        {kCalled,
         "A2 A1 CB",
         -1,
         {"Numbering Plan = ....0010, 2, Reserved", "Type of Number = .010...., 2, National Number",
          "BCD Digits = 1ABC"}},
        {kCalled,
         "C9",
         -1,
         {"Numbering Plan = ....1001, 9, Private numbering plan",
          "Type of Number = .100...., 4, Dedicated access, short code", "BCD Digits = "}},
        {kCalling,
         "F8",
         -1,
         {"Numbering Plan = ....1000, 8, National numbering plan",
          "Type of Number = .111...., 7, Reserved for extension",
          "Ext = 1......., 1, Extension octet not present", "BCD Digits = No digits available."}},
        {kCalling,
         "01 80 32",
         -1,
         {kIsdn, "Type of Number = .000...., 0, Unknown",
          "Ext = 0......., 0, Extension octet is present",
          "Screening indicator = ......00, 0, User-provided, not screened", "Spare = ...000.., 0",
          "Presentation indicator = .00....., 0, Presentation allowed",
          "Ext = 1......., 1, Extension octet not present", "BCD Digits = 23"}},
        {kCalling,
         "3F 63 21 F3",
         -1,
         {"Numbering Plan = ....1111, 15, Reserved for extension",
          "Type of Number = .011...., 3, Network specific number",
          "Ext = 0......., 0, Extension octet is present",
          "Screening indicator = ......11, 3, Network provided", "Spare = ...000.., 0",
          "Presentation indicator = .11....., 3, Reserved",
          "Ext = 0......., 0, Extension octet is present ( how did this become possible ?)",
          "BCD Digits = 123"}},
    });
}

// Digits only within the element and the buffer.
TEST_F(DtapElementTest, PartyNumberDigitsEnd) {
    EXPECT_EQ(DecodeDtapElement(kCalled, "81 21 43 65", 2).back(), "BCD Digits = 12");
    EXPECT_FALSE(Read(kFirst + 2));
    const int last = kOctetBufferLastIndex;
    EXPECT_EQ(DecodeDtapElement(kCalling, "81 21 43", 50, 0, last - 2).back(), "BCD Digits = 1234");
}

}  // namespace
}  // namespace quorvan::bssaptest
