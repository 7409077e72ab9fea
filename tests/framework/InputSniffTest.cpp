// Recognition of an input file by its first octets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/InputSniff.h"

namespace {

using quorvan::InputKind;

std::vector<std::uint8_t> Octets(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(InputSniff, TellsCapturesBinaryAndTextApart) {
    const std::string pcapHeaderRest(18, '\x01');
    const struct {
        const char* name;
        std::string head;
        InputKind kind;
    } cases[] = {
        // Each capture magic with the rest of a header.
        {"pcap, least significant octet first",
         std::string("\xD4\xC3\xB2\xA1\x02\x00", 6) + pcapHeaderRest, InputKind::ClassicPcap},
        {"pcap, most significant octet first",
         std::string("\xA1\xB2\xC3\xD4\x00\x02", 6) + pcapHeaderRest, InputKind::ClassicPcap},
        {"pcap with nanoseconds, lsb first",
         std::string("\x4D\x3C\xB2\xA1\x02\x00", 6) + pcapHeaderRest, InputKind::ClassicPcap},
        {"pcap with nanoseconds, msb first",
         std::string("\xA1\xB2\x3C\x4D\x00\x02", 6) + pcapHeaderRest, InputKind::ClassicPcap},
        {"pcapng, lsb first", std::string("\x0A\x0D\x0D\x0A\x1C\x00\x00\x00\x4D\x3C\x2B\x1A", 12),
         InputKind::Pcapng},
        {"pcapng, msb first", std::string("\x0A\x0D\x0D\x0A\x00\x00\x00\x1C\x1A\x2B\x3C\x4D", 12),
         InputKind::Pcapng},
        {"snoop", std::string("snoop\0\0\0\0\0\0\x02\0\0\0\x04", 16), InputKind::Snoop},
        // A header cut short is still the capture its magic says, so that
        // the reader reports where it ends.
        {"pcap magic alone", std::string("\xD4\xC3\xB2\xA1", 4), InputKind::ClassicPcap},
        {"pcapng block type and length only", std::string("\x0A\x0D\x0D\x0A\x1C\x00", 6),
         InputKind::Pcapng},
        {"snoop cut after its first NUL", std::string("snoop\0", 6), InputKind::Snoop},
        // Text that begins like a magic number stays text.
        {"text beginning with LF CR CR LF", "\n\r\r\n:START_M3UA\n01 00\n", InputKind::Text},
        {"text beginning with the pcap magic's characters", "\xD4\xC3\xB2\xA1 caf\xE9 trace\r\n",
         InputKind::Text},
        {"text beginning with snoop", "snoop trace of link 3\n", InputKind::Text},
        {"the word snoop alone", "snoop", InputKind::Text},
        // Text in general, Windows-1252 included.
        {"empty", "", InputKind::Text},
        {"trace text", ":START_MTP_SIO\r\n81 01 80 00\r\n\tEND - DATA.\f\x1A", InputKind::Text},
        {"Windows-1252 text",
         "Stra\xDF"
         "e \xE9t\xE9 \x80 \xFF\r\n",
         InputKind::Text},
        // Binary octets.
        {"a NUL octet", std::string("abc\0def", 7), InputKind::Binary},
        {"control codes", std::string(40, 'a') + std::string("\x01\x02\x03\x04\x05\x06", 6),
         InputKind::Binary},
        {"gzip", std::string("\x1F\x8B\x08\x00", 4), InputKind::Binary},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quorvan::SniffInput(Octets(c.head)).kind, c.kind);
    }
}

TEST(InputSniff, SaysWhatBinaryInputLooksLike) {
    EXPECT_EQ(quorvan::SniffInput(Octets(std::string("ab\0", 3))).looksLike,
              "binary data, not text: a NUL octet at offset 2");
    const std::string odd = std::string(36, 'x') + std::string(8, '\x02');
    EXPECT_EQ(quorvan::SniffInput(Octets(odd)).looksLike,
              "binary data, not text: 8 of the first 44 octets are control codes");
    // A few control codes in a long text are no binary file.
    EXPECT_EQ(quorvan::SniffInput(Octets(std::string(200, 'x') + "\x02\x03\x04\x05")).kind,
              InputKind::Text);
    // Only the first 4 KB count.
    EXPECT_EQ(quorvan::SniffInput(Octets(std::string(4096, 'x') + std::string("\0", 1))).kind,
              InputKind::Text);
}

}  // namespace
