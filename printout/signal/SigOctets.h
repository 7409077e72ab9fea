// The store of segmented exchange signals: one slot per unfinished signal,
// keyed by block, signal name and trace type (or, for RP incoming signals,
// by RP number and pointer), collecting the octets of its segments until the
// signal is complete and taken out for decoding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

class CSigOctets {
  public:
    static constexpr std::size_t kStartSlots = 6;
    static constexpr std::size_t kGrowSlots = 5;
    // Octets a slot holds; a stored signal never exceeds the message buffer,
    // so what comes after is dropped (and counted).
    static constexpr std::size_t kSlotOctets = 4096;

    CSigOctets();

    // Appends one octet (one or two hex digits) to the current slot.
    void SaveOctet(DecodeContext& ctx, std::string_view hexOctet);
    // The octet text of the found slot, two hex digits an octet.
    void GetOctet(std::string& hexOctets) const;
    // -1 when an unfinished signal with the same key was stored (it is now
    // complete), else 0 after creating a slot, which becomes current.
    std::int16_t SaveBlockSigName(DecodeContext& ctx, const std::string& blockName,
                                  const std::string& sigName, std::int16_t ptsInd, bool rpIncoSig,
                                  std::int16_t sigTraceType);
    void SaveRPandPointer(DecodeContext& ctx, const std::string& blockName,
                          const std::string& sigName, const std::string& rpNum,
                          const std::string& ptr);
    void FindBlockSigName(const std::string& blockName, const std::string& sigName,
                          bool rpIncoSignal, std::int16_t sigTraceType, bool sigEnd);
    void FindBlockInitSigRPandPtr(const std::string& blockName, const std::string& sigName,
                                  const std::string& rpNum, const std::string& ptr, bool sigEnd);
    std::int16_t GetSigTraceType() const;
    void MarkAllSignalsCompleted();
    // Row index of the next complete signal, -1 when there is none.
    std::int16_t FindCompleteSignal(bool firstSearch);
    void ReduceOctets(std::int32_t octetCount);
    // -1 when the current signal is complete by the count string (it is then
    // marked complete), else 0.
    std::int16_t IsOctetCountReached(DecodeContext& ctx, std::string_view countString);
    void ClearSignal();

    // No slot is current (a segment head whose block could not be read).
    void DropCurrent() { current_ = kNone; }
    bool HasCurrent() const { return current_ != kNone; }
    std::size_t SlotCount() const { return slots_.size(); }
    // Octets of the found slot that did not fit the slot.
    std::int32_t GetDroppedOctets() const;

  private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct Slot {
        bool inUse = false;
        bool complete = false;
        std::string blockName;
        std::string sigName;
        std::int16_t ptsInd = -1;
        std::int16_t sigTraceType = 0;
        std::string octets;  // two hex digits an octet
        std::int32_t dropped = 0;
        std::string rpNum;
        bool rpNumValid = false;
        std::string ptr;
        bool ptrValid = false;
    };

    void ClearSlots(std::size_t first, std::size_t end);
    std::size_t FindFreeSlot();

    std::vector<Slot> slots_;
    std::size_t current_ = kNone;
    std::size_t found_ = 0;
};

}  // namespace quorvan
