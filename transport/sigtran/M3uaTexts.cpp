#include "transport/sigtran/M3uaTexts.h"

#include "framework/ValueText.h"

namespace quorvan {

namespace {

constexpr ValueText kClassNames[] = {
    {0, "MGMT"}, {1, "TransferMSG"}, {2, "SSNM"}, {3, "ASPSM"}, {4, "ASPTM"}, {9, "RKM"},
};

constexpr ValueText kClassTexts[] = {
    {0, "Management (MGMT) Messages"},
    {1, "Transfer Messages"},
    {2, "SS7 Signalling network Management (SSNM) Messages"},
    {3, "ASP State Maintenance (ASPSM) Messages"},
    {4, "ASP Traffic Maintenance (ASPTM) Messages"},
    {9, "Routing Key Management (RKM) Messages"},
};

// Keyed by class * 256 + type.
constexpr std::int64_t TypeKey(int messageClass, int messageType) {
    return messageClass * 256 + messageType;
}

constexpr ValueText kTypes[] = {
    {TypeKey(0, 0), "Error (ERR)"},
    {TypeKey(0, 1), "Notify (NTFY)"},
    {TypeKey(1, 1), "Payload"},
    {TypeKey(2, 1), "Destination Unavailable(DUNA)"},
    {TypeKey(2, 2), "Destination Available(DAVA)"},
    {TypeKey(2, 3), "Destination State Audit (DAUD)"},
    {TypeKey(2, 4), "Signalling Congestion(SCON)"},
    {TypeKey(2, 5), "Destination User Part Unavailable (DUPU)"},
    {TypeKey(2, 6), "Destination Restricted(DRST)"},
    {TypeKey(3, 1), "ASP Up(ASPUP)"},
    {TypeKey(3, 2), "ASP Down(ASPDN)"},
    {TypeKey(3, 3), "Heartbeat (BEAT)"},
    {TypeKey(3, 4), "ASP Up Acknowledgement (ASPUP ACK)"},
    {TypeKey(3, 5), "ASP Down Acknowledgement (ASPDN ACK)"},
    {TypeKey(3, 6), "Heartbeat Acknowledgement (BEAT ACK)"},
    {TypeKey(4, 1), "ASP Active(ASPAC)"},
    {TypeKey(4, 2), "ASP Inactive(ASPIA)"},
    {TypeKey(4, 3), "ASP Active Acknowledgement (ASPAC ACK)"},
    {TypeKey(4, 4), "ASP Inactive Acknowledgement (ASPIA ACK)"},
    {TypeKey(9, 1), "Registration Request (REG REQ)"},
    {TypeKey(9, 2), "Registration Response (REG RSP)"},
    {TypeKey(9, 3), "Deregistration Request (DEREG REQ)"},
    {TypeKey(9, 4), "Deregistration Response (DEREG RSP)"},
};

constexpr ValueText kTags[] = {
    {0x0004, "Info String (Tag)"},
    {0x0006, "Routing Context (Tag)"},
    {0x0007, "Diagnostic Information (Tag)"},
    {0x0009, "Heartbeat Data (Tag)"},
    {0x000B, "Traffic Mode Type (Tag)"},
    {0x000C, "Error Code (Tag)"},
    {0x000D, "Status (Tag)"},
    {0x0011, "ASP Identifier (Tag)"},
    {0x0012, "Affected Point Code (Tag)"},
    {0x0013, "Correlation ID (Tag)"},
    {0x0200, "Network Appearance (Tag)"},
    {0x0204, "User/Cause (Tag)"},
    {0x0205, "Congestion Indications (Tag)"},
    {0x0206, "Concerned Destination (Tag)"},
    {0x0207, "Routing Key (Tag)"},
    {0x0208, "Registration Result (Tag)"},
    {0x0209, "Deregistration Result (Tag)"},
    {0x020A, "Local-RK-Identifier (Tag)"},
    {0x020B, "Destination Point Code (Tag)"},
    {0x020C, "Service Indicators (Tag)"},
    {0x020E, "Originating Point Code List (Tag)"},
    {0x020F, "Circuit Range (Tag)"},
    {0x0212, "Registration Status (Tag)"},
    {0x0213, "Deregistration Status (Tag)"},
};

}  // namespace

std::string_view M3uaClassName(int messageClass) {
    return LookupText(kClassNames, messageClass, "UNKNOWN");
}

std::span<const ValueText> M3uaClassTexts() {
    return kClassTexts;
}

std::string_view M3uaClassText(int messageClass) {
    return LookupText(kClassTexts, messageClass, kM3uaUnknownClassText);
}

std::string_view M3uaMessageTypeText(int messageClass, int messageType) {
    if (FindValueText(kClassTexts, messageClass) == nullptr) return kM3uaUnknownClassText;
    if (messageType < 0 || messageType > 255) return "Unknown message type";
    return LookupText(kTypes, TypeKey(messageClass, messageType), "Unknown message type");
}

std::string_view M3uaParameterTagText(int tag) {
    return LookupText(kTags, tag);
}

}  // namespace quorvan
