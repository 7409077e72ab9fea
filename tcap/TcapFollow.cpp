#include "tcap/TcapFollow.h"

#include <optional>

#include "asn1/BerText.h"
#include "tcap/TcapAsn1Seam.h"

namespace quorvan {

namespace {

// One BER element: its tag octet, its contents [first, end) and the octet
// after it (after the end-of-contents octets of an indefinite length).
struct Tlv {
    std::uint8_t tag = 0;
    std::size_t first = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    bool Constructed() const { return (tag & 0x20) != 0; }
};

constexpr int kDepthLimit = 24;

// The element at `at`, within `limit`: one-octet tags only, definite lengths
// of up to four octets, indefinite lengths on constructed elements.
// Elements inside a definite length are checked with `deep` only (the
// message is checked once, as a whole, before its parts are read).
bool ReadTlv(std::span<const std::uint8_t> o, std::size_t at, std::size_t limit, Tlv& t, int depth,
             bool deep = true) {
    if (depth > kDepthLimit || limit > o.size() || at + 2 > limit) return false;
    t.tag = o[at];
    if (t.tag == 0 || (t.tag & 0x1F) == 0x1F) return false;
    const std::uint8_t first = o[at + 1];
    std::size_t p = at + 2;
    if (first < 0x80) {
        t.first = p;
        t.end = p + first;
    } else if (first == 0x80) {
        if (!t.Constructed()) return false;
        t.first = p;
        for (;;) {
            if (p + 2 <= limit && o[p] == 0 && o[p + 1] == 0) {
                t.end = p;
                t.next = p + 2;
                return true;
            }
            Tlv child;
            if (!ReadTlv(o, p, limit, child, depth + 1)) return false;
            p = child.next;
        }
    } else {
        const int count = first & 0x7F;
        if (count > 4 || p + static_cast<std::size_t>(count) > limit) return false;
        std::size_t length = 0;
        for (int k = 0; k < count; ++k) length = length << 8 | o[p++];
        t.first = p;
        t.end = p + length;
    }
    if (t.end > limit) return false;
    t.next = t.end;
    if (deep && t.Constructed()) {
        // Every element inside must be well formed too.
        for (std::size_t q = t.first; q < t.end;) {
            Tlv child;
            if (!ReadTlv(o, q, t.end, child, depth + 1)) return false;
            q = child.next;
        }
    }
    return true;
}

// The elements inside a constructed element, one after the other.
class Inside {
  public:
    Inside(std::span<const std::uint8_t> o, const Tlv& outer)
        : o_(o), at_(outer.first), end_(outer.end) {}
    // The next element; none at the end (or when it is not well formed:
    // Failed() tells).
    std::optional<Tlv> Next() {
        if (at_ >= end_) return std::nullopt;
        Tlv t;
        if (!ReadTlv(o_, at_, end_, t, 1, false)) {
            failed_ = true;
            at_ = end_;
            return std::nullopt;
        }
        at_ = t.next;
        return t;
    }
    // The next element, of the tag given; none (and Failed) otherwise.
    std::optional<Tlv> Expect(std::uint8_t tag) {
        std::optional<Tlv> t = Next();
        if (!t || t->tag != tag) {
            failed_ = true;
            return std::nullopt;
        }
        return t;
    }
    bool AtEnd() const { return at_ >= end_; }
    bool Failed() const { return failed_; }

  private:
    std::span<const std::uint8_t> o_;
    std::size_t at_;
    std::size_t end_;
    bool failed_ = false;
};

std::string ContentsHex(std::span<const std::uint8_t> o, const Tlv& t) {
    std::string text;
    AppendHexOctets(text, o.subspan(t.first, t.end - t.first));
    return text;
}

// A primitive element of 1 to `longest` octets.
bool ShortPrimitive(const std::optional<Tlv>& t, std::size_t longest) {
    return t && !t->Constructed() && t->end > t->first && t->end - t->first <= longest;
}

// The dialogue portion's object identifier of a structured dialogue
// (0.0.17.773.1.1.1): with any other the interpretation reads no dialogue
// and no component.
constexpr std::string_view kDialogueAsId = "00118605010101";

class Planner {
  public:
    Planner(std::span<const std::uint8_t> o, std::string_view user,
            std::vector<TcapFollowCall>& calls)
        : o_(o), user_(user), calls_(calls) {}

    bool Plan() {
        Tlv message;
        if (!ReadTlv(o_, 0, o_.size(), message, 0) || message.next != o_.size()) return false;
        const char* type = message.tag == 0x62   ? "Begin"
                           : message.tag == 0x64 ? "End"
                           : message.tag == 0x65 ? "Continue"
                                                 : nullptr;
        if (type == nullptr) return false;
        std::optional<Tlv> otid, dtid, dialogue, components;
        int stage = 0;
        Inside parts(o_, message);
        while (std::optional<Tlv> t = parts.Next()) {
            const int at = t->tag == 0x48   ? 1
                           : t->tag == 0x49 ? 2
                           : t->tag == 0x6B ? 3
                           : t->tag == 0x6C ? 4
                                            : 0;
            if (at <= stage) return false;
            stage = at;
            (at == 1 ? otid : at == 2 ? dtid : at == 3 ? dialogue : components) = t;
        }
        if (parts.Failed()) return false;
        const bool begin = message.tag == 0x62, end = message.tag == 0x64;
        if (otid.has_value() == end || dtid.has_value() == begin) return false;
        if ((otid && !ShortPrimitive(otid, 4)) || (dtid && !ShortPrimitive(dtid, 4))) return false;

        Save("DefaultOID", std::string(user_));
        Save("MsgType", type);
        if (otid) Save("OtID", ContentsHex(o_, *otid));
        if (dtid) Save("DtID", ContentsHex(o_, *dtid));
        if (dialogue && !PlanDialogue(*dialogue)) return false;
        if (components && !PlanComponents(*components)) return false;
        Save("CleanUp", "");
        return true;
    }

  private:
    void Save(const char* item, std::string value) {
        calls_.push_back({false, item, std::move(value)});
    }
    void Ask(const char* item) { calls_.push_back({true, item, {}}); }

    // EXTERNAL { dialogue-as-id, [0] AARQ or AARE } without user information.
    bool PlanDialogue(const Tlv& portion) {
        Inside outer(o_, portion);
        const std::optional<Tlv> external = outer.Expect(0x28);
        if (!external || !outer.AtEnd()) return false;
        Inside ext(o_, *external);
        const std::optional<Tlv> asId = ext.Expect(0x06);
        const std::optional<Tlv> single = ext.Expect(0xA0);
        if (!asId || !single || !ext.AtEnd() || ContentsHex(o_, *asId) != kDialogueAsId)
            return false;
        Inside wrapped(o_, *single);
        const std::optional<Tlv> pdu = wrapped.Next();
        if (!pdu || !wrapped.AtEnd() || (pdu->tag != 0x60 && pdu->tag != 0x61)) return false;
        Inside fields(o_, *pdu);
        std::optional<Tlv> field = fields.Next();
        if (field && field->tag == 0x80) field = fields.Next();
        if (!field || field->tag != 0xA1) return false;
        Inside acName(o_, *field);
        const std::optional<Tlv> oid = acName.Expect(0x06);
        if (!ShortPrimitive(oid, 16) || !acName.AtEnd()) return false;
        if (pdu->tag == 0x61) {
            // AARE: the result and its source's diagnostic, one integer each.
            const std::optional<Tlv> result = fields.Expect(0xA2);
            const std::optional<Tlv> diagnostic = fields.Expect(0xA3);
            if (!result || !diagnostic || !OneInteger(*result)) return false;
            Inside source(o_, *diagnostic);
            const std::optional<Tlv> which = source.Next();
            if (!which || !source.AtEnd() || (which->tag != 0xA1 && which->tag != 0xA2) ||
                !OneInteger(*which))
                return false;
        }
        if (!fields.AtEnd() || fields.Failed()) return false;
        Save("OID", ContentsHex(o_, *asId));
        Save("DefaultOID", std::string(user_));
        Save("OID", ContentsHex(o_, *oid));
        return true;
    }

    bool OneInteger(const Tlv& t) {
        Inside in(o_, t);
        return ShortPrimitive(in.Expect(0x02), 4) && in.AtEnd();
    }

    // Invoke, ReturnResult (last) and ReturnError with local codes.
    bool PlanComponents(const Tlv& portion) {
        Inside list(o_, portion);
        while (std::optional<Tlv> c = list.Next()) {
            Inside in(o_, *c);
            const std::optional<Tlv> invokeId = in.Expect(0x02);
            if (!ShortPrimitive(invokeId, 1)) return false;
            if (c->tag == 0xA1) {
                const std::optional<Tlv> code = in.Expect(0x02);
                if (!ShortPrimitive(code, 1)) return false;
                Save("CompType", "Invoke");
                Save("InvokeID", ContentsHex(o_, *invokeId));
                Save("OpCode", ContentsHex(o_, *code));
                Ask("OpCodeLabel");
            } else if (c->tag == 0xA2) {
                Save("CompType", "ReturnResult");
                Save("InvokeID", ContentsHex(o_, *invokeId));
                if (in.AtEnd()) continue;
                const std::optional<Tlv> result = in.Expect(0x30);
                if (!result || !in.AtEnd()) return false;
                Inside body(o_, *result);
                const std::optional<Tlv> code = body.Expect(0x02);
                if (!ShortPrimitive(code, 1)) return false;
                Save("OpCode", ContentsHex(o_, *code));
                Ask("OpCodeLabel");
                if (!Parameter(body)) return false;
                continue;
            } else if (c->tag == 0xA3) {
                const std::optional<Tlv> code = in.Expect(0x02);
                if (!ShortPrimitive(code, 1)) return false;
                Save("CompType", "ReturnError");
                Save("InvokeID", ContentsHex(o_, *invokeId));
                Save("ErrorCode", ContentsHex(o_, *code));
                Ask("ErrorCodeLabel");
            } else {
                return false;
            }
            if (!Parameter(in)) return false;
        }
        return !list.Failed();
    }

    // At most one element left: the component's parameter, handed to the
    // TCAP user's modules.
    bool Parameter(Inside& in) {
        if (in.AtEnd()) return true;
        if (!in.Next() || !in.AtEnd() || in.Failed()) return false;
        Ask("UserComponent");
        return true;
    }

    std::span<const std::uint8_t> o_;
    std::string_view user_;
    std::vector<TcapFollowCall>& calls_;
};

}  // namespace

bool PlanTcapFollow(std::span<const std::uint8_t> octets, std::string_view user,
                    std::vector<TcapFollowCall>& calls) {
    calls.clear();
    if (user != "MAP" && user != "INAP" && user != "CAP" && user != "MOVRIN") return false;
    if (Planner(octets, user, calls).Plan()) return true;
    calls.clear();
    return false;
}

bool FollowTcapMessage(DecodeContext& ctx, std::span<const std::uint8_t> octets,
                       std::string_view user) {
    thread_local std::vector<TcapFollowCall> calls;
    if (!PlanTcapFollow(octets, user, calls)) return false;
    for (const TcapFollowCall& call : calls) {
        if (!call.query) {
            FollowTcapSave(call.item, call.value);
        } else if (call.item == "UserComponent") {
            FollowTcapUserComponent(ctx);
        } else {
            FollowTcapQuery(ctx, call.item);
        }
    }
    return true;
}

}  // namespace quorvan
