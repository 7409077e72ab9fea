#include "transport/sigtran/M3uaUserHandoff.h"

#include <string>

#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"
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

bool HandOffM3uaUserData(DecodeContext& ctx, int si, const OctetView& userData,
                         SccpMessageInfo& sccp) {
    const int lastOctet = userData.End() - 1;
    const int standard = ctx.Message().GetMtp3Standard();
    const std::string word = ctx.Message().GetMtp3SiUser(standard, si);
    if (word.empty()) return false;

    MTPData& mtp = ctx.Message().GetMTPData();
    const MTPData saved = mtp;
    const int userOctets = userData.Remaining();
    ctx.Message().Set_MTPData_TotalSIFOctets(LabelOctets(standard) + userOctets);
    ctx.Message().Set_MTPData_SIFLastOctet(lastOctet);
    mtp.dataOctetIndex = static_cast<std::int16_t>(userData.Position());

    const int dir = ctx.Message().Get_MsgDir();
    const Mtp3UserCall call{
        .path = Mtp3Path::M3ua,
        .standard = standard,
        .user = userData,
        .directionFlag = dir == 1 || dir == 5 ? 0 : -1,
        .sccp = &sccp,
    };
    const bool handedOn = HandOffMtp3User(ctx, si, call);

    // Back to the SIF of the M3UA message itself.
    mtp.totalSifOctets = saved.totalSifOctets;
    mtp.sifLastOctet = saved.sifLastOctet;
    mtp.dataOctetIndex = saved.dataOctetIndex;
    return handedOn;
}

}  // namespace quorvan
