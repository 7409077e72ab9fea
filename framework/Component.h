// Base of the parts QuorvanDecoder is composed of. A component reaches the
// whole decoder (and so the other components) through Self(); the call is
// resolved where QuorvanDecoder is complete, in the component's .cpp file.
#pragma once

namespace quorvan {

class QuorvanDecoder;

template <class Derived>
class Component {
protected:
    template <class D = Derived>
    QuorvanDecoder& Self() {
        return static_cast<QuorvanDecoder&>(static_cast<D&>(*this));
    }
    template <class D = Derived>
    const QuorvanDecoder& Self() const {
        return static_cast<const QuorvanDecoder&>(static_cast<const D&>(*this));
    }
};

}  // namespace quorvan
