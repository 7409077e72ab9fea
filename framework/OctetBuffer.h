// Message octet buffer, bit and octet readers, writers and the audit of unread octets.
//
// The buffer holds cells 0 to 4096; every reader marks the octets it reads
// (unless marking is switched off), and the audit after a message lists the
// octets of the audit range that no decoder read. An index outside 0..4096
// is reported (a box while reporting is allowed, three error lines always)
// and reads as 0. A program that decodes records longer than that may grow
// its readable part (SetGrowsForLongRecords); the writers stay bounded at 4096.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ContextPart.h"

namespace quorvan {

inline constexpr int kOctetBufferLastIndex = 4096;                   // last valid cell
inline constexpr int kOctetBufferCells = kOctetBufferLastIndex + 1;  // 4097 cells
inline constexpr int kOctetBufferClearCells = 4096;  // whole-buffer clear/copy: 0..4095

using OctetArray = std::array<std::uint8_t, kOctetBufferCells>;

class OctetBuffer : public ContextPart {
  public:
    OctetBuffer();

    // ---- Octet readers (each marks what it reads unless do-not-mark is set) ----
    std::string ReadOctetHex(int index);  // two upper-case hex digits
    int ReadOctetDecimal(int index);      // 0..255
    // Bit field start..stop (bit 0 least significant) of the octet, in a map
    // of `length` positions. Invalid fields give value 0 / empty map.
    std::int32_t ReadBitValue(int index, int startBit, int stopBit, int length);
    std::string ReadBitMap(int index, int startBit, int stopBit, int length);
    std::string ReadBitmapAndDecimalValue(int index, int startBit, int stopBit, int length);
    std::string ReadBitmapAndHexValue(int index, int startBit, int stopBit, int length);
    // Reads bitCount bits, most significant first, from the cursor
    // (octetIndex, bitIndex = bits still unread in the current octet; 8 whole
    // octet, 0 used up). Prints an "Octet " line for each octet entered.
    // Returns the maps read, each preceded by a blank; `value` gets the bits
    // as an unsigned number (exact up to 63 bits, longer strings keep the
    // low 64 bits).
    std::string ReadBitStringValue(std::string_view indent, int& octetIndex, int& bitIndex,
                                   int bitCount, std::int64_t& value);
    // Octets start..start+count-1 as hex text. startIsLeast: 0 in order,
    // -1 reversed, anything else empty text.
    std::string ReadHexString(int start, int count, int startIsLeast);
    // The octets as one unsigned number in decimal text. startIsLeast: -1 the
    // first octet least significant, 0 most significant, else empty text.
    std::string ReadHex2DecimalString(int start, int count, int startIsLeast);
    int GetArrayByte(int index);          // the octet, not marked
    OctetArray Get_ArrayByteRef() const;  // a copy of the whole buffer

    // The buffer itself, for the decoders that are handed the message array
    // by reference (SCCP reassembly swaps its contents in and out).
    OctetArray& MessageOctets() { return octets_; }
    const OctetArray& MessageOctets() const { return octets_; }

    // ---- Writers (indices outside 0..4096 are refused without a report) ----
    void SetOctetDecimal(int index, int value);              // values outside 0..255 ignored
    bool SetOctetHex(int index, std::string_view hex);       // one or two hex digits
    int SetOctetHexString(int index, std::string_view hex);  // number of octets stored, or 0
    // Copies octets 0..count-1 into cells 0..count-1. A record longer than
    // 4096 octets grows the buffer to cells 0..count (every octet and mark
    // cleared, the audit range set to the record) when the program lets it
    // grow; otherwise it is reported with an error line and only the cells
    // the buffer holds are written.
    void SaveArrayByte(std::span<const std::uint8_t> octets, int count);
    // Lets SaveArrayByte grow the buffer (a grown buffer stays grown; the
    // writers stay bounded at 4096).
    void SetGrowsForLongRecords(bool on) { growsForLongRecords_ = on; }
    int ReadableLastIndex() const { return readableLast_; }
    void CopyArrayByte(std::span<std::uint8_t> destination) const;  // cells 0..4095
    void ClearMessageBuffer();                                      // cells 0..4095 = 0
    void ClearOctetValues();  // cells 0..4095 = 0, the read marks kept
    // Hex text of array cells start..start+count-1, two upper-case digits each;
    // in order when mostSignificantFirst is -1, reversed otherwise.
    static std::string GetHexStringFromArray(std::span<const std::uint8_t> octets, int start,
                                             int count, int mostSignificantFirst);

    // ---- Read marks and audit ----
    void Set_arrayOctetAccounting(int index);
    // Set_arrayOctetAccounting of `count` cells from `first` on, in order.
    void MarkOctetsRead(int first, int count);
    std::int16_t Get_arrayOctetAccounting(int index);      // -1 read, 0 unread
    void Reset_arrayOctetAccounting(int start, int stop);  // both included
    // The read marks of cells 0..4096 as a whole, kept and put back around a
    // nested decode (each mark back as read, -1, or unread, 0).
    const std::array<std::int16_t, kOctetBufferCells>& ReadMarks() const { return marks_; }
    void RestoreReadMarks(const std::array<std::int16_t, kOctetBufferCells>& marks);
    void Set_doNotMark(int flag);
    std::int16_t Get_doNotMark() const { return doNotMark_; }
    void Set_firstOctet(int index) { firstOctet_ = index; }
    int Get_firstOctet() const { return firstOctet_; }
    void Set_lastOctet(int index) { endOctet_ = index; }
    int Get_lastOctet() const { return endOctet_; }  // first index past the range
    void SetOctetAuditRange(int first, int last);    // range first..last, marks cleared
    void Run_arrayOctetAccounting();                 // lists unread octets of the range
    void RunOctetAudit();                            // audit when first < end, then range 0,0

    // Switch of the bad-index boxes: -1 shows them (set at session start),
    // 0 after the user answered No.
    void SetIndexErrorBoxSwitch(int flag) { indexErrorBox_ = static_cast<std::int16_t>(flag); }
    std::int16_t GetIndexErrorBoxSwitch() const { return indexErrorBox_; }

    // ---- Bit-field work state ----
    // Converts a value's bit field and leaves map and value in the work state.
    void Binary_Bitmap(std::int32_t value, int startBit, int stopBit, int length);
    const std::string& GetBitFieldMap() const { return bitMap_; }
    std::int32_t GetBitFieldValue() const { return bitValue_; }

  private:
    // Makes cells 0..lastIndex readable, every octet and read mark cleared.
    void GrowReadableBuffer(int lastIndex);
    bool IndexValid(int index) const { return index >= 0 && index <= readableLast_; }
    static bool WritableIndex(int index) { return index >= 0 && index <= kOctetBufferLastIndex; }
    std::uint8_t& Cell(int index) {
        return index <= kOctetBufferLastIndex
                   ? octets_[static_cast<std::size_t>(index)]
                   : grown_[static_cast<std::size_t>(index - kOctetBufferCells)];
    }
    std::int16_t& Mark(int index) {
        return index <= kOctetBufferLastIndex
                   ? marks_[static_cast<std::size_t>(index)]
                   : grownMarks_[static_cast<std::size_t>(index - kOctetBufferCells)];
    }
    void ReportBadIndex(const char* errorLine, int index);
    int ReadAndMark(int index);  // octet read for a bit-field reader, with its mark

    OctetArray octets_{};
    std::array<std::int16_t, kOctetBufferCells> marks_{};
    // Cells past 4096 of a grown buffer, with their read marks.
    std::vector<std::uint8_t> grown_;
    std::vector<std::int16_t> grownMarks_;
    int readableLast_ = kOctetBufferLastIndex;
    bool growsForLongRecords_ = false;
    std::int32_t firstOctet_ = 0;
    std::int32_t endOctet_ = 0;
    std::int16_t doNotMark_ = 0;
    std::int16_t indexErrorBox_ = -1;
    std::string bitMap_;
    std::int32_t bitValue_ = 0;
};

}  // namespace quorvan
