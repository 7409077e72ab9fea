// The data-type codes of the dispatch hub (SignalDataType). Every reader, decoder and exporter
// names a data type through DataType; the numbers themselves stand only in this file.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvan {

enum class DataType : std::int16_t {
    None = -1,  // not handed to the hub
    Mtp3 = 0,   // two length octets, then SIO and SIF
    // Exchange-signal layouts: the exchange's own header before the message.
    ExchangeBssapPointer = 2,
    ExchangeTobrast = 3,
    ExchangeBssapHeader = 4,
    ExchangeBssmap = 5,
    ExchangeBssmapPointer = 6,
    ExchangeDtapDlci = 7,
    ExchangeGcp = 10,
    ExchangeGcpLong = 11,
    ExchangeM3ua = 12,  // 14-octet signal header, then M3UA
    ExchangeLayout13 = 13,
    ExchangeLayout14 = 14,
    ExchangeLayout15 = 15,
    ExchangeLayout16 = 16,
    ExchangeLayout17 = 17,
    ExchangeMtp3 = 18,
    ExchangeDtap = 19,
    ExchangeSccp = 20,
    Mtp2 = 30,  // MTP2 signal unit
    // MTP3 user without MTP3 header: 240 + service indicator.
    Mtp3UserBase = 240,
    SccpWithoutMtp3 = 243,
    Mtp3User245 = 245,
    Aal2WithoutMtp3 = 252,
    BiccWithoutMtp3 = 253,
    GcpWithoutMtp3 = 254,
    Mtp3UserLast = 255,
    BssapExport = 512,  // BSSAP of an exchange signal, as the capture export takes it
    Bssap = 513,
    Tcap = 514,
    M3ua = 1024,
    Sctp = 1025,
    Ethernet = 1026,
    Ranap = 1027,
    Sip = 1028,
    Sua = 1029,
    Dss1 = 1030,
    Iua = 1031,
    Lapd = 1032,
    Ipv4 = 1033,
    Text = 1035,
    EndLinesOnly = 1036,
    Sgsap = 1037,
};

constexpr int ToInt(DataType type) {
    return static_cast<int>(type);
}

constexpr DataType DataTypeOf(int code) {
    return static_cast<DataType>(code);
}

// The data type of an MTP3 user message without MTP3 header (240 + SI).
constexpr DataType WithoutMtp3Header(int si) {
    return static_cast<DataType>(ToInt(DataType::Mtp3UserBase) + si);
}

// The hub takes 243 (SCCP) to 255 as MTP3 users without header; 240 to 242
// (MTP3's own users) are not among its codes.
constexpr bool IsWithoutMtp3Header(DataType type) {
    return type >= DataType::SccpWithoutMtp3 && type <= DataType::Mtp3UserLast;
}

// The name of a data type ("MTP3", "SCCP without MTP3 header" ...); empty for
// a code the hub does not know.
std::string_view DataTypeName(DataType type);

}  // namespace quorvan
