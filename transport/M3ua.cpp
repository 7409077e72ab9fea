#include "transport/M3ua.h"

#include "framework/QuorvanDecoder.h"

namespace quorvan {

namespace {

struct M3uaState {
    int16_t si = 0, ni = 2, mp = 0, sls = 0;
    int32_t opc = 0, dpc = 0;
    int16_t dataMessageCode = 0;
    std::string className = "UNKNOWN";
    int16_t dataStart = 0;
    int16_t dataLength = 0;
};

}  // namespace

void DecodeM3ua(QuorvanDecoder& qd, int16_t first, int16_t end, SccpMessageInfo& sccp,
                int16_t exchangeHeader) {}

void GetM3uaProtocolData(QuorvanDecoder& qd, int16_t& si, int16_t& ni, int16_t& mp, int16_t& sls,
                         int32_t& opc, int32_t& dpc) {
    const auto& s = qd.Module<M3uaState>();
    si = s.si;
    ni = s.ni;
    mp = s.mp;
    sls = s.sls;
    opc = s.opc;
    dpc = s.dpc;
}
int16_t GetM3uaDataMessageCode(QuorvanDecoder& qd) {
    return qd.Module<M3uaState>().dataMessageCode;
}
void ResetM3uaDataMessageCode(QuorvanDecoder& qd) {
    qd.Module<M3uaState>().dataMessageCode = -1;
}
int16_t GetM3uaProtocolDataStart(QuorvanDecoder& qd) {
    return qd.Module<M3uaState>().dataStart;
}
int16_t GetM3uaProtocolDataLength(QuorvanDecoder& qd) {
    return qd.Module<M3uaState>().dataLength;
}
std::string GetM3uaMessageClassName(QuorvanDecoder& qd) {
    return qd.Module<M3uaState>().className;
}

}  // namespace quorvan
