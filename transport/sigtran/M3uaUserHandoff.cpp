#include "transport/sigtran/M3uaUserHandoff.h"

#include <string>

#include "framework/Handoff.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

namespace {

// Routing-label octets of an MTP3 message in each standard.
int LabelOctets(int standard) {
    switch (standard) {
        case kMtpAnsi:
        case kMtpChina:
            return 7;
        case kMtpJapan:
            return 5;
        default:
            return 4;
    }
}

}  // namespace

bool HandOffM3uaUserData(QuorvanDecoder& qd, int si, int slsIndex, int lastOctet,
                         SccpMessageInfo& sccp) {
    const int standard = qd.GetMtp3Standard();
    const std::string word = qd.GetMtp3SiUser(standard, si);
    if (word.empty()) return false;

    MTPData& mtp = qd.GetMTPData();
    const MTPData saved = mtp;
    const int userOctets = lastOctet - slsIndex;
    qd.Set_MTPData_TotalSIFOctets(LabelOctets(standard) + userOctets);
    qd.Set_MTPData_SIFLastOctet(lastOctet);
    mtp.dataOctetIndex = static_cast<std::int16_t>(slsIndex + 1);

    Mtp3UserCall call;
    call.path = Mtp3Path::M3ua;
    call.standard = standard;
    call.userIndex = slsIndex;
    call.lastOctet = lastOctet;
    const int dir = qd.Get_MsgDir();
    call.directionFlag = dir == 1 || dir == 5 ? 0 : -1;
    call.sccp = &sccp;
    DecodeContext ctx(qd);
    const bool handedOn = HandOffMtp3User(ctx, si, call);

    // Back to the SIF of the M3UA message itself.
    mtp.totalSifOctets = saved.totalSifOctets;
    mtp.sifLastOctet = saved.sifLastOctet;
    mtp.dataOctetIndex = saved.dataOctetIndex;
    return handedOn;
}

}  // namespace quorvan
