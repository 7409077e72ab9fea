// PER octets against module files: the first octet picks the RANAP module
// (ALIGNED), a small UNALIGNED module with every type the decoder reads, the
// RANAP entry with PER interpretation off (the hand path, from octet text) or
// the RNSAP module (ALIGNED). The module stores are read and linked once per
// process.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/Asn1Per.h"
#include "asn1/RanapRnsap.h"
#include "framework/OctetView.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace {

const char* const kUnaligned =
    "Small DEFINITIONS AUTOMATIC TAGS PER-BASIC-UNALIGNED ::=\n"
    "BEGIN\n"
    "Top ::= SEQUENCE { a BOOLEAN, b INTEGER (0..70000) OPTIONAL, c C, d E, e OCTET STRING "
    "(SIZE (1..300)), f BIT STRING (SIZE (1..20,...)), g IA5String (SIZE (3)), h INTEGER, i L {4}, "
    "j NULL, k Field, ... }\n"
    "C ::= CHOICE { p INTEGER (0..7), q BOOLEAN, ..., r INTEGER (0..255), s Top }\n"
    "E ::= ENUMERATED { x(5), y(1), z(3), ..., w }\n"
    "L {INTEGER : ub} ::= SEQUENCE (SIZE (1..ub)) OF E\n"
    "Field ::= SEQUENCE { id P.&code ({Ps}), value P.&Value ({Ps}{@id}) }\n"
    "P ::= CLASS { &code Code UNIQUE, &Value } WITH SYNTAX { CODE &code TYPE &Value }\n"
    "o1 P ::= { CODE 1 TYPE Top }\n"
    "o2 P ::= { CODE 2 TYPE C }\n"
    "Code ::= INTEGER (0..15)\n"
    "END\n";

struct Shared {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui, quorvanfuzz::ProgramFolder()};
    std::unique_ptr<quorvan::CASN1MOD> ranap;
    std::unique_ptr<quorvan::CASN1MOD> small;
    std::unique_ptr<quorvan::CASN1MOD> rnsap;
    quorvan::CAsn1PER per{host};
    Shared() {
        host.SetDiscard(true);
        ranap = std::make_unique<quorvan::CASN1MOD>(host);
        ranap->Set_User("PER");
        ranap->Read_ASN1_Modules(
            (quorvanfuzz::ProgramFolder() / "ASN1" / "RANAP" / "RANAP.ASN1.txt").string());
        ranap->Verify();
        small = std::make_unique<quorvan::CASN1MOD>(host);
        small->Set_User("PER");
        const auto path = quorvanfuzz::WriteInputFile(
            "small.ASN1.txt", reinterpret_cast<const std::uint8_t*>(kUnaligned),
            std::char_traits<char>::length(kUnaligned));
        small->Read_ASN1_Modules(path.string());
        small->Verify();
        rnsap = std::make_unique<quorvan::CASN1MOD>(host);
        rnsap->Set_User("PER");
        rnsap->Read_ASN1_Modules(
            (quorvanfuzz::ProgramFolder() / "ASN1" / "RNSAP" / "RNSAP.ASN1.txt").string());
        rnsap->Verify();
    }
};

Shared& Once() {
    static Shared shared;
    return shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096) return -1;
    Shared& s = Once();
    s.ui.ClearBoxes();
    const bool format = quorvanfuzz::FormatsOutput(data, size);
    const std::span<const std::uint8_t> octets(data + 1, size - 1);
    const int which = data[0] % 4;
    if (which == 2) {
        auto& d = quorvanfuzz::SharedDecoder();
        d.BeginInput(quorvanfuzz::Reset::Session, format);
        d.qd.Set_InterpretAsn1PER(false);
        static const char kHex[] = "0123456789ABCDEF";
        std::string text;
        for (const std::uint8_t o : octets) {
            text += kHex[o >> 4];
            text += kHex[o & 15];
        }
        quorvan::DecodeRanap(d.qd, quorvan::MessageView(d.qd, 1),
                             text.empty() ? std::string("00") : text);
        d.ui.ClearBoxes();
        return 0;
    }
    s.host.SetDiscard(!format);
    s.host.ClearText();
    s.per.Reset();
    s.per.SetOctets(octets);
    (which == 0 ? *s.ranap : which == 1 ? *s.small : *s.rnsap).InterpretAsn1PER(s.per);
    s.per.PrintAsn1PER();
    // The decoding's entries and boxes go with the input: left for the next
    // input to free, every input would end with more blocks allocated than
    // freed, and libFuzzer would run it again for a leak scan.
    s.per.Reset();
    s.ui.ClearBoxes();
    return 0;
}
