// The data-type codes of the dispatch hub (SignalDataType) and the start
// codes of raw-decode input. Every reader, decoder and exporter names a data
// type through DataType; the numbers themselves stand only in this file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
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

// ---- Raw-decode start codes ------------------------------------------------------------

// The protocol of the first octet, chosen by a ":START_" keyword.
enum class RawStartCode : std::int16_t {
    None = 0,
    MtpSio = 1,
    Sccp = 2,
    Tcap = 3,
    Bssap = 4,
    BssapPlus = 5,
    M3ua = 6,
    Gcp = 7,
    Bicc = 8,
    Sctp = 9,
    Ethernet = 10,
    Ranap = 11,
    Dss1 = 12,
    Sua = 13,
    Mtp2 = 14,
    TcapCp = 15,
    Diameter = 16,
    Iua = 17,
    Text = 18,
    Lapd = 19,
    Ip = 20,
    Sgsap = 21,
};

// How the raw-decode reader lays a collected message of n octets (stored
// from buffer index 2 on) out for its decoder.
enum class RawLayout : std::int16_t {
    Discard,         // octets collected and dropped
    MtpSio,          // length n-1 in octets 0-1, direction by the outgoing option
    LengthInHead,    // length n in octets 0-1, marks cleared, direction known or not, audit after
    Tcap,            // as LengthInHead, with the SCCP record of a raw TCAP message
    Bssap,           // length octet n in octet 1, marks cleared, audit after
    BssapPlus,       // as Bssap, handed to the BSSAP+ entry without the hub
    SifOnly,         // SIF set from n, marks cleared, direction known or not, audit after
    LastAsSif,       // length n in octets 0-1, SIF total and last = last index
    LastAsSifLast,   // length n in octets 0-1, SIF total n, SIF last = last index
    LengthArgument,  // n handed to the hub as its length argument
    Mtp2,            // n-1 handed to the hub as its length argument
    ChargingInfo,    // hex text from octet 4 on to the charging-information decoder
};

struct RawStart {
    std::string_view keyword;
    RawStartCode code;
    DataType dataType;        // the hub's data type of the message
    std::int16_t firstIndex;  // the buffer index handed to the hub
    RawLayout layout;
    std::int16_t mtp2Type;  // 0 leaves the MTP2 type alone
};

// Every ":START_" keyword, in the order the reader tries them.
std::span<const RawStart> RawStarts();

// The first row of the start code (the MTP2 code has two keywords).
const RawStart* FindRawStart(RawStartCode code);

// The ":START_" keyword by which a trace reader announces a message of a
// start octet type (1 SCCP, 2 TCAP, 3 BSSAP, 4 BSSAP+, 5 M3UA, 6 GCP, 7 BICC,
// 8 SCTP, 9 Ethernet, 10 RANAP, 11 SUA, 12 DSS1, 13 IUA, 14 SGsAP); any
// other type is MTP from the service information octet.
std::string_view StartKeywordOfOctetType(int startOctetType);

}  // namespace quorvan
