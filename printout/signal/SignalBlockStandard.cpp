#include "printout/signal/SignalBlockStandard.h"

#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "printout/signal/SignalTrace.h"

namespace quorvan {

std::int16_t SetMtp3Standard(DecodeContext& ctx, std::int16_t standard) {
    auto& mtp = ctx.Message().GetMTPData();
    const std::int16_t previous = mtp.mtp3Standard;
    if (standard < kMtpAnsi || standard > kMtpJapan) {
        platform::MessageBox box;
        box.text = "Invalid MTP and SCCP type";
        ctx.Reports().ShowMessage(box);
        return previous;
    }
    mtp.mtp3Standard = standard;
    return previous;
}

void SetMtp3ForSignalBlockName(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    SignalTraceState& st = GetSignalTraceState(ctx);
    SccpMessageInfo& sccp = ctx.Message().GetSccpMessageInfo();
    sccp.signalBlockName.clear();
    st.standardSwitched = false;
    std::string block;
    if (st.toBlockValid) {
        block = st.toBlock;
    } else if (st.sigBlockValid) {
        block = st.sigBlock;
    } else {
        return;
    }
    sccp.signalBlockName = block;
    const std::int16_t standard = qd.GetSignalBlockStandard(block);
    if (standard == 0) return;
    st.savedStandard = static_cast<std::int16_t>(ctx.Message().GetMtp3Standard());
    SetMtp3Standard(ctx, standard);
    st.standardSwitched = true;
}

void RestoreMtp3ForSignalBlockName(DecodeContext& ctx) {
    SignalTraceState& st = GetSignalTraceState(ctx);
    if (st.standardSwitched) SetMtp3Standard(ctx, st.savedStandard);
}

}  // namespace quorvan
