#include "framework/NestedBufferScope.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/QuorvanDecoder.h"

namespace quorvan {

struct NestedBufferScope::Kept {
    OctetArray octets;
    std::array<std::int16_t, kOctetBufferCells> marks;

    // Blocks of ended scopes, taken again by the next ones: most messages
    // open a nested decode or more, and each would otherwise allocate and
    // free the 12 K block. Room for kSpare is reserved at once, so that
    // giving a block back never allocates.
    static constexpr std::size_t kSpare = 8;
    static std::vector<std::unique_ptr<Kept>>& Spare() {
        thread_local std::vector<std::unique_ptr<Kept>> spare = [] {
            std::vector<std::unique_ptr<Kept>> v;
            v.reserve(kSpare);
            return v;
        }();
        return spare;
    }
    static std::unique_ptr<Kept> Take() {
        auto& spare = Spare();
        if (spare.empty()) return std::make_unique<Kept>();
        std::unique_ptr<Kept> kept = std::move(spare.back());
        spare.pop_back();
        return kept;
    }
};

NestedBufferScope::NestedBufferScope(QuorvanDecoder& qd) : qd_(qd), kept_(Kept::Take()) {
    kept_->octets = qd.MessageOctets();
    kept_->marks = qd.ReadMarks();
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
    // A few blocks cover the deepest nesting met; more are freed.
    if (auto& spare = Kept::Spare(); spare.size() < Kept::kSpare) {
        spare.push_back(std::move(kept_));
    }
}

}  // namespace quorvan
