#include "framework/OctetBuffer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/Conversions.h"
#include "framework/DecodeContext.h"
#include "framework/OutputPrinter.h"
#include "platform/Attributes.h"

namespace quorvan {
namespace {

constexpr const char* kErrorReadArray =
    "Error : Index outside octet array while reading message array.";
constexpr const char* kErrorSetMark =
    "Error : Index outside octet array while setting octet accounting flag.";
constexpr const char* kErrorReadMark =
    "Error : Index outside octet array reading octet accounting flag.";

constexpr char kHex[] = "0123456789ABCDEF";

void AppendOctetHex(std::string& out, int octet) {
    out.push_back(kHex[(octet >> 4) & 0xF]);
    out.push_back(kHex[octet & 0xF]);
}

// Indices from first to last of a range, cut so that at most one index past
// either end of the buffer is visited (and reported).
void ClampRange(int& first, int& last, int lastIndex) {
    first = std::max(first, -1);
    last = std::min(last, lastIndex + 1);
}

// Whether a run of read marks holds an unread octet. Nearly every message
// has all its octets read: the whole run is looked at without an early stop,
// which the compiler does many marks a step. (Left out of a fuzzing build's
// coverage tracing: a comparison per octet of the message that tells nothing
// the decoders' own branches have not told.)
QUORVAN_NO_COVERAGE_TRACE bool AnyUnread(std::span<const std::int16_t> marks) {
    int unread = 0;
    for (const std::int16_t mark : marks) unread |= static_cast<int>(mark == 0);
    return unread != 0;
}

// The listing of a range's octets after the unread-octet warning: sixteen
// octets a line, each a blank, the unread sign or a blank and two hex
// digits, laid out in place. The listing reads (and, while marking is on,
// marks) each octet as ReadOctetHex does. Its per-octet layout is left out of
// the coverage tracing, as the scan above.
class UnreadListing {
  public:
    QUORVAN_NO_COVERAGE_TRACE void List(OutputPrinter& qd, std::span<std::int16_t> marks,
                                        std::span<const std::uint8_t> octets, bool markRead) {
        for (std::size_t k = 0; k < marks.size(); ++k) {
            std::int16_t& mark = marks[k];
            const int octet = octets[k];
            line_[used_++] = ' ';
            line_[used_++] = mark != 0 ? ' ' : '>';
            line_[used_++] = kHex[(octet >> 4) & 0xF];
            line_[used_++] = kHex[octet & 0xF];
            if (markRead) mark = -1;
            if (used_ == sizeof line_) Flush(qd);
        }
    }
    void Flush(OutputPrinter& qd) {
        if (used_ > 0) qd.PrintPlain(std::string_view(line_, used_));
        used_ = 0;
    }

  private:
    char line_[16 * 4] = {};
    std::size_t used_ = 0;
};

std::string FormatDecimal(double value) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

}  // namespace

OctetBuffer::OctetBuffer() {
    bitMap_.reserve(32);
}

void OctetBuffer::ReportBadIndex(const char* errorLine, int index) {
    DecodeReports& reports = Ctx().Reports();
    if (reports.ReportErrors() && indexErrorBox_ == -1) {
        platform::MessageBox box;
        box.text = errorLine;
        box.text += "\nIndex = ";
        box.text += std::to_string(index);
        box.text += "\nInput line number : ";
        box.text += std::to_string(reports.InputLineNumber());
        box.text += "\n\nReport each error ?";
        box.buttons = platform::BoxButtons::YesNo;
        box.icon = platform::BoxIcon::Error;
        box.defaultAnswer = platform::BoxAnswer::No;
        if (reports.ShowMessage(box) == platform::BoxAnswer::No) indexErrorBox_ = 0;
    }
    OutputPrinter& printer = Ctx().Printer();
    printer.PrintLine("", "", "", 0);
    printer.PrintLine("", errorLine, "", 0);
    printer.PrintLine("", "", "", 0);
}

// ---- Read marks ----

void OctetBuffer::Set_arrayOctetAccounting(int index) {
    if (doNotMark_ != 0) return;
    if (!IndexValid(index)) {
        ReportBadIndex(kErrorSetMark, index);
        return;
    }
    Mark(index) = -1;
}

void OctetBuffer::MarkOctetsRead(int first, int count) {
    if (doNotMark_ != 0 || count <= 0) return;
    if (first < 0 || static_cast<long long>(first) + count - 1 > readableLast_) {
        // Each cell outside the buffer is reported, in order.
        for (int k = 0; k < count; ++k) Set_arrayOctetAccounting(first + k);
        return;
    }
    // Block sets, as the clears: a read mark (-1) is all bits set, and the
    // tag list marks every header and every value it reads.
    static_assert(std::int16_t{-1} == static_cast<std::int16_t>(0xFFFF));
    const int last = first + (count - 1);
    const int lastInArray = std::min(last, kOctetBufferLastIndex);
    if (first <= lastInArray) {
        std::memset(marks_.data() + first, 0xFF,
                    static_cast<std::size_t>(lastInArray - first + 1) * sizeof(marks_[0]));
    }
    if (last > kOctetBufferLastIndex) {
        const int from = std::max(first, kOctetBufferCells) - kOctetBufferCells;
        std::memset(
            grownMarks_.data() + from, 0xFF,
            static_cast<std::size_t>(last - kOctetBufferCells - from + 1) * sizeof(grownMarks_[0]));
    }
}

std::int16_t OctetBuffer::Get_arrayOctetAccounting(int index) {
    if (!IndexValid(index)) {
        ReportBadIndex(kErrorReadMark, index);
        return 0;
    }
    return Mark(index);
}

void OctetBuffer::Reset_arrayOctetAccounting(int start, int stop) {
    start = std::max(start, 0);
    stop = std::min(stop, readableLast_);
    // Block clears of the two stores (the hub clears 500 marks a message).
    const int lastInArray = std::min(stop, kOctetBufferLastIndex);
    if (start <= lastInArray) {
        std::memset(marks_.data() + start, 0,
                    static_cast<std::size_t>(lastInArray - start + 1) * sizeof(marks_[0]));
    }
    if (stop > kOctetBufferLastIndex) {
        const int from = std::max(start, kOctetBufferCells) - kOctetBufferCells;
        std::memset(
            grownMarks_.data() + from, 0,
            static_cast<std::size_t>(stop - kOctetBufferCells - from + 1) * sizeof(grownMarks_[0]));
    }
}

void OctetBuffer::RestoreReadMarks(const std::array<std::int16_t, kOctetBufferCells>& marks) {
    // A mark is only ever -1 (read) or 0 (unread): the kept marks go back as
    // they are, in one block copy (a nested decode does this every time).
    marks_ = marks;
}

void OctetBuffer::Set_doNotMark(int flag) {
    doNotMark_ = static_cast<std::int16_t>(flag);
}

void OctetBuffer::SetOctetAuditRange(int first, int last) {
    firstOctet_ = first;
    endOctet_ = last + 1;
    Reset_arrayOctetAccounting(first, last + 1);
}

void OctetBuffer::Run_arrayOctetAccounting() {
    // The listing is all the audit does: a message another worker prints
    // needs none.
    if (Ctx().Printer().DropsMessageLines()) return;
    const int first = std::max<int>(firstOctet_, 0);
    const int end = std::min<int>(endOctet_, readableLast_ + 1);
    if (first >= end) return;
    // The range as its cells in the message array and those past it (in a
    // grown buffer), each part a run of marks and octets.
    const int arrayEnd = std::min(end, kOctetBufferCells);
    const int grownFirst = std::max(first, kOctetBufferCells);
    const std::span<std::int16_t> arrayMarks =
        first < arrayEnd ? std::span(marks_).subspan(static_cast<std::size_t>(first),
                                                     static_cast<std::size_t>(arrayEnd - first))
                         : std::span<std::int16_t>();
    const std::span<std::int16_t> grownMarks =
        grownFirst < end ? std::span(grownMarks_)
                               .subspan(static_cast<std::size_t>(grownFirst - kOctetBufferCells),
                                        static_cast<std::size_t>(end - grownFirst))
                         : std::span<std::int16_t>();
    if (!AnyUnread(arrayMarks) && !AnyUnread(grownMarks)) return;

    OutputPrinter& qd = Ctx().Printer();
    qd.PrintPlain("");
    qd.PrintPlain("WARNING : Some octets not read by decoder. See printout below for details.");
    qd.PrintPlain("          Unread octets are marked with '>'");
    qd.PrintPlain("");
    UnreadListing listing;
    const bool markRead = doNotMark_ == 0;
    if (!arrayMarks.empty()) {
        listing.List(qd, arrayMarks, std::span(octets_).subspan(static_cast<std::size_t>(first)),
                     markRead);
    }
    if (!grownMarks.empty()) {
        listing.List(
            qd, grownMarks,
            std::span(grown_).subspan(static_cast<std::size_t>(grownFirst - kOctetBufferCells)),
            markRead);
    }
    listing.Flush(qd);
    qd.PrintPlain("");
    qd.PrintPlain("");
}

void OctetBuffer::RunOctetAudit() {
    if (firstOctet_ < endOctet_) Run_arrayOctetAccounting();
    firstOctet_ = 0;
    endOctet_ = 0;
}

// ---- Readers ----

int OctetBuffer::GetArrayByte(int index) {
    if (!IndexValid(index)) {
        ReportBadIndex(kErrorReadArray, index);
        return 0;
    }
    return Cell(index);
}

int OctetBuffer::ReadAndMark(int index) {
    // A cell of the message array (nearly every read) is read and marked in
    // place; the readable part always holds the whole array.
    if (index >= 0 && index <= kOctetBufferLastIndex) {
        const auto cell = static_cast<std::size_t>(index);
        if (doNotMark_ == 0) marks_[cell] = -1;
        return octets_[cell];
    }
    const int octet = GetArrayByte(index);
    Set_arrayOctetAccounting(index);
    return octet;
}

std::string OctetBuffer::ReadOctetHex(int index) {
    std::string out;
    AppendOctetHex(out, ReadAndMark(index));
    return out;
}

int OctetBuffer::ReadOctetDecimal(int index) {
    return ReadAndMark(index);
}

void OctetBuffer::Binary_Bitmap(std::int32_t value, int startBit, int stopBit, int length) {
    ConvertBitFieldInto(static_cast<std::uint32_t>(value), startBit, stopBit, length, bitMap_,
                        bitValue_);
}

std::int32_t OctetBuffer::ReadBitValue(int index, int startBit, int stopBit, int length) {
    const int octet = ReadAndMark(index);
    if (IndexValid(index)) {
        Binary_Bitmap(octet, startBit, stopBit, length);
    } else {
        bitMap_.clear();
        bitValue_ = 0;
    }
    return bitValue_;
}

std::string OctetBuffer::ReadBitMap(int index, int startBit, int stopBit, int length) {
    ReadBitValue(index, startBit, stopBit, length);
    return bitMap_;
}

std::string OctetBuffer::ReadBitmapAndDecimalValue(int index, int startBit, int stopBit,
                                                   int length) {
    ReadBitValue(index, startBit, stopBit, length);
    std::string out = bitMap_;
    out += ", ";
    out += std::to_string(bitValue_);
    return out;
}

std::string OctetBuffer::ReadBitmapAndHexValue(int index, int startBit, int stopBit, int length) {
    ReadBitValue(index, startBit, stopBit, length);
    std::string out = bitMap_;
    out += ", 0x";
    // Upper-case hex, two digits at least.
    auto value = static_cast<std::uint32_t>(bitValue_);
    char digits[8];
    int n = 0;
    do {
        digits[n++] = kHex[value & 0xF];
        value >>= 4;
    } while (value != 0);
    if (n < 2) digits[n++] = '0';
    while (n > 0) out += digits[--n];
    return out;
}

std::string OctetBuffer::ReadBitStringValue(std::string_view indent, int& octetIndex, int& bitIndex,
                                            int bitCount, std::int64_t& value) {
    std::string result;
    std::uint64_t bits = 0;
    value = 0;
    if (bitIndex < 0 || bitIndex > 8) return result;
    OutputPrinter& qd = Ctx().Printer();
    int remaining = bitCount;
    while (true) {
        if (bitIndex == 0) {
            bitIndex = 8;
            ++octetIndex;
        }
        if (remaining <= 0) break;
        if (bitIndex == 8) {
            qd.SetPrintAlignLeft(0);
            qd.PrintLine(indent, "Octet ", ReadBitmapAndHexValue(octetIndex, 0, 7, 8), -1);
            qd.SetPrintAlignLeft(-1);
        }
        const int b = bitIndex;
        std::string map;
        if (b < remaining) {
            map = ReadBitMap(octetIndex, 0, b - 1, 8);
            bitIndex = 0;
            remaining -= b;
        } else {
            map = ReadBitMap(octetIndex, b - remaining, b - 1, 8);
            bitIndex = b - remaining;
            remaining = 0;
        }
        result += ' ';
        result += map;
        for (char c : map) {
            if (c == '0' || c == '1') bits = (bits << 1) | static_cast<std::uint64_t>(c - '0');
        }
        // Past the end of the buffer: reported once, then the string stops.
        if (!IndexValid(octetIndex)) break;
    }
    value = static_cast<std::int64_t>(bits);
    return result;
}

std::string OctetBuffer::ReadHexString(int start, int count, int startIsLeast) {
    std::string out;
    if (count <= 0 || (startIsLeast != 0 && startIsLeast != -1)) return out;
    int first = start;
    int last = start + count - 1;
    ClampRange(first, last, readableLast_);
    out.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)) * 2);
    if (startIsLeast == 0) {
        for (int i = first; i <= last; ++i) AppendOctetHex(out, ReadAndMark(i));
    } else {
        for (int i = last; i >= first; --i) AppendOctetHex(out, ReadAndMark(i));
    }
    return out;
}

std::string OctetBuffer::ReadHex2DecimalString(int start, int count, int startIsLeast) {
    if (startIsLeast != 0 && startIsLeast != -1) return {};
    double sum = 0;
    if (count > 0) {
        int first = start;
        int last = start + count - 1;
        ClampRange(first, last, readableLast_);
        if (startIsLeast == 0) {
            for (int i = first; i <= last; ++i) sum = sum * 256 + ReadAndMark(i);
        } else {
            for (int i = last; i >= first; --i) sum = sum * 256 + ReadAndMark(i);
        }
    }
    return FormatDecimal(sum);
}

OctetArray OctetBuffer::Get_ArrayByteRef() const {
    return octets_;
}

// ---- Writers ----

// Every stored octet passes here: its bound checks are left out of a fuzzing
// build's coverage tracing.
QUORVAN_NO_COVERAGE_TRACE void OctetBuffer::SetOctetDecimal(int index, int value) {
    if (!WritableIndex(index) || value < 0 || value > 255) return;
    octets_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(value);
}

bool OctetBuffer::SetOctetHex(int index, std::string_view hex) {
    if (!WritableIndex(index) || hex.empty() || hex.size() > 2) return false;
    int value = 0;
    for (char c : hex) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) return false;
        value = value * 16 + digit;
    }
    octets_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(value);
    return true;
}

int OctetBuffer::SetOctetHexString(int index, std::string_view hex) {
    const std::string octets = RemoveSpacesMakeTwoCharOctets(hex);
    const int n = static_cast<int>(octets.size() / 2);
    if (n == 0 || !WritableIndex(index) || index + n - 1 > kOctetBufferLastIndex) return 0;
    for (int i = 0; i < n; ++i) {
        SetOctetHex(index + i, std::string_view(octets).substr(static_cast<std::size_t>(2 * i), 2));
    }
    return n;
}

void OctetBuffer::SaveArrayByte(std::span<const std::uint8_t> octets, int count) {
    if (growsForLongRecords_ && count > kOctetBufferClearCells) {
        GrowReadableBuffer(count);
        firstOctet_ = 0;
        endOctet_ = count;
    }
    const int cells = readableLast_ + 1;
    if (count > cells) {
        Ctx().Printer().PrintPlain("Error : Record of " + std::to_string(count) +
                                   " octets is longer than the message buffer of " +
                                   std::to_string(cells) +
                                   " octets. Octets beyond it are not decoded.");
    }
    const auto n = std::min<std::size_t>({static_cast<std::size_t>(std::max(count, 0)),
                                          octets.size(), static_cast<std::size_t>(cells)});
    const std::size_t low = std::min<std::size_t>(n, kOctetBufferCells);
    std::copy_n(octets.begin(), low, octets_.begin());
    if (n > low)
        std::copy(octets.begin() + static_cast<std::ptrdiff_t>(low),
                  octets.begin() + static_cast<std::ptrdiff_t>(n), grown_.begin());
}

void OctetBuffer::GrowReadableBuffer(int lastIndex) {
    readableLast_ = std::max(lastIndex, kOctetBufferLastIndex);
    const auto extra = static_cast<std::size_t>(readableLast_ - kOctetBufferLastIndex);
    grown_.assign(extra, 0);
    grownMarks_.assign(extra, 0);
    octets_.fill(0);
    marks_.fill(0);
}

void OctetBuffer::CopyArrayByte(std::span<std::uint8_t> destination) const {
    const auto n = std::min<std::size_t>(kOctetBufferClearCells, destination.size());
    std::copy_n(octets_.begin(), n, destination.begin());
}

void OctetBuffer::ClearMessageBuffer() {
    // Called for every message: two block clears rather than cell loops.
    std::memset(octets_.data(), 0, kOctetBufferClearCells * sizeof(octets_[0]));
    // The read marks go with the octets: the hub clears only the marks of
    // octets 0 to 499 per message, so marks a longer message left would
    // hide unread octets of the next one from the audit.
    std::memset(marks_.data(), 0, kOctetBufferClearCells * sizeof(marks_[0]));
}

void OctetBuffer::ClearOctetValues() {
    std::memset(octets_.data(), 0, kOctetBufferClearCells * sizeof(octets_[0]));
}

std::string OctetBuffer::GetHexStringFromArray(std::span<const std::uint8_t> octets, int start,
                                               int count, int mostSignificantFirst) {
    std::string out;
    if (count <= 0) return out;
    const long long first = std::max<long long>(start, 0);
    const long long last = std::min<long long>(static_cast<long long>(start) + count - 1,
                                               static_cast<long long>(octets.size()) - 1);
    if (first > last) return out;
    out.reserve(static_cast<std::size_t>(last - first + 1) * 2);
    if (mostSignificantFirst == -1) {
        for (long long i = first; i <= last; ++i) {
            AppendOctetHex(out, octets[static_cast<std::size_t>(i)]);
        }
    } else {
        for (long long i = last; i >= first; --i) {
            AppendOctetHex(out, octets[static_cast<std::size_t>(i)]);
        }
    }
    return out;
}

}  // namespace quorvan
