// The digit keywords against tshark: the MAP IMSI values of the corpus
// captures (25 of them) through "TBCD-String", and the PLMN identities of the corpus
// RANAP messages through the PER printout with RANAP's parameter-type file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "asn1/RanapRnsap.h"
#include "framework/OctetView.h"
#include "tests/asn1/ToolRun.h"
#include "tests/paraminterp/ParamInterpFixture.h"
#include "tests/paraminterp/PdmlText.h"
#include "tests/support/CorpusFolder.h"

namespace paraminterptest {
namespace {

using asn1test::HaveTool;
using asn1test::RunCommand;
using asn1test::Split;

// The lines of the printout that begin (after blanks) with the text.
std::vector<std::string> LinesWith(const std::string& text, const std::string& start) {
    std::vector<std::string> out;
    for (std::string line : Split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.compare(first, start.size(), start) == 0)
            out.push_back(line.substr(first));
    }
    return out;
}

class TbcdOracle : public ParamInterpFixture {};

TEST_F(TbcdOracle, MapImsiValuesGiveTsharksDigits) {
    if (quorvan::testsupport::CorpusPath("captures").empty())
        GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    if (!HaveTool("tshark")) GTEST_SKIP() << "tshark not installed";
    Write("M.PARA.txt", ":TBCD-String\nimsi\n");
    Load(Write("M.ASN1.txt", ""));
    const char* const captures[] = {
        "derived_mtp3_from_pcapr_m2pa.pcap", "pcapr_sigtran_map_sms_m2pa_m3ua.pcap",
        "sigtran_map_invokeUpdate.pcap", "sigtran_map_test_cgGT_in_end_of_msg.pcap",
        "sigtran_map_test_payload_data.pcap"};
    int compared = 0;
    for (const char* capture : captures) {
        const std::string path =
            quorvan::testsupport::CorpusPath(std::string("captures/") + capture);
        ASSERT_FALSE(path.empty()) << capture;
        const auto pdml = Split(RunCommand("tshark -r '" + path + "' -T pdml 2>/dev/null"), '\n');
        for (std::size_t k = 1; k < pdml.size(); ++k) {
            // The IMSI field right after the MAP field it was read from; the
            // IMSIs of DTAP mobile identities, whose first octet holds the
            // identity type, are no TBCD strings.
            if (pdml[k].find("name=\"e212.imsi\"") == std::string::npos) continue;
            if (pdml[k - 1].find("name=\"gsm_map.ms.imsi\"") == std::string::npos &&
                pdml[k - 1].find("name=\"gsm_old.imsi\"") == std::string::npos)
                continue;
            const std::string at = Attribute(pdml[k], "pos");
            const std::string octets = Upper(Attribute(pdml[k], "value"));
            ASSERT_EQ(octets.size(), 2 * std::stoul(Attribute(pdml[k], "size"))) << capture << at;
            EXPECT_EQ(Interpret("imsi", octets),
                      std::vector<std::string>{"imsi : " + Attribute(pdml[k], "show")})
                << capture << " at " << at;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 25);
}

class RanapPlmnOracle : public ParamInterpFixture {};

TEST_F(RanapPlmnOracle, PlmnIdentitiesGiveTsharksMccAndMnc) {
    const std::string capture =
        quorvan::testsupport::CorpusPath("captures/derived_ranap_osmo_selftests.pcap");
    if (capture.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    if (!HaveTool("tshark")) GTEST_SKIP() << "tshark not installed";
    const std::string uat =
        "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"ranap\",\"0\",\"\",\"0\",\"\"'";
    const auto hex =
        Split(RunCommand("tshark -r '" + capture + "' -T fields -e data 2>/dev/null"), '\n');
    const auto rows = Split(RunCommand("tshark -r '" + capture + "' " + uat +
                                       " -T fields -E occurrence=f -e ranap.pLMNidentity "
                                       "-e e212.mcc -e e212.mnc 2>/dev/null"),
                            '\n');
    ASSERT_EQ(hex.size(), rows.size());
    qd.Set_InterpretAsn1PER(true);
    int compared = 0;
    for (std::size_t m = 0; m < hex.size(); ++m) {
        sink.Clear();
        quorvan::DecodeRanap(qd, quorvan::MessageView(qd, 1), hex[m]);
        const auto ours = LinesWith(sink.Text(), "pLMNidentity : ");
        EXPECT_EQ(sink.Text().find("Error : "), std::string::npos) << sink.Text();
        auto columns = Split(rows[m] + "\t\t\t", '\t');
        if (columns[0].empty()) {
            EXPECT_TRUE(ours.empty()) << "message " << m + 1 << "\n" << sink.Text();
            continue;
        }
        ASSERT_EQ(columns[2].size(), 2u) << "a two-digit MNC, message " << m + 1;
        const std::string theirs = "pLMNidentity : " + columns[1] + "-" + columns[2];
        ASSERT_FALSE(ours.empty()) << "message " << m + 1 << "\n" << sink.Text();
        for (const auto& line : ours) EXPECT_EQ(line, theirs) << "message " << m + 1;
        compared += static_cast<int>(ours.size());
    }
    EXPECT_GT(compared, 0);
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

}  // namespace
}  // namespace paraminterptest
