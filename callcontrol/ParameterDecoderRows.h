// The registration of call-control parameter decoders under their decode
// numbers: adapters that make a decoder of the parameter's octets (a view of
// exactly them), of (index, length) or of (index, length, caption) a
// registered decode-number decoder, and the rows that list them.
#pragma once

#include <span>
#include <string_view>

#include "callcontrol/ParameterDispatch.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"
#include "framework/OctetView.h"

namespace quorvan {

using ViewParameterDecoder = void (*)(DecodeContext&, const OctetView&);
using NamedViewParameterDecoder = void (*)(DecodeContext&, const OctetView&, std::string_view);
using PlainParameterDecoder = void (*)(DecodeContext&, int, int);
using NamedParameterDecoder = void (*)(DecodeContext&, int, int, std::string_view);

// The parameter's octets: from its first content octet to one past its last.
inline OctetView ParameterOctets(DecodeContext& ctx, const ParameterCall& call) {
    return OctetView(ctx.Buffer(), call.index, call.index + call.length);
}

// One registered function per decoder, made from the decoder itself.
template <ViewParameterDecoder Decode>
int Viewed(DecodeContext& ctx, const ParameterCall& call) {
    Decode(ctx, ParameterOctets(ctx, call));
    return call.index + call.length;
}

template <PlainParameterDecoder Decode>
int Plain(DecodeContext& ctx, const ParameterCall& call) {
    Decode(ctx, call.index, call.length);
    return call.index + call.length;
}

// The caption is the decoder's name (digit label) or indent text.
template <NamedViewParameterDecoder Decode>
int ViewedNamed(DecodeContext& ctx, const ParameterCall& call) {
    Decode(ctx, ParameterOctets(ctx, call), call.caption);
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
