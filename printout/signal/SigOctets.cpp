#include "printout/signal/SigOctets.h"

#include <array>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/QuorvanDecoder.h"
#include "printout/signal/SignalTrace.h"

namespace quorvan {
namespace {

constexpr std::size_t kMaxCountOctets = 6;
constexpr int kMaxSignificance = 5;

bool AllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Decimal digits as a number, saturating well inside 64 bits.
std::int64_t Number(std::string_view digits) {
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > 1'000'000'000) return 1'000'000'000;
    }
    return value;
}

// The parts of a count string "-S" s ["M" m] ["A" a] "O" i ["O" i ...].
struct CountString {
    std::int64_t start = 0;
    std::int64_t minus = 0;
    std::int64_t plus = 0;
    std::array<int, kMaxCountOctets> significance{};
    std::size_t lengthOctets = 0;
};

// False for a string that does not follow the grammar, names more than six
// length octets or a significance outside 1-5.
bool ParseCountString(std::string_view text, CountString& out) {
    std::string_view rest = text.substr(2);  // after "-S"
    auto takeUpTo = [&rest](std::initializer_list<char> ends, std::int64_t& value) {
        for (const char end : ends) {
            const std::size_t at = rest.find(end);
            if (at == std::string_view::npos) continue;
            if (!AllDigits(rest.substr(0, at))) return false;
            value = Number(rest.substr(0, at));
            rest = rest.substr(at);
            return true;
        }
        return false;
    };
    if (!takeUpTo({'M', 'A', 'O'}, out.start)) return false;
    if (rest.starts_with('M')) {
        rest.remove_prefix(1);
        if (!takeUpTo({'A', 'O'}, out.minus)) return false;
    }
    if (rest.starts_with('A')) {
        rest.remove_prefix(1);
        if (!takeUpTo({'O'}, out.plus)) return false;
    }
    if (!rest.starts_with('O')) return false;
    while (!rest.empty()) {
        rest.remove_prefix(1);  // the "O"
        std::size_t at = rest.find('O');
        if (at == std::string_view::npos) at = rest.size();
        const std::string_view digits = rest.substr(0, at);
        if (!AllDigits(digits) || out.lengthOctets == kMaxCountOctets) return false;
        const std::int64_t significance = Number(digits);
        if (significance < 1 || significance > kMaxSignificance) return false;
        out.significance[out.lengthOctets++] = static_cast<int>(significance);
        rest = rest.substr(at);
    }
    return true;
}

}  // namespace

CSigOctets::CSigOctets() : slots_(kStartSlots) {}

void CSigOctets::ClearSlots(std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end && i < slots_.size(); ++i) slots_[i] = Slot{};
}

std::size_t CSigOctets::FindFreeSlot() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].inUse) return i;
    }
    const std::size_t first = slots_.size();
    slots_.resize(first + kGrowSlots);
    ClearSlots(first, slots_.size());
    return first;
}

void CSigOctets::SaveOctet(DecodeContext& ctx, std::string_view hexOctet) {
    std::string octet(hexOctet);
    if (octet.size() > 2) {
        ShowSignalTraceBox(ctx,
                           "Error: Signal Octet more that two characters long. Octet = " + octet);
        return;
    }
    if (octet.empty()) {
        ShowSignalTraceBox(ctx, "Error: Signal Octet is blank");
        octet = "00";
    }
    if (octet.size() == 1) octet.insert(0, 1, '0');
    if (current_ == kNone) return;
    Slot& slot = slots_[current_];
    if (slot.octets.size() / 2 >= kSlotOctets) {
        if (slot.dropped < INT32_MAX) ++slot.dropped;
        return;
    }
    slot.octets += octet;
}

void CSigOctets::GetOctet(std::string& hexOctets) const {
    hexOctets = found_ < slots_.size() ? slots_[found_].octets : std::string();
}

std::int32_t CSigOctets::GetDroppedOctets() const {
    return found_ < slots_.size() ? slots_[found_].dropped : 0;
}

std::int16_t CSigOctets::SaveBlockSigName(DecodeContext& ctx, const std::string& blockName,
                                          const std::string& sigName, std::int16_t ptsInd,
                                          bool rpIncoSig, std::int16_t sigTraceType) {
    if (!rpIncoSig) {
        for (Slot& slot : slots_) {
            if (!slot.inUse || slot.blockName != blockName || slot.sigName != sigName ||
                slot.ptsInd != ptsInd || slot.sigTraceType != sigTraceType)
                continue;
            const std::string text = "Error : Initial signal '" + sigName +
                                     "' already stored for block '" + blockName + "'.";
            if (ctx.Reports().ReportErrors()) {
                ShowSignalTraceBox(ctx, text + "\r\n\r\nInput line number : " +
                                            std::to_string(ctx.Reports().InputLineNumber()));
            }
            slot.complete = true;
            ctx.Printer().PrintLine("", "", "", 0);
            ctx.Printer().PrintLine("", text, "", 0);
            ctx.Printer().PrintLine("", "Decoding previous instance of incomplete signal", "", 0);
            ctx.Printer().PrintLine("", "", "", 0);
            return -1;
        }
    }
    const std::size_t free = FindFreeSlot();
    Slot& slot = slots_[free];
    slot.inUse = true;
    slot.blockName = blockName;
    slot.sigName = sigName;
    slot.ptsInd = ptsInd;
    slot.sigTraceType = sigTraceType;
    current_ = free;
    return 0;
}

void CSigOctets::SaveRPandPointer(DecodeContext& ctx, const std::string& /*blockName*/,
                                  const std::string& /*sigName*/, const std::string& rpNum,
                                  const std::string& ptr) {
    if (current_ == kNone) {
        ShowSignalTraceBox(
            ctx, "Error : Attempt to store RP Number and Pointer while signal data is not valid");
        return;
    }
    Slot& slot = slots_[current_];
    slot.rpNum = rpNum;
    slot.rpNumValid = true;
    slot.ptr = ptr;
    slot.ptrValid = true;
}

void CSigOctets::FindBlockSigName(const std::string& blockName, const std::string& sigName,
                                  bool rpIncoSignal, std::int16_t sigTraceType, bool sigEnd) {
    current_ = kNone;
    if (rpIncoSignal) return;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.inUse && slot.blockName == blockName && slot.sigName == sigName &&
            slot.sigTraceType == sigTraceType) {
            current_ = i;
            slot.complete = sigEnd;
            return;
        }
    }
}

void CSigOctets::FindBlockInitSigRPandPtr(const std::string& blockName, const std::string& sigName,
                                          const std::string& rpNum, const std::string& ptr,
                                          bool sigEnd) {
    current_ = kNone;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.inUse && slot.rpNumValid && slot.ptrValid && slot.rpNum == rpNum &&
            slot.ptr == ptr && slot.blockName == blockName && slot.sigName == sigName) {
            current_ = i;
            slot.complete = sigEnd;
            return;
        }
    }
}

std::int16_t CSigOctets::GetSigTraceType() const {
    return found_ < slots_.size() ? slots_[found_].sigTraceType : 0;
}

void CSigOctets::MarkAllSignalsCompleted() {
    for (Slot& slot : slots_) {
        if (slot.inUse) slot.complete = true;
    }
}

std::int16_t CSigOctets::FindCompleteSignal(bool firstSearch) {
    for (std::size_t i = firstSearch ? 0 : found_; i < slots_.size(); ++i) {
        if (slots_[i].inUse && slots_[i].complete) {
            found_ = i;
            return slots_[i].ptsInd;
        }
    }
    return -1;
}

void CSigOctets::ReduceOctets(std::int32_t octetCount) {
    if (current_ == kNone || octetCount <= 0) return;
    std::string& octets = slots_[current_].octets;
    const std::size_t remove = static_cast<std::size_t>(octetCount) * 2;
    if (octets.size() >= remove) octets.resize(octets.size() - remove);
}

std::int16_t CSigOctets::IsOctetCountReached(DecodeContext& ctx, std::string_view countString) {
    if (countString.empty() || current_ == kNone) return 0;
    if (!countString.starts_with("-S")) return 0;
    CountString parsed;
    if (!ParseCountString(countString, parsed)) {
        ShowSignalTraceBox(
            ctx, "Error : Signal Octet Count String is invalid. " + std::string(countString));
        return 0;
    }
    Slot& slot = slots_[current_];
    const auto held = static_cast<std::int64_t>(slot.octets.size() / 2);
    std::int64_t available = held > parsed.start ? held - parsed.start : 0;
    available = available - parsed.minus + parsed.plus;
    std::uint64_t length = 0;
    bool shortReported = false;
    for (std::size_t j = 0; j < parsed.lengthOctets; ++j) {
        const std::int64_t at = parsed.start + static_cast<std::int64_t>(j);
        if (at >= held) {
            if (!shortReported) {
                ShowSignalTraceBox(ctx, "Error : Hex string length less than octet length reading");
                shortReported = true;
            }
            break;  // this and the following length octets count as 0
        }
        const auto octet = static_cast<std::uint64_t>(
            Hex2Decimal(std::string_view(slot.octets).substr(static_cast<std::size_t>(at) * 2, 2)));
        length += octet << (8 * (parsed.significance[j] - 1));
    }
    if (available >= 0 && static_cast<std::uint64_t>(available) >= length) {
        slot.complete = true;
        return -1;
    }
    return 0;
}

void CSigOctets::ClearSignal() {
    if (found_ < slots_.size()) slots_[found_] = Slot{};
    if (current_ == found_) current_ = kNone;
}

}  // namespace quorvan
