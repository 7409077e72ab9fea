// One H.248 message through the GCP entry (raw ":START_GCP" data) with the
// interpretation on, over a copy of the program's data folder: the shipped
// H.248 module (read once per process) and its parameter-type file hand the
// values to the GCP decoders. The input is the message's octets (at most
// 2000).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 2000) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    d.qd.SetInterpretTcapAsn1(true);
    d.qd.SetPrintDecodedInterpretedValues(true);
    thread_local std::vector<std::string> messages(1);
    quorvanfuzz::HexText(data, size, messages[0]);
    quorvanfuzz::DecodeRawMessages(d.qd, ":START_GCP", messages);
    // The boxes and the settings the input changed are dropped within the
    // input: left for the next input to free, the input would end with more
    // blocks allocated than it began with, and libFuzzer would run it again
    // for its leak check.
    d.EndInput(quorvanfuzz::Reset::Settings);
    return 0;
}
