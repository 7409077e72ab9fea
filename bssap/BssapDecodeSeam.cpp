// Placeholder bodies until the BSSAP family lands. The BSSAP entry prints the
// framing it can read without the table files (its heading, the length
// indicator and the discrimination octet); everything else of a message is
// left to the audit of unread octets. The script decoder objects accept a
// table file that exists and decode nothing with it.
#include "bssap/BssapDecodeSeam.h"

#include <filesystem>

#include "framework/QuorvanDecoder.h"

namespace quorvan {

void DecodeBssap(QuorvanDecoder& qd, std::int16_t index, std::int16_t, const std::string& indent,
                 const std::string&) {
    const bool dtap = qd.ReadBitValue(index + 1, 0, 0, 8) == 1;
    qd.SetProtocolName(dtap ? "DTAP" : "BSSMAP");
    const std::string inner = indent + " ";
    qd.PrintLine(indent, "BSSAP Protocol : ", "", 0);
    qd.PrintLine(inner, "Length indicator", std::to_string(qd.ReadOctetDecimal(index)));
    qd.PrintLine(inner, "Discrimination parameter",
                 qd.ReadBitmapAndDecimalValue(index + 1, 0, 0, 8) +
                     (dtap ? ", Transparent" : ", Not transparent"));
    qd.PrintLine(inner, "Spare", qd.ReadBitMap(index + 1, 1, 7, 8));
    qd.PrintLine(inner, "BSSAP", dtap ? "DTAP" : "BSSMAP");
}

void DecodeDtap(QuorvanDecoder&, std::int16_t, std::int16_t, const std::string&, std::int16_t,
                const std::string&) {}

void DecodeDtapFromDlci(QuorvanDecoder&, std::int16_t, std::int16_t, const std::string&) {}

void DecodeBssmapMessage(QuorvanDecoder&, std::int16_t, const std::string&) {}

void DecodeBssapPlus(QuorvanDecoder&, std::int16_t, const std::string&) {}

void DecodeBtap(QuorvanDecoder&, std::int16_t, std::int16_t, const std::string&) {}

void DecodeDtapIei(QuorvanDecoder&, std::int16_t, const std::string&, const std::string&) {}

namespace {

bool LoadTableFile(std::string& current, bool& loaded, const std::string& fileName) {
    if (loaded && current == fileName) return true;
    current = fileName;
    std::error_code ec;
    loaded = std::filesystem::is_regular_file(fileName, ec);
    return loaded;
}

}  // namespace

bool CBssmap::LoadConfig(const std::string& fileName) {
    return LoadTableFile(fileName_, loaded_, fileName);
}

void CBssmap::Decode_BSSMAP(std::int16_t, std::int16_t, std::int16_t, const std::string&) {}

bool CDtap::LoadConfig(const std::string& fileName) {
    return LoadTableFile(fileName_, loaded_, fileName);
}

void CDtap::Decode_DTAP(std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                        const std::string&) {}

}  // namespace quorvan
