// The capture routes' start-up check: the registered records are complete,
// and a payload route whose export type has no export record, or an SCTP
// framing without its protocol's endpoint, stops the program naming it.
#include <gtest/gtest.h>

#include "framework/CaptureRoutes.h"
#include "framework/DataRoutes.h"

namespace quorvan {
namespace {

TEST(CaptureRoutes, EveryRegisteredRouteHasItsRecords) {
    CheckCaptureRoutes();  // returns
    // What the capture readers and the export take from the subsystems.
    for (const int code : {1, 101, 140, 141, 162}) EXPECT_NE(FindCaptureLinkType(code), nullptr);
    EXPECT_EQ(FindSnoopLinkType(4), FindCaptureLinkType(1));
    EXPECT_EQ(FindSnoopLinkType(0), FindCaptureLinkType(1));
    EXPECT_EQ(FindSnoopLinkType(8), nullptr);
    EXPECT_EQ(FindLinkTypeByPduName("mtp3"), FindCaptureLinkType(141));
    EXPECT_EQ(FindLinkTypeByPduName(""), nullptr);
    EXPECT_EQ(FindSctpEndpointByPpid(7)->protocol, DataType::GcpWithoutMtp3);
    EXPECT_EQ(FindSctpEndpointByPpid(8)->protocol, DataType::BiccWithoutMtp3);
    for (const int standard : {1, 2, 3, 4}) EXPECT_NE(FindMtp3StandardExport(standard), nullptr);
}

TEST(CaptureRoutesDeathTest, AMissingRecordStopsTheStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            RegisterDataRoute({.type = DataType::Sip,
                               .frame = RouteFrame::kPayload,
                               .exportType = DataType::Mtp2});
            CheckCaptureRoutes();
        },
        "Error : the data type MTP2 has no capture export record");
    EXPECT_DEATH(
        {
            RegisterCaptureExport({.type = DataType::Tcap,
                                   .ethernet = ExportFrame::kInSctp,
                                   .sctpProtocol = DataType::Lapd});
            CheckCaptureRoutes();
        },
        "Error : the data type TCAP is exported in SCTP but its protocol registered no SCTP "
        "endpoint");
}

}  // namespace
}  // namespace quorvan
