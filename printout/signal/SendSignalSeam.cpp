// The SEND SIGNAL data words: a decoded MTP3 message's octets as the data
// words of the test system's SEND SIGNAL command. The octets are read
// without marking, so the audit of unread octets is the same with the option
// on or off, and never from outside the message buffer.
#include "printout/signal/SendSignalSeam.h"

#include <algorithm>
#include <string>

#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/OctetView.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr const char* kHexDigits = "0123456789ABCDEF";

// The words of `used` octets, octet(k) giving octet k (and the one after
// the last, for the pairing of two octets a word).
template <typename Octet>
void CreateWords(DecodeContext& ctx, int used, Octet&& octet) {
    if (!ctx.Options().GetSendSignalValid()) return;
    std::string words;
    const auto append = [&](int k) {
        const int value = octet(k);
        words += kHexDigits[(value >> 4) & 0xF];
        words += kHexDigits[value & 0xF];
    };
    const std::int16_t perWord = ctx.Options().GetSendSignalOctetsPerDataWord();
    if (perWord == 1) {
        for (int k = 0; k < used; ++k) {
            words += k == 0 ? "H'" : ", H'";
            append(k);
        }
    } else if (perWord == 2) {
        for (int k = 0; k < used; k += 2) {
            words += k == 0 ? "H'" : ", H'";
            append(k + 1);
            append(k);
        }
    }
    ctx.Options().SetSendSignalDataWordString(std::move(words));
}

}  // namespace

void CreateSendSignalDataWords(DecodeContext& ctx, const OctetView& octets, int count) {
    CreateWords(ctx, std::min(count, octets.Remaining()),
                [&](int k) { return octets.Peek(k).value_or(0); });
}

void CreateSendSignalDataWords(DecodeContext& ctx, int sifLength, const OctetView& msu) {
    constexpr int kLengthOctets = 2;
    CreateWords(ctx, std::min(sifLength + 1, msu.Remaining()) + kLengthOctets, [&](int k) {
        if (k < kLengthOctets) return (sifLength >> (8 * k)) & 0xFF;
        return static_cast<int>(msu.Peek(k - kLengthOctets).value_or(0));
    });
}

OctetView SendSignalOctets(OctetBuffer& buffer, int first) {
    return CellRange(buffer, first, kOctetBufferCells - first);
}

void PrintSendSignalDataWords(DecodeContext& ctx) {
    if (!ctx.Options().GetSendSignalValid()) return;
    if (!ctx.Options().GetSendSignalDataWordString().empty()) {
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain(
            ctx.Options().GetSendSignalOctetsPerDataWord() == 1
                ? "QUORVAN 'SEND SIGNAL' DATA-WORD STRING FOR ABOVE DECODED MESSAGE : "
                  "ONE OCTET PER DATA-WORD"
                : "QUORVAN 'SEND SIGNAL' DATA-WORD STRING FOR ABOVE DECODED MESSAGE : "
                  "TWO OCTETS PER DATA-WORD");
        ctx.Printer().PrintPlain("");
        ctx.Printer().PrintPlain(ctx.Options().GetSendSignalDataWordString());
        ctx.Printer().PrintPlain("");
    }
    ctx.Options().SetSendSignalDataWordString(std::string());
}

}  // namespace quorvan
