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

// Octet k of the view as two upper-case hex digits, without marking it; 00
// outside the view.
void AppendOctet(const OctetView& octets, std::string& text, int k) {
    const int octet = octets.Peek(k).value_or(0);
    text += kHexDigits[(octet >> 4) & 0xF];
    text += kHexDigits[octet & 0xF];
}

}  // namespace

void CreateSendSignalDataWords(DecodeContext& ctx, const OctetView& octets, int count) {
    if (!ctx.Options().GetSendSignalValid()) return;
    std::string words;
    const int used = std::min(count, octets.Remaining());
    const std::int16_t perWord = ctx.Options().GetSendSignalOctetsPerDataWord();
    if (perWord == 1) {
        for (int k = 0; k < used; ++k) {
            words += k == 0 ? "H'" : ", H'";
            AppendOctet(octets, words, k);
        }
    } else if (perWord == 2) {
        for (int k = 0; k < used; k += 2) {
            words += k == 0 ? "H'" : ", H'";
            AppendOctet(octets, words, k + 1);
            AppendOctet(octets, words, k);
        }
    }
    ctx.Options().SetSendSignalDataWordString(std::move(words));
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
