// The ANSI user service information decoder: the octet groups chosen by the
// extension bits, the rate multiplier, octet 2b without an octet line, the
// layer 1 protocol choosing the layout of octet 3b, no length check.
#include <gtest/gtest.h>

#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

using IsupAnsiUsiTest = IsupItuTest;

TEST_F(IsupAnsiUsiTest, OctetGroups) {
    struct Case {
        const char* octets;
        std::vector<std::string> names;
        int fieldLines;
    };
    const Case cases[] = {
        // Length 0 and 1: octet 1 whatever the length says.
        {"", {"1"}, 3},
        {"80", {"1"}, 3},
        // Multirate in circuit mode: octet 2.1 only when a third octet exists.
        {"88 98", {"1", "2"}, 6},
        {"88 98 06", {"1", "2", "2.1"}, 7},
        {"88 98 06 A3", {"1", "2", "2.1", "3"}, 10},
        // Rate 24 in packet mode is not multirate.
        {"88 B8 A3", {"1", "2", "3"}, 9},
        // Octet 2 ends its group: the third octet is octet 3.
        {"80 90 A3", {"1", "2", "3"}, 9},
        // Octet 2 goes on: 2a; 2a goes on: 2b (three field lines, no octet line).
        {"80 10 80 A3", {"1", "2", "2a", "3"}, 13},
        {"80 10 00 90 A3", {"1", "2", "2a", "3"}, 16},
        {"88 10 00 90 21 08 3B 40 40 C2 E2",
         {"1", "2", "2a", "3", "3a", "3b", "3c", "3d", "4", "5"},
         40},
        // Octet 3d goes on or not: the next octet is octet 4 either way.
        {"88 90 21 08 3B 40 C0 C2 E2 0C", {"1", "2", "3", "3a", "3b", "3c", "3d", "4", "5"}, 33},
        // Nothing after octet 5.
        {"88 90 A1 C2 62 0C 84", {"1", "2", "3", "4", "5"}, 15},
    };
    for (const Case& c : cases) {
        Decode(2029, c.octets);
        const Shown lines = Lines2();
        EXPECT_EQ(OctetNames(lines), c.names) << c.octets << "\n" << sink.Text();
        EXPECT_EQ(static_cast<int>(lines.size() - c.names.size()), c.fieldLines) << c.octets << "\n"
                                                                                 << sink.Text();
        EXPECT_FALSE(HasLine("Invalid")) << c.octets;
    }
    Decode(2029, "88 90 A1 C2 62 0C 84");
    EXPECT_TRUE(OctetRead(5));
    EXPECT_FALSE(OctetRead(6));
}

TEST_F(IsupAnsiUsiTest, OctetsTwoAandTwoB) {
    Decode(2029, "80 10 00 90");
    const Shown expected = {
        {"", " 10000000, 0x80, Octet-1"},
        {"Ext ind (ext) (H)", " 1......., 1, last octet"},
        {"Coding standard (GF)", " .00....., 0, ITU-T standardized coding as described below"},
        {"Information transfer capability (EDCBA)", " ...00000, 0, Speech"},
        {"", " 00010000, 0x10, Octet-2"},
        {"Ext ind (ext) (H)", " 0......., 0, octet continues through the next octet"},
        {"Transfer mode (GF)", " .00....., 0, Circuit mode"},
        {"Information transfer rate (EDCBA)", " ...10000, 16, 64 kbit/s"},
        {"", " 00000000, 0x00, Octet-2a"},
        {"Ext ind (ext) (H)", " 0......., 0, octet continues through the next octet"},
        {"Structure (GFE)", " .000...., 0, default"},
        {"Configuration (DC)", " ....00.., 0, point-to-point"},
        {"Establishment (CA)", " ......00, 0, demand"},
        {"Ext ind (ext) (H)", " 1......., 1, last octet"},
        {"Symmetry (GF)", " .00....., 0, bi-directional symmetric"},
        // The printer cuts the long label at its label width.
        {"Information transfer rate(destination -", " ...10000, 16, 64 kbit/s"},
    };
    EXPECT_EQ(Lines2(), expected);
    Decode(2029, "80 10 5F FF");
    EXPECT_EQ(Value("Structure (GFE)").value_or(""), " .101...., 5, reserved");
    EXPECT_EQ(Value("Establishment (CA)").value_or(""), " ......11, 3, reserved");
    EXPECT_EQ(Value("Symmetry (GF)").value_or(""), " .11....., 3, reserved");
    EXPECT_EQ(Value("Information transfer rate(destination -").value_or(""),
              " ...11111, 31, reserved");
}

TEST_F(IsupAnsiUsiTest, OctetThreeBByLayerOneProtocol) {
    Decode(2029, "88 90 28 08 3B");
    EXPECT_TRUE(Value("Rate adaption header/no header (G)").has_value()) << sink.Text();
    EXPECT_FALSE(Value("Intermediate rate (GF)").has_value());
    Decode(2029, "88 90 21 08 3B");
    EXPECT_TRUE(Value("Intermediate rate (GF)").has_value()) << sink.Text();
    EXPECT_EQ(Value("Spare (A)").value_or(""), " .......1, 1, Spare");
}

TEST_F(IsupAnsiUsiTest, IdentityErrorsDoNotStopTheWalk) {
    Decode(2029, "88 90 81 82 83");
    const auto names = OctetNames(Lines2());
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Value("Layer 1 Idenntity (GF)", 0).value_or(""),
              " .00....., 0, Error : This must be = 1");
    EXPECT_EQ(Value("Layer 1 Idenntity (GF)", 1).value_or(""),
              " .00....., 0, Error : This must be = 2");
    EXPECT_EQ(Value("Layer 1 Idenntity (GF)", 2).value_or(""),
              " .00....., 0, Error : This must be = 3");
    Decode(2029, "88 90 A1 C2 E2");
    EXPECT_EQ(Value("Layer 1 Idenntity (GF)", 2).value_or(""), " .11....., 3, Layer 3 Identity");
    EXPECT_EQ(Value("User information layer 3 protocol (EDCBA)").value_or(""),
              " ...00010, 2, Recommendation Q.931/I.451");
}

}  // namespace
}  // namespace quorvan::cctest
