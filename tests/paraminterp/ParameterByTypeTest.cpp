// Interpretation of ASN.1 values by parameter type: the BER dispatcher's
// keywords in both programs, the protocol hand-overs, nested messages and
// their depth limit, parameter scripts and the PER dispatcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asn1/Asn1Module.h"
#include "framework/Handoff.h"
#include "paraminterp/ParameterDecoders.h"
#include "script/QuorvanScriptHost.h"
#include "tests/paraminterp/ParamInterpFixture.h"

namespace paraminterptest {
namespace {

using Lines = std::vector<std::string>;

std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += text;
    return out;
}

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

constexpr const char* kParaText =
    ":TBCD-String\ncalledNumber\n:DEC\ncount\n:APN\napn\n:7BIT_TEXT\ntext\n"
    ":IN-CAUSE\ncause\n:bearerCap\nbc\n:DECODE\next ShowHex.txt\nabsent Absent.txt\n"
    ":Unknown-Keyword\nother\n";

constexpr const char* kScript =
    "Public Sub ShowHex(ByVal strHexString As String, ByVal strTagLabel As String, _\n"
    "                   ByVal strTagLabelType As String)\n"
    "    Call QUORVANDECODER.PRINTPLAIN(strTagLabel & \" = \" & strHexString & \" / \" & "
    "strTagLabelType)\n"
    "End Sub\n";

struct KeywordCase {
    const char* what;
    const char* label;
    std::string value;
    const char* asn1Type;
    Lines quorvan;
    Lines dorvant;
};

class ByKeyword : public ParamInterpFixture, public ::testing::WithParamInterface<Program> {
  protected:
    void SetUp() override {
        Use(GetParam());
        Write("T.PARA.txt", kParaText);
        Write("ShowHex.txt", kScript);
        Load(Write("T.ASN1.txt", ""));
    }
    const Lines& Expected(const KeywordCase& c) const {
        return GetParam() == Program::kQuorvan ? c.quorvan : c.dorvant;
    }
};

TEST_P(ByKeyword, KeywordsBuiltHere) {
    const std::string ff = Repeat("FF", 16);
    const std::vector<KeywordCase> cases = {
        {"a label's last word is the name",
         "[0] calledNumber",
         "21F3",
         "OCTET STRING",
         {"calledNumber : 123"},
         {"calledNumber : 123"}},
        {"digits without a filler",
         "calledNumber",
         "2143",
         "OCTET STRING",
         {"calledNumber : 1234"},
         {"calledNumber : 1234"}},
        {"digits A to F stay letters",
         " [1]  calledNumber ",
         "BADCFE",
         "OCTET STRING",
         {"calledNumber : ABCDE"},
         {"calledNumber : ABCDE"}},
        {"a name that is a keyword needs no entry",
         "TBCD-String",
         "1032547698",
         "",
         {"TBCD-String : 0123456789"},
         {"TBCD-String : 0123456789"}},
        {"an INTEGER typed DEC", "count", "0102", "INTEGER", {"258"}, {"258"}},
        {"DEC is exact for any length",
         "count",
         ff,
         "OCTET STRING",
         {"340282366920938463463374607431768211455"},
         {"340282366920938463463374607431768211455"}},
        {"BIT STRING is not interpreted", "count", "0102", "BIT STRING", {}, {}},
        {"ENUMERATED is not interpreted", "count", "01", "ENUMERATED", {}, {}},
        {"VisibleString is interpreted", "count", "31", "VisibleString", {"49"}, {"49"}},
        {"APN joins the labels with dots",
         "apn",
         "03696D73066D6E63303031",
         "OCTET STRING",
         {"Access point name           : ims.mnc001"},
         {"Access point name           : ims.mnc001"}},
        {"sm-RP-UI prints nothing", "sm-RP-UI", "0102", "OCTET STRING", {}, {}},
        {"TRIAL prints nothing", "TRIAL", "0102", "OCTET STRING", {}, {}},
        {"a keyword nobody knows prints nothing", "other", "0102", "OCTET STRING", {}, {}},
        {"a name without entry and no keyword prints nothing",
         "nobody",
         "0102",
         "OCTET STRING",
         {},
         {}},
        // The trace decoder unpacks the septets (a control code prints as a
        // blank); the file decoder's placeholder answers an empty text.
        {"7-bit text", "text", "C8329BFD06", "OCTET STRING", {"Hello"}, {""}},
        {"7-bit text with a line feed", "text", "68451A", "OCTET STRING", {"h i"}, {""}},
        {"IN-CAUSE over 255 hex digits prints nothing",
         "cause",
         Repeat("80", 128),
         "OCTET STRING",
         {},
         {}},
        {"bearerCap with an odd number of digits prints nothing",
         "bc",
         "8090A",
         "OCTET STRING",
         {},
         {}},
        // The trace decoder's Q.931 walker prints what it prints (see HandOver).
        {"bearerCap in the file decoder prints nothing",
         "bearerCap",
         "8090A2",
         "OCTET STRING",
         {"?"},
         {}},
        {"a DECODE script prints under the tag",
         "[3] ext",
         "0A0B",
         "OCTET STRING",
         {"ext = 0A0B / ExtType"},
         {"ext = 0A0B / ExtType"}},
        {"a missing DECODE script prints nothing", "absent", "0A0B", "OCTET STRING", {}, {}},
    };
    for (const auto& c : cases) {
        const Lines got = Interpret(c.label, c.value, c.asn1Type, "ExtType");
        const Lines& want = Expected(c);
        if (want != Lines{"?"}) {
            EXPECT_EQ(got, want) << c.what;
        }
    }
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ByKeyword,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return std::string(ProgramName(test.param)); });

// ---- Hand-overs ----

// The trace decoder's host with every hand-over written as a line.
class RecordingHost : public quorvan::QuorvanScriptHost {
  public:
    using QuorvanScriptHost::QuorvanScriptHost;
    void Say(const std::string& text) { ctx_.Printer().PrintPlain(text); }
    void DecodeBSS(std::string_view hex) override { Say("BSS " + std::string(hex)); }
    void DecodeBSSIEI(std::string_view hex, const std::string& word) override {
        Say("BSSIEI " + std::string(hex) + " " + word);
    }
    void DecodeISDNPI(std::string_view hex, int protocol, bool print) override {
        Say("ISDNPI " + std::string(hex) + " " + std::to_string(protocol) +
            (print ? " names" : ""));
    }
    void DecodeRanap(std::int16_t index, std::int16_t, const std::string& hex) override {
        Say("RANAP " + std::to_string(index) + " " + hex);
    }
    void DecodeIs41Parameter(const std::string& keyword, const std::string& hex,
                             const std::string& name, const std::string& type) override {
        Say("IS41 " + keyword + " " + hex + " " + name + " " + type);
    }
    std::string SeptetHexToText(std::string_view hex) override {
        return "septets " + std::string(hex);
    }
    int GetMtp3Standard() override { return standard; }
    int standard = 2;
};

class HandOver : public ParamInterpFixture {
  protected:
    void SetUp() override {
        auto host = std::make_unique<RecordingHost>(qd);
        recorder_ = host.get();
        quorvan::InstallProgramHost(qd, std::move(host));
    }
    RecordingHost* recorder_ = nullptr;
};

TEST_F(HandOver, ValuesReachTheirDecodersWithThePrinterInTheTagList) {
    Write("H.PARA.txt", ":IN-CAUSE\ncause\n:bearerCap\nbc\n:IS41_MSID\nmsid\n:CELLID\ncell\n");
    Load(Write("H.ASN1.txt", ""));
    const struct {
        const char* label;
        std::string value;
        Lines lines;
    } cases[] = {
        {"cause", "8090", {"ISDNPI 12028090 1"}},
        {"bc", "8090A2", {"ISDNPI 04038090A2 2"}},
        {"IN-CAUSE", Repeat("81", 127), {"ISDNPI 127F" + Repeat("81", 127) + " 1"}},
        {"msid", "0102", {"IS41 IS41_MSID 0102 msid LabelType"}},
        {"IS41_OTHER", "0102", {"IS41 IS41_OTHER 0102 IS41_OTHER LabelType"}},
        {"7BIT_TEXT", "C8", {"septets C8"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Interpret(c.label, c.value, "OCTET STRING", "LabelType"), c.lines) << c.label;
    EXPECT_TRUE(BoxTexts().empty());
}

// A signalling container: the protocol before the value.
constexpr const char* kSignalModule =
    "SigTest DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n"
    "Ext ::= SEQUENCE {\n"
    "  protocolId [0] ProtocolId OPTIONAL,\n"
    "  accessNetworkProtocolId [2] AccessNetworkProtocolId OPTIONAL,\n"
    "  signalInfo [1] OCTET STRING\n"
    "}\n"
    "ProtocolId ::= ENUMERATED { gsm-0408 (1), gsm-0806 (2), gsm-BSSMAP (3),\n"
    "  ets-300102-1 (4), q763 (5) }\n"
    "AccessNetworkProtocolId ::= ENUMERATED { ts3G-48006 (1), ts3G-25413 (2), other (3) }\n"
    "END\n";

std::string Tlv(const std::string& tag, const std::string& value) {
    static const char* const kHex = "0123456789ABCDEF";
    const std::size_t n = value.size() / 2;
    return tag + kHex[n >> 4] + kHex[n & 15] + value;
}

class SignalInfo : public ParamInterpFixture {
  protected:
    std::string Print(const std::string& hex) {
        return PrintInterpreted(Write("Sig.ASN1.txt", kSignalModule), hex);
    }
    std::string Message(const std::string& protocolTlvs, const std::string& value) {
        return Tlv("30", protocolTlvs + Tlv("81", value));
    }
};

TEST_F(SignalInfo, TheProtocolChoosesTheDecoder) {
    auto recorder = std::make_unique<RecordingHost>(qd);
    quorvan::InstallProgramHost(qd, std::move(recorder));
    const struct {
        const char* what;
        std::string protocols;
        const char* value;
        const char* line;  // nullptr: nothing
    } cases[] = {
        {"gsm-0806 with a BSSAP message", Tlv("80", "02"), "0003010203", "BSS 0003010203"},
        {"gsm-0408 with a discrimination octet 01", Tlv("80", "01"), "01020304", "BSS 01020304"},
        {"gsm-0408 with an element", Tlv("80", "01"), "0502AABB", "BSSIEI 0502AABB GSM-0408"},
        {"ets-300102-1: Q.931 elements with names", Tlv("80", "04"), "04038090A2",
         "ISDNPI 04038090A2 2 names"},
        {"q763: ISUP parameters with names", Tlv("80", "05"), "12028090",
         "ISDNPI 12028090 1 names"},
        {"gsm-BSSMAP: nothing", Tlv("80", "03"), "0003010203", nullptr},
        {"the access protocol ts3G-48006", Tlv("82", "01"), "00030102", "BSS 00030102"},
        {"the access protocol ts3G-48006 with an element", Tlv("82", "01"), "0502AABB",
         "BSSIEI 0502AABB GSM-0408"},
        {"the access protocol ts3G-25413", Tlv("82", "02"), "00140010", "RANAP 0 00140010"},
        {"gsm-BSSMAP with an access protocol", Tlv("80", "03") + Tlv("82", "02"), "0014",
         "RANAP 0 0014"},
        {"another access protocol", Tlv("82", "03"), "00140010", nullptr},
        {"no protocol", "", "00140010", nullptr},
    };
    for (const auto& c : cases) {
        const std::string text = Print(Message(c.protocols, c.value));
        for (const char* word : {"BSS", "ISDNPI", "RANAP"}) {
            const bool expected = c.line != nullptr && std::string(c.line).starts_with(word);
            if (!expected) {
                EXPECT_EQ(text.find(std::string("    ") + word + " "), std::string::npos)
                    << c.what << "\n"
                    << text;
            }
        }
        if (c.line != nullptr) {
            EXPECT_NE(text.find(c.line), std::string::npos) << c.what << "\n" << text;
        }
    }
}

// The cause decoder of the call-control parameters, registered here when the
// call-control decoders have none yet.
int FixtureCauseDecoder(quorvan::DecodeContext& ctx, const quorvan::ParameterCall& call) {
    const int length = call.octets.Remaining();
    ctx.Printer().PrintLine(call.indent, "Cause octets", call.octets.Hex(0, length));
    return length;
}

TEST_F(SignalInfo, OnlyACauseFirstPrintsInTheFileDecoder) {
    if (quorvan::FindDecodeNumber("ISUP", 1018) == nullptr)
        quorvan::RegisterDecodeNumber("ISUP", 1018, FixtureCauseDecoder);
    Use(Program::kDorvant);
    const struct {
        const char* what;
        std::string protocols;
        const char* value;
        bool prints;
    } cases[] = {
        {"q763 beginning with a cause", Tlv("80", "05"), "12028090", true},
        {"q763 with a cause length beyond the value", Tlv("80", "05"), "1209809", true},
        {"q763 beginning with another parameter", Tlv("80", "05"), "0A028090", false},
        {"ets-300102-1", Tlv("80", "04"), "04038090A2", false},
        {"gsm-0806", Tlv("80", "02"), "0003010203", false},
        {"ts3G-25413", Tlv("82", "02"), "00140010", false},
    };
    for (const auto& c : cases) {
        const std::string text = Print(Message(c.protocols, c.value));
        EXPECT_EQ(text.find("(ISUP)") != std::string::npos, c.prints) << c.what << "\n" << text;
    }
    // The cause keyword reaches the same decoder.
    Write("C.PARA.txt", ":IN-CAUSE\ncause\n");
    Load(Write("C.ASN1.txt", ""));
    EXPECT_FALSE(Interpret("cause", "8090").empty());
    EXPECT_TRUE(BoxTexts().empty());
}

// ---- Nested messages ----

constexpr const char* kOuterModule =
    "Outer DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n"
    "Outer ::= SEQUENCE { inner [0] OCTET STRING OPTIONAL, loop [1] OCTET STRING OPTIONAL,\n"
    "  missing [2] OCTET STRING OPTIONAL, bare [3] OCTET STRING OPTIONAL }\n"
    "END\n";
constexpr const char* kInnerModule =
    "Inner DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n"
    "Inner ::= SEQUENCE { count [0] INTEGER, name [1] OCTET STRING OPTIONAL }\n"
    "END\n";
constexpr const char* kBareModule =
    "Bare DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n"
    "Bare ::= [APPLICATION 5] INTEGER\n"
    "END\n";
constexpr const char* kLoopModule =
    "Loop DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n"
    "Loop ::= SEQUENCE { loop [1] OCTET STRING }\n"
    "END\n";

class Nested : public ParamInterpFixture, public ::testing::WithParamInterface<Program> {
  protected:
    void SetUp() override {
        Use(GetParam());
        Write("Outer.PARA.txt", ":SEQ-CON\ninner\nloop\n:NONSEQ-CON\nmissing\nbare\n:DEC\ncount\n");
        Write("inner.ASN1.txt", kInnerModule);
        Write("loop.ASN1.txt", kLoopModule);
        Write("bare.ASN1.txt", kBareModule);
        Load(Write("Outer.ASN1.txt", kOuterModule));
    }
    std::string Print(const std::string& hex) {
        return PrintInterpreted(Path("Outer.ASN1.txt"), hex);
    }
};

TEST_P(Nested, AValueIsAMessageOfTheModuleNamedAfterIt) {
    // inner: a SEQUENCE's contents; count 5 is interpreted with the outer file.
    const std::string text = Print(Tlv("30", Tlv("80", Tlv("80", "0105") + Tlv("81", "AB"))));
    EXPECT_NE(text.find("count"), std::string::npos) << text;
    EXPECT_NE(text.find("261"), std::string::npos) << text;  // 0x0105
    // bare: taken unchanged, not wrapped.
    const std::string bare = Print(Tlv("30", Tlv("83", Tlv("45", "07"))));
    EXPECT_NE(bare.find("Bare"), std::string::npos) << bare;
    // missing: the module store's own lines.
    const std::string missing = Print(Tlv("30", Tlv("82", "0102")));
    EXPECT_NE(missing.find("Can not interpret ASN.1"), std::string::npos) << missing;
    EXPECT_NE(missing.find("File not found : " + Path("missing.ASN1.txt")), std::string::npos)
        << missing;
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

TEST_P(Nested, ASelfReferringModuleStopsAtTheDepthLimit) {
    std::string value = Tlv("81", "");
    for (int level = 0; level < 12; ++level) value = Tlv("81", value);
    const std::string text = Print(Tlv("30", value));
    EXPECT_EQ(CountOf(text, "WARNING : "), 1u) << text;
    EXPECT_EQ(qd.Module<quorvan::NestedMessageDepth>().depth, 0);
}

TEST_P(Nested, NothingWithoutAModuleFolder) {
    // A module name without a folder of its own and no file on disk.
    Load("NoSuch.ASN1.txt");
    EXPECT_TRUE(Interpret("inner", "800105").empty());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Nested,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return std::string(ProgramName(test.param)); });

// ---- The registry ----

TEST(ParameterDecoderRegistry, EveryKeywordOfTheDispatcherIsRegistered) {
    const char* const keywords[] = {"TBCD-String",
                                    "APN",
                                    "TEXT",
                                    "ASCII",
                                    "DEC",
                                    "GSM-SS-CODE",
                                    "GSM-SS-STATUS",
                                    "GSM-FW-OPT",
                                    "7BIT_TEXT",
                                    "DATE-AND-TIME",
                                    "IN-CAUSE",
                                    "SEQ-CON",
                                    "NONSEQ-CON",
                                    "TIME-TIMEZONE",
                                    "TIME",
                                    "DATE",
                                    "ADDR-STR",
                                    "ISDN-ADDR",
                                    "INAP-BNR",
                                    "INAP-REDIRINF",
                                    "INAP-FCALLIND",
                                    "INAP-CPN",
                                    "INAP-ISDN-ADDR",
                                    "GSM-BS",
                                    "GSM-TS",
                                    "CELLID",
                                    "GSM-CELLID",
                                    "PCS-CELLID",
                                    "bearerCap",
                                    "signalInfo",
                                    "sm-RP-UI",
                                    "GCP_MTPADDR",
                                    "GCP_PKGNAME",
                                    "GCP_SIGPARA",
                                    "GCP_EVENTPARA",
                                    "GCP_MEDIAPROP",
                                    "GCP_PARAVALUE",
                                    "GCP_TERMID",
                                    "GCP_CONTEXTID",
                                    "GCP_WILDCARD",
                                    "OID",
                                    "RNC-ID",
                                    "TAC",
                                    "BIT-RATE",
                                    "MOVRINSIGINF",
                                    "MOVRINAVPSTR",
                                    "HALDO-CS-GCN",
                                    "HALDO-CS-GCD",
                                    "TRIAL",
                                    "SABREL-APPID",
                                    "SABREL-ATTR",
                                    "DECODE",
                                    "CALLED-BCD",
                                    "INAP-CPC",
                                    "GSN-ADDR",
                                    "PDP-TYPE",
                                    "QOS-SUBSCRIBED",
                                    "CBS-DCS",
                                    "GEO-INFO"};
    for (const char* k : keywords) EXPECT_NE(quorvan::FindParameterDecoder(k), nullptr) << k;
    // The lines that go straight into the tag list.
    for (const char* k :
         {"TIME-TIMEZONE", "TIME", "DATE", "INAP-REDIRINF", "INAP-FCALLIND", "INAP-ISDN-ADDR"})
        EXPECT_EQ(quorvan::FindParameterDecoder(k)->route, quorvan::ValueRoute::kTagList) << k;
    for (const char* k : {"sm-RP-UI", "TRIAL"})
        EXPECT_EQ(quorvan::FindParameterDecoder(k)->route, quorvan::ValueRoute::kSilent) << k;
    EXPECT_EQ(quorvan::FindParameterDecoder("tbcd-string"), nullptr);
    EXPECT_EQ(quorvan::FindParameterDecoder("IS41_MSID"), nullptr);
}

// ---- PER ----

class PerByKeyword : public ParamInterpFixture, public ::testing::WithParamInterface<Program> {
  protected:
    void SetUp() override {
        Use(GetParam());
        Write("P.PARA.txt",
              ":PLMN-ID\nplmn\n:TBCD-String\ndigits\n:DEC\ncount\n:DECODE\next ShowHex.txt\n"
              ":DTAP\nnas\n:APN\napn\n");
        Write("ShowHex.txt", kScript);
        Load(Write("P.ASN1.txt", ""));
    }
    std::string Per(const std::string& label, const std::string& value) {
        sink.Clear();
        quorvan::DecodePerParameterByType(qd, label, value);
        return sink.Text();
    }
};

TEST_P(PerByKeyword, ValuesAsThePerPrinterShowsThem) {
    const struct {
        const char* label;
        const char* value;
        const char* text;
    } cases[] = {
        {"plmn", "'62F210'H", "plmn : 262-01\r\n"},
        {"plmn", "'46F312'H", "plmn : 643-21\r\n"},
        {"plmn", "'214365'H", "plmn : 123456\r\n"},
        {"digits", "'62F210'H", "digits : 262F01\r\n"},
        {"digits", "'2143F5'H", "digits : 12345\r\n"},
        {"count", "'0102'H", "count : 258\r\n"},
        {"count", "'FFFFFFFFFFFFFFFFFFFFFFFF'H", "count : 79228162514264337593543950335\r\n"},
        {"count", "'102'H", "count : 258\r\n"},
        {"count", "'01G2'H", "count : -1\r\n"},
        {"count", "5", "count : 5\r\n"},
        {"ext", "'0A0B'H", "ext = 0A0B / Unknown\r\n"},
        {"unlisted", "'0A0B'H", ""},
        {"Plmn", "'62F210'H", ""},
        // A keyword that only BER values know.
        {"apn", "'03616263'H", ""},
        // The printer's label layouts.
        {"plmn PLMNidentity : '62F210'H", "'62F210'H", "plmn : 262-01\r\n"},
        {"value Top ::= plmn", "'62F210'H", "plmn : 262-01\r\n"},
        {"x y plmn", "'62F210'H", "plmn : 262-01\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Per(c.label, c.value), c.text) << c.label << " " << c.value;
    for (const auto& b : BoxTexts()) ADD_FAILURE() << b;
}

TEST_P(PerByKeyword, DtapValuesLeaveTheMessageBufferAsTheyFoundIt) {
    qd.SetOctetDecimal(0, 0x11);
    qd.SetOctetDecimal(1, 0x22);
    qd.SetOctetDecimal(2, 0x33);
    const int last = qd.Set_MTPData_SIFLastOctet(2);
    qd.Set_MTPData_SIFLastOctet(last);
    Per("nas", "'0524AB'H");
    // Values that are no octets are no message.
    for (const char* value : {"0", "TRUE", "'052'H", "cs-domain 0"})
        EXPECT_EQ(Per("nas", value), "") << value;
    EXPECT_EQ(qd.ReadOctetDecimal(0), 0x11);
    EXPECT_EQ(qd.ReadOctetDecimal(1), 0x22);
    EXPECT_EQ(qd.ReadOctetDecimal(2), 0x33);
    EXPECT_EQ(qd.Get_SIFLastOctet(), last);
    EXPECT_EQ(qd.GetProtocolName(), "");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, PerByKeyword,
                         ::testing::Values(Program::kQuorvan, Program::kDorvant),
                         [](const auto& test) { return std::string(ProgramName(test.param)); });

TEST(PerParameterName, LabelRule) {
    const struct {
        const char* label;
        const char* name;
    } cases[] = {
        {"plmn", "plmn"},
        {"a b c", "c"},
        {"value RANAP-PDU ::= x", "x"},
        {"name Type : value", "name"},
        {"iuTransportAssociation bindingID 1 :", "bindingID"},
        {"name :", "name"},
        {" Value ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(quorvan::PerParameterName(c.label), c.name) << c.label;
}

}  // namespace
}  // namespace paraminterptest
