// The octets of one information element or parameter, taken field by field
// in order; no read goes past its last octet, and the octets that no field
// took are printed together at the end on one "Additional octets" line.
#pragma once

#include "callcontrol/isup/IsupLines.h"
#include "framework/QuorvanDecoder.h"

namespace quorvan {

class OctetRun {
  public:
    OctetRun(DecodeContext& ctx, int index, int length)
        : ctx_(ctx), at_(index), end_(index + (length > 0 ? length : 0)) {}
    ~OctetRun() {
        if (at_ < end_) {
            ctx_.Printer().PrintLine("", "Additional octets",
                                     " " + IsupHexOctets(ctx_, at_, end_ - at_));
        }
    }
    OctetRun(const OctetRun&) = delete;
    OctetRun& operator=(const OctetRun&) = delete;

    bool Has(int count) const { return end_ - at_ >= count; }
    int Left() const { return end_ - at_; }
    int At() const { return at_; }
    // Takes count octets (the rest at most) and returns where they began.
    int Take(int count) {
        const int first = at_;
        at_ += count < Left() ? count : Left();
        return first;
    }
    // Bits firstBit..lastBit of the octet at index, marked read.
    int Value(int index, int firstBit, int lastBit) const {
        return CellView(ctx_.Buffer(), index).Bits(0, firstBit, lastBit - firstBit + 1);
    }

  protected:
    DecodeContext& ctx_;
    int at_;
    int end_;
};

}  // namespace quorvan
