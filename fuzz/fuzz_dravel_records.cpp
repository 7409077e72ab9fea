// One binary or hex-octet input file of a decoding run through the record
// decoders. The first octet chooses the form: its low three bits all set
// and the file after it of even length, fixed blocks (of 2048, or of 4096
// when the last bit is set too; else unknown: a fixed block is decoded
// whole, some thousand end-of-contents items of zero filler, so only one
// binary input in sixteen pays for one),
// the next bit binary or hex-octet lines, the next interpretation against a
// small tagged module, the next the raw printout, the next the hex printout;
// the last, with hex-octet lines chosen, converts the file (as binary) to
// hex lines instead (a hex-octet file has no blocks: it takes the last bit
// for that alone).
// The rest is the file. Inputs are kept to 513 octets (fuzz/targets.tsv):
// a fixed block is decoded at full length from a short file (zero-filled),
// and the deepest nesting the walk takes (96 constructors) fits in 192
// octets; an odd limit leaves the 2,049-octet seed, cut to it, its blocks.
// A record prints a line or more a tag, and a fixed block a thousand tags,
// so an input whose output is not formatted (seven in eight, see
// FormatsOutput) runs with the result output suppressed, as a user's option
// does: the printer lays out none of its lines and the printouts build no
// text for them. The walk, the checks and the interpretation with its value
// decoders run for every input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dorvant/DravelConversion.h"
#include "fuzz/DravelFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 16 * 1024) return -1;
    static quorvanfuzz::DravelFuzz d;
    quorvan::DravelSettings& s = d.BeginInput(
        data, size, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    d.qd.SetSuppressResultFileOutput(!d.Formats());
    s.blockLength = (data[0] & 7) != 7 || size % 2 == 0 ? 0 : (data[0] & 0x80) != 0 ? 2 : 1;
    s.inputFormat = (data[0] & 8) != 0 ? 3 : 2;
    s.interpretAsn1 = (data[0] & 16) != 0;
    s.printRawAsn1 = (data[0] & 32) != 0;
    s.printHex = (data[0] & 64) != 0;
    if ((data[0] & 0x88) == 0x88) {
        static const std::string output =
            (quorvanfuzz::ProgramFolder() / "TEMP" / "OUT.TXT").string();
        s.inputFormat = 2;
        s.conversionOutputFile = output;
        quorvan::ConvertInputFile(d.qd, false);
        // Boxes go with their input (see fuzz_asn1_module.cpp).
        d.ui.ClearBoxes();
        return 0;
    }
    quorvan::GetDravelRecordDecoders().DecodeInputFile(d.run);
    // Boxes go with their input (see fuzz_asn1_module.cpp).
    d.ui.ClearBoxes();
    return 0;
}
