// ASN.1 module text into a module store, then linked and verified as BER and
// as PER, with the link check and the full expansion. The PER store reads a
// PER module header first, so that the input's statements are read as the
// body of a PER module.
#include <cstddef>
#include <cstdint>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace {

struct Shared {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui, quorvanfuzz::ProgramFolder()};
    std::string perHeader;
    Shared() {
        host.SetDiscard(true);
        const std::string header = "Fuzz DEFINITIONS PER-BASIC-ALIGNED ::=\nBEGIN\n";
        perHeader = quorvanfuzz::WriteInputFile(
                        "PERHEADER.ASN1.txt", reinterpret_cast<const std::uint8_t*>(header.data()),
                        header.size())
                        .string();
    }
};

Shared& Once() {
    static Shared shared;
    return shared;
}

void Exercise(quorvan::CASN1MOD& store) {
    store.Verify();
    store.VerifyLinks();
    store.FullyExpand();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    Shared& s = Once();
    s.ui.ClearBoxes();
    const std::string path = quorvanfuzz::WriteInputFile("MODULE.ASN1.txt", data, size).string();
    {
        quorvan::CASN1MOD ber(s.host);
        ber.Set_User("BER");
        ber.Read_ASN1_Modules(path);
        Exercise(ber);
    }
    {
        quorvan::CASN1MOD per(s.host);
        per.Set_User("PER");
        per.Read_ASN1_Modules(s.perHeader);
        per.Read_ASN1_Modules(path);
        Exercise(per);
    }
    return 0;
}
