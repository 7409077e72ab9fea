// Line layout of the printer: field lines in the default format and in
// format 1, plain lines, protocol marker and parameter-type prefix.
#include "framework/OutputPrinter.h"
#include "framework/QuorvanDecoder.h"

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

}  // namespace

OutputPrinter::OutputPrinter() : printQueue_(6, 0), berQueue_(6, nullptr) {
    line_.reserve(256);
}

OutputPrinter::~OutputPrinter() = default;

bool OutputPrinter::SuppressOutput() const {
    return Self().GetSuppressResultFileOutput();
}

std::string OutputPrinter::SetProtocolName(std::string_view name) {
    std::string previous = std::move(protocolName_);
    protocolName_.assign(name);
    const std::string_view trimmed = Trimmed(name);
    if (trimmed.empty()) {
        markerOn_ = false;
        protocolMarker_.clear();
        return previous;
    }
    protocolMarker_.assign(1, '(');
    protocolMarker_ += trimmed;
    protocolMarker_ += ')';
    if (static_cast<int>(trimmed.size()) < markerWidth_) {
        protocolMarker_.resize(static_cast<std::size_t>(markerWidth_ + 2), ' ');
    }
    markerOn_ = true;
    UpdateMarkerLead();
    return previous;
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

void OutputPrinter::PrintLine(std::string_view indent, std::string_view label,
                              std::string_view value, int spacing, std::string_view prefix) {
    if (doNotPrint_ != 0 || SuppressOutput()) return;
    const bool hasValue = spacing == -1;
    if (program_ != nullptr) {
        line_.clear();
        const FieldLineLayout layout{printColumn_, markerWidth_,    alignLeft_ != 0,
                                     markerOn_,    protocolMarker_, parameterType_};
        program_->LayOutFieldLine(line_, layout, indent, label, value, hasValue, prefix);
        Emit(line_);
        return;
    }
    // A line for the output is laid out in the output's own block where the
    // output offers it; any other line is built apart and handed over.
    std::string* const inPlace = CurrentTarget() == 0 ? Target0LineSpace() : nullptr;
    std::string& out = inPlace != nullptr ? *inPlace : line_;
    if (inPlace == nullptr) line_.clear();
    if (printoutFormat_ == 1) {
        BuildFormat1(out, indent, label, value, hasValue);
    } else {
        BuildDefault(out, indent, label, value, hasValue, prefix);
    }
    if (inPlace != nullptr) {
        EndTarget0Line();
    } else {
        Emit(line_);
    }
}

void OutputPrinter::BuildDefault(std::string& out, std::string_view indent, std::string_view label,
                                 std::string_view value, bool hasValue,
                                 std::string_view prefix) const {
    const std::string_view typePrefix = TypePrefixOf(parameterType_);
    if (!hasValue) value = {};
    // The type prefix leads the line after the marker; without a marker,
    // only where the prefix is not blank or a value follows.
    if (markerOn_) {
        out += markerLead_;
    } else if (!(IsBlank(typePrefix) && value.empty())) {
        out += typePrefix;
    }

    if (!hasValue) {
        if (alignLeft_ != 0) {
            out += indent;
            out += label;
        } else if (!indent.empty()) {
            out += indent.substr(1);
            out += label;
            out += ' ';
        } else {
            out += label;
        }
    } else {
        const int column = printColumn_;
        const int width = markerWidth_;
        if (static_cast<int>(indent.size()) > column - width - 5) indent = {};
        const int indentLength = static_cast<int>(indent.size());
        if (indentLength + static_cast<int>(label.size()) > column + width - 1) {
            label = label.substr(0, static_cast<std::size_t>(column - width - indentLength));
        }
        const int padding = column + width - indentLength - static_cast<int>(label.size());
        if (alignLeft_ != 0) {
            out += indent;
            out += label;
            out.append(static_cast<std::size_t>(padding), ' ');
            out += ": ";
        } else {
            // The first blank of the indent (or of the padding) moves into
            // the separator, so that it stays in its column.
            if (!indent.empty()) {
                out += indent.substr(1);
                out.append(static_cast<std::size_t>(padding), ' ');
            } else {
                out.append(static_cast<std::size_t>(padding - 1), ' ');
            }
            out += label;
            out += " : ";
        }
        out += prefix;
    }

    out += value;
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
    if (SuppressOutput()) return;
    Emit(text);
}

}  // namespace quorvan
