// BSSMAP element values through MTP3, SCCP and the shipped BSSMAP table,
// compared field by field with tshark: circuit identity code, cause, cell
// identifiers and lists of every discriminator, IMSI and TMSI, channel type
// (speech, data, multislot, signalling), speech version, codec lists,
// classmarks 2 and 3, priority, AoIP addresses (IPv4 and IPv6) and the APDU
// protocol, under ITU-T and ANSI. Values are compared, not wording.
//
// Kept as they are and so not compared: the ANSI circuit identity code (one
// 24-channel CIC against tshark's PCM and time slot), the extended cause,
// and the classmark 3 groups after "GERAN Feature Package 1" (tshark reads a
// "GERAN Feature Package 2" bit after the GERAN Iu mode flag, which our
// group walk does not have, so that the later groups are read one bit apart).
// tshark (4.0) orders the digits of a three-digit MNC of an SAI otherwise than
// those of a CGI, so the SAI below has a two-digit MNC.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/bssap/BssapOracle.h"
#include "tests/bssap/bssmap/BssmapElementFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::bssaptest {
namespace {

namespace ts = quorvan::testsupport;

using Octets8 = std::vector<std::uint8_t>;

// How a compared value is taken from one of our lines.
enum class Take {
    kAfterMap,  // "<bit maps>, N, ..." -> N
    kLeading,   // the value up to the first blank or comma
    kDash0,     // the parts of "A-B-C-D"
    kDash1,
    kDash2,
    kDash3,
    kWhole,          // the value as it stands
    kHexAsDecimal,   // hex digits -> decimal
    kClassMinusOne,  // "<map>, Class N" -> N - 1
    kCodecType,      // as kAfterMap, codec types only (0 to 15)
    kIpv6,           // sixteen "HH:" octets -> the usual compressed text
    kImsiMcc,        // the first three digits of an IMSI
    kImsiMnc,        // the two after them
};

struct Source {
    std::string_view label;
    Take take;
    bool prefix = false;  // the label only begins so (the printer cuts long labels)
};

struct Compared {
    std::vector<std::string> tshark;  // fields whose values are joined in this order
    std::vector<Source> ours;         // labels whose values are taken in line order
};

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, by)) out.push_back(part);
    return out;
}

std::optional<std::string> Extract(const std::string& value, Take take) {
    const auto afterMap = [&]() -> std::optional<std::string> {
        const auto parts = Split(value, ',');
        if (parts.size() < 2) return std::nullopt;
        return Trim(parts[1]);
    };
    const auto dash = [&](std::size_t k) -> std::optional<std::string> {
        const auto parts = Split(value, '-');
        if (parts.size() <= k) return std::nullopt;
        return parts[k];
    };
    switch (take) {
        case Take::kAfterMap:
            return afterMap();
        case Take::kLeading:
            return value.substr(0, value.find_first_of(" ,"));
        case Take::kDash0:
            return dash(0);
        case Take::kDash1:
            return dash(1);
        case Take::kDash2:
            return dash(2);
        case Take::kDash3:
            return dash(3);
        case Take::kWhole:
            return value;
        case Take::kHexAsDecimal:
            // (the element's heading line "TMSI" holds its tag)
            if (value.empty() || value.find_first_not_of("0123456789ABCDEF") != std::string::npos)
                return std::nullopt;
            return std::to_string(std::stoull(value, nullptr, 16));
        case Take::kClassMinusOne: {
            const auto at = value.find("Class ");
            if (at == std::string::npos) return std::nullopt;
            return std::to_string(std::stoi(value.substr(at + 6)) - 1);
        }
        case Take::kCodecType: {
            const auto type = afterMap();
            if (!type || std::stoi(*type) > 15) return std::nullopt;
            return type;
        }
        case Take::kImsiMcc:
            return value.substr(0, 3);
        case Take::kImsiMnc:
            return value.substr(3, 2);
        case Take::kIpv6: {
            std::uint8_t octets[16] = {};
            const auto parts = Split(value, ':');
            if (parts.size() != 16) return std::nullopt;
            for (std::size_t k = 0; k < 16; ++k)
                octets[k] = static_cast<std::uint8_t>(std::stoi(parts[k], nullptr, 16));
            char text[INET6_ADDRSTRLEN] = {};
            inet_ntop(AF_INET6, octets, text, sizeof text);
            return std::string(text);
        }
    }
    return std::nullopt;
}

// Numbers in one notation (tshark writes some in hex, booleans as words).
std::string Normal(const std::string& value) {
    if (value == "True") return "1";
    if (value == "False") return "0";
    if (value.empty() || value.find_first_not_of("0123456789abcdefxABCDEF") != std::string::npos ||
        value.find('.') != std::string::npos)
        return value;
    const bool hex = value.starts_with("0x");
    if (!hex && value.find_first_not_of("0123456789") != std::string::npos) return value;
    if (value.size() > 18 || value == "0x") return value;  // digit strings (IMSI) as they are
    return std::to_string(std::stoull(hex ? value.substr(2) : value, nullptr, hex ? 16 : 10));
}

const std::vector<Compared> kCompared = {
    {{"gsm_a_bssmap.pcm_multiplexer"}, {{"PCM", Take::kLeading}}},
    {{"gsm_a_bssmap.timeslot"}, {{"Time Slot", Take::kLeading}}},
    {{"gsm_a.bssmap.cause"}, {{"Cause value", Take::kAfterMap}}},
    {{"gsm_a.bssmap.be.cell_id_disc"}, {{"Cell Identification discrimination", Take::kAfterMap}}},
    {{"gsm_a.bssmap.cell_lac"},
     {{"LAC", Take::kDash0}, {"CGI", Take::kDash2}, {"LAI", Take::kDash2}, {"SAI", Take::kDash2}}},
    {{"gsm_a.bssmap.cell_ci"},
     {{"LAC", Take::kDash1}, {"CI", Take::kWhole}, {"CGI", Take::kDash3}}},
    {{"e212.mcc", "e212.cgi.mcc", "e212.lai.mcc", "e212.sai.mcc"},
     {{"ID Digits", Take::kImsiMcc},
      {"CGI", Take::kDash0},
      {"LAI", Take::kDash0},
      {"SAI", Take::kDash0},
      {"PLMN-ID", Take::kDash0}}},
    {{"e212.mnc", "e212.cgi.mnc", "e212.lai.mnc", "e212.sai.mnc"},
     {{"ID Digits", Take::kImsiMnc},
      {"CGI", Take::kDash1},
      {"LAI", Take::kDash1},
      {"SAI", Take::kDash1},
      {"PLMN-ID", Take::kDash1}}},
    {{"e212.imsi"}, {{"ID Digits", Take::kWhole}}},
    {{"gsm_a.tmsi"}, {{"TMSI", Take::kHexAsDecimal}}},
    {{"gsm_a.bssmap.speech_data_ind"}, {{"Speech or data indicator", Take::kAfterMap}}},
    {{"gsm_a.bssmap.rate_and_type", "gsm_a_bssmap.channel_rate_and_type"},
     {{"Channel rate and type", Take::kAfterMap}}},
    {{"gsm_a.bssmap.perm_speech_v_ind"}, {{"permitted speech", Take::kAfterMap, true}}},
    {{"gsm_a_bssmap.speech_version_id"}, {{"Speech Version", Take::kAfterMap}}},
    {{"gsm_a.bssmap.speech_codec"}, {{"Codec Type", Take::kCodecType}}},
    {{"gsm_a.RF_power_capability"}, {{"RF power capability", Take::kClassMinusOne}}},
    {{"gsm_a.MSC_rev"}, {{"Revision Level", Take::kAfterMap}}},
    {{"gsm_a.bssmap.pvi"}, {{"Pre-emption Vulnerability Indicator ( PVI)", Take::kAfterMap}}},
    {{"gsm_a.bssmap.qa"}, {{"Queueing Allowed indicator (QA)", Take::kAfterMap}}},
    {{"gsm_a.bssmap.pci"}, {{"Pre-emption Capability Indicator (PCI)", Take::kAfterMap}}},
    {{"gsm_a.bssmap.apdu_protocol_id"}, {{"Protocol ID", Take::kLeading}}},
    {{"gsm_a.bssmap.aoip_trans_ipv4"}, {{"IPv4 Address", Take::kWhole}}},
    {{"gsm_a.bssmap.aoip_trans_ipv6"}, {{"IPv6 Address", Take::kIpv6}}},
    {{"gsm_a.bssmap.aoip_trans_port"}, {{"UDP Port", Take::kWhole}, {"UPD Port", Take::kWhole}}},
    {{"gsm_a.classmark3.gsm1800Supported"}, {{"Band 3", Take::kAfterMap}}},
    {{"gsm_a.classmark3.egsmSupported"}, {{"Band 2", Take::kAfterMap}}},
    {{"gsm_a.classmark3.pgsmSupported"}, {{"Band 1", Take::kAfterMap}}},
    {{"gsm_a.classmark3.ass_radio_cap1"}, {{"Associated Radio Capability 1", Take::kAfterMap}}},
    {{"gsm_a.classmark3.ass_radio_cap2"}, {{"Associated Radio Capability 2", Take::kAfterMap}}},
    {{"gsm_a.classmark3.ext_meas_cap"}, {{"Extended Measurement Capability", Take::kAfterMap}}},
    {{"gsm_a.classmark3.sms_value"}, {{"SMS_VALUE (Switch-Measure-Switch)", Take::kAfterMap}}},
    {{"gsm_a.classmark3.sm_value"}, {{"SM_VALUE (Switch-Measure)", Take::kAfterMap}}},
    {{"gsm_a.classmark3.gsm_400_bands_supported"}, {{"GSM 400 Band", Take::kAfterMap}}},
    {{"gsm_a.classmark3.gsm_400_assoc_radio_cap"},
     {{"GSM 400 Associated Radio Capability", Take::kAfterMap}}},
    {{"gsm_a.classmark3.umts_fdd_rat_cap"},
     {{"UMTS FDD Radio Access Technology Capability", Take::kAfterMap}}},
    {{"gsm_a.classmark3.geran_feature_package_1"}, {{"GERAN Feature Package 1", Take::kAfterMap}}},
};

Octets8 Tlv(std::uint8_t iei, std::string_view hex) {
    const auto value = Octets(hex);
    Octets8 out = {iei, static_cast<std::uint8_t>(value.size())};
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

Octets8 Tv(std::uint8_t iei, std::string_view hex) {
    Octets8 out = {iei};
    const auto value = Octets(hex);
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

// BSSAP data of a BSSMAP message: type, then the elements.
Octets8 Bssmap(std::uint8_t type, const std::vector<Octets8>& elements) {
    Octets8 message = {type};
    for (const auto& e : elements) message.insert(message.end(), e.begin(), e.end());
    Octets8 bssap = {0x00, static_cast<std::uint8_t>(message.size())};
    bssap.insert(bssap.end(), message.begin(), message.end());
    return bssap;
}

// A classmark 3: multiband 101, radio capabilities 3 and 4, extended
// measurement, SMS and SM values 15 and 2, 8-PSK with power capability 1,
// GSM 400 band 1 with capability 5, GSM 850 capability 8, UMTS FDD, GERAN
// feature package 1.
constexpr std::string_view kClassmark3 = "50 34 1F 91 E5 5C 20 40 00 00";

std::vector<Octets8> Messages() {
    return {
        // Assignment request: speech channel, priority, CIC, DTX, classmark 2,
        // AoIP IPv4, codec list with a CSData extension.
        Bssmap(0x01, {Tlv(0x0B, "01 08 01"), Tlv(0x06, "14"), Tv(0x01, "00 25"), Tv(0x19, "01"),
                      Tlv(0x12, "57 20 03"), Tlv(0x7C, "0A 00 00 01 13 88"),
                      Tlv(0x7D, "03 FF 03 0F FD 00 02 09 FF")}),
        // Data (non-transparent, extended), multislot data, signalling.
        Bssmap(0x01, {Tlv(0x0B, "02 08 D0 8A"), Tlv(0x06, "7B")}),
        Bssmap(0x01, {Tlv(0x0B, "02 21 05")}),
        Bssmap(0x01, {Tlv(0x0B, "03 01 00")}),
        Bssmap(0x01, {Tlv(0x0B, "01 0A 81 91 21")}),
        // Assignment complete: RR cause, CIC, cell (LAC and CI), chosen
        // channel and algorithm, speech version, AoIP IPv6.
        Bssmap(0x02, {Tv(0x15, "05"), Tv(0x01, "12 34"), Tlv(0x05, "01 00 0A 00 14"),
                      Tv(0x21, "98"), Tv(0x2C, "02"), Tv(0x40, "21"),
                      Tlv(0x7C, "20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 01 13 88")}),
        // Handover performed: cause, cell identifier of each discriminator.
        Bssmap(0x17, {Tlv(0x04, "0D"), Tlv(0x05, "00 42 F5 10 00 01 00 02")}),
        Bssmap(0x17, {Tlv(0x04, "20"), Tlv(0x05, "02 00 07")}),
        Bssmap(0x17, {Tlv(0x04, "51"), Tlv(0x05, "0B 42 F5 10 00 09 00 0A")}),
        Bssmap(0x17, {Tlv(0x04, "60"), Tlv(0x05, "08 42 F5 10 00 01 00 02")}),
        Bssmap(0x17, {Tlv(0x04, "01"), Tlv(0x05, "03")}),
        // Paging: IMSI, TMSI and cell identifier lists of every discriminator.
        Bssmap(0x52, {Tlv(0x08, "29 26 10 21 43 65 87 09"), Tlv(0x09, "12 34 56 78"),
                      Tlv(0x1A, "05 00 01 00 02")}),
        Bssmap(0x52, {Tlv(0x08, "29 26 10 21 43 65 87 09"),
                      Tlv(0x1A, "00 42 F5 10 00 01 00 02 04 45 58 00 03 00 04")}),
        Bssmap(0x52,
               {Tlv(0x08, "29 26 10 21 43 65 87 09"), Tlv(0x1A, "01 00 0A 00 14 00 0B 00 15")}),
        Bssmap(0x52, {Tlv(0x08, "29 26 10 21 43 65 87 09"), Tlv(0x1A, "02 00 01 00 02")}),
        Bssmap(0x52, {Tlv(0x08, "29 26 10 21 43 65 87 09"),
                      Tlv(0x1A, "04 42 F5 10 00 01 42 F5 10 00 02")}),
        Bssmap(0x52, {Tlv(0x08, "29 26 10 21 43 65 87 09"), Tlv(0x1A, "06")}),
        // Classmark update: classmarks 2 and 3.
        Bssmap(0x54, {Tlv(0x12, "57 20 83"), Tlv(0x13, kClassmark3)}),
        Bssmap(0x54, {Tlv(0x12, "33 19 A2"), Tlv(0x13, "60 14")}),
        // Connection oriented information: the APDU's protocol.
        Bssmap(0x2A, {{0x49, 0x00, 0x03, 0x01, 0xAA, 0xBB}}),
    };
}

class BssmapElementTshark : public BssmapElementTest {
  protected:
    void SetUp() override {
        BssmapElementTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap is absent";
        UseShippedTable();
        for (int standard = 1; standard <= 4; ++standard) qd.SetMtp3SiUser(standard, 3, "SCCP");
    }

    // Our values of one compared field, in line order.
    std::vector<std::string> Ours(const Compared& c) const {
        std::vector<std::string> out;
        for (const auto& [label, value] : LabelValues()) {
            for (const Source& s : c.ours) {
                const bool match = s.prefix ? label.starts_with(s.label) : label == s.label;
                if (!match) continue;
                if (const auto v = Extract(value, s.take)) out.push_back(Normal(*v));
            }
        }
        return out;
    }

    void Compare(int standard, const std::vector<std::uint8_t>& header, std::uint8_t address,
                 const std::string& options, const std::vector<std::string_view>& skipped) {
        qd.GetMTPData().mtp3Standard = static_cast<std::int16_t>(standard);
        std::vector<Octets8> msus;
        for (const auto& bssap : Messages()) msus.push_back(Msu(bssap, header, address));
        const std::string capture = Folder() + "/elements.pcap";
        ASSERT_TRUE(ts::WriteWithText2pcap(msus, 141, capture));
        std::vector<std::string> fields;
        for (const Compared& c : kCompared)
            fields.insert(fields.end(), c.tshark.begin(), c.tshark.end());
        const auto rows = ts::TsharkFields(capture, fields, options);
        ASSERT_TRUE(rows.has_value());
        ASSERT_EQ(rows->size(), msus.size());
        std::vector<int> seen(kCompared.size(), 0);  // values compared per field
        for (std::size_t m = 0; m < msus.size(); ++m) {
            ClearOutput();
            DecodeMsu(qd, msus[m]);
            EXPECT_EQ(sink.Text().find("Madatory"), std::string::npos) << sink.Text();
            std::size_t column = 0;
            for (std::size_t f = 0; f < kCompared.size(); ++f) {
                const Compared& c = kCompared[f];
                std::vector<std::string> theirs;
                for (std::size_t k = 0; k < c.tshark.size(); ++k, ++column) {
                    for (const auto& v : Split((*rows)[m][column], ','))
                        theirs.push_back(Normal(v));
                }
                if (std::find(skipped.begin(), skipped.end(), c.tshark.front()) != skipped.end())
                    continue;
                seen[f] += static_cast<int>(theirs.size());
                EXPECT_EQ(Ours(c), theirs)
                    << "message " << m + 1 << " field " << c.tshark.front() << "\n"
                    << sink.Text();
            }
        }
        // Every field compared occurs in the messages.
        for (std::size_t f = 0; f < kCompared.size(); ++f) {
            const auto& name = kCompared[f].tshark.front();
            if (std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
            EXPECT_GT(seen[f], 0) << name;
        }
    }
};

TEST_F(BssmapElementTshark, ItuFieldValues) {
    Compare(kMtpItu, kItuMtp3Header, kItuSsnAddress, "", {});
}

TEST_F(BssmapElementTshark, AnsiFieldValues) {
    // The ANSI circuit identity code is one 24-channel number, and the ANSI
    // PLMN-ID keeps the filler of a two-digit MNC (both kept as they are).
    Compare(kMtpAnsi, kAnsiMtp3Header, kAnsiSsnAddress, "-o mtp3.standard:ANSI",
            {"gsm_a_bssmap.pcm_multiplexer", "gsm_a_bssmap.timeslot", "e212.mnc"});
}

}  // namespace
}  // namespace quorvan::bssaptest
