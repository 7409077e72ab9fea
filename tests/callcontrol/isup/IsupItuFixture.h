// Fixture of the ITU-T ISUP parameter decoder tests: a parameter loaded into
// the buffer, decoded through the decode-number dispatcher, and its lines as
// (label, value) pairs.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "callcontrol/ParameterDispatch.h"
#include "framework/DataTypes.h"
#include "tests/callcontrol/CallControlFixture.h"

namespace quorvan::cctest {

using Shown = std::vector<std::pair<std::string, std::string>>;

// Decodes one MSU (SIO first) through the hub's MTP3 path.
inline void DecodeMsuThroughHub(QuorvanDecoder& qd, const std::vector<std::uint8_t>& msu) {
    qd.ClearMessageBuffer();
    const int count = static_cast<int>(msu.size()) - 1;
    qd.SetOctetDecimal(0, count % 256);
    qd.SetOctetDecimal(1, count / 256);
    for (std::size_t k = 0; k < msu.size(); ++k) {
        qd.SetOctetDecimal(2 + static_cast<int>(k), msu[k]);
    }
    qd.Set_MTPData_TotalSIFOctets(count);
    qd.Set_MTPData_SIFLastOctet(2 + count);
    qd.DecodeMessageOctets(0, 0, ToInt(DataType::Mtp3));
}

// The octet names of the octet lines (", Octet-4.1" gives "4.1"), in order.
inline std::vector<std::string> OctetNames(const Shown& lines) {
    std::vector<std::string> out;
    for (const auto& [label, value] : lines) {
        const auto at = value.find(", Octet-");
        if (label.empty() && at != std::string::npos) out.push_back(value.substr(at + 8));
    }
    return out;
}

class IsupItuTest : public CallControlTest {
  protected:
    static constexpr int kAt = 40;

    void SetUp() override {
        CallControlTest::SetUp();
        qd.SetProtocolName("ISUP");  // as inside a message
    }

    // The parameter's octets at kAt, all octets unread, then decoded.
    void Decode(int number, std::string_view hex) {
        qd.ClearMessageBuffer();
        Load(kAt, hex);
        qd.Reset_arrayOctetAccounting(0, kAt + 300);
        sink.Clear();
        DecodeParameterByNumber(qd, number, Cells(kAt, static_cast<int>(Octets(hex).size())));
    }

    Shown Lines2() const {
        Shown out;
        for (const PrintedLine& p : Printed()) out.emplace_back(p.label, p.value);
        return out;
    }

    // The first line as "label : value" (label omitted when empty).
    std::string FirstLine() const {
        const auto lines = Printed();
        if (lines.empty()) return "(nothing)";
        return lines[0].label.empty() ? lines[0].value : lines[0].label + " : " + lines[0].value;
    }

    bool OctetRead(int octet) { return qd.Get_arrayOctetAccounting(kAt + octet - 1) == -1; }
};

}  // namespace quorvan::cctest
