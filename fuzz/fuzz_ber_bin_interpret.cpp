// Bytes as a binary BER file through the streaming interpretation against a
// fixed AUTOMATIC TAGS module, walk after walk to the end of the file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "fuzz/BerInterpretModules.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace {

struct Shared {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui, quorvanfuzz::ProgramFolder()};
    quorvan::CASN1MOD store{host};
    std::istringstream in;
    Shared() {
        host.SetDiscard(true);
        std::istringstream text(quorvanfuzz::kAutoModule);
        store.ReadModuleStream(text);
        store.Verify();
    }
};

Shared& Once() {
    static Shared shared;
    return shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) return -1;
    Shared& s = Once();
    s.ui.ClearBoxes();
    s.in.clear();
    s.in.str(std::string(reinterpret_cast<const char*>(data), size));
    quorvan::CAsn1Bin reader(s.host);
    reader.SaveInBinFileNum(s.in);
    // Walk after walk while the reader moves on in the file.
    std::streampos last = -1;
    for (int walk = 0; walk < 64; ++walk) {
        s.store.InterpretAutoTagBERBinFile(reader);
        s.in.clear();
        const std::streampos at = s.in.tellg();
        if (at == last || at < 0 || at >= static_cast<std::streampos>(size)) break;
        last = at;
    }
    // The input's copy and boxes go with it (see fuzz_asn1_module.cpp).
    s.in.str(std::string());
    s.ui.ClearBoxes();
    return 0;
}
