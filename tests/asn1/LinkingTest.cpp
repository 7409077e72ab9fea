#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/asn1/Asn1Fixture.h"
#include "tests/asn1/Golden.h"

namespace {

using asn1test::Asn1Fixture;
using asn1test::ExpectGolden;
using asn1test::Module;
using quorvan::CAsn1Def;

class Linking : public Asn1Fixture {};

TEST_F(Linking, TypeReferencesAndNamedBounds) {
    const std::string body =
        "A ::= SEQUENCE { b B }\nB ::= INTEGER\nmaxN INTEGER ::= 8\n"
        "L ::= SEQUENCE (SIZE (1..maxN)) OF X\nM ::= OCTET STRING (SIZE (1..maxN))\n"
        "N ::= SEQUENCE (SIZE (1..maxN)) OF SEQUENCE { a X }\nX ::= NULL";
    auto ber = Read(Module(body));
    ber->Verify();
    auto& m = ber->Module(0);
    EXPECT_EQ(m.Definition(0).SubDef(0).defRefPointer, &m.Definition(1));
    EXPECT_EQ(m.Definition(0).SubDef(0).blnReferenced, -1);
    EXPECT_EQ(m.Definition(1).blnReferenced, -1);
    EXPECT_EQ(m.Definition(3).DefTag.SizeMax, "8");
    EXPECT_EQ(m.Definition(4).DefTag.SizeMax, "8");
    EXPECT_EQ(m.Definition(5).DefTag.SizeMax, "maxN");

    auto per = Read(Module(body, "Test DEFINITIONS PER-BASIC-ALIGNED ::="));
    per->Verify();
    EXPECT_EQ(per->Module(0).Definition(5).DefTag.SizeMax, "8");
}

TEST_F(Linking, VerifyLinksPrintout) {
    auto store =
        Read(Module("S ::= SET { a [1] INTEGER, b [1] BOOLEAN, a [2] NULL }\n"
                    "T ::= SEQUENCE { x Missing, y INTEGER, z OPERATION, "
                    "extensionContainer Ext, w C.&id }\nU ::= Gone\n"
                    "D ::= INTEGER\nD ::= BOOLEAN\nD ::= NULL"));
    store->VerifyLinks();
    store->ListNonUniqueASN1Defs("");
    ExpectGolden("verify_links.txt", host_.Text());
}

TEST_F(Linking, NoModulesRead) {
    quorvan::CASN1MOD store(host_);
    EXPECT_EQ(store.VerifyLinks(), -1);
    EXPECT_EQ(store.FullyExpand(), -1);
    EXPECT_EQ(host_.Text(),
              "\r\n\r\nError : Can not verify links. No modules read.\r\n\r\n\r\n"
              "\r\n\r\nError : Can not Fully Expand ASN.1 Module. No modules read.\r\n\r\n\r\n");
}

TEST_F(Linking, FullyExpandPrintoutEndsOnRecursiveTypes) {
    auto store =
        Read(Module("Top ::= [APPLICATION 2] IMPLICIT SEQUENCE { a Inner, b [3] CHOICE "
                    "{ c NULL, d Tree } OPTIONAL }\nInner ::= SEQUENCE { x INTEGER }\n"
                    "Tree ::= SEQUENCE { left Tree OPTIONAL, leaf INTEGER }"));
    store->FullyExpand();
    ExpectGolden("fully_expand.txt", host_.Text());
}

TEST_F(Linking, FullyExpandStopsOnAnExplodingModule) {
    std::string body = "T0 ::= SEQUENCE { a T1, b T1 }\n";
    for (int i = 1; i < 40; ++i)
        body += "T" + std::to_string(i) + " ::= SEQUENCE { a T" + std::to_string(i + 1) + ", b T" +
                std::to_string(i + 1) + " }\n";
    body += "T40 ::= NULL";
    auto store = Read(Module(body));
    host_.SetDiscard(true);
    store->FullyExpand();
    host_.SetDiscard(false);
    SUCCEED();
}

TEST_F(Linking, MarkReferencedListsUnreferencedAndWritesTheCleanModule) {
    const std::string text =
        "Test DEFINITIONS ::=\nBEGIN\n\n"
        "Top ::= SEQUENCE {\n\tcause Cause,\n  list List\n}\n\n"
        "CauseMisc ::= INTEGER\n\n"
        "Cause ::= INTEGER\n\n"
        "Unused ::= SEQUENCE {\n  a INTEGER\n}\n\n"
        "List ::= SEQUENCE (SIZE (1..maxL)) OF Missing\n\n"
        "Spare ::= BOOLEAN\n\n"
        "END\n";
    quorvan::CASN1MOD store(host_);
    const std::string path = WriteFile("unref.ASN1.txt", text);
    ASSERT_EQ(store.Read_ASN1_Modules(path), -1);
    store.MarkReferencedASN1Defs(path);
    ExpectGolden("unreferenced.txt", host_.Text());
    std::ifstream clean(folder_ / "TEMP" / "CLEAN.ASN1.txt", std::ios::binary);
    std::stringstream cleanText;
    cleanText << clean.rdbuf();
    ExpectGolden("clean.ASN1.txt", cleanText.str());
}

}  // namespace
