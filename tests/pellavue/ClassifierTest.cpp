// Classification of one message's decoded text.
#include <gtest/gtest.h>

#include <iterator>
#include <random>

#include "pellavue/Classifier.h"
#include "pellavue/HtmlExport.h"
#include "pellavue/MessageStore.h"
#include "tests/pellavue/TestSupport.h"

namespace pellavue {
namespace {

using testing::CrLfLines;

// The text of an HTML message body without the tags of its coloured blocks,
// character references turned back; a block opened after the first line
// took the line feed before it, which is put back.
std::string HtmlBodyText(const std::string& html) {
    const std::string close = "</pre></FONT>";
    const std::string openStart = "<FONT COLOR=\"#";
    const std::string openEnd = "\"><pre>";
    std::string out;
    size_t i = 0;
    while (i < html.size()) {
        if (html.compare(i, close.size(), close) == 0) {
            out += '\n';
            i += close.size();
        } else if (html.compare(i, openStart.size(), openStart) == 0) {
            i = html.find(openEnd, i) + openEnd.size();
        } else if (html.compare(i, 5, "&amp;") == 0) {
            out += '&';
            i += 5;
        } else if (html.compare(i, 4, "&lt;") == 0 || html.compare(i, 4, "&gt;") == 0) {
            out += html[i + 1] == 'l' ? '<' : '>';
            i += 4;
        } else {
            out += html[i++];
        }
    }
    return out;
}

C7MessageRecord Classify(const std::string& text) {
    C7MessageRecord r;
    r.C7MessageData = text;
    r.MsgMTPDPC = "DPC";
    r.MsgMTPOPC = "OPC";
    AnalyseMessage(r);
    return r;
}

struct NameCase {
    const char* what;
    std::string text;
    std::string type;
    std::string name;
    std::string secondary;
};

TEST(Classifier, ProtocolAndMessageNames) {
    const NameCase cases[] = {
        {"innermost marker names the protocol",
         CrLfLines({"(MTPL3)      a", "(MTPL3)      b", "(SCCP)       c", "(MAP)        d"}), "MAP",
         "", ""},
        {"a marker on the first line only does not count",
         CrLfLines({"(ISUP)       ==> IAM ,", "plain line"}), "", "", ""},
        {"ISUP arrow with a comma close by",
         CrLfLines({"first", "(ISUP)       ==> IAM , Initial address"}), "ISUP", "IAM (R)", ""},
        {"ISUP arrow without a comma close by",
         CrLfLines({"first", "(ISUP)       <== ACM   address complete message here, x"}), "ISUP",
         "ACM (S)", ""},
        {"ISUP two-way arrow and circuit code",
         CrLfLines({"first", "(ISUP)       <=> REL", "(ISUP)           CIC           : 1234"}),
         "ISUP", "REL", "CIC:1234"},
        {"circuit code of 20 characters is not taken",
         CrLfLines({"first", "(ISUP)       ==> IAM ,",
                    "(ISUP)           CIC           :12345678901234567890"}),
         "ISUP", "IAM (R)", ""},
        {"BICC arrows: the last kind found wins",
         CrLfLines({"first", "(BICC)       <== ACM", "(BICC)       ==> ANM"}), "BICC", "ANM (R)",
         ""},
        {"MAP operation codes are counted",
         CrLfLines({"first", "(MAP)        MAP_INVOKE  ", "(MAP)        ::= begin",
                    "(MAP)        operationCode = sendRoutingInfo",
                    "(MAP)        operationCode = provideRoamingNumber"}),
         "MAP", "[2] sendRoutingInfo - provideRoamingNumber", ""},
        {"MAP name after MAP_ without value notation",
         CrLfLines({"first", "(MAP)        MAP_UPDATE_LOCATION  ",
                    "(TCAP)       MessageType, Continue - 65"}),
         "MAP", "UPDATE_LOCATION", "TCAP:Continue"},
        {"MAP error code",
         CrLfLines({"first", "(MAP)        ::= returnError",
                    "(MAP)        errorCode = unknownSubscriber (1)"}),
         "MAP", "unknownSubscriber", ""},
        {"MAP error code of 50 characters or more",
         CrLfLines({"first", "(MAP)        ::= returnError",
                    "(MAP)        errorCode = " + std::string(50, 'x') + " (1)"}),
         "MAP", "Error", ""},
        {"INAP name is not trimmed; operation code overrides",
         CrLfLines({"first", "(INAP)       INAP_IDP ", "(INAP)       value ::= x",
                    "(INAP)       opcode", "(INAP)       OperationCode = initialDP"}),
         "INAP", "initialDP", ""},
        {"INAP name from INAP_ keeps its blanks", CrLfLines({"first", "(INAP)       INAP_IDP "}),
         "INAP", "IDP ", ""},
        {"CAP with two operations",
         CrLfLines({"first", "(CAP)        ::= x", "(CAP)        operationcode = initialDP",
                    "(CAP)        operationcode = connect"}),
         "CAP", "[2] initialDP - connect", ""},
        {"SCCP message type after the comma",
         CrLfLines({"first", "(SCCP)       Message Type      , UDT "}), "SCCP", "UDT", ""},
        {"BSSMAP message type",
         CrLfLines({"first", "(BSSMAP)     message type  , ASSIGNMENT REQUEST"}), "BSSMAP",
         "ASSIGNMENT REQUEST", ""},
        {"BSSAP warning and DTAP inside",
         CrLfLines({"first", "WARNING : Can not find application, assuming BSSAP", "x (DTAP) y"}),
         "DTAP", "", ""},
        {"RANAP from the value notation",
         CrLfLines({"value RANAP-PDU ::= {", "  procedureCode 19,", "}"}), "RANAP", "19,", ""},
        {"RANAP marker lines",
         CrLfLines({"first", "(RANAP)      procedureCode , id-RAB-Assignment"}), "RANAP",
         "id-RAB-Assignment", ""},
        {"RANAP carrying a GSM layer",
         CrLfLines({"value RANAP-PDU ::= {", "(GSM 04.08) Message Type = SETUP"}), "GSM 04.08",
         "SETUP", ""},
        {"GSM line names protocol and message",
         CrLfLines({"first", "(GSM 04.08)  Message Type = CONNECT"}), "GSM 04.08", "CONNECT", ""},
        {"CDMA message type ignoring case",
         CrLfLines({"first", "(CDMA IS-95) MESSAGE TYPE = Origination"}), "CDMA IS-95",
         "Origination", ""},
        {"DSS1 message type",
         CrLfLines({"first", "(DSS1)       MESSAGE TYPE : CONNECT ACK        : 0F"}), "DSS1",
         "CONNECT ACK", ""},
        {"A-bis message type on the same line",
         CrLfLines({"first", "(ABIS)       Message Type = CHANNEL REQUIRED"}), "ABIS",
         "CHANNEL REQUIRED", ""},
        {"ALCAP message identifier",
         CrLfLines({"first", "(ALCAP)      MESSAGE IDENTIFIER , 05 , ERQ"}), "ALCAP", "ERQ", ""},
        {"GCP command and context",
         CrLfLines({"first", "(GCP)        Transaction Command ", "(GCP)        x",
                    "(GCP)    Add = A4", "(GCP)        contextId = 17"}),
         "GCP", "Add = A4", "ContextID:= 17"},
        {"IUP name follows the third marker and stops at its line end",
         CrLfLines({"first", "(IUP)  a", "(IUP)  b", "(IUP)  IAM  initial address", "(IUP)  d"}),
         "IUP", "IAM  initial address", ""},
        {"IUP name is at most 60 characters",
         CrLfLines({"first", "(IUP) a", "(IUP) b", "(IUP)" + std::string(70, 'N')}), "IUP",
         std::string(60, 'N'), ""},
        {"PEMRIC text between the second marker and the colon",
         CrLfLines({"first", "(PEMRIC) x", "(PEMRIC) Charging Record Type : 1"}), "PEMRIC",
         "Charging Record Type", ""},
        {"MOVRIN operation code",
         CrLfLines({"first", "(MOVRIN)     MOVRIN_X", "(MOVRIN)     ::= invoke",
                    "(MOVRIN)     operationCode = transfer"}),
         "MOVRIN", "transfer", ""},
        {"MTP test message", CrLfLines({"first", "(MTPL3)      Signalling network TESTING"}), "MTP",
         "Test message", ""},
        {"a marker after lines of another bracket and of one that begins like it",
         CrLfLines({"first", "(CAPX)       a", "(CAPX)       b", "plain", "(CAPX)       c",
                    "(CAP)        d"}),
         "CAP", "", ""},
        {"the same bracket again after other lines",
         CrLfLines({"first", "(SCCP)       a", "plain", "(SCCP)       b", "(MAP)        c",
                    "(SCCP)       d"}),
         "MAP", "", ""},
        {"SCCP subsystem status test",
         CrLfLines(
             {"first", "(SCCP)       Subsystem-Status-Test", "(SCCP)       message type , SST"}),
         "SCCP", "Subsystem status test", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const C7MessageRecord r = Classify(c.text);
        EXPECT_EQ(r.C7MessageType, c.type);
        EXPECT_EQ(r.C7ComponentType, c.name);
        EXPECT_EQ(r.SecInformation, c.secondary);
    }
}

TEST(Classifier, SignallingPoints) {
    struct PointCase {
        const char* what;
        std::string text;
        const char* opc;
        const char* dpc;
    };
    const PointCase cases[] = {
        {"network indicator meaning prefixes both points",
         CrLfLines({"first", "(MTPL3)   Network Indicator (NI) : 2 , national , spare",
                    "(MTPL3)   Destination Point Code : 1234",
                    "(MTPL3)   Originating Point Code : 99"}),
         "national-99", "national-1234"},
        {"equal points are told apart",
         CrLfLines({"first", "Destination Point Code : 1234", "Origination Point Code : 1234"}),
         "1234(opc)", "1234(dpc)"},
        {"signalling point labels take no indicator",
         CrLfLines({"first", "network indicator : 2 , national , spare",
                    "Destination Signalling Point : 1-2-3",
                    "Origination Signalling Point : 4-5-6"}),
         "4-5-6", "1-2-3"},
        {"single-character indicator value is taken as it stands",
         CrLfLines(
             {"first", "(NI) : 3", "Destination Point Code : 10", "Originating Point Code : 20"}),
         "3-20", "3-10"},
        {"indicator without a second comma gives no prefix",
         CrLfLines({"first", "(NI) : 2 , national", "Destination Point Code : 10"}), "OPC", "10"},
        {"no labels keep the defaults", CrLfLines({"first", "(ISUP) x"}), "OPC", "DPC"},
        {"a label without a colon takes no value",
         CrLfLines({"first", "Destination Point Code 10"}), "OPC", "DPC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const C7MessageRecord r = Classify(c.text);
        EXPECT_EQ(r.MsgMTPOPC, c.opc);
        EXPECT_EQ(r.MsgMTPDPC, c.dpc);
    }
}

TEST(Classifier, TestFlagIgnoresCase) {
    EXPECT_TRUE(Classify(CrLfLines({"first", "a Test Message here"})).bC7TestMsg);
    EXPECT_TRUE(Classify(CrLfLines({"SIGNALLING NETWORK TESTING"})).bC7TestMsg);
    EXPECT_FALSE(Classify(CrLfLines({"first", "(ISUP) testing"})).bC7TestMsg);
}

TEST(Classifier, IsupArrowSearchStartsAfterTheOriginatingPoint) {
    // An arrow before the originating point is passed over for the one after.
    const C7MessageRecord r = Classify(CrLfLines(
        {"first", "(ISUP) ==> XXX", "(MTPL3) Originating Point Code : 1", "(ISUP) ==> IAM ,"}));
    EXPECT_EQ(r.C7ComponentType, "IAM (R)");
}

TEST(Classifier, EmptyTextChangesNothing) {
    C7MessageRecord r;
    r.MsgMTPOPC = "OPC";
    r.bC7TestMsg = true;
    AnalyseMessage(r);
    EXPECT_EQ(r.MsgMTPOPC, "OPC");
    EXPECT_TRUE(r.bC7TestMsg);
}

}  // namespace
}  // namespace pellavue

namespace pellavue {
namespace {

// Fragments of decoded text in random order must classify and render as
// HTML without reading outside the text.
TEST(Classifier, RandomFragmentsAreSafe) {
    const std::string pieces[] = {"\r\n",
                                  "(ISUP)",
                                  "(MAP)",
                                  "(INAP)",
                                  "(CAP)",
                                  "(GCP)",
                                  "(IUP)",
                                  "(ALCAP)",
                                  "(PEMRIC)",
                                  "::=",
                                  "operationcode",
                                  "errorcode",
                                  "=",
                                  "(",
                                  ")",
                                  ",",
                                  ":",
                                  "==>",
                                  "<==",
                                  "<=>",
                                  "MessageType,",
                                  "- ",
                                  "MESSAGE TYPE :",
                                  "message type",
                                  "Destination Point Code",
                                  "Originating Point Code",
                                  "(NI)",
                                  "           CIC           ",
                                  " command ",
                                  "contextId",
                                  "value RANAP-PDU",
                                  "procedureCode",
                                  "(GSM ",
                                  "(UMTS ",
                                  "(CDMA ",
                                  "MAP_",
                                  "INAP_",
                                  "x",
                                  " ",
                                  "TAG",
                                  "MESSAGE IDENTIFIER",
                                  "MOVRIN_",
                                  "(MOVRIN)",
                                  "(ABIS",
                                  "\r",
                                  "\n"};
    std::mt19937 rng(12345);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(1, 40);
    std::string trace;
    int rounds = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int n = count(rng);
        for (int i = 0; i < n; ++i) text += pieces[pick(rng)];
        SCOPED_TRACE(text);
        C7MessageRecord r;
        r.C7MessageData = text;
        AnalyseMessage(r);
        // The text is left as it was, and the two points always differ.
        EXPECT_EQ(r.C7MessageData, text);
        EXPECT_NE(r.MsgMTPOPC, r.MsgMTPDPC);
        EXPECT_EQ(HtmlBodyText(WriteHtmlMessageBody(text)), text);
        trace += text + "\r\nEND - DATA.\r\n";
        ++rounds;
    }

    // The fragments as one trace: at most one message between two end lines,
    // each a run of whole lines of the trace.
    testing::TempDir dir;
    const std::string path = dir.File("fragments.txt");
    testing::WriteFile(path, trace);
    clsC7Messages store;
    ASSERT_TRUE(store.ReadLogFile(path));
    EXPECT_GT(store.TotC7Messages(), rounds / 2);
    EXPECT_LE(store.TotC7Messages(), rounds);
    for (int i = 1; i <= store.TotC7Messages(); ++i) {
        store.MessageNbr(static_cast<int32_t>(i));
        const std::string data = store.C7MessageData();
        ASSERT_GE(data.size(), 2u);
        EXPECT_EQ(data.substr(data.size() - 2), "\r\n");
        EXPECT_EQ(data.find("END - DATA"), std::string::npos);
    }
}

}  // namespace
}  // namespace pellavue
