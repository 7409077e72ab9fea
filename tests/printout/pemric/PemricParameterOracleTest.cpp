// Pemric parameters whose layout follows a public coding, against tshark's
// field values and bit positions for the same octets (never its texts): the
// forward call indicators in an ISUP IAM, and the address octet and packed
// digits as a DTAP called party BCD number. (The cell or location area
// identity is checked with the cell global identity.)
#include <unistd.h>

#include <cstdlib>

#include "tests/printout/pemric/PemricFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace pemrictest {
namespace {

namespace ts = quorvan::testsupport;

// tshark's boolean, hex and decimal cells as decimal text.
std::string Number(const std::string& cell) {
    if (cell == "True") return "1";
    if (cell == "False") return "0";
    if (cell.starts_with("0x")) return std::to_string(std::strtol(cell.c_str() + 2, nullptr, 16));
    return cell;
}

// The last value of a cell tshark filled with several occurrences.
std::string Last(const std::string& cell) {
    const auto comma = cell.rfind(',');
    return comma == std::string::npos ? cell : cell.substr(comma + 1);
}

class PemricParameterOracleTest : public PemricFixture {
  protected:
    void SetUp() override {
        PemricFixture::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable()) {
            GTEST_SKIP() << "tshark or text2pcap absent";
        }
    }

    void DecodeParameter(int number, const std::vector<std::uint8_t>& octets) {
        Clear();
        qd.ClearMessageBuffer();
        for (std::size_t i = 0; i < octets.size(); ++i) {
            qd.SetOctetDecimal(1 + static_cast<int>(i), octets[i]);
        }
        quorvan::DecodePemricTagByNumber(
            qd, quorvan::PemricParameterView(qd, 1, static_cast<int>(octets.size())), "  ", number);
    }

    // The value after the bit map of a bit-field line: "<map>, <value>, ...".
    std::string FieldValue(std::string_view label) const {
        const std::string key = std::string(label) + " : ";
        for (const std::string& line : Folded()) {
            if (!line.starts_with(key)) continue;
            const std::string rest = line.substr(key.size());
            const auto first = rest.find(", ");
            const auto second = rest.find(", ", first + 2);
            return rest.substr(first + 2,
                               second == std::string::npos ? second : second - first - 2);
        }
        return "<missing>";
    }
    std::string PlainValue(std::string_view label) const {
        const std::string key = std::string(label) + " : ";
        for (const std::string& line : Folded()) {
            if (line.starts_with(key)) return line.substr(key.size());
        }
        return "<missing>";
    }
};

TEST_F(PemricParameterOracleTest, ForwardCallIndicatorsAgreeWithTsharkIsup) {
    const std::pair<std::uint8_t, std::uint8_t> indicators[] = {
        {0xA5, 0xB6}, {0x00, 0x00}, {0xFF, 0xFF}, {0x5A, 0x49}, {0x33, 0x12}};
    std::vector<std::vector<std::uint8_t>> frames;
    for (const auto& [first, second] : indicators) {
        // IAM with the two octets as its forward call indicators.
        auto frame = ts::HexOctets("85 01 00 00 00 01 00 01 00");
        frame.push_back(first);
        frame.push_back(second);
        const auto rest = ts::HexOctets("0A 00 02 00 04 81 10 21 43");
        frame.insert(frame.end(), rest.begin(), rest.end());
        frames.push_back(std::move(frame));
    }
    const std::string path =
        ::testing::TempDir() + "/pemric_fci_" + std::to_string(::getpid()) + ".pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(frames, 141, path));
    const std::pair<const char*, const char*> fields[] = {
        {"isup.forw_call_natnl_inatnl_call_indicator", "National/international call indicator (A)"},
        {"isup.forw_call_end_to_end_method_indicator", "End-to-end method indicator (CB)"},
        {"isup.forw_call_interworking_indicator", "Interworking indicator (D)"},
        {"isup.forw_call_end_to_end_information_indicator", "End-to-end information indicator (E)"},
        {"isup.forw_call_isdn_user_part_indicator", "ISDN user part indicator (F)"},
        {"isup.forw_call_preferences_indicator", "ISDN user part preference indicator (HG)"},
        {"isup.forw_call_isdn_access_indicator", "ISDN access indicator (I)"},
        {"isup.forw_call_sccp_method_indicator", "SCCP method indicator (KJ)"},
        {"isup.forw_call_ported_num_trans_indicator", "Translated Number Indicator (M)"},
    };
    std::vector<std::string> names;
    for (const auto& field : fields) names.emplace_back(field.first);
    const auto rows = ts::TsharkFields(path, names);
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), frames.size());
    for (std::size_t k = 0; k < std::size(indicators); ++k) {
        SCOPED_TRACE("octets " + std::to_string(indicators[k].first) + " " +
                     std::to_string(indicators[k].second));
        DecodeParameter(7056, {indicators[k].first, indicators[k].second});
        for (std::size_t f = 0; f < std::size(fields); ++f) {
            EXPECT_EQ(FieldValue(fields[f].second), Number((*rows)[k][f])) << fields[f].second;
        }
    }
}

TEST_F(PemricParameterOracleTest, AddressAndDigitsAgreeWithTsharkCalledPartyBcdNumber) {
    const char* numbers[] = {"91 21 43 F5", "A1 10 32 54", "C9 99", "81 21 F3"};
    std::vector<std::vector<std::uint8_t>> frames;
    for (const char* number : numbers) {
        // A mobile-originated SETUP: bearer capability, then the called party BCD number.
        auto frame = ts::HexOctets("03 05 04 01 A0 5E");
        const auto octets = ts::HexOctets(number);
        frame.push_back(static_cast<std::uint8_t>(octets.size()));
        frame.insert(frame.end(), octets.begin(), octets.end());
        frames.push_back(std::move(frame));
    }
    const std::string path =
        ::testing::TempDir() + "/pemric_bcd_" + std::to_string(::getpid()) + ".pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(frames, 147, path));
    const auto rows = ts::TsharkFields(
        path,
        {"gsm_a.extension", "gsm_a.dtap.type_of_number", "gsm_a.dtap.numbering_plan_id",
         "gsm_a.dtap.cld_party_bcd_num"},
        "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_a_dtap\",\"0\",\"\",\"0\",\"\"'");
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), frames.size());
    for (std::size_t k = 0; k < std::size(numbers); ++k) {
        SCOPED_TRACE(numbers[k]);
        const auto& row = (*rows)[k];
        DecodeParameter(7125, ts::HexOctets(numbers[k]));
        EXPECT_EQ(FieldValue("Extension indicator"), Number(Last(row[0])));
        EXPECT_EQ(FieldValue("Type of Number"), Number(row[1]));
        EXPECT_EQ(FieldValue("Numbering Plan Indicator"), Number(row[2]));
        EXPECT_EQ(PlainValue("Address Digits"), row[3]);
    }
}

// One parameter inside an ISUP message per octet value; every field's value
// against tshark's for the same octet.
struct IsupField {
    const char* tshark;
    const char* label;
};
struct IsupCarrier {
    int number;
    const char* before;  // the message up to the parameter's octets
    const char* after;   // the rest of the message
    std::vector<std::vector<std::uint8_t>> values;
    std::vector<IsupField> fields;
};

TEST_F(PemricParameterOracleTest, CallIndicatorsAgreeWithTsharkIsup) {
    const std::vector<std::vector<std::uint8_t>> singles = {{0x00}, {0xFF}, {0x5A}, {0xA5},
                                                            {0x0A}, {0x20}, {0x49}};
    const IsupCarrier carriers[] = {
        // ACM: the backward call indicators, no optional part.
        {7132,
         "85 01 00 00 00 01 00 06",
         "00",
         {{0x12, 0x34}, {0xFF, 0xFF}, {0x00, 0x00}, {0xA5, 0x5A}, {0x69, 0x96}},
         {{"isup.charge_indicator", "Charge indicator (BA)"},
          {"isup.called_partys_status_indicator", "Called party\x92s status indicator (DC)"},
          {"isup.called_partys_category_indicator", "Called party\x92s category indicator (FE)"},
          {"isup.backw_call_end_to_end_method_indicator", "End-to-end method indicator (HG)"},
          {"isup.backw_call_interworking_indicator", "Interworking indicator (I)"},
          {"isup.backw_call_end_to_end_information_indicator",
           "End-to-end information indicator (national use) (J)"},
          {"isup.backw_call_isdn_user_part_indicator", "ISDN user part indicator (K)"},
          {"isup.backw_call_holding_indicator", "Holding indicator (L)"},
          {"isup.backw_call_isdn_access_indicator", "ISDN access indicator (M)"},
          {"isup.backw_call_echo_control_device_indicator", "Echo control device indicator (N)"},
          {"isup.backw_call_sccp_method_indicator", "SCCP method indicator (PO)"}}},
        // ACM with the optional backward call indicators.
        {7172,
         "85 01 00 00 00 01 00 06 14 00 01 29 01",
         "00",
         singles,
         {{"isup.inband_information_ind", "In-band information indicator (A)"},
          {"isup.call_diversion_may_occur_ind", "Call diversion may occur indicator (B)"},
          {"isup.simple_segmentation_ind", "Simple segmentation indicator (C)"},
          {"isup.mlpp_user", "MLPP user indicator (D)"}}},
        // IAM: the nature of connection indicators. The echo control field
        // takes in bit 5 too (values 2 and 3), where the public coding has a
        // spare bit: only octets with bit 5 clear compare.
        {7171,
         "85 01 00 00 00 01 00 01",
         "00 00 0A 00 02 00 04 81 10 21 43",
         {{0x00}, {0xDF}, {0x1A}, {0x55}, {0x13}, {0x8C}},
         {{"isup.satellite_indicator", "Satellite indicator"},
          {"isup.continuity_check_indicator", "Continuity check indicator"},
          {"isup.echo_control_device_indicator", "Echo control device indicator"}}},
        // IAM with the optional forward call indicators.
        {7173,
         "85 01 00 00 00 01 00 01 00 00 00 0A 00 02 06 04 81 10 21 43 08 01",
         "00",
         singles,
         {{"isup.clg_call_ind", "Closed user group call indicator (BA)"},
          {"isup.simple_segmentation_ind", "Simple segmentation indicator (C)"},
          {"isup.connected_line_identity_request_ind",
           "Connected line identity request indicator (H)"}}},
        // ACM with the user-to-user indicators, as a request and as a response
        // (tshark shows the network discard indicator of a response only).
        {7206,
         "85 01 00 00 00 01 00 06 14 00 01 2A 01",
         "00",
         {{0x0C}, {0x00}, {0xFE}, {0x52}, {0xA4}},
         {{"isup.UUI_type", "Type"},
          {"isup.UUI_req_service1", "Service 1"},
          {"isup.UUI_req_service2", "Service 2"},
          {"isup.UUI_req_service3", "Service 3"}}},
        {7206,
         "85 01 00 00 00 01 00 06 14 00 01 2A 01",
         "00",
         {{0x49}, {0x01}, {0xFF}, {0x53}, {0xA5}},
         {{"isup.UUI_type", "Type"},
          {"isup.UUI_res_service1", "Service 1"},
          {"isup.UUI_res_service2", "Service 2"},
          {"isup.UUI_res_service3", "Service 3"},
          {"isup.UUI_network_discard_ind", "Network discard indicator"}}},
    };
    for (const IsupCarrier& carrier : carriers) {
        SCOPED_TRACE(carrier.number);
        std::vector<std::vector<std::uint8_t>> frames;
        for (const auto& value : carrier.values) {
            auto frame = ts::HexOctets(carrier.before);
            frame.insert(frame.end(), value.begin(), value.end());
            const auto rest = ts::HexOctets(carrier.after);
            frame.insert(frame.end(), rest.begin(), rest.end());
            frames.push_back(std::move(frame));
        }
        const std::string path = ::testing::TempDir() + "/pemric_isup_" +
                                 std::to_string(carrier.number) + "_" + std::to_string(::getpid()) +
                                 ".pcap";
        ASSERT_TRUE(ts::WriteWithText2pcap(frames, 141, path));
        std::vector<std::string> names;
        for (const IsupField& field : carrier.fields) names.emplace_back(field.tshark);
        const auto rows = ts::TsharkFields(path, names);
        std::filesystem::remove(path);
        ASSERT_TRUE(rows.has_value());
        ASSERT_EQ(rows->size(), frames.size());
        for (std::size_t k = 0; k < carrier.values.size(); ++k) {
            SCOPED_TRACE("value " + std::to_string(k));
            DecodeParameter(carrier.number, carrier.values[k]);
            for (std::size_t f = 0; f < carrier.fields.size(); ++f) {
                EXPECT_EQ(FieldValue(carrier.fields[f].label), Number(Last((*rows)[k][f])))
                    << carrier.fields[f].tshark;
            }
        }
    }
}

// A DTAP CM service request carrying the classmark 2 with its length octet,
// field by field; and a DTAP identity response carrying an IMEISV of
// decimal digits, whose digits need none of the parameter's replacements.
TEST_F(PemricParameterOracleTest, ClassmarkAndImeisvAgreeWithTsharkDtap) {
    const char* classmarks[] = {"03 33 19 A2", "03 00 00 00", "03 FF FF FF", "03 57 5A 25",
                                "03 48 32 80"};
    const char* imeisvs[] = {"21 43 65 87 09 21 43 65", "00 00 00 00 00 00 00 00",
                             "99 99 99 99 99 99 99 99", "53 35 01 70 72 58 46 92"};
    std::vector<std::vector<std::uint8_t>> frames;
    for (const char* classmark : classmarks) {
        auto frame = ts::HexOctets("05 24 01");
        const auto octets = ts::HexOctets(classmark);
        frame.insert(frame.end(), octets.begin(), octets.end());
        const auto identity = ts::HexOctets("05 F4 01 02 03 04");  // a TMSI
        frame.insert(frame.end(), identity.begin(), identity.end());
        frames.push_back(std::move(frame));
    }
    for (const char* imeisv : imeisvs) {
        // The parameter's digits, low half first, as a mobile identity: the
        // first digit with the type (IMEISV, even), the rest two an octet,
        // a filler last.
        const auto octets = ts::HexOctets(imeisv);
        std::vector<int> digits;
        for (const std::uint8_t o : octets) {
            digits.push_back(o & 0x0F);
            digits.push_back(o >> 4);
        }
        std::vector<std::uint8_t> frame = {0x05, 0x19, 0x09,
                                           static_cast<std::uint8_t>((digits[0] << 4) | 0x03)};
        for (std::size_t k = 1; k < digits.size(); k += 2) {
            const int high = k + 1 < digits.size() ? digits[k + 1] : 0x0F;
            frame.push_back(static_cast<std::uint8_t>((high << 4) | digits[k]));
        }
        frames.push_back(std::move(frame));
    }
    const std::string path =
        ::testing::TempDir() + "/pemric_dtap_" + std::to_string(::getpid()) + ".pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(frames, 147, path));
    const std::pair<const char*, const char*> fields[] = {
        {"gsm_a.A5_1_algorithm_sup", "A5/1 algorithm support"},
        {"gsm_a.ES_IND", "Controlled Early Classmark Sending"},
        {"gsm_a.MSC_rev", "Revision Level 1"},
        {"gsm_a.FC_frequency_cap", "Frequency capability"},
        {"gsm_a.SM_cap", "Short Message capability"},
        {"gsm_a.SS_screening_indicator", "SS screening indicator"},
        {"gsm_a.ps_sup_cap", "Pseudo-synchronisation capability"},
        {"gsm_a.A5_2_algorithm_sup", "A5/2 algorithm support"},
        {"gsm_a.A5_3_algorithm_sup", "A5/3 algorithm support"},
        {"gsm_a.LCS_VA_cap", "LCS VA capability support"},
        {"gsm_a.CM3", "ClassMark 3 Indicator"},
    };
    std::vector<std::string> names = {"gsm_a.RF_power_capability", "gsm_a.imeisv"};
    for (const auto& field : fields) names.emplace_back(field.first);
    const auto rows = ts::TsharkFields(
        path, names,
        "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_a_dtap\",\"0\",\"\",\"0\",\"\"'");
    std::filesystem::remove(path);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), frames.size());
    for (std::size_t k = 0; k < std::size(classmarks); ++k) {
        SCOPED_TRACE(classmarks[k]);
        const auto& row = (*rows)[k];
        DecodeParameter(7364, ts::HexOctets(classmarks[k]));
        // The power class is shown as the field's value plus 1.
        const std::string rf = PlainValue("RF power capability");
        EXPECT_EQ(rf.substr(rf.find(", Class ") + 8),
                  std::to_string(std::stoi(Number(row[0])) + 1));
        for (std::size_t f = 0; f < std::size(fields); ++f) {
            EXPECT_EQ(FieldValue(fields[f].second), Number(row[2 + f])) << fields[f].first;
        }
    }
    for (std::size_t k = 0; k < std::size(imeisvs); ++k) {
        SCOPED_TRACE(imeisvs[k]);
        DecodeParameter(7360, ts::HexOctets(imeisvs[k]));
        EXPECT_EQ(PlainValue("IMEISV"), (*rows)[std::size(classmarks) + k][1]);
    }
}

}  // namespace
}  // namespace pemrictest
