#include "framework/MessageContext.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/OptionSet.h"

namespace quorvan {
namespace {

// The fields of the MTP record that hold the routing label's values under
// each MTP standard: ANSI keeps its own network indicator and priority, and
// ANSI and China share the 24-bit point codes.
struct LabelFields {
    std::int16_t MTPData::*ni;
    std::int16_t MTPData::*mp;
    std::int32_t MTPData::*opc;
    std::int32_t MTPData::*dpc;
};

constexpr std::array<LabelFields, 4> kLabelFields = {{
    {&MTPData::ansiNi, &MTPData::ansiMp, &MTPData::opc24, &MTPData::dpc24},  // kMtpAnsi
    {&MTPData::ni, &MTPData::mp, &MTPData::ituOpc, &MTPData::ituDpc},        // kMtpItu
    {&MTPData::ni, &MTPData::mp, &MTPData::opc24, &MTPData::dpc24},          // kMtpChina
    {&MTPData::ni, &MTPData::mp, &MTPData::japanOpc, &MTPData::japanDpc},    // kMtpJapan
}};
static_assert(kMtpAnsi == 1 && kMtpItu == 2 && kMtpChina == 3 && kMtpJapan == 4);

}  // namespace

SccpMessageInfo& CurrentSccpMessage(DecodeContext& ctx) {
    return ctx.Module<SccpMessageInfo>();
}

SccpMessageInfo& MessageContext::GetSccpMessageInfo() {
    return CurrentSccpMessage(Ctx());
}

bool MessageContext::MTP_Valid() const {
    return mtp_.mtp3Standard == kMtpAnsi || mtp_.mtp3Standard == kMtpItu;
}

int MessageContext::Set_MTPData_TotalSIFOctets(int count) {
    const int previous = mtp_.totalSifOctets;
    mtp_.totalSifOctets = static_cast<std::int16_t>(count);
    return previous;
}

int MessageContext::Set_MTPData_SIFLastOctet(int index) {
    const int previous = mtp_.sifLastOctet;
    mtp_.sifLastOctet = static_cast<std::int16_t>(index);
    return previous;
}

void MessageContext::Set_MTP_SIFLastOctet(int index) {
    mtp_.sifLastOctet = static_cast<std::int16_t>(index);
}

int MessageContext::Set_TotalSIFOctets(int count) {
    const int previous = sifShadow_;
    sifShadow_ = static_cast<std::int16_t>(count);
    return previous;
}

int MessageContext::Set_SIFLastOctet(int index) {
    const int previous = sifShadow_;
    sifShadow_ = static_cast<std::int16_t>(index);
    return previous;
}

void MessageContext::GetMTPL3Paramaters(int& si, int& ni, int& mp, int& sls, int& opc,
                                        int& dpc) const {
    const int standard = mtp_.mtp3Standard;
    if (standard < kMtpAnsi || standard > kMtpJapan) return;
    const LabelFields& fields = kLabelFields[static_cast<std::size_t>(standard - kMtpAnsi)];
    ni = mtp_.*fields.ni;
    mp = mtp_.*fields.mp;
    opc = mtp_.*fields.opc;
    dpc = mtp_.*fields.dpc;
    si = mtp_.si;
    sls = mtp_.sls;
}

std::string MessageContext::GetMtp3SiUser(int standard, int si) const {
    if (standard < 1 || standard > 4 || si < 0 || si > 15) return {};
    return siUsers_[static_cast<std::size_t>(si)][static_cast<std::size_t>(standard - 1)];
}

void MessageContext::SetMtp3SiUser(int standard, int si, std::string name) {
    if (standard < 1 || standard > 4 || si < 0 || si > 15) return;
    siUsers_[static_cast<std::size_t>(si)][static_cast<std::size_t>(standard - 1)] =
        std::move(name);
}

bool MessageContext::GetFilter(int index) {
    if (!Ctx().Options().GetFilterState()) return false;
    return Ctx().Buffer().ReadBitValue(index, 0, 3, 8) < 3;
}

void MessageContext::Set_MsgDir(int valid, int code) {
    msgDir_ = 0;
    if (valid == 0 || code == 0 || nodeType_ == 0) return;
    switch (code) {
        case 1:
        case 2:
            msgDir_ = static_cast<std::int16_t>(code);
            break;
        case 5:
            msgDir_ = nodeType_ == 2 ? 2 : 1;
            break;
        case 6:
            msgDir_ = nodeType_ == 2 ? 1 : 2;
            break;
        default:
            break;
    }
}

void MessageContext::Set_NodeType(int nodeType) {
    nodeType_ = (nodeType == 1 || nodeType == 2) ? static_cast<std::int16_t>(nodeType) : 0;
}

int MessageContext::Get_CDPASSN() {
    const SccpMessageInfo& sccp = CurrentSccpMessage(Ctx());
    if (sccp.called.ssnPresent != 0) return sccp.called.ssn;
    if (Ctx().Options().GetUseSccpCgpaSsn() && sccp.calling.ssnPresent != 0)
        return sccp.calling.ssn;
    return 0;
}

int MessageContext::GetSccpCgpaSsn() {
    const SccpMessageInfo& sccp = CurrentSccpMessage(Ctx());
    return sccp.calling.ssnPresent != 0 ? sccp.calling.ssn : -1;
}

}  // namespace quorvan
