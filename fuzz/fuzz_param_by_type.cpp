// One BER value through the interpretation by parameter type, in the trace
// decoder and in the file decoder. Input: the first octet picks the program
// and the ASN.1 type; then a line with the type keyword, a line with the tag
// label, and the rest as the value's octets. The keyword becomes the entry
// of the label's last word in the current parameter-type file (a DECODE
// entry names a script of the fixture folder). The fixture folder holds a
// module "loop" that nests itself, and the script; the printer must be back
// at its target and the nesting depth at 0 after every value.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "asn1/Asn1Host.h"
#include "asn1/BerTagList.h"
#include "dorvant/DorvantScriptHost.h"
#include "fuzz/FuzzSupport.h"
#include "paraminterp/ParaType.h"
#include "paraminterp/ParameterByType.h"

namespace {

constexpr const char* kLoopModule =
    "Loop DEFINITIONS IMPLICIT TAGS ::=\n"
    "BEGIN\n"
    "Loop ::= SEQUENCE { loop [1] OCTET STRING OPTIONAL, count [2] INTEGER OPTIONAL }\n"
    "END\n";
constexpr const char* kScript =
    "Public Sub Show(ByVal strHexString As String, ByVal strTagLabel As String, _\n"
    "                ByVal strTagLabelType As String)\n"
    "    Call QUORVANDECODER.PRINTPLAIN(strTagLabel & \" \" & strHexString)\n"
    "End Sub\n";
constexpr const char* kTypes[] = {"OCTET STRING",      "INTEGER",    "",
                                  "SEQUENCE OF",       "BIT STRING", "VisibleString",
                                  "OBJECT IDENTIFIER", "SET OF"};

struct Program {
    explicit Program(bool dorvant) {
        if (dorvant)
            quorvan::InstallProgramHost(d.qd, std::make_unique<quorvan::DorvantScriptHost>(d.qd));
        d.qd.SetPrintDecodedInterpretedValues(true);
    }
    quorvanfuzz::StartedDecoder d;
    quorvan::DecoderAsn1Host asn1Host{d.qd};
};

struct Shared {
    std::string module;
    Program quorvan{false};
    Program dorvant{true};
    Shared() {
        const auto text = [](const char* t) { return reinterpret_cast<const std::uint8_t*>(t); };
        module = quorvanfuzz::WriteInputFile("Fuzz.ASN1.txt", text(kLoopModule),
                                             std::char_traits<char>::length(kLoopModule))
                     .string();
        quorvanfuzz::WriteInputFile("loop.ASN1.txt", text(kLoopModule),
                                    std::char_traits<char>::length(kLoopModule));
        quorvanfuzz::WriteInputFile("Show.txt", text(kScript),
                                    std::char_traits<char>::length(kScript));
    }
};

Shared& Once() {
    static Shared shared;
    return shared;
}

std::string_view Line(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096) return -1;
    Shared& s = Once();
    Program& p = (data[0] & 1) != 0 ? s.dorvant : s.quorvan;
    p.d.BeginInput(quorvanfuzz::Reset::Session, quorvanfuzz::FormatsOutput(data, size));
    const std::string_view asn1Type = kTypes[(data[0] >> 1) % std::size(kTypes)];
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string keyword(Line(rest));
    const std::string label(Line(rest));
    static const char kHex[] = "0123456789ABCDEF";
    std::string value;
    for (const char c : rest) {
        value += kHex[static_cast<std::uint8_t>(c) >> 4];
        value += kHex[static_cast<std::uint8_t>(c) & 15];
    }
    if (value.empty()) value = "00";

    quorvan::ParaFiles& files = quorvan::ParaFilesOf(p.d.qd);
    const std::string name(quorvan::BerParameterName(label));
    const std::string para = ":" + keyword + "\n" + name + (keyword == "DECODE" ? " Show.txt" : "");
    files.moduleFile = s.module;
    files.paraPath = s.module.substr(0, s.module.size() - 9) + ".PARA.txt";
    files.table.ReadText(para, files.paraPath, p.d.ui);
    files.loaded = !files.table.Empty();

    quorvan::CASN1 list(p.asn1Host);
    list.StoreHexOctetString("0401FF");
    list.DecodeBER();
    list.SetInterpretationCursor(0);
    std::string folder;
    int perState = 0;
    p.d.qd.GetAsn1PerPrintObjectState(perState);
    const int perTarget = p.d.qd.GetPrintToAsn1Per();
    quorvan::DecodeParameterByType(p.asn1Host, list, label, "FuzzType", value, asn1Type, folder);
    // Every switch into a tag list was switched back.
    if (p.d.qd.ActiveBerObject() != nullptr || p.d.qd.GetPrintToAsn1Per() != perTarget)
        __builtin_trap();
    if (p.d.qd.Module<quorvan::NestedMessageDepth>().depth != 0) __builtin_trap();
    for (const auto& b : p.d.ui.Boxes())
        if (b.text.find("intPrintQueueArrayIndex") != std::string::npos) __builtin_trap();
    // The table and boxes go with their input (see fuzz_asn1_module.cpp).
    files.table = quorvan::CParaType();
    p.d.ui.ClearBoxes();
    return 0;
}
