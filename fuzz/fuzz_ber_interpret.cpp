// BER octets interpreted against fixed test modules: the tag list is built,
// labelled by the standard walk or the AUTOMATIC TAGS walk (the first octet
// chooses), and printed interpreted.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <sstream>

#include "asn1/Asn1Host.h"
#include "asn1/Asn1Module.h"
#include "asn1/BerTagList.h"
#include "fuzz/BerInterpretModules.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"
#include "tcap/TcapAsn1Seam.h"

namespace {

struct Shared {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui, quorvanfuzz::ProgramFolder()};
    quorvan::CASN1MOD standard{host};
    quorvan::CASN1MOD tcap{host};
    quorvan::CASN1MOD automatic{host};
    quorvan::CASN1 list{host};
    static void Load(quorvan::CASN1MOD& store, const char* text, const char* user,
                     const char* app) {
        store.Set_User(user);
        store.Set_UserApp(app);
        std::istringstream in(text);
        store.ReadModuleStream(in);
        store.Verify();
    }
    Shared() {
        host.SetDiscard(true);
        Load(standard, quorvanfuzz::kStandardModule, "BER", "XBER");
        Load(tcap, quorvanfuzz::kStandardModule, "ITUTCAP", "MAP");
        Load(automatic, quorvanfuzz::kAutoModule, "BER", "XBER");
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
    quorvan::TcapAsn1SeamLog().Clear();
    const std::uint8_t choice = data[0] % 3;
    const auto octets = std::span(data + 1, size - 1);
    s.list.StoreOctets(0, static_cast<int32_t>(octets.size()) - 1, octets);
    s.list.DecodeBER();
    s.list.VerifyBER();
    quorvan::CASN1MOD& store = choice == 0 ? s.standard : choice == 1 ? s.tcap : s.automatic;
    store.NewInterpretBER(s.list, -1);
    s.list.PrintInterpretedBER();
    return 0;
}
