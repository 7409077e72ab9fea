// Base of the parts a DecodeContext is built from (the octet buffer, the
// printer, the message records, the options, the hub, the shared protocol
// services). A part reaches the other parts only through the context that
// was built from it: the context binds each of its parts to itself when it
// is made. A part that belongs to no context yet must not be asked to do
// work that needs another part.
#pragma once

namespace quorvan {

class DecodeContext;

class ContextPart {
  protected:
    DecodeContext& Ctx() const { return *ctx_; }

  private:
    friend class DecodeContext;
    DecodeContext* ctx_ = nullptr;
};

}  // namespace quorvan
