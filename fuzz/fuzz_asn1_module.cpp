// ASN.1 module text into a module store, then linked and verified as BER or
// as PER, with the link check and the full expansion. The PER store reads a
// PER module header first, so that the input's statements are read as the
// body of a PER module. The text is read from memory.
//
// Each input is read once, by the store its own octets choose (the parity of
// its size and last octet): the reading is nearly all of an input's time,
// and a mutation that adds, drops or changes an octet moves the text to the
// other store, so that both keep being fuzzed on every kind of text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace {

struct Shared {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui, quorvanfuzz::ProgramFolder()};
    const std::string perHeader = "Fuzz DEFINITIONS PER-BASIC-ALIGNED ::=\nBEGIN\n";
    Shared() { host.SetDiscard(true); }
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
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool asPer = size > 0 && ((size + data[size - 1]) & 1) != 0;
    if (!asPer) {
        quorvan::CASN1MOD ber(s.host);
        ber.Set_User("BER");
        std::istringstream in(text);
        ber.ReadModuleStream(in);
        Exercise(ber);
    } else {
        quorvan::CASN1MOD per(s.host);
        per.Set_User("PER");
        std::istringstream in(s.perHeader + text);
        per.ReadModuleStream(in);
        Exercise(per);
    }
    // What the input showed goes with it: left for the next input to free,
    // every input would end with more blocks allocated than freed, and
    // libFuzzer would run it again for a leak scan.
    s.ui.ClearBoxes();
    return 0;
}
