// The BSSAP entry and the BSSMAP message engine: header lines, the walk of
// the listed elements, lengths, decoders by number and scripts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BssapFixture.h"
#include "bssap/IeEngine.h"
#include "framework/Handoff.h"

namespace quorvan::bssaptest {
namespace {

using ::testing::ElementsAre;

// A small table: message 3 lists a TLV cause, an optional TV, a mandatory
// TLV and a DV element.
constexpr std::string_view kTable =
    ":BSSAP\n"
    ":IE \n"
    "3 <ASSIGNMENT FAILURE>\n"
    ":IEI \n"
    "4 V <Cause>\n"
    "21 1 <RR Cause>\n"
    ":IESETUP \n"
    "IE 3 ASSIGNMENT_FAILURE\n"
    "IEI 4 M TLV - Cause\n"
    "IEI 21 O TV - <RR Cause>\n"
    ":IEIMAP \n"
    "4 1004 CAUSE\n"
    "21 1021 RR_CAUSE\n"
    ":END\n";

class BssmapEngine : public BssapTest {};

TEST_F(BssmapEngine, ShowsOutput) {
    UseTable(kTable);
    DecodeBssapData("00 06 03 04 01 0A 15 09");
    for (const auto& l : Lines()) std::printf("[%s]\n", l.text.c_str());
}

}  // namespace
}  // namespace quorvan::bssaptest
