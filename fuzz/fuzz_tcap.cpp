// One TCAP message through the dispatch hub (data type 514), over a copy of
// the program's data folder (so the TCAP module and the OID table file are
// read). The first input octet picks the TCAP type (ANSI, ITU-T or Auto),
// whether the message is interpreted against the module, whether TCAP users
// are found by application context and the message direction; the second is
// the called-party subsystem number; the rest is the TCAP message, stored
// from buffer index 2 as the raw-decode reader stores it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/SubsystemSeams.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/TcapFuzz.h"
#include "tcap/TcapAsn1Seam.h"
#include "tcap/TcapState.h"

namespace {

constexpr std::int16_t kTypes[] = {1, 2, 255, 255};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 2 > quorvanfuzz::kMaxTcapOctets) return -1;
    auto& d = quorvanfuzz::BeginTcapInput(data, size);
    auto& qd = d.qd;
    quorvan::TcapAsn1SeamLog().Clear();

    const std::uint8_t flags = data[0];
    qd.Set_TCAPType(kTypes[flags & 3]);
    qd.SetInterpretTcapAsn1((flags & 4) != 0);
    quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, (flags & 8) != 0);
    qd.Set_MsgDir(-1, (flags >> 4) & 3);
    const int direction = (flags & 64) != 0 ? -1 : 0;

    quorvanfuzz::DecodeTcapMessage(qd, std::span(data + 2, size - 2), data[1], direction);
    // The boxes, the values handed to the TCAP hooks, the settings the input
    // changed and what the message left in the session are dropped within
    // the input: left for the next input to free, the input would end with
    // more blocks allocated than it began with, and libFuzzer would run it
    // again for its leak check.
    d.EndInputAndOpenSession(quorvanfuzz::Reset::Settings);
    return 0;
}
