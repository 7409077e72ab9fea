// The capture routes of the protocols transport owns: the link types of
// capture files whose packets are Ethernet frames, IP packets, MTP2 signal
// units or MTP3 messages; the SCTP endpoints of the SIGTRAN adaptation
// layers; the routing labels of the MTP standards; and how the capture export frames each of
// transport's data types (and the MTP3 users without MTP3 header) on its two link types.
#include "framework/CaptureRoutes.h"
#include "framework/MessageRecords.h"
#include "transport/TransportRoutes.h"

namespace quorvan {
namespace {

void RegisterLinkTypes() {
    // Snoop files number Ethernet by their own data-link codes: 4 (Ethernet)
    // and 0 (IEEE 802.3).
    RegisterCaptureLinkType({.code = 1,
                             .type = DataType::Ethernet,
                             .name = "Ethernet",
                             .wholePacket = true,
                             .inPcapng = true,
                             .snoopCodes = {4, 0}});
    RegisterCaptureLinkType({.code = 101,
                             .type = DataType::Ipv4,
                             .name = "None (Raw data)",
                             .wholePacket = true,
                             .lengthArgument = LinkLengthArgument::kPacket});
    RegisterCaptureLinkType({.code = 140,
                             .type = DataType::Mtp2,
                             .name = "MTPL2",
                             .lengthArgument = LinkLengthArgument::kPacketLessOne,
                             .inPcapng = true});
    // MTP3 from its two length octets: the hub call starts at index 0.
    RegisterCaptureLinkType({.code = 141,
                             .type = DataType::Mtp3,
                             .name = "MTPL3",
                             .hubIndex = 0,
                             .inPcapng = true,
                             .exportedPduName = "mtp3"});
    // Exported protocol data units: items naming the protocol, then its
    // payload, handed on as the link type that registered the name.
    RegisterCaptureLinkType({.code = 162, .taggedItems = true});
}

void RegisterEndpoints() {
    RegisterSctpEndpoint({.protocol = DataType::M3ua, .port = 2905, .ppid = 3});
    RegisterSctpEndpoint({.protocol = DataType::Sua, .port = 9900, .ppid = 4});
    RegisterSctpEndpoint({.protocol = DataType::Iua, .port = 2905, .ppid = 1});
    RegisterSctpEndpoint({.protocol = DataType::Sgsap, .port = 29118, .ppid = 0});
}

void RegisterExports() {
    RegisterCaptureExport({.type = DataType::Mtp3,
                           .ethernet = ExportFrame::kMtp3InM3ua,
                           .mtp3 = ExportFrame::kMtp3Message,
                           .traceReading = TraceReading::kMtp3LengthWithSio});
    // M3UA as the hub routes it is exported as the exchange's M3UA record.
    RegisterCaptureExport({.type = DataType::M3ua, .traceReading = TraceReading::kPayload});
    RegisterCaptureExport({.type = DataType::ExchangeM3ua,
                           .ethernet = ExportFrame::kM3uaInSctp,
                           .mtp3 = ExportFrame::kM3uaAsMtp3});
    RegisterCaptureExport({.type = DataType::Sctp,
                           .ethernet = ExportFrame::kInIpv4,
                           .mtp3 = ExportFrame::kSctpAsMtp3,
                           .traceReading = TraceReading::kPayload});
    RegisterCaptureExport({.type = DataType::Ethernet,
                           .ethernet = ExportFrame::kAsIs,
                           .mtp3 = ExportFrame::kSctpAsMtp3,
                           .sctpUsersAsMtp3 = true});
    RegisterCaptureExport({.type = DataType::Sua,
                           .ethernet = ExportFrame::kInSctp,
                           .mtp3 = ExportFrame::kRefusedWithLink,
                           .sctpProtocol = DataType::Sua,
                           .mtp3Refusal = "Can not save SUA message data with MTP3 Link Layer"});
    RegisterCaptureExport({.type = DataType::Sgsap,
                           .ethernet = ExportFrame::kInSctp,
                           .mtp3 = ExportFrame::kRefusedWithLink,
                           .sctpProtocol = DataType::Sgsap,
                           .mtp3Refusal = "Can not save SGSAP message data with MTP3 Link Layer"});
    RegisterCaptureExport({.type = DataType::Iua,
                           .ethernet = ExportFrame::kInSctp,
                           .mtp3 = ExportFrame::kRefused,
                           .sctpProtocol = DataType::Iua,
                           .fromCallIndex = true,
                           .mtp3Refusal = "Can not save IUA message data with MTP3 Link Layer."});
    // IPv4 packets are recorded as LAPD, which is not written.
    // An MTP3 user without MTP3 header is written with a synthetic routing
    // label: in M3UA DATA, or as the MTP3 message.
    for (int si = 3; si <= 15; ++si) {
        RegisterCaptureExport({.type = WithoutMtp3Header(si),
                               .ethernet = ExportFrame::kUserInM3ua,
                               .mtp3 = ExportFrame::kUserAsMtp3});
    }
}

void RegisterMtpStandards() {
    RegisterMtp3StandardExport({.standard = kMtpAnsi,
                                .viewerPreference = "mtp3.standard: ANSI",
                                .label = LabelLayout::kPointCodes24,
                                .syntheticOpc = 131586,
                                .syntheticDpc = 142380});
    RegisterMtp3StandardExport({.standard = kMtpItu,
                                .viewerPreference = "mtp3.standard: ITU",
                                .label = LabelLayout::kPointCodes14,
                                .syntheticOpc = 1234,
                                .syntheticDpc = 5678,
                                .pointCodeLimit = 16383,
                                .limitLine = "OPC or DPC values greater that 14 bit ITU MTP"});
    RegisterMtp3StandardExport({.standard = kMtpChina,
                                .viewerPreference = "mtp3.standard: Chinese ITU",
                                .label = LabelLayout::kPointCodes24,
                                .syntheticOpc = 131586,
                                .syntheticDpc = 142380});
    RegisterMtp3StandardExport({.standard = kMtpJapan,
                                .viewerPreference = "mtp3.standard: Japan",
                                .label = LabelLayout::kPointCodes16,
                                .syntheticNi = 0,
                                .syntheticOpc = 2345,
                                .syntheticDpc = 7689,
                                .pointCodeLimit = 65535,
                                .limitLine = "OPC or DPC values greater that 16 bit TTC MTP"});
}

}  // namespace

void RegisterTransportCaptureRoutes() {
    RegisterMtpStandards();
    RegisterLinkTypes();
    RegisterEndpoints();
    RegisterExports();
}

}  // namespace quorvan
