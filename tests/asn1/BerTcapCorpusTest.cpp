// The corpus TCAP messages interpreted against our TCAP test module: the
// values the interpretation hands to the TCAP tracker (message type, otid,
// dtid, component type, invoke id, operation code) agree with tshark's
// dissection of the same messages. Skips without tshark or the corpus.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/asn1/BerInterpretFixture.h"
#include "tests/support/CorpusFolder.h"

namespace {

using asn1test::BerInterpretFixture;

std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    std::array<char, 65536> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    ::pclose(pipe);
    return out;
}

// Captures of raw TCAP (user link type 0) are dissected as TCAP.
const char* const kUserDlt = R"x(-o 'uat:user_dlts:"User 0 (DLT=147)","tcap","0","","0",""')x";

struct TsharkMessage {
    std::string frame;
    std::string type;
    std::string otid, dtid, component, invokeId, opcode;
    std::string raw;
};

std::string First(const std::string& list) {
    return list.substr(0, list.find(','));
}

std::vector<TsharkMessage> Messages(const std::string& capture) {
    std::vector<TsharkMessage> out;
    const std::string base = std::string("tshark ") + kUserDlt + " -r '" + capture + "' -Y tcap ";
    const std::string fields = RunCommand(
        base +
        "-T fields -E separator='|' -e frame.number -e tcap.begin_element "
        "-e tcap.continue_element -e tcap.end_element -e tcap.abort_element "
        "-e tcap.unidirectional_element -e tcap.otid -e tcap.dtid -e gsm_map.old.Component "
        "-e gsm_old.invokeID -e gsm_old.localValue 2>/dev/null");
    std::map<std::string, std::string> raw;
    const std::string json = RunCommand(base + "-T json -x 2>/dev/null");
    const std::regex frame(R"re("frame\.number":\s*"([0-9]+)")re");
    const std::regex tcap(R"re("tcap_raw":\s*\[\s*"([0-9a-f]+)")re");
    std::string current;
    for (std::sregex_iterator it(json.begin(), json.end(), frame), end; it != end; ++it) {
        const auto from = static_cast<std::size_t>(it->position());
        auto next = std::next(it);
        const std::size_t to =
            next == end ? json.size() : static_cast<std::size_t>(next->position());
        const std::string part = json.substr(from, to - from);
        std::smatch m;
        if (std::regex_search(part, m, tcap)) raw[(*it)[1]] = m[1];
    }
    std::istringstream lines(fields);
    std::string line;
    static const char* const kTypes[] = {"Begin", "Continue", "End", "Abort", "Unidirectional"};
    while (std::getline(lines, line)) {
        std::vector<std::string> f;
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = line.find('|', start);
            f.push_back(line.substr(start, bar == std::string::npos ? bar : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        if (f.size() < 11) continue;
        TsharkMessage m;
        m.frame = f[0];
        for (int k = 0; k < 5; ++k)
            if (!f[static_cast<std::size_t>(1 + k)].empty()) m.type = kTypes[k];
        m.otid = f[6];
        m.dtid = f[7];
        m.component = First(f[8]);
        m.invokeId = First(f[9]);
        m.opcode = First(f[10]);
        const auto r = raw.find(m.frame);
        if (r == raw.end() || m.type.empty()) continue;
        m.raw = r->second;
        out.push_back(m);
    }
    return out;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Contents hex as a signed (two's complement) decimal number.
std::string Decimal(const std::string& hex) {
    if (hex.empty() || hex.size() > 8) return hex;
    long value = std::stol(hex, nullptr, 16);
    if (std::stoi(hex.substr(0, 1), nullptr, 16) >= 8) value -= 1L << (4 * hex.size());
    return std::to_string(value);
}

class BerTcapCorpusTest : public BerInterpretFixture {};

TEST_F(BerTcapCorpusTest, TrackerValuesAgreeWithTshark) {
    if (std::system("command -v tshark >/dev/null 2>&1") != 0) GTEST_SKIP() << "tshark not found";
    const std::string captures = quorvan::testsupport::CorpusPath("captures");
    if (captures.empty()) GTEST_SKIP() << quorvan::testsupport::CorpusAbsent();
    store_ = std::make_unique<quorvan::CASN1MOD>(reporting_);
    store_->Set_User("ITUTCAP");
    store_->Set_UserApp("MAP");
    const auto module =
        std::filesystem::path(QUORVAN_SOURCE_DIR) / "tests" / "asn1" / "interop" / "TcapTest.asn";
    ASSERT_EQ(store_->Read_ASN1_Modules(module.string()), -1);
    store_->Verify();
    static const std::map<std::string, std::string> kComponents = {{"1", "Invoke"},
                                                                   {"2", "ReturnResult"},
                                                                   {"3", "ReturnError"},
                                                                   {"4", "Reject"},
                                                                   {"7", "ReturnResult"}};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(captures))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int compared = 0;
    for (const auto& file : files) {
        for (const TsharkMessage& m : Messages(file.string())) {
            quorvan::TcapAsn1SeamLog().Clear();
            Interpret(m.raw);
            std::map<std::string, std::string> ours;
            for (const auto& [item, value] : quorvan::TcapAsn1SeamLog().items)
                ours.try_emplace(item, value);  // the first of each
            const std::string where =
                file.filename().string() + " frame " + m.frame + "\n" + Dump();
            EXPECT_EQ(ours["MsgType"], m.type) << where;
            EXPECT_EQ(ours["OtID"], Upper(m.otid)) << where;
            EXPECT_EQ(ours["DtID"], Upper(m.dtid)) << where;
            if (!m.component.empty()) {
                EXPECT_EQ(ours["CompType"], kComponents.at(m.component)) << where;
                EXPECT_EQ(Decimal(ours["InvokeID"]), m.invokeId) << where;
            }
            // tshark's local value is the error code of a ReturnError.
            if (!m.opcode.empty()) {
                EXPECT_EQ(Decimal(ours[m.component == "3" ? "ErrorCode" : "OpCode"]), m.opcode)
                    << where;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 10);
}

}  // namespace
