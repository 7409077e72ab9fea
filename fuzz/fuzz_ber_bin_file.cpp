// Bytes as a binary BER file: every tag printed raw (PrintAllTags), and the
// length of its first element (ReadAsn1TagLength).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "asn1/Asn1Bin.h"
#include "asn1/Asn1Host.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace {

struct Shared {
    platform::HeadlessUi ui;
    quorvan::BasicAsn1Host host{ui, quorvanfuzz::ProgramFolder()};
    std::istringstream in;
    quorvan::CAsn1Bin reader{host};
    Shared() { host.SetDiscard(true); }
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
    s.reader.SaveInBinFileNum(s.in);
    s.reader.Reset();
    s.reader.PrintAllTags(-1, 0, static_cast<int16_t>(size % 2 == 0 ? -1 : 0), 0, 0, {});
    s.reader.Reset();
    s.reader.ReadAsn1TagLength();
    // The input's copy and boxes go with it (see fuzz_asn1_module.cpp).
    s.in.str(std::string());
    s.ui.ClearBoxes();
    return 0;
}
