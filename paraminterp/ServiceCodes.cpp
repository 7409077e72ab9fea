// MAP service codes and options: supplementary-service codes, bearer-service
// and teleservice codes, supplementary-service status and forwarding
// options. Each reads the first octet of the value; which tables and layouts
// apply depends on the MAP version of the dialogue (the program host's
// answer).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/ValueText.h"
#include "paraminterp/ValueDecoders.h"
#include "paraminterp/ValueFields.h"
#include "script/ScriptHost.h"

namespace quorvan {
namespace {

// ---- Supplementary-service codes ----

constexpr ValueText kSsCodes[] = {
    {0x00, "allSS"},
    {0x10, "allLineIdentificationSS"},
    {0x11, "clip"},
    {0x12, "clir"},
    {0x13, "colp"},
    {0x14, "colr"},
    {0x15, "mci"},
    {0x18, "allNameIdentificationSS"},
    {0x19, "cnap"},
    {0x20, "allForwardingSS"},
    {0x21, "cfu"},
    {0x24, "cd"},
    {0x28, "allConditionalForwardingSS"},
    {0x29, "cfb"},
    {0x2A, "cfnry"},
    {0x2B, "cfnrc"},
    {0x30, "allCallOfferingSS"},
    {0x31, "ect"},
    {0x32, "mah"},
    {0x40, "allCallCompletionSS"},
    {0x41, "cw"},
    {0x42, "hold"},
    {0x43, "ccbs-A"},
    {0x44, "ccbs-B"},
    {0x50, "allMultiPartySS"},
    {0x51, "multiPTY"},
    {0x60, "allCommunityOfInterest-SS"},
    {0x61, "cug"},
    {0x70, "allChargingSS"},
    {0x71, "aoc(info)"},
    {0x72, "aoc(chg)"},
    {0x80, "allAdditionalInfoTransferSS"},
    {0x81, "uus1"},
    {0x82, "uus2"},
    {0x83, "uus3"},
    {0x90, "allBarringSS"},
    {0x91, "barringOfOutgoingCalls"},
    {0x92, "baoc"},
    {0x93, "boic"},
    {0x94, "boicExHC"},
    {0x99, "barringOfIncomingCalls"},
    {0x9A, "baic"},
    {0x9B, "bicRoam"},
    {0xA0, "allCallPrioritySS"},
    {0xA1, "emlpp"},
    {0xB0, "allLCSPrivacyException"},
    {0xB1, "universal"},
    {0xB2, "callrelated"},
    {0xB3, "callunrelated"},
    {0xB4, "plmnoperator"},
    {0xC0, "allMOLR-SS"},
    {0xC1, "basicSelfLocation"},
    {0xC2, "autonomousSelfLocation"},
    {0xC3, "transferToThirdParty"},
    {0xF0, "allPLMN-specificSS"},
};
constexpr std::string_view kSsUnknown = "ss-unknown";

// ---- Bearer-service and teleservice codes (MAP-BS-Code, MAP-TS-Code) ----

constexpr ValueText kBearerServices[] = {
    {0x00, "allBearerServices"},
    {0x10, "allDataCDA-Services"},
    {0x11, "dataCDA-300bps"},
    {0x12, "dataCDA-1200bps"},
    {0x13, "dataCDA-1200-75bps"},
    {0x14, "dataCDA-2400bps"},
    {0x15, "dataCDA-4800bps"},
    {0x16, "dataCDA-9600bps"},
    {0x17, "general-dataCDA"},
    {0x18, "allDataCDS-Services"},
    {0x1A, "dataCDS-1200bps"},
    {0x1C, "dataCDS-2400bps"},
    {0x1D, "dataCDS-4800bps"},
    {0x1E, "dataCDS-9600bps"},
    {0x1F, "general-dataCDS"},
    {0x20, "allPadAccessCA-Services"},
    {0x21, "padAccessCA-300bps"},
    {0x22, "padAccessCA-1200bps"},
    {0x23, "padAccessCA-1200-75bps"},
    {0x24, "padAccessCA-2400bps"},
    {0x25, "padAccessCA-4800bps"},
    {0x26, "padAccessCA-9600bps"},
    {0x27, "general-padAccessCA"},
    {0x28, "allDataPDS-Services"},
    {0x2C, "dataPDS-2400bps"},
    {0x2D, "dataPDS-4800bps"},
    {0x2E, "dataPDS-9600bps"},
    {0x2F, "general-dataPDS"},
    {0x30, "allAlternateSpeech-DataCDA"},
    {0x38, "allAlternateSpeech-DataCDS"},
    {0x40, "allSpeechFollowedByDataCDA"},
    {0x48, "allSpeechFollowedByDataCDS"},
    {0x50, "allDataCircuitAsynchronous"},
    {0x58, "allDataCircuitSynchronous "},  // the program's own form, with its blank
    {0x60, "allAsynchronousServices"},
    {0x68, "allSynchronousServices"},
    {0xD0, "allPLMN-specificBS"},
};
constexpr std::string_view kBearerServiceUnknown = "bearerService-unknown";

constexpr ValueText kTeleservices[] = {
    {0x00, "allTeleservices"},
    {0x10, "allSpeechTransmissionServices"},
    {0x11, "telephony"},
    {0x12, "emergencyCalls"},
    {0x20, "allShortMessageServices"},
    {0x21, "shortMessageMT-PP"},
    {0x22, "shortMessageMO-PP"},
    {0x60, "allFacsimileTransmissionServices"},
    {0x61, "facsimileGroup3AndAlterSpeech"},
    {0x62, "automaticFacsimileGroup3"},
    {0x63, "facsimileGroup4"},
    {0x70, "allDataTeleservices"},
    {0x80, "allTeleservices-ExeptSMS"},  // the program's own spelling
    {0x90, "allVoiceGroupCallServices"},
    {0x91, "voiceGroupCall"},
    {0x92, "voiceBroadcastCall"},
    {0xD0, "allPLMN-specificTS"},
};
constexpr std::string_view kTeleserviceUnknown = "teleService-unknown";

// ---- Supplementary-service status and forwarding options ----

constexpr std::size_t kStatusWidth = 12;
constexpr std::size_t kOptionsWidth = 33;

constexpr ValueText kQuiescent[] = {{0, "Not queiscent"}, {1, "Queiscent"}};
constexpr ValueText kProvisioned[] = {{0, "Not provisioned"}, {1, "Provisioned"}};
constexpr ValueText kRegistered[] = {{0, "Not registered"}, {1, "Registered"}};
constexpr ValueText kActive[] = {{0, "Not active"}, {1, "Active"}};

// Version 1: two-bit notification fields, 3 has no meaning.
constexpr ValueText kNotificationTwoBits[] = {
    {0, "no notification"}, {1, "notification"}, {2, "notification"}};
constexpr ValueText kNotification[] = {{0, "no notification"}, {1, "notification"}};
constexpr ValueText kRedirectingPresentation[] = {{0, "no presentation"}, {1, "presentation"}};
constexpr ValueText kForwardingReason[] = {
    {0, "ms not reachable"}, {1, "ms busy"}, {2, "no reply"}, {3, "unconditional"}};
constexpr ValueText kForwardingReasonV3[] = {
    {0, "ms not reachable"},
    {1, "ms busy"},
    {2, "no reply"},
    {3,
     "unconditional when used in a SRI Result, or call deflection when used in a RCH "
     "Argument"},
};
constexpr std::string_view kSpare = "spare";

// The first octet of the value when its two digits are upper-case hex; codes
// are compared as the upper-case hex the ASN.1 engine gives.
std::optional<std::uint8_t> FirstOctet(std::string_view value) {
    if (value.size() < 2) return std::nullopt;
    int octet = 0;
    for (const char c : value.substr(0, 2)) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        octet = octet * 16 + digit;
    }
    return static_cast<std::uint8_t>(octet);
}

// The name of a code; the PLMN-specific codes `first`+1 to `first`+15 are
// the prefix and the code's last hex digit.
std::string CodeName(std::optional<std::uint8_t> code, std::span<const ValueText> rows,
                     std::uint8_t plmnSpecific, std::string_view prefix, std::string_view unknown) {
    if (!code) return std::string(unknown);
    if (*code > plmnSpecific && *code <= (plmnSpecific | 0x0F)) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        return std::string(prefix) + kDigits[*code & 0x0F];
    }
    return std::string(LookupText(rows, *code, unknown));
}

std::string Field(std::string_view label, std::size_t width, std::uint8_t octet, int from, int to,
                  std::span<const ValueText> rows) {
    const int value = (octet >> from) & ((1 << (to - from + 1)) - 1);
    return BitFieldLine(label, width, octet, from, to, LookupText(rows, value));
}

std::string SpareField(std::string_view label, std::size_t width, std::uint8_t octet, int from,
                       int to) {
    return BitFieldLine(label, width, octet, from, to, kSpare);
}

// The MAP versions whose basic-service tables, status and options layouts
// are known.
bool KnownLayoutVersion(int version) {
    return version >= 1 && version <= 3;
}

// The first octet as bits (either case of hex); 0 for an empty value.
std::uint8_t FirstOctetBits(std::string_view value) {
    const auto octets = ValueOctets(value.substr(0, 2));
    return octets.empty() ? 0 : octets[0];
}

}  // namespace

void DecodeSsCode(const ParameterValue& v) {
    const int version = v.host.GetMapVersion();
    if (version == 5) {
        v.ctx.Printer().PrintPlain("");
    } else if (version >= 1 && version <= 4) {
        v.ctx.Printer().PrintPlain(
            CodeName(FirstOctet(v.value), kSsCodes, 0xF0, "plmn-specificSS-", kSsUnknown));
    } else {
        v.ctx.Printer().PrintPlain(kSsUnknown);
    }
}

void DecodeBearerServiceCode(const ParameterValue& v) {
    if (!KnownLayoutVersion(v.host.GetMapVersion())) {
        v.ctx.Printer().PrintPlain(kBearerServiceUnknown);
        return;
    }
    v.ctx.Printer().PrintPlain(CodeName(FirstOctet(v.value), kBearerServices, 0xD0,
                                        "plmn-specificBS-", kBearerServiceUnknown));
}

void DecodeTeleserviceCode(const ParameterValue& v) {
    if (!KnownLayoutVersion(v.host.GetMapVersion())) {
        v.ctx.Printer().PrintPlain(kTeleserviceUnknown);
        return;
    }
    v.ctx.Printer().PrintPlain(CodeName(FirstOctet(v.value), kTeleservices, 0xD0,
                                        "plmn-specificTS-", kTeleserviceUnknown));
}

void DecodeSsStatus(const ParameterValue& v) {
    const int version = v.host.GetMapVersion();
    if (!KnownLayoutVersion(version)) return;
    const std::uint8_t octet = FirstOctetBits(v.value);
    constexpr std::size_t w = kStatusWidth;
    v.ctx.Printer().PrintPlain(SpareField("Spare", w, octet, 4, 7));
    v.ctx.Printer().PrintPlain(version == 3 ? Field("Q bit", w, octet, 3, 3, kQuiescent)
                                            : SpareField("Spare", w, octet, 3, 3));
    v.ctx.Printer().PrintPlain(Field("P bit", w, octet, 2, 2, kProvisioned));
    v.ctx.Printer().PrintPlain(Field("R bit", w, octet, 1, 1, kRegistered));
    v.ctx.Printer().PrintPlain(Field("A bit", w, octet, 0, 0, kActive));
}

void DecodeForwardingOptions(const ParameterValue& v) {
    const int version = v.host.GetMapVersion();
    if (!KnownLayoutVersion(version)) return;
    const std::uint8_t octet = FirstOctetBits(v.value);
    constexpr std::size_t w = kOptionsWidth;
    if (version == 1) {
        v.ctx.Printer().PrintPlain(
            Field("notification to forwarding party", w, octet, 6, 7, kNotificationTwoBits));
        v.ctx.Printer().PrintPlain(
            Field("notification to calling party", w, octet, 4, 5, kNotificationTwoBits));
    } else {
        v.ctx.Printer().PrintPlain(
            Field("notification to forwarding party", w, octet, 7, 7, kNotification));
        v.ctx.Printer().PrintPlain(version == 3 ? Field("redirecting presentation", w, octet, 6, 6,
                                                        kRedirectingPresentation)
                                                : SpareField("spare", w, octet, 6, 6));
        v.ctx.Printer().PrintPlain(
            Field("notification to calling party", w, octet, 5, 5, kNotification));
        v.ctx.Printer().PrintPlain(SpareField("spare", w, octet, 4, 4));
    }
    v.ctx.Printer().PrintPlain(Field("forwarding reason", w, octet, 2, 3,
                                     version == 3 ? std::span<const ValueText>(kForwardingReasonV3)
                                                  : std::span<const ValueText>(kForwardingReason)));
    v.ctx.Printer().PrintPlain(SpareField("spare", w, octet, 0, 1));
}

}  // namespace quorvan
