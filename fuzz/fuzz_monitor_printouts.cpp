// Monitor printouts through the line router in the default decoder mode:
// MTP monitor printouts by two ":VASTREL_SETUP" rows (one switching the MTP
// standard), analyzer hex tables, user-part and BICC monitor printouts and
// the C7 telephony monitor printout with service indicator 4 as IUP. The
// first octet picks the hex-table options: bit 0 automatic SIO detection,
// bits 1-2 the SIO octet position.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

namespace {

constexpr const char* kUserConfig =
    ":MTP3_USER ITU 5 ISUP\n"
    ":MTP3_USER ANSI 5 ISUP\n"
    ":MTP3_USER ITU 3 SCCP\n"
    ":VASTREL_SETUP 0 0 2 VMON MSU ENDMSU\n"
    ":VASTREL_SETUP 1 1 1 \"C7 MONITOR\" \"MSU:\" \"END OF MSU\"\n"
    ":SI4_IUP\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoderWithUserConfig(kUserConfig);
    // The tables of the usual messages read once (every module state goes
    // back before each input).
    static const bool warm = (d.WarmUpWithCommonMessages(), true);
    (void)warm;
    d.BeginInput(quorvanfuzz::Reset::Everything, quorvanfuzz::FormatsOutput(data, size));
    d.qd.SetDecoderMode(0);
    d.qd.SetVastrelBlock(false, 0);
    d.qd.VastrelSavedStandard() = 0;
    d.qd.SetTektronixHexMtpSioAuto((data[0] & 1) != 0);
    d.qd.SetTektronixHexMtpSioOctet(static_cast<std::int16_t>((data[0] >> 1) & 3));
    quorvanfuzz::FeedLinesToRouter(d.qd, data + 1, size - 1);
    return 0;
}
