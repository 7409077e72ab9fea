// The table-driven walks of message layouts.
//
// WalkMessage: a message laid out as a mandatory fixed part,
// pointers to a mandatory variable part, and an optional part (SCCP; ISUP,
// BICC, DSS1, AAL2 and the BSSAP family are built the same way).
//
// The layout rows come from a loaded table and are never written during a
// walk: everything one message needs (cursor, pointer targets, where the
// optional part starts) lives in its MessageWalk, so a message decoded
// while another one is being walked (a nested decode) cannot disturb it.
//
// The walk runs in two phases. Phase 1 goes through the rows in order: each
// fixed row is decoded where it stands; at the first variable row the
// pointers are read (one per variable row, then the pointer to the optional
// part when an optional row follows); an optional row met before any
// variable row reads the pointer to the optional part and ends the phase.
// Phase 2 decodes the variable parameters where their pointers led, then
// the optional part when the message has one.
//
// A protocol whose layouts read each pointer where its row stands (ISUP,
// BICC) walks phase 1 row by row instead (LayoutScan::kRowByRow). A protocol
// that prints between the phases (ISUP prints its message line once the
// layout is read) runs them one at a time: ReadMessageLayout, then
// DecodeMessageParts.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace quorvan {

enum class LayoutPart { kFixed, kVariable, kOptional, kUnknown };

// "F", "V" and "O" of the table files; anything else is kUnknown.
LayoutPart LayoutPartOf(std::string_view word);

// How phase 1 meets the rows.
enum class LayoutScan {
    // At the first variable row, its pointer and those of the variable rows
    // right after it, then the pointer to the optional part when an optional
    // row follows them (BeginPointers and EndPointers around them); later
    // variable rows are not read again.
    kPointersTogether,
    // Every row in turn: a fixed row and a variable row's pointer where it
    // stands; the first optional row reads the pointer to the optional part
    // (afterPointers: a variable row came before it) and ends the phase; a
    // row of no known part goes to OtherPart, which says whether the phase
    // goes on. BeginPointers and EndPointers are not called.
    kRowByRow,
};

// One parameter of a message layout.
struct LayoutRow {
    int code = 0;  // parameter code; 0 for the message type field
    LayoutPart part = LayoutPart::kUnknown;
    int length = 0;  // octets of a fixed parameter
};

// The state of one message's walk.
class MessageWalk {
  public:
    MessageWalk(std::span<const LayoutRow> rows, int first)
        : position(first), rows_(rows), targets_(rows.size(), 0) {}

    int RowCount() const { return static_cast<int>(rows_.size()); }
    const LayoutRow& Row(int i) const { return rows_[static_cast<std::size_t>(i)]; }

    // Where the pointer of a variable row led (0: no valid pointer).
    void SetTarget(int row, int start) { targets_[static_cast<std::size_t>(row)] = start; }
    int Target(int row) const { return targets_[static_cast<std::size_t>(row)]; }

    int position;  // next octet of the fixed part or of the pointers
    LayoutScan scan = LayoutScan::kPointersTogether;

    bool optionalPointerRead = false;  // the pointer to the optional part was met
    int optionalRow = -1;              // first optional row
    int optionalPointer = 0;           // 0: no optional part
    int optionalStart = 0;             // first octet of the optional part

  private:
    std::span<const LayoutRow> rows_;
    std::vector<int> targets_;
};

// What a protocol supplies to the walk. The functions returning bool end the
// walk with false. The Begin/End hooks and UnknownPart are the points where
// a protocol may print a heading or a notice: they do nothing unless the
// protocol overrides them.
class MessageLayoutDecoder {
  public:
    virtual ~MessageLayoutDecoder() = default;

    virtual void BeginFixedPart(MessageWalk& walk) {}
    // Decodes the fixed row at walk.position and moves the position past it.
    virtual bool Fixed(MessageWalk& walk, int row) = 0;
    virtual void BeginPointers(MessageWalk& walk) {}
    // Reads the pointer of a variable row, records its target, moves past it.
    virtual bool Pointer(MessageWalk& walk, int row) = 0;
    // Reads the pointer to the optional part: after the fixed part
    // (afterPointers false) or after the pointers of the variable part.
    virtual bool OptionalPointer(MessageWalk& walk, int row, bool afterPointers) = 0;
    virtual void EndPointers(MessageWalk& walk) {}
    // A row of no known part; phase 1 ends and phase 2 does not run.
    virtual void UnknownPart(MessageWalk& walk, int row) {}
    // The same in a row-by-row phase 1: true goes on with the next row. By
    // default the row ends phase 1 as UnknownPart does.
    virtual bool OtherPart(MessageWalk& walk, int row) {
        UnknownPart(walk, row);
        return false;
    }

    // Phase 2: the variable parameter of the row, and the optional part
    // (its rows from firstRow on).
    virtual void Variable(MessageWalk& walk, int row) = 0;
    virtual void Optional(MessageWalk& walk, int firstRow) = 0;
};

// Walks the message; false when phase 1 ended the walk early.
bool WalkMessage(MessageWalk& walk, MessageLayoutDecoder& decoder);

// The two phases one at a time. ReadMessageLayout is phase 1 (false when it
// ended early); DecodeMessageParts is phase 2, which the caller may run
// whatever phase 1 answered.
bool ReadMessageLayout(MessageWalk& walk, MessageLayoutDecoder& decoder);
void DecodeMessageParts(MessageWalk& walk, MessageLayoutDecoder& decoder);

// A message whose elements follow one another, each opened by its
// identifier (DSS1): the layout rows name the elements in the order they
// may come. An element is the first row, from the one after the last
// element's on, whose identifier it carries; a mandatory row passed over
// ends the walk; an element no row takes is decoded as unknown.
struct SequenceRow {
    std::size_t element = 0;  // into the protocol's element table
    bool mandatory = false;
};

// The state of one message's sequence walk.
struct SequenceWalk {
    std::span<const SequenceRow> rows;
    int position = 0;      // the identifier of the next element
    int last = 0;          // the message's last octet
    std::size_t next = 0;  // the first row the next element may match
};

// What a protocol supplies to the sequence walk.
class ElementSequenceDecoder {
  public:
    virtual ~ElementSequenceDecoder() = default;
    // The identifier of the element at the position.
    virtual int Identifier(int position) = 0;
    virtual bool Matches(const SequenceRow& row, int identifier) const = 0;
    // Decodes the element at the position (row: nullptr when no row takes it)
    // and returns the position after it, beyond the given one.
    virtual int Element(int position, const SequenceRow* row) = 0;
};

// Walks the elements to the message's last octet; false when a mandatory
// row was passed over.
bool WalkElementSequence(SequenceWalk& walk, ElementSequenceDecoder& decoder);

}  // namespace quorvan
