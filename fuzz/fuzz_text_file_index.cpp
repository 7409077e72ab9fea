// A decoded output as the window's paged view reads it: a file of any
// octets, indexed once, then lines, ranges and searches asked for at
// places the input chooses. The first octets steer: a needle length, the
// search flags and a few places; the rest is the file. Every line handed
// out must hold no line end, ranges stay within their limit, and a match
// must lie where the needle is.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ui/TextFileIndex.h"
#include "fuzz/FuzzSupport.h"

namespace {

bool SameText(std::string_view a, std::string_view b, bool matchCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (matchCase ? x != y : std::toupper(x) != std::toupper(y)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6 || size > 256 * 1024) return -1;
    const std::size_t needleLength = 1 + data[0] % 8;
    const bool matchCase = (data[1] & 1) != 0;
    const bool down = (data[1] & 2) != 0;
    const bool selected = (data[1] & 4) != 0;
    const std::uint8_t lineSeed = data[2];
    const std::uint8_t columnSeed = data[3];
    const std::uint8_t spanSeed = data[4];
    const std::uint8_t limitSeed = data[5];
    data += 6;
    size -= 6;
    const auto path = quorvanfuzz::WriteInputFile("paged.txt", data, size);

    quorvan::ui::TextFileIndex index;
    if (!index.Open(path.string())) __builtin_trap();
    if (index.Size() != size) __builtin_trap();
    const std::int64_t lines = index.LineCount();
    if (lines < 1) __builtin_trap();
    for (std::int64_t line = -1; line <= std::min<std::int64_t>(lines, 4096); ++line) {
        const std::string& text = index.Line(line);
        if (text.find('\n') != std::string::npos) __builtin_trap();
        if (static_cast<std::int64_t>(text.size()) > index.LongestLine()) __builtin_trap();
    }

    // Places a window can hand over: within the text, or one step outside.
    const std::int64_t line = static_cast<std::int64_t>(lineSeed) % (lines + 1);
    const std::int64_t column =
        static_cast<std::int64_t>(columnSeed) % (static_cast<std::int64_t>(index.Line(line).size()) + 2);
    const quorvan::ui::TextPosition from{line, column};
    const quorvan::ui::TextPosition to{std::min(lines, line + spanSeed % 5), columnSeed / 2};
    const std::size_t limit = limitSeed == 255 ? std::string::npos : limitSeed * 16u;
    if (index.Text(from, to, limit).size() > limit) __builtin_trap();
    (void)index.End();

    // The needle: octets of the file, so that it is often found.
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const std::size_t at = size == 0 ? 0 : (lineSeed * 131u + columnSeed) % size;
    const std::string_view needle = body.substr(at, needleLength);
    if (const auto hit = index.Find(needle, matchCase, down, from, selected)) {
        if (hit->line < 0 || hit->line >= lines) __builtin_trap();
        const std::string& text = index.Line(hit->line);
        if (hit->column < 0 ||
            static_cast<std::size_t>(hit->column) + needle.size() > text.size())
            __builtin_trap();
        if (!SameText(std::string_view(text).substr(static_cast<std::size_t>(hit->column),
                                                    needle.size()),
                      needle, matchCase))
            __builtin_trap();
    }
    return 0;
}
