// Decoder mode 5: trace logs whose communication-buffer printouts all hold
// Pemric messages. Every buffer a CB POINTER line announces is collected
// word by word and decoded with the table file's active configuration.
#include <algorithm>
#include <span>

#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "framework/config/ConfigText.h"
#include "printout/pemric/Pemric.h"
#include "printout/pemric/PemricState.h"

namespace quorvan {
namespace {

constexpr std::size_t kStoreStep = 512;
// Word addresses stay below this; a data line naming one at or above it
// drops the buffer.
constexpr long long kStoreLimit = 32768;
// Words 0 to 7 are the message header, up to the Length of Pointer List.
constexpr long long kHeaderWords = 8;

std::string RemoveAll(std::string_view text, std::string_view piece) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = text.find(piece, at);
        if (next == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        out.append(text.substr(at, next - at));
        at = next + piece.size();
    }
    return out;
}

// The address before a data line's ":", read as hex; -1 when it is beyond
// any buffer.
long long Address(std::string_view text) {
    const std::string digits = config::Trim(RemoveAll(text, "H'"));
    long long value = 0;
    int position = 0;
    for (std::size_t i = digits.size(); i-- > 0; ++position) {
        const char c = digits[i];
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) break;
        // Leading zeros add nothing, however many there are (a shift by
        // 64 bits or more is no number).
        if (digit == 0) continue;
        if (position >= 4) return -1;
        value += static_cast<long long>(digit) << (4 * position);
    }
    return value;
}

void DropBuffer(DecodeContext& ctx, PemricState& s, std::string_view address) {
    s.collecting = false;
    ctx.Printer().PrintLine("",
                            "Error: CB Index " + config::Trim(address) +
                                " at or above H'8000, communication buffer not decoded",
                            "", 0);
}

// A buffer whose printout ends before its last word: it is not decoded, and
// the run has decoded less than its input holds.
void ReportCutBuffer(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    ctx.Printer().PrintLine(
        "", "Error: communication buffer ends before its First Free Position, not decoded", "", 0);
    ctx.Reports().ReportFileFailure("log ends inside a communication buffer, buffer not decoded",
                                    qd.Get_OpenFileName());
}

}  // namespace

void FinishPemricCbTraceInput(QuorvanDecoder& qd) {
    DecodeContext& ctx = qd;
    PemricState& s = Pemric(ctx);
    if (s.collecting && s.wordsTaken) ReportCutBuffer(qd);
    if (!s.pointerSeen) {
        // The text was only echoed: no buffer printout in it.
        ctx.Reports().ReportNothingDecoded(
            "no CB POINTER line of a communication buffer log in this input: nothing decoded");
    }
    s.collecting = false;
    s.pointerSeen = false;
}

void ReadPemricCbTraceLine(QuorvanDecoder& qd, const std::string& line) {
    DecodeContext& ctx = qd;
    PemricState& s = Pemric(ctx);
    if (!s.collecting) {
        if (line.find(" CB POINTER ") != std::string::npos &&
            line.find(" IN ") != std::string::npos) {
            s.collecting = true;
            s.pointerSeen = true;
            s.wordsTaken = false;
        }
        return;
    }
    if (line.find(" BUFFER ") != std::string::npos) return;
    if (config::Trim(line).empty()) {
        s.collecting = false;
        // Words gathered, but fewer than the buffer's First Free Position.
        if (s.wordsTaken) ReportCutBuffer(qd);
        return;
    }

    std::string_view rest = line;
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        const long long address = Address(rest.substr(0, colon));
        if (address < 0 || address >= kStoreLimit) {
            DropBuffer(ctx, s, rest.substr(0, colon));
            return;
        }
        s.wordIndex = static_cast<int>(address);
        rest.remove_prefix(colon + 1);
    }
    const std::string cleaned = RemoveAll(RemoveAll(rest, "H'"), ",");
    for (const std::string& word : config::Words(config::Trim(cleaned))) {
        if (s.store.empty()) {
            s.store.resize(kStoreStep);
            s.wordIndex = 0;
        }
        // An address beyond the store grows it (within the limit) before
        // the word lands there.
        while (static_cast<std::size_t>(s.wordIndex) >= s.store.size()) {
            s.store.resize(s.store.size() + kStoreStep);
        }
        s.store[static_cast<std::size_t>(s.wordIndex)] = word;
        s.wordsTaken = true;
        if (s.wordIndex == 6) s.stopPosition = PemricWordBits(word);
        ++s.wordIndex;
        if (s.wordIndex >= 7 && s.wordIndex >= s.stopPosition) {
            s.collecting = false;
            // The buffer is its words below the First Free Position (at least
            // its eight header words): what lies beyond in the store is left
            // from earlier buffers or was stored by an address past the
            // buffer, and shows only as a word past the message. Pointers and
            // counts read from there would steer the walk through words that
            // are not the message's, each shown with its error lines: a
            // corrupt log of two kilobytes printed over a gigabyte that way.
            const long long words =
                std::min<long long>(s.wordIndex, std::max<long long>(s.stopPosition, kHeaderWords));
            DecodePemricMessage(
                ctx, std::span<const std::string>(s.store.data(), static_cast<std::size_t>(words)),
                "");
            return;
        }
        if (s.wordIndex >= kStoreLimit) {
            DropBuffer(ctx, s, "H'8000");
            return;
        }
    }
}

}  // namespace quorvan
