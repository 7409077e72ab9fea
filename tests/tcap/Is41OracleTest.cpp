// ANSI TCAP messages built by hand, labelled and decoded by us and
// dissected by tshark (text2pcap link type 147 as the user DLT ansi_tcap):
// package, transaction id, component ids, operation, error and problem
// codes, the P-abort cause, and the IS-41 parameter values (digits, MSCID,
// billing id, transaction and trigger capabilities). Values are compared,
// not wording. Skips without tshark or text2pcap.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "asn1/BerTagList.h"
#include "framework/QuorvanDecoder.h"
#include "framework/printer/OutputSink.h"
#include "platform/HeadlessUi.h"
#include "tcap/Is41Parameters.h"
#include "tcap/TcapDecode.h"
#include "tcap/TcapSessionSeam.h"
#include "tests/tcap/Is41Messages.h"
#include "tests/transport/support/PcapTestReader.h"

namespace {

namespace ts = quorvan::testsupport;
using is41test::Invoke;
using is41test::Package;
using is41test::Tlv;

const char* const kUserDlt = R"x(-o 'uat:user_dlts:"User 0 (DLT=147)","ansi_tcap","0","","0",""')x";

const std::vector<std::string> kPackages = {
    "unidirectional", "queryWithPerm",        "queryWithoutPerm",
    "response",       "conversationWithPerm", "conversationWithoutPerm",
    "abort"};
const std::map<std::string, std::string> kOurPackages = {
    {"UNI", "unidirectional"},
    {"QUERY WITH PERMISSION", "queryWithPerm"},
    {"QUERY WITHOUT PERMISSION", "queryWithoutPerm"},
    {"RESPONSE", "response"},
    {"CONVERSATION WITH PERMISSION", "conversationWithPerm"},
    {"CONVERSATION WITHOUT PERMISSION", "conversationWithoutPerm"},
    {"ABORT(P-ABORT)", "abort"},
    {"ABORT(USER-ABORT)", "abort"}};

// The compared values: TCAP fields, then the IS-41 parameter values, each
// as tshark's field name and the values of a frame joined by ",".
const std::vector<std::string> kTcapFields = {
    "ansi_tcap.identifier", "ansi_tcap.componentIDs",  "ansi_tcap.componentID", "ansi_tcap.private",
    "ansi_tcap.ec_private", "ansi_tcap.rejectProblem", "ansi_tcap.abortCause"};
const std::vector<std::string> kMapFields = {"ansi_map.type_of_digits",
                                             "ansi_map.na",
                                             "ansi_map.type_of_pi",
                                             "ansi_map.navail",
                                             "ansi_map.si",
                                             "ansi_map.enc",
                                             "ansi_map.np",
                                             "ansi_map.nr_digits",
                                             "ansi_map.bcd_digits",
                                             "ansi_map.ia5_digits",
                                             "ansi_map.marketid",
                                             "ansi_map.swno",
                                             "ansi_map.trans_cap_prof",
                                             "ansi_map.trans_cap_busy",
                                             "ansi_map.trans_cap_ann",
                                             "ansi_map.trans_cap_rui",
                                             "ansi_map.trans_cap_spini",
                                             "ansi_map.trans_cap_uzci",
                                             "ansi_map.trans_cap_ndss",
                                             "ansi_map.trans_cap_nami",
                                             "ansi_map.trans_cap_multerm",
                                             "ansi_map.trans_cap_tl",
                                             "ansi_map.trans_cap_waddr",
                                             "ansi_map.triggercapability.init",
                                             "ansi_map.triggercapability.kdigit",
                                             "ansi_map.triggercapability.all",
                                             "ansi_map.triggercapability.rvtc",
                                             "ansi_map.triggercapability.oaa",
                                             "ansi_map.triggercapability.oans",
                                             "ansi_map.triggercapability.odisc",
                                             "ansi_map.triggercapability.ct",
                                             "ansi_map.triggercapability.unrec",
                                             "ansi_map.triggercapability.pa",
                                             "ansi_map.triggercapability.at",
                                             "ansi_map.triggercapability.cgraa",
                                             "ansi_map.triggercapability.it",
                                             "ansi_map.triggercapability.cdraa",
                                             "ansi_map.triggercapability.tra",
                                             "ansi_map.triggercapability.tbusy",
                                             "ansi_map.triggercapability.tna",
                                             "ansi_map.triggercapability.tans",
                                             "ansi_map.triggercapability.tdisc"};

// Our decoded lines of a parameter: the line that starts with the label
// gives the field value (after the bit map) or the text after the label.
struct LineField {
    const char* field;
    const char* label;
    enum { kValue, kText, kDecimalAfterHex } kind;
};

// Each IS-41 type of the compared parameters with where its values stand.
const std::map<std::string, std::pair<std::string, std::vector<LineField>>> kParameters = {
    {"Digits",
     {"IS41_DIGITS",
      {{"ansi_map.type_of_digits", "Type of Digits  : ", LineField::kDecimalAfterHex},
       {"ansi_map.na", " Nat/Int Ind      : ", LineField::kValue},
       {"ansi_map.type_of_pi", " Presentation Ind : ", LineField::kValue},
       {"ansi_map.navail", " # Availability   : ", LineField::kValue},
       {"ansi_map.si", " Screening Ind    : ", LineField::kValue},
       {"ansi_map.enc", " Encoding                   : ", LineField::kValue},
       {"ansi_map.np", " Number Plan                : ", LineField::kValue},
       {"ansi_map.nr_digits", " Number of Digits  : ", LineField::kDecimalAfterHex},
       {"ansi_map.bcd_digits", "  Digits : ", LineField::kText}}}},
    {"Mobile Identification Number (MIN)",
     {"IS41_MIN", {{"ansi_map.bcd_digits", "MIN : ", LineField::kText}}}},
    {"MSCID",
     {"IS41_MSCID",
      {{"ansi_map.marketid", " System ID (SID)      = ", LineField::kDecimalAfterHex},
       {"ansi_map.swno", " Switch Number (SWNO) = ", LineField::kDecimalAfterHex}}}},
    {"Billing Id",
     {"IS41_BILLING_ID",
      {{"ansi_map.marketid", " Anchor SID           = ", LineField::kDecimalAfterHex},
       {"ansi_map.swno", " Anchor Switch Number = ", LineField::kDecimalAfterHex}}}},
    {"Transaction Capability",
     {"IS41_TRANSACT_CAP",
      {{"ansi_map.trans_cap_prof", " Profile (PROF)", LineField::kValue},
       {"ansi_map.trans_cap_busy", " Busy Detection (BUSY)", LineField::kValue},
       {"ansi_map.trans_cap_ann", " Announcements (ANN)", LineField::kValue},
       {"ansi_map.trans_cap_rui", " Remote User Interaction (RUI)", LineField::kValue},
       {"ansi_map.trans_cap_spini", " Subscriber PIN Intercept (SPINI)", LineField::kValue},
       {"ansi_map.trans_cap_uzci", " UZ Capability Indicator (UZCI)", LineField::kValue},
       {"ansi_map.trans_cap_ndss", " NDSS Capability (NDSS)", LineField::kValue},
       {"ansi_map.trans_cap_nami", " NAME Capability Indicator (NAMI)", LineField::kValue},
       {"ansi_map.trans_cap_multerm", " Multiple Terminations", LineField::kValue},
       {"ansi_map.trans_cap_tl", " Termination List (TL)", LineField::kValue},
       {"ansi_map.trans_cap_waddr", " WIN Addressing (WIN A)", LineField::kValue}}}},
    {"Trigger Capability",
     {"IS41_TRIG_CAP",
      {{"ansi_map.triggercapability.init", " Introducing Star/Pound Star (INIT)",
        LineField::kValue},
       {"ansi_map.triggercapability.kdigit", " K-digit (K-digit)", LineField::kValue},
       {"ansi_map.triggercapability.all", " All calls (All)", LineField::kValue},
       {"ansi_map.triggercapability.rvtc", " Revertive Call (RvtC)", LineField::kValue},
       {"ansi_map.triggercapability.oaa", " Origination Attempt Authorized (OAA)",
        LineField::kValue},
       {"ansi_map.triggercapability.oans", " O_Answer (OAns)", LineField::kValue},
       {"ansi_map.triggercapability.odisc", " O_Disconnect (ODisc)", LineField::kValue},
       {"ansi_map.triggercapability.ct", " Call Types (CT)", LineField::kValue},
       {"ansi_map.triggercapability.unrec", " Unrecognized Number (Unrec)", LineField::kValue},
       {"ansi_map.triggercapability.pa", " Prior Agreement (PA)", LineField::kValue},
       {"ansi_map.triggercapability.at", " Advanced Termination (AT)", LineField::kValue},
       {"ansi_map.triggercapability.cgraa", " Calling Routing Address Available (CgRAA)",
        LineField::kValue},
       {"ansi_map.triggercapability.it", " Initial Termination (IT)", LineField::kValue},
       {"ansi_map.triggercapability.cdraa", " Called Routing Address Available (CdRAA)",
        LineField::kValue},
       {"ansi_map.triggercapability.tra", " Terminating Resource Available (TRA)",
        LineField::kValue},
       {"ansi_map.triggercapability.tbusy", " T_Busy (TBusy)", LineField::kValue},
       {"ansi_map.triggercapability.tna", " T_No Answer (TNA)", LineField::kValue},
       {"ansi_map.triggercapability.tans", " T_Answer (TAns)", LineField::kValue},
       {"ansi_map.triggercapability.tdisc", " T_Disconnect (TDisc)", LineField::kValue}}}},
};

using Values = std::map<std::string, std::string>;

void Add(Values& values, const std::string& field, const std::string& value) {
    std::string& v = values[field];
    v += (v.empty() ? "" : ",") + value;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Decimal(const std::string& hex) {
    return hex.empty() ? "" : std::to_string(std::stol(hex, nullptr, 16));
}

// The number after the bit map (kValue) or after "0x.., " (kDecimalAfterHex).
std::string LineValue(const std::string& rest, int kind) {
    static const std::regex kAfterMap(R"(^\s*=?\s*[01.]+, (\d+))");
    static const std::regex kAfterHex(R"(^(?:0x)?[0-9A-F]+, (?:[01]+, )?(\d+))");
    std::smatch m;
    if (kind == LineField::kValue && std::regex_search(rest, m, kAfterMap)) return m[1];
    if (kind == LineField::kDecimalAfterHex && std::regex_search(rest, m, kAfterHex)) return m[1];
    return "?" + rest;
}

class Is41OracleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ts::TsharkAvailable() || !ts::Text2pcapAvailable())
            GTEST_SKIP() << "tshark or text2pcap not found";
        qd.SetOutputSink(&sink);
        qd.SetRequestUserInput(false);
        quorvan::InitIs41Tables(qd);
    }
    void TearDown() override { qd.SetOutputSink(nullptr); }

    // Decodes one message through the raw-decode reader; our values.
    Values Ours(const std::string& hex) {
        for (const char* line : {":RAW_DECODE_ON", ":TCAP_CDPASSN 0", ":START_TCAP"})
            qd.RawDecode(line);
        qd.RawDecode(hex);
        qd.RawDecode("");
        const quorvan::CASN1& tags = *quorvan::LastTcapTagList(qd);
        Values v;
        bool invoke = false;
        for (int k = 0; k < tags.TagCount(); ++k) {
            const auto& e = tags.Entry(k);
            const std::string& label = e.strTagLabel;
            const std::string contents = e.strContentHex;
            if (label.starts_with("Package Type, ")) {
                v["package"] = kOurPackages.at(label.substr(14));
            } else if (label.find("Transaction ID") != std::string::npos) {
                Add(v, "ansi_tcap.identifier", Lower(contents));
                static const std::regex kOrig("OrigOpCode = ([0-9A-F]+) =");
                std::smatch m;
                // tshark shows the operation a response answers.
                if (v["package"] == "response" && std::regex_search(e.strContentLabel, m, kOrig))
                    Add(v, "ansi_tcap.private", Decimal(m[1]));
            } else if (label.starts_with("Component Type, ")) {
                invoke = label.find("INVOKE") != std::string::npos;
            } else if (label == "Invoke/Correlation ID" || label == "Correlation ID") {
                Add(v, invoke ? "ansi_tcap.componentIDs" : "ansi_tcap.componentID",
                    Lower(contents));
            } else if (label == "Operation Code") {
                Add(v, "ansi_tcap.private", Decimal(contents));
            } else if (label == "Error Code") {
                Add(v, "ansi_tcap.ec_private", Decimal(contents));
            } else if (label == "Problem Code") {
                Add(v, "ansi_tcap.rejectProblem", Decimal(contents));
            } else if (label == "P-Abort Cause") {
                Add(v, "ansi_tcap.abortCause", Decimal(contents));
            } else if (const auto p = kParameters.find(label); p != kParameters.end()) {
                sink.Clear();
                quorvan::DecodeIs41Parameter(qd, p->second.first, contents);
                const std::string text = sink.Text();
                for (const auto& f : p->second.second) {
                    const std::string start = std::string("\n") + f.label;
                    const auto at = ("\n" + text).find(start);
                    if (at == std::string::npos) continue;
                    const auto end = text.find("\r\n", at);
                    const std::string rest =
                        text.substr(at + start.size() - 1, end - (at + start.size() - 1));
                    // IA5 digits are a field of their own in tshark.
                    const bool ia5 = text.find(", 2, IA5.") != std::string::npos;
                    const std::string field = std::string(f.field) == "ansi_map.bcd_digits" && ia5
                                                  ? "ansi_map.ia5_digits"
                                                  : f.field;
                    Add(v, field, f.kind == LineField::kText ? rest : LineValue(rest, f.kind));
                }
            }
        }
        return v;
    }

    Values Theirs(const std::vector<std::string>& row) {
        Values v;
        for (std::size_t k = 0; k < kPackages.size(); ++k)
            if (!row[k].empty()) v["package"] = kPackages[k];
        std::size_t at = kPackages.size();
        for (const auto* list : {&kTcapFields, &kMapFields}) {
            for (const auto& field : *list) {
                std::string value = row[at++];
                if (value == "True") value = "1";
                if (value == "False") value = "0";
                if (!value.empty()) v[field] = value;
            }
        }
        return v;
    }

    platform::HeadlessUi ui;
    quorvan::QuorvanDecoder qd{ui};
    quorvan::StringOutputSink sink;
};

TEST_F(Is41OracleTest, HandBuiltMessagesAgreeWithTshark) {
    const std::string registration =
        Tlv("F2", Tlv("88", "2143658709") + Tlv("89", "01020304") + Tlv("95", "000A05") +
                      Tlv("91", "03") + Tlv("96", "04") + Tlv("9F 7B", "FF35") +
                      Tlv("BF 82 18", Tlv("9F 82 15", "5A2B0A000000") + Tlv("9F 82 19", "01")));
    const std::string location =
        Tlv("F2", Tlv("81", "000A0500012383") + Tlv("84", "010321052143F5") + Tlv("95", "00140A") +
                      Tlv("96", "08"));
    const std::vector<std::string> messages = {
        Package("E2", "00000001", Invoke("E9", "01", "090D", registration)),
        Package("E2", "00000002", Invoke("E9", "01", "090F", location)),
        Package("E4", "00000001", Tlv("EA", Tlv("CF", "01") + Tlv("F2", Tlv("95", "000A05")))),
        Package("E5", "0000000200000003",
                Invoke("E9", "02", "090F",
                       Tlv("F2", Tlv("84", "05002203313233") + Tlv("9F 7B", "0A10")))),
        Package("E6", "00000004",
                Invoke("E9", "03", "090F", Tlv("F2", Tlv("84", "0600210D214365870921F3")))),
        Tlv("F6", Tlv("C7", "00000001") + Tlv("D7", "07")),
        Package("E4", "0E", Tlv("EC", Tlv("CF", "01") + Tlv("D5", "0201") + Tlv("F2", ""))),
        Package("E4", "0D", Tlv("EB", Tlv("CF", "01") + Tlv("D4", "81") + Tlv("F2", ""))),
    };
    std::vector<std::vector<std::uint8_t>> packets;
    for (const auto& m : messages) packets.push_back(ts::HexOctets(m));
    const std::string path = ts::UniqueTempPath("is41_oracle.pcap");
    ASSERT_TRUE(ts::WriteWithText2pcap(packets, 147, path));
    std::vector<std::string> fields;
    for (const auto& p : kPackages) fields.push_back("ansi_tcap." + p + "_element");
    fields.insert(fields.end(), kTcapFields.begin(), kTcapFields.end());
    fields.insert(fields.end(), kMapFields.begin(), kMapFields.end());
    const auto rows = ts::TsharkFields(path, fields, kUserDlt);
    std::remove(path.c_str());
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), messages.size());
    for (std::size_t k = 0; k < messages.size(); ++k) {
        const Values ours = Ours(messages[k]);
        Values theirs = Theirs((*rows)[k]);
        // tshark names bits our decoders leave reserved; compare the rest.
        for (auto it = theirs.begin(); it != theirs.end();) {
            it = ours.count(it->first) == 0 &&
                         it->first.find(".triggercapability.") != std::string::npos
                     ? theirs.erase(it)
                     : std::next(it);
        }
        EXPECT_EQ(ours, theirs) << "message " << k + 1 << ": " << messages[k];
    }
}

}  // namespace
