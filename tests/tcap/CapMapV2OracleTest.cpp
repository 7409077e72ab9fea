// The components of MAP version 2 and CAP dialogues in the corpus,
// decoded as raw TCAP data (":START_TCAP") with the TCAP user found by
// application context and interpreted with the shipped modules, compared
// with tshark's MAP and CAMEL dissectors (which follow the context's
// version). Skips without tshark or the corpus.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/tcap/TcapOracleFixture.h"

using namespace tcaporacle;

namespace {

// Every match of the pattern's first group in the text, joined with ",".
std::string AllMatches(const std::string& text, const std::regex& pattern, bool lower = false) {
    std::string out;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        Add(out, lower ? Lower((*it)[1]) : (*it)[1].str());
    return out;
}

// The items of a list joined with ",".
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    std::string item;
    for (const char c : list + ",") {
        if (c != ',') {
            item += c;
        } else if (!item.empty()) {
            out.push_back(item);
            item.clear();
        }
    }
    return out;
}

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

// The nine CAMEL wiki samples: operation codes (tshark's camel.opcode is the
// local form, camel.local its value), service keys, party numbers and event
// types agree; frame 3, a Continue without a dialogue portion, takes the
// context of its Begin rather than the default; frames 4 and 5 answer a
// Begin the capture lacks and take the default. Once as they came (phase 2),
// and once each with the application context of the Begins and their first
// Continues changed to the phase 3 and phase 4 call contexts (written with
// text2pcap), which both sides then decode with those phases' definitions.
TEST_F(TcapOracleTest, CamelSamplesAgreeWithTshark) {
    const std::string file = "derived_tcap_camel_wiki_samples.pcap";
    const std::string phase2Context = "04000001003201";
    const struct {
        const char* label;
        const char* context;  // contents of the context's OBJECT IDENTIFIER
    } kPhases[] = {
        {"CAPV2", "04000001003201"},
        {"CAPV3", "04000001150304"},  // 0.4.0.0.1.21.3.4
        {"CAPV4", "04000001170304"},  // 0.4.0.0.1.23.3.4
    };
    const std::vector<std::string> fields = {"frame.number",
                                             "camel.opcode",
                                             "camel.local",
                                             "camel.serviceKey",
                                             "camel.calledPartyNumber",
                                             "camel.callingPartyNumber",
                                             "camel.CalledPartyNumber",
                                             "camel.eventTypeBCSM"};
    const std::regex serviceKey(R"re(\bserviceKey ([0-9]+))re");
    const std::regex called(R"re(\bcalledPartyNumber ([0-9A-F]+)'H)re");
    const std::regex calling(R"re(\bcallingPartyNumber ([0-9A-F]+)'H)re");
    // The destination routing address: a SEQUENCE OF its one number.
    const std::regex routing(
        R"re(destinationRoutingAddress\s*\n[^\n]*\{\s*\n#[0-9]+\s*:\s*([0-9A-F]+)'H)re");
    const std::regex eventType(R"re(\beventTypeBCSM ([0-9A-F]+)'H  = )re");
    const auto original = Frames(file);
    ASSERT_EQ(original.size(), 9U);
    for (const auto& phase : kPhases) {
        const std::string label = phase.label;
        SCOPED_TRACE(label);
        std::vector<Frame> frames = original;
        std::string capture = folder + "/" + file;
        if (phase.context != phase2Context) {
            std::vector<std::vector<std::uint8_t>> packets;
            for (Frame& frame : frames) {
                for (auto at = frame.hex.find(phase2Context); at != std::string::npos;
                     at = frame.hex.find(phase2Context, at))
                    frame.hex.replace(at, phase2Context.size(), phase.context);
                packets.push_back(ts::HexOctets(frame.hex));
            }
            capture = ts::UniqueTempPath("camel-" + label + ".pcap");
            ASSERT_TRUE(ts::WriteWithText2pcap(packets, 147, capture));
        }
        const auto rows = ts::TsharkFields(capture, fields, std::string(kUserDlt) + " -Y tcap");
        if (capture.find(folder) != 0) std::filesystem::remove(capture);
        ASSERT_TRUE(rows && rows->size() == 9U) << capture;
        std::map<std::string, std::vector<std::string>> byFrame;
        for (const auto& row : *rows)
            if (row.size() >= fields.size()) byFrame[row[0]] = row;

        const std::regex opcode("operationCode (-?[0-9]+) =  [A-Za-z0-9-]+\\(" + label + "\\)");
        quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, true);
        quorvan::Seams().tcap->ResetTcapValues(qd);
        int compared = 0;
        for (const Frame& frame : frames) {
            Decode(frame.hex);
            const std::string& text = sink.Text();
            const auto& row = byFrame[frame.number];
            ASSERT_FALSE(row.empty()) << frame.number;
            const std::string where = "frame " + frame.number + "\n" + text;
            if (frame.number == "4" || frame.number == "5") {
                // A dialogue whose Begin the capture lacks: tshark leaves its
                // components undissected, they take the default context here.
                EXPECT_TRUE(row[2].empty()) << where;
                EXPECT_NE(text.find("CAPV2(default)"), std::string::npos) << where;
                continue;
            }
            const std::string codes = AllMatches(text, opcode);
            EXPECT_EQ(codes, row[2]) << where;
            if (!codes.empty()) {
                // Every operation code in the local form.
                std::string local = "0";
                for (const char c : codes)
                    if (c == ',') local += ",0";
                EXPECT_EQ(row[1], local) << where;
                ++compared;
            }
            EXPECT_EQ(AllMatches(text, serviceKey), row[3]) << where;
            EXPECT_EQ(AllMatches(text, called, true), row[4]) << where;
            EXPECT_EQ(AllMatches(text, calling, true), row[5]) << where;
            EXPECT_EQ(AllMatches(text, routing, true), row[6]) << where;
            std::string events;
            for (const std::string& hex : Split(AllMatches(text, eventType)))
                Add(events, std::to_string(std::stoi(hex, nullptr, 16)));
            EXPECT_EQ(events, row[7]) << where;
            // The components take the context of their dialogue.
            EXPECT_EQ(text.find("(default)"), std::string::npos) << where;
            if (frame.number == "3") {
                EXPECT_NE(text.find("eventReportBCSM(" + label + ")"), std::string::npos);
            }
            EXPECT_EQ(text.find("Skipping interpretation"), std::string::npos) << where;
            EXPECT_EQ(text.find("Error : "), std::string::npos) << where;
        }
        EXPECT_EQ(compared, 7);
    }
}

}  // namespace

namespace {

// A Begin with the application context changed: the updateLocation of the
// corpus (MAP) and the first CAMEL sample's initialDP (CAP).
constexpr const char* kUpdateLocationBegin =
    "625D480325C60F6B1E281C060700118605010101A011600F80020780A1090607040000010001036C36A13402010102"
    "0102302C040854046001073104F5810691683152149304069168315214938A04053B4600A60A800206C08400850206"
    "C0";
constexpr const char* kInitialDpBegin =
    "628187480206F76B1E281C060700118605010101A011600F80020780A1090607040000010032016C61A15F02010102"
    "0100305780012A830884111487095040F79C01029F32061487572586F9BF34148107913366020000F0A30980073132"
    "33343536379F3605A12345678F9F3707913366020000F09F3807111487085040F79F39080230900211223370";

}  // namespace

// A context whose module folder is not shipped (MAP version 1) or holds no
// operation module (CAP phase 1) says so in one line naming the folder; a
// shipped one interprets the parameters, and says nothing of the kind.
TEST_F(TcapOracleTest, ContextWithoutModulesNamesTheMissingFolder) {
    const struct {
        const char* begin;
        const char* shipped;  // the context in the message
        const char* context;  // the context put in its place
        const char* line;     // expected line; "" for none
        const char* interpreted;
    } kCases[] = {
        {kUpdateLocationBegin, "04000001000103", "04000001000101",
         "Error : No ASN.1 operation modules in folder 'ASN1\\MAP\\V1\\' for MAPV1: the "
         "parameters are not interpreted.",
         nullptr},
        {kUpdateLocationBegin, "04000001000103", "04000001000103", "", "imsi : 454006107013405"},
        {kInitialDpBegin, "04000001003201", "04000001003200",
         "Error : No ASN.1 operation modules in folder 'ASN1\\CAP\\V1\\' for CAPV1: the "
         "parameters are not interpreted.",
         nullptr},
        {kInitialDpBegin, "04000001003201", "04000001003201", "",
         "Address digits                              : 41789005047, callingPartyNumber"},
    };
    qd.SetPrintDecodedInterpretedValues(true);
    for (const auto& c : kCases) {
        std::string hex = c.begin;
        hex.replace(hex.find(c.shipped), std::string(c.shipped).size(), c.context);
        quorvan::Seams().tcap->SetFindTcapUserByAcName(qd, true);
        quorvan::Seams().tcap->ResetTcapValues(qd);
        Decode(hex);
        const std::string& text = sink.Text();
        SCOPED_TRACE(c.context);
        const std::string missing = "Error : No ASN.1 operation modules";
        if (*c.line == '\0') {
            EXPECT_EQ(text.find(missing), std::string::npos) << text;
        } else {
            const auto at = text.find(c.line);
            EXPECT_NE(at, std::string::npos) << text;
            if (at != std::string::npos) {
                EXPECT_EQ(text.find(missing, at + 1), std::string::npos) << "more than one line";
            }
        }
        if (c.interpreted != nullptr) {
            EXPECT_NE(text.find(c.interpreted), std::string::npos) << text;
        }
    }
}
