// The registration of call-control parameter decoders under their decode
// numbers: adapters that make a decoder of (index, length) or (index,
// length, caption) a registered decode-number decoder, and the rows that
// list them.
#pragma once

#include <span>
#include <string_view>

#include "callcontrol/ParameterDispatch.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"

namespace quorvan {

using PlainParameterDecoder = void (*)(DecodeContext&, int, int);
using NamedParameterDecoder = void (*)(DecodeContext&, int, int, std::string_view);

// One registered function per decoder, made from the decoder itself.
template <PlainParameterDecoder Decode>
int Plain(DecodeContext& ctx, const ParameterCall& call) {
    Decode(ctx, call.index, call.length);
    return call.index + call.length;
}

// The caption is the decoder's name (digit label) or indent text.
template <NamedParameterDecoder Decode>
int Named(DecodeContext& ctx, const ParameterCall& call) {
    Decode(ctx, call.index, call.length, call.caption);
    return call.index + call.length;
}

struct ParameterDecoderRow {
    int number;
    DecodeNumberDecoder decoder;
};

inline void RegisterParameterDecoderRows(std::span<const ParameterDecoderRow> rows) {
    for (const ParameterDecoderRow& row : rows)
        RegisterDecodeNumber(kCallControlDispatcher, row.number, row.decoder);
}

}  // namespace quorvan
