// Placeholder bodies until the BSSAP+ and BTAP engines land: they
// decode nothing, and the audit of unread octets lists their octets. The
// script decoder objects accept a table file that exists and decode nothing
// with it.
#include "bssap/BssapDecodeSeam.h"

#include <filesystem>

#include "framework/QuorvanDecoder.h"

namespace quorvan {

void DecodeBssapPlus(QuorvanDecoder&, std::int16_t, const std::string&) {}

void DecodeBtap(QuorvanDecoder&, std::int16_t, std::int16_t, const std::string&) {}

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
