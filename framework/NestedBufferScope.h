// A nested decode puts other octets (an embedded message, reassembled data,
// a parameter given as text) into the one message buffer and decodes them
// there. NestedBufferScope keeps what such a decode changes and puts it back
// when the scope ends, however the decode ends: every buffer octet, every
// read mark, the MTP record's SIF octet count and last SIF octet, and the
// shadow value of Set_TotalSIFOctets / Set_SIFLastOctet. The caller places
// its octets and sets the lengths after constructing the scope.
#pragma once

#include <memory>

namespace quorvan {

class DecodeContext;
class QuorvanDecoder;

class NestedBufferScope {
  public:
    explicit NestedBufferScope(DecodeContext& ctx);
    ~NestedBufferScope();
    NestedBufferScope(const NestedBufferScope&) = delete;
    NestedBufferScope& operator=(const NestedBufferScope&) = delete;

  private:
    struct Kept;  // the octets and the read marks: on the heap, 12 K together
    DecodeContext& ctx_;
    std::unique_ptr<Kept> kept_;
    int totalSifOctets_ = 0;
    int sifLastOctet_ = 0;
    int sifShadow_ = 0;
};

}  // namespace quorvan
