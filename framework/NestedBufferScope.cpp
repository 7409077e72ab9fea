#include "framework/NestedBufferScope.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/DecodeContext.h"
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

NestedBufferScope::NestedBufferScope(DecodeContext& ctx) : ctx_(ctx), kept_(Kept::Take()) {
    kept_->octets = ctx.Buffer().MessageOctets();
    kept_->marks = ctx.Buffer().ReadMarks();
    totalSifOctets_ = ctx.Message().Get_TotalSIFOctets();
    sifLastOctet_ = ctx.Message().Get_SIFLastOctet();
    // The shadow value has no reader of its own: setting returns it.
    sifShadow_ = ctx.Message().Set_TotalSIFOctets(0);
    ctx.Message().Set_TotalSIFOctets(sifShadow_);
}

NestedBufferScope::~NestedBufferScope() {
    ctx_.Buffer().MessageOctets() = kept_->octets;
    ctx_.Buffer().RestoreReadMarks(kept_->marks);
    ctx_.Message().Set_MTPData_TotalSIFOctets(totalSifOctets_);
    ctx_.Message().Set_MTPData_SIFLastOctet(sifLastOctet_);
    ctx_.Message().Set_TotalSIFOctets(sifShadow_);
    // A few blocks cover the deepest nesting met; more are freed.
    if (auto& spare = Kept::Spare(); spare.size() < Kept::kSpare) {
        spare.push_back(std::move(kept_));
    }
}

}  // namespace quorvan
