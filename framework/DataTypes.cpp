#include "framework/DataTypes.h"

#include <algorithm>
#include <array>

namespace quorvan {
namespace {

struct DataTypeRow {
    DataType type;
    std::string_view name;
};

constexpr std::array<DataTypeRow, 40> kDataTypeNames = {{
    {DataType::Mtp3, "MTP3"},
    {DataType::ExchangeBssapPointer, "Exchange signal: BSSAP behind a pointer"},
    {DataType::ExchangeTobrast, "Exchange signal: TOBRAST"},
    {DataType::ExchangeBssapHeader, "Exchange signal: BSSAP or RANAP"},
    {DataType::ExchangeBssmap, "Exchange signal: BSSMAP"},
    {DataType::ExchangeBssmapPointer, "Exchange signal: BSSMAP behind a pointer"},
    {DataType::ExchangeDtapDlci, "Exchange signal: DTAP with DLCI"},
    {DataType::ExchangeGcp, "Exchange signal: GCP"},
    {DataType::ExchangeGcpLong, "Exchange signal: GCP, long header"},
    {DataType::ExchangeM3ua, "Exchange signal: M3UA"},
    {DataType::ExchangeLayout13, "Exchange signal: layout 13"},
    {DataType::ExchangeLayout14, "Exchange signal: layout 14"},
    {DataType::ExchangeLayout15, "Exchange signal: layout 15"},
    {DataType::ExchangeLayout16, "Exchange signal: layout 16"},
    {DataType::ExchangeLayout17, "Exchange signal: layout 17"},
    {DataType::ExchangeMtp3, "Exchange signal: MTP3"},
    {DataType::ExchangeDtap, "Exchange signal: DTAP"},
    {DataType::ExchangeSccp, "Exchange signal: SCCP"},
    {DataType::Mtp2, "MTP2"},
    {DataType::SccpWithoutMtp3, "SCCP without MTP3 header"},
    {DataType::Mtp3User245, "ISUP without MTP3 header"},
    {DataType::Aal2WithoutMtp3, "AAL2 without MTP3 header"},
    {DataType::BiccWithoutMtp3, "BICC without MTP3 header"},
    {DataType::GcpWithoutMtp3, "GCP without MTP3 header"},
    {DataType::BssapExport, "BSSAP of an exchange signal"},
    {DataType::Bssap, "BSSAP"},
    {DataType::Tcap, "TCAP"},
    {DataType::M3ua, "M3UA"},
    {DataType::Sctp, "SCTP"},
    {DataType::Ethernet, "Ethernet"},
    {DataType::Ranap, "RANAP"},
    {DataType::Sip, "SIP"},
    {DataType::Sua, "SUA"},
    {DataType::Dss1, "DSS1"},
    {DataType::Iua, "IUA"},
    {DataType::Lapd, "LAPD"},
    {DataType::Ipv4, "IPv4"},
    {DataType::Text, "ASCII text"},
    {DataType::EndLinesOnly, "End lines only"},
    {DataType::Sgsap, "SGsAP"},
}};

constexpr std::array<RawStart, 22> kRawStarts = {{
    {":START_MTP_SIO", RawStartCode::MtpSio, DataType::Mtp3, 0, RawLayout::MtpSio, 0},
    {":START_SCCP", RawStartCode::Sccp, DataType::SccpWithoutMtp3, 1, RawLayout::LengthInHead, 0},
    {":START_TCAP", RawStartCode::Tcap, DataType::Tcap, 2, RawLayout::Tcap, 0},
    {":START_BSSAP", RawStartCode::Bssap, DataType::Bssap, 2, RawLayout::Bssap, 0},
    {":START_BSSAP_PLUS", RawStartCode::BssapPlus, DataType::Bssap, 1, RawLayout::BssapPlus, 0},
    {":START_M3UA", RawStartCode::M3ua, DataType::M3ua, 2, RawLayout::SifOnly, 0},
    {":START_GCP", RawStartCode::Gcp, DataType::GcpWithoutMtp3, 1, RawLayout::LastAsSif, 0},
    {":START_BICC", RawStartCode::Bicc, DataType::BiccWithoutMtp3, 1, RawLayout::LastAsSif, 0},
    {":START_SCTP", RawStartCode::Sctp, DataType::Sctp, 2, RawLayout::LastAsSifLast, 0},
    {":START_ETHERNET", RawStartCode::Ethernet, DataType::Ethernet, 2, RawLayout::LastAsSifLast, 0},
    {":START_RANAP", RawStartCode::Ranap, DataType::Ranap, 2, RawLayout::LastAsSifLast, 0},
    {":START_DSS1", RawStartCode::Dss1, DataType::Dss1, 2, RawLayout::LastAsSifLast, 0},
    {":START_SUA", RawStartCode::Sua, DataType::Sua, 2, RawLayout::LastAsSifLast, 0},
    {":START_MTP2", RawStartCode::Mtp2, DataType::Mtp2, 2, RawLayout::Mtp2, 1},
    {":START_MTP2_ANNEX_A", RawStartCode::Mtp2, DataType::Mtp2, 2, RawLayout::Mtp2, 2},
    {":START_TCAP_CP", RawStartCode::TcapCp, DataType::Tcap, 2, RawLayout::Discard, 0},
    {":START_DIA_VER", RawStartCode::Diameter, DataType::None, 4, RawLayout::ChargingInfo, 0},
    {":START_IUA", RawStartCode::Iua, DataType::Iua, 2, RawLayout::LengthArgument, 0},
    {":START_TEXT", RawStartCode::Text, DataType::Text, 2, RawLayout::LengthArgument, 0},
    {":START_LAPD", RawStartCode::Lapd, DataType::Lapd, 2, RawLayout::LengthArgument, 0},
    {":START_IP", RawStartCode::Ip, DataType::Ipv4, 2, RawLayout::Discard, 0},
    {":START_SGSAP", RawStartCode::Sgsap, DataType::Sgsap, 2, RawLayout::LengthArgument, 0},
}};

}  // namespace

std::string_view DataTypeName(DataType type) {
    for (const DataTypeRow& row : kDataTypeNames) {
        if (row.type == type) return row.name;
    }
    return {};
}

std::span<const RawStart> RawStarts() {
    return kRawStarts;
}

const RawStart* FindRawStart(RawStartCode code) {
    const auto* it = std::find_if(kRawStarts.begin(), kRawStarts.end(),
                                  [code](const RawStart& row) { return row.code == code; });
    return it == kRawStarts.end() ? nullptr : &*it;
}

}  // namespace quorvan
