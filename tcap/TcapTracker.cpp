#include "tcap/TcapTracker.h"

#include <algorithm>
#include <tuple>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "platform/UserInterface.h"

namespace quorvan {

// Words compare as views: a string against a literal would compare the
// characters before the lengths.
using namespace std::string_view_literals;

namespace {

constexpr std::int32_t kTableStep = 10;
constexpr std::int32_t kSlotStep = 5;
constexpr std::int64_t kTrackerCeiling = std::int64_t{1} << 47;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void OkBox(DecodeContext& ctx, std::string text) {
    platform::MessageBox box;
    box.text = std::move(text);
    ctx.Reports().ShowMessage(box);
}

std::string Text(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

bool OidPatternMatches(std::string_view pattern, std::string_view oid) {
    if (pattern.size() != oid.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != 'X' && pattern[i] != oid[i]) return false;
    }
    return true;
}

std::int64_t TrackerHexValue(std::string_view hex) {
    const std::string_view t = TrimText(hex);
    std::int64_t value = 0;
    std::int64_t weight = 1;
    for (std::size_t i = t.size(); i-- > 0;) {
        const int d = HexDigit(t[i]);
        if (d < 0) break;
        if (d != 0) {
            if (weight >= kTrackerCeiling) return kTrackerCeiling;
            value += d * weight;
            if (value >= kTrackerCeiling) return kTrackerCeiling;
        }
        if (weight < kTrackerCeiling) weight *= 16;
    }
    return value;
}

CTcapOID::CTcapOID() {
    InitTransactionTable();
}

// ---- Message state ----

void CTcapOID::ResetMessageState() {
    defaultUser_.clear();
    defaultOid_.clear();
    defaultSet_ = false;
    currentOid_.clear();
    currentOidSet_ = false;
    msgType_.clear();
    msgTypeSet_ = false;
    otid_ = "aaaaaa";
    dtid_ = "bbbbbb";
    otidSet_ = false;
    dtidSet_ = false;
    invokeId_ = 0;
    invokeIdSet_ = false;
    opCode_ = 0;
    opCodeSet_ = false;
    errorCode_ = 0;
    errorCodeSet_ = false;
    compType_.clear();
    compTypeSet_ = false;
    baseDir_.clear();
    baseFile_.clear();
    label_.clear();
    version_.clear();
    acUser_.clear();
    acFound_ = false;
    transactionSelected_ = false;
    current_ = 0;
    errorName_.clear();
    errorFound_ = false;
}

void CTcapOID::InitTransactionTable() {
    // Every session starts with this table: the rows are emptied where they
    // are rather than built again, so that a session start allocates nothing
    // once the table has its size.
    static const TcapTransaction empty;
    byOtid_.clear();
    byDtid_.clear();
    // The free list holds numbers of the table only, each once: at the
    // table's first size with every row free it is whole already, and a
    // session that used no more rows than that keeps it as it is.
    const std::size_t rows = static_cast<std::size_t>(kTableStep) + 1;
    if (transactions_.size() != rows || free_.size() != rows - 1) {
        transactions_.resize(rows);
        free_.clear();
        for (std::int32_t k = 1; k <= TransactionTableSize(); ++k) free_.insert(free_.end(), k);
    }
    activity_.assign(rows, ActivityLink{});
    activity_[0] = ActivityLink{0, 0};
    for (TcapTransaction& t : transactions_) {
        t.inUse = false;
        t.oid.clear();
        t.otid = empty.otid;
        t.dtid = empty.dtid;
        t.slots.resize(empty.slots.size());
        for (TcapInvokeSlot& slot : t.slots) {
            slot.state = -1;
            slot.opCode = kTrackerNone;
            slot.invokeId = kTrackerNone;
            slot.oid.clear();
        }
    }
    reportTrackerErrors_ = true;
}

bool CTcapOID::SameTrackingAs(const CTcapOID& o) const {
    const auto message = [](const CTcapOID& t) {
        return std::tie(t.defaultUser_, t.defaultOid_, t.defaultSet_, t.currentOid_,
                        t.currentOidSet_, t.msgType_, t.msgTypeSet_, t.otid_, t.dtid_, t.otidSet_,
                        t.dtidSet_, t.invokeId_, t.invokeIdSet_, t.opCode_, t.opCodeSet_,
                        t.errorCode_, t.errorCodeSet_, t.compType_, t.compTypeSet_, t.baseDir_,
                        t.baseFile_, t.label_, t.version_, t.acUser_, t.acFound_,
                        t.transactionSelected_, t.current_, t.errorName_, t.errorFound_);
    };
    const auto tables = [](const CTcapOID& t) {
        return std::tie(t.duiMap_, t.duiInap_, t.duiCap_, t.pendingDuiPattern_, t.transactions_,
                        t.byOtid_, t.byDtid_, t.free_, t.activity_, t.openLimit_,
                        t.reportTrackerErrors_, t.reportUnknownDirection_);
    };
    return message(*this) == message(o) && tables(*this) == tables(o);
}

void CTcapOID::ClearAllData() {
    ResetMessageState();
    duiMap_.clear();
    duiInap_.clear();
    duiCap_.clear();
    InitTransactionTable();
    reportUnknownDirection_ = true;
}

std::string CTcapOID::GetAcnameApp() const {
    if (acFound_) return acUser_;
    if (defaultSet_) return defaultUser_;
    return {};
}

// ---- Commands ----

void CTcapOID::Save_MsgType(DecodeContext& ctx, std::string_view type) {
    if (msgTypeSet_) {
        OkBox(ctx, "Error : MsgType already set");
        return;
    }
    if (type == "Continue"sv || type == "End"sv || type == "Abort"sv) {
        msgType_ = std::string(type);
        msgTypeSet_ = true;
    } else if (type == "Begin"sv || type == "Unidirectional"sv) {
        if (AllocateTransaction()) {
            msgType_ = std::string(type);
            msgTypeSet_ = true;
        }
    }
}

bool CTcapOID::AllocateTransaction() {
    // The least recently active transactions make room for this one.
    while (OpenTransactionCount() >= openLimit_ && activity_[0].newer > 0) {
        FreeEntry(activity_[0].newer);
    }
    std::int32_t k = 0;
    if (!free_.empty()) {
        k = *free_.begin();
        free_.erase(free_.begin());
    } else {
        k = TransactionTableSize() + 1;
        transactions_.resize(transactions_.size() + static_cast<std::size_t>(kTableStep));
        activity_.resize(transactions_.size());
        for (std::int32_t n = k + 1; n <= TransactionTableSize(); ++n) free_.insert(free_.end(), n);
    }
    current_ = k;
    transactionSelected_ = true;
    transactions_[static_cast<std::size_t>(k)].inUse = true;
    IndexTransaction(k);
    MarkActive(k);
    return true;
}

void CTcapOID::MarkActive(std::int32_t k) {
    if (k < 1) return;
    LeaveActivityOrder(k);
    ActivityLink& ring = activity_[0];
    activity_[static_cast<std::size_t>(k)] = ActivityLink{ring.older, 0};
    activity_[static_cast<std::size_t>(ring.older)].newer = k;
    ring.older = k;
}

void CTcapOID::LeaveActivityOrder(std::int32_t k) {
    ActivityLink& link = activity_[static_cast<std::size_t>(k)];
    if (link.older < 0) return;
    activity_[static_cast<std::size_t>(link.older)].newer = link.newer;
    activity_[static_cast<std::size_t>(link.newer)].older = link.older;
    link = ActivityLink{};
}

void CTcapOID::Set_DefaultOID(std::string_view user) {
    if (!LookupDefaultOid(user)) return;
    defaultSet_ = true;
    defaultUser_ = std::string(user);
}

void CTcapOID::Save_OID(std::string_view oid) {
    bool out = false;
    if (!LookupCurrentOid(oid, out)) return;
    currentOid_ = std::string(oid);
    currentOidSet_ = true;
}

void CTcapOID::Save_CompType(std::string_view type) {
    compType_ = std::string(type);
    compTypeSet_ = true;
}

void CTcapOID::SearchOnId(DecodeContext& ctx, bool fromDtid) {
    const int direction = ctx.Message().Get_MsgDir();
    bool found = false;
    if (direction == 1) {
        found = FindTransaction(dtid_, otid_, dtidSet_, otidSet_, 0);
    } else if (direction == 2) {
        found = FindTransaction(otid_, dtid_, otidSet_, dtidSet_, 0);
    } else if (fromDtid) {
        found = FindTransaction(otid_, dtid_, otidSet_, dtidSet_, -1);
    } else {
        return;
    }
    if (!found) ReportTrackerError(ctx, "Error : Can not find 'Begin Msg' for ");
}

void CTcapOID::Save_Otid(DecodeContext& ctx, std::string_view otid) {
    if (otidSet_) {
        OkBox(ctx, "Error : OtID already set");
        return;
    }
    otid_ = std::string(otid);
    otidSet_ = true;
    if (msgTypeSet_ && msgType_ != "Continue"sv && !transactionSelected_) SearchOnId(ctx, false);
}

void CTcapOID::Save_Dtid(DecodeContext& ctx, std::string_view dtid) {
    if (dtidSet_) {
        OkBox(ctx, "Error : DtID already set");
        return;
    }
    dtid_ = std::string(dtid);
    dtidSet_ = true;
    if (!transactionSelected_) SearchOnId(ctx, true);
}

bool CTcapOID::FindTransaction(std::string_view first, std::string_view second, bool firstSet,
                               bool secondSet, int mode) {
    if (mode != 0 && mode != -1) return false;
    // The lowest entry in use that matches: in mode 0 the first id against
    // the otids and the second against the dtids, in mode -1 either id
    // against either.
    const std::int32_t none = TransactionTableSize() + 1;
    std::int32_t k = none;
    if (firstSet) {
        k = std::min(k, FirstIndexed(byOtid_, first, none));
        if (mode == -1) k = std::min(k, FirstIndexed(byDtid_, first, none));
    }
    if (secondSet) {
        k = std::min(k, FirstIndexed(byDtid_, second, none));
        if (mode == -1) k = std::min(k, FirstIndexed(byOtid_, second, none));
    }
    if (k == none) return false;
    bool out = false;
    const std::string oid = transactions_[static_cast<std::size_t>(k)].oid;
    if (!LookupCurrentOid(oid, out)) return false;
    currentOid_ = oid;
    currentOidSet_ = true;
    current_ = k;
    transactionSelected_ = true;
    MarkActive(k);
    return true;
}

std::int32_t CTcapOID::FirstIndexed(const TransactionIndex& index, std::string_view id,
                                    std::int32_t none) const {
    const auto found = index.find(id);
    if (found == index.end() || found->second.empty()) return none;
    return std::min(none, *found->second.begin());
}

void CTcapOID::IndexTransaction(std::int32_t k) {
    if (k < 1) return;  // entry 0 is never looked for
    const TcapTransaction& t = transactions_[static_cast<std::size_t>(k)];
    byOtid_[t.otid].insert(k);
    byDtid_[t.dtid].insert(k);
}

void CTcapOID::UnindexTransaction(std::int32_t k) {
    if (k < 1) return;
    const TcapTransaction& t = transactions_[static_cast<std::size_t>(k)];
    const auto drop = [k](TransactionIndex& index, const std::string& id) {
        const auto found = index.find(id);
        if (found == index.end()) return;
        found->second.erase(k);
        if (found->second.empty()) index.erase(found);
    };
    drop(byOtid_, t.otid);
    drop(byDtid_, t.dtid);
}

void CTcapOID::Save_InvokeID(std::string_view hex) {
    if (invokeIdSet_) StoreInvokeId();
    invokeId_ = TrackerHexValue(hex);
    invokeIdSet_ = true;
}

void CTcapOID::StoreInvokeId() {
    if (!transactionSelected_) return;
    auto& slots = transactions_[static_cast<std::size_t>(current_)].slots;
    for (auto& slot : slots) {
        if (slot.state == -1) {
            slot.invokeId = invokeId_;
            return;
        }
    }
    const std::size_t first = slots.size();
    slots.resize(slots.size() + static_cast<std::size_t>(kSlotStep));
    slots[first].invokeId = invokeId_;
}

void CTcapOID::CompleteInvokeSlot() {
    if (!transactionSelected_) return;
    auto& slots = transactions_[static_cast<std::size_t>(current_)].slots;
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        TcapInvokeSlot& slot = *it;
        if (slot.state == -1 && slot.invokeId < kTrackerNone) {
            // A complete slot with this id and code already answers every
            // look-up that this one would: it stays free, so that a long
            // transaction (every message without an invoke stores id 0)
            // keeps one slot a pair rather than one a message.
            const bool answered = std::any_of(slots.begin(), it, [&](const TcapInvokeSlot& s) {
                return s.state == 0 && s.invokeId == slot.invokeId && s.opCode == opCode_;
            });
            if (answered) {
                slot = TcapInvokeSlot{};
                return;
            }
            slot.opCode = opCode_;
            slot.state = 0;
            if (currentOidSet_) {
                slot.oid = currentOid_;
            } else if (defaultSet_) {
                slot.oid = defaultOid_;
            }
            return;
        }
    }
}

void CTcapOID::Save_OpCode(std::string_view hex) {
    if (opCodeSet_) CompleteInvokeSlot();
    opCode_ = TrackerHexValue(hex);
    opCodeSet_ = true;
    if (msgType_ == "End"sv && compType_ == "Invoke"sv) {
        StoreInvokeId();
        CompleteInvokeSlot();
    }
}

void CTcapOID::Save_ErrorCode(std::string_view hex) {
    if (errorCodeSet_) return;
    errorCode_ = TrackerHexValue(hex);
    errorCodeSet_ = true;
}

void CTcapOID::StoreTransaction() {
    if (!transactionSelected_) return;
    TcapTransaction& t = transactions_[static_cast<std::size_t>(current_)];
    if (t.inUse) UnindexTransaction(current_);
    t.inUse = true;
    free_.erase(current_);
    if (currentOidSet_) {
        t.oid = currentOid_;
    } else if (defaultSet_) {
        t.oid = defaultOid_;
    }
    t.otid = otid_;
    t.dtid = dtid_;
    IndexTransaction(current_);
    MarkActive(current_);
    StoreInvokeId();
    CompleteInvokeSlot();
}

void CTcapOID::ReleaseTransaction() {
    FreeEntry(current_);
    transactionSelected_ = false;
}

void CTcapOID::FreeEntry(std::int32_t k) {
    TcapTransaction& t = transactions_[static_cast<std::size_t>(k)];
    if (t.inUse) UnindexTransaction(k);
    t.inUse = false;
    if (k >= 1) {
        free_.insert(k);
        LeaveActivityOrder(k);
    }
    t.oid.clear();
    t.otid = "xxxxxx";
    t.dtid = "yyyyyy";
    for (auto& slot : t.slots) slot = TcapInvokeSlot{};
}

void CTcapOID::DoCleanUp(DecodeContext& ctx) {
    const int direction = ctx.Message().Get_MsgDir();
    if (transactionSelected_ && msgTypeSet_) {
        const bool ends = msgType_ == "End"sv || msgType_ == "Abort"sv;
        if (direction == 1) {
            if (msgType_ == "Begin"sv) {
                dtid_ = otid_;
                dtidSet_ = true;
                otid_ = "cccccc";
                otidSet_ = false;
                StoreTransaction();
            } else if (msgType_ == "Continue"sv) {
                std::swap(otid_, dtid_);
                std::swap(otidSet_, dtidSet_);
                StoreTransaction();
            } else if (ends) {
                ReleaseTransaction();
            }
        } else if (direction == 2) {
            if (ends) {
                ReleaseTransaction();
            } else {
                StoreTransaction();
            }
        } else {
            if (msgType_ == "Begin"sv || msgType_ == "Continue"sv) {
                StoreTransaction();
            } else if (ends) {
                ReleaseTransaction();
            }
            if (ctx.Reports().ReportErrors() && ctx.Reports().InputLineNumber() > 0 &&
                reportUnknownDirection_) {
                platform::MessageBox box;
                box.text = "Error : Unknown message direction\n\nInput Line Number = " +
                           std::to_string(ctx.Reports().InputLineNumber()) +
                           "\n\nReport each error ?";
                box.buttons = platform::BoxButtons::YesNo;
                box.icon = platform::BoxIcon::Error;
                box.defaultAnswer = platform::BoxAnswer::No;
                if (ctx.Reports().ShowMessage(box) == platform::BoxAnswer::No) {
                    reportUnknownDirection_ = false;
                }
            }
        }
    }
    ResetMessageState();
}

void CTcapOID::ReportTrackerError(DecodeContext& ctx, std::string_view text) {
    if (!ctx.Reports().ReportErrors() || !reportTrackerErrors_) return;
    std::string box(text);
    if (otidSet_) box += "otid = " + otid_;
    if (dtidSet_) box += (otidSet_ ? ", dtid = " : "dtid = ") + dtid_;
    if (msgTypeSet_) box += "\nCurrent Msg = " + msgType_;
    if (invokeIdSet_) box += "\nCurrent InvokeID = " + Text(invokeId_);
    if (opCodeSet_) box += "\nCurrent OpCode = " + Text(opCode_);
    const int direction = ctx.Message().Get_MsgDir();
    box += "\nMessage Direction = ";
    if (direction == 1) box += "Incoming";
    if (direction == 2) box += "Outgoing";
    box += "\n\nInput Line Number : " + std::to_string(ctx.Reports().InputLineNumber()) +
           "\n\nReport each error?";
    platform::MessageBox b;
    b.text = std::move(box);
    b.buttons = platform::BoxButtons::YesNo;
    b.icon = platform::BoxIcon::Warning;
    b.defaultAnswer = platform::BoxAnswer::No;
    reportTrackerErrors_ = ctx.Reports().ShowMessage(b) != platform::BoxAnswer::No;
}

}  // namespace quorvan
