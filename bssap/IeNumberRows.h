// What the element decoder tables of the BSSAP family share: a decoder of
// the (view, length, indent) shape under a decode number, the rows that
// register them, and the decoders made from a field table or a label alone.
#pragma once

#include <span>
#include <string_view>

#include "bssap/IeEngine.h"
#include "bssap/IeLines.h"
#include "bssap/bssmap/BssmapElements.h"
#include "framework/DecodeContext.h"
#include "framework/Handoff.h"

namespace quorvan {

// A decoder of the view shape under a decode number: the view runs from the
// element's first octet to the end of the buffer; the result is the count of
// octets the decoder took, or 0 with kResultZero (the BSSAP+ table's rule).
template <BssElementViewDecoder Decoder, bool kResultZero = false>
int IeByView(DecodeContext& ctx, const ParameterCall& call) {
    const int taken = Decoder(ctx, IeCallOctets(ctx, call), call.octets.Remaining(), call.indent);
    return kResultZero ? 0 : taken;
}

struct IeNumberRow {
    int number;
    DecodeNumberDecoder decoder;
};

inline void RegisterIeNumberRows(std::string_view dispatcher, std::span<const IeNumberRow> rows) {
    for (const IeNumberRow& row : rows) RegisterDecodeNumber(dispatcher, row.number, row.decoder);
}

// An element of the fields of one table (PrintIeFieldTable).
template <const auto& kFields>
int IeFieldTableDecoder(DecodeContext& ctx, const OctetView& octets, int length,
                        std::string_view indent) {
    return PrintIeFieldTable(ctx, octets, length, indent, kFields);
}

// An element shown as one run of hex digits under its label.
template <const char* kLabel>
int IeHexStringDecoder(DecodeContext& ctx, const OctetView& octets, int length,
                       std::string_view indent) {
    if (IeLengthBelow(ctx, indent, length, 1)) return length;
    PrintIeHexString(ctx, IeIndent(indent, 1), kLabel, octets, 0, length);
    return length;
}

}  // namespace quorvan
