#include "framework/NestedBufferScope.h"

#include <array>
#include <cstdint>

#include "framework/QuorvanDecoder.h"

namespace quorvan {

struct NestedBufferScope::Kept {
    OctetArray octets;
    std::array<std::int16_t, kOctetBufferCells> marks;
};

NestedBufferScope::NestedBufferScope(QuorvanDecoder& qd)
    : qd_(qd), kept_(std::make_unique<Kept>(Kept{qd.MessageOctets(), qd.ReadMarks()})) {
    totalSifOctets_ = qd.Get_TotalSIFOctets();
    sifLastOctet_ = qd.Get_SIFLastOctet();
    // The shadow value has no reader of its own: setting returns it.
    sifShadow_ = qd.Set_TotalSIFOctets(0);
    qd.Set_TotalSIFOctets(sifShadow_);
}

NestedBufferScope::~NestedBufferScope() {
    qd_.MessageOctets() = kept_->octets;
    qd_.RestoreReadMarks(kept_->marks);
    qd_.Set_MTPData_TotalSIFOctets(totalSifOctets_);
    qd_.Set_MTPData_SIFLastOctet(sifLastOctet_);
    qd_.Set_TotalSIFOctets(sifShadow_);
}

}  // namespace quorvan
