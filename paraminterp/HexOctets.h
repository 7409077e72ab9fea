// A value given as hex text (two digits an octet, as the interpretation
// hands values over) read as octets numbered from 1. Only whole octets
// count; reading past the last one gives 0, so decoders never reach beyond
// the value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Conversions.h"

namespace quorvan {

class HexOctets {
  public:
    explicit HexOctets(std::string_view hex) : hex_(hex.substr(0, hex.size() / 2 * 2)) {
        octets_.reserve(hex_.size() / 2);
        for (std::size_t k = 0; k < hex_.size(); k += 2) {
            octets_.push_back(Hex2Decimal(hex_.substr(k, 2)) & 0xFF);
        }
    }
    std::size_t Count() const { return octets_.size(); }
    int At(std::size_t n) const { return n >= 1 && n <= octets_.size() ? octets_[n - 1] : 0; }
    // The octets' own hex digits, `n` from `first` on (as many as there are).
    std::string_view Hex(std::size_t first, std::size_t n) const {
        if (first < 1 || first > Count()) return {};
        return hex_.substr((first - 1) * 2, n * 2);
    }
    // Each octet's low half-octet digit, then its high one, from octet
    // `first` to `last` (or the value's end), cut to `cut` digits when the
    // string is longer.
    std::string Digits(std::size_t first, std::size_t last = SIZE_MAX,
                       std::size_t cut = SIZE_MAX) const {
        std::string out;
        for (std::size_t n = std::max<std::size_t>(first, 1); n <= last && n <= Count(); ++n) {
            const std::string_view pair = hex_.substr((n - 1) * 2, 2);
            out += PrintableChar(static_cast<unsigned char>(pair[1]));
            out += PrintableChar(static_cast<unsigned char>(pair[0]));
        }
        if (out.size() > cut) out.resize(cut);
        return out;
    }
    // The octets `first` to `first` + n - 1, least significant first, as hex
    // with the most significant octet first.
    std::string SwappedHex(std::size_t first, std::size_t n) const {
        std::string out;
        for (std::size_t k = n; k-- > 0;) out += Hex(first + k, 1);
        return out;
    }
    int Word(std::size_t first) const { return At(first) + At(first + 1) * 256; }

  private:
    std::string_view hex_;
    std::vector<int> octets_;
};

}  // namespace quorvan
