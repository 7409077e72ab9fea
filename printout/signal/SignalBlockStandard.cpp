#include "printout/signal/SignalBlockStandard.h"

#include "framework/QuorvanDecoder.h"
#include "printout/signal/SignalTrace.h"

namespace quorvan {

std::int16_t SetMtp3Standard(QuorvanDecoder& qd, std::int16_t standard) {
    auto& mtp = qd.GetMTPData();
    const std::int16_t previous = mtp.mtp3Standard;
    if (standard < kMtpAnsi || standard > kMtpJapan) {
        platform::MessageBox box;
        box.text = "Invalid MTP and SCCP type";
        qd.Ui().ShowMessage(box);
        return previous;
    }
    mtp.mtp3Standard = standard;
    return previous;
}

void SetMtp3ForSignalBlockName(QuorvanDecoder& qd) {
    SignalTraceState& st = GetSignalTraceState(qd);
    SccpMessageInfo& sccp = qd.GetSccpMessageInfo();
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
    st.savedStandard = static_cast<std::int16_t>(qd.GetMtp3Standard());
    SetMtp3Standard(qd, standard);
    st.standardSwitched = true;
}

void RestoreMtp3ForSignalBlockName(QuorvanDecoder& qd) {
    SignalTraceState& st = GetSignalTraceState(qd);
    if (st.standardSwitched) SetMtp3Standard(qd, st.savedStandard);
}

}  // namespace quorvan
