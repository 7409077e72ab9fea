// The value decoders of the type keywords, called the way the BER
// interpretation calls them, in the trace decoder and in the file decoder.
// Input: octet 0 picks the program (bit 0), the MAP version the trace
// decoder answers (octet 0 shifted right by 1, modulo 6, plus 1: 1 to 5 and
// one outside) and its MTP standard (shifted right by 4, modulo 4, plus 1);
// octet 1 picks the keyword; the rest is the value's
// octets as upper-case hex. One keyword index past the table hands the rest
// as it stands (any text) to the two script functions. The printer must be
// back at its target after every value.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "dorvant/DorvantScriptHost.h"
#include "framework/ScriptServices.h"
#include "fuzz/FuzzSupport.h"
#include "paraminterp/ParaType.h"
#include "paraminterp/ParameterByType.h"
#include "script/QuorvanScriptHost.h"

namespace {

constexpr std::string_view kKeywords[] = {
    "ADDR-STR",      "ISDN-ADDR",      "INAP-ISDN-ADDR", "INAP-CPN",
    "INAP-BNR",      "INAP-REDIRINF",  "INAP-FCALLIND",  "OID",
    "GSM-SS-CODE",   "GSM-BS",         "GSM-TS",         "GSM-SS-STATUS",
    "GSM-FW-OPT",    "TEXT",           "ASCII",          "DATE-AND-TIME",
    "TIME-TIMEZONE", "TIME",           "DATE",           "CELLID",
    "GSM-CELLID",    "PCS-CELLID",     "RNC-ID",         "BIT-RATE",
    "CALLED-BCD",    "INAP-CPC",       "GSN-ADDR",       "APN",
    "PDP-TYPE",      "QOS-SUBSCRIBED", "CBS-DCS",        "GEO-INFO",
};

// The trace decoder's host with the MAP version and MTP standard the input
// chooses.
class ChosenHost final : public quorvan::QuorvanScriptHost {
  public:
    using QuorvanScriptHost::QuorvanScriptHost;
    int GetMapVersion() override { return mapVersion; }
    int GetMtp3Standard() override { return mtpStandard; }
    int mapVersion = 1;
    int mtpStandard = 2;
};

struct Program {
    explicit Program(bool dorvant) {
        if (dorvant) {
            quorvan::InstallProgramHost(d.qd, std::make_unique<quorvan::DorvantScriptHost>(d.qd));
        } else {
            auto owned = std::make_unique<ChosenHost>(d.qd);
            host = owned.get();
            quorvan::InstallProgramHost(d.qd, std::move(owned));
        }
        d.qd.SetPrintDecodedInterpretedValues(true);
        const std::string para = [] {
            std::string text;
            for (const std::string_view keyword : kKeywords)
                text += ":" + std::string(keyword) + "\nv" + std::string(keyword) + "\n";
            return text;
        }();
        quorvan::ParaFiles& files = quorvan::ParaFilesOf(d.qd);
        files.paraPath = (quorvanfuzz::ProgramFolder() / "Values.PARA.txt").string();
        files.table.ReadText(para, files.paraPath, d.ui);
        files.loaded = !files.table.Empty();
    }
    quorvanfuzz::StartedDecoder d;
    quorvan::DecoderAsn1Host asn1Host{d.qd};
    ChosenHost* host = nullptr;
};

struct Shared {
    Program quorvan{false};
    Program dorvant{true};
};

Shared& Once() {
    static Shared shared;
    return shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || size > 200) return -1;
    Shared& s = Once();
    Program& p = (data[0] & 1) != 0 ? s.dorvant : s.quorvan;
    p.d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    if (p.host != nullptr) {
        p.host->mapVersion = 1 + (data[0] >> 1) % 6;
        p.host->mtpStandard = 1 + (data[0] >> 4) % 4;
    }
    const std::size_t pick = data[1] % (std::size(kKeywords) + 1);
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);

    if (pick == std::size(kKeywords)) {
        const quorvan::ScriptServiceArg args[] = {{rest}, {"name"}, {"type"}};
        for (const char* name : {"PARA.DECODEHEXOID", "PARA.DECODEGSMADDRESSSTRING"})
            if (const auto service = quorvan::FindScriptService(name)) service(p.d.qd, args);
        return 0;
    }
    static const char kHex[] = "0123456789ABCDEF";
    std::string value;
    for (const char c : rest) {
        value += kHex[static_cast<std::uint8_t>(c) >> 4];
        value += kHex[static_cast<std::uint8_t>(c) & 15];
    }
    const std::string label = "[1] v" + std::string(kKeywords[pick]);
    quorvan::CASN1 list(p.asn1Host);
    list.StoreHexOctetString("0401FF");
    list.DecodeBER();
    list.SetInterpretationCursor(0);
    std::string folder;
    quorvan::DecodeParameterByType(p.asn1Host, list, label, "FuzzType", value, "OCTET STRING",
                                   folder);
    if (p.d.qd.ActiveBerObject() != nullptr) __builtin_trap();
    return 0;
}
