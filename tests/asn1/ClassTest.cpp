#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asn1/Asn1Class.h"
#include "tests/asn1/Asn1Fixture.h"

namespace {

using asn1test::Asn1Fixture;
using asn1test::Module;
using quorvan::CAsn1Class;

const char* const kClass =
    "RANAP-PROTOCOL-IES ::= CLASS { &id ProtocolIE-ID UNIQUE, &criticality Criticality, &Value, "
    "&presence Presence } WITH SYNTAX { ID &id CRITICALITY &criticality TYPE &Value PRESENCE "
    "&presence }\n";

class Classes : public Asn1Fixture {
  protected:
    CAsn1Class& ClassOf(quorvan::CASN1MOD& store, std::size_t def = 0) {
        return *store.Module(0).Definition(def).ptrCAsn1Class;
    }
};

TEST_F(Classes, ClassDefinitionFieldsAndSyntax) {
    auto store = Read(Module(kClass));
    ASSERT_EQ(store->Module(0).DefinitionCount(), 1u);
    EXPECT_EQ(store->Module(0).Definition(0).blnClassValid, -1);
    const CAsn1Class& c = ClassOf(*store);
    EXPECT_EQ(c.GetClassName(), "RANAP-PROTOCOL-IES");
    ASSERT_EQ(c.Fields().size(), 4u);
    EXPECT_EQ(c.Fields()[0].attr, "UNIQUE");
    EXPECT_EQ(c.Fields()[0].type, "ProtocolIE-ID");
    EXPECT_EQ(c.Fields()[2].type, "");
    ASSERT_EQ(c.Syntax().size(), 4u);
    EXPECT_EQ(c.Syntax()[0].phrase, "ID");
    EXPECT_EQ(c.Syntax()[1].phrase, "CRITICALITY");
    EXPECT_EQ(c.Syntax()[2].phrase, "TYPE");
    EXPECT_EQ(c.Syntax()[3].phrase, "PRESENCE");
    EXPECT_TRUE(ui_.Boxes().empty()) << BoxTexts().front();
}

TEST_F(Classes, ObjectSetsAndObjects) {
    auto store = Read(Module(
        std::string(kClass) +
        "IEs RANAP-PROTOCOL-IES ::= { { ID id-A CRITICALITY ignore TYPE A PRESENCE optional } | "
        "{ ID id-B CRITICALITY reject TYPE RANAP-PDU PRESENCE mandatory }, ... }\n"
        "Named RANAP-PROTOCOL-IES ::= { id-x | id-y }\n"
        "Empty RANAP-PROTOCOL-IES ::= { ... }\n"
        "obj RANAP-PROTOCOL-IES ::= { ID { procedureCode id-X, ddMode common } CRITICALITY reject "
        "TYPE B PRESENCE optional }\n"
        "A ::= INTEGER"));
    // Objects and sets leave no definition of their own.
    ASSERT_EQ(store->Module(0).DefinitionCount(), 2u);
    const CAsn1Class& c = ClassOf(*store);
    ASSERT_EQ(c.Sets().size(), 1u);
    EXPECT_EQ(c.Sets()[0].name, "IEs");
    const auto& record = c.Objects()[static_cast<std::size_t>(c.Sets()[0].record)];
    ASSERT_EQ(record.slots.size(), 8u);
    EXPECT_EQ(record.slots[0].strSlotValue, "id-A");
    EXPECT_EQ(record.slots[6].strSlotValue, "RANAP-PDU");
    EXPECT_EQ(record.slots[6].intSlotField, 3);
    EXPECT_EQ(c.Sets()[0].firstSlot, 1);
    EXPECT_EQ(c.Sets()[0].lastSlot, 8);
    ASSERT_EQ(c.Objects().size(), 4u);
    EXPECT_EQ(c.Objects()[3].name, "obj");
    EXPECT_EQ(c.Objects()[3].id, "{procedureCode:id-X,ddMode:common}");
}

// A built-in type given as a type field's value is read whole, with its
// second word, items and constraints, and the phrase after it stays a phrase.
// A constraint left open ends with its object.
TEST_F(Classes, BuiltinTypeValuesAreReadWhole) {
    struct Case {
        const char* objects;  // of the set IEs
        std::vector<std::string> types;
        std::vector<std::string> presences;
    };
    const Case cases[] = {
        {"{ ID 1 CRITICALITY ignore TYPE NULL PRESENCE optional }", {"NULL"}, {"optional"}},
        {"{ ID 1 CRITICALITY ignore TYPE OCTET STRING PRESENCE mandatory } | { ID 2 CRITICALITY "
         "ignore TYPE BIT STRING (SIZE (4)) PRESENCE optional }",
         {"OCTET STRING", "BIT STRING (SIZE (4))"},
         {"mandatory", "optional"}},
        {"{ ID 1 CRITICALITY ignore TYPE INTEGER (0..maxA, ...) PRESENCE optional }",
         {"INTEGER (0..maxA, ...)"},
         {"optional"}},
        {"{ ID 1 CRITICALITY ignore TYPE ENUMERATED { a, b (5), ... } PRESENCE conditional }",
         {"ENUMERATED { a, b (5), ... }"},
         {"conditional"}},
        {"{ ID 1 CRITICALITY ignore TYPE INTEGER (0..7 } | { ID 2 CRITICALITY ignore TYPE A ) "
         "PRESENCE optional }",
         {"INTEGER (0..7", "A"},
         {"optional"}},
    };
    for (const auto& c : cases) {
        auto store = Read(Module(std::string(kClass) + "IEs RANAP-PROTOCOL-IES ::= { " + c.objects +
                                 ", ... }\nA ::= INTEGER"));
        const CAsn1Class& cls = ClassOf(*store);
        ASSERT_EQ(cls.Sets().size(), 1u) << c.objects;
        std::vector<std::string> types;
        std::vector<std::string> presences;
        for (const auto& slot :
             cls.Objects()[static_cast<std::size_t>(cls.Sets()[0].record)].slots) {
            if (slot.intSlotField == cls.FieldNumber("Value")) types.push_back(slot.strSlotValue);
            if (slot.intSlotField == cls.FieldNumber("presence"))
                presences.push_back(slot.strSlotValue);
        }
        EXPECT_EQ(types, c.types) << c.objects;
        EXPECT_EQ(presences, c.presences) << c.objects;
    }
}

// A braced UNIQUE id names the part of the id type it sets; when that type
// leads back to itself through references, the checks of a PER module end the
// search with an error box instead of following the circle until the stack
// runs out.
TEST_F(Classes, BracedIdOfATypeThatRefersToItselfEndsWithABox) {
    for (const char* types :
         {"ProtocolIE-ID ::= ProtocolIE-ID", "ProtocolIE-ID ::= A\nA ::= ProtocolIE-ID"}) {
        ui_.ClearBoxes();
        auto store = Read(Module(std::string("IES ::= CLASS { &id ProtocolIE-ID UNIQUE } "
                                             "WITH SYNTAX { ID &id }\n"
                                             "obj IES ::= { ID { procedureCode 1 } }\n") +
                                     types,
                                 "Test DEFINITIONS PER-BASIC-ALIGNED ::="),
                          nullptr, "PER");
        store->Verify();
        store->VerifyLinks();
        const auto texts = BoxTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Error : "), texts.end()) << types;
    }
}

TEST_F(Classes, SyntaxEntryBelongsToTheFieldItNames) {
    auto store = Read(Module(
        "C ::= CLASS { &code INTEGER UNIQUE, &Arg OPTIONAL } WITH SYNTAX { [ARGUMENT &Arg] CODE "
        "&code }\nop C ::= { ARGUMENT Foo CODE 7 }\nA ::= INTEGER"));
    const CAsn1Class& c = ClassOf(*store);
    const auto& slots = c.Objects()[0].slots;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].intSlotField, 2);
    EXPECT_EQ(slots[1].intSlotField, 1);
    EXPECT_EQ(c.Objects()[0].id, "7");
}

TEST_F(Classes, SyntaxAndFieldListsGrow) {
    std::string fields;
    std::string syntax;
    for (int i = 0; i < 9; ++i) {
        fields += std::string(i ? ", " : "") + "&f" + std::to_string(i) + " INTEGER";
        syntax += " F" + std::to_string(i) + " &f" + std::to_string(i);
    }
    auto store = Read(
        Module("BIG ::= CLASS { " + fields + " } WITH SYNTAX {" + syntax + " }\nA ::= INTEGER"));
    EXPECT_EQ(ClassOf(*store).Fields().size(), 9u);
    EXPECT_EQ(ClassOf(*store).Syntax().size(), 9u);
}

// A class is read up to a limit of its tokens; a field whose constraint
// runs past it ends the definition there instead of waiting on it for good.
TEST_F(Classes, FieldRunningPastTheTokenLimitEndsTheDefinition) {
    std::string values = "1";
    for (int i = 0; i < 700; ++i) values += " | 1";
    auto store = Read(Module("LONG ::= CLASS { &a INTEGER, &b INTEGER (" + values +
                             "), &c INTEGER } WITH SYNTAX { A &a B &b C &c }\nX ::= INTEGER"));
    const CAsn1Class& c = ClassOf(*store);
    ASSERT_EQ(c.Fields().size(), 2u);
    EXPECT_EQ(c.Fields()[1].name, "b");
    EXPECT_TRUE(c.Syntax().empty());
}

TEST_F(Classes, SyntaxBracketWithoutOpeningIsReported) {
    Read(Module("C ::= CLASS { &a INTEGER } WITH SYNTAX { A &a ] }\nX ::= INTEGER"));
    EXPECT_TRUE(AnyBoxHolds("Error : CLASS storage, closing ']' without opening '['"));
}

TEST_F(Classes, ClassFieldReferenceNeedsAKnownClass) {
    auto store = Read(Module(std::string(kClass) + "A ::= INTEGER"));
    CAsn1Class* found = nullptr;
    std::string para;
    EXPECT_EQ(store->FindClassObject("OTHER-CLASS.&id", found, para), 0);
    EXPECT_EQ(store->FindClassObject("RANAP-PROTOCOL-IES.&id", found, para), -1);
    EXPECT_EQ(found, store->Module(0).Definition(0).ptrCAsn1Class.get());
}

}  // namespace
