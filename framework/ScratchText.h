// Text storage kept for the thread and reused by the calls of one function,
// so that a text built for every value does not take a new heap block each
// time: the storage is cleared, not freed. A call that comes back into the
// same function while an outer call still holds the text (a nested decode)
// gets a string of its own instead.
#pragma once

#include <string>

namespace quorvan {

struct ScratchSlot {
    std::string text;
    bool busy = false;
};

class ScratchText {
  public:
    explicit ScratchText(ScratchSlot& slot) : slot_(slot.busy ? nullptr : &slot) {
        if (slot_ != nullptr) {
            slot_->busy = true;
            slot_->text.clear();
        }
    }
    ~ScratchText() {
        if (slot_ != nullptr) slot_->busy = false;
    }
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;

    // Empty at the start of the call.
    std::string& Text() { return slot_ != nullptr ? slot_->text : own_; }

  private:
    ScratchSlot* slot_;
    std::string own_;
};

}  // namespace quorvan
