// Per-decoder state of the protocol modules. A module keeps its tables and
// per-session records in a struct of its own and reaches it through
// QuorvanDecoder::Module<T>(), so that the framework never needs to know it.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Attributes.h"

namespace quorvan {

class ModuleStore {
  public:
    // The module's state, default-constructed on first use. Decoders ask for
    // their state many times a message, so each state type gets a small
    // number of its own once, and the slot is found by that number.
    // (A decoder asks many times a line: the look-up is left out of a fuzzing
    // build's coverage tracing, as its branches tell nothing of the input.)
    template <class T>
    QUORVAN_NO_COVERAGE_TRACE T& Get() {
        Holder<T>& holder = Slot<T>();
        holder.used = true;
        return holder.value;
    }

    // The module's state as it stands, without counting as asked for (see
    // RestoreUsedFrom): for checks that change nothing, such as a reset
    // that finds its state already clean. A state not made yet is made
    // (and counts as asked for, as every new state does).
    template <class T>
    QUORVAN_NO_COVERAGE_TRACE const T& Peek() {
        return Slot<T>().value;
    }

    // Whether the state was asked for (through Get) since the last restore.
    template <class T>
    bool Used() const {
        const std::size_t id = TypeNumber<T>();
        return id < slots_.size() && slots_[id] && slots_[id]->used;
    }

    // Gives every module state the value it has in `from`, or its start
    // value when `from` has none yet. A state that cannot be copied keeps
    // its value. (A process that decodes many unrelated inputs with one
    // decoder uses it to return to the state after start-up.)
    void RestoreFrom(const ModuleStore& from) {
        for (std::size_t id = 0; id < slots_.size(); ++id) {
            if (!slots_[id]) continue;
            slots_[id]->AssignFrom(id < from.slots_.size() ? from.slots_[id].get() : nullptr);
            slots_[id]->used = false;
        }
    }

    // The same for the states asked for (through Get) since the last
    // restore only: the others still hold what that restore gave them. For
    // going back to one snapshot again and again (taken after the first of
    // these restores, or the source of them all), where a full restore
    // would copy every table of every module each time.
    void RestoreUsedFrom(const ModuleStore& from) {
        for (std::size_t id = 0; id < slots_.size(); ++id) {
            if (!slots_[id] || !slots_[id]->used) continue;
            slots_[id]->AssignFrom(id < from.slots_.size() ? from.slots_[id].get() : nullptr);
            slots_[id]->used = false;
        }
    }

    // A store holding a copy of every state that can be copied (the others
    // at their start value): a snapshot to restore from later without
    // keeping a second decoder.
    ModuleStore Snapshot() const {
        ModuleStore copy;
        copy.slots_.resize(slots_.size());
        for (std::size_t id = 0; id < slots_.size(); ++id) {
            if (slots_[id]) copy.slots_[id] = slots_[id]->Clone();
        }
        return copy;
    }

  private:
    struct Base {
        virtual ~Base() = default;
        virtual void AssignFrom(const Base* from) = 0;
        virtual std::unique_ptr<Base> Clone() const = 0;
        // Asked for since the last restore (a new state counts as asked for).
        bool used = true;
    };
    template <class T>
    struct Holder : Base {
        T value{};
        void AssignFrom(const Base* from) override {
            if constexpr (std::is_copy_assignable_v<T>) {
                if (from != nullptr) {
                    value = static_cast<const Holder&>(*from).value;
                } else {
                    value = T{};
                }
            }
        }
        std::unique_ptr<Base> Clone() const override {
            auto copy = std::make_unique<Holder>();
            if constexpr (std::is_copy_assignable_v<T>) copy->value = value;
            return copy;
        }
    };

    template <class T>
    QUORVAN_NO_COVERAGE_TRACE Holder<T>& Slot() {
        const std::size_t id = TypeNumber<T>();
        if (id >= slots_.size()) slots_.resize(id + 1);
        auto& slot = slots_[id];
        if (!slot) slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slot);
    }

    static std::size_t NextTypeNumber() {
        static std::atomic<std::size_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    template <class T>
    static std::size_t TypeNumber() {
        static const std::size_t number = NextTypeNumber();
        return number;
    }

    std::vector<std::unique_ptr<Base>> slots_;
};

}  // namespace quorvan
