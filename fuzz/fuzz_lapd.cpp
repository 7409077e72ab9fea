// One LAPD frame (the input's octets) through the hub as data type 1032,
// with the delivered DSS1 table for the information field of call-control I
// frames.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "callcontrol/dss1/Dss1Decoder.h"
#include "framework/DataTypes.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr int kFirst = 2;
constexpr int kMaxOctets = 4000;
constexpr int kQ931 = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    auto& state = quorvan::GetDss1State(qd);
    // The state put back after each input holds the sections of the usual
    // discriminator (Q.931), read once here: only a frame of another
    // discriminator reads the table file again.
    static const auto pristine = [&state, &qd] {
        state.loaded = quorvan::LoadDss1Table(qd, false, kQ931);
        return std::make_unique<quorvan::Dss1State>(state);
    }();
    qd.ClearMessageBuffer();
    const int n = static_cast<int>(size);
    for (int i = 0; i < n; ++i) qd.SetOctetDecimal(kFirst + i, data[i]);
    qd.DecodeMessageOctets(kFirst, 0, quorvan::ToInt(quorvan::DataType::Lapd), 0, n);
    state = *pristine;
    qd.ClearMessageBuffer();
    return 0;
}
