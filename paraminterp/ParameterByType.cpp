#include "paraminterp/ParameterByType.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/FileOps.h"
#include "framework/QuorvanDecoder.h"
#include "paraminterp/ParaType.h"
#include "paraminterp/ParameterDecoders.h"
#include "paraminterp/ValueDecoders.h"
#include "paraminterp/charging/MovrinCharging.h"
#include "script/CRunScript.h"
#include "script/QuorvanScriptHost.h"

namespace quorvan {
namespace {

constexpr std::string_view WithoutEndBlanks(std::string_view text) {
    return TrimText(text, " ");
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::string Hex2(std::size_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

void PrintText(DecodeContext& ctx, std::string_view line) {
    ctx.Printer().PrintLine("", line, "", 0);
}

// Switches the printer into the tag list for the life of the guard: one
// switch off for each switch on, on every path.
class PrintIntoTagList {
  public:
    PrintIntoTagList(DecodeContext& ctx, CASN1& tagList) : ctx_(ctx), tagList_(tagList) {
        ctx_.Printer().SetPrintToAsn1(&tagList_, -1);
    }
    ~PrintIntoTagList() { ctx_.Printer().SetPrintToAsn1(&tagList_, 0); }
    PrintIntoTagList(const PrintIntoTagList&) = delete;
    PrintIntoTagList& operator=(const PrintIntoTagList&) = delete;

  private:
    DecodeContext& ctx_;
    CASN1& tagList_;
};

// One more nested message for the life of the guard.
class NestedMessage {
  public:
    explicit NestedMessage(DecodeContext& ctx) : depth_(ctx.Module<NestedMessageDepth>().depth) {
        ++depth_;
    }
    ~NestedMessage() { --depth_; }
    NestedMessage(const NestedMessage&) = delete;
    NestedMessage& operator=(const NestedMessage&) = delete;

  private:
    int& depth_;
};

// ---- The built-in decoders ----

void DecodeTbcdString(const ParameterValue& v) {
    PrintText(v.ctx, std::string(v.name) + " : " + TbcdDigits(v.value));
}

void DecodeDecimal(const ParameterValue& v) {
    PrintText(v.ctx, GetHex2DecimalString(v.value));
}

void DecodeSeptetText(const ParameterValue& v) {
    if (v.value.empty()) return;
    PrintText(v.ctx, v.host.SeptetHexToText(v.value));
}

// A value that makes one ISUP parameter or Q.931 element of the given code:
// nothing beyond 255 hex digits or for an odd number of them.
void DecodeAsIsdnPart(const ParameterValue& v, std::string_view code, int protocol) {
    if (v.value.size() > 255 || v.value.size() % 2 != 0) return;
    const std::string part = std::string(code) + Hex2(v.value.size() / 2) + std::string(v.value);
    v.host.DecodeISDNPI(part, protocol, false);
}

void DecodeInCause(const ParameterValue& v) {
    DecodeAsIsdnPart(v, "12", 1);
}

void DecodeInCallingPartysCategory(const ParameterValue& v) {
    DecodeAsIsdnPart(v, "09", 1);
}

void DecodeBearerCapability(const ParameterValue& v) {
    DecodeAsIsdnPart(v, "04", 2);
}

// A BSSAP message when the first octet is 00 or 01, else a DTAP element.
void DecodeBssapOrDtapElement(const ParameterValue& v) {
    if (v.value.starts_with("00") || v.value.starts_with("01")) {
        v.host.DecodeBSS(v.value);
    } else {
        v.host.DecodeBSSIEI(v.value, "GSM-0408");
    }
}

void DecodeSignalInfo(const ParameterValue& v) {
    std::int16_t backwards = -1;
    const std::string protocol = v.tagList.Get_TagValueLabel("protocolId", backwards);
    if (protocol == "gsm-0408" || protocol == "gsm-0806") {
        DecodeBssapOrDtapElement(v);
    } else if (protocol == "ets-300102-1") {
        v.host.DecodeISDNPI(v.value, 2, true);
    } else if (protocol == "q763") {
        v.host.DecodeISDNPI(v.value, 1, true);
    } else {
        backwards = -1;
        const std::string access =
            v.tagList.Get_TagValueLabel("accessNetworkProtocolId", backwards);
        if (access == "ts3G-48006") {
            DecodeBssapOrDtapElement(v);
        } else if (access == "ts3G-25413") {
            v.host.DecodeRanap(0, 0, std::string(v.value));
        }
    }
}

// A value that is a BER message of the module named after the parameter.
void DecodeNestedMessage(const ParameterValue& v) {
    if (v.value.empty() || v.moduleFolder.empty()) return;
    const std::string octets =
        v.keyword == "SEQ-CON" ? "3080" + std::string(v.value) + "0000" : std::string(v.value);
    auto& depth = v.ctx.Module<NestedMessageDepth>().depth;
    CASN1 nested(v.asn1Host);
    nested.StoreStringOctets(octets);
    nested.DecodeBER();
    nested.VerifyBER();
    nested.Set_User("SEQ-CON");
    nested.Set_UserApp("SEQ-CON");
    nested.PrintBER();
    if (depth >= kMaxNestedMessageDepth) {
        PrintText(v.ctx, "WARNING : Nested messages deeper than " +
                             std::to_string(kMaxNestedMessageDepth) +
                             " levels; this one is not interpreted.");
        return;
    }
    const NestedMessage level(v.ctx);
    CASN1MOD store(v.asn1Host);
    const std::string moduleFile = std::string(v.moduleFolder) + std::string(v.name) + ".ASN1.txt";
    if (store.Read_ASN1_Modules(moduleFile) != -1) return;
    store.Verify();
    store.NewInterpretBER(nested, -1);
    nested.PrintInterpretedBER();
}

void RunScriptOfValue(const ParameterValue& v) {
    RunParameterScript(v.ctx, &v.tagList, v.value, v.name, v.labelType);
}

void DecodeCellId(const ParameterValue& v) {
    if (v.host.GetMtp3Standard() == 1) {
        DecodePcsCellId(v);
    } else {
        DecodeGsmCellId(v);
    }
}

void DecodeChargingSignalInfoValue(const ParameterValue& v) {
    DecodeChargingSignalInfo(v.ctx, v.host, v.value, v.name, v.labelType);
}

void Nothing(const ParameterValue&) {}

// ---- The built-in PER decoders ----

void PrintNamed(const PerParameterValue& v, std::string_view text) {
    PrintText(v.ctx, std::string(v.name) + " : " + std::string(text));
}

void PerTbcdString(const PerParameterValue& v) {
    PrintNamed(v, TbcdDigits(v.value));
}

void PerPlmnId(const PerParameterValue& v) {
    std::string digits = SwappedDigits(v.value);
    for (char& c : digits)
        if (c == 'F' || c == 'f') c = '-';
    PrintNamed(v, digits);
}

void PerDecimal(const PerParameterValue& v) {
    bool hex = true;
    for (const char c : v.value) hex = hex && IsHexDigit(c);
    std::string digits(v.value);
    if (digits.size() % 2 != 0) digits.insert(0, 1, '0');
    PrintNamed(v, hex ? GetHex2DecimalString(digits) : std::string("-1"));
}

// Only whole octets are a message: the other values of a label
// (enumerations, numbers) print nothing rather than an error.
void PerDtap(const PerParameterValue& v) {
    const std::string_view value = v.value;
    if (value.empty() || value.size() % 2 != 0 ||
        !std::all_of(value.begin(), value.end(), IsHexDigit))
        return;
    DecodeContext& ctx = v.ctx;
    ScriptHost& host = ProgramHost(ctx);
    ctx.Services().DecodeLaidOctets(value, [&] {
        ctx.Printer().SetProtocolName("DTAP");
        host.DecodeDtap(0, static_cast<std::int16_t>(value.size() / 2), "", 0, "RANAP");
        ctx.Printer().SetProtocolName("");
    });
}

void PerScript(const PerParameterValue& v) {
    RunParameterScript(v.ctx, nullptr, v.value, v.name, "Unknown");
}

struct KeywordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view keyword) const {
        return std::hash<std::string_view>{}(keyword);
    }
};

using KeywordRegistry =
    std::unordered_map<std::string, ParameterDecoderEntry, KeywordHash, std::equal_to<>>;

KeywordRegistry& Registry() {
    static KeywordRegistry registry;
    return registry;
}

using PerKeywordRegistry =
    std::unordered_map<std::string, PerValueDecoder, KeywordHash, std::equal_to<>>;

PerKeywordRegistry& PerRegistry() {
    static PerKeywordRegistry registry;
    return registry;
}

// The types whose values are interpreted; "" is a value the module gave no type.
bool InterpretedType(std::string_view type) {
    return type.empty() || type == "OCTET STRING" || type == "SEQUENCE OF" || type == "SET OF" ||
           type == "INTEGER" || type == "OBJECT IDENTIFIER" || type == "VisibleString";
}

}  // namespace

// ---- Registry ----

void RegisterParameterDecoder(std::string_view keyword, ParameterValueDecoder decoder,
                              ValueRoute route) {
    Registry()[std::string(keyword)] = ParameterDecoderEntry{decoder, route};
}

const ParameterDecoderEntry* FindParameterDecoder(std::string_view keyword) {
    const auto& registry = Registry();
    const auto it = registry.find(keyword);
    return it == registry.end() ? nullptr : &it->second;
}

void RegisterPerParameterDecoder(std::string_view keyword, PerValueDecoder decoder) {
    PerRegistry()[std::string(keyword)] = decoder;
}

PerValueDecoder FindPerParameterDecoder(std::string_view keyword) {
    const auto& registry = PerRegistry();
    const auto it = registry.find(keyword);
    return it == registry.end() ? nullptr : it->second;
}

void RegisterBuiltInParameterDecoders() {
    using R = ValueRoute;
    struct Row {
        std::string_view keyword;
        ParameterValueDecoder decode;
        ValueRoute route;
    };
    static constexpr Row kRows[] = {
        {"TBCD-String", DecodeTbcdString, R::kPrinter},
        {"APN", DecodeAccessPointName, R::kPrinter},
        {"TEXT", DecodeCountedText, R::kPrinter},
        {"ASCII", DecodeCharacterText, R::kPrinter},
        {"DEC", DecodeDecimal, R::kPrinter},
        {"GSM-SS-CODE", DecodeSsCode, R::kPrinter},
        {"GSM-SS-STATUS", DecodeSsStatus, R::kPrinter},
        {"GSM-FW-OPT", DecodeForwardingOptions, R::kPrinter},
        {"7BIT_TEXT", DecodeSeptetText, R::kPrinter},
        {"DATE-AND-TIME", DecodeBcdDateAndTime, R::kPrinter},
        {"IN-CAUSE", DecodeInCause, R::kPrinter},
        {"INAP-CPC", DecodeInCallingPartysCategory, R::kPrinter},
        {"GSN-ADDR", DecodeGsnAddress, R::kPrinter},
        {"PDP-TYPE", DecodePdpType, R::kPrinter},
        {"QOS-SUBSCRIBED", DecodeSubscribedQos, R::kPrinter},
        {"CBS-DCS", DecodeCbsDataCodingScheme, R::kPrinter},
        {"GEO-INFO", DecodeGeographicalInformation, R::kPrinter},
        {"SEQ-CON", DecodeNestedMessage, R::kPrinter},
        {"NONSEQ-CON", DecodeNestedMessage, R::kPrinter},
        {"TIME-TIMEZONE", DecodeTimeWithTimeZone, R::kTagList},
        {"TIME", DecodeBinaryTime, R::kTagList},
        {"DATE", DecodeBinaryDate, R::kTagList},
        {"ADDR-STR", DecodeGsmAddressString, R::kPrinter},
        {"CALLED-BCD", DecodeCalledPartyBcdNumber, R::kPrinter},
        {"ISDN-ADDR", DecodeIsdnAddress, R::kPrinter},
        {"INAP-BNR", DecodeInapBackwardNumber, R::kPrinter},
        {"INAP-REDIRINF", DecodeInapRedirectionInfo, R::kTagList},
        {"INAP-FCALLIND", DecodeInapForwardCallIndicators, R::kTagList},
        {"INAP-CPN", DecodeInapCallingPartyNumber, R::kPrinter},
        {"INAP-ISDN-ADDR", DecodeInapIsdnAddress, R::kTagList},
        {"GSM-BS", DecodeBearerServiceCode, R::kPrinter},
        {"GSM-TS", DecodeTeleserviceCode, R::kPrinter},
        {"CELLID", DecodeCellId, R::kPrinter},
        {"GSM-CELLID", DecodeGsmCellId, R::kPrinter},
        {"PCS-CELLID", DecodePcsCellId, R::kPrinter},
        {"GSM-LAI", DecodeGsmLai, R::kPrinter},
        {"bearerCap", DecodeBearerCapability, R::kPrinter},
        {"signalInfo", DecodeSignalInfo, R::kPrinter},
        {"sm-RP-UI", Nothing, R::kSilent},
        {"GCP_MTPADDR", InterpretGcpParameterType, R::kPrinter},
        {"GCP_PKGNAME", InterpretGcpParameterType, R::kPrinter},
        {"GCP_SIGPARA", InterpretGcpParameterType, R::kPrinter},
        {"GCP_EVENTPARA", InterpretGcpParameterType, R::kPrinter},
        {"GCP_MEDIAPROP", InterpretGcpParameterType, R::kPrinter},
        {"GCP_PARAVALUE", InterpretGcpParameterType, R::kPrinter},
        {"GCP_TERMID", InterpretGcpParameterType, R::kPrinter},
        {"GCP_CONTEXTID", InterpretGcpParameterType, R::kPrinter},
        {"GCP_WILDCARD", InterpretGcpParameterType, R::kPrinter},
        {"OID", DecodeHexOID, R::kPrinter},
        {"RNC-ID", DecodeRncId, R::kPrinter},
        {"TAC", DecodeTrafficActivityCode, R::kPrinter},
        {"BIT-RATE", DecodeCodecBitRate, R::kPrinter},
        {"MOVRINSIGINF", DecodeChargingSignalInfoValue, R::kPrinter},
        {"MOVRINAVPSTR", DecodeChargingAvps, R::kPrinter},
        {"HALDO-CS-GCN", DecodeChargingNumberField, R::kPrinter},
        {"HALDO-CS-GCD", DecodeChargingDataField, R::kPrinter},
        {"TRIAL", Nothing, R::kSilent},
        {"SABREL-APPID", DecodeInterrogationOperation, R::kPrinter},
        {"SABREL-ATTR", DecodeInterrogationAttribute, R::kPrinter},
        // The script runner switches the printer itself, only when the
        // script exists.
        {"DECODE", RunScriptOfValue, R::kTagList},
    };
    for (const Row& row : kRows) RegisterParameterDecoder(row.keyword, row.decode, row.route);

    struct PerRow {
        std::string_view keyword;
        PerValueDecoder decode;
    };
    static constexpr PerRow kPerRows[] = {
        {"TBCD-String", PerTbcdString},
        {"PLMN-ID", PerPlmnId},
        {"DEC", PerDecimal},
        {"DTAP", PerDtap},
        {"DECODE", PerScript},
    };
    for (const PerRow& row : kPerRows) RegisterPerParameterDecoder(row.keyword, row.decode);
}

// ---- Names and digits ----

std::string_view BerParameterName(std::string_view label) {
    const std::string_view trimmed = WithoutEndBlanks(label);
    const std::size_t blank = trimmed.rfind(' ');
    if (blank == std::string_view::npos) return label;
    return WithoutEndBlanks(trimmed.substr(blank + 1));
}

std::string PerParameterName(std::string_view label) {
    if (label.find(' ') == std::string_view::npos) return std::string(label);
    const bool colon = label.find(" :") != std::string_view::npos;
    const bool doubleColon = label.find(" ::") != std::string_view::npos;
    if (!colon || doubleColon)
        return std::string(WithoutEndBlanks(label.substr(label.rfind(' ') + 1)));
    std::string_view name = WithoutEndBlanks(label.substr(0, label.rfind(" :")));
    if (const std::size_t blank = name.rfind(' '); blank != std::string_view::npos)
        name = WithoutEndBlanks(name.substr(0, blank));
    if (const std::size_t blank = name.rfind(' '); blank != std::string_view::npos)
        name = name.substr(blank + 1);
    return std::string(name);
}

std::string SwappedDigits(std::string_view hex) {
    std::string digits;
    digits.reserve(hex.size());
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        digits += hex[i + 1];
        digits += hex[i];
    }
    if (hex.size() % 2 != 0) digits += hex.back();
    return digits;
}

std::string TbcdDigits(std::string_view hex) {
    std::string digits = SwappedDigits(hex);
    if (!digits.empty() && (digits.back() == 'F' || digits.back() == 'f')) digits.pop_back();
    return digits;
}

// ---- The dispatchers ----

void DecodeParameterByType(Asn1Host& asn1Host, CASN1& tagList, std::string_view label,
                           std::string_view labelType, std::string_view value,
                           std::string_view asn1Type, std::string& moduleFolder) {
    DecodeContext* const ctx = asn1Host.Context();
    if (ctx == nullptr) return;
    const ParaFiles& files = ParaFilesOf(*ctx);
    if (moduleFolder.empty()) moduleFolder = files.moduleFolder;
    const std::string_view name = BerParameterName(label);
    std::string_view keyword = name;
    if (files.loaded) {
        const std::string& entry = files.table.GetParameterType(name);
        if (!entry.empty()) keyword = entry;
    }
    if (!InterpretedType(asn1Type)) return;
    const ParameterDecoderEntry* const entry = FindParameterDecoder(keyword);
    if (entry == nullptr && !keyword.starts_with("IS41_")) return;
    ScriptHost& host = ProgramHost(*ctx);
    const ParameterValue v{*ctx,  host, asn1Host,  tagList,  keyword,
                           value, name, labelType, asn1Type, moduleFolder};
    if (entry != nullptr) {
        switch (entry->route) {
            case ValueRoute::kPrinter: {
                const PrintIntoTagList into(*ctx, tagList);
                entry->decode(v);
                break;
            }
            case ValueRoute::kTagList:
                entry->decode(v);
                break;
            case ValueRoute::kSilent:
                break;
        }
        return;
    }
    if (keyword.starts_with("IS41_")) {
        const PrintIntoTagList into(*ctx, tagList);
        host.DecodeIs41Parameter(std::string(keyword), std::string(value), std::string(name),
                                 std::string(labelType));
    }
}

void DecodePerParameterByType(DecodeContext& ctx, std::string_view label, std::string_view text) {
    std::string_view value = text;
    if (value.find('\'') != std::string_view::npos && value.size() > 1) value.remove_prefix(1);
    if (value.size() > 1 && value.ends_with("'H")) value.remove_suffix(2);
    if (value.size() > 1 && value.ends_with("'B")) value.remove_suffix(2);
    const std::string name = PerParameterName(label);
    const ParaFiles& files = ParaFilesOf(ctx);
    const std::string& keyword = files.table.GetParameterType(name);
    if (keyword.empty()) return;
    if (const PerValueDecoder decode = FindPerParameterDecoder(keyword)) {
        decode({.ctx = ctx, .value = value, .name = name});
    }
}

void RunParameterScript(DecodeContext& ctx, CASN1* tagList, std::string_view value,
                        std::string_view name, std::string_view labelType) {
    ScriptHost& host = ProgramHost(ctx);
    const ParaFiles& files = ParaFilesOf(ctx);
    const std::string script = ResolveParaScriptPath(
        files, files.table.GetParameterScriptFileName(name), host.ProgramFolder());
    if (!FileExists(script)) return;
    std::optional<PrintIntoTagList> into;
    if (tagList != nullptr) into.emplace(ctx, *tagList);
    CRunScript run(host);
    run.SaveInputParameters("strHexString", std::string(WithoutEndBlanks(value)), "STRING", -1);
    run.SaveInputParameters("strTagLabel", std::string(WithoutEndBlanks(name)), "STRING", 0);
    run.SaveInputParameters("strTagLabelType", std::string(WithoutEndBlanks(labelType)), "STRING",
                            0);
    run.Run("", script, 0, -1);
}

}  // namespace quorvan
