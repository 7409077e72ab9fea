#include "transport/sigtran/M3uaTexts.h"

#include <array>

namespace quorvan {

namespace {

struct ClassEntry {
    int messageClass;
    std::string_view name;
    std::string_view text;
};

constexpr std::array kClasses{
    ClassEntry{0, "MGMT", "Management (MGMT) Messages"},
    ClassEntry{1, "TransferMSG", "Transfer Messages"},
    ClassEntry{2, "SSNM", "SS7 Signalling network Management (SSNM) Messages"},
    ClassEntry{3, "ASPSM", "ASP State Maintenance (ASPSM) Messages"},
    ClassEntry{4, "ASPTM", "ASP Traffic Maintenance (ASPTM) Messages"},
    ClassEntry{9, "RKM", "Routing Key Management (RKM) Messages"},
};

struct TypeEntry {
    int messageClass;
    int messageType;
    std::string_view text;
};

constexpr std::array kTypes{
    TypeEntry{0, 0, "Error (ERR)"},
    TypeEntry{0, 1, "Notify (NTFY)"},
    TypeEntry{1, 1, "Payload"},
    TypeEntry{2, 1, "Destination Unavailable(DUNA)"},
    TypeEntry{2, 2, "Destination Available(DAVA)"},
    TypeEntry{2, 3, "Destination State Audit (DAUD)"},
    TypeEntry{2, 4, "Signalling Congestion(SCON)"},
    TypeEntry{2, 5, "Destination User Part Unavailable (DUPU)"},
    TypeEntry{2, 6, "Destination Restricted(DRST)"},
    TypeEntry{3, 1, "ASP Up(ASPUP)"},
    TypeEntry{3, 2, "ASP Down(ASPDN)"},
    TypeEntry{3, 3, "Heartbeat (BEAT)"},
    TypeEntry{3, 4, "ASP Up Acknowledgement (ASPUP ACK)"},
    TypeEntry{3, 5, "ASP Down Acknowledgement (ASPDN ACK)"},
    TypeEntry{3, 6, "Heartbeat Acknowledgement (BEAT ACK)"},
    TypeEntry{4, 1, "ASP Active(ASPAC)"},
    TypeEntry{4, 2, "ASP Inactive(ASPIA)"},
    TypeEntry{4, 3, "ASP Active Acknowledgement (ASPAC ACK)"},
    TypeEntry{4, 4, "ASP Inactive Acknowledgement (ASPIA ACK)"},
    TypeEntry{9, 1, "Registration Request (REG REQ)"},
    TypeEntry{9, 2, "Registration Response (REG RSP)"},
    TypeEntry{9, 3, "Deregistration Request (DEREG REQ)"},
    TypeEntry{9, 4, "Deregistration Response (DEREG RSP)"},
};

struct TagEntry {
    int tag;
    std::string_view text;
};

constexpr std::array kTags{
    TagEntry{0x0004, "Info String (Tag)"},
    TagEntry{0x0006, "Routing Context (Tag)"},
    TagEntry{0x0007, "Diagnostic Information (Tag)"},
    TagEntry{0x0009, "Heartbeat Data (Tag)"},
    TagEntry{0x000B, "Traffic Mode Type (Tag)"},
    TagEntry{0x000C, "Error Code (Tag)"},
    TagEntry{0x000D, "Status (Tag)"},
    TagEntry{0x0011, "ASP Identifier (Tag)"},
    TagEntry{0x0012, "Affected Point Code (Tag)"},
    TagEntry{0x0013, "Correlation ID (Tag)"},
    TagEntry{0x0200, "Network Appearance (Tag)"},
    TagEntry{0x0204, "User/Cause (Tag)"},
    TagEntry{0x0205, "Congestion Indications (Tag)"},
    TagEntry{0x0206, "Concerned Destination (Tag)"},
    TagEntry{0x0207, "Routing Key (Tag)"},
    TagEntry{0x0208, "Registration Result (Tag)"},
    TagEntry{0x0209, "Deregistration Result (Tag)"},
    TagEntry{0x020A, "Local-RK-Identifier (Tag)"},
    TagEntry{0x020B, "Destination Point Code (Tag)"},
    TagEntry{0x020C, "Service Indicators (Tag)"},
    TagEntry{0x020E, "Originating Point Code List (Tag)"},
    TagEntry{0x020F, "Circuit Range (Tag)"},
    TagEntry{0x0212, "Registration Status (Tag)"},
    TagEntry{0x0213, "Deregistration Status (Tag)"},
};

const ClassEntry* FindClass(int messageClass) {
    for (const ClassEntry& c : kClasses) {
        if (c.messageClass == messageClass) return &c;
    }
    return nullptr;
}

}  // namespace

std::string_view M3uaClassName(int messageClass) {
    const ClassEntry* c = FindClass(messageClass);
    return c != nullptr ? c->name : "UNKNOWN";
}

std::string_view M3uaClassText(int messageClass) {
    const ClassEntry* c = FindClass(messageClass);
    return c != nullptr ? c->text : "Unknown Messages";
}

std::string_view M3uaMessageTypeText(int messageClass, int messageType) {
    if (FindClass(messageClass) == nullptr) return "Unknown Messages";
    for (const TypeEntry& t : kTypes) {
        if (t.messageClass == messageClass && t.messageType == messageType) return t.text;
    }
    return "Unknown message type";
}

std::string_view M3uaParameterTagText(int tag) {
    for (const TagEntry& t : kTags) {
        if (t.tag == tag) return t.text;
    }
    return {};
}

}  // namespace quorvan
