#include <gtest/gtest.h>

#include <string>

#include "tests/asn1/Asn1Fixture.h"

namespace {

using asn1test::Asn1Fixture;
using asn1test::Module;
using quorvan::CAsn1Def;

class ModuleStore : public Asn1Fixture {
  protected:
    std::vector<std::string> DefNames(quorvan::CASN1MOD& store, std::size_t module = 0) {
        std::vector<std::string> out;
        if (store.ModuleSlots() <= module) return out;
        auto& m = store.Module(module);
        for (std::size_t i = 0; i < m.DefinitionCount(); ++i) {
            const CAsn1Def& d = m.Definition(i);
            out.push_back(d.ValidDefName == -1 ? d.DefName : d.VarName);
        }
        return out;
    }
};

TEST_F(ModuleStore, HeaderFormsAndStatementRules) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string text;
        int16_t result;
        Names defs;
    };
    const Case cases[] = {
        {"automatic tags",
         "Name DEFINITIONS AUTOMATIC TAGS ::=\nBEGIN\nA ::= INTEGER\nEND\n",
         -1,
         {"A"}},
        {"BEGIN on the header line, as published modules write it",
         "Name DEFINITIONS AUTOMATIC TAGS ::= BEGIN\nA ::= INTEGER\nEND\n",
         -1,
         {"A"}},
        {"object identifier, tagging words and BEGIN on one line",
         "Name { itu-t (0) x (1) } DEFINITIONS IMPLICIT TAGS ::= BEGIN\nA ::= INTEGER\nEND\n",
         -1,
         {"A"}},
        {"object identifier over two lines closed on the header line",
         "Name { itu-t (0)\n x (1) } DEFINITIONS ::=\nBEGIN\nA ::= INTEGER\nEND\n",
         -1,
         {"A"}},
        {"object identifier over three lines",
         "Name { itu-t (0)\n  rec (1)\n  x (2) }\nDEFINITIONS ::=\nBEGIN\nA ::= INTEGER\nEND\n",
         -1,
         {"A"}},
        {"DEFINITIONS and ::= on two lines",
         "Name { itu-t (0) }\nDEFINITIONS\n::=\nBEGIN\nA ::= INTEGER\nEND\n",
         -1,
         {"A"}},
        {"sequence over three lines",
         Module("X ::= SEQUENCE {\n a INTEGER,\n b BOOLEAN }\nY ::= INTEGER"),
         -1,
         {"X", "Y"}},
        {"sequence whose braces come on the next line",
         Module("X ::= SEQUENCE\n{ a INTEGER }\nY ::= BOOLEAN"),
         -1,
         {"X", "Y"}},
        {"bit string waits for the next line with ::=",
         Module("X ::= BIT STRING\n{ a (0) }\nY ::= INTEGER"),
         -1,
         {"X", "Y"}},
        {"comment, # and blank lines inside a definition",
         Module("X ::= SEQUENCE {\n# a note\n \t \n a INTEGER -- ::= here\n}\nY ::= NULL"),
         -1,
         {"X", "Y"}},
        {"a ::= in a comment does not close the statement",
         Module("X ::= BIT STRING -- tail\n-- A ::= INTEGER\n{ a (0) }\nY ::= INTEGER"),
         -1,
         {"X", "Y"}},
        {"EXPORTS over two lines and a MACRO are dropped",
         Module("EXPORTS A,\n B;\nOPERATION MACRO ::=\nBEGIN\nTYPE NOTATION ::= x\nEND\n"
                "A ::= INTEGER"),
         -1,
         {"A"}},
        {"object identifier value",
         Module("id OBJECT IDENTIFIER ::= { 1 2 3 }\nA ::= INTEGER"),
         -1,
         {"A"}},
        {"CLASS without SYNTAX stays open until the next ::= line",
         Module("C ::= CLASS { &id INTEGER }\nA ::= INTEGER"),
         -1,
         {"C", "A"}},
        {"a module without END", "Name DEFINITIONS ::=\nBEGIN\nA ::= INTEGER\n", 0, {"A"}},
    };
    for (const auto& c : cases) {
        int16_t result = 1;
        auto store = Read(c.text, &result);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(DefNames(*store), c.defs) << c.name;
    }
}

TEST_F(ModuleStore, HeaderSetsTaggingAndCodingType) {
    auto autoStore = Read("N DEFINITIONS AUTOMATIC TAGS ::=\nBEGIN\nA ::= INTEGER\nEND\n");
    EXPECT_EQ(autoStore->IsAutoTag(), -1);
    EXPECT_EQ(autoStore->IsImplicitTag(), 0);
    EXPECT_EQ(autoStore->GetAsn1CodingType(), 1);
    auto per =
        Read("N DEFINITIONS IMPLICIT TAGS PER-BASIC-UNALIGNED ::=\nBEGIN\nA ::= NULL\nEND\n");
    EXPECT_EQ(per->IsImplicitTag(), -1);
    EXPECT_EQ(per->GetAsn1CodingType(), 3);
    auto aligned = Read("N DEFINITIONS PER-BASIC-ALIGNED ::=\nBEGIN\nA ::= NULL\nEND\n");
    EXPECT_EQ(aligned->GetAsn1CodingType(), 2);
}

TEST_F(ModuleStore, TaggingWordsAfterAnObjectIdentifierAreRead) {
    int16_t result = 1;
    auto store = Read("N { itu-t (0) }\nDEFINITIONS IMPLICIT TAGS ::=\nBEGIN\nA ::= INTEGER\nEND\n",
                      &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(DefNames(*store), std::vector<std::string>{"A"});
    EXPECT_EQ(store->IsImplicitTag(), -1);
    EXPECT_EQ(store->ReadProblem(), "");
    EXPECT_TRUE(ui_.Boxes().empty());
}

// A file that gives no module with a definition is explained: the file,
// the line and what the reader expected there.
TEST_F(ModuleStore, ReadProblemNamesTheLineAndWhatWasExpected) {
    const struct {
        const char* name;
        std::string text;
        std::string problem;  // after "File F, line "
    } cases[] = {
        {"no header", "A ::= INTEGER\n\nB ::= NULL\n",
         "3: end of the file, and no module header was found. Expected 'Name DEFINITIONS ::=' "
         "(tagging words such as IMPLICIT TAGS may stand before '::=') and then 'BEGIN'."},
        {"no BEGIN", "-- note\nN DEFINITIONS ::=\nA ::= INTEGER\nEND\n",
         "2: expected 'BEGIN' after this module header."},
        {"object identifier not closed", "N { itu-t (0)\nBEGIN\nA ::= INTEGER\nEND\n",
         "1: the module's object identifier is not closed. Expected '}' and then 'Name "
         "DEFINITIONS ::=' (tagging words such as IMPLICIT TAGS may stand before '::=')."},
        {"no DEFINITIONS after the identifier", "N { itu-t (0) }\nBEGIN\nA ::= INTEGER\nEND\n",
         "1: expected 'Name DEFINITIONS ::=' (tagging words such as IMPLICIT TAGS may stand "
         "before '::=') after the module's object identifier."},
        {"a definition left open",
         "N DEFINITIONS ::=\nBEGIN\nA ::= INTEGER\nB ::= SEQUENCE { a INTEGER\nEND\n",
         "4: the statement 'B' is not complete (a bracket or a type is missing), so it took in "
         "the module's 'END'. Expected a complete definition before 'END'."},
        {"no END", "N DEFINITIONS ::=\nBEGIN\nA ::= INTEGER\n",
         "3: end of the file inside the module begun at line 1. Expected 'END'."},
        {"an empty module", "N DEFINITIONS ::=\nBEGIN\n\nEND\n",
         "2: the module holds no definition. Expected 'Name ::= Type' statements between "
         "'BEGIN' and 'END' (line 4)."},
        {"a MACRO without END", "N DEFINITIONS ::=\nBEGIN\nM MACRO ::=\nBEGIN\nX ::= y\n",
         "3: the MACRO begun here has no 'END'."},
    };
    for (const auto& c : cases) {
        auto store = Read(c.text);
        const std::string problem = store->ReadProblem();
        const std::string head = "Error : ASN.1 module not read. File ";
        ASSERT_EQ(problem.rfind(head, 0), 0u) << c.name << ": " << problem;
        const std::size_t line = problem.find(", line ");
        ASSERT_NE(line, std::string::npos) << c.name;
        EXPECT_EQ(problem.substr(line + 7), c.problem) << c.name;
    }
    auto good = Read("N DEFINITIONS ::= BEGIN\nA ::= INTEGER\nEND\n");
    EXPECT_EQ(good->ReadProblem(), "");
    quorvan::CASN1MOD missing(host_);
    missing.Read_ASN1_Modules("/nonexistent/none.asn1.txt");
    EXPECT_EQ(missing.ReadProblem(),
              "Error : ASN.1 module not read. File not found : /nonexistent/none.asn1.txt");
}

TEST_F(ModuleStore, ImportsAreSkippedToTheirSemicolonWithOneBox) {
    auto store =
        Read(Module("IMPORTS\n  A, B FROM Other { 1 2 }\n  C FROM Third;\nX ::= INTEGER\n"
                    "Y ::= SEQUENCE { x X }"));
    EXPECT_EQ(DefNames(*store), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_TRUE(AnyBoxHolds("IMPORTS skipped up to ';' (from Other, Third)."));
    EXPECT_EQ(store->SkippedStatements(), 1);
}

TEST_F(ModuleStore, TwelveModulesAreKeptAndLinked) {
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "M" + std::to_string(i) +
                " DEFINITIONS ::=\nBEGIN\nA ::= SEQUENCE { b B }\nB ::= INTEGER\nEND\n";
    int16_t result = 0;
    auto store = Read(text, &result);
    EXPECT_EQ(result, -1);
    ASSERT_EQ(store->ModuleCount(), 12);
    store->Verify();
    for (int i = 0; i < 12; ++i) {
        CAsn1Def& a = store->Module(static_cast<std::size_t>(i)).Definition(0);
        EXPECT_EQ(a.SubDef(0).defRefPointer,
                  &store->Module(static_cast<std::size_t>(i)).Definition(1))
            << i;
    }
}

TEST_F(ModuleStore, LaterDefinitionOfANameWinsAndTheCacheFollowsAdditions) {
    auto store = Read(Module("X ::= INTEGER\nX ::= BOOLEAN"));
    CAsn1Def* found = nullptr;
    ASSERT_EQ(store->FindDefinitionByDefName("X", found, 0), -1);
    EXPECT_EQ(found->DefTag.Asn1Type, "BOOLEAN");
    CAsn1Def* again = nullptr;
    ASSERT_EQ(store->FindDefinitionByDefName("X", again, 0), -1);
    EXPECT_EQ(again, found);
    CAsn1Def* none = nullptr;
    EXPECT_EQ(store->FindDefinitionByDefName("Nothing", none, 0), 0);
    EXPECT_EQ(none, nullptr);

    // A definition read after a lookup is the one found next.
    auto two = std::make_unique<quorvan::CASN1MOD>(host_);
    two->Read_ASN1_Modules(WriteFile("a.ASN1.txt", Module("X ::= INTEGER")));
    ASSERT_EQ(two->FindDefinitionByDefName("X", found, 0), -1);
    EXPECT_EQ(found->DefTag.Asn1Type, "INTEGER");
    // The same store reads on: the module of the first file is complete, so
    // the second file's definitions go to module 1; module 0 gets no more.
    // Within one module, a value assignment's lookup sees the later type.
    auto three = Read(Module("T ::= INTEGER (0..7)\nv T ::= 1\nT ::= INTEGER (0..3)\nw T ::= 2"));
    CAsn1Def& w = three->Module(0).Definition(3);
    EXPECT_EQ(w.DefTag.SizeMax, "3");
}

TEST_F(ModuleStore, MissingFilePrintsFourLines) {
    quorvan::CASN1MOD store(host_);
    EXPECT_EQ(store.Read_ASN1_Modules("  " + (folder_ / "none.ASN1.txt").string() + " "), 0);
    EXPECT_EQ(host_.Text(), "\r\nCan not interpret ASN.1\r\nFile not found : " +
                                (folder_ / "none.ASN1.txt").string() + "\r\n\r\n");
}

TEST_F(ModuleStore, ObjectIdentifierRecordsGrowAndKnowTheDialogueSyntax) {
    std::string body;
    for (int i = 0; i < 14; ++i)
        body +=
            "id" + std::to_string(i) + " OBJECT IDENTIFIER ::= { 1 " + std::to_string(i) + " }\n";
    body +=
        "dialogue-as-id OBJECT IDENTIFIER ::=\n { ccitt recommendation q 773 as(1) "
        "dialogue-as(1) version1(1) }\nA ::= INTEGER";
    auto store = Read(Module(body));
    const auto& oids = store->Module(0).InternalOIDs();
    ASSERT_EQ(oids.size(), 15u);
    EXPECT_EQ(oids[3].strOIDText, "{ 1 3 }");
    EXPECT_EQ(oids[14].strOIDHex, "00118605010101");
    EXPECT_EQ(store->FindExportedOID("00118605010101"), -1);
    EXPECT_EQ(store->FindExportedOID("0011860501010"), 0);
    // Other values are encoded from their arcs: numbers, names with their
    // numbers and the names fixed for the top arcs.
    const struct {
        const char* value;
        const char* hex;
    } values[] = {
        {"{ itu-t recommendation q 773 as(1) dialogue-as(1) version1(1) }", "00118605010101"},
        {"{ itu-t (0) identified-organization (4) etsi (0) 0 1 0 }", "0400000100"},
        {"{ 1 3 6 1 }", "2B0601"},
        {"{ joint-iso-itu-t remote-operations(4) 5 }", "5405"},
        {"{ itu-t unknownName 1 }", ""},
        {"{ id-base 1 }", ""},
    };
    for (const auto& v : values) {
        auto one = Read(Module(std::string("x OBJECT IDENTIFIER ::= ") + v.value + "\nA ::= NULL"));
        ASSERT_EQ(one->Module(0).InternalOIDs().size(), 1u) << v.value;
        EXPECT_EQ(one->Module(0).InternalOIDs()[0].strOIDHex, v.hex) << v.value;
    }
}

TEST_F(ModuleStore, OverlongStatementIsReportedAndDropped) {
    std::string body = "X ::= SEQUENCE {\n";
    for (int line = 0; line < 110; ++line) {
        for (int i = 0; i < 100; ++i) body += "a" + std::to_string(line * 100 + i) + " INTEGER, ";
        body += "\n";
    }
    body += "z INTEGER }\nY ::= INTEGER";
    auto store = Read(Module(body));
    EXPECT_TRUE(AnyBoxHolds("32767 tokens or more is not read"));
    const auto names = DefNames(*store);
    EXPECT_EQ(std::find(names.begin(), names.end(), "X"), names.end());
}

TEST_F(ModuleStore, UnbalancedBracketsAtTheEndShowOneBox) {
    Read("N DEFINITIONS ::=\nBEGIN\nX ::= SEQUENCE { a INTEGER\n");
    ASSERT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_NE(ui_.Boxes()[0].text.find("Error : Opening"), std::string::npos);
}

TEST_F(ModuleStore, SettingsOfTheUser) {
    quorvan::CASN1MOD store(host_);
    EXPECT_EQ(store.Get_User(), "");
    store.Set_User("TT");
    store.Set_UserApp("XX");
    EXPECT_EQ(store.Get_User(), "TT");
    EXPECT_EQ(store.Get_UserApp(), "XX");
    store.SetOpenType(-1);
    EXPECT_EQ(store.GetOpenType(0), -1);
    EXPECT_EQ(store.GetOpenType(0), 0);
    EXPECT_EQ(store.GetReportAsn1BerInterpreterError(), -1);
    store.SetReportAsn1BerInterpreterError(0);
    EXPECT_EQ(store.GetReportAsn1BerInterpreterError(), 0);
}

TEST(SpaceAssignment, GivesTheAssignmentBlanks) {
    EXPECT_EQ(quorvan::SpaceAssignment("A::=INTEGER"), "A ::= INTEGER");
    EXPECT_EQ(quorvan::SpaceAssignment("A ::=INTEGER"), "A ::= INTEGER");
    EXPECT_EQ(quorvan::SpaceAssignment("A::= INTEGER"), "A ::= INTEGER");
    EXPECT_EQ(quorvan::SpaceAssignment("A ::= B::=C"), "A ::= B::=C");
}

}  // namespace
