// The ITU-T ISUP call indicator, circuit-group, reference and transport
// decoders: the worked examples, the single value lines, the parameter-type
// markers, the circuit lines of a range and status, and the length gates of
// every decoder.
#include <gtest/gtest.h>

#include "callcontrol/CallControlConfig.h"
#include "callcontrol/CallControlEngine.h"
#include "tests/callcontrol/isup/IsupItuFixture.h"

namespace quorvan::cctest {
namespace {

constexpr const char* kInvalid = "ERROR : Invalid 'Len Ind' value";

TEST_F(IsupItuTest, LengthGatesOfEveryDecoder) {
    struct Case {
        int number;
        const char* octets;
        const char* first;  // the first line, "label : value"
    };
    const Case cases[] = {
        {1001, "01 02 03 04", kInvalid},
        {1001, "01 02 03 04 05", "Octet-1 to 3"},
        {1002, "", kInvalid},
        {1002, "02 FF", "Value :  00000010, 2, 64 kbit/s unrestricted"},
        {1003, "", kInvalid},
        {1003, "91", "Octet-1"},
        {1004, "84", kInvalid},
        {1004, "", kInvalid},
        {1005, "80", kInvalid},
        {1006, "", kInvalid},
        {1007, "A0", kInvalid},
        {1007, "A0 01 00", kInvalid},
        {1007, "A0 01", " 10100000, 0xA0, Octet-1"},
        {1008, "", kInvalid},
        {1009, "", kInvalid},
        {1010, "03", kInvalid},
        {1011, "03", kInvalid},
        {1012, "03", kInvalid},
        {1013, "", kInvalid},
        {1013, "01 02", kInvalid},
        {1013, "01 02 03", "SCCP Local Reference :  01 02 03"},
        {1014, "01", kInvalid},
        {1015, "01", kInvalid},
        {1016, "", kInvalid},
        {1017, "01", kInvalid},
        {1018, "84", kInvalid},
        {1019, "", kInvalid},
        {1021, "", kInvalid},
        {1022, "", kInvalid},
        {1024, "", kInvalid},
        {1026, "00 01 02", kInvalid},
        {1026, "00 01 02 03 04", kInvalid},
        {1026, "00 01 02 03", "Network Identity (NI) :  0001"},
        {1033, "03", kInvalid},
        {1034, "", kInvalid},
        {1035, "", kInvalid},
        {1035, "00", " 00000000, 0x00, Octet-1"},
        {1036, "", kInvalid},
        {1037, "", kInvalid},
        {1040, "03", kInvalid},
        {1111, "03", kInvalid},
        // User service information has no gate.
        {1029, "", " 00000000, 0x00, Octet-3"},
        // ANSI numbers that reach the same decoders.
        {2003, "", kInvalid},
        {2006, "", kInvalid},
        {2015, "01", kInvalid},
        {2016, "", kInvalid},
        {2022, "", kInvalid},
        {2034, "", kInvalid},
        {2037, "", kInvalid},
        {2006, "11", " 00010001, 0x11, Octet-1"},
        {2037, "01", " 00000001, 0x01, Octet-1"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(FirstLine(), c.first) << c.number << " [" << c.octets << "]\n" << sink.Text();
        if (std::string_view(c.first) == kInvalid) {
            // The report alone: the raw octets, nothing decoded.
            for (const PrintedLine& p : Printed()) {
                EXPECT_TRUE(p.label.empty() || p.label.starts_with("Hex octet"))
                    << c.number << " " << p.label;
            }
        }
    }
}

TEST_F(IsupItuTest, NatureOfConnectionWithItsMarkers) {
    Decode(1006, "11");
    const Shown expected = {
        {"", " 00010001, 0x11, Octet-1"},
        {"Satellite indicator (BA)", " ......01, 1, one satellite circuit in the connection"},
        {"Continuity check indicator (DC)", " ....00.., 0, continuity check not required"},
        {"Echo control device indicator (E)",
         " ...1...., 1, outgoing echo control device included"},
        {"Spare (HGF)", " 000....., 0, "},
    };
    EXPECT_EQ(Lines2(), expected);
    const auto printed = Printed();
    EXPECT_EQ(printed[0].type, " --");
    for (std::size_t k = 1; k < printed.size(); ++k) EXPECT_EQ(printed[k].type, "  -");
    // No other decoder sets a marker (the engine clears it after a parameter).
    qd.SetParameterType("");
    Decode(1016, "01");
    for (const PrintedLine& p : Printed()) EXPECT_EQ(p.type, "   ");
}

TEST_F(IsupItuTest, SingleValueLines) {
    struct Case {
        int number;
        const char* octets;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {1002, "20", "Value", " 00100000, 32, 19 \xD7 64 kbit/s unrestricted"},
        {1002, "14", "Value", " 00010100, 20, 7 \xD7 64 kbit/s unrestricted"},
        {1002, "25", "Value", " 00100101, 37, Spare"},
        {1002, "2A", "Value", " 00101010, 42, 29 \xD7 64 kbit/s unrestricted"},
        {1002, "24", "Value", " 00100100, 36, 23 \xD7 64 kbit/s unrestricted"},
        {1002, "26", "Value", " 00100110, 38, 25 \xD7 64 kbit/s unrestricted"},
        {1002, "2B", "Value", " 00101011, 43, Spare"},
        {1002, "13", "Value", " 00010011, 19, Spare"},
        {1002, "07", "Value", " 00000111, 7, 2 \xD7 64 kbit/s unrestricted"},
        {1002, "12", "Value", " 00010010, 18, 5 \xD7 64 kbit/s unrestricted"},
        {1002, "00", "Value", " 00000000, 0, Speech"},
        {1009, "0A", "Value", " 00001010, 10, ordinary calling subscriber"},
        {1009, "00", "Value",
         " 00000000, 0, calling party\x92s category unknown at this time (national use)"},
        {1009, "07", "Value",
         " 00000111, 7, (available to Administrations for selection a particular language by "
         "mutual agreement)"},
        {1009, "0F", "Value", " 00001111, 15, Payphone"},
        {1009, "E0", "Value", " 11100000, 224, reserved for national use"},
        {1009, "FF", "Value", " 11111111, 255, Spare"},
        {1024, "02", "Facility indicators", " 00000010, 0x02, user-to-user service"},
        {1024, "03", "Facility indicators", " 00000011, 0x03, spare"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(Lines2(), (Shown{{c.label, c.value}})) << c.number << " " << c.octets;
    }
}

TEST_F(IsupItuTest, IndicatorFields) {
    struct Case {
        int number;
        const char* octets;
        const char* label;
        const char* value;
    };
    const Case cases[] = {
        {1007, "A0 01", "ISDN user part preference indicator (HG)",
         " 10......, 2, ISDN user part required all the way"},
        {1007, "A0 01", "ISDN access indicator (I)", " .......1, 1, originating access ISDN"},
        {1007, "A0 01", "Reserved for national use (PONM)", " 0000...., 0, "},
        {1007, "A0 06", "SCCP method indicator (KJ)",
         " .....11., 3, connectionless and connection oriented methods available (national use)"},
        {1007, "01 00", "National/international call indicator (A)",
         " .......1, 1, call to be treated as a international call"},
        {1008, "83", "Closed user group call indicator (BA)",
         " ......11, 3, closed user group call, outgoing access not allowed"},
        {1008, "83", "Connected line identity request indicator (H)", " 1......., 1, requested"},
        {1014, "02 00", "Holding indicator (B)", " ......1., 1, holding requested"},
        {1014, "00 00", "Holding indicator (B)", " ......0., 0, holding Not requested"},
        {1014, "08 F0", "Calling party\x92s category request indicator (D)",
         " ....1..., 1, calling party\x92s category requested"},
        {1014, "08 F0", "Reserved (PONM)", " 1111...., 15, spare"},
        {1015, "83 00", "Calling party address response indicator (BA)",
         " ......11, 3, calling party address included"},
        {1015, "83 00", "Solicited information indicator (H)", " 1......., 1, unsolicited"},
        {1016, "01", "Continuity indicator (A)", " .......1, 1, continuity check successful"},
        {1016, "01", "Spare (HGFEDCB)", " 0000000., 0, Spare"},
        {1017, "16 14", "Charge indicator (BA)", " ......10, 2, charge"},
        {1017, "16 14", "Called party\x92s status indicator (DC)", " ....01.., 1, subscriber free"},
        {1017, "16 14", "Called party\x92s category indicator (FE)",
         " ..01...., 1, ordinary subscriber"},
        {1017, "16 14", "ISDN user part indicator (K)",
         " .....1.., 1, ISDN user part used all the way"},
        {1017, "16 14", "ISDN access indicator (M)", " ...1...., 1, terminating access ISDN"},
        {1017, "16 C8", "SCCP method indicator (PO)",
         " 11......, 3, connectionless and connection oriented methods available (national use)"},
        {1017, "16 C8", "Holding indicator (L)", " ....1..., 1, holding requested"},
        {1019, "33 54", "Redirecting indicator (CBA)", " .....011, 3, call diverted"},
        {1019, "33 54", "Original redirection reason (HGFE)", " 0011...., 3, unconditional"},
        {1019, "93 54", "Original redirection reason (HGFE)", " 1001...., 9, spare"},
        {1019, "33 54", "Redirection counter (KJI)", " .....100, 4, Number of redirections"},
        {1019, "33 54", "Original redirection reason (PONM)",
         " 0101...., 5, deflection immediate response"},
        {1019, "33 F4", "Original redirection reason (PONM)", " 1111...., 15, spare"},
        {1034, "01", "Suspend/resume indicator (A)", " .......1, 1, network initiated"},
        {1036, "83", "Event indicator (GFEDCBA)",
         " .0000011, 3, in-band information or an appropriate pattern is now available"},
        {1036, "83", "Event presentation restricted indicator (H)",
         " 1......., 1, presentation restricted"},
        {1036, "07", "Event indicator (GFEDCBA)", " .0000111, 7, spare"},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(Value(c.label), c.value) << c.number << " " << c.octets << "\n" << sink.Text();
    }
}

TEST_F(IsupItuTest, IndicatorOctetsDecoded) {
    struct Case {
        int number;
        const char* octets;
        int lines;
        int unreadOctet;  // 0: every octet read
    };
    const Case cases[] = {
        {1007, "A0 01", 12, 0},     // two octet lines and ten fields
        {1017, "16 14 99", 13, 3},  // octet 3 stays unread
        {1019, "33", 4, 0},         // octet line and three fields
        {1019, "33 54", 8, 0},      // and three more after octet 2
        {1019, "33 54 77", 8, 3},  {1006, "11 22", 5, 2},
        {1014, "00 00 00", 11, 3}, {1015, "00 00", 10, 0},
    };
    for (const Case& c : cases) {
        Decode(c.number, c.octets);
        EXPECT_EQ(static_cast<int>(Printed().size()), c.lines) << c.number << " " << c.octets;
        if (c.unreadOctet != 0) {
            EXPECT_FALSE(OctetRead(c.unreadOctet)) << c.number;
        }
        EXPECT_TRUE(OctetRead(1)) << c.number;
    }
}

class RangeAndStatusTest : public IsupItuTest {
  protected:
    void Message(int typeCode, std::int64_t cic) {
        if (cic >= 0) {
            SaveMessageCic(qd, static_cast<std::uint32_t>(cic));
        } else {
            GetCallControlState(qd).cicValid = false;
        }
        SaveMessageTypeCode(qd, typeCode);
    }
};

TEST_F(RangeAndStatusTest, CircuitGroupBlockingExample) {
    Message(24, 100);
    Decode(1022, "07 FF");
    Shown expected = {
        {"Range", " 00000111, 7"},
        {"Status (Octet-1)", " 11111111"},
    };
    const char* const maps[] = {".......1", "......1.", ".....1..", "....1...",
                                "...1....", "..1.....", ".1......", "1......."};
    for (int k = 0; k < 8; ++k) {
        expected.emplace_back("CIC-" + std::to_string(100 + k),
                              std::string(" ") + maps[k] + ", blocking");
    }
    EXPECT_EQ(Lines2(), expected);
}

TEST_F(RangeAndStatusTest, TextsByMessageTypeAndCircuitCount) {
    struct Case {
        int type;
        std::int64_t cic;
        const char* octets;
        std::vector<std::string> circuitValues;  // the CIC lines in order
    };
    const Case cases[] = {
        {1, 100, "07 FF", std::vector<std::string>(8, " .......1")},
        {41, 5, "01 01", {" .......1, blocking", " ......0., no blocking"}},
        {25, 5, "01 02", {" .......0, no unblocking", " ......1., unblocking"}},
        {26, 5, "00 01", {" .......1, blocking acknowledgement"}},
        {27, 5, "00 00", {" .......0, no unblocking acknowledgement"}},
        // A range of 2 with two status octets: three circuits, all after
        // the first status line.
        {24, 5, "02 07 07", {" .......1, blocking", " ......1., blocking", " .....1.., blocking"}},
        // More circuits asked for than the octets hold.
        {24, 5, "0F 01", std::vector<std::string>(8, "")},
        // No circuit code: status lines only.
        {24, -1, "07 FF", {}},
        // Reset: the range alone.
        {23, 5, "07", {}},
    };
    for (const Case& c : cases) {
        Message(c.type, c.cic);
        Decode(1022, c.octets);
        std::vector<std::string> circuits;
        std::vector<std::string> labels;
        for (const auto& [label, value] : Lines2()) {
            if (!label.starts_with("CIC-")) continue;
            circuits.push_back(value);
            labels.push_back(label);
        }
        if (c.octets == std::string_view("0F 01")) {
            EXPECT_EQ(circuits.size(), 8U);
        } else if (c.type == 1) {
            for (std::size_t k = 0; k < circuits.size(); ++k)
                EXPECT_EQ(circuits[k].size(), 9U) << circuits[k];
            EXPECT_EQ(circuits.size(), 8U);
        } else {
            EXPECT_EQ(circuits, c.circuitValues) << c.type << " " << c.octets;
        }
        if (!labels.empty()) {
            EXPECT_EQ(labels.front(), "CIC-" + std::to_string(c.cic));
        }
    }
    // The circuit lines of a range of 2 come after the first status line only.
    Message(24, 5);
    Decode(1022, "02 07 07");
    const auto labels = Labels();
    const std::vector<std::string> expected = {"Range", "Status (Octet-1)", "CIC-5", "CIC-6",
                                               "CIC-7", "Status (Octet-2)"};
    EXPECT_EQ(labels, expected);
    Message(23, 5);
    Decode(1022, "07");
    EXPECT_EQ(Lines2(), (Shown{{"Range", " 00000111, 7"}}));
}

TEST_F(IsupItuTest, CircuitAssignmentMap) {
    Decode(1037, "02 FF FF FF FF");
    const Shown expected = {
        {"", " 00000010, 0x02, Octet-1"},
        {"Map type", " ..000010, 2, 2048 kbit/s digital path map format (64 kbit/s base rate)"},
        {"Spare", " 00......, 0, spare"},
        {"Circuit assignment map", "CIC-8 ->11111111<- CIC-1"},
        {"Circuit assignment map", "CIC-16 ->11111111<- CIC-9"},
        {"Circuit assignment map", "CIC-24 ->11111111<- CIC-17"},
        {"Circuit assignment map", "CIC-31 ->.1111111<- CIC-25"},
    };
    EXPECT_EQ(Lines2(), expected);
    // A 1544 kbit/s map keeps eight bits in its fourth octet and goes on by 8.
    Decode(1037, "01 01 00 00 80 01");
    EXPECT_EQ(Value("Map type"),
              " ..000001, 1, 1544 kbit/s digital path map format (64 kbit/s base rate)");
    EXPECT_EQ(Value("Circuit assignment map"), "CIC-8 ->00000001<- CIC-1");
    EXPECT_EQ(Value("Circuit assignment map", 3), "CIC-32 ->10000000<- CIC-25");
    EXPECT_EQ(Value("Circuit assignment map", 4), "CIC-40 ->00000001<- CIC-33");
    Decode(1037, "05");
    EXPECT_EQ(Value("Map type"), " ..000101, 5, Spare");
}

TEST_F(IsupItuTest, ReferenceAndTransportParameters) {
    Decode(1001, "12 34 56 0A 01");
    EXPECT_EQ(Lines2(), (Shown{{"", "Octet-1 to 3"},
                               {"Call Identity", "12 34 56 "},
                               {"Signalling Point", " 266"}}));
    Decode(1013, "12 34 56 0A 01 02 05");
    EXPECT_EQ(Lines2(), (Shown{{"SCCP Local Reference", " 12 34 56"},
                               {"Signalling Point", " 266"},
                               {"Protocol class", " 2"},
                               {"Credit", " 5"}}));
    Decode(1013, "12 34 56 0A 01");
    EXPECT_EQ(Lines2().size(), 2U);
    // A connection request too short for its point code reads nothing after it.
    Decode(1013, "12 34 56 0A");
    EXPECT_EQ(Lines2().at(1), (std::pair<std::string, std::string>{"", kInvalid}));
    EXPECT_EQ(qd.Get_arrayOctetAccounting(kAt + 4), 0);
    Decode(1003, "91");
    EXPECT_EQ(Lines2(), (Shown{{"", "Octet-1"}, {"Access Transport", "91 "}}));
    Decode(1003, "7C 03 88 90 A6");
    EXPECT_EQ(Lines2(), (Shown{{"", "Octet-1 to 5"}, {"Access Transport", "7C 03 88 90 A6 "}}));
    Decode(1026, "12 34 AB CD");
    EXPECT_EQ(Lines2(), (Shown{{"Network Identity (NI)", " 1234"}, {"Binary Code", " 0xABCD"}}));
    Decode(1021, "02");
    EXPECT_EQ(Lines2(), (Shown{{"", " 00000010, 0x02, Octet-1"},
                               {"Circuit group supervision message type indicator (BA)",
                                " ......10, 2, reserved for national use (used in 1984 version)"},
                               {"Spare (HGFEDC)", " 000000.., 0, Spare"}}));
}

}  // namespace
}  // namespace quorvan::cctest

namespace quorvan::cctest {
namespace {

// Inside a message the labels are right-aligned; the 8-bit texts and the
// line ends are written as they are.
TEST_F(IsupItuTest, EightBitTextsInAMessage) {
    qd.SaveIsupConfigFileName(std::string(QUORVAN_PROGRAM_DIR) + "/ICF/ISUP/ISUP.ICF");
    qd.SetMtp3SiUser(kItu, 5, "ISUP");
    qd.SetProtocolName("");
    sink.Clear();
    // IAM: calling party's category 0, transmission medium 7.
    DecodeMsuThroughHub(qd, Octets("C5 02 ED E0 5B D5 00 01 00 60 01 00 07 02 00 02 04 10"));
    const std::string text = sink.Text();
    EXPECT_NE(text.find(" Value :  00000000, 0, calling party\x92s category unknown at this time "
                        "(national use)\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" Value :  00000111, 7, 2 \xD7 64 kbit/s unrestricted\r\n"),
              std::string::npos)
        << text;
    // The nature of connection marker in the parameter-type column.
    EXPECT_NE(
        text.find("(ISUP)       --" + std::string(60, ' ') + ":  00000000, 0x00, Octet-1\r\n"),
        std::string::npos)
        << text;
}

}  // namespace
}  // namespace quorvan::cctest
