// One input file of a decoding run through the record decoders. The first
// octet chooses the form: its low two bits the block length (unknown, 2048,
// 4096), the next bit binary or hex-octet lines, the next interpretation
// against a small tagged module, the next two the raw and hex printouts; the
// rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dorvant/DecodeAsn1BerCommand.h"
#include "dorvant/DorvantDecoder.h"
#include "dorvant/Dravel.h"
#include "dorvant/DravelRecords.h"
#include "fuzz/FuzzSupport.h"
#include "platform/HeadlessUi.h"

namespace {

struct Dorvant {
    Dorvant() {
        quorvanfuzz::ProgramFolder();
        quorvanfuzz::WriteProgramFile(
            "ASN1/TT/REC.ASN1.txt",
            "Rec DEFINITIONS ::=\nBEGIN\n"
            "Rec ::= SEQUENCE { a [0] IMPLICIT INTEGER, b [1] IMPLICIT OCTET STRING,\n"
            "  c [2] SEQUENCE OF INTEGER OPTIONAL }\nEND\n");
        dv.SetClock([] { return std::tm{}; });
        quorvan::RegisterDravelRecordReaders();
    }
    platform::HeadlessUi ui;
    quorvan::DorvantDecoder dv{ui};
};

void Command(quorvan::QuorvanDecoder& qd, const std::string& word, const std::string& arg = {}) {
    std::string argument = arg;
    quorvan::ParseDecodeAsn1BerCommand(qd, ":DECODE_ASN1_BER", word, argument);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 16 * 1024) return -1;
    static Dorvant d;
    quorvan::QuorvanDecoder& qd = d.dv.Core();
    quorvan::Dravel(qd) = quorvan::DravelState();
    d.ui.ClearBoxes();
    quorvanfuzz::WriteProgramFile(
        "IN.BIN", std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    static const char* const kBlocks[] = {"BLOCK_SIZE_UNKNOWN", "BLOCK_SIZE_2048",
                                          "BLOCK_SIZE_4096", "BLOCK_SIZE_UNKNOWN"};
    d.dv.StartNewSession();
    Command(qd, "RESET");
    Command(qd, (data[0] & 4) != 0 ? "INPUT_HEX" : "INPUT_BIN");
    Command(qd, kBlocks[data[0] & 3]);
    Command(qd, "ASN1_MODULE", "REC.ASN1.txt");
    Command(qd, (data[0] & 8) != 0 ? "INTERPRET_ASN1_ON" : "INTERPRET_ASN1_OFF");
    Command(qd, (data[0] & 16) != 0 ? "PRINT_RAW_ASN1_ON" : "PRINT_RAW_ASN1_OFF");
    Command(qd, (data[0] & 32) != 0 ? "PRINT_HEX_ON" : "PRINT_HEX_OFF");
    Command(qd, "INPUT_FILE", "IN.BIN");
    Command(qd, "START_DECODING");
    d.dv.EndNewSession();
    return 0;
}
