// The PER reader and walk: the bit cursor and its building blocks, each type
// in both variants against hand-encoded X.691 vectors, parameters, open
// types, information-object classes and the decoder's defences.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "asn1/Asn1Class.h"
#include "asn1/Asn1Per.h"
#include "tests/asn1/Asn1Fixture.h"
#include "tests/asn1/ToolRun.h"

namespace {

using asn1test::Asn1Fixture;
using quorvan::CAsn1PER;

const char* const kAligned = "Test DEFINITIONS AUTOMATIC TAGS PER-BASIC-ALIGNED ::=";
const char* const kUnaligned = "Test DEFINITIONS AUTOMATIC TAGS PER-BASIC-UNALIGNED ::=";

// A value of X encoded by Erlang: the values of the entries that carry one,
// in order, once decoded.
struct ErlangCase {
    const char* name;
    const char* erlang;  // the value of X in Erlang's notation
    std::vector<std::string> values;
};

class Per : public Asn1Fixture {
  protected:
    // Reads the module, decodes the octets and keeps the reader.
    void Decode(const std::string& body, const std::string& hex, bool aligned = true) {
        store_ = Read(asn1test::Module(body, aligned ? kAligned : kUnaligned), nullptr, "PER");
        store_->Verify();
        per_ = std::make_unique<CAsn1PER>(host_);
        per_->Save_Octets(0, 0, hex);
        store_->InterpretAsn1PER(*per_);
    }
    // The values of the entries whose print name is the name, in order.
    std::vector<std::string> Values(const std::string& name) const {
        std::vector<std::string> out;
        for (int i = 1; i <= per_->EntryCount(); ++i)
            if (per_->GetEntry(i).printName == name) out.push_back(per_->GetEntry(i).value);
        return out;
    }
    std::string Value(const std::string& name) const {
        const auto v = Values(name);
        return v.empty() ? "<none>" : v.front();
    }
    std::string ValueName(const std::string& name) const {
        for (int i = 1; i <= per_->EntryCount(); ++i)
            if (per_->GetEntry(i).printName == name) return per_->GetEntry(i).valueName;
        return "<none>";
    }

    // Encodes each case with Erlang's asn1ct in both variants from the
    // module body and decodes it: its entries' values must be the case's;
    // `more`, when given, looks further at each decoding (the case's index
    // and a description for messages).
    void ExpectErlangValues(
        const std::string& module, const std::string& body, const std::vector<ErlangCase>& cases,
        const std::function<void(std::size_t, const std::string&)>& more = nullptr) {
        for (const bool aligned : {true, false}) {
            const std::string rule = aligned ? "per" : "uper";
            std::string failure;
            const auto hex = ErlangEncodings(module, body, cases, rule, failure);
            ASSERT_EQ(hex.size(), cases.size()) << rule << "\n" << failure;
            for (std::size_t k = 0; k < hex.size(); ++k) {
                Decode(body, hex[k], aligned);
                const std::string where =
                    rule + " " + cases[k].name + " " + hex[k] + "\n" + EntryListing();
                EXPECT_EQ(EntryValues(), cases[k].values) << where;
                EXPECT_FALSE(per_->PastEnd()) << where;
                if (more) more(k, where);
            }
        }
    }
    // The encodings of the cases' values of X with Erlang's asn1ct (rule
    // "per" or "uper") in hex, in the cases' order; fewer when the encoder
    // failed (its lines then in `failure`).
    std::vector<std::string> ErlangEncodings(const std::string& module, const std::string& body,
                                             const std::vector<ErlangCase>& cases,
                                             const std::string& rule, std::string& failure) {
        std::string values;
        for (const auto& c : cases)
            values += std::string("{\"") + c.name + "\", 'X', " + c.erlang + "}.\n";
        const std::string valuesFile = WriteFile(module + "_values.txt", values);
        const std::string source = WriteFile(
            module + ".asn", asn1test::Module(body, module + " DEFINITIONS AUTOMATIC TAGS ::="));
        const std::string script =
            std::string(QUORVAN_SOURCE_DIR) + "/tests/asn1/interop/interop_encode.escript";
        const std::string out = (folder_ / (module + "_" + rule)).string();
        std::filesystem::create_directories(out);
        const auto lines = asn1test::Split(
            asn1test::RunCommand("escript '" + script + "' '" + out + "' '" + source + "' '" +
                                 valuesFile + "' " + rule + " 2>&1"),
            '\n');
        std::vector<std::string> hex;
        for (std::size_t k = 0; k < cases.size() && k < lines.size(); ++k) {
            const auto parts = asn1test::Split(lines[k], ' ');
            if (parts.size() != 2 || parts[0] != cases[k].name) break;
            hex.push_back(parts[1]);
        }
        if (hex.size() != lines.size() || hex.size() != cases.size())
            for (const auto& line : lines) failure += line + "\n";
        return hex;
    }
    // The values of the entries that carry one, in order.
    std::vector<std::string> EntryValues() const {
        std::vector<std::string> out;
        for (int i = 1; i <= per_->EntryCount(); ++i)
            if (!per_->GetEntry(i).value.empty()) out.push_back(per_->GetEntry(i).value);
        return out;
    }
    // Every entry, one a line, for failure messages.
    std::string EntryListing() const {
        std::string out;
        for (int i = 1; i <= per_->EntryCount(); ++i) {
            const auto& e = per_->GetEntry(i);
            out += e.printName + " = " + e.value + " " + e.valueName + "\n";
        }
        return out;
    }

    std::unique_ptr<quorvan::CASN1MOD> store_;
    std::unique_ptr<CAsn1PER> per_;
};

// ---- The reader ----

TEST_F(Per, BitWidthRule) {
    EXPECT_EQ(CAsn1PER::GetNoOfBits(1), 1);
    EXPECT_EQ(CAsn1PER::GetNoOfBits(2), 1);
    EXPECT_EQ(CAsn1PER::GetNoOfBits(3), 2);
    EXPECT_EQ(CAsn1PER::GetNoOfBits(255), 8);
    EXPECT_EQ(CAsn1PER::GetNoOfBits(256), 8);
    EXPECT_EQ(CAsn1PER::GetNoOfBits(257), 9);
    EXPECT_EQ(CAsn1PER::GetNoOfBits(65536), 16);
    EXPECT_EQ(CAsn1PER::GetNoOfBits(0), 0);
    EXPECT_EQ(CAsn1PER::GetNoOfBits(-5), 0);
    EXPECT_EQ(CAsn1PER::GetNoOfBitsVariant("18446744073709551616"), 64);
    EXPECT_EQ(CAsn1PER::GetNoOfBitsVariant("18446744073709551617"), 65);
}

TEST_F(Per, BitsAcrossAnOctetBoundaryAndPastTheEnd) {
    CAsn1PER r(host_);
    r.Save_Octets(0, 0, "B5 C3");
    EXPECT_EQ(r.GetValueForBits(5), "22");  // 10110
    EXPECT_EQ(r.BitsLeft(), 3);
    EXPECT_EQ(r.GetValueForBits(5), "23");  // 101 + 11
    EXPECT_EQ(r.GetCurrentReadOctet(), 1);
    EXPECT_EQ(r.BitsLeft(), 6);
    EXPECT_FALSE(r.PastEnd());
    EXPECT_EQ(r.GetValueForBits(10), std::to_string(0b0000110000));
    EXPECT_TRUE(r.PastEnd());
    EXPECT_EQ(r.LastBits(), "0000110000");
    // Reads of more than 64 bits give the exact decimal, inner zero digits
    // kept; the bits of the whole read are the last bits.
    struct Wide {
        const char* octets;
        int bits;
        const char* decimal;
    };
    const Wide wide[] = {
        {"FF FF FF FF FF FF FF FF FF 01", 80, "1208925819614629174705921"},
        {"03 3B 2E 3C 9F D0 80 3C E8 00 00 00", 96, "1000000000000000000000000000"},
        {"00 00 00 00 00 00 00 00 00", 72, "0"},
        {"80", 66, "36893488147419103232"}};
    for (const Wide& w : wide) {
        CAsn1PER per(host_);
        per.Save_Octets(0, 0, w.octets);
        EXPECT_EQ(per.GetValueForBits(w.bits), w.decimal) << w.octets;
        EXPECT_EQ(per.LastBits().size(), static_cast<std::size_t>(w.bits)) << w.octets;
    }
    // Bits past an open type's end read as zeros, as past the data.
    CAsn1PER limited(host_);
    limited.Save_Octets(0, 0, "FF FF");
    limited.PushLimit(4);
    EXPECT_EQ(limited.ReadBits(8), 0xF0U);
    EXPECT_EQ(limited.LastBits(), "11110000");
    EXPECT_TRUE(limited.PastEnd());
    // An empty store reads zeros.
    CAsn1PER empty(host_);
    empty.Save_Octets(10, 10, "");
    EXPECT_EQ(empty.OctetCount(), 0);
    EXPECT_EQ(empty.GetValueForBits(8), "0");
}

TEST_F(Per, LengthDeterminants) {
    struct Case {
        const char* hex;
        int32_t length;
        const char* box;
    };
    const Case cases[] = {
        {"05", 5, nullptr},
        {"81 2C", 300, nullptr},
        {"C0 00", 0, "Error : Read General Length Determinant"},
    };
    for (const auto& c : cases) {
        CAsn1PER r(host_);
        r.Save_Octets(0, 0, c.hex);
        EXPECT_EQ(r.ReadGeneralLengthDeterminant(), c.length) << c.hex;
        if (c.box) {
            EXPECT_TRUE(AnyBoxHolds(c.box)) << c.hex;
        }
    }
    CAsn1PER zero(host_);
    zero.Save_Octets(0, 0, "00");
    EXPECT_EQ(zero.ReadOpenTypeLength(), 0);
    EXPECT_TRUE(AnyBoxHolds("Error : OpenType length is zero."));
}

TEST_F(Per, EntriesLabelsAndQueries) {
    store_ = Read(asn1test::Module("X ::= CHOICE { a NULL, b BOOLEAN }", kAligned), nullptr, "PER");
    CAsn1PER r(host_);
    auto& x = store_->Module(0).Definition(0);
    r.StartNewTag(x, -1);
    r.SetTagType(x);
    r.AddTagValue("2");
    r.AddTagPrintName("alt");
    EXPECT_EQ(r.GetEntry(1).printName, "value X ::= alt 2 :");
    EXPECT_EQ(r.GetEntry(1).value, "");
    // No current print entry outside printing.
    EXPECT_EQ(r.GetTagContentsForTagLabel("value", 0, 0), "");
    EXPECT_EQ(r.GetCurrentTagContructorLabel(), "");
}

// ---- Types, both variants, against X.691 ----

struct TypeCase {
    const char* type;  // the type of component v, after "pad BOOLEAN" (one bit)
    const char* hex;
    bool aligned;
    const char* value;  // v's value
};

TEST_F(Per, PrimitiveTypesInBothVariants) {
    const TypeCase cases[] = {
        // Constrained whole numbers: bit-field up to 255 values, one octet
        // aligned for 256, two octets aligned up to 64K, an octet count above.
        {"INTEGER (0..254)", "D5 80", true, "171"},
        {"INTEGER (0..255)", "80 AB", true, "171"},
        {"INTEGER (0..255)", "D5 80", false, "171"},
        {"INTEGER (0..256)", "80 01 00", true, "256"},
        {"INTEGER (0..256)", "C0 00", false, "256"},
        {"INTEGER (1..65536)", "80 FF FF", true, "65536"},
        {"INTEGER (1..65536)", "FF FF 80", false, "65536"},
        {"INTEGER (0..70000)", "C0 01 11 70", true, "70000"},
        {"INTEGER (0..70000)", "C4 5C 00", false, "70000"},
        {"INTEGER (0..9007199254740993)", "E0 20 00 00 00 00 00 01", true, "9007199254740993"},
        // Unconstrained: a length octet and two's complement.
        {"INTEGER", "80 01 FE", true, "-2"},
        {"INTEGER", "80 FF 00", false, "-2"},
        // One value: nothing encoded.
        {"INTEGER (5..5)", "80", true, "5"},
        {"INTEGER (5..5)", "80", false, "5"},
        {"INTEGER (5)", "80", true, "5"},
        {"INTEGER (5)", "80", false, "5"},
        {"INTEGER (5, ...)", "80", false, "5"},
        // OCTET STRING: fixed up to two octets unaligned, longer aligned.
        {"OCTET STRING (SIZE (2))", "D5 E6 80", true, "'ABCD'H"},
        {"OCTET STRING (SIZE (4))", "80 01 02 03 04", true, "'01020304'H"},
        {"OCTET STRING (SIZE (4))", "80 81 01 82 00", false, "'01020304'H"},
        {"OCTET STRING (SIZE (1..2))", "C0 AB CD", true, "'ABCD'H"},
        {"OCTET STRING (SIZE (1..2))", "EA F3 40", false, "'ABCD'H"},
        {"OCTET STRING", "80 02 AB CD", true, "'ABCD'H"},
        {"OCTET STRING", "81 55 E6 80", false, "'ABCD'H"},
        // BIT STRING: fixed up to 16 bits in place; variable contents aligned.
        {"BIT STRING (SIZE (4))", "D0", true, "'1010'B"},
        {"BIT STRING (SIZE (1..20))", "AC AB C0", true, "'10101011 1100'B"},
        {"BIT STRING (SIZE (1..20))", "AE AF 00", false, "'10101011 1100'B"},
        // IA5String: 8 bits a character ALIGNED, 7 UNALIGNED.
        {"IA5String (SIZE (3))", "80 61 62 63", true, "'abc'"},
        {"IA5String (SIZE (3))", "E1 C5 8C", false, "'abc'"},
    };
    for (const auto& c : cases) {
        Decode(std::string("X ::= SEQUENCE { pad BOOLEAN, v ") + c.type + " }", c.hex, c.aligned);
        EXPECT_EQ(Value("pad"), "1") << c.type << (c.aligned ? " ALIGNED" : " UNALIGNED");
        EXPECT_EQ(Value("v"), c.value) << c.type << (c.aligned ? " ALIGNED" : " UNALIGNED");
        EXPECT_FALSE(per_->PastEnd()) << c.type;
    }
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

// An empty value of a variable size. Its length is a bit-field, and in
// ALIGNED its contents, even none, are an octet-aligned field: what follows
// starts on the next octet (Erlang's per encoder and tshark agree). A
// SEQUENCE OF has no contents field of its own and so no padding.
TEST_F(Per, EmptyVariableSizeValuesInBothVariants) {
    struct Case {
        const char* type;  // the type of v, between "pad BOOLEAN" and "tail BOOLEAN"
        const char* aligned;
        const char* unaligned;
        const char* value;  // v's value (empty: not looked at)
    };
    const Case cases[] = {
        // 1, a 5-bit length 0, padding, tail 1: 1000 0000 1
        {"IA5String (SIZE (0..20))", "80 80", "82", "''"},
        {"IA5String (SIZE (0..2))", "80 80", "90", "''"},
        {"OCTET STRING (SIZE (0..20))", "80 80", "82", "''H"},
        {"OCTET STRING (SIZE (0..2))", "80 80", "90", "''H"},
        {"OCTET STRING (SIZE (0..20, ...))", "80 80", "81", "''H"},
        {"BIT STRING (SIZE (0..40))", "80 80", "81", "''B"},
        {"BIT STRING (SIZE (0..16))", "80 80", "82", "''B"},
        // A general length is octet-aligned anyway.
        {"OCTET STRING", "80 00 80", "80 40", "''H"},
        {"IA5String", "80 00 80", "80 40", "''"},
        // 1, a 5-bit count 0, tail 1 at once: 1000 001
        {"L", "82", "82", ""},
    };
    for (const auto& c : cases) {
        for (const bool aligned : {true, false}) {
            const std::string where = std::string(c.type) + (aligned ? " ALIGNED" : " UNALIGNED");
            Decode(
                std::string("X ::= SEQUENCE { pad BOOLEAN, v ") + c.type +
                    ", tail BOOLEAN }\nL ::= SEQUENCE (SIZE (0..20)) OF E\nE ::= INTEGER (0..255)",
                aligned ? c.aligned : c.unaligned, aligned);
            EXPECT_EQ(Value("pad"), "1") << where;
            if (*c.value) {
                EXPECT_EQ(Value("v"), c.value) << where;
            }
            EXPECT_EQ(Value("tail"), "1") << where;
            EXPECT_FALSE(per_->PastEnd()) << where;
        }
    }
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

TEST_F(Per, SequencePresenceBitmap) {
    Decode("X ::= SEQUENCE { a BOOLEAN, b INTEGER (0..7) OPTIONAL, c INTEGER (0..7) OPTIONAL }",
           "B0");
    // The bits 1 0 1 1 0 0 0 0: b present, c absent, a = 1 (TRUE), b = 100.
    EXPECT_EQ(Value("a"), "1");
    EXPECT_EQ(ValueName("a"), "TRUE");
    EXPECT_EQ(Value("b"), "4");
    EXPECT_EQ(Value("c"), "<none>");
}

TEST_F(Per, ChoiceAndEnumeratedRootsAndAdditions) {
    struct Case {
        const char* body;
        const char* hex;
        bool aligned;
        const char* name;       // entry to look at
        const char* valueName;  // its value name ("" to skip)
        const char* value;
    };
    const char* const kEnum =
        "X ::= SEQUENCE { pad BOOLEAN, e E }\nE ::= ENUMERATED { a, b, c, ..., d, f }";
    const char* const kOrder =
        "X ::= SEQUENCE { pad BOOLEAN, e E }\nE ::= ENUMERATED { x(5), y(1), z(3) }";
    const char* const kChoice =
        "X ::= SEQUENCE { pad BOOLEAN, c C, w INTEGER (0..15) }\n"
        "C ::= CHOICE { p INTEGER (0..7), q BOOLEAN, ..., r INTEGER (0..255), s S }\nS ::= BOOLEAN";
    const Case cases[] = {
        {kEnum, "A0", true, "e", "c", "2"},
        // An addition: extension bit, then a normally small number.
        {kEnum, "C0 80", true, "e", "f", "1"},
        {kEnum, "C0 80", false, "e", "f", "1"},
        // The index is the rank in value order.
        {kOrder, "80", true, "e", "y", "0"},
        {kOrder, "C0", true, "e", "x", "2"},
        // A CHOICE addition is an open type; decoding goes on after it.
        {kChoice, "C0 80 01 80 F0", true, "w", "", "15"},
        {kChoice, "C0 80 C0 78", false, "w", "", "15"},
    };
    for (const auto& c : cases) {
        Decode(c.body, c.hex, c.aligned);
        if (*c.valueName) {
            EXPECT_EQ(ValueName(c.name), c.valueName) << c.body << " " << c.hex;
        }
        EXPECT_EQ(Value(c.name), c.value) << c.body << " " << c.hex;
    }
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

TEST_F(Per, ChoiceOfOneReadsNothing) {
    Decode("X ::= SEQUENCE { c C, w INTEGER (0..255) }\nC ::= CHOICE { only INTEGER (0..15) }",
           "50 00 00");
    // The alternative takes the first four bits; w aligns.
    EXPECT_EQ(Value("w"), "0");
    Decode("X ::= SEQUENCE { c C, w INTEGER (0..15) }\nC ::= CHOICE { only BOOLEAN }", "BC");
    EXPECT_EQ(Value("w"), "7");  // 1 then 0111
}

// Every CHOICE line names the alternative with its index ("m p 0 :"),
// whether the CHOICE is a mandatory or an OPTIONAL component, referenced or
// written in place, and whether the alternative is written in place or
// refers to a type, in the root or among the additions. The octets are
// Erlang asn1ct's (per and uper) of m, o, mi and oi holding 1, 2, 3 and 4.
TEST_F(Per, ChoiceLinesCarryTheAlternativesIndex) {
    const std::string body =
        "X ::= SEQUENCE { pad BOOLEAN, m C, o C OPTIONAL, mi CHOICE { p INTEGER (0..7), t T, ..., "
        "r INTEGER (0..255), s S }, oi CHOICE { p INTEGER (0..7), t T, ..., r INTEGER (0..255), s "
        "S } OPTIONAL, tail INTEGER (0..15) }\n"
        "C ::= CHOICE { p INTEGER (0..7), t T, ..., r INTEGER (0..255), s S }\n"
        "T ::= INTEGER (0..7)\nS ::= INTEGER (0..15)";
    struct Case {
        const char* alternative;  // with its index
        const char* aligned;
        const char* unaligned;
    };
    const Case cases[] = {
        {"p 0", "E110C920", "E110C920"},
        {"t 1", "E952D920", "E952D920"},
        {"r 0", "F000010180010280010380010490", "F0002030002050002070002092"},
        {"s 1", "F020011081012081013081014090", "F0202210202410202610202812"},
    };
    for (const auto& c : cases) {
        for (const bool aligned : {true, false}) {
            Decode(body, aligned ? c.aligned : c.unaligned, aligned);
            host_.ClearText();
            per_->PrintAsn1PER();
            const std::string& out = host_.Text();
            int value = 1;
            for (const char* component : {"m", "o", "mi", "oi"}) {
                const std::string line = std::string("\r\n    ") + component + " " + c.alternative +
                                         " :  " + std::to_string(value++) + "\r\n";
                EXPECT_NE(out.find(line), std::string::npos)
                    << c.alternative << (aligned ? " ALIGNED " : " UNALIGNED ") << component << "\n"
                    << out;
            }
            EXPECT_NE(out.find("\r\n    tail  9\r\n"), std::string::npos) << out;
        }
    }
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

TEST_F(Per, OpenTypeDecodingResumesAtItsEnd) {
    // The addition r's open type is two octets long though its value takes
    // one: the length mismatch is reported, and w is read after the open type.
    Decode(
        "X ::= SEQUENCE { c C, w INTEGER (0..15) }\n"
        "C ::= CHOICE { p BOOLEAN, ..., r INTEGER (0..255) }",
        "80 02 05 00 F0");
    EXPECT_TRUE(AnyBoxHolds("Error : OpenType length does not match"));
    EXPECT_EQ(Value("w"), "15");
}

TEST_F(Per, EmptyOpenTypeIsOneZeroOctet) {
    // A value of no bits (NULL, an ENUMERATED of one item) in an open type
    // is sent as one zero octet: no mismatch, w follows it.
    const std::string body =
        "X ::= SEQUENCE { c C, w INTEGER (0..15) }\n"
        "C ::= CHOICE { p BOOLEAN, ..., r NULL, s S }\nS ::= ENUMERATED { only }";
    struct Case {
        const char* hex;
        bool aligned;
    };
    for (const Case& c : {Case{"80 01 00 F0", true}, Case{"80 01 00 F0", false},
                          Case{"81 01 00 F0", true}, Case{"81 01 00 F0", false}}) {
        Decode(body, c.hex, c.aligned);
        EXPECT_FALSE(AnyBoxHolds("OpenType length")) << c.hex;
        EXPECT_EQ(Value("w"), "15") << c.hex;
    }
    // Two octets for nothing are still a mismatch.
    Decode(body, "80 02 00 00 F0");
    EXPECT_TRUE(AnyBoxHolds("Error : OpenType length does not match"));
    EXPECT_EQ(Value("w"), "15");
}

TEST_F(Per, SizesFromParametersServeOneDecodingOnly) {
    const std::string body =
        "X ::= SEQUENCE { a L {2}, b L {200}, c L {2} }\n"
        "L {INTEGER : ub} ::= SEQUENCE (SIZE (1..ub)) OF E\nE ::= BOOLEAN";
    // a: 1 bit count (1) and TRUE; b: 8 bits count (2), TRUE, FALSE; c as a.
    // 0 1 00000001 1 0 0 1 -> 0100 0000 0110 0100
    for (int round = 0; round < 2; ++round) {
        Decode(body, "40 64");
        std::vector<std::string> bools;
        for (int i = 1; i <= per_->EntryCount(); ++i)
            if (per_->GetEntry(i).valueName == "TRUE" || per_->GetEntry(i).valueName == "FALSE")
                bools.push_back(per_->GetEntry(i).valueName);
        EXPECT_EQ(bools, (std::vector<std::string>{"TRUE", "TRUE", "FALSE", "TRUE"})) << round;
    }
    // The shared definition keeps its parameter name.
    EXPECT_EQ(store_->Module(0).Definition(1).DefTag.SizeMax, "ub");
}

// A SEQUENCE OF of size 0 (X.691: its count and no elements) is a whole
// value: the components after it are read.
TEST_F(Per, EmptySequenceOfIsFollowedByTheNextComponent) {
    const std::string body =
        "X ::= SEQUENCE { l L, w INTEGER (0..15) }\n"
        "L ::= SEQUENCE (SIZE (0..8)) OF E\nE ::= BOOLEAN";
    for (const bool aligned : {true, false}) {
        // count 0 in 4 bits, then w 9 in 4 bits: 0000 1001
        Decode(body, "09", aligned);
        EXPECT_EQ(Value("w"), "9") << aligned;
        EXPECT_FALSE(per_->PastEnd()) << aligned;
        EXPECT_TRUE(ui_.Boxes().empty()) << aligned;
    }
}

TEST_F(Per, ManyIterationsAskAndHeadlessGoesOn) {
    std::string hex = "95";  // count 150 - 1 = 149 in 8 bits
    for (int i = 0; i < 19; ++i) hex += " FF";
    Decode("X ::= SEQUENCE { l L }\nL ::= SEQUENCE (SIZE (1..200)) OF E\nE ::= BOOLEAN", hex);
    EXPECT_TRUE(AnyBoxHolds("More than 100 iterations (=150) for 'SEQUENCE OF' E"));
    int elements = 0;
    for (int i = 1; i <= per_->EntryCount(); ++i)
        elements += per_->GetEntry(i).valueName == "TRUE" ? 1 : 0;
    EXPECT_EQ(elements, 150);
}

TEST_F(Per, ShortDataStopsLoopsAndWarnsOnce) {
    Decode("X ::= SEQUENCE { l L }\nL ::= SEQUENCE (SIZE (0..65535)) OF E\nE ::= INTEGER (0..255)",
           "FF FF 01 02");
    EXPECT_TRUE(per_->PastEnd());
    EXPECT_LT(per_->EntryCount(), 20);
    per_->PrintAsn1PER();
    std::size_t warnings = 0;
    for (std::size_t at = host_.Text().find("WARNING : "); at != std::string::npos;
         at = host_.Text().find("WARNING : ", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(Per, NestingHasALimit) {
    std::string hex;
    for (int i = 0; i < 64; ++i) hex += "FF";
    Decode("R ::= SEQUENCE { r R OPTIONAL }", hex);
    EXPECT_TRUE(AnyBoxHolds("nested too deeply"));
}

TEST_F(Per, LargeUnconstrainedIntegerIsExact) {
    Decode("X ::= SEQUENCE { v INTEGER }", "09 01 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Value("v"), "18446744073709551616");
    Decode("X ::= SEQUENCE { v INTEGER }", "09 FF 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Value("v"), "-18446744073709551616");
}

TEST_F(Per, AnyFirstDefinitionStartsTheTree) {
    Decode("X ::= INTEGER (0..15)", "70");
    ASSERT_GE(per_->EntryCount(), 1);
    EXPECT_EQ(per_->GetEntry(1).printName, "value X ::=");
    EXPECT_EQ(per_->GetEntry(1).value, "7");
}

TEST_F(Per, PrintedTree) {
    Decode("X ::= SEQUENCE { a INTEGER (0..7), b T OPTIONAL }\nT ::= OCTET STRING (SIZE (2))",
           "D0 A1 B0");  // b present, a = 101, then b's two octets in place
    host_.ClearText();
    per_->PrintAsn1PER();
    EXPECT_NE(host_.Text().find("value X ::=  \r\n  {\r\n    a  5\r\n    b  '"), std::string::npos)
        << host_.Text();
    EXPECT_NE(host_.Text().find("\r\n  }\r\n"), std::string::npos) << host_.Text();
}

// ---- Information-object classes ----

const char* const kClassModule =
    "PDU ::= SEQUENCE { code P.&code ({Ps}), value P.&Value ({Ps}{@code}) }\n"
    "P ::= CLASS { &code Code UNIQUE, &Value } WITH SYNTAX { CODE &code TYPE &Value }\n"
    "a P ::= { CODE id-a TYPE A }\n"
    "b P ::= { CODE id-b TYPE B }\n"
    "Code ::= INTEGER (0..15)\nA ::= INTEGER (0..255)\nB ::= BOOLEAN\n"
    "id-a INTEGER ::= 7\nid-b INTEGER ::= 1";

TEST_F(Per, AnIdSelectsTheObjectCarryingItWhateverTheCount) {
    Decode(kClassModule, "70 01 2A");
    EXPECT_EQ(Value("code"), "7");
    EXPECT_EQ(ValueName("code"), "id-a");
    ASSERT_FALSE(Values("Value").empty());
    EXPECT_EQ(Values("Value").front(), "42");
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

TEST_F(Per, UnknownIdPassesTheOpenTypeOver) {
    Decode(kClassModule + std::string("\n"), "30 02 AA BB");
    EXPECT_EQ(Value("code"), "3");
    EXPECT_EQ(ValueName("code"), "(not known)");
    EXPECT_EQ(Value("Value"), "'AABB'H");
    EXPECT_FALSE(per_->PastEnd());
}

TEST_F(Per, BracedUniqueIdLinksToItsParts) {
    store_ = Read(
        asn1test::Module("P ::= CLASS { &id ProcedureID UNIQUE, &Value } WITH SYNTAX { ID &id TYPE "
                         "&Value }\n"
                         "obj P ::= { ID { procedureCode id-X, ddMode common } TYPE B }\n"
                         "ProcedureID ::= SEQUENCE { procedureCode Code, ddMode ENUMERATED { tdd, "
                         "fdd, common } }\n"
                         "Code ::= INTEGER (0..255)\nB ::= BOOLEAN\nid-X INTEGER ::= 7",
                         kAligned),
        nullptr, "PER");
    store_->Verify();
    const auto& cls = *store_->Module(0).Definition(0).ptrCAsn1Class;
    ASSERT_EQ(cls.Objects().size(), 1u);
    EXPECT_EQ(cls.Objects()[0].idValue, "7,2");
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

// Objects may give a built-in type in place of a type reference (TYPE NULL,
// TYPE OCTET STRING (SIZE (2))): such a value is a known type, read and
// printed like a referenced one. The octets are Erlang asn1ct's (per and
// uper) of a list holding one field of each object in turn.
TEST_F(Per, BuiltinTypesOfObjectsAreKnownTypes) {
    const std::string body =
        "X ::= SEQUENCE { pad BOOLEAN, list List, tail INTEGER (0..15) }\n"
        "List ::= SEQUENCE (SIZE (1..8)) OF Field {{Ps}}\n"
        "Field {P : Set} ::= SEQUENCE { code P.&code ({Set}), value P.&Value ({Set}{@code}) }\n"
        "P ::= CLASS { &code Code UNIQUE, &Value, &presence Presence } WITH SYNTAX { CODE &code "
        "TYPE &Value PRESENCE &presence }\n"
        "Ps P ::= { { CODE 1 TYPE NULL PRESENCE optional } | { CODE 2 TYPE INTEGER (0..7) PRESENCE "
        "mandatory } | { CODE 3 TYPE OCTET STRING (SIZE (2)) PRESENCE optional } | { CODE 4 TYPE "
        "BIT STRING (SIZE (4)) PRESENCE optional } | { CODE 5 TYPE ENUMERATED { a, b, c } "
        "PRESENCE conditional } | { CODE 6 TYPE BOOLEAN PRESENCE optional } | { CODE 7 TYPE "
        "INTEGER (0..maxV) PRESENCE optional } | { CODE 8 TYPE IA5String (SIZE (1..4)) PRESENCE "
        "optional }, ... }\n"
        "Code ::= INTEGER (0..255)\nPresence ::= ENUMERATED { optional, conditional, mandatory }\n"
        "maxV INTEGER ::= 1000";
    // The type named, the value name the type adds and the value.
    const std::vector<std::string> expected = {
        "NULL NULL = ",
        "INTEGER (0..7) = 5",
        "OCTET STRING (SIZE (2)) = 'ABCD'H",
        "BIT STRING (SIZE (4)) = '1010'B",
        "ENUMERATED { a, b, c } c = 2",
        "BOOLEAN TRUE = 1",
        "INTEGER (0..maxV) = 999",
        "IA5String (SIZE (1..4)) = 'ab'",
    };
    for (const bool aligned : {true, false}) {
        Decode(body,
               aligned ? "F00101000201A00302ABCD0401A0050180060180070203E7080340616290"
                       : "F0101000201A00302ABCD0401A00501800601800702F9C0080270E29",
               aligned);
        const std::string where =
            std::string(aligned ? "ALIGNED\n" : "UNALIGNED\n") + EntryListing();
        std::vector<std::string> values;
        for (int i = 1; i <= per_->EntryCount(); ++i)
            if (per_->GetEntry(i).printName == "Value")
                values.push_back(per_->GetEntry(i).valueName + " = " + per_->GetEntry(i).value);
        EXPECT_EQ(values, expected) << where;
        EXPECT_EQ(Value("tail"), "9") << where;
        EXPECT_FALSE(per_->PastEnd()) << where;
    }
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

// An information object outside a set may give a built-in type too.
TEST_F(Per, BuiltinTypeOfAnInformationObject) {
    const std::string body =
        "PDU ::= SEQUENCE { code P.&code ({Ps}), value P.&Value ({Ps}{@code}), tail INTEGER "
        "(0..15) }\n"
        "P ::= CLASS { &code Code UNIQUE, &Value } WITH SYNTAX { CODE &code TYPE &Value }\n"
        "a P ::= { CODE id-a TYPE NULL }\n"
        "b P ::= { CODE id-b TYPE OCTET STRING (SIZE (1..4)) }\n"
        "Code ::= INTEGER (0..15)\nid-a INTEGER ::= 7\nid-b INTEGER ::= 1";
    // code 7, an open type of one zero octet, tail 15
    Decode(body, "70 01 00 F0");
    EXPECT_EQ(ValueName("code"), "id-a");
    EXPECT_EQ(ValueName("Value"), "NULL NULL");
    EXPECT_EQ(Value("tail"), "15");
    // code 1, an open type of two octets: a 2-bit length (1), padding, 'AB'H
    Decode(body, "10 02 00 AB F0");
    EXPECT_EQ(ValueName("code"), "id-b");
    EXPECT_EQ(ValueName("Value"), "OCTET STRING (SIZE (1..4))");
    EXPECT_EQ(Value("Value"), "'AB'H");
    EXPECT_EQ(Value("tail"), "15");
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

// A container naming a set written "{ ... }": the id is read by its type
// and the value passed over.
TEST_F(Per, SetWithoutObjectsPassesTheValueOver) {
    Decode(
        "PDU ::= SEQUENCE { f Field {{Ps}}, tail INTEGER (0..15) }\n"
        "Field {P : Set} ::= SEQUENCE { code P.&code ({Set}), value P.&Value ({Set}{@code}) }\n"
        "P ::= CLASS { &code Code UNIQUE, &Value } WITH SYNTAX { CODE &code TYPE &Value }\n"
        "Ps P ::= { ... }\nCode ::= INTEGER (0..15)",
        "70 01 2A F0");
    EXPECT_EQ(Value("code"), "7");
    EXPECT_EQ(ValueName("code"), "(not in Ps)");
    EXPECT_EQ(Value("Value"), "'2A'H");
    EXPECT_EQ(Value("tail"), "15");
    EXPECT_FALSE(per_->PastEnd());
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

// ---- Against Erlang's encoder ----

TEST_F(Per, ErlangEncodedVectorsDecodeToTheirValues) {
    if (!asn1test::HaveTool("erlc") || !asn1test::HaveTool("erl"))
        GTEST_SKIP() << "Erlang asn1ct not installed (Debian erlang-asn1)";
    const std::string body =
        "X ::= SEQUENCE { pad BOOLEAN, a INTEGER (0..255), b INTEGER (0..256), c INTEGER "
        "(1..65536), d INTEGER (0..70000), e INTEGER, f OCTET STRING (SIZE (1..2)), g OCTET "
        "STRING (SIZE (4)), h BIT STRING (SIZE (1..20)), i IA5String (SIZE (3)), j C, k E, l E, "
        "m L }\n"
        "C ::= CHOICE { p INTEGER (0..7), q BOOLEAN, ..., r INTEGER (0..255), s BOOLEAN }\n"
        "E ::= ENUMERATED { x(5), y(1), z(3), ..., w }\n"
        "L ::= SEQUENCE (SIZE (1..300)) OF B\nB ::= BOOLEAN";
    const std::string dir = folder_.string();
    WriteFile("Edge.asn", asn1test::Module(body, "Edge DEFINITIONS AUTOMATIC TAGS ::="));
    const std::string value =
        "{'X', true, 171, 256, 65536, 70000, -2, <<171,205>>, <<1,2,3,4>>, "
        "<<2#101010111100:12>>, \\\"abc\\\", {s, true}, y, w, [true,false,true]}";
    for (const bool aligned : {true, false}) {
        const std::string variant = aligned ? "per" : "uper";
        asn1test::RunCommand("mkdir -p '" + dir + "/" + variant + "' && erlc -b" + variant +
                             " -o '" + dir + "/" + variant + "' '" + dir + "/Edge.asn' 2>&1");
        std::string hex = asn1test::RunCommand(
            "cd '" + dir + "' && erl -noshell -pa '" + dir + "/" + variant +
            "' -eval \"{ok,B} = 'Edge':encode('X', " + value +
            "), io:format(\\\"~s~n\\\", [[io_lib:format(\\\"~2.16.0b\\\",[X]) || <<X>> <= "
            "iolist_to_binary(B)]]), halt().\" 2>&1");
        while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
        ASSERT_FALSE(hex.empty()) << variant;
        Decode(body, hex, aligned);
        const std::string where = variant + " " + hex;
        EXPECT_EQ(Value("a"), "171") << where;
        EXPECT_EQ(Value("b"), "256") << where;
        EXPECT_EQ(Value("c"), "65536") << where;
        EXPECT_EQ(Value("d"), "70000") << where;
        EXPECT_EQ(Value("e"), "-2") << where;
        EXPECT_EQ(Value("f"), "'ABCD'H") << where;
        EXPECT_EQ(Value("g"), "'01020304'H") << where;
        EXPECT_EQ(Value("h"), "'10101011 1100'B") << where;
        EXPECT_EQ(Value("i"), "'abc'") << where;
        EXPECT_EQ(ValueName("j"), "TRUE") << where;
        EXPECT_EQ(ValueName("k"), "y") << where;
        EXPECT_EQ(ValueName("l"), "w") << where;
        EXPECT_FALSE(per_->PastEnd()) << where;
        std::string bools;
        for (int i = 1; i <= per_->EntryCount(); ++i)
            if (per_->GetEntry(i).printName.empty() && !per_->GetEntry(i).valueName.empty())
                bools += per_->GetEntry(i).valueName + " ";
        EXPECT_EQ(bools, "TRUE FALSE TRUE ") << where;
    }
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

// Edge vectors: one module of ranges at the bit-width steps, fixed, ranged
// and extended strings, CHOICE and ENUMERATED additions, open types and
// containers of one parameterized type with different bounds, encoded by
// Erlang in both variants. Each case's values, in the order of the entries
// that carry a value.
const char* const kEdgeModule =
    "X ::= SEQUENCE { pad BOOLEAN, r1 INTEGER (7..7), r255 INTEGER (0..254), r256 INTEGER "
    "(0..255), r257 INTEGER (0..256), r64k INTEGER (1..65536), r70k INTEGER (0..70000), fs OCTET "
    "STRING (SIZE (3)), rs OCTET STRING (SIZE (0..5)), xs OCTET STRING (SIZE (1..4, ...)), fb BIT "
    "STRING (SIZE (20)), xb BIT STRING (SIZE (2..9, ...)), fi IA5String (SIZE (5)), ri IA5String "
    "(SIZE (1..10)), ch C, en E, small CtrList {1, 2, {Ps}}, large CtrList {0, 300, {Ps}}, tail "
    "INTEGER (0..15) }\n"
    "C ::= CHOICE { p INTEGER (0..7), q BOOLEAN, ..., r INTEGER (0..255), s OCTET STRING }\n"
    "E ::= ENUMERATED { x(5), y(1), z(3), ..., w, v }\n"
    "P ::= CLASS { &code Code UNIQUE, &Value } WITH SYNTAX { CODE &code TYPE &Value }\n"
    "Ps P ::= { { CODE id-a TYPE A } | { CODE id-b TYPE B }, ... }\n"
    "Code ::= INTEGER (0..255)\nA ::= INTEGER (0..65535)\nB ::= OCTET STRING\n"
    "CtrList {INTEGER : lb, INTEGER : ub, P : Set} ::= SEQUENCE (SIZE (lb..ub)) OF Field {{Set}}\n"
    "Field {P : Set} ::= SEQUENCE { code P.&code ({Set}), value P.&Value ({Set}{@code}) }\n"
    "id-a INTEGER ::= 7\nid-b INTEGER ::= 200";

TEST_F(Per, EdgeVectorsFromErlangInBothVariants) {
    if (!asn1test::HaveTool("escript") || !asn1test::HaveTool("erlc"))
        GTEST_SKIP() << "Erlang asn1ct not installed (Debian erlang-asn1)";
    const std::string kilo(1000 * 2, '0');
    const std::vector<ErlangCase> cases = {
        {"low",
         "{'X', true, 7, 0, 0, 0, 1, 0, <<1,2,3>>, <<>>, <<9>>, <<2#10110011101000111100:20>>, "
         "<<2#10:2>>, \"hello\", \"a\", {p, 5}, x, [{'Field', 7, 300}], [], 0}",
         {"1", "7", "0", "0", "0", "1", "0", "'010203'H", "''H", "'09'H",
          "'10110011 10100011 1100'B", "'10'B", "'hello'", "'a'", "5", "2", "7", "300", "0"}},
        {"high",
         "{'X', false, 7, 254, 255, 256, 65536, 70000, <<255,254,253>>, <<1,2,3,4,5>>, "
         "<<1,2,3,4,5,6>>, <<2#01001100010111000011:20>>, <<2#101010101010:12>>, \"ABCDE\", "
         "\"0123456789\", {s, <<1,2,3>>}, v, [{'Field', 7, 65535}, {'Field', 200, <<\"xyz\">>}], "
         "[{'Field', 200, <<>>}, {'Field', 7, 1}, {'Field', 7, 256}], 15}",
         {"0",
          "7",
          "254",
          "255",
          "256",
          "65536",
          "70000",
          "'FFFEFD'H",
          "'0102030405'H",
          "'010203040506'H",
          "'01001100 01011100 0011'B",
          "'10101010 1010'B",
          "'ABCDE'",
          "'0123456789'",
          "'010203'H",
          "1",
          "7",
          "65535",
          "200",
          "'78797A'H",
          "200",
          "''H",
          "7",
          "1",
          "7",
          "256",
          "15"}},
        {"mid",
         "{'X', true, 7, 128, 128, 255, 256, 65536, <<0,0,0>>, <<171>>, <<1,2,3,4>>, <<0:20>>, "
         "<<2#111111111:9>>, \"a b c\", \"ASN.1 PER!\", {r, 200}, w, [{'Field', 200, <<0:8000>>}], "
         "[{'Field', 7, 0}], 9}",
         {"1",
          "7",
          "128",
          "128",
          "255",
          "256",
          "65536",
          "'000000'H",
          "'AB'H",
          "'01020304'H",
          "'00000000 00000000 0000'B",
          "'11111111 1'B",
          "'a b c'",
          "'ASN.1 PER!'",
          "200",
          "0",
          "200",
          "'" + kilo + "'H",
          "7",
          "0",
          "9"}},
    };
    ExpectErlangValues("Edge", kEdgeModule, cases);
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

// Empty values of a variable size between one-bit fields, and the same
// components filled, as Erlang encodes them: in ALIGNED an empty string is
// followed by padding to the octet, an empty SEQUENCE OF is not.
const char* const kEmptyModule =
    "X ::= SEQUENCE { pad BOOLEAN, ia IA5String (SIZE (0..20)), t1 BOOLEAN, os OCTET STRING "
    "(SIZE (0..20)), t2 BOOLEAN, bs BIT STRING (SIZE (0..40)), t3 BOOLEAN, sh IA5String (SIZE "
    "(0..2)), t4 BOOLEAN, xs OCTET STRING (SIZE (0..20, ...)), t5 BOOLEAN, l L, tail INTEGER "
    "(0..15) }\n"
    "L ::= SEQUENCE (SIZE (0..20)) OF E\nE ::= INTEGER (0..255)";

TEST_F(Per, EmptyValuesFromErlangInBothVariants) {
    if (!asn1test::HaveTool("escript") || !asn1test::HaveTool("erlc"))
        GTEST_SKIP() << "Erlang asn1ct not installed (Debian erlang-asn1)";
    const std::vector<ErlangCase> cases = {
        {"empty",
         "{'X', true, \"\", true, <<>>, false, <<>>, true, \"\", false, <<>>, true, [], 9}",
         {"1", "''", "1", "''H", "0", "''B", "1", "''", "0", "''H", "1", "9"}},
        {"filled",
         "{'X', false, \"abc\", true, <<1>>, true, <<2#101:3>>, false, \"z\", true, <<1,2,3>>, "
         "false, [5, 6], 3}",
         {"0", "'abc'", "1", "'01'H", "1", "'101'B", "0", "'z'", "1", "'010203'H", "0", "5", "6",
          "3"}},
    };
    ExpectErlangValues("Empty", kEmptyModule, cases);
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

// Object identifiers: their contents octets behind a length (octet-aligned
// in ALIGNED), shown in hex with their arcs; as the id of a class without a
// UNIQUE field, whose set lists no object, each value is passed over.
const char* const kOidModule =
    "X ::= SEQUENCE { pad BOOLEAN, o OBJECT IDENTIFIER, p PrivList, tail INTEGER (0..15) }\n"
    "PRIV ::= CLASS { &id PrivId, &Value } WITH SYNTAX { ID &id TYPE &Value }\n"
    "PrivId ::= CHOICE { local INTEGER (0..65535), global OBJECT IDENTIFIER }\n"
    "PrivList ::= SEQUENCE (SIZE (1..4)) OF PrivField {{Privs}}\n"
    "PrivField {PRIV : Set} ::= SEQUENCE { id PRIV.&id ({Set}), value PRIV.&Value ({Set}{@id}) "
    "}\n"
    "Privs PRIV ::= { ... }";

TEST_F(Per, ObjectIdentifiersFromErlangInBothVariants) {
    if (!asn1test::HaveTool("escript") || !asn1test::HaveTool("erlc"))
        GTEST_SKIP() << "Erlang asn1ct not installed (Debian erlang-asn1)";
    const std::vector<ErlangCase> cases = {
        {"short",
         "{'X', true, {1,2,3,4}, [{'PrivField', {local, 300}, <<1,2>>}], 5}",
         {"1", "'2A0304'H", "300", "'0102'H", "5"}},
        {"long",
         "{'X', false, {0,4,0,0,1,0,19,2}, [{'PrivField', {global, {1,3,6,1,4,1,99999,1}}, "
         "<<7>>}, {'PrivField', {local, 65535}, <<9>>}], 15}",
         {"0", "'04000001001302'H", "'2B06010401868D1F01'H", "'07'H", "65535", "'09'H", "15"}},
    };
    const std::vector<std::vector<std::string>> arcs = {
        {"1.2.3.4"}, {"0.4.0.0.1.0.19.2", "1.3.6.1.4.1.99999.1"}};
    ExpectErlangValues("Oid", kOidModule, cases, [&](std::size_t k, const std::string& where) {
        std::vector<std::string> names;
        for (int i = 1; i <= per_->EntryCount(); ++i) {
            const std::string& name = per_->GetEntry(i).valueName;
            if (name.find('.') != std::string::npos) names.push_back(name);
        }
        EXPECT_EQ(names, arcs[k]) << where;
    });
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

}  // namespace
