#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/transport/MtpTestFixture.h"
#include "tests/transport/support/PcapTestReader.h"
#include "transport/mtp/Mtp2.h"

namespace quorvan::testsupport {
namespace {

class Mtp2 : public MtpDecoderTest {
  protected:
    static constexpr int kFirst = 2;

    // Decodes the signal unit through the hub, as raw-decode input does; the
    // MSU is handed on as a view, so no cell of the unit is written.
    void DecodeUnit(const std::vector<std::uint8_t>& unit) {
        Load(kFirst, unit);
        qd.DecodeMessageOctets(kFirst, -1, 30, 0, static_cast<int>(unit.size()) - 1);
        for (std::size_t k = 0; k < unit.size(); ++k) {
            EXPECT_EQ(qd.GetArrayByte(kFirst + static_cast<int>(k)), unit[k]) << k;
        }
    }

    // An MSU: the header octets, SIO 0x83, an ITU-T label (DPC 1234, OPC
    // 5678, SLS 9) and filler up to sifOctets, then the check octets.
    static std::vector<std::uint8_t> Unit(std::vector<std::uint8_t> header, int sifOctets,
                                          bool withCheck = true) {
        std::vector<std::uint8_t> unit = std::move(header);
        const std::vector<std::uint8_t> label{0x83, 0xD2, 0x84, 0x8B, 0x95};
        unit.insert(unit.end(), label.begin(), label.end());
        for (int k = 4; k < sifOctets; ++k) unit.push_back(static_cast<std::uint8_t>(k));
        if (withCheck) {
            unit.push_back(0x12);
            unit.push_back(0x34);
        }
        return unit;
    }

    // The SIF octet count of the MSU the hub was handed.
    int HandedOnSifOctets() { return qd.GetMTPData().totalSifOctets; }
};

TEST_F(Mtp2, ItuUnitIsPrintedAndItsMsuHandedOn) {
    SetStandard(kMtpItu);
    DecodeUnit(Unit({0x85, 0x83, 0x14}, 19));
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_NE(lines[0].find("(MTP2)"), std::string::npos);
    EXPECT_NE(lines[0].find("ITU MTP2"), std::string::npos);
    EXPECT_EQ(Value("BSN"), "5");
    EXPECT_EQ(Value("FSN"), "3");
    EXPECT_EQ(Value("LI"), "20");
    EXPECT_EQ(Value("CK"), "4660");
    EXPECT_EQ(HandedOnSifOctets(), 19);
    EXPECT_EQ(Value("Total Number of SIF octets/MSU (excl SIO)"), "0x0013, 19");
    EXPECT_EQ(Value("DPC, Destination Point Code"), "1234");
    EXPECT_EQ(qd.GetMTPData().ituOpc, 5678);
}

TEST_F(Mtp2, FillInAndLinkStatusUnitsEndAtTheHeader) {
    struct Case {
        int standard;
        std::vector<std::uint8_t> unit;
        int mtp2Lines;  // lines with the MTP2 fields
    };
    const Case cases[] = {
        {kMtpItu, {0x85, 0x83, 0x00, 0xAB, 0xCD}, 5},
        {kMtpAnsi, {0x85, 0x83, 0x00, 0xAB, 0xCD}, 0},
        {kMtpItu, {0x85, 0x83, 0x01, 0x04, 0xAB, 0xCD}, 5},
        // A link status unit with a two-octet status field.
        {kMtpItu, {0x85, 0x83, 0x02, 0x04, 0x00, 0xAB, 0xCD}, 5},
        {kMtpChina, {0x85, 0x83, 0x02, 0x04, 0x00, 0xAB, 0xCD}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.standard) + " LI " + std::to_string(c.unit[2]));
        sink.Clear();
        SetStandard(c.standard);
        qd.SetOctetDecimal(kFirst + 1, 0x83);
        DecodeUnit(c.unit);
        EXPECT_EQ(CountLinesContaining("BSN") + CountLinesContaining("FSN") +
                      CountLinesContaining("LI ") + CountLinesContaining("CK") +
                      CountLinesContaining("ITU MTP2"),
                  c.mtp2Lines);
        EXPECT_FALSE(HasLine("Routing Label"));
        EXPECT_EQ(qd.GetArrayByte(kFirst + 1), 0x83);  // no length written
    }
}

TEST_F(Mtp2, LongFrameRuleUnderItuOnly) {
    // 80 octets: header, SIO and 76 SIF octets, LI 63, no check octets.
    const auto unit = Unit({0x85, 0x83, 0x3F}, 76, false);
    ASSERT_EQ(unit.size(), 80u);
    SetStandard(kMtpItu);
    DecodeUnit(unit);
    EXPECT_EQ(HandedOnSifOctets(), 76);
    EXPECT_EQ(Value("LI"), "63");
    EXPECT_FALSE(Value("CK").has_value());

    sink.Clear();
    SetStandard(kMtpChina);
    DecodeUnit(unit);
    EXPECT_EQ(HandedOnSifOctets(), 62);
}

TEST_F(Mtp2, AnnexAFormat) {
    qd.SetMtp2Type(2);
    SetStandard(kMtpItu);
    DecodeUnit(Unit({0x05, 0x81, 0x03, 0x82, 0x14, 0x00}, 19));
    EXPECT_TRUE(HasLine("ITU MTP2 ANNEX A"));
    EXPECT_EQ(Value("BSN"), "261");
    EXPECT_EQ(Value("FSN"), "515");
    EXPECT_EQ(Value("LI"), "20");
    EXPECT_EQ(Value("CK"), "4660");
    EXPECT_EQ(HandedOnSifOctets(), 19);

    // Under ANSI the unit keeps the three-octet header.
    sink.Clear();
    SetStandard(kMtpAnsi);
    std::vector<std::uint8_t> ansi{0x85, 0x83, 0x0B, 0x83, 1, 2,  3,    4,
                                   5,    6,    7,    8,    9, 10, 0x12, 0x34};
    DecodeUnit(ansi);
    EXPECT_FALSE(HasLine("ANNEX A"));
    EXPECT_EQ(HandedOnSifOctets(), 10);
    EXPECT_EQ(Value("DPC, Destination Point Code"), "3-2-1");
}

TEST_F(Mtp2, LengthIndicatorBeyondTheUnitStops) {
    SetStandard(kMtpItu);
    // LI 20, but only 10 SIO and SIF octets follow the header.
    auto unit = Unit({0x85, 0x83, 0x14}, 9, false);
    DecodeUnit(unit);
    EXPECT_TRUE(HasLine("Error : LI exceeds the octets of the signal unit"));
    EXPECT_FALSE(HasLine("Routing Label"));
    EXPECT_EQ(qd.GetArrayByte(kFirst + 1), 0x83);

    sink.Clear();
    Load(kFirst, {0x85, 0x83});
    qd.DecodeMessageOctets(kFirst, -1, 30, 0, 1);
    EXPECT_TRUE(HasLine("Error : Signal unit shorter than its MTP2 header"));
    EXPECT_FALSE(Value("BSN").has_value());
}

TEST_F(Mtp2, CorpusUnitsMatchTshark) {
    const std::string folder = CorpusCaptureFolder();
    if (folder.empty()) GTEST_SKIP() << CorpusAbsent();
    if (!TsharkAvailable()) GTEST_SKIP() << "tshark absent";
    const std::string path = folder + "/derived_isup_mtp2.pcap";
    const auto packets = ReadCaptureFile(path);
    const auto rows = TsharkFields(path, {"mtp2.bsn", "mtp2.fsn", "mtp2.li", "mtp3.opc", "mtp3.dpc",
                                          "mtp3.sls", "mtp3.network_indicator"});
    ASSERT_TRUE(packets && rows);
    ASSERT_EQ(packets->size(), rows->size());
    ASSERT_FALSE(packets->empty());
    SetStandard(kMtpItu);
    for (std::size_t k = 0; k < packets->size(); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k + 1));
        const auto& row = (*rows)[k];
        sink.Clear();
        DecodeUnit((*packets)[k].octets);
        EXPECT_EQ(Value("BSN"), row[0]);
        EXPECT_EQ(Value("FSN"), row[1]);
        EXPECT_EQ(Value("LI"), row[2]);
        const MTPData& mtp = qd.GetMTPData();
        EXPECT_EQ(std::to_string(mtp.ituOpc), row[3]);
        EXPECT_EQ(std::to_string(mtp.ituDpc), row[4]);
        EXPECT_EQ(std::to_string(mtp.sls), row[5]);
        EXPECT_EQ(mtp.ni, std::stoi(row[6], nullptr, 0));
        EXPECT_FALSE(HasLine("Error : "));
    }
}

}  // namespace
}  // namespace quorvan::testsupport
