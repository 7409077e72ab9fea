// Per-decoder state of the protocol modules. A module keeps its tables and
// per-session records in a struct of its own and reaches it through
// QuorvanDecoder::Module<T>(), so that the framework never needs to know it.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace quorvan {

class ModuleStore {
public:
    // The module's state, default-constructed on first use.
    template <class T>
    T& Get() {
        auto& slot = slots_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).value;
    }

private:
    struct Base {
        virtual ~Base() = default;
    };
    template <class T>
    struct Holder : Base {
        T value{};
    };
    std::unordered_map<std::type_index, std::unique_ptr<Base>> slots_;
};

}  // namespace quorvan
