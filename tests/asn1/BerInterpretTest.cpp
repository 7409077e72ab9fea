// Interpretation of BER tag lists against module definitions: the standard
// walk (primitives, references, constructed types, SEQUENCE OF, embedded
// modules) and the AUTOMATIC TAGS walk.
#include <gtest/gtest.h>

#include <string>

#include "asn1/BerInterpret.h"
#include "framework/QuorvanDecoder.h"
#include "tests/asn1/BerInterpretFixture.h"

namespace {

using asn1test::BerInterpretFixture;
using asn1test::Module;

class BerInterpretTest : public BerInterpretFixture {
  protected:
    void TearDown() override {
        if (HasFailure() && list_) std::cerr << Dump();
    }
};

const char* const kAbc =
    "X ::= SEQUENCE { a INTEGER, b OCTET STRING OPTIONAL, c BOOLEAN }\n"
    "Y ::= INTEGER";

TEST_F(BerInterpretTest, SequencePassesOverAnAbsentOptionalElement) {
    Store(Module(kAbc));
    Interpret(
        "3006020105"
        "0101FF");
    EXPECT_EQ(Label(0), "X");
    EXPECT_EQ(Label(1), "a");
    EXPECT_EQ(E(1).strAsn1Type, "INTEGER");
    EXPECT_EQ(Label(2), "c");
    EXPECT_EQ(E(2).strAsn1Type, "BOOLEAN");
    EXPECT_TRUE(reporting_.reports.empty());
}

TEST_F(BerInterpretTest, MissingMandatoryElementIsReportedAndTheNextOneMatches) {
    Store(Module(kAbc));
    Interpret("30030101FF");
    EXPECT_TRUE(Reported("Error : Mandatory tag in a SEQUENCE not fond in data stream"));
    EXPECT_EQ(Label(1), "c");
    EXPECT_EQ(E(1).strAsn1Type, "BOOLEAN");
}

TEST_F(BerInterpretTest, ChoiceWithoutMatchingAlternative) {
    Store(
        Module("X ::= SEQUENCE { c C }\n"
               "C ::= CHOICE { p [0] IMPLICIT INTEGER, q [1] IMPLICIT BOOLEAN }"));
    struct Case {
        const char* hex;
        const char* message;
    } const cases[] = {
        {"30038201"
         "05",
         "Error :2: Tag does not match any of CHOICE definition"},
        {"3005A203"
         "020105",
         "Error :1: Tag does not match any of CHOICE definition"},
    };
    for (const auto& c : cases) {
        Interpret(c.hex);
        EXPECT_TRUE(Reported(c.message)) << c.hex;
    }
    Interpret("3003810100");
    EXPECT_EQ(Label(1), "c q");
    EXPECT_EQ(E(1).strAsn1Type, "BOOLEAN");
}

TEST_F(BerInterpretTest, IndefiniteSequenceLabelsItsClosingEocOnce) {
    Store(Module(kAbc));
    Interpret(
        "3080020105"
        "0101FF"
        "0000");
    EXPECT_EQ(Label(1), "a");
    EXPECT_EQ(Label(2), "c");
    EXPECT_EQ(Label(3), "EOC Tag");
    EXPECT_EQ(list_->InterpretationCursor(), 3);
    EXPECT_TRUE(reporting_.reports.empty());
}

TEST_F(BerInterpretTest, ElementsAfterATrailingExtensionMarker) {
    Store(Module("X ::= SEQUENCE { a INTEGER, ... }\nY ::= INTEGER"));
    Interpret(
        "300B020105"
        "8101FF"
        "A2038001"
        "00");
    EXPECT_EQ(Label(1), "a");
    for (int k = 2; k <= 4; ++k)
        EXPECT_EQ(Label(k), "Can not label tags in 'Ellipsis Notation'") << k;
}

TEST_F(BerInterpretTest, SetFindsElementsInAnyOrderAndTheFirstOfTwoWithOneTag) {
    Store(
        Module("X ::= SET { a [0] IMPLICIT INTEGER, b [1] IMPLICIT BOOLEAN, "
               "c [1] IMPLICIT INTEGER }\nY ::= INTEGER"));
    Interpret(
        "3106810100"
        "800105");
    EXPECT_EQ(Label(1), "b");
    EXPECT_EQ(E(1).strAsn1Type, "BOOLEAN");
    EXPECT_EQ(Label(2), "a");
    Interpret(
        "31068101FF"
        "8101FF");
    EXPECT_EQ(Label(1), "b");
    EXPECT_EQ(Label(2), "b");
}

// An EXPLICIT tag around a SEQUENCE type (X.690 8.14.3: the outer tag is
// constructed and holds the SEQUENCE's own encoding), in a SET as in a
// SEQUENCE, also when the SEQUENCE type carries an EXPLICIT tag of its own.
TEST_F(BerInterpretTest, ExplicitTagsAroundASequenceInSetsAndSequences) {
    const std::string types =
        "L ::= SEQUENCE { c [0] EXPLICIT C, y [1] INTEGER }\n"
        "C ::= [APPLICATION 5] EXPLICIT SEQUENCE { m [0] OCTET STRING, n [1] INTEGER }";
    const struct {
        const char* outer;
        const char* hex;
    } cases[] = {
        {"R ::= SET { a [0] INTEGER, loc [8] EXPLICIT L }",
         "3116 800105 A811 300F A00A 6508 3006 8001AA 810101 810102"},
        {"R ::= SET { loc [8] EXPLICIT L, a [0] INTEGER }",
         "3116 A811 300F A00A 6508 3006 8001AA 810101 810102 800105"},
        {"R ::= SEQUENCE { a [0] INTEGER, loc [8] EXPLICIT L }",
         "3016 800105 A811 300F A00A 6508 3006 8001AA 810101 810102"},
        // Every constructed length indefinite.
        {"R ::= SET { a [0] INTEGER, loc [8] EXPLICIT L }",
         "3180 800105 A880 3080 A080 6580 3080 8001AA 810101 0000 0000 0000 810102 0000 0000 "
         "0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.outer) + " " + c.hex);
        Store("T DEFINITIONS IMPLICIT TAGS ::=\nBEGIN\n" + std::string(c.outer) + "\n" + types +
              "\nEND\n");
        std::string hex = c.hex;
        std::erase(hex, ' ');
        Interpret(hex);
        std::string labels;
        for (int k = 0; k < list_->TagCount(); ++k) {
            if (E(k).blnEOC == 0 && !Label(k).empty()) labels += Label(k) + " ";
            if (E(k).blnEOC != 0) {
                EXPECT_EQ(Label(k), "EOC Tag") << k;
            }
        }
        EXPECT_NE(labels.find("loc c m n y "), std::string::npos) << labels;
        EXPECT_NE(labels.find("a "), std::string::npos) << labels;
        EXPECT_TRUE(reporting_.reports.empty()) << Dump();
    }
}

TEST_F(BerInterpretTest, EnumeratedSignRuleAndValueLabelsThatCannotOverflow) {
    Store(
        Module("X ::= SEQUENCE { e ENUMERATED { minus(-1), big(255) }, "
               "i INTEGER { huge(1) } }\nY ::= INTEGER"));
    struct Case {
        const char* hex;
        const char* enumLabel;
        const char* intLabel;
    } const cases[] = {
        {"30060A01FF"
         "020101",
         "minus", "huge"},
        {"30070A0200FF"
         "020101",
         "big", "huge"},
        // Nine octets of 1: too long for a label value, no label.
        {"300E0A01FF"
         "0209000000000000000001",
         "minus", "huge"},
        {"300E0A01FF"
         "0209010000000000000001",
         "minus", ""},
    };
    for (const auto& c : cases) {
        Interpret(c.hex);
        EXPECT_EQ(E(1).strValueLabel, c.enumLabel) << c.hex;
        EXPECT_EQ(E(2).strValueLabel, c.intLabel) << c.hex;
    }
}

TEST_F(BerInterpretTest, LabelNumbers) {
    using quorvan::LabelNumber;
    EXPECT_EQ(LabelNumber("FF", true), -1);
    EXPECT_EQ(LabelNumber("FF", false), 255);
    EXPECT_EQ(LabelNumber("00FF", true), 255);
    EXPECT_EQ(LabelNumber("7FFFFFFF", false), 2147483647);
    EXPECT_FALSE(LabelNumber("80000000", false));
    EXPECT_FALSE(LabelNumber("010000000000", false));
    EXPECT_EQ(LabelNumber("000000000001", false), 1);
    EXPECT_FALSE(LabelNumber("0G", false));
}

// An implicitly tagged component handed an entry of another tag.
TEST_F(BerInterpretTest, ImplicitOctetStringMetWithAnotherTag) {
    Store(Module("X ::= SEQUENCE { a [3] IMPLICIT OCTET STRING }\nY ::= INTEGER"));
    List("8401AA");
    quorvan::CAsn1Def* x = nullptr;
    ASSERT_EQ(store_->FindDefinitionByDefName("X", x, 0), -1);
    quorvan::CTagData tag;
    list_->Get_Tag(tag, -1);
    tag.ImplicitFlag = -1;
    reporting_.reports.clear();
    int16_t firstSeqOf = 0;
    int16_t fromFirst = -1;
    EXPECT_EQ(x->SubDef(0).StandardInterpretBER(tag, *list_, 0, firstSeqOf, fromFirst), 1);
    EXPECT_TRUE(Reported("Error : 'IMPLICIT OCTET STRING' Tag definition does match tag data."));
    EXPECT_EQ(Label(0), "a");
    EXPECT_EQ(E(0).strAsn1Type, "");
}

TEST_F(BerInterpretTest, ExplicitIntegerOfIndefiniteForm) {
    Store(Module("X ::= SEQUENCE { a [1] EXPLICIT INTEGER }\nY ::= INTEGER"));
    Interpret(
        "3080"
        "A180020105"
        "0000"
        "0000");
    EXPECT_EQ(Label(1), "a");
    EXPECT_EQ(E(2).strAsn1Type, "INTEGER");
    EXPECT_EQ(Label(3), "EOC Tag");
    EXPECT_FALSE(Reported("Non IMPLICT indefinite length INTEGER"));
}

TEST_F(BerInterpretTest, OperationCodeGoesToTheTcapTracker) {
    Store(Module("X ::= SEQUENCE { operationCode OPERATION }\nOPERATION ::= INTEGER"), "ITUTCAP",
          "MAP");
    Interpret("3003020138");
    const auto& items = quorvan::TcapAsn1SeamLog().items;
    bool opcode = false, defaultOid = false, label = false;
    for (const auto& [item, value] : items) {
        if (item == "OpCode" && value == "38") opcode = true;
        if (item == "DefaultOID" && value == "MAP") defaultOid = true;
        if (item == "Get:OpCodeLabel") label = true;
    }
    EXPECT_TRUE(opcode);
    EXPECT_TRUE(defaultOid);
    EXPECT_TRUE(label);
    EXPECT_EQ(Label(1), "operationCode");
}

TEST_F(BerInterpretTest, SequenceOfNamedSequence) {
    Store(Module("L ::= SEQUENCE OF E\nE ::= SEQUENCE { n INTEGER }"));
    Interpret(
        "300F"
        "3003020101"
        "3003020102"
        "3003020103");
    for (int k : {2, 4, 6}) EXPECT_EQ(Label(k), "n") << k;
    EXPECT_EQ(list_->InterpretationCursor(), 6);
    EXPECT_TRUE(reporting_.reports.empty());
    Interpret(
        "3080"
        "3003020101"
        "3003020102"
        "0000");
    EXPECT_EQ(Label(2), "n");
    EXPECT_EQ(Label(4), "n");
    EXPECT_EQ(Label(5), "EOC Tag");
}

TEST_F(BerInterpretTest, InlineSequenceOfIntegerMetWithAnOctetString) {
    Store(Module("X ::= SEQUENCE { l SEQUENCE OF INTEGER }\nY ::= INTEGER"));
    Interpret(
        "3008"
        "3006020101040102");
    EXPECT_EQ(E(2).strAsn1Type, "SEQUENCE OF");
    EXPECT_TRUE(AnyBoxHolds("Error : 'INTEGER' not found in 'SEQUENCE OF OCTET STRING'."));
}

TEST_F(BerInterpretTest, SequenceOfWhoseElementNeverAdvances) {
    // The element type reads no entry of its own.
    Store(Module("L ::= SEQUENCE OF N\nN ::= ANY"));
    Interpret("3003020101");
    EXPECT_TRUE(AnyBoxHolds("Error : While reading 'SEQUENCE OF' definition : L"));
}

TEST_F(BerInterpretTest, DialogueUserInformationSkippedWithTheOptionOff) {
    Store(Module("D ::= SEQUENCE { user-information [30] IMPLICIT SEQUENCE OF EXTERNAL }\n"
                 "EXTERNAL ::= [UNIVERSAL 8] IMPLICIT SEQUENCE { oid OBJECT IDENTIFIER }"),
          "ITUTCAP", "MAP");
    Interpret(
        "300B"
        "BE09"
        "2807"
        "0605"
        "0102030405");
    for (int k = 2; k <= 3; ++k) EXPECT_EQ(Label(k), "Skipping interpretation of DUI. Tag : ") << k;
}

TEST_F(BerInterpretTest, ExtensionContainerWithoutModule) {
    Store(
        Module("X ::= SEQUENCE { a INTEGER, extensionContainer [0] IMPLICIT SEQUENCE { "
               "p [0] IMPLICIT SEQUENCE OF S } OPTIONAL }\nS ::= SEQUENCE { x INTEGER }"));
    Interpret(
        "3010"
        "020101"
        "A00B"
        "A009"
        "3007"
        "0602"
        "2A03"
        "020101");
    EXPECT_EQ(Label(2), "extensionContainer");
    for (int k = 3; k <= 6; ++k)
        EXPECT_EQ(Label(k), "Can not label tags in 'extensionContainer'") << k;
}

TEST_F(BerInterpretTest, RecursiveTypeAtTheEndOfTheListStops) {
    // The alternative refers to its own CHOICE: at the end of the list every
    // read leaves the record on the same entry.
    Store(Module("R ::= CHOICE { a [0] IMPLICIT INTEGER, r [1] R }\nY ::= INTEGER"));
    Interpret("A100");
    EXPECT_EQ(CountReported("Interpretation stopped"), 1);
    Interpret("A100");
    EXPECT_EQ(CountReported("Interpretation stopped"), 1);
}

TEST_F(BerInterpretTest, OptionalChoiceMarksItsUntaggedChoiceOnlyForThatInterpretation) {
    Store(
        Module("X ::= SEQUENCE { a INTEGER, o O OPTIONAL }\n"
               "O ::= CHOICE { inner I, z [5] IMPLICIT INTEGER }\n"
               "I ::= CHOICE { p [0] IMPLICIT INTEGER }\n"
               "T ::= SEQUENCE { i I }"));
    Interpret(
        "3007020101"
        "A4020500");
    quorvan::CAsn1Def* o = nullptr;
    ASSERT_EQ(store_->FindDefinitionByDefName("O", o, 0), -1);
    EXPECT_EQ(o->SubDef(0).Get_OptionalFlag(), 0);
}

TEST_F(BerInterpretTest, ChargingRecordsAreInterpretedOnePassPerRecord) {
    Store(Module(kAbc), "TT");
    Interpret(
        "3006020105"
        "0101FF"
        "3006020106"
        "010100"
        "0000");
    EXPECT_EQ(Label(0), "X");
    EXPECT_EQ(Label(3), "X");
    EXPECT_EQ(Label(4), "a");
    EXPECT_EQ(Label(5), "c");
}

TEST_F(BerInterpretTest, ExternalWithAKnownOidIsInterpretedByTheModuleThatAssignsIt) {
    Store(
        "Outer DEFINITIONS ::=\nBEGIN\n"
        "X ::= SEQUENCE { ext EXTERNAL }\n"
        "EXTERNAL ::= [UNIVERSAL 8] IMPLICIT SEQUENCE { direct-reference OBJECT IDENTIFIER, "
        "encoding CHOICE { single-ASN1-type [0] ANY } }\nEND\n"
        "Inner DEFINITIONS ::=\nBEGIN\n"
        "dialogue-as-id OBJECT IDENTIFIER ::= { ccitt recommendation q 773 as ( 1 ) "
        "dialogue-as ( 1 ) version1 ( 1 ) }\n"
        "D ::= SEQUENCE { v INTEGER }\nEND\n");
    Interpret(
        "3012"
        "2810"
        "060700118605010101"
        "A005"
        "3003"
        "0201"
        "07");
    EXPECT_EQ(Label(2), "direct-reference");
    EXPECT_EQ(Label(4), "D");
    EXPECT_EQ(Label(5), "v");
}

// With the option on, the MAP dialogue user information is read with the
// module the auto-resolve options name, in a store of its own.
TEST_F(BerInterpretTest, DialogueUserInformationWithItsOwnModule) {
    quorvan::QuorvanDecoder qd(ui_);
    qd.Set_ITU_TCAP_DUI_Decoding(true);
    qd.SetQmapAutoResolve(true);
    qd.SetQmapAutoResolveMapAsn1ModuleName("dui.ASN1.txt");
    reporting_.options = &qd;
    WriteFile("dui.ASN1.txt",
              Module("MapDui ::= SEQUENCE { n INTEGER }\nY ::= INTEGER", "Dui DEFINITIONS ::="));
    Store(Module("D ::= SEQUENCE { user-information [30] IMPLICIT SEQUENCE OF EXTERNAL }\n"
                 "EXTERNAL ::= [UNIVERSAL 8] IMPLICIT SEQUENCE { oid OBJECT IDENTIFIER }"),
          "ITUTCAP", "MAP");
    Interpret(
        "3010"
        "BE0E"
        "280C"
        "06032A0304"
        "A005"
        "3003020105");
    EXPECT_EQ(Label(1), "user-information");
    EXPECT_EQ(Label(3), "direct_reference");
    EXPECT_EQ(E(3).strAsn1Type, "OBJECT IDENTIFIER");
    EXPECT_EQ(Label(4), "encoding single-ASN1-type");
    EXPECT_EQ(Label(5), "MapDui");
    EXPECT_EQ(Label(6), "n");
    reporting_.options = nullptr;
}

// Started from the entry at the cursor, not from the first one.
TEST_F(BerInterpretTest, StartFromTheCursor) {
    Store(Module(kAbc));
    List(
        "0400"
        "0400"
        "3006020105"
        "0101FF");
    list_->SetInterpretationCursor(2);
    store_->NewInterpretBER(*list_, 0);
    EXPECT_EQ(Label(0), "");
    EXPECT_EQ(Label(2), "X");
    EXPECT_EQ(Label(3), "a");
    EXPECT_EQ(Label(4), "c");
}

// Untagged references, and untagged CHOICEs, that refer to each other: the
// search for an alternative's tag stops on the cycle.
TEST_F(BerInterpretTest, ReferenceCyclesEnd) {
    Store(Module("X ::= SEQUENCE { c [3] A }\nA ::= CHOICE { x R }\nR ::= S\nS ::= R"));
    Interpret("3005A303020101");
    EXPECT_TRUE(Reported("Error :1: Tag does not match any of CHOICE definition")) << Dump();
    Store(Module("X ::= SEQUENCE { c [3] A }\nA ::= CHOICE { x B }\nB ::= CHOICE { y A }"));
    Interpret("3005A303020101");
    EXPECT_TRUE(Reported("Error :1: Tag does not match any of CHOICE definition")) << Dump();
}

// ---- AUTOMATIC TAGS ----

const char* const kAutoHeader = "Auto DEFINITIONS AUTOMATIC TAGS ::=";

TEST_F(BerInterpretTest, AutoTagsSequenceByPosition) {
    Store(Module("X ::= SEQUENCE { a INTEGER, b BOOLEAN OPTIONAL, c BOOLEAN }\nY ::= INTEGER",
                 kAutoHeader));
    Interpret(
        "3006800105"
        "8201FF");
    EXPECT_EQ(Label(0), "X");
    EXPECT_EQ(Label(1), "a");
    EXPECT_EQ(E(1).strAsn1Type, "INTEGER");
    EXPECT_EQ(Label(2), "c");
    EXPECT_TRUE(reporting_.reports.empty());
}

TEST_F(BerInterpretTest, AutoTagsChoiceBeyondItsAlternativesOrWithoutTag) {
    Store(Module("X ::= SEQUENCE { c C }\nC ::= CHOICE { p INTEGER, q BOOLEAN, r NULL }",
                 kAutoHeader));
    Interpret("3005A003850100");
    EXPECT_TRUE(Reported("Error : Tag code exceeds the CHOICE definition options."));
    // At the end of the list the read leaves the record as it was: the tag
    // number -1 of an empty SEQUENCE before it selects no alternative.
    List("0500");
    quorvan::CAsn1Def* c = nullptr;
    ASSERT_EQ(store_->FindDefinitionByDefName("C", c, 0), -1);
    quorvan::CTagData tag;
    list_->Get_Tag(tag, -1);
    tag.TagCode = -1;
    int16_t firstSeqOf = 0;
    EXPECT_EQ(c->AutoTagsInterpretBER(tag, *list_, 0, firstSeqOf), 0);
    EXPECT_TRUE(Reported("Error : Tag code exceeds the CHOICE definition options."));
}

}  // namespace

// Additions this module does not know, before, between and after the known
// ones, in indefinite and definite SEQUENCEs: the known additions, the
// closing EOC and the element after the SEQUENCE keep their labels.
TEST_F(BerInterpretTest, UnknownAdditionsKeepTheSequenceEnd) {
    Store(
        Module("T ::= SEQUENCE { s X, z [3] IMPLICIT INTEGER }\n"
               "X ::= SEQUENCE { a [0] IMPLICIT INTEGER, ..., b [1] IMPLICIT INTEGER OPTIONAL, "
               "c [2] IMPLICIT INTEGER OPTIONAL }"));
    const std::string u = "Can not label tags in 'Ellipsis Notation'";
    struct Case {
        const char* hex;
        std::vector<std::string> labels;  // from the entry after s
    } const cases[] = {
        {"3080"
         "3080"
         "800105"
         "850109"
         "0000"
         "830108"
         "0000",
         {"a", u, "EOC Tag", "z", "EOC Tag"}},
        {"3080"
         "3080"
         "800105"
         "810106"
         "850109"
         "0000"
         "830108"
         "0000",
         {"a", "b", u, "EOC Tag", "z", "EOC Tag"}},
        {"3080"
         "3080"
         "800105"
         "810106"
         "850109"
         "820107"
         "0000"
         "830108"
         "0000",
         {"a", "b", u, "c", "EOC Tag", "z", "EOC Tag"}},
        {"3080"
         "3080"
         "800105"
         "A580850109"
         "0000"
         "0000"
         "830108"
         "0000",
         {"a", u, u, "EOC Tag", "EOC Tag", "z", "EOC Tag"}},
        {"3080"
         "3080"
         "800105"
         "A580850109"
         "0000"
         "820107"
         "0000"
         "830108"
         "0000",
         {"a", u, u, "EOC Tag", "c", "EOC Tag", "z", "EOC Tag"}},
        {"3080"
         "3009"
         "800105"
         "810106"
         "850109"
         "830108"
         "0000",
         {"a", "b", u, "z", "EOC Tag"}},
        {"3080"
         "300C"
         "800105"
         "810106"
         "850109"
         "820107"
         "830108"
         "0000",
         {"a", "b", u, "c", "z", "EOC Tag"}},
    };
    for (const auto& c : cases) {
        Interpret(c.hex);
        ASSERT_EQ(list_->TagCount(), static_cast<int>(c.labels.size()) + 2) << c.hex << Dump();
        EXPECT_EQ(Label(1), "s") << c.hex;
        for (std::size_t k = 0; k < c.labels.size(); ++k)
            EXPECT_EQ(Label(static_cast<int>(k) + 2), c.labels[k]) << c.hex << "\n" << Dump();
        EXPECT_TRUE(reporting_.reports.empty()) << c.hex << "\n" << Dump();
    }
}

// SET OF is matched as SEQUENCE OF is: the same elements, tagged or not,
// get the same labels, with no report.
TEST_F(BerInterpretTest, SetOfIsMatchedAsSequenceOf) {
    // "KIND" stands for SEQUENCE or SET, "UU" for the universal tag of the
    // untagged value (30 or 31).
    const struct {
        const char* name;
        const char* module;
        const char* hex;
        std::vector<std::string> labels;  // of the entries from the second on
    } cases[] = {
        {"untagged type of named sequences",
         "L ::= KIND OF E\nE ::= SEQUENCE { n INTEGER }",
         "UU0F300302010130030201023003020103",
         {"", "n", "", "n", "", "n"}},
        {"untagged component of integers",
         "X ::= SEQUENCE { l KIND OF INTEGER, b BOOLEAN }\nY ::= NULL",
         "300BUU060201010201020101FF",
         {"l", "", "", "b"}},
        {"implicitly tagged component",
         "X ::= SEQUENCE { l [0] IMPLICIT KIND OF E }\nE ::= SEQUENCE { n INTEGER }",
         "300CA00A30030201013003020102",
         {"l", "", "n", "", "n"}},
        {"tagged reference to the type",
         "X ::= SEQUENCE { l [1] IMPLICIT L }\nL ::= KIND OF INTEGER",
         "3008A106020101020102",
         {"l", "", ""}},
        {"indefinite length",
         "L ::= KIND OF E\nE ::= SEQUENCE { n INTEGER }",
         "UU80300302010130030201020000",
         {"", "n", "", "n", "EOC Tag"}},
    };
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), to);
        return text;
    };
    for (const auto& c : cases) {
        std::vector<std::vector<std::string>> got;
        for (const auto& [kind, tag] : {std::pair{"SEQUENCE", "30"}, std::pair{"SET", "31"}}) {
            Store(Module(replaced(c.module, "KIND", kind)));
            Interpret(replaced(c.hex, "UU", tag));
            std::vector<std::string> labels;
            for (int k = 1; k < list_->TagCount(); ++k) labels.push_back(Label(k));
            got.push_back(labels);
            EXPECT_TRUE(reporting_.reports.empty()) << c.name << " " << kind << "\n" << Dump();
            EXPECT_TRUE(ui_.Boxes().empty()) << c.name << " " << kind << "\n" << Dump();
        }
        EXPECT_EQ(got[0], c.labels) << c.name << " as SEQUENCE OF";
        EXPECT_EQ(got[1], c.labels) << c.name << " as SET OF";
    }
}
