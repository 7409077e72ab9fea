#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/transport/MtpTestFixture.h"
#include "tests/transport/support/PcapTestReader.h"
#include "transport/mtp/Mtp3Common.h"
#include "transport/mtp/Mtp3RoutingLabel.h"
#include "transport/mtp/MtpNetworkManagement.h"

namespace quorvan::testsupport {
namespace {

using Mtp3RoutingLabel = MtpDecoderTest;

int Decode(QuorvanDecoder& qd, int standard) {
    return standard == kMtpAnsi
               ? DecodeAnsiRoutingLabel(qd, MsuOf(qd), SifLengthOf(qd), qd.GetMTPData())
               : DecodeRoutingLabel(qd, MsuOf(qd), SifLengthOf(qd), qd.GetMTPData());
}

struct LabelCase {
    int standard;
    std::vector<std::uint8_t> message;  // SIO and SIF
    const char* heading;
    const char* dpc;
    const char* opc;
    const char* sls;
    int lastLabelOctet;
    int storedDpc;
    int storedOpc;
};

TEST_F(Mtp3RoutingLabel, PointCodesAndSlsOfEachStandard) {
    const LabelCase cases[] = {
        // DPC 1234, OPC 5678, SLS 9 in the 14-bit layout.
        {kMtpItu,
         {0x83, 0xD2, 0x84, 0x8B, 0x95, 0x00},
         "ITU-T - MTP Routing Label :",
         "1234",
         "5678",
         "9",
         6,
         1234,
         5678},
        {kMtpChina,
         {0x83, 0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0x0A, 0x00},
         "China - MTP Routing Label :",
         "1-2-3  (66051)",
         "4-5-6  (263430)",
         "10",
         9,
         66051,
         263430},
        {kMtpJapan,
         {0x83, 0x02, 0x01, 0x04, 0x03, 0xF5, 0x00},
         "Japan - TTC Routing Label :",
         "258",
         "772",
         "5",
         7,
         258,
         772},
        {kMtpAnsi,
         {0x83, 0x03, 0x02, 0x01, 0x06, 0x05, 0x04, 0x0A, 0x00},
         "ANSI - MTP Routing Label :",
         "1-2-3",
         "4-5-6",
         "10",
         9,
         66051,
         263430},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.heading);
        sink.Clear();
        SetStandard(c.standard);
        LoadMtp3(c.message);
        EXPECT_EQ(Decode(qd, c.standard), c.lastLabelOctet);
        EXPECT_TRUE(HasLine(c.heading));
        EXPECT_EQ(Value("DPC, Destination Point Code"), c.dpc);
        EXPECT_EQ(Value("OPC, Origination Point Code"), c.opc);
        EXPECT_EQ(Value("SLS"), c.sls);
        EXPECT_EQ(Value("SIO, Service Information Octet"), "10000011, 0x83, 131");
        EXPECT_EQ(Value("Service Indicator"), "....0011, 3, SCCP");
        // Every label line carries the MTPL3 marker; the name is cleared after.
        EXPECT_EQ(CountLinesContaining("(MTPL3)"), static_cast<int>(Lines().size()));
        EXPECT_EQ(qd.GetProtocolName(), "");

        const MTPData& mtp = qd.GetMTPData();
        EXPECT_EQ(mtp.si, 3);
        int si, ni, mp, sls, opc, dpc;
        qd.GetMTPL3Paramaters(si, ni, mp, sls, opc, dpc);
        EXPECT_EQ(dpc, c.storedDpc);
        EXPECT_EQ(opc, c.storedOpc);
        EXPECT_EQ(ni, 2);
        EXPECT_EQ(std::to_string(sls), c.sls);
    }
}

TEST_F(Mtp3RoutingLabel, LengthLineAndSioFields) {
    SetStandard(kMtpItu);
    std::vector<std::uint8_t> msg(20, 0x11);
    msg[0] = 0x03;  // NI 0, SI 3
    LoadMtp3(msg);
    Decode(qd, kMtpItu);
    EXPECT_EQ(Value("Total Number of SIF octets/MSU (excl SIO)"), "0x0013, 19");
    EXPECT_EQ(Value("Sub-Service Field (SSF)"), "0000...., 0");
    EXPECT_EQ(Value("Spare"), "..00...., 0");
    EXPECT_EQ(Value("NI, Network Indicator"), "00......, 0, International Network");
    EXPECT_EQ(Value("Destination Signalling Point"), "0-" + *Value("DPC, Destination Point Code"));
    // The dump of SIO and SIF leaves the SIF octets to the user part.
    EXPECT_EQ(qd.Get_arrayOctetAccounting(10), 0);
}

TEST_F(Mtp3RoutingLabel, NetworkIndicatorAndSlsTexts) {
    struct Case {
        int standard;
        std::uint8_t sio;
        const char* priorityLabel;
        const char* priorityValue;
        const char* niValue;
        const char* slsLabel;
    };
    const Case cases[] = {
        {kMtpItu, 0x93, "Message Priority", "..01...., 1, 0-Lowest, 3-Highest",
         "10......, 2, National Indicator", "SLS"},
        {kMtpItu, 0xC1, "Spare", "..00...., 0", "11......, 3, Reserved for national use", "SLC"},
        {kMtpItu, 0x42, "Spare", "..00...., 0", "01......, 1, Spare (for international use only)",
         "SLC"},
        {kMtpJapan, 0x03, "Spare", "..00...., 0", "00......, 0, National Indicator", "SLS"},
        {kMtpJapan, 0x81, "Message Priority", "..00...., 0, 0-Lowest, 3-Highest",
         "10......, 2, Spare", "SLC"},
        {kMtpAnsi, 0x81, "Message Priority", "..00...., 0, 0-Lowest, 3-Highest",
         "10......, 2, National Indicator", "SLS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.niValue);
        sink.Clear();
        SetStandard(c.standard);
        LoadMtp3({c.sio, 1, 2, 3, 4, 5, 6, 7, 8});
        Decode(qd, c.standard);
        EXPECT_EQ(Value(c.priorityLabel), c.priorityValue);
        EXPECT_EQ(Value("NI, Network Indicator"), c.niValue);
        EXPECT_TRUE(Value(c.slsLabel).has_value());
    }
}

TEST_F(Mtp3RoutingLabel, TupLabelLeavesTheLastOctetToTheCircuitCode) {
    SetStandard(kMtpItu);
    qd.GetMTPData().sls = 7;
    LoadMtp3({0x84, 0xD2, 0x84, 0x8B, 0x95, 0x01});
    EXPECT_EQ(Decode(qd, kMtpItu), 6);
    EXPECT_FALSE(Value("SLS").has_value());
    EXPECT_FALSE(Value("SLC").has_value());
    EXPECT_EQ(qd.GetMTPData().sls, 7);
    EXPECT_EQ(Value("OPC, Origination Point Code"), "5678");
}

TEST_F(Mtp3RoutingLabel, ServiceIndicatorNamesByColumn) {
    SetStandard(kMtpAnsi);
    LoadMtp3({0x8E, 1, 2, 3, 4, 5, 6, 7});
    Decode(qd, kMtpAnsi);
    EXPECT_EQ(Value("Service Indicator"), "....1110, 14, GCP, Gateway Control Protocol.");
    EXPECT_EQ(GetServiceIndicatorName(qd, 14), "Reserved for individual network use.");
    EXPECT_EQ(GetServiceIndicatorName(qd, 9), "Broadband ISDN User Part (ISUP)");
    EXPECT_EQ(GetServiceIndicatorName(qd, 16), "Unknown User Part");
    SetStandard(kMtpChina);
    EXPECT_EQ(GetServiceIndicatorName(qd, 9), "Spare");
    EXPECT_EQ(GetServiceIndicatorName(qd, 13), "BICC, Bearer Independent Call Control Protocol");
    SetStandard(7);
    EXPECT_EQ(GetServiceIndicatorName(qd, 3), "Unknown User Part");
}

TEST_F(Mtp3RoutingLabel, SifShorterThanTheLabelStopsWithAnError) {
    const int standards[] = {kMtpItu, kMtpChina, kMtpJapan, kMtpAnsi};
    for (int standard : standards) {
        SCOPED_TRACE(standard);
        sink.Clear();
        SetStandard(standard);
        LoadMtp3({0x83, 0x01, 0x02, 0x03});
        // Octets past the message that must not be taken for the label.
        Load(6, {0x55, 0x55, 0x55, 0x55, 0x55});
        EXPECT_EQ(Decode(qd, standard), 5);
        EXPECT_TRUE(HasLine("Error : Routing label exceeds the SIF octets"));
        EXPECT_FALSE(Value("DPC, Destination Point Code").has_value());
        EXPECT_EQ(qd.Get_arrayOctetAccounting(6), 0);
    }
}

// A 24-bit label of a link-layer trace log: DPC 258, OPC 515, SLS 10.
const std::vector<std::uint8_t> k24BitMessage{0x83, 0x02, 0x01, 0x00, 0x03, 0x02,
                                              0x00, 0x0A, 0xAA, 0xBB, 0xCC};

TEST_F(Mtp3RoutingLabel, Ss7trace24BitLabelBecomesItuLabelUnderItu) {
    SetStandard(kMtpItu);
    qd.SetSs7trace24BitRoutingLabelStatus(true);
    LoadMtp3(k24BitMessage);
    EXPECT_EQ(Decode(qd, kMtpItu), 6);
    EXPECT_TRUE(HasLine("ss7trace 24bit - MTP Routing Label :"));
    EXPECT_EQ(Value("DPC, Destination Point Code"), "0-1-2  (258)");
    EXPECT_EQ(qd.GetMtp3Standard(), kMtpItu);
    // ITU-T label in place, user part moved three octets down.
    const std::vector<int> expected{0x83, 0x02, 0xC1, 0x80, 0xA0, 0xAA, 0xBB, 0xCC};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(qd.GetArrayByte(2 + static_cast<int>(k)), expected[k]) << k;
    }
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 7);
    EXPECT_EQ(qd.Get_SIFLastOctet(), 9);
    int si, ni, mp, sls, opc, dpc;
    qd.GetMTPL3Paramaters(si, ni, mp, sls, opc, dpc);
    EXPECT_EQ(dpc, 258);
    EXPECT_EQ(opc, 515);
}

TEST_F(Mtp3RoutingLabel, Ss7trace24BitLabelStaysUnderChina) {
    SetStandard(kMtpChina);
    qd.SetSs7trace24BitRoutingLabelStatus(true);
    LoadMtp3(k24BitMessage);
    EXPECT_EQ(Decode(qd, kMtpChina), 9);
    EXPECT_TRUE(HasLine("ss7trace 24bit - MTP Routing Label :"));
    EXPECT_EQ(qd.GetArrayByte(3), 0x02);
    EXPECT_EQ(qd.GetArrayByte(10), 0xAA);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), 10);
    EXPECT_EQ(qd.GetMtp3Standard(), kMtpChina);
}

// ---- Checked against tshark on the corpus MTP3 captures ---------------------------

int Number(const std::string& text) {
    return text.empty() ? -1 : std::stoi(text, nullptr, 0);
}

TEST_F(Mtp3RoutingLabel, CorpusLabelsMatchTshark) {
    const std::string folder = CorpusCaptureFolder();
    if (folder.empty()) GTEST_SKIP() << CorpusAbsent();
    if (!TsharkAvailable()) GTEST_SKIP() << "tshark absent";
    int compared = 0;
    for (const char* name : {"derived_isup_mtp3.pcap", "derived_mtp3_from_pcapr_m2pa.pcap"}) {
        const std::string path = folder + "/" + name;
        const auto packets = ReadCaptureFile(path);
        const auto rows = TsharkFields(
            path, {"mtp3.service_indicator", "mtp3.network_indicator", "mtp3.opc", "mtp3.dpc",
                   "mtp3.sls", "mtp3mg.test.length", "mtp3mg.test_pattern"});
        ASSERT_TRUE(packets && rows) << name;
        ASSERT_EQ(packets->size(), rows->size()) << name;
        for (std::size_t k = 0; k < packets->size(); ++k) {
            SCOPED_TRACE(std::string(name) + " frame " + std::to_string(k + 1));
            const auto& row = (*rows)[k];
            sink.Clear();
            SetStandard(kMtpItu);
            LoadMtp3((*packets)[k].octets);
            const int e = DecodeRoutingLabel(qd, Msu(), SifLengthOf(qd), qd.GetMTPData());
            const MTPData& mtp = qd.GetMTPData();
            EXPECT_EQ(mtp.si, Number(row[0]));
            EXPECT_EQ(mtp.ni, Number(row[1]));
            EXPECT_EQ(mtp.ituOpc, Number(row[2]));
            EXPECT_EQ(mtp.ituDpc, Number(row[3]));
            EXPECT_EQ(mtp.sls, Number(row[4]));
            if (mtp.si == 1) {
                DecodeItuSignallingTest(qd, UserPartOf(qd, e));
                EXPECT_EQ(Value("Length Indicator"), row[5]);
                std::string pattern = row[6];
                for (char& ch : pattern) ch = static_cast<char>(std::toupper(ch));
                EXPECT_EQ(Value("Test pattern"), pattern);
            }
            ++compared;
        }
    }
    EXPECT_EQ(compared, 45);
}

}  // namespace
}  // namespace quorvan::testsupport
