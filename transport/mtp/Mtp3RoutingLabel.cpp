#include "transport/mtp/Mtp3RoutingLabel.h"

#include <string>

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

struct SioFields {
    int si = 0;
    int ni = 0;
    int priority = 0;
};

// Lines 2 to 8: SIF length, dump, SIO and its fields.
SioFields PrintSio(QuorvanDecoder& qd, int index, int standard, const MTPData& mtp) {
    const int count = mtp.totalSifOctets;
    qd.PrintLine(kIndent1, "Total Number of SIF octets/MSU (excl SIO)",
                 "0x" + qd.ReadOctetHex(index + 1) + qd.ReadOctetHex(index) + ", " + Dec(count));
    qd.HexDump(index + 2, count, "SIF Octets (incl SIO)", 0, kIndent3, -1);

    const int sio = index + 2;
    const int sioValue = qd.ReadOctetDecimal(sio);
    qd.PrintLine(
        kIndent1, "SIO, Service Information Octet",
        qd.ReadBitMap(sio, 0, 7, 8) + ", 0x" + HexOctetText(sioValue) + ", " + Dec(sioValue));

    SioFields f;
    f.si = qd.ReadBitValue(sio, 0, 3, 8);
    std::string siName;
    if (standard == kMtpAnsi) {
        siName = f.si == 14 ? std::string(ItuServiceIndicatorName(14))
                            : std::string(AnsiServiceIndicatorName(f.si));
    } else {
        siName = GetServiceIndicatorName(qd, f.si);
    }
    qd.PrintLine(kIndent2, "Service Indicator",
                 qd.ReadBitMap(sio, 0, 3, 8) + ", " + Dec(f.si) + ", " + siName);
    qd.PrintLine(kIndent2, "Sub-Service Field (SSF)",
                 qd.ReadBitMap(sio, 4, 7, 8) + ", " + Dec(qd.ReadBitValue(sio, 4, 7, 8)));

    f.ni = qd.ReadBitValue(sio, 6, 7, 8);
    f.priority = qd.ReadBitValue(sio, 4, 5, 8);
    const bool priorityUsed = f.ni == 2;
    qd.PrintLine(kIndent3, priorityUsed ? "Message Priority" : "Spare",
                 qd.ReadBitMap(sio, 4, 5, 8) + ", " + Dec(f.priority) +
                     (priorityUsed ? ", 0-Lowest, 3-Highest" : ""));
    qd.PrintLine(kIndent3, "NI, Network Indicator",
                 qd.ReadBitMap(sio, 6, 7, 8) + ", " + Dec(f.ni) +
                     std::string(NetworkIndicatorText(standard, f.ni)));
    return f;
}

// True when the SIF holds the whole label; otherwise prints the error line.
bool LabelFits(QuorvanDecoder& qd, const MTPData& mtp, int labelOctets) {
    if (mtp.totalSifOctets >= labelOctets) return true;
    PrintMessageEndError(qd, kIndent1, "Routing label exceeds the SIF octets");
    return false;
}

std::string_view SlsLabel(int si) {
    return si == 1 || si == 2 ? "SLC" : "SLS";
}

// ITU-T layout, label octets from index + 3.
void DecodeItuLabel(QuorvanDecoder& qd, int index, MTPData& mtp, const SioFields& f) {
    const int o1 = index + 3;
    const int dpc = qd.ReadOctetDecimal(o1) + 256 * qd.ReadBitValue(o1 + 1, 0, 5, 8);
    const int opc = qd.ReadBitValue(o1 + 1, 6, 7, 8) + 4 * qd.ReadOctetDecimal(o1 + 2) +
                    1024 * qd.ReadBitValue(o1 + 3, 0, 3, 8);
    qd.PrintLine(kIndent1, "DPC, Destination Point Code", Dec(dpc));
    qd.PrintLine(kIndent2, "Destination Signalling Point", Dec(f.ni) + "-" + Dec(dpc));
    qd.PrintLine(kIndent1, "OPC, Origination Point Code", Dec(opc));
    qd.PrintLine(kIndent2, "Origination Signalling Point", Dec(f.ni) + "-" + Dec(opc));
    // TUP: the last label octet's upper half belongs to the circuit code.
    if (f.si != 4) {
        const int sls = qd.ReadBitValue(o1 + 3, 4, 7, 8);
        qd.PrintLine(kIndent1, SlsLabel(f.si), Dec(sls));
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

// China layout (and the 24-bit trace form), label octets from index + 3.
PointCodes24 DecodeChinaLabel(QuorvanDecoder& qd, int index, MTPData& mtp, const SioFields& f) {
    const int o1 = index + 3;
    int d[7];
    for (int k = 0; k < 7; ++k) d[k] = qd.ReadOctetDecimal(o1 + k);
    PointCodes24 pc;
    pc.dpc = d[0] + 256 * d[1] + 65536 * d[2];
    pc.opc = d[3] + 256 * d[4] + 65536 * d[5];
    pc.sls = d[6];
    qd.PrintLine(kIndent1, "DPC, Destination Point Code",
                 ThreeOctetPointCode(d[0], d[1], d[2]) + "  (" + Dec(pc.dpc) + ")");
    qd.PrintLine(kIndent1, "OPC, Origination Point Code",
                 ThreeOctetPointCode(d[3], d[4], d[5]) + "  (" + Dec(pc.opc) + ")");
    qd.PrintLine(kIndent1, SlsLabel(f.si), Dec(pc.sls));
    mtp.dpc24 = pc.dpc;
    mtp.opc24 = pc.opc;
    mtp.sls = static_cast<std::int16_t>(pc.sls);
    return pc;
}

void DecodeJapanLabel(QuorvanDecoder& qd, int index, MTPData& mtp, const SioFields& f) {
    const int o1 = index + 3;
    const int dpc = qd.ReadOctetDecimal(o1) + 256 * qd.ReadOctetDecimal(o1 + 1);
    const int opc = qd.ReadOctetDecimal(o1 + 2) + 256 * qd.ReadOctetDecimal(o1 + 3);
    const int sls = qd.ReadBitValue(o1 + 4, 0, 3, 8);
    qd.PrintLine(kIndent1, "DPC, Destination Point Code", Dec(dpc));
    qd.PrintLine(kIndent1, "OPC, Origination Point Code", Dec(opc));
    qd.PrintLine(kIndent1, SlsLabel(f.si), Dec(sls));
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
int DecodeSs7trace24BitLabel(QuorvanDecoder& qd, int index, MTPData& mtp) {
    MTPData& record = qd.GetMTPData();
    const std::int16_t saved = record.mtp3Standard;
    record.mtp3Standard = kMtpChina;
    qd.PrintLine("", "ss7trace 24bit - MTP Routing Label :", "", 0);
    const SioFields f = PrintSio(qd, index, kMtpChina, mtp);
    StoreItuFamilySio(mtp, f);
    if (!LabelFits(qd, mtp, kChinaLabelOctets)) {
        record.mtp3Standard = saved;
        return mtp.sifLastOctet;
    }
    const PointCodes24 pc = DecodeChinaLabel(qd, index, mtp, f);
    record.mtp3Standard = saved;
    if (saved != kMtpItu) return index + 9;

    const int o1 = index + 3;
    qd.SetOctetDecimal(o1, pc.dpc & 0xFF);
    qd.SetOctetDecimal(o1 + 1, ((pc.dpc >> 8) & 0x3F) | ((pc.opc & 0x03) << 6));
    qd.SetOctetDecimal(o1 + 2, (pc.opc >> 2) & 0xFF);
    qd.SetOctetDecimal(o1 + 3, ((pc.opc >> 10) & 0x0F) | ((pc.sls & 0x0F) << 4));
    for (int k = index + 10; k <= mtp.sifLastOctet; ++k) {
        qd.SetOctetDecimal(k - 3, qd.GetArrayByte(k));
    }
    mtp.ituDpc = pc.dpc;
    mtp.ituOpc = pc.opc;
    mtp.totalSifOctets = static_cast<std::int16_t>(mtp.totalSifOctets - 3);
    mtp.sifLastOctet = static_cast<std::int16_t>(mtp.sifLastOctet - 3);
    return index + 6;
}

}  // namespace

int DecodeRoutingLabel(QuorvanDecoder& qd, int index, MTPData& mtp) {
    qd.SetProtocolName("MTPL3");
    int last = index;
    if (qd.GetSs7trace24BitRoutingLabelStatus()) {
        last = DecodeSs7trace24BitLabel(qd, index, mtp);
        qd.SetProtocolName("");
        return last;
    }
    const int standard = qd.Get_MTPSCCPType();
    int labelOctets = kItuLabelOctets;
    std::string_view heading = "ITU-T - MTP Routing Label :";
    if (standard == kMtpChina) {
        labelOctets = kChinaLabelOctets;
        heading = "China - MTP Routing Label :";
    } else if (standard == kMtpJapan) {
        labelOctets = kJapanLabelOctets;
        heading = "Japan - TTC Routing Label :";
    }
    qd.PrintLine("", heading, "", 0);
    const SioFields f = PrintSio(qd, index, standard, mtp);
    StoreItuFamilySio(mtp, f);
    if (!LabelFits(qd, mtp, labelOctets)) {
        last = mtp.sifLastOctet;
    } else if (standard == kMtpChina) {
        DecodeChinaLabel(qd, index, mtp, f);
        last = index + 9;
    } else if (standard == kMtpJapan) {
        DecodeJapanLabel(qd, index, mtp, f);
        last = index + 7;
    } else {
        DecodeItuLabel(qd, index, mtp, f);
        last = index + 6;
    }
    qd.SetProtocolName("");
    return last;
}

int DecodeAnsiRoutingLabel(QuorvanDecoder& qd, int index, MTPData& mtp) {
    qd.SetProtocolName("MTPL3");
    qd.PrintLine("", "ANSI - MTP Routing Label :", "", 0);
    const SioFields f = PrintSio(qd, index, kMtpAnsi, mtp);
    mtp.si = static_cast<std::int16_t>(f.si);
    mtp.ansiNi = static_cast<std::int16_t>(f.ni);
    mtp.ansiMp = static_cast<std::int16_t>(f.priority);
    if (!LabelFits(qd, mtp, kAnsiLabelOctets)) {
        qd.SetProtocolName("");
        return mtp.sifLastOctet;
    }
    const int o1 = index + 3;
    int d[7];
    for (int k = 0; k < 7; ++k) d[k] = qd.ReadOctetDecimal(o1 + k);
    // member, cluster, network: printed network-cluster-member.
    qd.PrintLine(kIndent1, "DPC, Destination Point Code", ThreeOctetPointCode(d[0], d[1], d[2]));
    qd.PrintLine(kIndent1, "OPC, Origination Point Code", ThreeOctetPointCode(d[3], d[4], d[5]));
    qd.PrintLine(kIndent1, "SLS", Dec(d[6]));
    mtp.dpc24 = d[0] + 256 * d[1] + 65536 * d[2];
    mtp.opc24 = d[3] + 256 * d[4] + 65536 * d[5];
    mtp.sls = static_cast<std::int16_t>(d[6]);
    qd.SetProtocolName("");
    return index + 9;
}

}  // namespace quorvan
