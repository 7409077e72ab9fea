// DSS1 table text, then messages decoded with it. A line "%%MESSAGES" ends
// the table text; each line after it is one message in hex (protocol
// discriminator first). Without it a fixed set of messages is decoded. Each
// message goes one of two ways, as bit 1 of its octet count says: through
// the hub as data type 1030, or as a run of embedded elements through the
// nested decoder (its length octet first). Decoding every message both ways
// took a third more time an input, with no path that one way does not reach.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "callcontrol/dss1/Dss1Decoder.h"
#include "framework/DataTypes.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kSeparator = "%%MESSAGES";
constexpr int kFirst = 2;
constexpr int kMaxOctets = 2000;

const std::vector<std::string> kDefaultMessages = {
    "08 01 05 05 A1 04 03 80 90 A2 18 03 A9 83 81 6C 04 00 80 31 32 70 04 81 33 34 35",
    "08 01 85 45 08 02 80 90",
    "08 02 81 02 5A 08 02 80 90 1E 02 81 88",
    "09 01 01 07 04 01 80",
    "08 03 01 02 03 05 95 04 01 80",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return -1;
    auto& d = quorvanfuzz::SharedDecoder();
    auto& qd = d.qd;
    d.BeginInput(quorvanfuzz::Reset::Settings, quorvanfuzz::FormatsOutput(data, size));
    auto& state = quorvan::GetDss1State(qd);
    static const auto pristine = std::make_unique<quorvan::Dss1State>(state);

    // The input's message lines, freed with it: lines kept from input to input
    // grow whenever an input has more or longer ones than any before, and
    // such an input ends with more blocks than it began with (libFuzzer then
    // runs it again for its leak check).
    std::vector<std::string> given;
    const auto [table, messages] =
        quorvanfuzz::SplitTableAndMessages(data, size, kSeparator, kDefaultMessages, given);
    // The table file's path and folder made once; the file rewritten
    // without a stream buffer of its own.
    static const std::string path = quorvanfuzz::FuzzFilePath("DSS1.ICF").string();
    static const std::string folder =
        quorvanfuzz::FuzzFilePath("DSS1.ICF").parent_path().generic_string();
    quorvanfuzz::RewriteFile(path, table);
    quorvan::InitDss1Module(qd, folder);
    static std::string digits;
    for (const std::string& message : *messages) {
        qd.ClearMessageBuffer();
        const int count = quorvanfuzz::LoadHexOctets(qd, message, kFirst, kMaxOctets);
        if ((count & 2) == 0) {
            qd.Set_MTPData_TotalSIFOctets(count);
            qd.DecodeMessageOctets(kFirst, 0, quorvan::ToInt(quorvan::DataType::Dss1));
            continue;
        }
        // The octets as an embedded run (at most 255 octets).
        digits.clear();
        for (int k = 0; k < count && k < 255; ++k) {
            const int octet = qd.GetArrayByte(kFirst + k);
            digits += "0123456789ABCDEF"[octet >> 4];
            digits += "0123456789ABCDEF"[octet & 15];
        }
        bool print = (count & 1) == 0;
        qd.DecodeISDNPI(digits, 2, print);
    }
    quorvanfuzz::RestoreState(state, *pristine);
    // The decoder keeps what it read from a file while its size, times and
    // file number stay: two inputs' tables of one size may be written within
    // one tick of the file clock. (Forgotten here, in the input that made
    // them, so that no input ends with more blocks than it began with.)
    quorvan::ForgetDss1TableReadings(qd);
    qd.ClearMessageBuffer();
    d.EndInput();
    return 0;
}
