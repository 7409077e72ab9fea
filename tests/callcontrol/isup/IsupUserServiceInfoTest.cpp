// The user service information decoder: the worked octet series, the octet
// groups chosen by extension bits and by the layer 1 protocol, the combined
// additional layer 3 line, and the indent its callers pass.
#include <gtest/gtest.h>

#include "callcontrol/isup/IsupItuDecoders.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

TEST_F(IsupItuTest, UserServiceInfoSpeech) {
    Decode(1029, "80 90");
    const Shown expected = {
        {"", " 10000000, 0x80, Octet-3"},
        {"Ext ind (ext) (H)", " 1......., 1, last octet"},
        {"Coding standard (GF)", " .00....., 0, ITU-T standardized coding as described below"},
        {"Information transfer capability (EDCBA)", " ...00000, 0, Speech"},
        {"", " 10010000, 0x90, Octet-4"},
        {"Ext ind (ext) (H)", " 1......., 1, last octet"},
        {"Transfer mode (GF)", " .00....., 0, Circuit mode"},
        {"Information transfer rate (EDCBA)", " ...10000, 16, 64 kbit/s"},
    };
    EXPECT_EQ(Lines2(), expected);
}

TEST_F(IsupItuTest, UserServiceInfoOctetGroups) {
    struct Case {
        const char* octets;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"", {"3"}},
        {"80", {"3"}},
        {"80 90 A3", {"3", "4", "5"}},
        {"88 98 06", {"3", "4", "4.1"}},
        {"88 98 06 21", {"3", "4", "4.1", "5"}},
        {"88 90 21 08 BB", {"3", "4", "5", "5a", "5b"}},
        {"88 90 21 08 3B 40 C0", {"3", "4", "5", "5a", "5b", "5c", "5d"}},
        {"88 90 21 08 3B 40 C0 C2 E2", {"3", "4", "5", "5a", "5b", "5c", "5d", "6", "7"}},
        // Octet 5a ends the group: the next octets are 6 and 7.
        {"88 90 21 88 C2 E2", {"3", "4", "5", "5a", "6", "7"}},
        // Octets 6 and 7 follow octet 5 whatever its extension bit says.
        {"88 90 A1 C2 E2 0C", {"3", "4", "5", "6", "7"}},
        {"88 90 A1 C2 62 0C 84 99", {"3", "4", "5", "6", "7", "7a", "7b"}},
        {"88 90 A1 C2 62 8C", {"3", "4", "5", "6", "7", "7a"}},
    };
    for (const Case& c : cases) {
        Decode(1029, c.octets);
        EXPECT_EQ(OctetNames(Lines2()), c.names) << c.octets << "\n" << sink.Text();
    }
}

TEST_F(IsupItuTest, UserServiceInfoFields) {
    struct Case {
        const char* octets;
        const char* label;
        const char* value;
        int occurrence = 0;  // of the label
    };
    const Case cases[] = {
        {"80 90 A3", "User information layer 1 protocol (EDCBA)",
         " ...00011, 3, Recommendation G.711 A-law"},
        {"80 90 A3", "Layer 1 Idenntity (GF)", " .01....., 1, Layer 1 Identity"},
        {"80 90 C3", "Layer 1 Idenntity (GF)", " .10....., 2, Error : This must be = 1"},
        {"80 90 BF", "User information layer 1 protocol (EDCBA)", " ...11111, 31, Unknown"},
        {"88 98 06", "Information transfer rate (EDCBA)",
         " ...11000, 24, Multirate (64 kbit/s base rate)"},
        {"88 98 06", "Rate multiplier (HGFEDCBA)", " 00000110, 6, "},
        {"88 B0", "Transfer mode (GF)", " .01....., 1, Packet mode"},
        {"88 B0", "Information transfer rate (EDCBA)", " ...10000, 16, Reserved"},
        {"88 A0", "Information transfer rate (EDCBA)",
         " ...00000, 0, This code shall be used for packet-mode calls"},
        {"98 D2", "Transfer mode (GF)", " .10....., 2, Reserved"},
        {"98 D2", "Information transfer capability (EDCBA)", " ...11000, 24, Video"},
        {"87", "Information transfer capability (EDCBA)", " ...00111, 7, Reserved"},
        {"88 90 21 08 BB", "Synchronous/Asynchronous (G)", " .0......, 0, Synchronous data"},
        {"88 90 21 08 BB", "Negotiation (F)", " ..0....., 0, In-band negotiation not possible"},
        {"88 90 21 08 BB", "User rate (EDCBA)", " ...01000, 8, 9.6 kbit/s Recommendation X.1"},
        {"88 90 21 08 BB", "Intermediate rate (GF)", " .01....., 1, 8 kbit/s"},
        {"88 90 21 08 BB", "Flow control on reception (Rx) (B)",
         " ......1., 1, Can accept data with flow control mechanism (i.e. sender does support "
         "this optional procedure)"},
        {"88 90 21 08 BB", "Spare (A)", " .......1, 1, Spare"},
        {"88 90 21 12", "User rate (EDCBA)",
         " ...10010, 18, 57.6 kbit/s Recommendation V.14 extended "},
        // Rate adaption V.120: octet 5b in its own layout.
        {"88 90 28 08 7F", "Rate adaption header/no header (G)",
         " .1......, 1, Rate adaption header included"},
        {"88 90 28 08 7F", "Assignor/assignee (C)",
         " .....1.., 1, Message originator Is 'Assignor only'"},
        {"88 90 21 08 3B 7A", "Parity information (CBA)", " .....010, 2, Even"},
        {"88 90 21 08 3B 79", "Parity information (CBA)", " .....001, 1, Reserved"},
        {"88 90 21 08 3B 79", "Number of stop bits (GF)", " .11....., 3, 2 bits"},
        {"88 90 21 08 3B 40 DD", "Modem type (FEDCBA)",
         " ..011101, 29, Unused (Previously used as "
         "Recommendation V.32"},
        {"88 90 21 08 3B 40 C3", "Modem type (FEDCBA)", " ..000011, 3, National use"},
        {"88 90 21 08 3B 40 E0", "Modem type (FEDCBA)", " ..100000, 32, National use"},
        {"88 90 21 08 3B 40 DF", "Modem type (FEDCBA)", " ..011111, 31, User specified"},
        {"88 90 21 08 3B 40 C0", "Mode duplex (G)", " .1......, 1, Full duplex"},
        {"88 90 A1 C2 E2", "User information layer 2 protocol (EDCBA)",
         " ...00010, 2, Recommendation Q.921/I.441 [3]"},
        {"88 90 A1 C2 E2", "Layer 1 Idenntity (GF)", " .10....., 2, Layer 2 Identity", 1},
        {"88 90 A1 A2 E2", "Layer 1 Idenntity (GF)", " .01....., 1, Error : This must be = 2", 1},
        {"88 90 A1 C2 E2", "Layer 1 Idenntity (GF)", " .11....., 3, Layer 3 Identity", 2},
        {"88 90 A1 C2 E6", "User information layer 3 protocol (EDCBA)",
         " ...00110, 6, Recommendation X.25, packet layer"},
        {"88 90 A1 C2 E9", "User information layer 3 protocol (EDCBA)", " ...01001, 9, Reserved"},
        {"88 90 A1 C2 C2", "Layer 1 Idenntity (GF)", " .10....., 2, Error : This must be = 3", 2},
    };
    for (const Case& c : cases) {
        Decode(1029, c.octets);
        EXPECT_EQ(Value(c.label, c.occurrence), c.value) << c.octets << " " << c.label << "\n"
                                                         << sink.Text();
    }
}

TEST_F(IsupItuTest, UserServiceInfoAdditionalLayer3) {
    Decode(1029, "88 90 A1 C2 62 0C 84");
    const Shown lines = Lines2();
    const Shown expected = {
        {"", " 00001100, 0x0C, Octet-7a"},
        {"Additional layer 3 protocol information (MSB) (DCBA)",
         " ....1100, 12, Most Significant Bits"},
        {"Spare (GFE)", " .000...., 0, Spare"},
        {"Ext ind (ext) (H)", " 0......., 0, octet continues through the next octet"},
        {"", " 10000100, 0x84, Octet-7b"},
        {"Additional layer 3 protocol information (LSB) (DCBA)",
         " ....0100, 4, Least Significant Bits"},
        {"( Additional layer 3 protocol information", "196)"},
        {"Spare (GFE)", " .000...., 0, Spare"},
        {"Ext ind (ext) (H)", " 1......., 1, last octet"},
    };
    EXPECT_EQ(Shown(lines.end() - 9, lines.end()), expected);
}

TEST_F(IsupItuTest, UserServiceInfoIndent) {
    qd.ClearMessageBuffer();
    Load(kAt, "80 90");
    DecodeItuUserServiceInfo(qd, Cells(kAt, 2), 2, "  ");
    // Lines with a label show where the indent ends.
    for (const std::string& line : Lines()) {
        if (line.substr(15).find_first_not_of(' ') == line.find(':') - 15) continue;
        EXPECT_TRUE(line.substr(15).starts_with("   ") && line[18] != ' ') << line;
    }
    // The dispatcher's empty caption gives one blank.
    Decode(1048, "80 90");
    for (const std::string& line : Lines()) {
        if (line.substr(15).find_first_not_of(' ') == line.find(':') - 15) continue;
        EXPECT_TRUE(line.substr(15).starts_with(" ") && line[16] != ' ') << line;
    }
    EXPECT_EQ(Lines().size(), 8U);
}

}  // namespace
}  // namespace quorvan::cctest
