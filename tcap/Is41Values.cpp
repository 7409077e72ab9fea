#include "tcap/Is41Values.h"

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

namespace {

// The field lines of IS-41 values: the label, the bit map, the value and the
// text as it stands, one plain line.
constexpr FieldForm kIs41FieldForm{.join = FieldJoin::kDirect, .plain = true};

}  // namespace

Is41Value::Is41Value(DecodeContext& ctx, std::string_view hex) : ctx_(ctx), hex_(TrimText(hex)) {
    octets_.reserve(Octets());
    for (std::size_t n = 1; n <= Octets(); ++n) {
        octets_.push_back(static_cast<std::uint8_t>(Hex2Decimal(OctetHex(n))));
    }
}

std::int32_t Is41Value::Octet(std::size_t n) const {
    if (n == 0 || n > octets_.size()) return 0;
    return static_cast<std::int32_t>(
        ByteView(octets_).PeekNumber(static_cast<int>(n - 1), 1).value_or(0));
}

std::string_view Is41Value::OctetHex(std::size_t n) const {
    if (n == 0 || 2 * n > hex_.size()) return {};
    return std::string_view(hex_).substr(2 * n - 2, 2);
}

std::string Is41Value::SwappedDigits(std::size_t n, std::size_t count) const {
    std::string digits;
    for (std::size_t k = n; k <= Octets() && digits.size() < count; ++k) {
        const std::string_view h = OctetHex(k);
        digits += h[1];
        digits += h[0];
    }
    if (digits.size() > count) digits.resize(count);
    return digits;
}

void Is41Value::Line(std::string_view text) {
    ctx_.Printer().PrintPlain(text);
}

std::string Is41Value::ValueLineText() const {
    return "0x" + std::string(OctetHex(1)) + ", " + Is41Bits(Octet(1), 0, 7);
}

void Is41Value::ValueLine() {
    Line(ValueLineText());
}

void Is41Value::OctetLine(std::size_t n) {
    Line("Octet " + std::to_string(n) + " : 0x" + std::string(OctetHex(n)) + ", " +
         Is41Bits(Octet(n), 0, 7));
}

void Is41Value::Field(const BitField& f) {
    PrintField(ctx_.Printer(), ByteView(octets_), "", f, kIs41FieldForm);
}

void Is41Value::Fields(std::span<const BitField> fields) {
    for (const auto& f : fields) Field(f);
}

void Is41Value::OctetsWithFields(std::span<const BitField> fields) {
    int octet = -1;
    for (const auto& f : fields) {
        if (f.octet != octet) {
            octet = f.octet;
            OctetLine(static_cast<std::size_t>(octet + 1));
        }
        Field(f);
    }
}

std::string Is41Bits(std::int32_t value, int startBit, int stopBit) {
    return GetBitmapAndDecimalValue(value, startBit, stopBit, 8);
}

std::int32_t Is41FieldValue(std::int32_t value, int startBit, int stopBit) {
    return GetBitValueFromDecimal(value, startBit, stopBit, 8);
}

std::string Is41Clock(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
    const auto two = [](std::int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}

}  // namespace quorvan
