// RANAP with the module file of the program folder: the corpus messages
// against tshark, and the entry that the SCCP user choice and the hub call.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asn1/Asn1Class.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "asn1/RanapRnsap.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tests/asn1/PerModuleFixture.h"
#include "tests/asn1/ToolRun.h"
#include "tests/support/CorpusFolder.h"

namespace {

std::string ModulePath() {
    return std::string(QUORVAN_SOURCE_DIR) + "/data/ASN1/RANAP/RANAP.ASN1.txt";
}

using asn1test::HaveTool;
using asn1test::RunCommand;
using asn1test::Split;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A decoded RANAP message: the values of the entries by print name.
struct Decoded {
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> valueNames;
    std::string Join(const std::string& name, bool hexAsDecimal = false) const {
        std::string out;
        for (const auto& [n, v] : entries) {
            if (n != name) continue;
            std::string value = v;
            if (value.size() > 3 && value.front() == '\'' && value.back() == 'H') {
                value = Lower(value.substr(1, value.size() - 3));
                if (hexAsDecimal) value = std::to_string(std::stoul(value, nullptr, 16));
            }
            if (!out.empty()) out += ',';
            out += value;
        }
        return out;
    }
};

class RanapModule : public asn1test::PerModuleTest {
  protected:
    RanapModule() : PerModuleTest(ModulePath()) {}
    Decoded Decode(const std::string& hex) {
        Decoded d;
        for (const auto& e : DecodeEntries(hex)) {
            d.entries.emplace_back(e.printName, e.value);
            d.valueNames.push_back(e.valueName);
        }
        return d;
    }
};

TEST_F(RanapModule, LoadsWithoutABoxAndLinksEveryReference) {
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
    host_.ClearText();
    store_.VerifyLinks();
    EXPECT_EQ(host_.Text().find("has no link"), std::string::npos) << host_.Text();
    // Every IE id and procedure code named in an object resolves to a value.
    for (std::size_t i = 0; i < store_.Module(0).DefinitionCount(); ++i) {
        auto& def = store_.Module(0).Definition(i);
        if (def.blnClassValid != -1 || !def.ptrCAsn1Class) continue;
        for (const auto& record : def.ptrCAsn1Class->Objects())
            for (const auto& slot : record.slots) {
                if (slot.strSlotValue.rfind("id-", 0) == 0) {
                    EXPECT_FALSE(slot.strSlotIdValue.empty()) << slot.strSlotValue;
                }
            }
    }
}

// The corpus RANAP messages with tshark's fields, in the order of the
// columns below; empty when the capture or tshark is missing (why in skip).
struct TsharkMessages {
    std::vector<std::string> hex;
    std::vector<std::vector<std::string>> columns;
    std::string skip;
};

const char* const kTsharkFields[] = {
    "ranap.procedureCode",   "ranap.criticality", "ranap.id",
    "ranap.NAS_PDU",         "ranap.rNC_ID",      "ranap.lAC",
    "ranap.subflowSDU_Size", "ranap.maxSDU_Size", "ranap.bindingID",
    "ranap.iuSigConId"};

TsharkMessages CorpusMessages() {
    TsharkMessages out;
    const std::string capture =
        quorvan::testsupport::CorpusPath("captures/derived_ranap_osmo_selftests.pcap");
    if (capture.empty()) {
        out.skip = quorvan::testsupport::CorpusAbsent();
        return out;
    }
    if (!HaveTool("tshark")) {
        out.skip = "tshark not installed";
        return out;
    }
    const std::string uat =
        "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"ranap\",\"0\",\"\",\"0\",\"\"'";
    out.hex = Split(RunCommand("tshark -r '" + capture + "' -T fields -e data 2>/dev/null"), '\n');
    std::string command = "tshark -r '" + capture + "' " + uat + " -T fields";
    for (const char* f : kTsharkFields) command += std::string(" -e ") + f;
    for (const auto& row : Split(RunCommand(command + " 2>/dev/null"), '\n')) {
        auto columns = Split(row + "\t", '\t');
        columns.resize(std::size(kTsharkFields));
        out.columns.push_back(columns);
    }
    return out;
}

TEST_F(RanapModule, CorpusMessagesAgreeWithTshark) {
    const TsharkMessages corpus = CorpusMessages();
    if (!corpus.skip.empty()) GTEST_SKIP() << corpus.skip;
    const auto& hex = corpus.hex;
    const auto& rows = corpus.columns;
    ASSERT_EQ(hex.size(), 10u);
    ASSERT_GE(rows.size(), 10u);
    for (std::size_t m = 0; m < hex.size(); ++m) {
        const Decoded d = Decode(hex[m]);
        const auto& columns = rows[m];
        EXPECT_EQ(d.Join("procedureCode"), columns[0]) << "message " << m + 1;
        EXPECT_EQ(d.Join("criticality"), columns[1]) << "message " << m + 1;
        EXPECT_EQ(d.Join("id"), columns[2]) << "message " << m + 1;
        EXPECT_EQ(d.Join("rNC-ID"), columns[4]) << "message " << m + 1;
        EXPECT_EQ(d.Join("lAC", true), columns[5]) << "message " << m + 1;
        EXPECT_EQ(d.Join("subflowSDU-Size"), columns[6]) << "message " << m + 1;
        EXPECT_EQ(d.Join("maxSDU-Size"), columns[7]) << "message " << m + 1;
        EXPECT_EQ(d.Join("iuTransportAssociation bindingID 1 :"), columns[8])
            << "message " << m + 1;
        // The IE values that are octet strings: here only NAS-PDUs.
        std::string ours;
        for (const auto& [n, v] : d.entries)
            if (n == "Value" && v.size() > 3 && v.back() == 'H')
                ours += Lower(v.substr(1, v.size() - 3));
        if (!columns[3].empty()) {
            EXPECT_EQ(ours, columns[3]) << "message " << m + 1;
        }
    }
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
}

// Messages of the other procedures, encoded by Erlang from the standard's
// modules (interop/ranap_erlang_per.txt; compiling those modules takes
// minutes, so the encodings are kept): our module decodes each to its end,
// every IE by its object, with the procedure code, criticality and IE ids
// that tshark reads from the same octets.
TEST_F(RanapModule, ErlangEncodedProceduresAgreeWithTshark) {
    std::vector<std::pair<std::string, std::string>> messages;
    {
        std::ifstream in(std::string(QUORVAN_SOURCE_DIR) +
                         "/tests/asn1/interop/ranap_erlang_per.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            const auto parts = Split(line, ' ');
            ASSERT_EQ(parts.size(), 2u) << line;
            messages.emplace_back(parts[0], parts[1]);
        }
    }
    ASSERT_FALSE(messages.empty());
    const auto work = std::filesystem::temp_directory_path() /
                      ("quorvan-ranap-tshark-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    // Our procedure code, criticality and IE ids, as tshark lists them.
    std::vector<std::vector<std::string>> ours;
    for (const auto& [name, hex] : messages) {
        const Decoded d = Decode(hex);
        for (const auto& valueName : d.valueNames)
            EXPECT_EQ(valueName.find("(not "), std::string::npos) << name << ": " << valueName;
        ours.push_back({d.Join("procedureCode"), d.Join("criticality"), d.Join("id")});
        EXPECT_FALSE(ours.back()[2].empty()) << name;
    }
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
    if (!HaveTool("text2pcap") || !HaveTool("tshark")) {
        std::filesystem::remove_all(work);
        GTEST_SKIP() << "tshark or text2pcap not installed (decoded without a comparison)";
    }
    {
        std::string dump;
        for (const auto& [name, hex] : messages) {
            for (std::size_t at = 0; at < hex.size(); at += 32) {
                char offset[17];  // up to 16 hex digits
                std::snprintf(offset, sizeof offset, "%06zx", at / 2);
                dump += offset;
                for (std::size_t k = at; k < std::min(hex.size(), at + 32); k += 2)
                    dump += " " + hex.substr(k, 2);
                dump += "\n";
            }
        }
        {
            std::ofstream out(work / "messages.txt");
            out << dump;
        }
        RunCommand("text2pcap -q -l 147 '" + (work / "messages.txt").string() + "' '" +
                   (work / "messages.pcap").string() + "' 2>&1");
        const std::string uat =
            "-o 'uat:user_dlts:\"User 0 (DLT=147)\",\"ranap\",\"0\",\"\",\"0\",\"\"'";
        const auto rows =
            Split(RunCommand("tshark -r '" + (work / "messages.pcap").string() + "' " + uat +
                             " -T fields -e ranap.procedureCode -e "
                             "ranap.criticality -e ranap.id 2>/dev/null"),
                  '\n');
        ASSERT_EQ(rows.size(), messages.size());
        for (std::size_t m = 0; m < rows.size(); ++m) {
            auto columns = Split(rows[m] + "\t", '\t');
            columns.resize(3);
            EXPECT_EQ(ours[m], columns) << messages[m].first << " " << messages[m].second;
        }
    }
    std::filesystem::remove_all(work);
}

// Private message: its ids are local numbers or global object identifiers
// and its values pass as open types. Encoded by Erlang from the standard's
// modules (interop/ranap_private_values.txt); the procedure code,
// criticalities and ids agree with tshark.
TEST_F(RanapModule, PrivateMessageIdsAgreeWithTshark) {
    const std::string hex =
        "00194025000002800704000001001302400301020300FFFF0001AB80092B06010401868D1F01800100";
    const PrivateMessage m = DecodePrivateMessage(hex);
    EXPECT_EQ(m.procedureCode, "25");
    EXPECT_EQ(m.locals, "65535");
    EXPECT_EQ(m.globals, "0.4.0.0.1.0.19.2,1.3.6.1.4.1.99999.1");
    EXPECT_EQ(m.values, "'010203'H,'AB'H,'00'H");
    for (const auto& b : ui_.Boxes()) ADD_FAILURE() << b.text;
    if (!HaveTool("text2pcap") || !HaveTool("tshark"))
        GTEST_SKIP() << "tshark or text2pcap not installed (decoded without a comparison)";
    const auto work = std::filesystem::temp_directory_path() /
                      ("quorvan-ranap-private-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    {
        std::ofstream out(work / "message.txt");
        out << "000000";
        for (std::size_t k = 0; k + 1 < hex.size(); k += 2) out << " " << hex.substr(k, 2);
        out << "\n";
    }
    RunCommand("text2pcap -q -l 147 '" + (work / "message.txt").string() + "' '" +
               (work / "message.pcap").string() + "' 2>&1");
    const auto rows = Split(
        RunCommand("tshark -r '" + (work / "message.pcap").string() +
                   "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"ranap\",\"0\",\"\",\"0\",\"\"' "
                   "-T fields -E occurrence=a -E aggregator=, -e ranap.procedureCode -e "
                   "ranap.criticality -e ranap.local -e ranap.global 2>/dev/null"),
        '\n');
    std::filesystem::remove_all(work);
    ASSERT_EQ(rows.size(), 1u);
    auto columns = Split(rows[0] + "\t", '\t');
    columns.resize(4);
    EXPECT_EQ(columns[0], m.procedureCode);
    EXPECT_EQ(columns[1], m.criticalities);
    EXPECT_EQ(columns[2], m.locals);
    EXPECT_EQ(columns[3], m.globals);
}

// ---- The entry ----

class RanapEntry : public ::testing::Test {
  protected:
    void SetUp() override { qd.SetOutputSink(&sink); }
    void TearDown() override { qd.SetOutputSink(nullptr); }
    bool Holds(const std::string& part) const {
        return sink.Text().find(part) != std::string::npos;
    }
    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
};

TEST_F(RanapEntry, HandPathWithTheOptionOff) {
    qd.Set_InterpretAsn1PER(false);
    // A directTransfer whose only IE is the NAS-PDU, given as octet text.
    quorvan::DecodeRanap(qd, quorvan::MessageView(qd, 1),
                         "00144019000001001040121103450404600200815e0381654215021101");
    EXPECT_TRUE(
        Holds("WARNING : For complete RANAP  decoding, activate the toolbar button 'ASN1 "
              "PER' and repeat the decoding."))
        << sink.Text();
    EXPECT_TRUE(Holds("20, directTransfer")) << sink.Text();
    EXPECT_TRUE(Holds(" Number of protocolIEs")) << sink.Text();
    EXPECT_TRUE(Holds("NAS-PDU length indicator")) << sink.Text();
    EXPECT_TRUE(Holds(": 17")) << sink.Text();
    sink.Clear();
    quorvan::DecodeRanap(qd, quorvan::MessageView(qd, 1), "00084000");
    EXPECT_TRUE(Holds(": 8, \r\n")) << sink.Text();
    sink.Clear();
    quorvan::DecodeRnsap(qd, quorvan::MessageView(qd, 1));
    EXPECT_TRUE(sink.Text().empty()) << sink.Text();
}

TEST_F(RanapEntry, PerPathWithTheOptionOn) {
    qd.Set_InterpretAsn1PER(true);
    quorvan::DecodeRanap(qd, quorvan::MessageView(qd, 1), "00014009000001000400020340");
    EXPECT_TRUE(Holds("procedureCode id-Iu-Release 1")) << sink.Text();
    EXPECT_TRUE(Holds("id id-Cause 4")) << sink.Text();
    for (const auto& b : ui.Boxes()) ADD_FAILURE() << b.text;
}

TEST_F(RanapEntry, ReassembledDataAtBufferIndexZero) {
    // Reassembly leaves the message at cell 0 and hands on a view from there.
    const std::string hex = "00014009000001000400020340";
    for (std::size_t i = 0; i * 2 < hex.size(); ++i)
        qd.SetOctetDecimal(static_cast<int>(i), std::stoi(hex.substr(i * 2, 2), nullptr, 16));
    qd.Set_MTPData_SIFLastOctet(static_cast<int>(hex.size() / 2) - 1);
    qd.Set_InterpretAsn1PER(true);
    quorvan::DecodeRanap(qd, quorvan::MessageView(qd, 0), "");
    EXPECT_TRUE(Holds("procedureCode id-Iu-Release 1")) << sink.Text();
}

// The hand path on the same messages: procedure code and criticality of
// every message, and the length of a direct transfer's NAS-PDU when it is
// the first IE.
TEST_F(RanapEntry, HandPathAgreesWithTsharkOnTheCorpus) {
    const TsharkMessages corpus = CorpusMessages();
    if (!corpus.skip.empty()) GTEST_SKIP() << corpus.skip;
    ASSERT_EQ(corpus.hex.size(), 10u);
    ASSERT_GE(corpus.columns.size(), 10u);
    qd.Set_InterpretAsn1PER(false);
    // The value after the label's colon on the first line holding the label.
    const auto field = [this](const std::string& label) {
        const std::string& text = sink.Text();
        const std::size_t at = text.find(label);
        if (at == std::string::npos) return std::string("<none>");
        const std::size_t colon = text.find(": ", at);
        const std::size_t end = text.find("\r\n", colon);
        return text.substr(colon + 2, end - colon - 2);
    };
    for (std::size_t m = 0; m < corpus.hex.size(); ++m) {
        sink.Clear();
        quorvan::DecodeRanap(qd, quorvan::MessageView(qd, 1), corpus.hex[m]);
        const auto& columns = corpus.columns[m];
        const std::string code = field("procedureCode");
        EXPECT_EQ(code.substr(0, code.find(',')), columns[0]) << "message " << m + 1;
        // "..., value, name": the value between the bit map and the name.
        const std::string criticality = field("criticality");
        const auto parts = Split(criticality, ',');
        ASSERT_GE(parts.size(), 2u) << criticality;
        EXPECT_EQ(parts[1].substr(1), Split(columns[1], ',').front()) << "message " << m + 1;
        // Only a first IE that is the NAS-PDU is decoded (a SAPI first ends it).
        const bool nasFirst = columns[0] == "20" && Split(columns[2], ',').front() == "16";
        EXPECT_EQ(field("NAS-PDU length indicator"),
                  nasFirst ? std::to_string(columns[3].size() / 2) : "<none>")
            << "message " << m + 1;
    }
}

}  // namespace
