#include "framework/MessageWalker.h"

namespace quorvan {

namespace {

// The pointers from row `from` on; false when one could not be read.
bool PointerWalk(MessageWalk& walk, MessageLayoutDecoder& decoder, int from) {
    decoder.BeginPointers(walk);
    for (int i = from; i < walk.RowCount(); ++i) {
        const LayoutPart part = walk.Row(i).part;
        if (part == LayoutPart::kVariable) {
            if (!decoder.Pointer(walk, i)) return false;
        } else if (part == LayoutPart::kOptional) {
            walk.optionalPointerRead = true;
            walk.optionalRow = i;
            if (!decoder.OptionalPointer(walk, i, true)) return false;
            break;
        } else {
            break;
        }
    }
    decoder.EndPointers(walk);
    return true;
}

// Phase 1 row by row (LayoutScan::kRowByRow).
bool RowByRow(MessageWalk& walk, MessageLayoutDecoder& decoder) {
    bool variableSeen = false;
    for (int i = 0; i < walk.RowCount(); ++i) {
        switch (walk.Row(i).part) {
            case LayoutPart::kFixed:
                if (!decoder.Fixed(walk, i)) return false;
                break;
            case LayoutPart::kVariable:
                if (!decoder.Pointer(walk, i)) return false;
                variableSeen = true;
                break;
            case LayoutPart::kOptional:
                if (!decoder.OptionalPointer(walk, i, variableSeen)) return false;
                walk.optionalPointerRead = true;
                walk.optionalRow = i;
                return true;
            case LayoutPart::kUnknown:
                if (!decoder.OtherPart(walk, i)) return false;
                break;
        }
    }
    return true;
}

bool Phase1(MessageWalk& walk, MessageLayoutDecoder& decoder) {
    decoder.BeginFixedPart(walk);
    if (walk.scan == LayoutScan::kRowByRow) return RowByRow(walk, decoder);
    bool pointersRead = false;
    for (int i = 0; i < walk.RowCount(); ++i) {
        switch (walk.Row(i).part) {
            case LayoutPart::kFixed:
                if (!decoder.Fixed(walk, i)) return false;
                break;
            case LayoutPart::kVariable:
                if (!pointersRead) {
                    pointersRead = true;
                    if (!PointerWalk(walk, decoder, i)) return false;
                }
                break;
            case LayoutPart::kOptional:
                if (walk.optionalPointerRead) break;
                if (!decoder.OptionalPointer(walk, i, false)) return false;
                walk.optionalPointerRead = true;
                walk.optionalRow = i;
                return true;
            case LayoutPart::kUnknown:
                decoder.UnknownPart(walk, i);
                return false;
        }
    }
    return true;
}

void Phase2(MessageWalk& walk, MessageLayoutDecoder& decoder) {
    for (int i = 0; i < walk.RowCount(); ++i) {
        const LayoutPart part = walk.Row(i).part;
        if (part == LayoutPart::kVariable) {
            decoder.Variable(walk, i);
        } else if (part == LayoutPart::kOptional) {
            if (walk.optionalPointer > 0) decoder.Optional(walk, i);
            break;
        }
    }
}

}  // namespace

LayoutPart LayoutPartOf(std::string_view word) {
    if (word == "F") return LayoutPart::kFixed;
    if (word == "V") return LayoutPart::kVariable;
    if (word == "O") return LayoutPart::kOptional;
    return LayoutPart::kUnknown;
}

bool WalkMessage(MessageWalk& walk, MessageLayoutDecoder& decoder) {
    if (!Phase1(walk, decoder)) return false;
    Phase2(walk, decoder);
    return true;
}

bool ReadMessageLayout(MessageWalk& walk, MessageLayoutDecoder& decoder) {
    return Phase1(walk, decoder);
}

void DecodeMessageParts(MessageWalk& walk, MessageLayoutDecoder& decoder) {
    Phase2(walk, decoder);
}

bool WalkElementSequence(SequenceWalk& walk, ElementSequenceDecoder& decoder) {
    while (walk.position <= walk.last) {
        const int identifier = decoder.Identifier(walk.position);
        const SequenceRow* matched = nullptr;
        for (std::size_t k = walk.next; k < walk.rows.size(); ++k) {
            const SequenceRow& row = walk.rows[k];
            if (decoder.Matches(row, identifier)) {
                matched = &row;
                walk.next = k + 1;
                break;
            }
            if (row.mandatory) return false;
        }
        const int after = decoder.Element(walk.position, matched);
        // A decoder that does not move on ends the walk rather than loop.
        if (after <= walk.position) return true;
        walk.position = after;
    }
    return true;
}

}  // namespace quorvan
