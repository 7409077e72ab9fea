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
#include "tcap/TcapAsn1Seam.h"
#include "tcap/TcapState.h"

namespace {

constexpr int kMaxOctets = 4000;
constexpr std::int16_t kTypes[] = {1, 2, 255, 255};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size - 2 > kMaxOctets) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    // The TCAP users as start-up left them: a message's choice is written
    // into the subsystem table, which a new session keeps.
    static const quorvan::TcapState started = quorvan::GetTcapState(qd);
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    quorvan::TcapState& st = quorvan::GetTcapState(qd);
    st.ssnUser = started.ssnUser;
    st.sessionUserValid = false;
    quorvan::TcapAsn1SeamLog().Clear();

    const std::uint8_t flags = data[0];
    const int n = static_cast<int>(size - 2);
    qd.Set_TCAPType(kTypes[flags & 3]);
    qd.SetInterpretTcapAsn1((flags & 4) != 0);
    quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, (flags & 8) != 0);
    qd.Set_MsgDir(-1, (flags >> 4) & 3);
    const int direction = (flags & 64) != 0 ? -1 : 0;

    qd.ClearOctetArray();
    // The length in cells 0 and 1, the message after it, stored in one copy.
    static std::array<std::uint8_t, 2 + kMaxOctets> cells{};
    cells[0] = static_cast<std::uint8_t>(n & 0xFF);
    cells[1] = static_cast<std::uint8_t>((n >> 8) & 0xFF);
    std::copy_n(data + 2, n, cells.begin() + 2);
    qd.SaveArrayByte(cells, n + 2);
    qd.Set_MTPData_TotalSIFOctets(n);
    qd.Set_MTPData_SIFLastOctet(n + 1);
    auto& info = qd.GetSccpMessageInfo();
    info.called.ssnPresent = -1;
    info.called.ssn = data[1];
    info.calling.ssnPresent = 0;
    info.calling.ssn = 0;
    info.dataLengthIndex = 2;
    info.lengthIndicatorSize = 0;
    info.dataLength = static_cast<std::int16_t>(n);
    info.totalDataOctets = static_cast<std::int16_t>(n);
    qd.DecodeMessageOctets(2, direction, 514, 0, n);
    qd.ClearOctetArray();
    // The boxes, the values handed to the TCAP hooks, the settings the input
    // changed and what the message left in the session are dropped within
    // the input: left for the next input to free, the input would end with
    // more blocks allocated than it began with, and libFuzzer would run it
    // again for its leak check.
    d.EndInputAndOpenSession(quorvanfuzz::Reset::Settings);
    return 0;
}
