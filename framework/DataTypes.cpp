#include "framework/DataTypes.h"

#include <algorithm>
#include <array>

#include "framework/ValueText.h"

namespace quorvan {
namespace {

constexpr std::array<ValueText, 40> kDataTypeNames = {{
    {ToInt(DataType::Mtp3), "MTP3"},
    {ToInt(DataType::ExchangeBssapPointer), "Exchange signal: BSSAP behind a pointer"},
    {ToInt(DataType::ExchangeTobrast), "Exchange signal: TOBRAST"},
    {ToInt(DataType::ExchangeBssapHeader), "Exchange signal: BSSAP or RANAP"},
    {ToInt(DataType::ExchangeBssmap), "Exchange signal: BSSMAP"},
    {ToInt(DataType::ExchangeBssmapPointer), "Exchange signal: BSSMAP behind a pointer"},
    {ToInt(DataType::ExchangeDtapDlci), "Exchange signal: DTAP with DLCI"},
    {ToInt(DataType::ExchangeGcp), "Exchange signal: GCP"},
    {ToInt(DataType::ExchangeGcpLong), "Exchange signal: GCP, long header"},
    {ToInt(DataType::ExchangeM3ua), "Exchange signal: M3UA"},
    {ToInt(DataType::ExchangeLayout13), "Exchange signal: layout 13"},
    {ToInt(DataType::ExchangeLayout14), "Exchange signal: layout 14"},
    {ToInt(DataType::ExchangeLayout15), "Exchange signal: layout 15"},
    {ToInt(DataType::ExchangeLayout16), "Exchange signal: layout 16"},
    {ToInt(DataType::ExchangeLayout17), "Exchange signal: layout 17"},
    {ToInt(DataType::ExchangeMtp3), "Exchange signal: MTP3"},
    {ToInt(DataType::ExchangeDtap), "Exchange signal: DTAP"},
    {ToInt(DataType::ExchangeSccp), "Exchange signal: SCCP"},
    {ToInt(DataType::Mtp2), "MTP2"},
    {ToInt(DataType::SccpWithoutMtp3), "SCCP without MTP3 header"},
    {ToInt(DataType::Mtp3User245), "ISUP without MTP3 header"},
    {ToInt(DataType::Aal2WithoutMtp3), "AAL2 without MTP3 header"},
    {ToInt(DataType::BiccWithoutMtp3), "BICC without MTP3 header"},
    {ToInt(DataType::GcpWithoutMtp3), "GCP without MTP3 header"},
    {ToInt(DataType::BssapExport), "BSSAP of an exchange signal"},
    {ToInt(DataType::Bssap), "BSSAP"},
    {ToInt(DataType::Tcap), "TCAP"},
    {ToInt(DataType::M3ua), "M3UA"},
    {ToInt(DataType::Sctp), "SCTP"},
    {ToInt(DataType::Ethernet), "Ethernet"},
    {ToInt(DataType::Ranap), "RANAP"},
    {ToInt(DataType::Sip), "SIP"},
    {ToInt(DataType::Sua), "SUA"},
    {ToInt(DataType::Dss1), "DSS1"},
    {ToInt(DataType::Iua), "IUA"},
    {ToInt(DataType::Lapd), "LAPD"},
    {ToInt(DataType::Ipv4), "IPv4"},
    {ToInt(DataType::Text), "ASCII text"},
    {ToInt(DataType::EndLinesOnly), "End lines only"},
    {ToInt(DataType::Sgsap), "SGsAP"},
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

// The start codes of the trace readers' start octet types 1 to 14.
constexpr std::array<RawStartCode, 14> kStartOctetTypes = {
    RawStartCode::Sccp,     RawStartCode::Tcap,  RawStartCode::Bssap, RawStartCode::BssapPlus,
    RawStartCode::M3ua,     RawStartCode::Gcp,   RawStartCode::Bicc,  RawStartCode::Sctp,
    RawStartCode::Ethernet, RawStartCode::Ranap, RawStartCode::Sua,   RawStartCode::Dss1,
    RawStartCode::Iua,      RawStartCode::Sgsap};

}  // namespace

std::string_view StartKeywordOfOctetType(int startOctetType) {
    RawStartCode code = RawStartCode::MtpSio;
    if (startOctetType >= 1 && startOctetType <= static_cast<int>(kStartOctetTypes.size())) {
        code = kStartOctetTypes[static_cast<std::size_t>(startOctetType - 1)];
    }
    return FindRawStart(code)->keyword;
}

std::string_view DataTypeName(DataType type) {
    return LookupText(kDataTypeNames, ToInt(type));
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
