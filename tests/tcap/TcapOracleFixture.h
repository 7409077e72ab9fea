// The fixture of the comparisons of raw TCAP messages (":START_TCAP") with
// tshark: the corpus frames that tshark dissects as TCAP with their octets,
// the fields both sides give of a message, and the decoder that reads them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "asn1/BerTagList.h"
#include "framework/PathResolver.h"
#include "framework/SubsystemSeams.h"
#include "tcap/TcapAsn1Seam.h"
#include "tcap/TcapDecode.h"
#include "tests/framework/golden/HubFixture.h"
#include "tests/transport/support/PcapTestReader.h"

namespace tcaporacle {

namespace ts = quorvan::testsupport;

inline const char* const kUserDlt =
    R"x(-o 'uat:user_dlts:"User 0 (DLT=147)","tcap","0","","0",""')x";
inline const char* const kTcapOnly = "--disable-protocol gsm_map --disable-protocol camel";

inline const std::vector<std::string> kFields = {"frame.number",
                                                 "tcap.begin_element",
                                                 "tcap.continue_element",
                                                 "tcap.end_element",
                                                 "tcap.abort_element",
                                                 "tcap.unidirectional_element",
                                                 "tcap.otid",
                                                 "tcap.dtid",
                                                 "tcap.Component",
                                                 "tcap.invokeID",
                                                 "tcap.linkedID",
                                                 "tcap.localValue",
                                                 "tcap.generalProblem",
                                                 "tcap.invokeProblem",
                                                 "tcap.returnResultProblem",
                                                 "tcap.returnErrorProblem",
                                                 "tcap.application_context_name",
                                                 "tcap.p_abortCause"};

// What both sides say of one message, as comparable texts.
struct Fields {
    std::string type, otid, dtid, components, invokeIds, linkedIds, codes, problems, context;
    bool operator==(const Fields&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << "type=" << f.type << " otid=" << f.otid << " dtid=" << f.dtid
               << " components=" << f.components << " invokeIds=" << f.invokeIds
               << " linked=" << f.linkedIds << " codes=" << f.codes << " problems=" << f.problems
               << " context=" << f.context;
}

inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Contents hex as a signed decimal number.
inline std::string Signed(const std::string& hex) {
    if (hex.empty() || hex.size() > 8) return hex;
    long long value = std::stoll(hex, nullptr, 16);
    if (std::stoi(hex.substr(0, 1), nullptr, 16) >= 8) value -= 1LL << (4 * hex.size());
    return std::to_string(value);
}

// Object identifier contents as dotted text.
inline std::string Dotted(const std::string& hex) {
    std::string out;
    unsigned long long value = 0;
    bool first = true;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int octet = std::stoi(hex.substr(i, 2), nullptr, 16);
        value = value << 7 | static_cast<unsigned>(octet & 0x7F);
        if (octet & 0x80) continue;
        if (first) {
            const unsigned long long a = value < 80 ? value / 40 : 2;
            out = std::to_string(a) + "." + std::to_string(value - a * 40);
            first = false;
        } else {
            out += "." + std::to_string(value);
        }
        value = 0;
    }
    return out;
}

inline void Add(std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ",") + item;
}

inline Fields FromTshark(const std::vector<std::string>& row) {
    static const char* const kTypes[] = {"begin", "continue", "end", "abort", "unidirectional"};
    Fields f;
    for (int k = 0; k < 5; ++k)
        if (!row[static_cast<std::size_t>(1 + k)].empty()) f.type = kTypes[k];
    f.otid = Lower(row[6]);
    f.dtid = Lower(row[7]);
    f.components = row[8];
    f.invokeIds = row[9];
    f.linkedIds = row[10];
    f.codes = row[11];
    for (int k = 12; k <= 15; ++k) Add(f.problems, row[static_cast<std::size_t>(k)]);
    if (f.problems == ",,,") f.problems.clear();
    f.problems.erase(std::remove(f.problems.begin(), f.problems.end(), ','), f.problems.end());
    f.context = row[16];
    return f;
}

inline Fields FromOurs(const quorvan::CASN1& tags) {
    static const std::map<std::string, std::string> kComponents = {{"invoke", "1"},
                                                                   {"returnResultLast", "2"},
                                                                   {"returnError", "3"},
                                                                   {"reject", "4"},
                                                                   {"returnResultNotLast", "7"}};
    Fields f;
    for (int k = 0; k < tags.TagCount(); ++k) {
        const auto& e = tags.Entry(k);
        const std::string& label = e.strTagLabel;
        const std::string contents = e.strContentHex;
        if (label.rfind("MessageType, ", 0) == 0) {
            f.type = label.substr(13);
            if (f.type == "p-abort" || f.type == "u-abort") f.type = "abort";
        } else if (label == "otid") {
            f.otid = Lower(contents);
        } else if (label == "dtid") {
            f.dtid = Lower(contents);
        } else if (kComponents.count(label) != 0) {
            Add(f.components, kComponents.at(label));
        } else if (label == "invokeID") {
            Add(f.invokeIds, Signed(contents));
        } else if (label == "linkedID") {
            Add(f.linkedIds, Signed(contents));
        } else if (label == "operationCode") {
            Add(f.codes, Signed(contents));
        } else if (label.rfind("problem-", 0) == 0) {
            f.problems += Signed(contents);
        }
    }
    for (const auto& [item, value] : quorvan::TcapAsn1SeamLog().items) {
        if (item == "OID" && value != "00118605010101" && f.context.empty())
            f.context = Dotted(value);
    }
    return f;
}

// Answers Yes to every box, so that each missed transaction is reported.
class YesUi : public platform::HeadlessUi {
  public:
    platform::BoxAnswer ShowMessage(const platform::MessageBox& box) override {
        HeadlessUi::ShowMessage(box);
        return box.buttons == platform::BoxButtons::YesNo ? platform::BoxAnswer::Yes
                                                          : platform::BoxAnswer::Ok;
    }
};

class TcapOracleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ts::TsharkAvailable()) GTEST_SKIP() << "tshark not found";
        folder = ts::CorpusCaptureFolder();
        if (folder.empty()) GTEST_SKIP() << ts::CorpusAbsent();
        qd.SetOutputSink(&sink);
        auto& tcap = *quorvan::Seams().tcap;
        tcap.LoadTcapOpcodeTable(qd);
        tcap.ResetTcapValues(qd);
        tcap.SetTcapUserOidConfigFile(qd,
                                      quorvan::ResolvePathString("\\ICF\\TCAP\\TCAPUSEROID.ICF"));
        qd.SetInterpretTcapAsn1(true);
        qd.SetRequestUserInput(false);
    }
    void TearDown() override { qd.SetOutputSink(nullptr); }

    // The frames of the capture that tshark dissects as TCAP, with their
    // TCAP octets.
    struct Frame {
        std::string number;
        Fields fields;
        std::string hex;
    };
    std::vector<Frame> Frames(const std::string& file) {
        const bool userDlt = file.find("derived_tcap_") != std::string::npos;
        const std::string extra =
            std::string(userDlt ? kUserDlt : "") + " " + kTcapOnly + " -Y tcap";
        const auto rows = ts::TsharkFields(folder + "/" + file, kFields, extra);
        std::vector<Frame> frames;
        if (!rows) return frames;
        // tshark gives the TCAP octets through the JSON export only.
        const std::string json = RunJson(folder + "/" + file, userDlt);
        std::map<std::string, std::string> hex;
        const std::regex frameNumber(R"re("frame\.number":\s*"([0-9]+)")re");
        const std::regex tcapRaw(R"re("tcap_raw":\s*\[\s*"([0-9a-f]+)")re");
        for (std::sregex_iterator it(json.begin(), json.end(), frameNumber), end; it != end; ++it) {
            const auto from = static_cast<std::size_t>(it->position());
            const auto next = std::next(it);
            const std::size_t to =
                next == end ? json.size() : static_cast<std::size_t>(next->position());
            std::smatch m;
            const std::string part = json.substr(from, to - from);
            if (!std::regex_search(part, m, tcapRaw)) continue;
            // Segmented messages: the TCAP octets of the segments that tshark
            // reassembled (a lone segment holds only a part of its message).
            if (part.find("sccp.segmentation") != std::string::npos &&
                part.find("sccp.msg.reassembled.length") == std::string::npos)
                continue;
            hex[(*it)[1]] = m[1];
        }
        for (const auto& row : *rows) {
            if (row.size() < kFields.size() || hex.count(row[0]) == 0) continue;
            frames.push_back({row[0], FromTshark(row), hex[row[0]]});
        }
        return frames;
    }

    static std::string RunJson(const std::string& path, bool userDlt) {
        const std::string command = std::string("tshark ") + (userDlt ? kUserDlt : "") + " " +
                                    kTcapOnly + " -r '" + path + "' -Y tcap -T json -x 2>/dev/null";
        std::string out;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return out;
        char buffer[65536];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        ::pclose(pipe);
        return out;
    }

    // Decodes the octets as one raw TCAP message; our fields.
    Fields Decode(const std::string& hex) {
        quorvan::TcapAsn1SeamLog().Clear();
        sink.Clear();
        for (const char* line : {":RAW_DECODE_ON", ":TCAP_CDPASSN 0", ":START_TCAP"})
            qd.RawDecode(line);
        qd.RawDecode(hex);
        qd.RawDecode("");
        return FromOurs(*quorvan::LastTcapTagList(qd));
    }

    // What the comparison of the MAP components met: operations compared,
    // IMSIs and MSISDNs compared, the operation and error codes.
    struct MapComparison {
        int operations = 0;
        int identities = 0;
        std::set<int> codes;
        std::set<int> errors;
    };

    // Decodes every MAP capture of the corpus and compares the components of
    // the dialogues whose protocol label is the given one (e.g. "MAPV3")
    // with tshark's MAP dissector: operation codes and names, IMSI and MSISDN
    // contents and error codes.
    MapComparison CompareMapComponents(const std::string& label) {
        quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, true);
        const std::vector<std::string> fields = {
            "frame.number",      "gsm_old.localValue", "e212.imsi",
            "gsm_map.ms.msisdn", "_ws.col.Info",       "gsm_map.dialogue.destinationReference"};
        const std::regex opName("operationCode (-?[0-9]+) =  ([A-Za-z0-9-]+)\\(" + label);
        const std::regex errorName(R"re(errorCode (-?[0-9]+) =  ([A-Za-z0-9-]+) \()re");
        const std::regex imsi(R"re(\bimsi ([0-9A-F]+)'H)re");
        const std::regex msisdn(R"re(\bmsisdn ([0-9A-F]+)'H)re");
        const std::regex skipped("Skipping interpretation(?! of DUI)");
        MapComparison seen;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string file = entry.path().filename().string();
            if (file.find("map") == std::string::npos && file.find("m2pa") == std::string::npos)
                continue;
            quorvan::Seams().tcap->ResetTcapValues(qd);
            const auto frames = Frames(file);
            const bool userDlt = file.find("derived_tcap_") != std::string::npos;
            const auto rows = ts::TsharkFields(folder + "/" + file, fields,
                                               std::string(userDlt ? kUserDlt : "") + " -Y tcap");
            if (!rows) continue;
            std::map<std::string, std::vector<std::string>> map;
            for (const auto& row : *rows)
                if (row.size() >= fields.size()) map[row[0]] = row;
            for (const Frame& frame : frames) {
                Decode(frame.hex);
                const std::string& text = sink.Text();
                const auto it = map.find(frame.number);
                if (it == map.end() || text.find("(" + label + ")") == std::string::npos) continue;
                const auto& row = it->second;
                const std::string where = file + " frame " + frame.number;
                std::smatch m;
                // A returned message (UDTS) is shown by tshark without its components.
                const bool dissected = row[4].find("invoke") != std::string::npos ||
                                       row[4].find("returnResult") != std::string::npos;
                if (dissected && std::regex_search(text, m, opName)) {
                    EXPECT_EQ(m[1].str(), row[1]) << where;
                    EXPECT_NE(row[4].find(" " + m[2].str()), std::string::npos)
                        << where << ": " << m[2] << " / " << row[4];
                    ++seen.operations;
                    seen.codes.insert(std::stoi(m[1].str()));
                }
                if (std::regex_search(text, m, errorName)) {
                    EXPECT_EQ(m[1].str(), row[1]) << where;
                    seen.errors.insert(std::stoi(m[1].str()));
                }
                // (An IMSI of the dialogue's MAP-OpenInfo is left to the
                // dialogue comparison.)
                if (!row[2].empty() && row[5].empty()) {
                    if (!std::regex_search(text, m, imsi)) {
                        ADD_FAILURE() << where << "\n" << text;
                        continue;
                    }
                    std::string digits;
                    const std::string hex = m[1];
                    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
                        digits += hex[i + 1];
                        digits += hex[i];
                    }
                    digits.erase(std::remove(digits.begin(), digits.end(), 'F'), digits.end());
                    EXPECT_EQ(digits, row[2]) << where;
                    ++seen.identities;
                }
                if (!row[3].empty()) {
                    if (!std::regex_search(text, m, msisdn)) {
                        ADD_FAILURE() << where << "\n" << text;
                        continue;
                    }
                    EXPECT_EQ(Lower(m[1]), row[3]) << where;
                    ++seen.identities;
                }
                // (The dialogue's user information is not interpreted here.)
                EXPECT_FALSE(std::regex_search(text, skipped)) << where << text;
                EXPECT_EQ(text.find("Error : "), std::string::npos) << where << text;
            }
        }
        return seen;
    }

    std::string folder;
    YesUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
};

}  // namespace tcaporacle
