// The SEND SIGNAL data words: a decoded MTP3 message's octets as the data
// words of the test system's SEND SIGNAL command. The octets are read
// without marking, so the audit of unread octets is the same with the option
// on or off, and never from outside the message buffer.
#include "printout/signal/SendSignalSeam.h"

#include <string>

#include "framework/DataRoutes.h"
#include "framework/DecodeContext.h"
#include "framework/OctetBuffer.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {
namespace {

constexpr const char* kHexDigits = "0123456789ABCDEF";

// The octet at index as two upper-case hex digits, without marking it; 00
// outside the buffer.
void AppendOctet(DecodeContext& ctx, std::string& text, int index) {
    const int octet = hub::Octet(ctx, index);
    text += kHexDigits[(octet >> 4) & 0xF];
    text += kHexDigits[octet & 0xF];
}

}  // namespace

void CreateSendSignalDataWords(DecodeContext& ctx, std::int16_t index, std::int16_t length) {
    if (!ctx.Options().GetSendSignalValid()) return;
    std::string words;
    const int first = index;
    // The two length octets, the service information octet and the field,
    // but nothing beyond the buffer's last cell.
    int last = first + static_cast<int>(static_cast<std::uint16_t>(length)) + 2;
    if (last > kOctetBufferLastIndex) last = kOctetBufferLastIndex;
    const std::int16_t perWord = ctx.Options().GetSendSignalOctetsPerDataWord();
    if (first >= 0 && first <= last) {
        if (perWord == 1) {
            for (int i = first; i <= last; ++i) {
                words += i == first ? "H'" : ", H'";
                AppendOctet(ctx, words, i);
            }
        } else if (perWord == 2) {
            for (int i = first; i <= last; i += 2) {
                words += i == first ? "H'" : ", H'";
                AppendOctet(ctx, words, i + 1);
                AppendOctet(ctx, words, i);
            }
        }
    }
    ctx.Options().SetSendSignalDataWordString(std::move(words));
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
