// The split of a TCAP user's module: the input is the module text, written
// to a file of its own folder, split there, and the folder emptied again.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "asn1/Asn1Host.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"
#include "tcap/TcapSplit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 16384) return -1;
    static platform::HeadlessUi ui;
    static quorvan::BasicAsn1Host host(ui);
    host.SetDiscard(true);
    ui.ClearBoxes();
    static const bool made =
        std::filesystem::create_directories(quorvanfuzz::ProgramFolder() / "FUZZ" / "split");
    (void)made;
    const std::filesystem::path input =
        quorvanfuzz::WriteInputFile("split/IN.ASN1.txt", data, size);
    quorvan::SplitTcapUserModule(host, input.string());
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(input.parent_path(), ec))
        std::filesystem::remove(entry.path(), ec);
    // Boxes go with their input (see fuzz_asn1_module.cpp).
    ui.ClearBoxes();
    return 0;
}
