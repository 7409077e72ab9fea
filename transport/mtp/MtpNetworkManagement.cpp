#include "transport/mtp/MtpNetworkManagement.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "framework/DecodeContext.h"
#include "framework/FieldPrinter.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"
#include "transport/mtp/Mtp3Common.h"

namespace quorvan {

namespace {

constexpr std::string_view kIndent1 = " ";
constexpr std::string_view kIndent2 = "  ";
constexpr std::string_view kIndent3 = "   ";

// Fields that follow H0/H1. The ANSI ones after kSlc share the SLC octet.
enum class Field : std::uint8_t {
    kNone,
    kSlc,              // ANSI: bits 0-3 of the first field octet
    kFsn7,             // ITU-T changeover
    kFsn24,            // ITU-T extended changeover
    kAnsiFsn,          // ANSI changeover, after the SLC
    kAnsiFsnExtended,  // ANSI extended changeover, after the SLC
    kChangeback,       // ITU-T
    kAnsiChangeback,   // after the SLC
    kDataLink,         // ITU-T, 12 bits
    kAnsiDataLink,     // after the SLC, 14 bits
    kDpc,              // affected destination
    kDpcMemberFirst,   // ANSI UPU: member-cluster-network
    kCongestion,       // TFC
    kUserPart,         // UPU
    kUnavailability,   // UPU, ITU-T
};

using Fields = std::array<Field, 3>;
constexpr Fields kNoFields{Field::kNone, Field::kNone, Field::kNone};

struct Message {
    int h1;
    std::string_view name;
    std::string_view ituValue;   // value prefix of the ITU-T decoder; empty: ANSI only
    std::string_view ansiValue;  // value prefix of the ANSI decoder
    Fields itu;
    Fields ansi;
};

struct Group {
    int h0;
    std::string_view ituName;
    std::string_view ansiName;
    std::string_view value;  // value prefix of the group line
    std::span<const Message> messages;
};

constexpr Fields kSlcOnly{Field::kSlc, Field::kNone, Field::kNone};
constexpr Fields kDpcOnly{Field::kDpc, Field::kNone, Field::kNone};

constexpr std::array kChangeover{
    Message{1,
            "Changeover order signal",
            "COO : H1 = ",
            "COO : H1 = ",
            {Field::kFsn7},
            {Field::kSlc, Field::kAnsiFsn}},
    Message{2,
            "Changeover acknowledgement",
            "COA : H1 = ",
            "COA : H1 = ",
            {Field::kFsn7},
            {Field::kSlc, Field::kAnsiFsn}},
    Message{3,
            "Extended changeover order signal",
            "XCO : H1 = ",
            "XCO : H1 = ",
            {Field::kFsn24},
            {Field::kSlc, Field::kAnsiFsnExtended}},
    Message{4,
            "Extended changeover acknowledgement",
            "XCA : H1 = ",
            "XCA : H1 = ",
            {Field::kFsn24},
            {Field::kSlc, Field::kAnsiFsnExtended}},
    Message{5,
            "Changeback declaration signal",
            "CBD : H1 = ",
            "CBD : H1 = ",
            {Field::kChangeback},
            {Field::kSlc, Field::kAnsiChangeback}},
    Message{6,
            "Changeback acknowledgement",
            "CBA : H1 = ",
            "CBA : H1 = ",
            {Field::kChangeback},
            {Field::kSlc, Field::kAnsiChangeback}},
};

constexpr std::array kEmergency{
    Message{1, "Emergency changeover order signal", "ECO : H1 = ", "ECO : H1 = ", kNoFields,
            kSlcOnly},
    Message{2, "Emergency changeover acknowledgement", "ECA : H1 = ", "ECA : H1 = ", kNoFields,
            kSlcOnly},
};

constexpr std::array kFlowControl{
    Message{1, "Signalling route set congestion test message",
            "RCT : H1 = ", "RCT : H1 = ", kNoFields, kNoFields},
    Message{2,
            "Transfer controlled signal",
            "TFC : H1 = ",
            "TFC : H1 = ",
            {Field::kDpc, Field::kCongestion},
            {Field::kDpc, Field::kCongestion}},
};

constexpr std::array kTransfer{
    Message{1, "Transfer prohibited signal", "TFP : H1 = ", "TFP : H1 = ", kDpcOnly, kDpcOnly},
    Message{2, "Transfer-cluster prohibited signal", "", "TCP : H1 = ", kNoFields, kDpcOnly},
    Message{3, "Transfer restricted signal", "TFR : H1 = ", "TFR : H1 = ", kDpcOnly, kDpcOnly},
    Message{4, "Transfer-cluster restricted signal", "", "TCR : H1 = ", kNoFields, kDpcOnly},
    Message{5, "Transfer allowed signal", "TFA : H1 = ", "TFA : H1 = ", kDpcOnly, kDpcOnly},
    Message{6, "Transfer-cluster allowed signal", "", "TCA : H1 = ", kNoFields, kDpcOnly},
};

constexpr std::array kRouteSetTest{
    Message{1, "RSM for prohibited destination", "RST : H1 = ", "RSP : H1 = ", kDpcOnly, kDpcOnly},
    Message{2, "RSM for restricted destination ( national option)",
            "RSR : H1 = ", "??? : H1 = ", kDpcOnly, kDpcOnly},
    Message{3, "RSM for prohibited cluster", "", "RCP : H1 = ", kNoFields, kDpcOnly},
    Message{4, "RSM for restricted cluster", "", "RCR : H1 = ", kNoFields, kDpcOnly},
};

constexpr std::array kInhibit{
    Message{1, "Link inhibit signal", "LIN : H1 = ", "LIN : H1 = ", kNoFields, kSlcOnly},
    Message{2, "Link uninhibit signal", "LUN : H1 = ", "LUN : H1 = ", kNoFields, kSlcOnly},
    Message{3, "Link inhibited acknowledgement signal", "LIA : H1 = ", "LIA : H1 = ", kNoFields,
            kSlcOnly},
    Message{4, "Link uninhibited acknowledgement signal", "LUA : H1 = ", "LUA : H1 = ", kNoFields,
            kSlcOnly},
    Message{5, "Link inhibit denied signal", "LID : H1 = ", "LID : H1 = ", kNoFields, kSlcOnly},
    Message{6, "Link force uninhibit signal", "LFU : H1 = ", "LFU : H1 = ", kNoFields, kSlcOnly},
    Message{7, "Link local inhibit test signal", "LLT : H1 = ", "LLT : H1 = ", kNoFields, kSlcOnly},
    Message{8, "Link remote inhibit test signal", "LRT : H1 = ", "LRT : H1 = ", kNoFields,
            kSlcOnly},
};

constexpr std::array kRestart{
    Message{1, "Traffic Restart Allowed signal", "TRA : H1 = ", "TRA : H1 = ", kNoFields,
            kNoFields},
    Message{2, "Traffic Restart Waiting Signal", "", "TRW : H1 = ", kNoFields, kNoFields},
};

constexpr Fields kItuDataLink{Field::kDataLink, Field::kNone, Field::kNone};
constexpr Fields kAnsiDataLink{Field::kSlc, Field::kAnsiDataLink, Field::kNone};
constexpr std::array kDataLinkOrder{
    Message{1, "Data Link Connection Order message", "DLC : H1 = ", "DLC : H1 = ", kItuDataLink,
            kAnsiDataLink},
    Message{2, "Connection Successful signal", "CSS : H1 = ", "CSS : H1 = ", kItuDataLink,
            kAnsiDataLink},
    Message{3, "Connection not Successful signal", "CNS : H1 = ", "CNS : H1 = ", kItuDataLink,
            kAnsiDataLink},
    Message{4, "Connection not Possible signal", "CNP : H1 = ", "CNP : H1 = ", kItuDataLink,
            kAnsiDataLink},
};

constexpr std::array kUserPartFlow{
    Message{1,
            "User part unavailable signal",
            "UPU : H1 = ",
            "UPU : H1 = ",
            {Field::kDpc, Field::kUserPart, Field::kUnavailability},
            {Field::kDpcMemberFirst, Field::kUserPart, Field::kNone}},
};

constexpr std::array kGroups{
    Group{1, "Change over and change back message group",
          "Change over and change back message group", "CHM : H0 = ", kChangeover},
    Group{2, "Emergency change over message group", "Emergency change over message group",
          "ECM : H0 = ", kEmergency},
    Group{3, "Signalling traffic flow control message group",
          "Signalling traffic flow control message group", "FCM : H0 = ", kFlowControl},
    Group{4, "Transfer prohibited, transfer allowed message group",
          "Transfer prohibited, transfer allowed message group", "TFM : H0 = ", kTransfer},
    Group{5, "Signalling route set test message group", "Signalling route set test message group",
          "RSM : H0 = ", kRouteSetTest},
    Group{6, "MIM Management Inhibiting message group", "MIM Management Inhibiting message group",
          "H0 = ", kInhibit},
    Group{7, "Traffic Restart Allowed message group", "Traffic Restart message group",
          "TRM : H0 = ", kRestart},
    Group{8, "Signalling data link connection order message group",
          "Signalling data link connection order message group", "DLM : H0 = ", kDataLinkOrder},
    Group{10, "UFC User part flow control message group",
          "UFC User part flow control message group", "H0 = ", kUserPartFlow},
};

constexpr std::array<std::string_view, 4> kUnavailabilityTexts{
    ", Unknown", ", Unequipped remote user", ", Inaccessible remote user", ", Spare"};

std::string Dec(long long value) {
    return std::to_string(value);
}

// How the affected destination is laid out for a decoder and layout.
enum class Destination : std::uint8_t {
    kItu14,      // two octets, 14 bits, decimal
    kJapan16,    // two octets, 16 bits, decimal
    kThreeOctet  // third-second-first octet
};

struct Walk {
    DecodeContext& ctx;
    bool ansi;
    Destination destination;
    // The field octets, from the one after H0/H1 to the end of the SIF.
    OctetView fields;
};

int Octet(const OctetView& v, int offset) {
    return v.ReadAt(offset).value_or(0);
}

int Bits(const OctetView& v, int offset, int lowBit, int width) {
    return static_cast<int>(v.Bits(offset, lowBit, width));
}

int DestinationOctets(Destination d) {
    return d == Destination::kThreeOctet ? 3 : 2;
}

// Prints one field; false when the message ended before it.
bool PrintField(Walk& w, Field field) {
    DecodeContext& ctx = w.ctx;
    const OctetView& v = w.fields;
    const int dOctets = DestinationOctets(w.destination);
    // Whether the field octets reach the octet `last`.
    auto need = [&](int last) { return SifHolds(ctx, v, last, kIndent3); };
    switch (field) {
        case Field::kNone:
            return true;
        case Field::kSlc:
            if (!need(0)) return false;
            ctx.Printer().PrintLine(kIndent3, "SLC", "SLC = " + Dec(Bits(v, 0, 0, 4)));
            return true;
        case Field::kFsn7:
            if (!need(0)) return false;
            quorvan::PrintField(ctx.Printer(), v, kIndent3,
                                {0, 0, 6, "FSN, Forward sequence number ( for buffer retieval)"},
                                {.lead = "FSN = ", .join = FieldJoin::kNone});
            return true;
        case Field::kFsn24: {
            if (!need(2)) return false;
            const long long fsn = Octet(v, 0) + 256LL * Octet(v, 1) + 65536LL * Octet(v, 2);
            ctx.Printer().PrintLine(kIndent3, "FSN, Forward sequence number ( for buffer retieval)",
                                    "FSN = " + Dec(fsn));
            return true;
        }
        case Field::kAnsiFsn: {
            // SLC (4 bits), FSN (7 bits), spare: the FSN takes bits 4-7 of the
            // SLC octet and bits 0-2 of the next.
            if (!need(1)) return false;
            const long long fsn = Bits(v, 0, 4, 4) + 16LL * Bits(v, 1, 0, 3);
            ctx.Printer().PrintLine(kIndent3, "FSN, Forward sequence number for last accepted MSU",
                                    "FSN = " + Dec(fsn));
            return true;
        }
        case Field::kAnsiFsnExtended: {
            // SLC (4 bits), FSN (24 bits), spare (4 bits).
            if (!need(3)) return false;
            const long long fsn = Bits(v, 0, 4, 4) + 16LL * Octet(v, 1) + 4096LL * Octet(v, 2) +
                                  1048576LL * Bits(v, 3, 0, 4);
            ctx.Printer().PrintLine(kIndent3, "FSN, Forward sequence number for last accepted MSU",
                                    "FSN = " + Dec(fsn));
            return true;
        }
        case Field::kChangeback:
            if (!need(0)) return false;
            ctx.Printer().PrintLine(kIndent3, "Changeback code", Dec(Octet(v, 0)));
            return true;
        case Field::kAnsiChangeback: {
            if (!need(1)) return false;
            const int code = Bits(v, 0, 4, 4) + 16 * Bits(v, 1, 0, 4);
            ctx.Printer().PrintLine(kIndent3, "Changeback code", Dec(code));
            return true;
        }
        case Field::kDataLink: {
            if (!need(1)) return false;
            const int id = Octet(v, 0) + 256 * Bits(v, 1, 0, 4);
            ctx.Printer().PrintLine(kIndent3, "Signalling Data Link Identity ( CIC or BIC)",
                                    Dec(id));
            return true;
        }
        case Field::kAnsiDataLink: {
            if (!need(2)) return false;
            const int id = Bits(v, 0, 4, 4) + 16 * Octet(v, 1) + 4096 * Bits(v, 2, 0, 2);
            ctx.Printer().PrintLine(kIndent3, "Signalling Data Link Identity ( CIC or BIC)",
                                    Dec(id));
            return true;
        }
        case Field::kDpc:
        case Field::kDpcMemberFirst: {
            if (!need(dOctets - 1)) return false;
            std::string text;
            if (w.destination == Destination::kItu14) {
                text = Dec(Octet(v, 0) + 256 * Bits(v, 1, 0, 6));
            } else if (w.destination == Destination::kJapan16) {
                text = Dec(Octet(v, 0) + 256 * Octet(v, 1));
            } else {
                const int a = Octet(v, 0);
                const int b = Octet(v, 1);
                const int c = Octet(v, 2);
                text = field == Field::kDpcMemberFirst ? Dec(a) + "-" + Dec(b) + "-" + Dec(c)
                                                       : Dec(c) + "-" + Dec(b) + "-" + Dec(a);
            }
            ctx.Printer().PrintLine(kIndent3, "DPC", "DPC = " + text);
            return true;
        }
        case Field::kCongestion: {
            int level;
            if (w.destination == Destination::kItu14) {
                if (!need(1)) return false;
                level = Bits(v, 1, 6, 2);
            } else {
                if (!need(dOctets)) return false;
                level = Bits(v, dOctets, 0, 2);
            }
            ctx.Printer().PrintLine(kIndent3, "Congestion level", Dec(level));
            return true;
        }
        case Field::kUserPart: {
            if (!need(dOctets)) return false;
            const int userPart = Bits(v, dOctets, 0, 4);
            const std::string_view name =
                w.ansi ? AnsiServiceIndicatorName(userPart) : ItuServiceIndicatorName(userPart);
            ctx.Printer().PrintLine(kIndent3, "User Part",
                                    Dec(userPart) + ", " + std::string(name));
            return true;
        }
        case Field::kUnavailability: {
            if (!need(dOctets)) return false;
            const int cause = Bits(v, dOctets, 4, 4);
            const std::size_t text = cause < 3 ? static_cast<std::size_t>(cause) : 3;
            ctx.Printer().PrintLine(kIndent3, "Unavailability cause",
                                    Dec(cause) + std::string(kUnavailabilityTexts[text]));
            return true;
        }
    }
    return true;
}

// heads: the message from the H0/H1 octet to the end of the SIF.
void DecodeNetworkManagement(DecodeContext& ctx, const OctetView& heads, bool ansi,
                             std::string_view heading, Destination destination) {
    ctx.Printer().SetProtocolName("MTPL3");
    ctx.Printer().PrintLine("", heading, "", 0);
    if (!SifHolds(ctx, heads, 0, kIndent1)) {
        ctx.Printer().SetProtocolName("");
        return;
    }
    OctetView fields = heads.Rest();
    fields.Skip(1);
    Walk w{ctx, ansi, destination, fields};
    const int h0 = Bits(heads, 0, 0, 4);
    const int h1 = Bits(heads, 0, 4, 4);

    const Group* group = nullptr;
    for (const Group& g : kGroups) {
        if (g.h0 == h0) group = &g;
    }
    if (group == nullptr) {
        ctx.Printer().PrintLine(kIndent1, "Unknow message group", "H0 = " + Dec(h0));
        ctx.Printer().SetProtocolName("");
        return;
    }
    ctx.Printer().PrintLine(kIndent1, ansi ? group->ansiName : group->ituName,
                            std::string(group->value) + Dec(h0));

    const Message* message = nullptr;
    for (const Message& m : group->messages) {
        if (m.h1 == h1 && !(ansi ? m.ansiValue : m.ituValue).empty()) message = &m;
    }
    if (message == nullptr) {
        ctx.Printer().PrintLine(kIndent3, "Unknow message type", "H1 = " + Dec(h1));
        ctx.Printer().SetProtocolName("");
        return;
    }
    ctx.Printer().PrintLine(kIndent2, message->name,
                            std::string(ansi ? message->ansiValue : message->ituValue) + Dec(h1));
    for (Field field : ansi ? message->ansi : message->itu) {
        if (!PrintField(w, field)) break;
    }
    ctx.Printer().SetProtocolName("");
}

}  // namespace

void DecodeItuNetworkManagement(DecodeContext& ctx, const OctetView& user) {
    switch (ctx.Message().Get_MTPSCCPType()) {
        case kMtpItu:
            DecodeNetworkManagement(
                ctx, user, false,
                "DATA - ITU-T - Signalling Network Management Messages:", Destination::kItu14);
            return;
        case kMtpJapan: {
            // As in the Japanese test messages, a spare octet precedes H0/H1;
            // Japanese point codes are 16 bits.
            OctetView heads = user.Rest();
            heads.ReadAt(0);  // the spare octet counts as read
            heads.Skip(1);
            DecodeNetworkManagement(
                ctx, heads, false,
                "DATA - Japan - Signalling Network Management Messages:", Destination::kJapan16);
            return;
        }
        case kMtpChina:
            DecodeNetworkManagement(
                ctx, user, false,
                "DATA - China - Signalling Network Management Messages:", Destination::kThreeOctet);
            return;
        default:
            DecodeNetworkManagement(ctx, user, false, "", Destination::kThreeOctet);
            return;
    }
}

void DecodeAnsiNetworkManagement(DecodeContext& ctx, const OctetView& user) {
    DecodeNetworkManagement(
        ctx, user, true,
        "DATA - ANSI - Signalling Network Management Messages:", Destination::kThreeOctet);
}

}  // namespace quorvan
