#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/transport/MtpTestFixture.h"
#include "tests/transport/support/PcapTestReader.h"
#include "transport/mtp/Mtp3RoutingLabel.h"
#include "transport/mtp/MtpNetworkManagement.h"

namespace quorvan::testsupport {
namespace {

using MtpNetworkManagement = MtpDecoderTest;

// Routing labels with SI 0 (SIO 0x80, NI 2) in each layout.
const char* LabelHex(int standard) {
    switch (standard) {
        case kMtpItu:
            return "80 01 02 03 04";
        case kMtpJapan:
            return "80 02 01 04 03 05";
        default:
            return "80 01 02 03 04 05 06 07";
    }
}

int LastLabelOctet(int standard) {
    switch (standard) {
        case kMtpItu:
            return 6;
        case kMtpJapan:
            return 7;
        default:
            return 9;
    }
}

struct Expect {
    const char* label;
    const char* value;  // nullptr: the line must be absent
};

struct NmCase {
    int standard;
    const char* body;  // octets after the routing label
    std::vector<Expect> lines;
};

void DecodeNm(QuorvanDecoder& qd, int standard) {
    if (standard == kMtpAnsi) {
        DecodeAnsiNetworkManagement(qd, UserPartOf(qd, LastLabelOctet(standard)));
    } else {
        DecodeItuNetworkManagement(qd, UserPartOf(qd, LastLabelOctet(standard)));
    }
}

TEST_F(MtpNetworkManagement, MessagesOfEachStandard) {
    const NmCase cases[] = {
        {kMtpItu,
         "14 D2 04",
         {{"Transfer prohibited, transfer allowed message group", "TFM : H0 = 4"},
          {"Transfer prohibited signal", "TFP : H1 = 1"},
          {"DPC", "DPC = 1234"}}},
        {kMtpChina,
         "14 03 02 01",
         {{"Transfer prohibited signal", "TFP : H1 = 1"}, {"DPC", "DPC = 1-2-3"}}},
        {kMtpJapan,
         "00 14 D2 04",
         {{"Transfer prohibited signal", "TFP : H1 = 1"}, {"DPC", "DPC = 1234"}}},
        {kMtpItu,
         "23 D2 84",
         {{"Signalling traffic flow control message group", "FCM : H0 = 3"},
          {"Transfer controlled signal", "TFC : H1 = 2"},
          {"DPC", "DPC = 1234"},
          {"Congestion level", "2"}}},
        {kMtpAnsi,
         "23 03 02 01 02",
         {{"Transfer controlled signal", "TFC : H1 = 2"},
          {"DPC", "DPC = 1-2-3"},
          {"Congestion level", "2"}}},
        {kMtpAnsi,
         "44 03 02 01",
         {{"Transfer-cluster restricted signal", "TCR : H1 = 4"}, {"DPC", "DPC = 1-2-3"}}},
        {kMtpItu,
         "15 D2 04",
         {{"RSM for prohibited destination", "RST : H1 = 1"}, {"DPC", "DPC = 1234"}}},
        {kMtpAnsi, "15 03 02 01", {{"RSM for prohibited destination", "RSP : H1 = 1"}}},
        {kMtpAnsi,
         "25 03 02 01",
         {{"RSM for restricted destination ( national option)", "??? : H1 = 2"}}},
        {kMtpItu,
         "16",
         {{"MIM Management Inhibiting message group", "H0 = 6"},
          {"Link inhibit signal", "LIN : H1 = 1"},
          {"SLC", nullptr}}},
        {kMtpAnsi,
         "86 05",
         {{"Link remote inhibit test signal", "LRT : H1 = 8"}, {"SLC", "SLC = 5"}}},
        {kMtpItu,
         "11 05",
         {{"Change over and change back message group", "CHM : H0 = 1"},
          {"Changeover order signal", "COO : H1 = 1"},
          {"FSN, Forward sequence number ( for buffer retieval)", "FSN = .0000101, 5"}}},
        {kMtpItu,
         "31 01 02 03",
         {{"Extended changeover order signal", "XCO : H1 = 3"},
          {"FSN, Forward sequence number ( for buffer retieval)", "FSN = 197121"}}},
        // ANSI changeover: SLC in bits 0-3, the FSN from bit 4 on.
        {kMtpAnsi,
         "21 55 05",
         {{"Changeover acknowledgement", "COA : H1 = 2"},
          {"SLC", "SLC = 5"},
          {"FSN, Forward sequence number for last accepted MSU", "FSN = 85"}}},
        {kMtpAnsi,
         "41 55 34 12 0A",
         {{"Extended changeover acknowledgement", "XCA : H1 = 4"},
          {"FSN, Forward sequence number for last accepted MSU", "FSN = 10560325"}}},
        {kMtpItu,
         "61 2A",
         {{"Changeback acknowledgement", "CBA : H1 = 6"}, {"Changeback code", "42"}}},
        {kMtpAnsi, "51 55 05", {{"SLC", "SLC = 5"}, {"Changeback code", "85"}}},
        {kMtpItu,
         "12",
         {{"Emergency change over message group", "ECM : H0 = 2"},
          {"Emergency changeover order signal", "ECO : H1 = 1"}}},
        {kMtpItu,
         "17",
         {{"Traffic Restart Allowed message group", "TRM : H0 = 7"},
          {"Traffic Restart Allowed signal", "TRA : H1 = 1"}}},
        {kMtpAnsi,
         "27",
         {{"Traffic Restart message group", "TRM : H0 = 7"},
          {"Traffic Restart Waiting Signal", "TRW : H1 = 2"}}},
        {kMtpItu,
         "48 34 02",
         {{"Signalling data link connection order message group", "DLM : H0 = 8"},
          {"Connection not Possible signal", "CNP : H1 = 4"},
          {"Signalling Data Link Identity ( CIC or BIC)", "564"}}},
        {kMtpAnsi, "18 55 34 02", {{"Signalling Data Link Identity ( CIC or BIC)", "9029"}}},
        {kMtpItu,
         "1A D2 04 15",
         {{"UFC User part flow control message group", "H0 = 10"},
          {"User part unavailable signal", "UPU : H1 = 1"},
          {"DPC", "DPC = 1234"},
          {"User Part", "5, ISDN User Part (ISUP)"},
          {"Unavailability cause", "1, Unequipped remote user"}}},
        {kMtpItu,
         "1A D2 04 F9",
         {{"User Part", "9, Spare"}, {"Unavailability cause", "15, Spare"}}},
        {kMtpAnsi,
         "1A 03 02 01 2E",
         {{"DPC", "DPC = 3-2-1"},
          {"User Part", "14, Reserved for individual network use."},
          {"Unavailability cause", nullptr}}},
        {kMtpItu, "24", {{"Unknow message type", "H1 = 2"}, {"DPC", nullptr}}},
        {kMtpAnsi, "97", {{"Unknow message type", "H1 = 9"}}},
        {kMtpItu, "19 01 02", {{"Unknow message group", "H0 = 9"}}},
        {kMtpAnsi, "00", {{"Unknow message group", "H0 = 0"}}},
    };
    for (const NmCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.standard) + ": " + c.body);
        sink.Clear();
        SetStandard(c.standard);
        LoadMtp3(HexOctets(std::string(LabelHex(c.standard)) + " " + c.body));
        DecodeNm(qd, c.standard);
        for (const Expect& e : c.lines) {
            if (e.value == nullptr) {
                EXPECT_FALSE(Value(e.label).has_value()) << e.label;
            } else {
                EXPECT_EQ(Value(e.label), e.value) << e.label;
            }
        }
        EXPECT_EQ(CountLinesContaining("(MTPL3)"), static_cast<int>(Lines().size()));
        EXPECT_EQ(qd.GetProtocolName(), "");
    }
}

TEST_F(MtpNetworkManagement, HeadingsAndUnknownGroupEndTheMessage) {
    struct Case {
        int standard;
        const char* heading;
    };
    const Case cases[] = {
        {kMtpItu, "DATA - ITU-T - Signalling Network Management Messages:"},
        {kMtpChina, "DATA - China - Signalling Network Management Messages:"},
        {kMtpJapan, "DATA - Japan - Signalling Network Management Messages:"},
        {kMtpAnsi, "DATA - ANSI - Signalling Network Management Messages:"},
    };
    for (const Case& c : cases) {
        sink.Clear();
        SetStandard(c.standard);
        const char* body = c.standard == kMtpJapan ? "00 09" : "09";
        LoadMtp3(HexOctets(std::string(LabelHex(c.standard)) + " " + body));
        DecodeNm(qd, c.standard);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u) << c.heading;
        EXPECT_NE(lines[0].find(c.heading), std::string::npos);
        EXPECT_EQ(Value("Unknow message group"), "H0 = 9");
    }
}

TEST_F(MtpNetworkManagement, MessageEndingEarlyStopsAtTheMissingField) {
    struct Case {
        int standard;
        const char* body;
        const char* lastLinePresent;
        const char* missing;
    };
    const Case cases[] = {
        {kMtpItu, "", nullptr, "Unknow message group"},
        {kMtpItu, "14 D2", "Transfer prohibited signal", "DPC"},
        {kMtpAnsi, "23 03 02 01", "DPC", "Congestion level"},
        {kMtpAnsi, "41 55 34", "SLC", "FSN, Forward sequence number for last accepted MSU"},
        {kMtpItu, "1A D2 04", "DPC", "User Part"},
        {kMtpItu, "31 01 02", "Extended changeover order signal",
         "FSN, Forward sequence number ( for buffer retieval)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        sink.Clear();
        SetStandard(c.standard);
        LoadMtp3(HexOctets(std::string(LabelHex(c.standard)) + " " + c.body));
        // Octets beyond the message that would complete it.
        Load(qd.Get_SIFLastOctet() + 1, {0x04, 0x05, 0x06, 0x07});
        qd.Reset_arrayOctetAccounting(0, 40);
        DecodeNm(qd, c.standard);
        EXPECT_TRUE(HasLine("Error : Message ends before this field"));
        if (c.lastLinePresent != nullptr) {
            EXPECT_TRUE(Value(c.lastLinePresent).has_value());
        }
        EXPECT_FALSE(Value(c.missing).has_value());
        EXPECT_EQ(qd.Get_arrayOctetAccounting(qd.Get_SIFLastOctet() + 1), 0);
    }
}

// ---- Link test messages ----------------------------------------------------------

TEST_F(MtpNetworkManagement, LinkTestMessagesOfEachDecoder) {
    struct Case {
        int standard;
        const char* body;
        const char* heading;
        const char* message;
        const char* messageValue;
        const char* slc;  // nullptr: no SLC line
        const char* length;
        const char* pattern;
    };
    const Case cases[] = {
        {kMtpItu, "11 20 AA BB",
         "DATA - ITU-T - Signalling Network Testing and Manintenamnce Messages:",
         "Signalling Link Test Message", "SLTM : H1 = 1", nullptr, "2", "AABB"},
        {kMtpChina, "21 00",
         "DATA - China - Signalling Network Testing  and Manintenamnce Messages:",
         "Signalling Link Acknowledgement Test Message", "SLTA : H1 = 2", nullptr, "0", ""},
        {kMtpAnsi, "21 35 01 02 03",
         "DATA - ANSI - Signalling Network Testing And Maintenance Messages:",
         "Signalling Link Acknowledgement Test Message", "SLTA : H1 = 2", "5", "3", "010203"},
        {kMtpJapan, "77 11 10 0F",
         "DATA - TTC-T - Signalling Network Testing and Manintenamnce Messages:",
         "Signalling Link Test Message", "SLTM : H1 = 1", nullptr, "1", "0F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        sink.Clear();
        SetStandard(c.standard);
        LoadMtp3(HexOctets(std::string(LabelHex(c.standard)) + " " + c.body));
        const int last = LastLabelOctet(c.standard);
        if (c.standard == kMtpAnsi) {
            DecodeAnsiSignallingTest(qd, UserPartOf(qd, last));
        } else if (c.standard == kMtpJapan) {
            DecodeTtcSignallingTest(qd, UserPartOf(qd, last));
        } else {
            DecodeItuSignallingTest(qd, UserPartOf(qd, last));
        }
        EXPECT_TRUE(HasLine(c.heading));
        EXPECT_EQ(Value("Signalling Link Test Message Group"), "SLT : H0 = 1");
        EXPECT_EQ(Value(c.message), c.messageValue);
        if (c.slc != nullptr) {
            EXPECT_EQ(Value("SLC"), c.slc);
        } else {
            EXPECT_FALSE(Value("SLC").has_value());
        }
        EXPECT_EQ(Value("Length Indicator"), c.length);
        EXPECT_EQ(Value("Test pattern"), c.pattern);
    }
}

TEST_F(MtpNetworkManagement, LinkTestUnknownCodesAndShortPattern) {
    SetStandard(kMtpItu);
    LoadMtp3(HexOctets("81 01 02 03 04 12"));
    DecodeItuSignallingTest(qd, UserPartOf(qd, 6));
    EXPECT_EQ(Value("Unknow message group"), "H0 = 2");

    sink.Clear();
    LoadMtp3(HexOctets("81 01 02 03 04 31 00"));
    DecodeItuSignallingTest(qd, UserPartOf(qd, 6));
    EXPECT_EQ(Value("Unknow message type"), "H1 = 3");
    EXPECT_FALSE(Value("Length Indicator").has_value());

    // A length indicator of 4 with two pattern octets present.
    sink.Clear();
    LoadMtp3(HexOctets("81 01 02 03 04 11 40 AA BB"));
    Load(qd.Get_SIFLastOctet() + 1, {0xCC, 0xDD});
    DecodeItuSignallingTest(qd, UserPartOf(qd, 6));
    EXPECT_EQ(Value("Length Indicator"), "4");
    EXPECT_TRUE(HasLine("Error : Message ends before this field"));
    EXPECT_FALSE(Value("Test pattern").has_value());
}

// ---- Checked against tshark on text2pcap fixtures ----------------------------------

TEST_F(MtpNetworkManagement, FieldsMatchTsharkOnFixtures) {
    if (!TsharkAvailable() || !Text2pcapAvailable()) GTEST_SKIP() << "tshark or text2pcap absent";
    struct Fixture {
        int standard;
        const char* body;
    };
    const Fixture itu[] = {{kMtpItu, "14 D2 04"},    {kMtpItu, "23 D2 84"},
                           {kMtpItu, "1A D2 04 25"}, {kMtpItu, "11 05"},
                           {kMtpItu, "31 01 02 03"}, {kMtpItu, "51 2A"},
                           {kMtpItu, "18 34 02"}};
    const Fixture ansi[] = {{kMtpAnsi, "11 55 05"},       {kMtpAnsi, "31 55 34 12 0A"},
                            {kMtpAnsi, "51 55 05"},       {kMtpAnsi, "18 55 34 02"},
                            {kMtpAnsi, "23 03 02 01 02"}, {kMtpAnsi, "16 0B"}};
    const std::vector<std::string> fields{"mtp3mg.h0",   "mtp3mg.h1",    "mtp3mg.fsn",
                                          "mtp3mg.cbc",  "mtp3mg.link",  "mtp3mg.status",
                                          "mtp3mg.user", "mtp3mg.cause", "mtp3mg.slc"};
    int checked = 0;
    for (const auto& [set, option] :
         {std::pair{std::span<const Fixture>(itu), std::string()},
          std::pair{std::span<const Fixture>(ansi), std::string("-o mtp3.standard:ANSI")}}) {
        std::vector<std::vector<std::uint8_t>> packets;
        for (const Fixture& f : set) {
            packets.push_back(HexOctets(std::string(LabelHex(f.standard)) + " " + f.body));
        }
        const std::string path = UniqueTempPath("mtp3mg_fixture.pcap");
        ASSERT_TRUE(WriteWithText2pcap(packets, 141, path));
        const auto rows = TsharkFields(path, fields, option);
        ASSERT_TRUE(rows.has_value());
        ASSERT_EQ(rows->size(), set.size());
        for (std::size_t k = 0; k < set.size(); ++k) {
            SCOPED_TRACE(set[k].body);
            const auto& row = (*rows)[k];
            sink.Clear();
            SetStandard(set[k].standard);
            LoadMtp3(packets[k]);
            DecodeNm(qd, set[k].standard);
            auto number = [](const std::string& text) { return std::stoll(text, nullptr, 0); };
            if (!row[2].empty()) {
                const std::string fsn =
                    *Value(set[k].standard == kMtpAnsi
                               ? "FSN, Forward sequence number for last accepted MSU"
                               : "FSN, Forward sequence number ( for buffer retieval)");
                EXPECT_EQ(std::stoll(fsn.substr(fsn.rfind(' ') + 1)), number(row[2]));
            }
            if (!row[3].empty()) {
                EXPECT_EQ(Value("Changeback code"), std::to_string(number(row[3])));
            }
            if (!row[4].empty()) {
                EXPECT_EQ(Value("Signalling Data Link Identity ( CIC or BIC)"),
                          std::to_string(number(row[4])));
            }
            if (!row[5].empty()) {
                EXPECT_EQ(Value("Congestion level"), std::to_string(number(row[5])));
            }
            if (!row[6].empty()) {
                EXPECT_EQ(Value("User Part")->substr(0, Value("User Part")->find(',')),
                          std::to_string(number(row[6])));
            }
            if (!row[7].empty()) {
                EXPECT_EQ(Value("Unavailability cause")->substr(0, 1),
                          std::to_string(number(row[7])));
            }
            if (!row[8].empty()) {
                EXPECT_EQ(Value("SLC"), "SLC = " + std::to_string(number(row[8])));
            }
            ++checked;
        }
    }
    std::filesystem::remove(UniqueTempPath("mtp3mg_fixture.pcap"));
    EXPECT_EQ(checked, 13);
}

}  // namespace
}  // namespace quorvan::testsupport

namespace quorvan::testsupport {
namespace {

// The hub picks these decoders by the user words of the service-indicator table.
TEST_F(MtpNetworkManagement, HubHandsManagementAndTestMessagesToTheirDecoders) {
    struct Case {
        int standard;
        int si;
        const char* word;
        const char* body;
        const char* heading;
    };
    const Case cases[] = {
        {kMtpItu, 0, "SNMM", "14 D2 04", "DATA - ITU-T - Signalling Network Management Messages:"},
        {kMtpAnsi, 0, "SNMM", "14 03 02 01",
         "DATA - ANSI - Signalling Network Management Messages:"},
        {kMtpJapan, 0, "SNMM", "00 14 D2 04",
         "DATA - Japan - Signalling Network Management Messages:"},
        {kMtpItu, 1, "SNTMM", "11 00",
         "DATA - ITU-T - Signalling Network Testing and Manintenamnce Messages:"},
        {kMtpAnsi, 2, "SNTMM", "11 00",
         "DATA - ANSI - Signalling Network Testing And Maintenance Messages:"},
        {kMtpJapan, 1, "SNTMM", "00 11 00",
         "DATA - TTC-T - Signalling Network Testing and Manintenamnce Messages:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        sink.Clear();
        SetStandard(c.standard);
        qd.SetMtp3SiUser(c.standard, c.si, c.word);
        auto message = HexOctets(std::string(LabelHex(c.standard)) + " " + c.body);
        message[0] = static_cast<std::uint8_t>(0x80 | c.si);
        LoadMtp3(message);
        qd.DecodeMessageOctets(0, -1, 0, 0, 0);
        EXPECT_TRUE(HasLine(c.heading));
        EXPECT_FALSE(HasLine("Error : "));
        EXPECT_FALSE(HasLine("WARNING : Some octets not read"));
        EXPECT_TRUE(HasLine("END - DATA."));
    }
}

}  // namespace
}  // namespace quorvan::testsupport

namespace quorvan::testsupport {
namespace {

// Every management and test message cut at every length: nothing beyond the
// last SIF octet is read, whatever the label and the message promise.
TEST_F(MtpNetworkManagement, CutMessagesAreNeverReadPastTheSif) {
    struct Case {
        int standard;
        const char* body;
        bool test;  // a link test message
    };
    const Case cases[] = {
        {kMtpItu, "1A D2 04 15", false},
        {kMtpItu, "31 01 02 03", false},
        {kMtpItu, "23 D2 84", false},
        {kMtpItu, "48 34 02", false},
        {kMtpChina, "1A 03 02 01 15", false},
        {kMtpJapan, "00 1A D2 04 15", false},
        {kMtpAnsi, "41 55 34 12 0A", false},
        {kMtpAnsi, "18 55 34 02", false},
        {kMtpAnsi, "1A 03 02 01 2E", false},
        {kMtpAnsi, "23 03 02 01 02", false},
        {kMtpItu, "11 F0 01 02 03 04 05", true},
        {kMtpAnsi, "21 35 01 02 03", true},
        {kMtpJapan, "00 11 30 01 02 03", true},
        {kMtpChina, "11 20 AA BB", true},
    };
    for (const Case& c : cases) {
        const auto full = HexOctets(std::string(LabelHex(c.standard)) + " " + c.body);
        for (std::size_t size = 1; size <= full.size(); ++size) {
            SCOPED_TRACE(std::string(c.body) + " cut to " + std::to_string(size));
            sink.Clear();
            qd.ClearMessageBuffer();
            std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<long>(size));
            SetStandard(c.standard);
            LoadMtp3(cut);
            // What lies after the message would complete it.
            Load(qd.Get_SIFLastOctet() + 1,
                 std::vector<std::uint8_t>(full.begin() + static_cast<long>(size), full.end()));
            qd.Reset_arrayOctetAccounting(0, 100);
            const int e = c.standard == kMtpAnsi
                              ? DecodeAnsiRoutingLabel(qd, Msu(), SifLengthOf(qd), qd.GetMTPData())
                              : DecodeRoutingLabel(qd, Msu(), SifLengthOf(qd), qd.GetMTPData());
            if (c.test) {
                if (c.standard == kMtpAnsi) {
                    DecodeAnsiSignallingTest(qd, UserPartOf(qd, e));
                } else if (c.standard == kMtpJapan) {
                    DecodeTtcSignallingTest(qd, UserPartOf(qd, e));
                } else {
                    DecodeItuSignallingTest(qd, UserPartOf(qd, e));
                }
            } else {
                DecodeNm(qd, c.standard);
            }
            for (int k = qd.Get_SIFLastOctet() + 1; k < 40; ++k) {
                ASSERT_EQ(qd.Get_arrayOctetAccounting(k), 0) << k;
            }
            if (size < full.size()) {
                EXPECT_TRUE(HasLine("Error : ")) << sink.Text();
            }
        }
    }
}

}  // namespace
}  // namespace quorvan::testsupport
