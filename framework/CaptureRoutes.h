// The capture routes: what the capture readers and the capture export do with
// each protocol. Every record is filled by the subsystem that owns the
// protocol, from its Register... function; the capture subsystem reads them
// and has no table or switch of protocol numbers of its own.
//  - CaptureLinkType: a link type of pcap and pcapng files (and the snoop data
//    links that mean the same): the data type its packets go to the hub as,
//    and how they are laid into the message buffer.
//  - SctpEndpoint: the SCTP port and payload protocol identifier a protocol
//    is carried with when the export wraps it in SCTP.
//  - CaptureExportRoute: how the export frames a message of a data type on
//    each link type it writes, and how the trace readers that name data types
//    by number (the Fennick route rows) read one.
//  - Mtp3StandardExport: how the export writes the routing label of an MTP
//    standard, and what it tells the capture viewer.
// RegisterSubsystems calls CheckCaptureRoutes after every subsystem has
// registered: a payload route whose export type has no export record stops
// the program at start-up instead of its messages being dropped silently.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/DataTypes.h"

namespace quorvan {

// ---- Link types ---------------------------------------------------------------------------

// The length the hub call is given with the packet.
enum class LinkLengthArgument {
    kNone,           // 0: the decoder takes the length from the buffer
    kPacket,         // the packet's octet count
    kPacketLessOne,  // the packet's octet count less one
};

struct CaptureLinkType {
    int code = -1;                   // the link type number of the file header
    DataType type = DataType::None;  // what the packet is handed to the hub as
    // The hex-mode line "Link Layer : " + name; empty prints no line.
    std::string_view name{};
    // The buffer index the hub call starts at (the packet lies from index 2).
    int hubIndex = 2;
    // True: octets 0-1 and the SIF hold the packet's whole octet count; false:
    // octets 0-1 hold the count less one (its first octet is a header the
    // decoder reads as such) and the SIF is left to the decoder.
    bool wholePacket = false;
    LinkLengthArgument lengthArgument = LinkLengthArgument::kNone;
    bool inPcapng = false;  // also read from pcapng interfaces
    // The tag-1 protocol name under which packets of link type 162 (items
    // naming the protocol, then the payload) carry this link's payload;
    // empty: none do.
    std::string_view exportedPduName{};
    // The link type whose packets are such tagged items: each packet is
    // handed on as the link type that registered its protocol name.
    bool taggedItems = false;
    // The data-link numbers of snoop files that are this link type (-1: none).
    std::array<int, 2> snoopCodes{-1, -1};
};

// A later registration of the same code replaces the earlier one.
void RegisterCaptureLinkType(const CaptureLinkType& link);
const CaptureLinkType* FindCaptureLinkType(int code);
const CaptureLinkType* FindLinkTypeByPduName(std::string_view name);
const CaptureLinkType* FindSnoopLinkType(int datalink);

// ---- SCTP endpoints -----------------------------------------------------------------------

struct SctpEndpoint {
    DataType protocol = DataType::None;  // the protocol the payload carries
    std::uint16_t port = 0;              // source and destination port; 0: none of its own
    std::uint32_t ppid = 0;              // payload protocol identifier
};

// A later registration of the same protocol replaces the earlier one.
void RegisterSctpEndpoint(const SctpEndpoint& endpoint);
const SctpEndpoint* FindSctpEndpoint(DataType protocol);
const SctpEndpoint* FindSctpEndpointByPpid(std::uint32_t ppid);

// ---- Export framing -----------------------------------------------------------------------

// The framings of the capture export. "In X" wraps the message, "as MTP3"
// writes it as an MTP3 message (SIO and routing label) on link type 141.
enum class ExportFrame {
    kNotWritten,       // the message is not written (and not counted as refused)
    kAsIs,             // the octets as they are
    kMtp3Message,      // the MTP3 message from its SIO
    kMtp3InM3ua,       // the MTP3 message's user data in M3UA DATA with its label
    kM3uaInSctp,       // the M3UA message in SCTP (the M3UA endpoint)
    kSccpInM3ua,       // a synthetic SCCP message around the message, in M3UA DATA
    kInIpv4,           // the SCTP packet in IPv4
    kInSctp,           // the message in SCTP (the endpoint of sctpProtocol)
    kIuaDataRequest,   // the message in an IUA DATA request, in SCTP
    kInUdp,            // the message in UDP
    kUserInM3ua,       // an MTP3 user without header in M3UA DATA (SI = type - 240)
    kM3uaAsMtp3,       // the M3UA DATA message's protocol data as MTP3
    kSccpAsMtp3,       // a synthetic SCCP message around the message, as MTP3
    kSctpAsMtp3,       // an SCTP packet's M3UA DATA (or MTP3 user payload) as MTP3
    kUserAsMtp3,       // an MTP3 user without header as MTP3 (SI = type - 240)
    kRefusedWithLink,  // refused on MTP3 with the conversion notice (box group 3)
    kRefused,          // refused on MTP3 (box group 4)
};

// The SCCP message the export puts around a message it saves as SCCP user data.
enum class SccpWrap {
    kNone,
    kDataForm1,     // DT1 with a running local reference, the message with its last octet
    kLongUnitdata,  // LUDT between subsystems sccpSsn, the recorded octets
};

// How a trace reader that names data types by number reads a message of it.
enum class TraceReading {
    kNotRead,            // the reader reports the type as one it cannot decode
    kMtp3LengthWithSio,  // two length octets (low first) that count the SIO
    kPayload,            // a payload with its own length field or the octet count
};

struct CaptureExportRoute {
    DataType type = DataType::None;
    ExportFrame ethernet = ExportFrame::kNotWritten;  // link type 1
    ExportFrame mtp3 = ExportFrame::kNotWritten;      // link type 141
    DataType sctpProtocol = DataType::None;           // kInSctp, kIuaDataRequest
    SccpWrap sccp = SccpWrap::kNone;
    int sccpSsn = 0;
    // The octets start at the hub call's index instead of the first octet
    // the message recorded for the export.
    bool fromCallIndex = false;
    // kSctpAsMtp3: an SCTP payload whose endpoint is an MTP3 user without
    // header is saved as that user's MTP3 message.
    bool sctpUsersAsMtp3 = false;
    // The refusal box's line for kRefusedWithLink and kRefused.
    std::string_view mtp3Refusal{};
    TraceReading traceReading = TraceReading::kNotRead;
};

// A later registration of the same data type replaces the earlier one.
void RegisterCaptureExport(const CaptureExportRoute& route);
const CaptureExportRoute* FindCaptureExport(DataType type);

// ---- MTP3 standards -----------------------------------------------------------------------

// The routing label after the service information octet.
enum class LabelLayout {
    kPointCodes14,  // 14-bit point codes and a 4-bit SLS in 4 octets
    kPointCodes24,  // 24-bit DPC, OPC (least significant octet first), SLS octet
    kPointCodes16,  // 16-bit DPC, OPC (least significant octet first), 4-bit SLS octet
};

struct Mtp3StandardExport {
    int standard = 0;  // the MTP standard number (framework/MessageRecords.h)
    // The capture viewer's preference line for the standard.
    std::string_view viewerPreference{};
    LabelLayout label = LabelLayout::kPointCodes14;
    // The label of a message the export gives one (an MTP3 user without
    // header, SCCP around BSSAP or RANAP): network indicator and point codes.
    int syntheticNi = 2;
    std::int64_t syntheticOpc = 0;
    std::int64_t syntheticDpc = 0;
    // Point codes above the limit get a box with the line (-1: no check).
    std::int64_t pointCodeLimit = -1;
    std::string_view limitLine{};
};

// A later registration of the same standard replaces the earlier one.
void RegisterMtp3StandardExport(const Mtp3StandardExport& format);
const Mtp3StandardExport* FindMtp3StandardExport(int standard);

// Stops the program (a line on stderr per fault) when a payload route's
// export type has no export record, or an export record's SCTP framing
// finds no endpoint for its protocol.
void CheckCaptureRoutes();

}  // namespace quorvan
