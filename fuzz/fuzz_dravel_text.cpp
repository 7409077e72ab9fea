// One text input of a decoding run: hex-octet lines, a hex printout or hex
// dump sections, read from a file or from the clipboard, decoded or
// converted to a binary file. The first octet chooses the shape: its low two
// bits hex-octet lines, printout, dump, or dump whose sections are cut in
// blocks of 2048; the next bit conversion instead of decoding; the next
// interpretation against a small tagged module, the next two the raw and hex
// printouts; the next clipboard text instead of a file; the last PER
// decoding of hex-octet records. The rest is the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dorvant/DravelConversion.h"
#include "fuzz/DravelFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 16 * 1024) return -1;
    static quorvanfuzz::DravelFuzz d;
    static const std::string output = (quorvanfuzz::ProgramFolder() / "TEMP" / "OUT.BIN").string();
    static constexpr std::int16_t kFormats[] = {3, 1, 4, 4};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    quorvan::DravelSettings& s = d.BeginInput(data, size, text);
    const std::uint8_t shape = data[0];
    s.inputFormat = kFormats[shape & 3];
    s.blockLength = (shape & 3) == 3 ? 1 : 0;
    s.interpretAsn1 = (shape & 8) != 0;
    s.printRawAsn1 = (shape & 16) != 0;
    s.printHex = (shape & 32) != 0;
    s.perDecoding = (shape & 128) != 0;
    if ((shape & 64) != 0) {
        d.ui.text = std::string(text);
        s.clipboardInput = true;
        s.inputPath.clear();
    }
    if ((shape & 4) != 0) {
        s.conversionOutputFile = output;
        quorvan::ConvertInputFile(d.qd, false);
        // Boxes go with their input (see fuzz_asn1_module.cpp).
        d.ui.ClearBoxes();
        return 0;
    }
    quorvan::DravelRecordDecoders& decoders = quorvan::GetDravelRecordDecoders();
    if (s.clipboardInput)
        quorvan::Dravel(d.qd).clipboardFile = quorvan::WriteClipboardTextFile(d.qd);
    if (s.inputFormat == 4) {
        decoders.DecodeOrrinDrossetHexDump(d.run);
    } else {
        decoders.DecodeInputFile(d.run);
    }
    // Boxes go with their input (see fuzz_asn1_module.cpp).
    d.ui.ClearBoxes();
    return 0;
}
