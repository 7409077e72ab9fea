// The TCAP transaction and invoke tracker: what the ASN.1 interpretation of a
// TCAP message reports (message type, transaction ids, component, invoke id,
// operation and error code, application context), the table of open
// transactions with the invokes sent in each, and the TCAP-user OID table
// that ties application contexts to module folders. One tracker per decoder,
// kept in the TCAP module state; it is a plain value (copyable), so that a
// decoder can be returned to its state after start-up.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

// One row of the TCAP-user OID table.
struct TcapOidRow {
    std::string user;
    std::string pattern;  // OID contents as upper-case hex; "X" matches any one character
    std::string baseDir;
    std::string baseFile;
    std::string label;
    std::string version;
    bool isDefault = false;
};

// Same length, and every character of the pattern that is not "X" equal.
bool OidPatternMatches(std::string_view pattern, std::string_view oid);

// A hex text as a number the way the tracker keeps ids and codes: read from
// the last character leftwards up to the first that is not a hex digit; a
// value wider than 47 bits stays at 2^47, so that it never wraps onto a
// small code.
std::int64_t TrackerHexValue(std::string_view hex);

inline constexpr std::int64_t kTrackerNone = 256;  // no invoke id / operation code

struct TcapInvokeSlot {
    std::int16_t state = -1;  // -1 free, 0 complete
    std::int64_t opCode = kTrackerNone;
    std::int64_t invokeId = kTrackerNone;
    std::string oid;
    bool operator==(const TcapInvokeSlot&) const = default;
};

struct TcapTransaction {
    bool inUse = false;
    std::string oid;
    std::string otid = "yyyyyy";
    std::string dtid = "xxxxxx";
    std::vector<TcapInvokeSlot> slots = std::vector<TcapInvokeSlot>(6);  // count 5: slots 0..5
    std::int32_t SlotCount() const { return static_cast<std::int32_t>(slots.size()) - 1; }
    bool operator==(const TcapTransaction&) const = default;
};

// Transaction ids are looked up as the callers hold them, without a copy.
struct TransactionIdHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
};

// Entries of the transaction table by one of their ids, each id's entries
// in ascending order: the lowest is found, and one is dropped, without a walk
// over the others (a long trace holds thousands of Begins with no dtid yet).
using TransactionIndex =
    std::unordered_map<std::string, std::set<std::int32_t>, TransactionIdHash, std::equal_to<>>;

class CTcapOID {
  public:
    // Transactions kept open at once (":TCAP_OPEN_TRANSACTIONS_MAX"). Traces
    // lose Ends (a capture that dropped frames, dialogues closed without an
    // End, Unidirectional messages that take an entry for good), so a Begin
    // past the limit drops the transaction that has been quiet longest and
    // the table keeps its size on any length of trace; a later message of
    // the dropped transaction finds no Begin. Far above the dialogues that a
    // link keeps open at one time.
    static constexpr std::int32_t kDefaultOpenTransactionLimit = 20000;

    CTcapOID();

    // ---- Commands (SaveTcapValue) ----
    void Save_MsgType(DecodeContext& ctx, std::string_view type);
    void Set_DefaultOID(std::string_view user);
    void Save_OID(std::string_view oid);
    void Save_CompType(std::string_view type);
    void Save_Otid(DecodeContext& ctx, std::string_view otid);
    void Save_Dtid(DecodeContext& ctx, std::string_view dtid);
    void Save_InvokeID(std::string_view hex);
    void Save_OpCode(std::string_view hex);
    void Save_ErrorCode(std::string_view hex);
    void DoCleanUp(DecodeContext& ctx);
    void ClearAllData();

    // ---- Queries (GetTcapValue) ----
    const std::string& GetBaseDirName() const { return baseDir_; }
    const std::string& GetBaseFileName() const { return baseFile_; }
    const std::string& GetTCAPUser() const { return defaultUser_; }
    const std::string& GetVerNum() const { return version_; }
    std::string GetAcnameApp() const;

    // ---- Module files and names of the current component ----
    // The operation module file of the current operation; empty without an
    // operation code or without a current or default row.
    std::string GetASN1ModuleFile();
    // The operation's name, "(", the protocol label, ")".
    std::string GetOpCodeName();
    // What asking for that name changes, without the name.
    void FollowOpCodeName() {
        if (opCodeSet_) GetASN1ModuleFile();
    }
    // The error's name with the operation it answers.
    std::string GetNewErrorCodeName();
    // The module extracted from the errors file for the current error.
    std::string GetNewErrorASN1ModuleFile();
    // The component module of the current component (Invoke, ReturnResult,
    // ReturnError); a box and three printed lines when its source is missing.
    std::string GetASN1ComponentFile(DecodeContext& ctx);
    // What asking for the component module changes, without the module: a
    // message that another worker prints needs the tracker's state only.
    void FollowASN1ComponentFile();
    // The text of a module this tracker wrote (component and extracted error
    // modules live in memory, never on disk); nothing for any other name.
    const std::string* WrittenModule(std::string_view name) const;
    // The same text, shared: one object while the module stays the same.
    std::shared_ptr<const std::string> WrittenModuleText(std::string_view name) const;
    // The name of the module file a TCAP user's operation code has.
    static std::string OperationModuleName(std::string_view baseDir, std::string_view baseFile,
                                           std::int64_t code);
    // "name Type" as "name  ::=  Type" (the blanks kept on both sides).
    static std::string MakeTypeAssignmentLine(std::string_view line);
    // The component module cut from an operation module or an extracted
    // error module; false when the source has no argument, result or
    // parameter line.
    static bool WriteInvokeComponentModule(const std::vector<std::string>& source,
                                           std::vector<std::string>& target);
    static bool WriteReturnResultComponentModule(const std::vector<std::string>& source,
                                                 std::vector<std::string>& target);
    static bool WriteReturnErrorComponentModule(const std::vector<std::string>& source,
                                                std::vector<std::string>& target);
    // The dialogue user-information module for the user word and the
    // object identifier (hex); asks the user when several fit.
    std::string GetDuiAsn1Module(DecodeContext& ctx, std::string_view user, std::string_view oid);
    const std::string& PendingDuiPattern() const { return pendingDuiPattern_; }

    const std::string& ErrorName() const { return errorName_; }
    bool ErrorNameFound() const { return errorFound_; }

    // ---- OID table ----
    void SaveAcnSetup(std::string_view line);
    void SetupOidArraySize();
    bool LookupDefaultOid(std::string_view user);
    bool LookupCurrentOid(std::string_view oid, bool& outFlag);
    void GetOidData(std::vector<std::string>& texts, std::int32_t& size) const;
    void SetDefaultProtocolVersion(std::int32_t source, std::int32_t destination);
    void SetOidFilePath(std::string path) { oidFilePath_ = std::move(path); }
    const std::string& OidFilePath() const { return oidFilePath_; }

    // ---- Read access (the components, the dialogs, tests) ----
    std::int32_t TransactionTableSize() const {
        return static_cast<std::int32_t>(transactions_.size()) - 1;
    }
    std::int32_t OpenTransactionCount() const {
        return TransactionTableSize() - static_cast<std::int32_t>(free_.size());
    }
    // At least 1; a lowered limit drops the transactions above it at the
    // next Begin.
    void SetOpenTransactionLimit(std::int32_t limit) { openLimit_ = std::max(limit, 1); }
    std::int32_t OpenTransactionLimit() const { return openLimit_; }
    const TcapTransaction& Transaction(std::int32_t k) const {
        return transactions_[static_cast<std::size_t>(k)];
    }
    std::int32_t CurrentTransaction() const { return transactionSelected_ ? current_ : 0; }
    const std::string& MsgType() const { return msgType_; }
    const std::string& CurrentOid() const { return currentOid_; }
    bool CurrentOidSet() const { return currentOidSet_; }
    const std::string& DefaultOid() const { return defaultOid_; }
    bool DefaultSet() const { return defaultSet_; }
    const std::string& CompType() const { return compType_; }
    std::int64_t InvokeId() const { return invokeId_; }
    std::int64_t OpCode() const { return opCode_; }
    bool OpCodeSet() const { return opCodeSet_; }
    std::int64_t ErrorCode() const { return errorCode_; }
    bool ErrorCodeSet() const { return errorCodeSet_; }
    const std::string& ProtocolLabel() const { return label_; }
    std::int32_t OidCapacity() const { return oidCapacity_; }
    const std::vector<TcapOidRow>& OidRows() const { return oidRows_; }
    bool ReportTrackerErrors() const { return reportTrackerErrors_; }
    // The same transactions, message state and chosen dialogue modules (the
    // modules kept in memory aside): what a later message would find.
    bool SameTrackingAs(const CTcapOID& other) const;

  private:
    void ResetMessageState();
    void InitTransactionTable();
    bool AllocateTransaction();
    bool FindTransaction(std::string_view first, std::string_view second, bool firstSet,
                         bool secondSet, int mode);
    void StoreInvokeId();
    void CompleteInvokeSlot();
    void StoreTransaction();
    void ReleaseTransaction();
    // Entry k free again: out of the index and the activity order, its ids
    // the placeholders, its slots free.
    void FreeEntry(std::int32_t k);
    // Entry k in use becomes the most recently active (taken into the order
    // when it is not there yet); entry k leaves the order.
    void MarkActive(std::int32_t k);
    void LeaveActivityOrder(std::int32_t k);
    // The index of the transactions in use by their ids: entry k enters it
    // when it is taken into use and leaves it before its ids change or it
    // is released.
    void IndexTransaction(std::int32_t k);
    void UnindexTransaction(std::int32_t k);
    // The first transaction in use (lowest entry) whose id of the index is
    // the id; none is past every entry.
    std::int32_t FirstIndexed(const TransactionIndex& index, std::string_view id,
                              std::int32_t none) const;
    void ReportTrackerError(DecodeContext& ctx, std::string_view text);
    void SearchOnId(DecodeContext& ctx, bool fromDtid);
    void TakeRow(const TcapOidRow& row);
    void TakeWords(const std::vector<std::string>& words);
    bool FileDefaultRow(std::string_view user);
    bool FileCurrentRow(std::string_view oid, bool outFlag);
    bool FindInvokeByOpCode();
    bool FindInvokeById();
    std::string DirFile(std::string_view name) const;

    // Message state.
    std::string defaultUser_;
    std::string defaultOid_;
    bool defaultSet_ = false;
    std::string currentOid_;
    bool currentOidSet_ = false;
    std::string msgType_;
    bool msgTypeSet_ = false;
    std::string otid_ = "aaaaaa";
    std::string dtid_ = "bbbbbb";
    bool otidSet_ = false;
    bool dtidSet_ = false;
    std::int64_t invokeId_ = 0;
    bool invokeIdSet_ = false;
    std::int64_t opCode_ = 0;
    bool opCodeSet_ = false;
    std::int64_t errorCode_ = 0;
    bool errorCodeSet_ = false;
    std::string compType_;
    bool compTypeSet_ = false;
    std::string baseDir_;
    std::string baseFile_;
    std::string label_;
    std::string version_;
    std::string acUser_;
    bool acFound_ = false;
    bool transactionSelected_ = false;
    std::int32_t current_ = 0;
    std::string errorName_;
    bool errorFound_ = false;

    // The dialogue user-information module chosen per user (MAP, INAP, CAP).
    std::string duiMap_;
    std::string duiInap_;
    std::string duiCap_;
    std::string pendingDuiPattern_;

    // Component and extracted error modules by name, as written last.
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> written_;

    // Transactions: entry 0 exists and is never used.
    std::vector<TcapTransaction> transactions_;
    // The entries in use by their otid and by their dtid.
    TransactionIndex byOtid_;
    TransactionIndex byDtid_;
    // The entries not in use (entry 0 aside), lowest first: a Begin takes the
    // lowest without walking the table.
    std::set<std::int32_t> free_;
    // The entries in use from the least to the most recently active (taken,
    // found or stored), a ring through entry 0: entry 0's newer link is the
    // least recently active, its older link the most. An entry out of the
    // ring has both links -1.
    struct ActivityLink {
        std::int32_t older = -1;
        std::int32_t newer = -1;
        bool operator==(const ActivityLink&) const = default;
    };
    std::vector<ActivityLink> activity_;
    std::int32_t openLimit_ = kDefaultOpenTransactionLimit;

    // OID table.
    std::vector<TcapOidRow> oidRows_;
    std::int32_t oidCapacity_ = 0;
    std::string oidFilePath_;

    bool reportTrackerErrors_ = true;
    bool reportUnknownDirection_ = true;
};

}  // namespace quorvan
