#include "transport/mtp/Mtp3RoutingLabel.h"

#include <algorithm>
#include <string>

#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "transport/mtp/Mtp3Common.h"

namespace quorvan {

namespace {

constexpr std::string_view kIndent1 = " ";
constexpr std::string_view kIndent2 = "  ";
constexpr std::string_view kIndent3 = "   ";

// Octets of the label in each layout.
constexpr int kItuLabelOctets = 4;
constexpr int kChinaLabelOctets = 7;
constexpr int kJapanLabelOctets = 5;
constexpr int kAnsiLabelOctets = 7;

std::string Dec(int value) {
    return std::to_string(value);
}

// "c-b-a  (value)" or "c-b-a" of three octets, the first one lowest.
std::string ThreeOctetPointCode(int first, int second, int third) {
    return Dec(third) + "-" + Dec(second) + "-" + Dec(first);
}

// Field lines: "<map>, <value>" and the text as it stands after the value.
constexpr FieldForm kDirectText{.join = FieldJoin::kDirect};
constexpr FieldForm kHexValue{.value = BitValueStyle::kHex};

// The SIF, from the first routing label octet on.
OctetView LabelOctets(const OctetView& msu) {
    OctetView label = msu.Rest();
    label.Skip(1);
    return label.Rest();
}

struct SioFields {
    int si = 0;
    int ni = 0;
    int priority = 0;
};

// Lines 2 to 8: SIF length, dump, SIO and its fields. The length's two
// octets are printed as the framing gave them, the count as the record holds
// it.
SioFields PrintSio(DecodeContext& ctx, const OctetView& label, int sifLength, int standard,
                   const MTPData& mtp) {
    const int count = mtp.totalSifOctets;
    ctx.Printer().PrintLine(kIndent1, "Total Number of SIF octets/MSU (excl SIO)",
                            "0x" + HexOctetText((sifLength >> 8) & 0xFF) +
                                HexOctetText(sifLength & 0xFF) + ", " + Dec(count));
    ctx.Printer().HexDump(label.Position(), count, "SIF Octets (incl SIO)", 0, kIndent3, -1);

    const int sio = 0;  // offset of the SIO
    const std::string sioValue = Dec(label.ReadAt(sio).value_or(0));
    PrintField(ctx.Printer(), label, kIndent1,
               {sio, 0, 7, "SIO, Service Information Octet", {}, sioValue}, kHexValue);

    SioFields f;
    f.si = static_cast<int>(label.Bits(sio, 0, 4));
    std::string siName;
    if (standard == kMtpAnsi) {
        siName = f.si == 14 ? std::string(ItuServiceIndicatorName(14))
                            : std::string(AnsiServiceIndicatorName(f.si));
    } else {
        siName = GetServiceIndicatorName(ctx, f.si);
    }
    PrintField(ctx.Printer(), label, kIndent2, {sio, 0, 3, "Service Indicator", {}, siName});
    PrintField(ctx.Printer(), label, kIndent2, {sio, 4, 7, "Sub-Service Field (SSF)"}, kDirectText);

    f.ni = static_cast<int>(label.Bits(sio, 6, 2));
    f.priority = static_cast<int>(label.Bits(sio, 4, 2));
    const bool priorityUsed = f.ni == 2;
    const std::string_view priorityLabel = priorityUsed ? "Message Priority" : "Spare";
    const std::string_view priorityText = priorityUsed ? ", 0-Lowest, 3-Highest" : "";
    const BitField priority{sio, 4, 5, priorityLabel, {}, priorityText};
    PrintField(ctx.Printer(), label, kIndent3, priority, kDirectText);
    PrintField(ctx.Printer(), label, kIndent3,
               {sio, 6, 7, "NI, Network Indicator", {}, NetworkIndicatorText(standard, f.ni)},
               kDirectText);
    return f;
}

// True when the SIF holds the whole label; otherwise prints the error line.
bool LabelFits(DecodeContext& ctx, const MTPData& mtp, int labelOctets) {
    if (mtp.totalSifOctets >= labelOctets) return true;
    PrintMessageEndError(ctx, kIndent1, "Routing label exceeds the SIF octets");
    return false;
}

std::string_view SlsLabel(int si) {
    return si == 1 || si == 2 ? "SLC" : "SLS";
}

// ITU-T layout.
void DecodeItuLabel(DecodeContext& ctx, const OctetView& msu, MTPData& mtp, const SioFields& f) {
    const OctetView label = LabelOctets(msu);
    const int dpc = label.ReadAt(0).value_or(0) + 256 * static_cast<int>(label.Bits(1, 0, 6));
    const int opc = static_cast<int>(label.Bits(1, 6, 2)) + 4 * label.ReadAt(2).value_or(0) +
                    1024 * static_cast<int>(label.Bits(3, 0, 4));
    ctx.Printer().PrintLine(kIndent1, "DPC, Destination Point Code", Dec(dpc));
    ctx.Printer().PrintLine(kIndent2, "Destination Signalling Point", Dec(f.ni) + "-" + Dec(dpc));
    ctx.Printer().PrintLine(kIndent1, "OPC, Origination Point Code", Dec(opc));
    ctx.Printer().PrintLine(kIndent2, "Origination Signalling Point", Dec(f.ni) + "-" + Dec(opc));
    // TUP: the last label octet's upper half belongs to the circuit code.
    if (f.si != 4) {
        const int sls = static_cast<int>(label.Bits(3, 4, 4));
        ctx.Printer().PrintLine(kIndent1, SlsLabel(f.si), Dec(sls));
        mtp.sls = static_cast<std::int16_t>(sls);
    }
    mtp.ituDpc = dpc;
    mtp.ituOpc = opc;
}

struct PointCodes24 {
    int dpc = 0;
    int opc = 0;
    int sls = 0;
};

// China layout (and the 24-bit trace form).
PointCodes24 DecodeChinaLabel(DecodeContext& ctx, const OctetView& msu, MTPData& mtp,
                              const SioFields& f) {
    const OctetView label = LabelOctets(msu);
    int d[7];
    for (int k = 0; k < 7; ++k) d[k] = label.ReadAt(k).value_or(0);
    PointCodes24 pc;
    pc.dpc = d[0] + 256 * d[1] + 65536 * d[2];
    pc.opc = d[3] + 256 * d[4] + 65536 * d[5];
    pc.sls = d[6];
    ctx.Printer().PrintLine(kIndent1, "DPC, Destination Point Code",
                            ThreeOctetPointCode(d[0], d[1], d[2]) + "  (" + Dec(pc.dpc) + ")");
    ctx.Printer().PrintLine(kIndent1, "OPC, Origination Point Code",
                            ThreeOctetPointCode(d[3], d[4], d[5]) + "  (" + Dec(pc.opc) + ")");
    ctx.Printer().PrintLine(kIndent1, SlsLabel(f.si), Dec(pc.sls));
    mtp.dpc24 = pc.dpc;
    mtp.opc24 = pc.opc;
    mtp.sls = static_cast<std::int16_t>(pc.sls);
    return pc;
}

void DecodeJapanLabel(DecodeContext& ctx, const OctetView& msu, MTPData& mtp, const SioFields& f) {
    const OctetView label = LabelOctets(msu);
    const int dpc = label.ReadAt(0).value_or(0) + 256 * label.ReadAt(1).value_or(0);
    const int opc = label.ReadAt(2).value_or(0) + 256 * label.ReadAt(3).value_or(0);
    const int sls = static_cast<int>(label.Bits(4, 0, 4));
    ctx.Printer().PrintLine(kIndent1, "DPC, Destination Point Code", Dec(dpc));
    ctx.Printer().PrintLine(kIndent1, "OPC, Origination Point Code", Dec(opc));
    ctx.Printer().PrintLine(kIndent1, SlsLabel(f.si), Dec(sls));
    mtp.japanDpc = dpc;
    mtp.japanOpc = opc;
    mtp.sls = static_cast<std::int16_t>(sls);
}

void StoreItuFamilySio(MTPData& mtp, const SioFields& f) {
    mtp.si = static_cast<std::int16_t>(f.si);
    mtp.ni = static_cast<std::int16_t>(f.ni);
    mtp.mp = static_cast<std::int16_t>(f.priority);
}

// The 24-bit trace form: decoded as China; under ITU-T the label is then
// rewritten in place as a 14-bit ITU-T label and the SIF shortened by three.
int DecodeSs7trace24BitLabel(DecodeContext& ctx, const OctetView& msu, int sifLength,
                             MTPData& mtp) {
    const int sio = msu.Position();
    MTPData& record = ctx.Message().GetMTPData();
    const std::int16_t saved = record.mtp3Standard;
    record.mtp3Standard = kMtpChina;
    ctx.Printer().PrintLine("", "ss7trace 24bit - MTP Routing Label :", "", 0);
    const SioFields f = PrintSio(ctx, msu, sifLength, kMtpChina, mtp);
    StoreItuFamilySio(mtp, f);
    if (!LabelFits(ctx, mtp, kChinaLabelOctets)) {
        record.mtp3Standard = saved;
        return mtp.sifLastOctet;
    }
    const PointCodes24 pc = DecodeChinaLabel(ctx, msu, mtp, f);
    record.mtp3Standard = saved;
    if (saved != kMtpItu) return sio + kChinaLabelOctets;

    const int o1 = sio + 1;
    ctx.Buffer().SetOctetDecimal(o1, pc.dpc & 0xFF);
    ctx.Buffer().SetOctetDecimal(o1 + 1, ((pc.dpc >> 8) & 0x3F) | ((pc.opc & 0x03) << 6));
    ctx.Buffer().SetOctetDecimal(o1 + 2, (pc.opc >> 2) & 0xFF);
    ctx.Buffer().SetOctetDecimal(o1 + 3, ((pc.opc >> 10) & 0x0F) | ((pc.sls & 0x0F) << 4));
    const int userPart = sio + 1 + kChinaLabelOctets;
    const OctetView rest(ctx.Buffer(), userPart, mtp.sifLastOctet + 1);
    for (int k = userPart; k <= mtp.sifLastOctet; ++k) {
        ctx.Buffer().SetOctetDecimal(k - 3, rest.Peek(k - userPart).value_or(0));
    }
    mtp.ituDpc = pc.dpc;
    mtp.ituOpc = pc.opc;
    mtp.totalSifOctets = static_cast<std::int16_t>(mtp.totalSifOctets - 3);
    mtp.sifLastOctet = static_cast<std::int16_t>(mtp.sifLastOctet - 3);
    return sio + kItuLabelOctets;
}

}  // namespace

int DecodeRoutingLabel(DecodeContext& ctx, const OctetView& msu, int sifLength, MTPData& mtp) {
    ctx.Printer().SetProtocolName("MTPL3");
    const int sio = msu.Position();
    int last = sio;
    if (ctx.Options().GetSs7trace24BitRoutingLabelStatus()) {
        last = DecodeSs7trace24BitLabel(ctx, msu, sifLength, mtp);
        ctx.Printer().SetProtocolName("");
        return last;
    }
    const int standard = ctx.Message().Get_MTPSCCPType();
    int labelOctets = kItuLabelOctets;
    std::string_view heading = "ITU-T - MTP Routing Label :";
    if (standard == kMtpChina) {
        labelOctets = kChinaLabelOctets;
        heading = "China - MTP Routing Label :";
    } else if (standard == kMtpJapan) {
        labelOctets = kJapanLabelOctets;
        heading = "Japan - TTC Routing Label :";
    }
    ctx.Printer().PrintLine("", heading, "", 0);
    const SioFields f = PrintSio(ctx, msu, sifLength, standard, mtp);
    StoreItuFamilySio(mtp, f);
    if (!LabelFits(ctx, mtp, labelOctets)) {
        last = mtp.sifLastOctet;
    } else if (standard == kMtpChina) {
        DecodeChinaLabel(ctx, msu, mtp, f);
        last = sio + labelOctets;
    } else if (standard == kMtpJapan) {
        DecodeJapanLabel(ctx, msu, mtp, f);
        last = sio + labelOctets;
    } else {
        DecodeItuLabel(ctx, msu, mtp, f);
        last = sio + labelOctets;
    }
    ctx.Printer().SetProtocolName("");
    return last;
}

int DecodeAnsiRoutingLabel(DecodeContext& ctx, const OctetView& msu, int sifLength, MTPData& mtp) {
    ctx.Printer().SetProtocolName("MTPL3");
    ctx.Printer().PrintLine("", "ANSI - MTP Routing Label :", "", 0);
    const SioFields f = PrintSio(ctx, msu, sifLength, kMtpAnsi, mtp);
    mtp.si = static_cast<std::int16_t>(f.si);
    mtp.ansiNi = static_cast<std::int16_t>(f.ni);
    mtp.ansiMp = static_cast<std::int16_t>(f.priority);
    if (!LabelFits(ctx, mtp, kAnsiLabelOctets)) {
        ctx.Printer().SetProtocolName("");
        return mtp.sifLastOctet;
    }
    const OctetView label = LabelOctets(msu);
    int d[7];
    for (int k = 0; k < 7; ++k) d[k] = label.ReadAt(k).value_or(0);
    // member, cluster, network: printed network-cluster-member.
    ctx.Printer().PrintLine(kIndent1, "DPC, Destination Point Code",
                            ThreeOctetPointCode(d[0], d[1], d[2]));
    ctx.Printer().PrintLine(kIndent1, "OPC, Origination Point Code",
                            ThreeOctetPointCode(d[3], d[4], d[5]));
    ctx.Printer().PrintLine(kIndent1, "SLS", Dec(d[6]));
    mtp.dpc24 = d[0] + 256 * d[1] + 65536 * d[2];
    mtp.opc24 = d[3] + 256 * d[4] + 65536 * d[5];
    mtp.sls = static_cast<std::int16_t>(d[6]);
    ctx.Printer().SetProtocolName("");
    return msu.Position() + kAnsiLabelOctets;
}

}  // namespace quorvan
