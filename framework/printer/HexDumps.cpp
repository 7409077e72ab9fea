// Hex dumps of the message buffer and of binary files.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/OutputPrinter.h"

namespace quorvan {
namespace {

// The two upper-case hex digits of every octet value, in a row.
constexpr std::array<char, 512> kHexPairs = [] {
    std::array<char, 512> pairs{};
    for (std::size_t octet = 0; octet < 256; ++octet) {
        pairs[octet * 2] = kUpperHexDigits[octet >> 4];
        pairs[octet * 2 + 1] = kUpperHexDigits[octet & 0xF];
    }
    return pairs;
}();

// A blank and the octet's two upper-case hex digits, at `place`.
void PutSpacedHex(char* place, int octet) {
    place[0] = ' ';
    std::memcpy(place + 1, kHexPairs.data() + static_cast<std::size_t>(octet & 0xFF) * 2, 2);
}

}  // namespace

void OutputPrinter::HexDump(int start, int count, std::string_view label, int tagLevel,
                            std::string_view indent, int doNotMark) {
    OctetBuffer& qd = Ctx().Buffer();
    qd.Set_doNotMark(doNotMark);
    if (count >= 0 && DropsLines()) {
        MarkDumped(start, count);
    } else if (count >= 0) {
        const std::string prefix = Get_SpaceString(tagLevel);
        std::string fullIndent(indent);
        fullIndent += ' ';
        // Eight octets a line, each laid out in place as " XY".
        constexpr int kPerLine = 8;
        char collected[kPerLine * 3];
        bool firstLine = true;
        int onLine = 0;
        // At most one index past the end of the buffer is visited (and reported).
        const int first = std::max(start, -1);
        const int last = std::min(start + count, kOctetBufferLastIndex + 1);
        // The cells of the message array are read straight and marked read
        // in one go, as reading each would; an index outside the array is
        // read (and reported) in its turn.
        const OctetArray& cells = qd.MessageOctets();
        const int arrayFirst = std::max(first, 0);
        const int arrayLast = std::min(last, kOctetBufferLastIndex);
        if (arrayFirst <= arrayLast) qd.MarkOctetsRead(arrayFirst, arrayLast - arrayFirst + 1);
        for (int i = first; i <= last; ++i) {
            const int octet = i >= 0 && i <= kOctetBufferLastIndex
                                  ? cells[static_cast<std::size_t>(i)]
                                  : qd.ReadOctetDecimal(i);
            PutSpacedHex(collected + onLine * 3, octet);
            if (++onLine == kPerLine) {
                PrintLine(fullIndent, firstLine ? label : std::string_view(),
                          std::string_view(collected, sizeof collected), -1, prefix);
                firstLine = false;
                onLine = 0;
            }
        }
        if (onLine > 0) {
            PrintLine(indent, firstLine ? label : std::string_view(),
                      std::string_view(collected, static_cast<std::size_t>(onLine) * 3), -1,
                      prefix);
        }
    }
    qd.Set_doNotMark(0);
}

void OutputPrinter::MarkDumped(int start, int count) {
    // As the dump reads them, without laying out a line.
    OctetBuffer& qd = Ctx().Buffer();
    const int first = std::max(start, -1);
    const int last = std::min(start + count, kOctetBufferLastIndex + 1);
    const int arrayFirst = std::max(first, 0);
    const int arrayLast = std::min(last, kOctetBufferLastIndex);
    if (arrayFirst <= arrayLast) qd.MarkOctetsRead(arrayFirst, arrayLast - arrayFirst + 1);
    if (first > last) return;
    if (first < 0) qd.ReadOctetDecimal(first);
    if (last > kOctetBufferLastIndex) qd.ReadOctetDecimal(last);
}

void OutputPrinter::ArrayHexDump(int start, int count, std::string_view label, int tagLevel,
                                 std::string_view indent, int doNotMark) {
    HexDump(start, count, label, tagLevel, indent, doNotMark);
}

void OutputPrinter::PrintDataOctets(int start, int count, std::string_view label) {
    HexDump(start, count - 1, label, 0, "", -1);
}

void OutputPrinter::Print_Hex_Octets(int index, int length, std::string_view indent) {
    OctetBuffer& qd = Ctx().Buffer();
    if (length == 1) {
        PrintLine(indent, " Hex octet", "Octet-1");
    } else {
        PrintLine(indent, " Hex octets", "Octet-1 to " + std::to_string(length));
    }
    const int last = std::min(length, kOctetBufferCells + 1);
    for (int i = 1; i <= last; ++i) {
        PrintLine(indent, "  Octet-" + std::to_string(i),
                  qd.ReadBitmapAndHexValue(index + i - 1, 0, 7, 8));
        if (index + i - 1 > kOctetBufferLastIndex) break;
    }
}

void OutputPrinter::PrintInvalidLengthAndOctets(int index, int length, std::string_view indent) {
    OctetBuffer& qd = Ctx().Buffer();
    std::string fullIndent(indent);
    fullIndent += ' ';
    PrintLine(fullIndent, "", "ERROR : Invalid 'Len Ind' value");
    if (length < 1) return;
    PrintLine(fullIndent, "", "Raw Octets printed below");
    PrintLine(fullIndent, "",
              length == 1 ? std::string("Octet-1") : "Octet-1 to " + std::to_string(length));
    std::string octets;
    const int last = std::min(index + length - 1, kOctetBufferLastIndex + 1);
    for (int i = index; i <= last; ++i) {
        octets += qd.ReadOctetHex(i);
        octets += ' ';
    }
    PrintLine(fullIndent, length == 1 ? "Hex octet" : "Hex octets", octets);
}

void OutputPrinter::BinFileHexDump(std::istream& file, std::string_view heading, int octetsPerLine,
                                   int noSeparator) {
    const auto labelLine = [this](std::string_view text) { PrintLine("", text, "", 0); };
    if (noSeparator == 0) labelLine(std::string(80, '-'));
    labelLine("");
    labelLine(heading);
    labelLine("");
    const int n = std::max(octetsPerLine, 0);
    char buffer[32];
    std::string line(10, ' ');
    for (int i = 0; i < n; ++i) {
        std::snprintf(buffer, sizeof buffer, " %02X", static_cast<unsigned>(i));
        line += buffer;
    }
    labelLine(line);
    line.assign(10, ' ');
    line.append(static_cast<std::size_t>(n) * 3, '-');
    labelLine(line);
    if (n > 0) {
        file.clear();
        file.seekg(0);
        std::string octets;
        long long count = 0;
        int onLine = 0;
        const auto flush = [&]() {
            std::snprintf(buffer, sizeof buffer,
                          "%08llX :", static_cast<unsigned long long>((count + n - 1) / n * n));
            std::string text(buffer);
            text += octets;
            labelLine(text);
            octets.clear();
            onLine = 0;
        };
        char c;
        while (file.get(c)) {
            std::snprintf(buffer, sizeof buffer, " %02X", static_cast<unsigned char>(c));
            octets += buffer;
            ++count;
            if (++onLine == n) flush();
        }
        if (onLine > 0) flush();
    }
    PrintPlain("");
    PrintPlain("");
}

}  // namespace quorvan
