// The components of MAP version 2 dialogues in the corpus,
// decoded as raw TCAP data (":START_TCAP") with the TCAP user found by
// application context and interpreted with the shipped modules, compared
// with tshark's MAP dissector (which follows the context's
// version). Skips without tshark or the corpus.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/tcap/TcapOracleFixture.h"

using namespace tcaporacle;

namespace {

// The version 2 contexts of the corpus: networkLocUp (updateLocation and its
// roamingNotAllowed error), interVlrInfoRetrieval (sendIdentification),
// shortMsgGateway (sendRoutingInfoForSM), shortMsgMT-Relay (forwardSM) and
// networkUnstructuredSs (processUnstructuredSS-Request).
TEST_F(TcapOracleTest, MapVersion2ComponentsAgreeWithTshark) {
    const MapComparison seen = CompareMapComponents("MAPV2");
    for (const int code : {2, 45, 46, 55, 59}) EXPECT_EQ(seen.codes.count(code), 1U) << code;
    EXPECT_EQ(seen.errors.count(8), 1U);
    EXPECT_GT(seen.identities, 3);
}

}  // namespace
