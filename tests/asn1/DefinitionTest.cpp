#include <gtest/gtest.h>

#include <string>

#include "asn1/Asn1Class.h"
#include "tests/asn1/Asn1Fixture.h"

namespace {

using asn1test::Asn1Fixture;
using asn1test::Module;
using quorvan::CAsn1Def;

class Definitions : public Asn1Fixture {
  protected:
    CAsn1Def& Def(std::size_t i) { return store_->Module(0).Definition(i); }
    void ReadBody(const std::string& body, const std::string& header = "Test DEFINITIONS ::=") {
        store_ = Read(Module(body, header));
    }
    std::unique_ptr<quorvan::CASN1MOD> store_;
};

TEST_F(Definitions, SequenceWithOptionalAndExtensionMarker) {
    ReadBody("X ::= SEQUENCE { a INTEGER, b BOOLEAN OPTIONAL, ... }");
    CAsn1Def& x = Def(0);
    EXPECT_EQ(x.DefName, "X");
    EXPECT_EQ(x.DefTag.Asn1Type, "SEQUENCE");
    EXPECT_EQ(x.DefTag.TagClass, 0);
    EXPECT_EQ(x.DefTag.TagCode, 16);
    ASSERT_EQ(x.SubDefCount(), 3u);
    EXPECT_EQ(x.SubDef(0).VarName, "a");
    EXPECT_EQ(x.SubDef(0).DefTag.TagCode, 2);
    EXPECT_EQ(x.SubDef(0).Get_DefTag_TagCodeClassValid(), -1);
    EXPECT_EQ(x.SubDef(1).DefTag.Asn1Type, "BOOLEAN");
    EXPECT_EQ(x.SubDef(1).DefTag.OptionalFlag, -1);
    EXPECT_EQ(x.SubDef(1).DefTag.TagCode, 1);
    EXPECT_EQ(x.SubDef(2).Get_VarTagType(), "...");
    EXPECT_EQ(x.SubDef(2).DefTag.OptionalFlag, -1);
    EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(Definitions, NestedSequenceKeepsTheOuterComponents) {
    ReadBody("X ::= SEQUENCE { a SEQUENCE { b INTEGER }, c BOOLEAN }");
    CAsn1Def& x = Def(0);
    ASSERT_EQ(x.SubDefCount(), 2u);
    EXPECT_EQ(x.SubDef(0).SubDefCount(), 1u);
    EXPECT_EQ(x.SubDef(1).VarName, "c");
}

TEST_F(Definitions, ImplicitTagsModule) {
    ReadBody(
        "X ::= SEQUENCE { a [0] INTEGER, b [1] IMPLICIT INTEGER, c [APPLICATION 3] EXPLICIT "
        "INTEGER }",
        "Test DEFINITIONS IMPLICIT TAGS ::=");
    const CAsn1Def& a = Def(0).SubDef(0);
    EXPECT_EQ(a.DefTag.ImplicitFlag, -1);
    EXPECT_EQ(a.DefTag.TagClass, 2);
    EXPECT_EQ(a.DefTag.TagCode, 0);
    const CAsn1Def& c = Def(0).SubDef(2);
    EXPECT_EQ(c.DefTag.ImplicitFlag, 0);
    EXPECT_EQ(c.DefTag.blnExplicitFlag, -1);
    EXPECT_EQ(c.DefTag.TagClass, 1);
    EXPECT_EQ(c.DefTag.TagCode, 3);
    EXPECT_TRUE(AnyBoxHolds("already marked as 'IMPLICIT'"));
}

TEST_F(Definitions, ValueAssignments) {
    ReadBody(
        "maxNrOfX INTEGER ::= 16\nProtocolIE-ID ::= INTEGER (0..65535)\n"
        "id-Foo ProtocolIE-ID ::= 3\nflag BOOLEAN ::= TRUE\nother Unknown ::= 4");
    const CAsn1Def& max = Def(0);
    EXPECT_EQ(max.VarName, "maxNrOfX");
    EXPECT_EQ(max.DefTag.Asn1Type, "INTEGER");
    EXPECT_EQ(max.DefTag.strDefValue, "16");
    EXPECT_EQ(max.ValidDefName, 0);
    const CAsn1Def& id = Def(2);
    EXPECT_EQ(id.DefTag.strDefValue, "3");
    EXPECT_EQ(id.DefTag.blnDefValue, -1);
    EXPECT_EQ(id.DefTag.SizeMin, "0");
    EXPECT_EQ(id.DefTag.SizeMax, "65535");
    EXPECT_EQ(Def(3).DefTag.Asn1Type, "BOOLEAN");
    EXPECT_TRUE(
        AnyBoxHolds("Error : CLASS definition not found. DefName also not found. Token = other"));
}

TEST_F(Definitions, NamedValuesAndConstraints) {
    ReadBody(
        "E ::= ENUMERATED { a, b, ... }\n"
        "F ::= ENUMERATED { a(1), b(5), ... }\n"
        "B ::= BIT STRING { first (0), second (1) } (SIZE (8))\n"
        "O ::= OCTET STRING (SIZE (1..maxLen))\n"
        "S ::= SEQUENCE { a NumericString OPTIONAL }\n"
        "C ::= CHARACTER STRING\n"
        "I ::= INTEGER { zero(0), hex(H'1F), big(0x10) } \n"
        "R ::= INTEGER (1 .. 8)\n"
        "Q ::= OCTET STRING (SIZE (4))\n"
        "P ::= OCTET STRING (SIZE (1 ..8))\n");
    const auto& e = Def(0).DefTag;
    EXPECT_EQ(e.GetEnumerationIndexLabel(2), "...");
    EXPECT_EQ(e.Get_EnumValueForValueLabel("..."), "2");
    EXPECT_EQ(e.Get_EnumeratedLabel(1), "b");
    const auto& f = Def(1).DefTag;
    EXPECT_EQ(f.GetEnumerationIndexLabel(2), "...");
    EXPECT_EQ(f.Get_EnumeratedValue(2), 5);
    EXPECT_EQ(f.Get_EnumeratedValuesGiven(), 0);
    const auto& b = Def(2).DefTag;
    EXPECT_EQ(b.Get_BitStringDefinitionLabelCount(), 2);
    EXPECT_EQ(b.SizeMax, "8");
    EXPECT_EQ(b.SizeVarFlag, 0);
    const auto& o = Def(3).DefTag;
    EXPECT_EQ(o.SizeMin, "1");
    EXPECT_EQ(o.SizeMax, "maxLen");
    EXPECT_EQ(o.SizeVarFlag, -1);
    EXPECT_EQ(Def(4).SubDef(0).DefTag.OptionalFlag, -1);
    EXPECT_EQ(Def(5).DefTag.Asn1Type, "CHARACTER STRING");
    const auto& i = Def(6).DefTag;
    EXPECT_EQ(i.Get_IntegerLabel(31), "hex");
    EXPECT_EQ(i.Get_IntegerLabel(16), "big");
    // A range written with blanks is the range, as without them.
    for (std::size_t k : {7u, 9u}) {
        EXPECT_EQ(Def(k).DefTag.SizeMin, "1") << k;
        EXPECT_EQ(Def(k).DefTag.SizeMax, "8") << k;
        EXPECT_EQ(Def(k).DefTag.SizeVarFlag, -1) << k;
    }
    EXPECT_EQ(Def(8).DefTag.SizeMax, "4");
    EXPECT_EQ(Def(8).DefTag.SizeVarFlag, 0);
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

TEST_F(Definitions, ParameterisedTypesAndTableConstraints) {
    std::string body =
        "ProtocolIE-Container {RANAP-PROTOCOL-IES : IEsSetParam} ::= SEQUENCE (SIZE "
        "(0..maxProtocolIEs)) OF ProtocolIE-Field {{IEsSetParam}}\n"
        "P {A : a, B : b, C : c, D : d, E : e, F : f} ::= SEQUENCE { x INTEGER }\n"
        "Field {RANAP-PROTOCOL-IES : IEsSetParam} ::= SEQUENCE { id RANAP-PROTOCOL-IES.&id "
        "({IEsSetParam}), value RANAP-PROTOCOL-IES.&Value ({IEsSetParam}{@id}) }\n"
        "U ::= Many { a, b, c, d, e, {f} }\n";
    ReadBody(body);
    const CAsn1Def& c = Def(0);
    EXPECT_EQ(c.IsParameterised(), -1);
    EXPECT_EQ(c.ParaGovernors(), (std::vector<std::string>{"RANAP-PROTOCOL-IES"}));
    EXPECT_EQ(c.ParaNames(), (std::vector<std::string>{"IEsSetParam"}));
    EXPECT_EQ(c.DefTag.Asn1Type, "SEQUENCE OF");
    EXPECT_EQ(c.Get_VarTagType(), "ProtocolIE-Field");
    EXPECT_EQ(c.InOutParas(), (std::vector<std::string>{"IEsSetParam"}));
    EXPECT_EQ(c.DefTag.SizeMax, "maxProtocolIEs");
    // Formal and actual parameter lists grow past four.
    EXPECT_EQ(Def(1).ParaNames().size(), 6u);
    EXPECT_EQ(Def(3).InOutParas(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    const CAsn1Def& value = Def(2).SubDef(1);
    EXPECT_EQ(value.Get_VarTagType(), "RANAP-PROTOCOL-IES.&Value");
    EXPECT_EQ(value.TableConstraintSet(), "IEsSetParam");
    EXPECT_EQ(value.TableConstraintAt(), "id");
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

TEST_F(Definitions, ReadingErrorsAreBoxes) {
    struct Case {
        const char* body;
        const char* box;
    };
    const Case cases[] = {
        {"X ::= SEQUENCE { a INTEGER OCTET }", "Error : 'OCTET' without 'STRING' token"},
        {"X ::= SEQUENCE { a b INTEGER }", "Error : VarName already set"},
        {"X ::= SEQUENCE { a A B }", "Error : VarTagType already set"},
        {"X ::= UTF8String PrintableString",
         "Error : 'PrintableString' token, definition already marked."},
        {"X ::= INTEGER Real", "Error : 'REAL' token, definition already marked."},
        {"X ::= INTEGER OF", "Error : 'OF' without 'SEQUENCE' or 'SET'"},
        {"X ::= SEQUENCE { a 5 }", "Error : Token Unknown 5"},
        {"X ::= CHOICE SET { a INTEGER }", "Error : 'SET' tokens not preceeded by 'SEQUENCE OF'."},
        {"X ::= ENUMERATED { a(1) b }",
         "Error : Faulty token while reading ENUMERATED definition."},
        {"X ::= INTEGER { a(1) b }", "Error : Faulty token while reading INTEGER definition."},
        {"X ::= BIT STRING { a(1) b }",
         "Error : Faulty token while reading 'BIT STRING' definition."},
        {"X ::= BIT STRING DEFAULT", "Error : Unknown token DEFAULT while storing BIT STRING"},
        {"X ::= ANY DEFINED WITH", "Error : While reading 'DEFINED BY' definition."},
        {"X ::= SEQUENCE { a INTEGER, ... , ... B }", "Error : VarTagType already set"},
        {"P {A a} ::= SEQUENCE { x INTEGER }", "Error : ':' not found in parameterized definition"},
    };
    for (const auto& c : cases) {
        ui_.ClearBoxes();
        ReadBody(c.body);
        EXPECT_TRUE(AnyBoxHolds(c.box)) << c.body;
    }
}

TEST_F(Definitions, ItuTcapOperationsAreIntegers) {
    store_ = Read(Module("op OPERATION ::= localValue 5"), nullptr, "ITUTCAP");
    EXPECT_EQ(Def(0).DefTag.Asn1Type, "INTEGER");
    EXPECT_EQ(Def(0).DefTag.TagCode, 2);
}

TEST_F(Definitions, DefaultValues) {
    ReadBody(
        "X ::= SEQUENCE { a INTEGER DEFAULT 5, b SEQUENCE { c INTEGER } DEFAULT { c 1 }, "
        "d BOOLEAN DEFAULT FALSE }");
    ASSERT_EQ(Def(0).SubDefCount(), 3u);
    EXPECT_EQ(Def(0).SubDef(0).DefTag.strDefaultValue, " 5");
    EXPECT_EQ(Def(0).SubDef(1).DefTag.strDefaultValue, "{c1}");
    EXPECT_EQ(Def(0).SubDef(2).DefTag.strDefaultValue, " FALSE");
    EXPECT_EQ(Def(0).SubDef(2).DefTag.OptionalFlag, -1);
}

TEST_F(Definitions, ReportAsn1ErrorLogsAndAsksWhileReportingIsOn) {
    class ReportingHost : public quorvan::BasicAsn1Host {
      public:
        using BasicAsn1Host::BasicAsn1Host;
        bool GetReportError() const override { return true; }
        int32_t GetInputLineNumber() const override { return 12; }
        void LogError(std::string_view text) override { logged.emplace_back(text); }
        std::vector<std::string> logged;
    };
    ReportingHost host(ui_);
    quorvan::CASN1MOD store(host);
    CAsn1Def def;
    def.refParentCAsn1Mod = &store;
    def.ReportAsn1Error("Error : X.", "Def", "id", "");
    ASSERT_EQ(host.logged.size(), 1u);
    EXPECT_EQ(host.logged[0],
              "Error : X.\r\n\r\nDefinition Name : Def\r\n\r\nIdentifier : id\r\n\r\nInput Line "
              "Number : 12");
    ASSERT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_EQ(ui_.Boxes()[0].defaultAnswer, platform::BoxAnswer::No);
    EXPECT_EQ(ui_.Boxes()[0].text, host.logged[0] + "\r\n\r\nReport each error ?");
    // The batch default No switches the boxes off; the log goes on.
    def.ReportAsn1Error("Error : Y.", "", "", "");
    EXPECT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_EQ(host.logged.size(), 2u);
}

TEST_F(Definitions, TagQueriesFollowReferencesAndEndOnRecursion) {
    ReadBody("A ::= B\nB ::= [3] INTEGER\nL ::= SEQUENCE { n N }\nN ::= M\nM ::= N");
    store_->Verify();
    EXPECT_EQ(Def(0).Get_DefTag_TagCode(), 3);
    EXPECT_EQ(Def(0).Get_DefTag_TagClass(), 2);
    EXPECT_EQ(Def(0).Get_DefTagAsn1Type(), "INTEGER");
    ui_.ClearBoxes();
    EXPECT_EQ(Def(3).Get_DefTag_TagCode(), 0);
}

}  // namespace
