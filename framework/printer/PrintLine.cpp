// Line layout of the printer: field lines in the default format and in
// format 1, plain lines, protocol marker and parameter-type prefix.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "framework/DecodeContext.h"
#include "framework/OptionSet.h"
#include "framework/OutputPrinter.h"
#include "platform/Attributes.h"

namespace quorvan {
namespace {

std::string_view LeadingBlanks(std::string_view text) {
    const auto n = text.find_first_not_of(' ');
    return text.substr(0, n == std::string_view::npos ? text.size() : n);
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The parameter-type prefix as lines show it: three characters or blanks.
std::string_view TypePrefixOf(const std::string& parameterType) {
    return parameterType.size() == 3 ? std::string_view(parameterType) : std::string_view("   ");
}

// Short pieces of a line are copied with a few fixed-size moves (two that
// may overlap cover any length between the move's size and twice it)
// instead of a call of the C library's copy per piece; longer ones go to it.
// A move is made of whole words (4 octets, or 8 at a time), which stay in
// registers: no copy routine is called for them, in no build.
template <std::size_t N>
QUORVAN_NO_COVERAGE_TRACE inline void MoveFixed(char* to, const char* from) {
    using Word = std::conditional_t<N == 4, std::uint32_t, std::uint64_t>;
    static_assert(N % sizeof(Word) == 0);
    for (std::size_t i = 0; i < N; i += sizeof(Word)) {
        Word word;
        std::memcpy(&word, from + i, sizeof word);
        std::memcpy(to + i, &word, sizeof word);
    }
}

QUORVAN_NO_COVERAGE_TRACE inline char* Put(char* at, std::string_view text) {
    const std::size_t n = text.size();
    const char* const from = text.data();
    if (n < 8) {
        if (n >= 4) {
            MoveFixed<4>(at, from);
            MoveFixed<4>(at + n - 4, from + n - 4);
        } else if (n > 0) {
            at[0] = from[0];
            at[n / 2] = from[n / 2];
            at[n - 1] = from[n - 1];
        }
    } else if (n < 16) {
        MoveFixed<8>(at, from);
        MoveFixed<8>(at + n - 8, from + n - 8);
    } else if (n <= 32) {
        MoveFixed<16>(at, from);
        MoveFixed<16>(at + n - 16, from + n - 16);
    } else if (n <= 64) {
        MoveFixed<32>(at, from);
        MoveFixed<32>(at + n - 32, from + n - 32);
    } else {
        std::memcpy(at, from, n);
    }
    return at + n;
}

// `n` blanks at `at`, the same way (the padding of a field line is at most
// a few dozen).
QUORVAN_NO_COVERAGE_TRACE inline char* PutBlanks(char* at, std::size_t n) {
    static constexpr std::string_view kBlanks =
        "                                                                ";
    static_assert(kBlanks.size() == 64);
    if (n > kBlanks.size()) {
        std::memset(at, ' ', n);
        return at + n;
    }
    return Put(at, kBlanks.substr(0, n));
}

}  // namespace

OutputPrinter::OutputPrinter() : printQueue_(6, 0), berQueue_(6, nullptr) {
    line_.reserve(256);
}

OutputPrinter::~OutputPrinter() = default;

bool OutputPrinter::SuppressOutput() const {
    return Ctx().Options().GetSuppressResultFileOutput();
}

std::string OutputPrinter::SetProtocolName(std::string_view name) {
    // Decoders set their name and put the previous one back around each
    // part they print; the same name again leaves the marker as it is. The
    // marker is laid out when a line needs it.
    if (name == protocolName_) return protocolName_;
    std::string previous = std::move(protocolName_);
    protocolName_.assign(name);
    markerStale_ = true;
    return previous;
}

void OutputPrinter::BuildMarker() {
    markerStale_ = false;
    const std::string_view trimmed = Trimmed(protocolName_);
    if (trimmed.empty()) {
        markerOn_ = false;
        protocolMarker_.clear();
        return;
    }
    // "(NAME)", blank-padded to the marker's width.
    const std::size_t width = static_cast<std::size_t>(std::max<int>(markerWidth_, 0));
    protocolMarker_.assign(std::max(trimmed.size(), width) + 2, ' ');
    protocolMarker_[0] = '(';
    trimmed.copy(protocolMarker_.data() + 1, trimmed.size());
    protocolMarker_[trimmed.size() + 1] = ')';
    markerOn_ = true;
    UpdateMarkerLead();
}

void OutputPrinter::SetParameterType(std::string_view text) {
    parameterType_.assign(text.substr(0, 3));
    UpdateMarkerLead();
}

void OutputPrinter::UpdateMarkerLead() {
    markerLead_ = protocolMarker_;
    markerLead_ += TypePrefixOf(parameterType_);
}

int OutputPrinter::SetPrintAlignLeft(int flag) {
    const int previous = alignLeft_;
    alignLeft_ = static_cast<std::int16_t>(flag);
    return previous;
}

int OutputPrinter::SetPrintoutFormat(int format) {
    const int previous = printoutFormat_;
    printoutFormat_ = format == 1 ? 1 : 0;
    return previous;
}

[[gnu::always_inline]] inline char* OutputPrinter::TargetLineRoom(std::size_t size) {
    if (lineWriter_ != nullptr) return lineWriter_->LineRoom(size);
    return externalSink_ != nullptr ? externalSink_->LineRoom(size) : nullptr;
}

[[gnu::always_inline]] inline void OutputPrinter::EndTargetLine(std::size_t size) {
    if (lineWriter_ != nullptr) {
        lineWriter_->EndLine(size);
    } else {
        externalSink_->EndLine(size);
    }
}

// Both are laid out inline in PrintLine, their only caller.
[[gnu::always_inline]] inline std::size_t OutputPrinter::DefaultLine::Size() const {
    static constexpr std::size_t kSeparatorSize[] = {0, 1, 2, 3};
    return lead.size() + indent.size() + blanksBefore + label.size() + blanksAfter +
           kSeparatorSize[static_cast<std::size_t>(separator)] + prefix.size() + value.size();
}

[[gnu::always_inline]] QUORVAN_NO_COVERAGE_TRACE inline char* OutputPrinter::DefaultLine::WriteTo(
    char* at) const {
    at = Put(at, lead);
    at = Put(at, indent);
    if (blanksBefore != 0) at = PutBlanks(at, blanksBefore);
    at = Put(at, label);
    if (blanksAfter != 0) at = PutBlanks(at, blanksAfter);
    switch (separator) {
        case Separator::kNone:
            break;
        case Separator::kBlank:
            *at++ = ' ';
            break;
        case Separator::kColon:
            at = Put(at, ": ");
            break;
        case Separator::kBlankColon:
            at = Put(at, " : ");
            break;
    }
    if (!prefix.empty()) at = Put(at, prefix);
    return Put(at, value);
}

// Laid out inline in PrintLine, its only caller: the line's parts then stay
// in registers rather than being copied into a returned block.
[[gnu::always_inline]] inline OutputPrinter::DefaultLine OutputPrinter::LayOutDefault(
    std::string_view indent, std::string_view label, std::string_view value, bool hasValue,
    std::string_view prefix, bool valueEmpty) const {
    DefaultLine line;
    const std::string_view typePrefix = TypePrefixOf(parameterType_);
    if (!hasValue) {
        value = {};
        valueEmpty = true;
    }
    // The type prefix leads the line after the marker; without a marker,
    // only where the prefix is not blank or a value follows.
    if (markerOn_) {
        line.lead = markerLead_;
    } else if (!(IsBlank(typePrefix) && valueEmpty)) {
        line.lead = typePrefix;
    }
    line.value = value;

    if (!hasValue) {
        if (alignLeft_ != 0) {
            line.indent = indent;
        } else if (!indent.empty()) {
            line.indent = indent.substr(1);
            line.separator = DefaultLine::Separator::kBlank;
        }
        line.label = label;
        return line;
    }
    const int column = printColumn_;
    const int width = markerWidth_;
    if (static_cast<int>(indent.size()) > column - width - 5) indent = {};
    const int indentLength = static_cast<int>(indent.size());
    if (indentLength + static_cast<int>(label.size()) > column + width - 1) {
        label = label.substr(0, static_cast<std::size_t>(column - width - indentLength));
    }
    const int padding = column + width - indentLength - static_cast<int>(label.size());
    line.label = label;
    line.prefix = prefix;
    if (alignLeft_ != 0) {
        line.indent = indent;
        line.blanksAfter = static_cast<std::size_t>(padding);
        line.separator = DefaultLine::Separator::kColon;
    } else {
        // The first blank of the indent (or of the padding) moves into the
        // separator, so that it stays in its column.
        if (!indent.empty()) {
            line.indent = indent.substr(1);
            line.blanksBefore = static_cast<std::size_t>(padding);
        } else {
            line.blanksBefore = static_cast<std::size_t>(padding - 1);
        }
        line.separator = DefaultLine::Separator::kBlankColon;
    }
    return line;
}

void OutputPrinter::PrintLine(std::string_view indent, std::string_view label,
                              std::string_view value, int spacing, std::string_view prefix) {
    if (DropsLines() || doNotPrint_ != 0 || SuppressOutput()) return;
    RefreshMarker();
    const bool hasValue = spacing == -1;
    if (program_ != nullptr) {
        line_.clear();
        const FieldLineLayout layout{printColumn_, markerWidth_,    alignLeft_ != 0,
                                     markerOn_,    protocolMarker_, parameterType_};
        program_->LayOutFieldLine(line_, layout, indent, label, value, hasValue, prefix);
        Emit(line_);
        return;
    }
    if (printoutFormat_ == 1) {
        line_.clear();
        BuildFormat1(line_, indent, label, value, hasValue);
        Emit(line_);
        return;
    }
    // A line for the output is laid out in the output's own block where the
    // output offers room; any other line is laid out apart and handed over.
    const DefaultLine line = LayOutDefault(indent, label, value, hasValue, prefix, value.empty());
    const std::size_t size = line.Size();
    char* room = CurrentTarget() == 0 ? TargetLineRoom(size) : nullptr;
    const bool inPlace = room != nullptr;
    if (!inPlace) {
        if (line_.size() < size) line_.resize(size);
        room = line_.data();
    }
    line.WriteTo(room);
    if (inPlace) {
        EndTargetLine(size);
    } else {
        Emit(std::string_view(line_.data(), size));
    }
}

void OutputPrinter::PrintLineParts(std::string_view indent, std::string_view label,
                                   std::size_t valueBlanks,
                                   std::span<const std::string_view> valueParts) {
    if (DropsLines() || doNotPrint_ != 0 || SuppressOutput()) return;
    RefreshMarker();
    std::size_t valueSize = valueBlanks;
    for (const std::string_view part : valueParts) valueSize += part.size();
    // A line for the output in the default layout is laid out in the
    // output's own block, its value piece by piece.
    if (program_ == nullptr && printoutFormat_ != 1 && CurrentTarget() == 0) {
        const DefaultLine line = LayOutDefault(indent, label, {}, true, {}, valueSize == 0);
        const std::size_t size = line.Size() + valueSize;
        if (char* const room = TargetLineRoom(size)) {
            char* at = line.WriteTo(room);
            if (valueBlanks != 0) at = PutBlanks(at, valueBlanks);
            for (const std::string_view part : valueParts) at = Put(at, part);
            EndTargetLine(size);
            return;
        }
    }
    joined_.assign(valueBlanks, ' ');
    for (const std::string_view part : valueParts) joined_ += part;
    PrintLine(indent, label, joined_, -1);
}

void OutputPrinter::BuildFormat1(std::string& out, std::string_view indent, std::string_view label,
                                 std::string_view value, bool hasValue) const {
    if (markerOn_) out += protocolMarker_;
    out += indent;
    const std::string_view valueBlanks = LeadingBlanks(value);
    out += valueBlanks;
    value.remove_prefix(valueBlanks.size());

    std::string_view bitMap;
    if (!hasValue) {
        value = {};
    } else {
        std::size_t taken = 0;
        while (taken < value.size() && (value[taken] == '.' || value[taken] == '0' ||
                                        value[taken] == '1' || value[taken] == ' ')) {
            ++taken;
        }
        if (taken >= 8) {
            bitMap = value.substr(0, taken);
            value.remove_prefix(taken);
            if (!value.empty() && value.front() == ',') value.remove_prefix(1);
        }
    }
    const std::string_view labelBlanks = LeadingBlanks(label);
    out += labelBlanks;
    label.remove_prefix(labelBlanks.size());
    if (!bitMap.empty()) {
        out += bitMap;
        out += ' ';
    }
    out += label;
    if (hasValue && !IsBlank(label)) out += " : ";
    out += value;
}

void OutputPrinter::PrintPlain(std::string_view text, int, int) {
    if (DropsLines() || SuppressOutput()) return;
    Emit(text);
}

}  // namespace quorvan
