// CASN1MOD, the module store of one user of the ASN.1 engine, and
// CASN1Module, one module of it. The store reads module files (".ASN1.txt")
// statement by statement into definitions, links them, and carries the
// user's settings that the interpreters consult.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "asn1/Asn1Def.h"
#include "framework/Token.h"

namespace quorvan {

class Asn1Host;
class CASN1;
class CAsn1Bin;
class CAsn1PER;
class CASN1MOD;

// An OBJECT IDENTIFIER value assignment of a module.
struct OIDRecord {
    std::string strName;
    std::string strOIDText;
    std::string strOIDHex;
};

class CASN1Module {
  public:
    explicit CASN1Module(CASN1MOD* parent) : refParentCAsn1Mod(parent) {}

    CASN1MOD* refParentCAsn1Mod;

    void UpdateInternalOID(CTOKEN& myToken);
    void SaveToken(CTOKEN& myToken);
    void UpdateDefinitions(int16_t intAsn1Encoding);
    void VerifyLinks();
    void FullyExpand();
    int16_t FindExportedOID(std::string_view strExportedOID) const;
    // BER interpretation through the first definition.
    int16_t StandardInterpretBER(CASN1& asn1Tags, int16_t blnStartFromFirstTag);
    int16_t AutoTagsInterpretBER(CASN1& asn1Tags);
    int16_t InterpretAutoTagBERBinFile(CAsn1Bin& asn1Bin);
    int16_t InterpretStandard(CTagData& inTagdata, CASN1& asn1Tags);
    int16_t SaveClassObject(CTOKEN& clsToken, const CAsn1Def* reading);
    int16_t FindClassObject(std::string_view strClassAndPara, CAsn1Class*& cClass,
                            std::string& strInputPara);
    CAsn1Def* FindDefinitionByDefName(std::string_view name);
    CAsn1Def* FindDefinitionByVarName(std::string_view name);
    void MarkReferencedASN1Defs(const std::string& strInputFileName);
    void ListNonUniqueASN1Defs(const std::string& strInputFileName);
    void SaveMissingDefName(std::string_view strMissingDef);

    std::size_t DefinitionCount() const { return arrDefinitions_.size(); }
    CAsn1Def& Definition(std::size_t i) { return *arrDefinitions_[i]; }
    const std::vector<OIDRecord>& InternalOIDs() const { return arrInternalOID_; }
    const std::vector<std::string>& MissingDefs() const { return arrMissingDefs_; }

  private:
    std::vector<std::unique_ptr<CAsn1Def>> arrDefinitions_;
    // The last definition of each name and of each identifier, found by
    // any text of the name.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using ByName = std::unordered_map<Asn1Name, CAsn1Def*, NameHash, std::equal_to<>>;
    ByName byDefName_;
    ByName byVarName_;
    std::vector<OIDRecord> arrInternalOID_;
    std::vector<std::string> arrMissingDefs_;
};

class CASN1MOD {
  public:
    explicit CASN1MOD(Asn1Host& host);
    ~CASN1MOD();
    CASN1MOD(const CASN1MOD&) = delete;
    CASN1MOD& operator=(const CASN1MOD&) = delete;

    Asn1Host& Host() { return host_; }

    // Reads the file into the store; -1 when it holds a completed module.
    int16_t Read_ASN1_Modules(std::string_view ASN1ModuleFile);
    // Reads module text from a stream as Read_ASN1_Modules reads a file;
    // `name` names it in ReadProblem().
    int16_t ReadModuleStream(std::istream& in, std::string_view name = "module text");
    // After a read: why the store holds no module with a definition (the
    // file, the line and what was expected there), or empty when module 0
    // holds at least one definition.
    std::string ReadProblem();
    // After a read: the errors its boxes reported (a syntax error, a type
    // that could not be stored), as the line of the first one, what it said
    // and how many more there were; empty when there were none. Such a
    // module is read as far as it could be.
    std::string ReadErrors() const;
    int16_t GetReportAsn1BerInterpreterError() const;
    void SetReportAsn1BerInterpreterError(int16_t blnState);

    // Interpretation entry points (the PER one answers 0 until the PER
    // interpreter is in place).
    int16_t NewInterpretBER(CASN1& asn1Tags, int16_t blnStartFromFirstTag);
    int16_t InterpretAutoTagBERBinFile(CAsn1Bin& asn1Bin);
    // EXTERNAL contents: the first module that assigns the OID interprets.
    void InterpretStandard(CTagData& inTagdata, CASN1& asn1Tags);
    int16_t InterpretAsn1PER(CAsn1PER& cPer);

    int16_t Verify();
    int16_t VerifyLinks();
    int16_t FullyExpand();
    int16_t FindExportedOID(std::string_view strExportedOID) const;

    void Set_User(std::string_view user);
    const std::string& Get_User() const { return strAsn1User_; }
    void Set_UserApp(std::string_view app);
    const std::string& Get_UserApp() const { return strAsn1UserApp_; }
    void Set_UserComponent(std::string_view comp) { strCurrComp_ = std::string(comp); }
    const std::string& Get_UserComponent() const { return strCurrComp_; }
    void Set_MapVer(int16_t v) { intMapVersion_ = v; }
    void Set_CapVer(int16_t v) { intCapVersion_ = v; }
    void Set_InapVer(int16_t v) { intInapVersion_ = v; }

    void PrintFullyExpanded(std::string_view strString, int16_t blnPrintNow);
    // Counts one definition expanded; false once the expansion has grown
    // past its limit (types shared many times over multiply the printout).
    bool CountExpansionStep();
    void IncreaseTabFullyExpanded();
    void DecreaseTabFullyExpanded();
    int16_t IsImplicitTag() const { return blnImplicitTags_; }
    int16_t IsAutoTag() const { return blnAutoTags_; }
    int16_t SaveClassObject(CTOKEN& clsToken, const CAsn1Def* reading = nullptr);
    int16_t FindClassObject(std::string_view strClassAndPara, CAsn1Class*& cClass,
                            std::string& strInputPara);
    void SetOpenType(int16_t blnType) { blnOpenType_ = blnType; }
    int16_t GetOpenType(int16_t blnDoNotReset);
    // Cached lookup in module 0 by definition name; the later of two
    // definitions of one name is found.
    int16_t FindDefinitionByDefName(std::string_view strDefName, CAsn1Def*& cDef,
                                    int16_t blnMarkReferenced);
    int16_t FindDefinitionByVarName(std::string_view name, CAsn1Def*& cDef,
                                    int16_t blnMarkReferenced);
    int16_t GetAsn1CodingType() const { return intAsn1Encoding_; }
    void MarkReferencedASN1Defs(const std::string& strInputFileName);
    void ListNonUniqueASN1Defs(const std::string& strInputFileName);
    void SaveMissingDefName(std::string_view strMissingDef);

    // The module being read or completed: modules 0 to ModuleCount() - 1
    // are completed.
    int16_t ModuleCount() const { return intModuleCount_; }
    std::size_t ModuleSlots() const { return arrModules_.size(); }
    CASN1Module& Module(std::size_t i) { return *arrModules_[i]; }
    // Statements the reader dropped (EXPORTS, IMPORTS, MACRO, unread OBJECT
    // statements, over-long statements).
    int32_t SkippedStatements() const { return skippedStatements_; }
    // The module being read: definitions are added to it.
    void DefinitionAdded() { lastDef_ = nullptr; }

  private:
    friend class CASN1Module;
    void ProcessModuleLine(const std::string& text, bool& again);
    void ProcessBodyStatement();
    void CompleteModule();
    // Tagging and coding words of a header statement whose DEFINITIONS is
    // token `definitionsAt`; the next state is the body when "BEGIN" follows
    // "::=", else the wait for "BEGIN".
    void ReadHeaderWords(int definitionsAt);
    CASN1Module& CurrentModule();
    void Skip(bool box, std::string text = {});

    Asn1Host& host_;
    std::string strAsn1User_;
    int16_t blnAsn1UserValid_ = 0;
    std::string strAsn1UserApp_;
    int16_t blnAsn1UserAppValid_ = 0;
    std::string strCurrComp_;
    int16_t intMapVersion_ = 0;
    int16_t intCapVersion_ = 0;
    int16_t intInapVersion_ = 0;
    int16_t blnOpenType_ = 0;
    int16_t intAsn1Encoding_ = 1;
    int16_t blnAutoTags_ = 0;
    int16_t blnImplicitTags_ = 0;
    CTOKEN clsToken_;
    // The words of the statement being read, found so far (see StatementWords).
    struct StatementWords {
        bool assignment = false, semicolon = false, brace = false, of = false, sequence = false,
             set = false, choice = false, enumerated = false, bit = false, cls = false,
             syntax = false;
        uint32_t revision = 0;
        int scanned = 0;
        // Brings the words up to the tokens held: a statement read line by
        // line is scanned once, not again from its start for each line.
        void Update(CTOKEN& t);
    };
    StatementWords words_;
    int16_t intResetCount_ = -1;
    int16_t intReadState_ = 0;
    int16_t intSavedReadState_ = 0;
    std::vector<std::unique_ptr<CASN1Module>> arrModules_;
    int16_t intModuleCount_ = 0;
    std::string strFullyExpandedLine_;
    int16_t intFullyExpandedTab_ = 0;
    std::string strLastDefName_;
    CAsn1Def* lastDef_ = nullptr;
    int32_t skippedStatements_ = 0;
    int64_t expansionSteps_ = 0;
    // Line numbers (from 1) of the reading: the line read, the first line
    // of the statement being built, the header and BEGIN of the module being
    // read, and the END of module 0.
    std::string readName_;
    bool readFileFound_ = true;
    int32_t lineNumber_ = 0;
    int32_t statementLine_ = 0;
    int32_t headerLine_ = 0;
    int32_t beginLine_ = 0;
    int32_t macroLine_ = 0;
    int32_t firstEndLine_ = 0;
    // The boxes of the reading: their count, and the first one with its line.
    int32_t readErrors_ = 0;
    std::string firstReadError_;
};

// Formats a line's "::=" with blanks around it, as the module reader does
// before tokenising.
std::string SpaceAssignment(std::string line);

}  // namespace quorvan
