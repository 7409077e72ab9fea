// The GSM bearer capability by number and through the bearer-capability
// seam: speech bearers with their extension octets, data bearers with the
// octet 5, 6 and 7 groups, the element's end and the buffer's end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/bssap/dtap/DtapElementFixture.h"
#include "framework/OctetBuffer.h"
#include "framework/SubsystemSeams.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr int kNumber = 2004;

// The lines whose label starts with `label`.
std::vector<std::string> With(const std::vector<std::string>& lines, std::string_view label) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        if (l.starts_with(label)) out.push_back(l);
    }
    return out;
}

// The labels of the octet lines ("Octet 3", "Octet 6a" ...: a bit map of
// the whole octet and its two hex digits) in order.
std::vector<std::string> OctetLabels(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        const auto sep = l.find(" = ");
        if (sep == std::string::npos) continue;
        const std::string value = l.substr(sep + 3);
        if (value.size() == 14 && value.substr(8, 4) == ", 0x" &&
            value.substr(0, 8).find('.') == std::string::npos)
            out.push_back(l.substr(0, sep));
    }
    return out;
}

TEST_F(DtapElementTest, SpeechBearers) {
    ExpectDtapGolden({
        {kNumber,
         "60 02",
         -1,
         {"Octet 3 = 01100000, 0x60", "Information Transfer Capability (ITC) = .....000, 0, Speech",
          "Transfer Mode = ....0..., 0, Circuit Mode",
          "Coding Standard = ...0...., 0, GSM/PCS standardized coding as described below",
          "Radio Channel Requirement (RCR) = .11....., 3, Dual Rate Supporting MS. Preference as "
          "in Octet 3 Extension.",
          "Octet 3 Extension = 0......., 0x0, Extension octet present",
          "Octet 3 Extension = 00000010, 0x02",
          "Speech Version Indication = ....0010, 2, speech full rate version 2",
          "Spare bit = ...0...., 0",
          "CTM text telephony indicator = ..0....., 0, CTM text telephony not supported",
          "Coding = .0......, 0, octet used for extension of information transfer capability "
          "(octet 3)",
          "Octet 3 extension = 0......., 0, Extension octet present"}},
        {kNumber,
         "A0",
         -1,
         {"Octet 3 = 10100000, 0xA0", "Information Transfer Capability (ITC) = .....000, 0, Speech",
          "Transfer Mode = ....0..., 0, Circuit Mode",
          "Coding Standard = ...0...., 0, GSM/PCS standardized coding as described below",
          "Radio Channel Requirement (RCR) = .01....., 1, Full Rate Only MS. FR SPCH V1 SUPP.",
          "Octet 3 Extension = 1......., 0x1, Extension octet not present"}},
        // Speech version 9 in octet 3a: the RCR of octet 3 has no meaning;
        // then octets 3b with versions 4 (named) and 7 (not named there).
        {kNumber,
         "40 09 04 87",
         -1,
         {"Octet 3 = 01000000, 0x40",
          "Information Transfer Capability (ITC) = .....000, 0, Speech",
          "Transfer Mode = ....0..., 0, Circuit Mode",
          "Coding Standard = ...0...., 0, GSM/PCS standardized coding as described below",
          "Radio Channel Requirement (RCR) = .10....., 2",
          "Octet 3 Extension = 0......., 0x0, Extension octet present",
          "Octet 3 Extension = 00001001, 0x09",
          "Speech Version Indication = ....1001, 9, Unknown speech version",
          "Spare bit = ...0...., 0",
          "CTM text telephony indicator = ..0....., 0, CTM text telephony not supported",
          "Coding = .0......, 0, octet used for extension of information transfer capability "
          "(octet 3)",
          "Octet 3 extension = 0......., 0, Extension octet present",
          "Octet 3 Extension = 00000100, 0x04",
          "Speech Version Indication = ....0100, 4, speech full rate version 3",
          "Spare bits = ..00...., 0",
          "Coding = .0......, 0, octet used for extension of information transfer capability "
          "(octet 3)",
          "Octet 3 ext = 0......., 0, Extension octet present",
          "Octet 3 Extension = 10000111, 0x87",
          "Speech Version Indication = ....0111, 7, Unknown speech version",
          "Spare bits = ..00...., 0",
          "Coding = .0......, 0, octet used for extension of information transfer capability "
          "(octet 3)",
          "Octet 3 ext = 1......., 1, Extension octet not present"}},
    });
}

TEST_F(DtapElementTest, SpeechFieldsOfOctets3And3a) {
    struct Case {
        const char* hex;
        const char* label;
        std::string line;
    };
    const Case cases[] = {
        {"60 20", "CTM",
         "CTM text telephony indicator = ..1....., 1, CTM text telephony supported"},
        {"60 10", "Spare bit", "Spare bit = ...1...., 1"},
        {"60 10", "CTM",
         "CTM text telephony indicator = ..0....., 0, CTM text telephony not supported"},
        {"60 CF", "Speech Version",
         "Speech Version Indication = ....1111, 15, no speech version supported for GERAN"},
        {"60 4B", "Coding", "Coding = .1......, 1, octet used for other extensions of octet 3"},
        // Speech version 6 in octet 3a: no RCR meaning for speech ...
        {"20 06", "Radio", "Radio Channel Requirement (RCR) = .01....., 1"},
        // ... but auxiliary speech keeps it.
        {"26 06", "Radio", "Radio Channel Requirement (RCR) = .01....., 1, Full Rate Only MS."},
        {"C0", "Radio",
         "Radio Channel Requirement (RCR) = .10....., 2, Dual Rate Supporting MS. HR SPCH V1 PREF, "
         "FR SPCH V1 SUPP."},
        {"E0", "Radio",
         "Radio Channel Requirement (RCR) = .11....., 3, Dual Rate Supporting MS. FR SPCH V1 PREF, "
         "HR SPCH V1 SUPP."},
        {"88", "Transfer", "Transfer Mode = ....1..., 1, Packet Mode"},
        {"97", "Information",
         "Information Transfer Capability (ITC) = .....111, 7, Reserved, to be used in the "
         "network"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(With(DecodeDtapElement(kNumber, c.hex), c.label), Contains(c.line)) << c.hex;
    }
}

TEST_F(DtapElementTest, DataBearerOctet4AndItsLength) {
    // Length 1 still reads octet 4; length 2 prints octets 3 and 4 only.
    const auto one = DecodeDtapElement(kNumber, "A1 B8", 1);
    EXPECT_THAT(OctetLabels(one), ElementsAre("Octet 3", "Octet 4"));
    EXPECT_TRUE(Read(kFirst + 1));
    EXPECT_THAT(DecodeDtapElement(kNumber, "A1 B8 81", 2),
                ElementsAre("Octet 3 = 10100001, 0xA1",
                            "Information Transfer Capability (ITC) = .....001, 1, UDI - "
                            "Unrestricted Digital Information",
                            "Transfer Mode = ....0..., 0, Circuit Mode",
                            "Coding Standard = ...0...., 0, GSM/PCS standardized coding as "
                            "described below",
                            "Radio Channel Requirement (RCR) = .01....., 1, Full Rate Only MS. FR "
                            "SPCH V1 SUPP.",
                            "Octet 3 Extension = 1......., 0x1, Extension octet not present",
                            "Octet 4 = 10111000, 0xB8", "Establishment = .......0, 0, Demand.",
                            "Negotiation of Intermediate Rate Requested (NIRR) = ......0., 0, No "
                            "meaning is associated with this value",
                            "Configuration = .....0.., 0, Point-to-Point",
                            "Duplex Mode = ....1..., 1, Full Duplex",
                            "Structure = ..11...., 3, Unstructured",
                            "Compression = .0......, 0, Data compression not possible/allowed",
                            "Extension = 1......., 1, Extension octet not present"));
    EXPECT_FALSE(Read(kFirst + 2));
    // Length 3 with octet 5 bit 7 clear: octet 5, no 5a.
    const auto three = DecodeDtapElement(kNumber, "A1 B8 21 01", 3);
    EXPECT_THAT(OctetLabels(three), ElementsAre("Octet 3", "Octet 4", "Octet 5"));
    EXPECT_THAT(three, Contains("Extension = 0......., 0, Extension octet present ( How is this "
                                "possible ?)"));
}

TEST_F(DtapElementTest, DataBearerOctet5Group) {
    const auto lines = DecodeDtapElement(kNumber, "A1 38 0D 58 01", 5);
    EXPECT_THAT(OctetLabels(lines),
                ElementsAre("Octet 3", "Octet 4", "Octet 5", "Octet 5a", "Octet 5b"));
    EXPECT_THAT(lines, Contains("Signalling Acess Protocol (SAP) = .....101, 5, X.28 - "
                                "non-dedicated PAD"));
    EXPECT_THAT(lines, Contains("Rate Adaptation = ...01..., 1, V.110/X.30 rate adaptation"));
    EXPECT_THAT(lines, Contains("Access Identity = .00....., 0, Octet identifier"));
    EXPECT_THAT(lines, Contains("Other Rate Adaptation = ...11..., 3, Reserved"));
    EXPECT_THAT(lines, Contains("Other Information Transfer Capability = .10....., 2, Reserved"));
    EXPECT_THAT(lines, Contains("Decoding not implemented = "));
    EXPECT_THAT(DecodeDtapElement(kNumber, "A1 B8 81", 3),
                Contains("Extension = 1......., 1, Extension not octet present"));
    // Octet 5a at the element's end: no 5b.
    EXPECT_THAT(OctetLabels(DecodeDtapElement(kNumber, "A1 38 0D 58 01", 4)),
                ElementsAre("Octet 3", "Octet 4", "Octet 5", "Octet 5a"));
}

// Octets 6 to 6g, every bit 7 clear: the chain stops after 6g, and octet 7
// follows it.
TEST_F(DtapElementTest, DataBearerOctet6ChainAndOctet7) {
    const char* hex = "A1 B8 81 40 04 20 68 07 1F 14 68 86";
    const auto lines = DecodeDtapElement(kNumber, hex);
    EXPECT_THAT(OctetLabels(lines),
                ElementsAre("Octet 3", "Octet 4", "Octet 5", "Octet 6", "Octet 6a", "Octet 6b",
                            "Octet 6c", "Octet 6d", "Octet 6e", "Octet 6f", "Octet 6g", "Octet 7"))
        << sink.Text();
    for (const char* line : {
             "Synchronous/asynchronous = .......0, 0, Synchronous",
             "Layer 1 identity = .10....., 2, Reserved",
             "User rate (UR) = ....0100, 4, 4.8 kbit/s Recommendations X.1 and V.110",
             "Parity information = .....000, 0, odd",
             "Intermediate rate (V.110/X.30 rate adaptation) = .01....., 1, reserved",
             "Modem type = ...01000, 8, autobauding type 1",
             "Connection element (CE) = .11....., 3, both, non-transparent preferred",
             "Fixed network user rate (FNUR) = ...00111, 7, 56.0 kbit/s Recommendations X.1 and "
             "V.110(synch)/bit transparent",
             "Maximum number of traffic channels = .....111, 7, 8 TCH",
             "Acceptable channel codings = ....1..., 1, TCH/F4.8 acceptable",
             "Wanted air-interface user rate = ....0100, 4, 19.2 kbit/s",
             "User initiated modification indication (UIMI) = .001...., 1, User initiated "
             "modification upto 1 TCH/F allowed/ can be requested",
             "Channel coding asymmetry indication = ....10.., 2, Downlink biased channel coding "
             "asymmetry is preferred",
             "Acceptable channel codings exetended = ..1....., 1, TCH/F32.0 acceptable",
             "Spare = 0......., 0",
             "User information layer 2 protocol = ...00110, 6, recommendation X.25, link level",
         }) {
        EXPECT_THAT(lines, Contains(line));
    }
    EXPECT_EQ(lines.back(), "Spare = 1......., 1") << sink.Text();
}

TEST_F(DtapElementTest, DataBearerOctet6Values) {
    struct Case {
        const char* octet6a;  // the octets from 6a on
        const char* label;
        std::string line;
    };
    const Case cases[] = {
        {"01 01", "Parity", "Parity information = .....001, 1, reserved"},
        {"01 03", "Parity", "Parity information = .....011, 3, none"},
        {"01 01 00 00 00 0A", "Wanted",
         "Wanted air-interface user rate = ....1010, 10, 38.4 kbit/s"},
        {"01 01 00 00 00 0D", "Wanted", "Wanted air-interface user rate = ....1101, 13, Reserved"},
        {"01 01 00 00 00 70", "User initiated",
         "User initiated modification indication (UIMI) = .111...., 7, User initiated modification "
         "upto 4 TCH/F allowed/ can be requested"},
        {"01 01 1F", "Modem type",
         "Modem type = ...11111, 31, V.42 bis (PCS only), never sent by MSC/VLR server, considered "
         "as reserved if received by MSC/VLR server"},
        {"01 01 00 2B", "Fixed", "Fixed network user rate (FNUR) = ...01011, 11, Reserved"},
        {"01 01 00 20", "Other modem", "Other modem type = .01....., 1, Reserved"},
        {"01 01 00 40", "Other modem", "Other modem type = .10....., 2, V.34"},
        {"09", "User rate", "User rate (UR) = ....1001, 9, reserved"},
    };
    for (const Case& c : cases) {
        const std::string hex = std::string("A1 B8 81 40 ") + c.octet6a;
        EXPECT_THAT(With(DecodeDtapElement(kNumber, hex), c.label), Contains(c.line)) << hex;
    }
}

// The optional octets stop at the element's end and at the buffer's last
// cell; octet 4 of a data bearer and octet 3a of a speech bearer are read
// at length 1 when they lie in the buffer.
TEST_F(DtapElementTest, BearerCapabilityEnds) {
    // Declared longer than the buffer holds: nothing beyond the last cell.
    const int last = kOctetBufferLastIndex;
    const auto data = DecodeDtapElement(kNumber, "A1 B8 81 40 04", 200, 0, last - 4);
    EXPECT_THAT(OctetLabels(data),
                ElementsAre("Octet 3", "Octet 4", "Octet 5", "Octet 6", "Octet 6a"));
    const auto speech = DecodeDtapElement(kNumber, "60 02 04 04", 200, 0, last - 3);
    EXPECT_THAT(OctetLabels(speech), ElementsAre("Octet 3", "Octet 3 Extension",
                                                 "Octet 3 Extension", "Octet 3 Extension"));
    // Speech with octet 3 bit 7 clear at length 1 reads octet 3a.
    const auto atOne = DecodeDtapElement(kNumber, "60 02 00", 1);
    EXPECT_THAT(atOne, Contains("Speech Version Indication = ....0010, 2, speech full rate "
                                "version 2"));
    EXPECT_FALSE(Read(kFirst + 2));
    // Length 0 prints nothing.
    EXPECT_TRUE(DecodeDtapElement(kNumber, "60 02", 0).empty());
}

// The entry of the bearer-capability dialog: typed octets from index 1.
TEST_F(DtapElementTest, BearerCapabilityThroughTheSeam) {
    ClearOutput();
    qd.ClearMessageBuffer();
    qd.SetProtocolName("PLMN");
    qd.SetOctetDecimal(0, 1);
    qd.SetOctetDecimal(1, 0xA0);
    EXPECT_EQ(Seams().bssap->DecodeGsmBearerCapability(qd, 1, 1, " "), 2);
    EXPECT_THAT(Labelled(), ElementsAre("Octet 3 = 10100000, 0xA0",
                                        "Information Transfer Capability (ITC) = .....000, 0, "
                                        "Speech",
                                        "Transfer Mode = ....0..., 0, Circuit Mode",
                                        "Coding Standard = ...0...., 0, GSM/PCS standardized "
                                        "coding as described below",
                                        "Radio Channel Requirement (RCR) = .01....., 1, Full Rate "
                                        "Only MS. FR SPCH V1 SUPP.",
                                        "Octet 3 Extension = 1......., 0x1, Extension octet not "
                                        "present"));
    EXPECT_THAT(Lines().front().marker, ::testing::HasSubstr("PLMN"));
    EXPECT_THAT(Labelled(), Not(Contains(::testing::HasSubstr("Hex octet"))));
}

}  // namespace
}  // namespace quorvan::bssaptest
