#include "framework/DataTypes.h"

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

}  // namespace

std::string_view DataTypeName(DataType type) {
    return LookupText(kDataTypeNames, ToInt(type));
}

}  // namespace quorvan
