// The shipped set-up decodes MAP completely with no option given: every IMSI,
// MSISDN, MAP address and SCCP global title that tshark shows in the MAP
// messages of the corpus captures is in the decoded text, as digits.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tests/capture/TraceLogFixture.h"
#include "tests/support/CorpusFolder.h"

namespace quorvan::capturetest {
namespace {

// The values of the fields in the MAP frames of a capture, one per
// occurrence.
std::set<std::string> TsharkValues(const fs::path& file, const std::string& filter,
                                   const std::vector<std::string>& fields) {
    std::string command = "tshark -r '" + file.string() + "' -Y '" + filter +
                          "' -T fields -E occurrence=a -E separator=, -E aggregator=,";
    for (const std::string& field : fields) command += " -e " + field;
    std::string text = ShellOutput(command + " 2>/dev/null");
    for (char& c : text) {
        if (c == ',' || c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    std::istringstream words(text);
    std::set<std::string> values;
    for (std::string word; words >> word;) values.insert(word);
    return values;
}

class DefaultSetupMapTest : public TraceLogTest {};

TEST_F(DefaultSetupMapTest, CorpusMapDigitsAgreeWithTshark) {
    const std::string corpus = testsupport::CorpusPath("captures");
    if (corpus.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
    if (!ToolAvailable("tshark")) GTEST_SKIP() << "tshark is absent";
    std::size_t files = 0;
    std::size_t checked = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const fs::path file = entry.path();
        const std::string name = file.filename().string();
        std::set<std::string> expected =
            TsharkValues(file, "gsm_map",
                         {"e212.imsi", "e164.msisdn", "gsm_map.address.digits",
                          "sccp.called.digits", "sccp.calling.digits"});
        if (expected.empty()) continue;
        // Addresses of the short message inside sm-RP-UI are the short
        // message's, not MAP's.
        for (const std::string& digits :
             TsharkValues(file, "gsm_sms", {"gsm_sms.tp-oa", "gsm_sms.tp-da"}))
            expected.erase(digits);
        SCOPED_TRACE(name);
        ++files;

        // The shipped configuration alone, then the capture's decoder mode.
        Start(2);
        qd.DecodeLogFile({file.string()});
        const std::string text = sink.Text();
        for (const std::string& digits : expected) {
            ++checked;
            EXPECT_NE(text.find(": " + digits), std::string::npos) << digits;
        }
    }
    RecordProperty("files", static_cast<int>(files));
    RecordProperty("values", static_cast<int>(checked));
    EXPECT_GT(files, 5u);
}

// The IMSI of the UpdateLocation of one corpus capture, by its field name,
// and the MSC number's digits (the same octets as tshark reads).
TEST_F(DefaultSetupMapTest, UpdateLocationShowsItsImsiAndNumbers) {
    const std::string file = testsupport::CorpusPath("captures/sigtran_map_invokeUpdate.pcap");
    if (file.empty()) GTEST_SKIP() << testsupport::CorpusAbsent();
    Start(2);
    qd.DecodeLogFile({file});
    bool imsi = false;
    bool msc = false;
    for (const std::string& line : Lines()) {
        imsi = imsi || line.ends_with("imsi : 454006107013405");
        msc = msc || line.ends_with("Address digits              : 8613254139, msc-Number");
    }
    EXPECT_TRUE(imsi) << sink.Text();
    EXPECT_TRUE(msc);
}

}  // namespace
}  // namespace quorvan::capturetest
