// CAsn1Class: one information-object CLASS with the objects and object sets
// of that class read from the module (the reading side; linking and decoding
// belong to the PER decoder).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "asn1/Asn1Name.h"
#include "framework/Token.h"

namespace quorvan {

class CAsn1Def;
class CAsn1PER;
class CASN1MOD;
struct Asn1LinkIndex;
class Asn1Host;
class CAsn1Class;

// The decoding state of one class within one SEQUENCE: the decoded UNIQUE
// value carries from one class-field component to the next. Each SEQUENCE
// keeps its own, so a nested container of the same class leaves the outer
// one's intact.
struct PerClassState {
    CAsn1Class* cls = nullptr;
    int selectedSet = -1;  // index into Sets(), -1 when none
    std::string uniqueValue;
    bool uniqueDecoded = false;
    int selectedObject = -1;  // index into Objects()
    int scanSlot = 0;         // slot (from 1) where the decoded id was found, 0 none
    std::string emptySet;     // the set selected lists no object (written "{ ... }")
};

class CAsn1Class {
  public:
    struct Field {
        std::string name;         // without "&"
        std::string type;         // empty for a field without type (an open type)
        std::string attr;         // "UNIQUE", "OPTIONAL", "DEFAULT value" or empty
        CAsn1Def* def = nullptr;  // the definition the type names (linking)
    };
    struct SyntaxEntry {
        std::string field;   // the field the "&" reference names
        std::string phrase;  // the words written before it
    };
    // An object's slots and names are module text, shared with the
    // definitions that name the same (a module may hold tens of thousands).
    struct Slot {
        Asn1Name strSlotValue;
        Asn1Name strSlotIdValue;
        CAsn1Def* cSlotDef = nullptr;
        int16_t intSlotField = 0;  // field number, from 1
        int16_t blnSlotDefValid = 0;
    };
    struct ObjectRecord {
        Asn1Name name;  // empty for a record that holds an object set
        Asn1Name id;
        Asn1Name idValue;
        std::vector<Slot> slots;
    };
    struct ObjectSet {
        std::string name;
        int16_t record = 0;     // index into Objects()
        int16_t firstSlot = 0;  // slot numbers from 1
        int16_t lastSlot = 0;
    };

    explicit CAsn1Class(Asn1Host* host);
    ~CAsn1Class();
    CAsn1Class(const CAsn1Class&) = delete;
    CAsn1Class& operator=(const CAsn1Class&) = delete;

    // Reads NAME ::= CLASS { fields } WITH SYNTAX { ... } from the read
    // position after CLASS.
    void SaveClassDefinition(CTOKEN& tokens);
    // Takes an information object or object set of this class.
    int16_t SaveClassObject(CTOKEN& clsToken);
    int16_t SaveClassObjectParameter(std::string_view strWSParType, std::string_view strWSParName);
    std::string GetClassName() const;

    const std::vector<Field>& Fields() const { return fields_; }
    const std::vector<SyntaxEntry>& Syntax() const { return syntax_; }
    const std::vector<ObjectRecord>& Objects() const { return objects_; }
    const std::vector<ObjectSet>& Sets() const { return sets_; }
    // The number (from 1) of the field named so, 0 when none.
    int16_t FieldNumber(std::string_view name) const;

    // The information object whose UNIQUE field holds the number `value`
    // (written as a number, "local:N", or the name of an INTEGER value of
    // the store): its name, and the definition of the type it gives the
    // type field `field` (null when it gives none or the store has no such
    // type). Empty when no object of the class holds the value.
    std::string ObjectWithId(int32_t value, std::string_view field, CASN1MOD& store,
                             CAsn1Def*& type) const;

    // ---- Linking and PER decoding ----
    // Links fields, slots and object ids to the module's definitions. A
    // type field whose value is a built-in type (EXTENSION NULL, TYPE OCTET
    // STRING) gets a definition of that type of its own, whose bounds take
    // the module's constants through the index when one is given.
    void UpdateClassLinksNew(CAsn1Def& cDef, const Asn1LinkIndex* index = nullptr);
    // Selects this class for decoding the field named in strClassAndPara
    // (CLASS.&field), from the object set strInputPara when one is given.
    int16_t FindClassObject(std::string_view strClassAndPara, std::string_view strInputPara,
                            PerClassState& state);
    // Decodes one class-field component of a SEQUENCE.
    int16_t InterPretParaPER(CAsn1Def& cDef, CAsn1PER& cPer, PerClassState& state);

  private:
    int16_t IsSyntaxPhrase(std::string_view text) const;
    void ShowBox(std::string text);
    void ReadInformationObject(CTOKEN& tokens);
    void ReadObjectSet(CTOKEN& tokens);
    static std::string ReadBracedValue(CTOKEN& tokens);
    // Whether the phrase introduces a field without a type (a type field).
    bool IsTypeFieldPhrase(std::string_view phrase) const;
    // The value of a type field that begins with the token: a built-in type
    // with its item list and constraints, as one text.
    static std::string ReadTypeValue(CTOKEN& tokens, const std::string& first);
    CAsn1Def* BuiltinTypeDef(const std::string& text, CASN1MOD& store, const Asn1LinkIndex* index);
    std::string FieldOf(const Slot& slot) const;
    bool IsUnique(int16_t field) const;
    int16_t DecodeWith(CAsn1Def* def, CAsn1PER& cPer);
    int16_t DecodeSlot(const Slot& slot, const std::string& field, CAsn1PER& cPer);
    int16_t DecodeUnmatched(const std::string& field, CAsn1PER& cPer);
    std::string LinkBracedId(const std::string& id);

    Asn1Host* host_;
    std::string strClassName_;
    std::vector<Field> fields_;
    std::vector<SyntaxEntry> syntax_;
    std::vector<ObjectRecord> objects_;
    std::vector<ObjectSet> sets_;
    // Sets written "{ ... }": no entry in sets_, but a container may name them.
    std::vector<std::string> emptySets_;
    // Definitions of the built-in types that objects give as type-field
    // values, one for each text.
    std::vector<std::unique_ptr<CAsn1Def>> builtinDefs_;
};

}  // namespace quorvan
