// Information elements in H.248 properties: the user service information
// (Q.931 bearer capability), the Q.765.5 codec, the GSM channel coding, the
// transmission medium requirement and the PLMN bearer capability, and the
// message buffer left as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/QuorvanDecoder.h"
#include "paraminterp/gcp/GcpValueTexts.h"
#include "script/QuorvanScriptHost.h"
#include "tests/paraminterp/gcp/GcpFixture.h"

namespace paraminterptest {
namespace {

class GcpElements : public GcpFixture {
  protected:
    using ValueDecoder = void (*)(quorvan::DecodeContext&, std::string_view);
    GcpLines Lines(ValueDecoder decode, const std::string& value) {
        sink.Clear();
        decode(qd, value);
        return PrintedLines(sink.Text());
    }
    // The headers of the octets printed ("3", "4" ...), in order.
    static std::vector<std::string> OctetsOf(const GcpLines& lines) {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (const auto at = line.find(", Octet-"); at != std::string::npos)
                out.push_back(line.substr(at + 8));
        return out;
    }
};

using OctetNames = std::vector<std::string>;

TEST_F(GcpElements, UserServiceInformationSpeech) {
    const auto lines = Lines(quorvan::DecodeGcpBearerCapability, "04038090A3");
    EXPECT_EQ(OctetsOf(lines), (OctetNames{"3", "4", "5"}));
    EXPECT_EQ(LabelValue(lines, ""), " 10000000, 0x80, Octet-3");
    EXPECT_EQ(LabelValue(lines, "Ext ind (ext) (H)"), " 1......., 1, last octet");
    EXPECT_EQ(LabelValue(lines, "Coding standard (GF)"),
              " .00....., 0, ITU-T standardized coding as described below");
    EXPECT_EQ(LabelValue(lines, "Information transfer capability (EDCBA)"), " ...00000, 0, Speech");
    EXPECT_EQ(LabelValue(lines, "Transfer mode (GF)"), " .00....., 0, Circuit mode");
    EXPECT_EQ(LabelValue(lines, "Information transfer rate (EDCBA)"), " ...10000, 16, 64 kbit/s");
    EXPECT_EQ(LabelValue(lines, "User information layer 1 protocol (EDCBA)"),
              " ...00011, 3, Recommendation G.711 A-law");
    EXPECT_EQ(LabelValue(lines, "Layer 1 Idenntity (GF)"), " .01....., 1, Layer 1 Identity");
}

TEST_F(GcpElements, UserServiceInformationOctetsByCondition) {
    struct Case {
        const char* value;
        OctetNames octets;
    };
    const Case cases[] = {
        {"04038898 05", {"3", "4", "4.1"}},
        {"04048898 0521", {"3", "4", "4.1", "5"}},
        {"040B889021483A5BD142660C8C",
         {"3", "4", "5", "5a", "5b", "5c", "5d", "6", "7", "7a", "7b"}},
        {"0405889021C842", {"3", "4", "5", "5a", "6"}},
        {"040488902142", {"3", "4", "5", "5a"}},
        {"0409889021", {"3", "4", "5"}},  // the length says more than there is
        // Octets 5 and 6 are optional: the layer identification says which
        // octet comes (packet mode without layer 1, speech without layer 2).
        {"040488C0C6E6", {"3", "4", "6", "7"}},
        {"04048090A3E6", {"3", "4", "5", "7"}},
        {"0403889866", {"3", "4", "4.1"}},
        {"04048898 05E6", {"3", "4", "4.1", "7"}},
        {"040180", {"3"}},
        {"0400", {}},
        {"0420889021", {}},
        {"0A03889021", {}},
    };
    for (const Case& c : cases) {
        std::string value = c.value;
        std::erase(value, ' ');
        EXPECT_EQ(OctetsOf(Lines(quorvan::DecodeGcpBearerCapability, value)), c.octets) << c.value;
    }
    const auto lines = Lines(quorvan::DecodeGcpBearerCapability, "040B889021483A5BD142660C8C");
    EXPECT_EQ(LabelValue(lines, "Rate multiplier (HGFEDCBA)"), "<none>");
    EXPECT_EQ(LabelValue(lines, "User rate (EDCBA)"),
              " ...01000, 8, 9.6 kbit/s Recommendation X.1");
    EXPECT_EQ(LabelValue(lines, "Intermediate rate (GF)"), " .01....., 1, 8 kbit/s");
    EXPECT_EQ(LabelValue(lines, "Flow control on reception (Rx) (B)"),
              " ......1., 1, Can accept data with flow control mechanism (i.e. sender does "
              "support this optional procedure)");
    EXPECT_EQ(LabelValue(lines, "Spare (A)"), " .......0, 0, Spare");
    EXPECT_EQ(LabelValue(lines, "Parity information (CBA)"), " .....011, 3, None");
    EXPECT_EQ(LabelValue(lines, "Modem type (FEDCBA)"), " ..010001, 17, Recommendation V.21");
    EXPECT_EQ(LabelValue(lines, "User information layer 2 protocol (EDCBA)"),
              " ...00010, 2, Recommendation Q.921/I.441 [3]");
    EXPECT_EQ(LabelValue(lines, "Layer 1 Idenntity (GF)", 1), " .10....., 2, Layer 2 Identity");
    EXPECT_EQ(LabelValue(lines, "User information layer 3 protocol (EDCBA)"),
              " ...00110, 6, Recommendation X.25, packet layer");
    EXPECT_EQ(LabelValue(lines, "( Additional layer 3 protocol information"), " 204)");
    const auto multirate = Lines(quorvan::DecodeGcpBearerCapability, "0403889805");
    EXPECT_EQ(LabelValue(multirate, "Rate multiplier (HGFEDCBA)"), " 00000101, 5, ");
    // Identities out of place say so and decoding goes on.
    const auto wrong = Lines(quorvan::DecodeGcpBearerCapability, "0404889081C2");
    EXPECT_EQ(LabelValue(wrong, "Layer 1 Idenntity (GF)"),
              " .00....., 0, Error : This must be = 1");
    EXPECT_EQ(OctetsOf(wrong), (OctetNames{"3", "4", "5", "6"}));
    // The V.120 form of octet 5b.
    const auto v120 = Lines(quorvan::DecodeGcpBearerCapability, "0405889028484E");
    EXPECT_EQ(LabelValue(v120, "Mode of operation (E)"),
              " ...0...., 0, Bit transparent mode of operation");
    EXPECT_EQ(LabelValue(v120, "Logical link identifier negotiation (D)"),
              " ....1..., 1, Full protocol negotiation");
}

TEST_F(GcpElements, CodecTypes) {
    const auto amr = Lines(quorvan::DecodeGcpCodecType, "04030205F1");
    ASSERT_EQ(amr.size(), 11U);
    EXPECT_EQ(LabelValue(amr, "Organization Identifier"), " 00000010, 0x02, ETSI");
    EXPECT_EQ(LabelValue(amr, "Codec Type"), " 00000101, 0x05, UMTS AMR");
    EXPECT_EQ(LabelValue(amr, "Active Codec Set"), " 11110001, 0xF1");
    EXPECT_EQ(LabelValue(amr, "12.2"), " 1......., 1, active");
    EXPECT_EQ(LabelValue(amr, "6.7"), " ....0..., 0, not active");
    EXPECT_EQ(LabelValue(amr, "4.75"), " .......1, 1, active");

    const auto g729 = Lines(quorvan::DecodeGcpCodecType, "0402010C");
    ASSERT_EQ(g729.size(), 2U);
    EXPECT_EQ(LabelValue(g729, "Codec Type"),
              " 00001100, 0x0C, Annex B/G.729 (silence suppression)");
    EXPECT_EQ(Lines(quorvan::DecodeGcpCodecType, "0402E005").size(), 1U);

    const auto full = Lines(quorvan::DecodeGcpCodecType, "04060206F1F00B07");
    EXPECT_EQ(LabelValue(full, "Supported Codec Set"), " 11110000, 0xF0");
    EXPECT_EQ(LabelValue(full, "5.15", 1), " ......0., 0, not supported");
    EXPECT_EQ(LabelValue(full, "MACS"), " .....011, 3, Number of codec modes allowed");
    EXPECT_EQ(LabelValue(full, "Optimisation of the ACS"), " ....1..., 1, supported");
    EXPECT_EQ(LabelValue(full, "Spare"), " 0000...., 0");
    EXPECT_EQ(LabelValue(full, "Optional Codec Configuration"), " 7");

    struct Wideband {
        const char* value;
        std::vector<std::string> modes;
    };
    const Wideband wideband[] = {
        {"0403020A00", {" 12,65", " 8,85", " 6,60", " Forbidden"}},
        {"0403020C01", {" 12,65", " 8,85", " 6,60", " Allowed"}},
        {"0403020A02", {" 15,85", " 12,65", " 8,85", " 6,60", " Forbidden"}},
        {"0403020C05", {"  23,85", "  12,65", "  8,85", "  6,60", "  Allowed"}},
        {"0403020A06", {}},
        {"0403020900", {" 12,65", " 8,85", " 6,60", " Forbidden"}},
        {"0403020D01", {}},
    };
    for (const Wideband& w : wideband) {
        const auto lines = Lines(quorvan::DecodeGcpCodecType, w.value);
        std::vector<std::string> modes;
        for (const char* label : {"Config Mode", "Optimisation Mode"}) {
            for (int k = 0;; ++k) {
                const std::string v = LabelValue(lines, label, k);
                if (v == "<none>") break;
                modes.push_back(v);
            }
        }
        // Config modes first, then the optimisation mode.
        EXPECT_EQ(modes, w.modes) << w.value;
        EXPECT_EQ(LabelValue(lines, "Spare"), " 0000...., 0x00") << w.value;
    }
    for (const char* bad : {"0401020", "04020", "0A020205", "0420020500"})
        EXPECT_TRUE(Lines(quorvan::DecodeGcpCodecType, bad).empty()) << bad;
}

TEST_F(GcpElements, ChannelCodingAndTransmissionMedium) {
    EXPECT_EQ(Lines(quorvan::DecodeGsmChannelCoding, "040198"),
              (GcpLines{"Channel Mode : 1001...., 9 = speech (full rate or half rate)",
                        "Channel      : ....1000, 8 = 1 Full rate TCH"}));
    // Mode 13 as TS 48.008 (and our BSSMAP chosen channel) name it.
    EXPECT_EQ(Lines(quorvan::DecodeGsmChannelCoding, "0401D9"),
              (GcpLines{"Channel Mode : 1101...., 13 = data, 3.6 kbit/s radio interface rate",
                        "Channel      : ....1001, 9 = 1 Half rate TCH"}));
    EXPECT_EQ(Lines(quorvan::DecodeGsmChannelCoding, "040103"),
              (GcpLines{"Channel Mode : 0000...., 0 = no channel mode indication",
                        "Channel      : ....0011, 3 = value is reserved"}));
    for (const char* other : {"04019800", "0A0198", "040298"})
        EXPECT_EQ(Lines(quorvan::DecodeGsmChannelCoding, other), GcpLines{other});
    EXPECT_EQ(quorvan::GetTmrText("040103"), "00000011, 3.1 kHz audio");
    EXPECT_EQ(quorvan::GetTmrText("040100"), "00000000, Speech");
    EXPECT_EQ(quorvan::GetTmrText("040102"), "00000010, 64 kbits/s unrestricted");
    for (const char* other : {"040101", "04010300", "0A0103", "041F03"})
        EXPECT_EQ(quorvan::GetTmrText(other), "Unkown") << other;
}

TEST_F(GcpElements, ElementsLeaveTheMessageBufferAsItWas) {
    // A long message being decoded: octets at the top of the buffer, some
    // of them read.
    auto& buffer = qd.MessageOctets();
    for (int i = 3900; i < 4096; ++i) buffer[static_cast<std::size_t>(i)] = i & 0xFF;
    for (int i = 0; i < 40; ++i) buffer[static_cast<std::size_t>(i)] = 0xEE;
    qd.Set_arrayOctetAccounting(4090);
    qd.Set_arrayOctetAccounting(2);
    qd.Set_MTPData_TotalSIFOctets(4000);
    qd.Set_MTPData_SIFLastOctet(4094);
    const auto octets = buffer;
    std::vector<std::int16_t> marks;
    for (int i = 0; i < 4096; ++i) marks.push_back(qd.Get_arrayOctetAccounting(i));
    const int total = qd.Get_TotalSIFOctets();
    const int last = qd.Get_SIFLastOctet();

    auto& host = quorvan::ProgramHost(qd);
    quorvan::DecodeGcpBearerCapability(qd, "040B889021483A5BD142660C8C");
    quorvan::DecodeGcpBearerCapability(qd, "041F889021");
    quorvan::DecodePlmnBearerCapability(qd, host, "0405040360A088");
    quorvan::DecodePlmnBearerCapability(qd, host, "041F0403");
    EXPECT_TRUE(buffer == octets);
    std::vector<std::int16_t> after;
    for (int i = 0; i < 4096; ++i) after.push_back(qd.Get_arrayOctetAccounting(i));
    EXPECT_EQ(after, marks);
    EXPECT_EQ(qd.Get_TotalSIFOctets(), total);
    EXPECT_EQ(qd.Get_SIFLastOctet(), last);
}

TEST_F(GcpElements, PlmnBearerCapabilityThroughTheDtapElementDecoder) {
    sink.Clear();
    quorvan::DecodePlmnBearerCapability(qd, quorvan::ProgramHost(qd), "0405040360A088");
    const std::string quorvanText = sink.Text();
    EXPECT_NE(quorvanText.find("Length Indicator"), std::string::npos) << quorvanText;
    sink.Clear();
    Use(Program::kDorvant);
    quorvan::DecodePlmnBearerCapability(qd, quorvan::ProgramHost(qd), "0405040360A088");
    EXPECT_TRUE(sink.Text().empty()) << sink.Text();
    for (const char* none : {"0400", "0A0504036088", "0420040360A088"}) {
        sink.Clear();
        quorvan::DecodePlmnBearerCapability(qd, quorvan::ProgramHost(qd), none);
        EXPECT_TRUE(sink.Text().empty()) << none;
    }
}

TEST_F(GcpElements, PropertiesThatPrintThemselves) {
    const auto value = [&](const char* packageItem, const char* hex) {
        sink.Clear();
        const auto v = GcpValueOf(hex, "OCTET", "MediaDescriptor", packageItem, "value");
        quorvan::DecodeGcpParameterValue(qd, quorvan::ProgramHost(qd), v);
        return PrintedLines(sink.Text());
    };
    EXPECT_EQ(OctetsOf(value("00009023", "04038090A3")), (OctetNames{"3", "4", "5"}));
    EXPECT_EQ(qd.GetProtocolName(), "");
    EXPECT_EQ(LabelValue(value("00001006", "04030205F1"), "Codec Type"),
              " 00000101, 0x05, UMTS AMR");
    EXPECT_EQ(value("00300002", "040198").size(), 2U);
    EXPECT_EQ(value("00009001", "040103"), GcpLines{"00000011, 3.1 kHz audio"});
    EXPECT_EQ(value("00009001", "040101"), GcpLines{"Unkown"});
}

}  // namespace
}  // namespace paraminterptest
