// The octets of one information element or parameter, taken field by field
// in order through a view of exactly them; no read goes past its last octet,
// and the octets that no field took are printed together at the end on one
// "Additional octets" line.
#pragma once

#include <algorithm>

#include "callcontrol/isup/IsupLines.h"
#include "framework/OctetView.h"
#include "framework/OutputPrinter.h"

namespace quorvan {

class OctetRun {
  public:
    OctetRun(OutputPrinter& printer, const OctetView& octets)
        : printer_(printer), octets_(octets) {}
    ~OctetRun() {
        if (More()) {
            printer_.PrintLine("", "Additional octets",
                               " " + IsupHexOctets(octets_, octets_.Remaining()));
        }
    }
    OctetRun(const OctetRun&) = delete;
    OctetRun& operator=(const OctetRun&) = delete;

    bool More() const { return !octets_.AtEnd(); }
    bool Has(int count) const { return octets_.Has(count); }
    int Left() const { return octets_.Remaining(); }
    // Takes count octets (the rest at most) as a view of their own.
    OctetView Take(int count) { return octets_.Sub(std::min(count, Left())); }
    // Bits firstBit..lastBit of the first octet of the view, marked read.
    static int Value(const OctetView& octet, int firstBit, int lastBit) {
        return octet.Bits(0, firstBit, lastBit - firstBit + 1);
    }

  protected:
    OutputPrinter& printer_;

  private:
    OctetView octets_;
};

}  // namespace quorvan
