// The registration of call-control parameter decoders under their decode
// numbers: adapters that make a decoder of the parameter's octets (a view of
// exactly them), with or without a caption, a registered decode-number
// decoder, and the rows that list them.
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

// One registered function per decoder, made from the decoder itself; it
// takes the whole parameter.
template <ViewParameterDecoder Decode>
int Viewed(DecodeContext& ctx, const ParameterCall& call) {
    Decode(ctx, call.octets);
    return call.octets.Remaining();
}

// The caption is the decoder's name (digit label) or indent text.
template <NamedViewParameterDecoder Decode>
int ViewedNamed(DecodeContext& ctx, const ParameterCall& call) {
    Decode(ctx, call.octets, call.caption);
    return call.octets.Remaining();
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
