// Short messages in CP-DATA through the DTAP engine and the shipped DTAP
// table, compared with tshark (user link type with the gsm_a_dtap
// dissector): RP type, reference and cause, TP-MTI, TP-MR, the originator
// and destination digits, PID, DCS, VPF, user data length, the
// service-centre time stamp with its time zone in quarter hours, and the
// text (default alphabet, ASCII range, no header).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/bssap/bssmap/BssmapElementFixture.h"
#include "tests/bssap/dtap/DtapMessageFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace quorvan::bssaptest {
namespace {

namespace ts = quorvan::testsupport;

constexpr const char* kUserDlt =
    "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_a_dtap\",\"0\",\"\",\"0\",\"\"'";

struct Fields {
    std::string rpType, rpReference, rpCause, mti, mr, oa, da, pid, dcs, vpf, udl;
    std::string year, month, day, hour, minutes, seconds, zone, text;
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << "rp " << f.rpType << "/" << f.rpReference << "/" << f.rpCause << " mti " << f.mti
               << " mr " << f.mr << " oa " << f.oa << " da " << f.da << " pid " << f.pid << " dcs "
               << f.dcs << " vpf " << f.vpf << " udl " << f.udl << " scts " << f.year << "-"
               << f.month << "-" << f.day << " " << f.hour << ":" << f.minutes << ":" << f.seconds
               << " tz " << f.zone << " text [" << f.text << "]";
}

std::string Hex(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02x", value);
    return text;
}

// The number after the bit map: "......01, 1, SMS SUBMIT" gives 1.
int FieldNumber(const std::string& value) {
    const auto comma = value.find(", ");
    return comma == std::string::npos ? -1 : std::stoi(value.substr(comma + 2));
}

// The hex octet of an octet value: "00000101, 0x05" gives 5.
int OctetNumber(const std::string& value) {
    const auto x = value.find("0x");
    return x == std::string::npos ? -1 : std::stoi(value.substr(x + 2, 2), nullptr, 16);
}

// "GMT - 2 Hours 30 Minutes" as quarter hours, without the sign (tshark
// shows the count alone).
std::string Quarters(const std::string& zone) {
    if (zone == "Time zone is GMT.") return "0";
    int hours = 0;
    int minutes = 0;
    std::sscanf(zone.c_str() + 6, "%d Hours %d Minutes", &hours, &minutes);
    return std::to_string((hours * 60 + minutes) / 15);
}

// The CP-User data (the RP-PDU) in a CP-DATA message.
std::vector<std::uint8_t> CpData(const std::string& rpdu) {
    const auto octets = Octets(rpdu);
    std::vector<std::uint8_t> m = {0x09, 0x01, static_cast<std::uint8_t>(octets.size())};
    m.insert(m.end(), octets.begin(), octets.end());
    return m;
}

class GsmSmsTsharkTest : public BssmapElementTest {
  protected:
    void SetUp() override {
        BssmapElementTest::SetUp();
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap is absent";
        UseShippedDtapTable(qd);
    }

    Fields Decode(const std::vector<std::uint8_t>& message) {
        ClearOutput();
        DecodeDtapMessage(qd, message);
        Fields f;
        std::string* address = nullptr;
        for (const auto& [label, value] : LabelValues()) {
            if (label == "RP-Message Type") {
                f.rpType = Hex(FieldNumber(value));
            } else if (label == "RP-Message Reference") {
                f.rpReference = Hex(OctetNumber(value));
            } else if (label == "RP-Cause value") {
                f.rpCause = std::to_string(OctetNumber(value) & 0x7F);
            } else if (label == "Message type indicator (TP-MTI)") {
                f.mti = std::to_string(FieldNumber(value));
            } else if (label == "TP-Message Reference (TP-MR)") {
                f.mr = std::to_string(OctetNumber(value));
            } else if (label == "TP-Originator Address (TP-OA)") {
                address = &f.oa;
            } else if (label == "TP-Destination Address (TP-DA)") {
                address = &f.da;
            } else if (label == "Address" && address != nullptr) {
                *address = value == "No address digits" ? "" : value;
                address = nullptr;
            } else if (label == "Protocol Identifier (TP-PID)") {
                f.pid = std::to_string(OctetNumber(value));
            } else if (label == "Data Coding Scheme (TP-DCS)") {
                f.dcs = std::to_string(OctetNumber(value));
            } else if (label == "Validity Period format (TP-VPF)") {
                f.vpf = std::to_string(FieldNumber(value));
            } else if (label == "TP-User Data Length (TP-UDL)") {
                f.udl = std::to_string(FieldNumber(value));
            } else if (label == "TP-User Data Length") {
                f.udl = "0";
            } else if (label == "Service Centre Time Stamp (TP-SCTS)") {
                int part[6] = {};
                std::sscanf(value.c_str(), "%d/%d/%d %d:%d:%d", &part[0], &part[1], &part[2],
                            &part[3], &part[4], &part[5]);
                f.year = std::to_string(part[0]);
                f.month = std::to_string(part[1]);
                f.day = std::to_string(part[2]);
                f.hour = std::to_string(part[3]);
                f.minutes = std::to_string(part[4]);
                f.seconds = std::to_string(part[5]);
            } else if (label == "Time Zone (+/- GMT)") {
                f.zone = Quarters(value);
            } else if (label == "SMS Text (between '>' and '<')") {
                f.text = value.substr(1, value.size() - 2);
            }
        }
        return f;
    }

    std::vector<Fields> Oracle(const std::string& capture) {
        const auto rows = ts::TsharkFields(
            capture,
            {"gsm_a.rp.msg_type", "gsm_a.rp.rp_message_reference", "gsm_a.rp.cause",
             "gsm_sms.tp-mti", "gsm_sms.tp-mr", "gsm_sms.tp-oa", "gsm_sms.tp-da", "gsm_sms.tp-pid",
             "gsm_sms.tp-dcs", "gsm_sms.tp-vpf", "gsm_sms.tp.user_data_length", "gsm_sms.scts.year",
             "gsm_sms.scts.month", "gsm_sms.scts.day", "gsm_sms.scts.hour", "gsm_sms.scts.minutes",
             "gsm_sms.scts.seconds", "gsm_sms.scts.timezone", "gsm_sms.sms_text"},
            kUserDlt);
        std::vector<Fields> out;
        if (!rows) return out;
        for (const auto& r : *rows) {
            out.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11],
                           r[12], r[13], r[14], r[15], r[16], r[17], r[18]});
        }
        return out;
    }
};

TEST_F(GsmSmsTsharkTest, RelayAndTransferLayers) {
    const std::vector<std::string> rpdus = {
        // RP-DATA to the mobile: SMS-DELIVER, 11 digits, time zones 40 and 88 hex.
        "01 2A 04 91214365 00 18 04 0B91 2143658709F1 00 00 221031214365 40 05 E8329BFD06",
        "01 2B 00 04 91214365 18 04 0B91 2143658709F1 00 00 99207001954588 05 E8329BFD06",
        "01 2C 00 04 91214365 1E 24 05 A1 2143F5 7F F1 10103000000000 0F "
        "C834888E2ECBCBA0986C46ABD900",
        // RP-DATA to the network: SMS-SUBMIT with VPF 0, 2 and 3.
        "00 05 00 07 91 3121436587F9 0D 01 05 0B 91 2143658709F1 00 00 00",
        "00 06 00 07 91 3121436587F9 0F 11 06 03 81 21F3 00 00 A7 05 E8329BFD06",
        "00 07 00 07 91 3121436587F9 17 19 07 04 81 2143 00 00 22103121436540 07 61F1985C369FD1",
        "00 08 00 02 81 21 14 35 FF 00 81 41 00 AA 0D C834888E2ECBCBA0986C4603",
        // RP-ACK with and without user data, RP-ERROR, RP-SMMA.
        "02 2A 41 03 00 01 40",
        "02 2B",
        "03 2C",
        "04 2D 01 1F",
        "05 2E 02 61 00",
        "05 2F 01 2A",
        "06 30",
    };
    std::vector<std::vector<std::uint8_t>> messages;
    for (const auto& r : rpdus) messages.push_back(CpData(r));
    const std::string capture = Folder() + "/sms.pcap";
    ASSERT_TRUE(ts::WriteWithText2pcap(messages, 147, capture));
    const auto oracle = Oracle(capture);
    ASSERT_EQ(oracle.size(), messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) {
        const Fields ours = Decode(messages[k]);
        Fields theirs = oracle[k];
        // tshark reads an absolute validity period as a time stamp; the
        // submit skips it without a line.
        if (!ours.vpf.empty()) {
            theirs.year = theirs.month = theirs.day = theirs.hour = "";
            theirs.minutes = theirs.seconds = theirs.zone = "";
        }
        EXPECT_EQ(ours, theirs) << rpdus[k] << "\n" << sink.Text();
    }
}

}  // namespace
}  // namespace quorvan::bssaptest
