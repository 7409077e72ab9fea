#include "transport/mtp/Mtp2.h"

#include <string>

#include "framework/DataTypes.h"
#include "framework/DecodeContext.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "transport/mtp/Mtp3Common.h"

namespace quorvan {

namespace {

struct Mtp2Header {
    int octets = 3;
    int bsn = 0;
    int fsn = 0;
    int li = 0;
};

Mtp2Header ReadSevenBitHeader(const OctetView& unit) {
    Mtp2Header h;
    h.octets = 3;
    h.bsn = static_cast<int>(unit.Bits(0, 0, 7));
    h.fsn = static_cast<int>(unit.Bits(1, 0, 7));
    h.li = static_cast<int>(unit.Bits(2, 0, 6));
    return h;
}

// An octet and the low bits of the next as one number (low octet first).
int LowFirst(const OctetView& unit, int offset, int highBits) {
    return unit.ReadAt(offset).value_or(0) +
           256 * static_cast<int>(unit.Bits(offset + 1, 0, highBits));
}

Mtp2Header ReadAnnexAHeader(const OctetView& unit) {
    Mtp2Header h;
    h.octets = 6;
    h.bsn = LowFirst(unit, 0, 4);
    h.fsn = LowFirst(unit, 2, 4);
    h.li = LowFirst(unit, 4, 1);
    return h;
}

}  // namespace

int DecodeMtp2(DecodeContext& ctx, const OctetView& unit) {
    const int standard = ctx.Message().GetMtp3Standard();
    const bool annexA = standard != kMtpAnsi && ctx.Options().GetMtp2Type() == 2;
    const bool print = standard == kMtpItu;
    const int last = unit.Remaining() - 1;  // last octet of the signal unit, from the first

    if (print) ctx.Printer().PrintLine("", annexA ? "ITU MTP2 ANNEX A" : "ITU MTP2", "", 0);
    const int headerOctets = annexA ? 6 : 3;
    if (!unit.Has(headerOctets)) {
        PrintMessageEndError(ctx, "", "Signal unit shorter than its MTP2 header");
        return 0;
    }
    const Mtp2Header h = annexA ? ReadAnnexAHeader(unit) : ReadSevenBitHeader(unit);

    // A long frame carries more than 62 SIF octets; its LI stays at 63 and the
    // frame length tells the octet count.
    int li = h.li;
    if (standard == kMtpItu && !annexA && li == 63 && li + 2 < last) li = last - 2;

    const int sio = h.octets;
    const int ck = sio + li;  // the check octets follow the SIO and SIF
    const bool ckPresent = ck + 1 <= last;
    int ckValue = 0;
    if (ckPresent) {
        ckValue = unit.ReadAt(ck).value_or(0) * 256 + unit.ReadAt(ck + 1).value_or(0);
    }

    if (print) {
        ctx.Printer().PrintLine("", "BSN", std::to_string(h.bsn));
        ctx.Printer().PrintLine("", "FSN", std::to_string(h.fsn));
        ctx.Printer().PrintLine("", "LI", std::to_string(h.li));
        if (ckPresent) ctx.Printer().PrintLine("", "CK", std::to_string(ckValue));
    }

    // Fill-in (LI 0) and link status (LI 1 or 2) signal units end here.
    if (li <= 2) return 0;
    if (sio + li - 1 > last) {
        PrintMessageEndError(ctx, "", "LI exceeds the octets of the signal unit");
        return 0;
    }

    // The MSU (SIO and SIF) goes to the hub as an MTP3 message.
    OctetView msu = unit.Rest();
    msu.Skip(sio);
    ctx.Hub().DecodeNested(msu.Sub(li), -1, DataType::Mtp3);
    return 0;
}

}  // namespace quorvan
