#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "asn1/Asn1Class.h"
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

// ---- The name index gives the links of the pairwise passes ----

// The links of a definition tree as text: references by the position of
// the definition they name, bounds, actual parameters and marks.
void DumpLinks(quorvan::CASN1Module& m, const CAsn1Def& d, std::string& out) {
    std::ptrdiff_t target = -1;
    for (std::size_t i = 0; i < m.DefinitionCount() && d.ValidDefRefPointer == -1; ++i)
        if (&m.Definition(i) == d.defRefPointer) target = static_cast<std::ptrdiff_t>(i);
    out += d.DefName + "/" + d.VarName + " ref " + std::to_string(target) + " size " +
           d.DefTag.SizeMin + ".." + d.DefTag.SizeMax + " referenced " +
           std::to_string(d.blnReferenced) + " paras";
    for (const auto& p : d.InOutParas()) out += " " + p;
    out += "\n";
    for (std::size_t i = 0; i < d.SubDefCount(); ++i) DumpLinks(m, d.SubDef(i), out);
}

std::string Links(quorvan::CASN1MOD& store) {
    std::string out;
    for (int k = 0; k < store.ModuleCount(); ++k) {
        auto& m = store.Module(static_cast<std::size_t>(k));
        for (std::size_t i = 0; i < m.DefinitionCount(); ++i) {
            DumpLinks(m, m.Definition(i), out);
            const auto* cls = m.Definition(i).ptrCAsn1Class.get();
            if (m.Definition(i).blnClassValid != -1 || !cls) continue;
            for (const auto& record : cls->Objects()) {
                out += " object " + record.name + " " + record.id + "=" + record.idValue + "\n";
                for (const auto& slot : record.slots)
                    out += "  " + slot.strSlotValue + "=" + slot.strSlotIdValue +
                           (slot.cSlotDef ? " linked\n" : "\n");
            }
        }
    }
    return out;
}

// Linking by comparing every definition with every other, each pass in turn.
void LinkPairwise(quorvan::CASN1MOD& store) {
    const int16_t coding = store.GetAsn1CodingType();
    for (int k = 0; k < store.ModuleCount(); ++k) {
        auto& m = store.Module(static_cast<std::size_t>(k));
        const std::size_t n = m.DefinitionCount();
        if (n == 0) continue;
        for (std::size_t a = 0; a < n; ++a) {
            if (m.Definition(a).ValidDefName != -1) continue;
            for (std::size_t c = 0; c < n; ++c)
                m.Definition(c).UpdateDefinitions(m.Definition(a), 0);
        }
        for (std::size_t a = 0; a < n; ++a) {
            auto& def = m.Definition(a);
            if (def.ValidVarName == -1 && def.Get_ValidVarTagType() != -1 &&
                def.DefTag.ValidAsn1Type == -1)
                for (std::size_t c = 0; c < n; ++c) m.Definition(c).UpdateDefinitions(def, -1);
        }
        if (coding != 2 && coding != 3) continue;
        for (std::size_t b = 0; b < n; ++b)
            for (std::size_t c = 0; c < n; ++c) m.Definition(c).UpdateDefLinks(m.Definition(b));
        for (std::size_t b = 0; b < n; ++b) {
            auto& def = m.Definition(b);
            if (def.blnClassValid == -1 && def.ptrCAsn1Class)
                def.ptrCAsn1Class->UpdateClassLinksNew(def);
        }
    }
}

TEST_F(Linking, NameIndexGivesThePairwiseLinksOnTheShippedModules) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(QUORVAN_SOURCE_DIR) / "data" / "ASN1"))
        if (entry.path().string().ends_with(".ASN1.txt")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    // Named bounds that later constants of the same name, or names bound to
    // names, would take again; a reference to a name defined twice.
    files.push_back(
        WriteFile("names.ASN1.txt",
                  Module("A ::= SEQUENCE { b B, l L {lo, 3} }\nB ::= INTEGER\nB ::= BOOLEAN\n"
                         "L {INTEGER : x, INTEGER : y} ::= SEQUENCE (SIZE (x..y)) OF B\n"
                         "S ::= OCTET STRING (SIZE (n..n))\nT ::= OCTET STRING (SIZE (m..n))\n"
                         "n INTEGER ::= 4\nm INTEGER ::= lo\nn INTEGER ::= 5\nlo INTEGER ::= 1",
                         "Names DEFINITIONS PER-BASIC-ALIGNED ::=")));
    for (const auto& file : files) {
        quorvan::CASN1MOD indexed(host_);
        indexed.Read_ASN1_Modules(file.string());
        indexed.Verify();
        quorvan::CASN1MOD pairwise(host_);
        pairwise.Read_ASN1_Modules(file.string());
        LinkPairwise(pairwise);
        EXPECT_EQ(Links(indexed), Links(pairwise)) << file;
    }
}

}  // namespace
