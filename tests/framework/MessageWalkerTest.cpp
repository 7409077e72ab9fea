// The fixed / variable / optional message walk: the order of its calls for
// each layout, early ends, and the state of a walk kept from a nested walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/MessageWalker.h"

namespace {

using quorvan::LayoutPart;
using quorvan::LayoutRow;
using quorvan::MessageWalk;

constexpr LayoutPart F = LayoutPart::kFixed;
constexpr LayoutPart V = LayoutPart::kVariable;
constexpr LayoutPart O = LayoutPart::kOptional;

// Records the calls; pointers are one octet each and point 10 octets on.
class Recorder : public quorvan::MessageLayoutDecoder {
  public:
    std::string calls;
    int failFixed = -1;            // row whose fixed decode fails
    bool otherGoesOn = false;      // a row of no known part lets a row-by-row walk go on
    int optionalPointerValue = 1;  // 0: the message has no optional part
    // Runs a walk of its own inside the variable parameter of this row.
    int nestAt = -1;
    std::vector<LayoutRow> nestedRows;
    std::string nestedCalls;

    void BeginFixedPart(MessageWalk&) override { calls += "F:"; }
    bool Fixed(MessageWalk& walk, int row) override {
        calls += "f" + std::to_string(row) + "@" + std::to_string(walk.position) + " ";
        walk.position += walk.Row(row).length;
        return row != failFixed;
    }
    void BeginPointers(MessageWalk&) override { calls += "P:"; }
    bool Pointer(MessageWalk& walk, int row) override {
        calls += "p" + std::to_string(row) + " ";
        walk.SetTarget(row, walk.position + 10);
        walk.position += 1;
        return true;
    }
    bool OptionalPointer(MessageWalk& walk, int row, bool afterPointers) override {
        calls += std::string(afterPointers ? "op" : "oF") + std::to_string(row) + " ";
        walk.optionalPointer = optionalPointerValue;
        walk.optionalStart = walk.position + optionalPointerValue;
        walk.position += 1;
        return true;
    }
    void EndPointers(MessageWalk&) override { calls += "V:"; }
    void UnknownPart(MessageWalk&, int row) override { calls += "?" + std::to_string(row); }
    bool OtherPart(MessageWalk& walk, int row) override {
        if (!otherGoesOn) return MessageLayoutDecoder::OtherPart(walk, row);
        calls += "x" + std::to_string(row) + " ";
        return true;
    }
    void Variable(MessageWalk& walk, int row) override {
        calls += "v" + std::to_string(row) + "@" + std::to_string(walk.Target(row)) + " ";
        if (row == nestAt) {
            MessageWalk inner(nestedRows, 500);
            Recorder nested;
            quorvan::WalkMessage(inner, nested);
            nestedCalls = nested.calls;
        }
    }
    void Optional(MessageWalk& walk, int firstRow) override {
        calls += "O:" + std::to_string(firstRow) + "@" + std::to_string(walk.optionalStart);
    }
};

std::string Walk(const std::vector<LayoutRow>& rows, Recorder& recorder, int position = 100,
                 quorvan::LayoutScan scan = quorvan::LayoutScan::kPointersTogether) {
    MessageWalk walk(rows, position);
    walk.scan = scan;
    const bool whole = quorvan::WalkMessage(walk, recorder);
    return recorder.calls + (whole ? "" : " |ended");
}

TEST(MessageWalkerTest, LayoutsAreWalkedInTwoPhases) {
    struct Case {
        const char* what;
        std::vector<LayoutRow> rows;
        int optionalPointer;
        const char* calls;
    };
    const Case cases[] = {
        {"fixed, two variable, optional",
         {{0, F, 1}, {1, F, 2}, {3, V, 0}, {4, V, 0}, {10, O, 0}, {11, O, 0}},
         1,
         "F:f0@100 f1@101 P:p2 p3 op4 V:v2@113 v3@114 O:4@106"},
        {"no optional part in the message",
         {{0, F, 1}, {3, V, 0}, {10, O, 0}},
         0,
         "F:f0@100 P:p1 op2 V:v1@111 "},
        {"fixed and optional only: the pointer follows the fixed part",
         {{0, F, 1}, {2, F, 3}, {10, O, 0}, {11, O, 0}},
         5,
         "F:f0@100 f1@101 oF2 O:2@109"},
        {"variable without optional part",
         {{0, F, 1}, {3, V, 0}, {4, V, 0}},
         1,
         "F:f0@100 P:p1 p2 V:v1@111 v2@112 "},
        {"a fixed row after the pointers ends the pointer walk",
         {{0, F, 1}, {3, V, 0}, {5, F, 2}, {6, V, 0}},
         1,
         "F:f0@100 P:p1 V:f2@102 v1@111 v3@0 "},
        {"no rows", {}, 1, "F:"},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        recorder.optionalPointerValue = c.optionalPointer;
        EXPECT_EQ(Walk(c.rows, recorder), c.calls) << c.what;
    }
}

TEST(MessageWalkerTest, FailedFixedRowOrUnknownPartEndsTheWalkBeforePhaseTwo) {
    {
        Recorder recorder;
        recorder.failFixed = 1;
        EXPECT_EQ(Walk({{0, F, 1}, {1, F, 1}, {3, V, 0}}, recorder), "F:f0@100 f1@101  |ended");
    }
    {
        Recorder recorder;
        EXPECT_EQ(Walk({{0, F, 1}, {3, LayoutPart::kUnknown, 0}, {4, V, 0}}, recorder),
                  "F:f0@100 ?1 |ended");
    }
    EXPECT_EQ(quorvan::LayoutPartOf("F"), F);
    EXPECT_EQ(quorvan::LayoutPartOf("V"), V);
    EXPECT_EQ(quorvan::LayoutPartOf("O"), O);
    EXPECT_EQ(quorvan::LayoutPartOf("o"), LayoutPart::kUnknown);
    EXPECT_EQ(quorvan::LayoutPartOf(""), LayoutPart::kUnknown);
}

// Row by row (ISUP, BICC): each pointer is read where its row stands, so a
// fixed row between variable rows moves the later pointers on, and a row of
// no known part may let the walk go on.
TEST(MessageWalkerTest, RowByRowReadsEachRowWhereItStands) {
    struct Case {
        const char* what;
        std::vector<LayoutRow> rows;
        bool otherGoesOn;
        const char* calls;
    };
    const Case cases[] = {
        {"the usual layout walks as with the pointers together, without their calls",
         {{0, F, 1}, {1, F, 2}, {3, V, 0}, {4, V, 0}, {10, O, 0}, {11, O, 0}},
         false,
         "F:f0@100 f1@101 p2 p3 op4 v2@113 v3@114 O:4@106"},
        {"a fixed row between variable rows: the later pointer follows it",
         {{0, F, 1}, {3, V, 0}, {5, F, 2}, {6, V, 0}},
         false,
         "F:f0@100 p1 f2@102 p3 v1@111 v3@114 "},
        {"fixed and optional only", {{0, F, 1}, {10, O, 0}}, false, "F:f0@100 oF1 O:1@102"},
        {"no known part, going on",
         {{0, F, 1}, {3, LayoutPart::kUnknown, 0}, {4, V, 0}},
         true,
         "F:f0@100 x1 p2 v2@111 "},
        {"no known part, ending",
         {{0, F, 1}, {3, LayoutPart::kUnknown, 0}, {4, V, 0}},
         false,
         "F:f0@100 ?1 |ended"},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        recorder.otherGoesOn = c.otherGoesOn;
        EXPECT_EQ(Walk(c.rows, recorder, 100, quorvan::LayoutScan::kRowByRow), c.calls) << c.what;
    }
}

// The phases one at a time: the caller prints between them and runs phase 2
// even when phase 1 ended early (what it read is decoded).
TEST(MessageWalkerTest, PhasesRunOneAtATime) {
    const std::vector<LayoutRow> rows{{0, F, 1}, {3, V, 0}, {4, V, 0}, {10, O, 0}};
    Recorder recorder;
    MessageWalk walk(rows, 100);
    EXPECT_TRUE(quorvan::ReadMessageLayout(walk, recorder));
    recorder.calls += "| ";
    quorvan::DecodeMessageParts(walk, recorder);
    EXPECT_EQ(recorder.calls, "F:f0@100 P:p1 p2 op3 V:| v1@111 v2@112 O:3@104");

    Recorder ended;
    ended.failFixed = 2;
    const std::vector<LayoutRow> late{{0, F, 1}, {3, V, 0}, {5, F, 1}};
    MessageWalk second(late, 100);
    second.scan = quorvan::LayoutScan::kRowByRow;
    EXPECT_FALSE(quorvan::ReadMessageLayout(second, ended));
    quorvan::DecodeMessageParts(second, ended);
    EXPECT_EQ(ended.calls, "F:f0@100 p1 f2@102 v1@111 ");
}

// A message decoded inside a parameter of another (SCCP data handed to a
// user that decodes a message of the same table) walks the same rows; the
// outer walk's pointer targets and optional part stay its own.
TEST(MessageWalkerTest, NestedWalkOverTheSameRowsLeavesTheOuterWalkAlone) {
    const std::vector<LayoutRow> rows{{0, F, 1}, {3, V, 0}, {4, V, 0}, {10, O, 0}};
    Recorder recorder;
    recorder.nestAt = 1;
    recorder.nestedRows = rows;
    EXPECT_EQ(Walk(rows, recorder), "F:f0@100 P:p1 p2 op3 V:v1@111 v2@112 O:3@104");
    EXPECT_EQ(recorder.nestedCalls, "F:f0@500 P:p1 p2 op3 V:v1@511 v2@512 O:3@504");

    // The same rows walked by one table shared by both walks.
    Recorder second;
    second.nestAt = 2;
    second.nestedRows = rows;
    MessageWalk walk(rows, 200);
    quorvan::WalkMessage(walk, second);
    EXPECT_EQ(walk.Target(1), 211);
    EXPECT_EQ(walk.Target(2), 212);
    EXPECT_EQ(walk.optionalRow, 3);
    EXPECT_EQ(walk.optionalStart, 204);
}

// The element sequence walk: identifiers are the octets themselves, the
// element of row element e carries identifier 10 + e, every element is one
// octet long.
class SequenceRecorder : public quorvan::ElementSequenceDecoder {
  public:
    explicit SequenceRecorder(std::vector<int> octets) : octets_(std::move(octets)) {}
    std::string calls;

    int Identifier(int position) override { return octets_[static_cast<std::size_t>(position)]; }
    bool Matches(const quorvan::SequenceRow& row, int identifier) const override {
        return identifier == 10 + static_cast<int>(row.element);
    }
    int Element(int position, const quorvan::SequenceRow* row) override {
        calls += row != nullptr
                     ? "e" + std::to_string(row->element) + " "
                     : "?" + std::to_string(octets_[static_cast<std::size_t>(position)]) + " ";
        return position + 1;
    }

  private:
    std::vector<int> octets_;
};

TEST(MessageWalkerTest, ElementSequences) {
    constexpr bool M = true;
    constexpr bool Op = false;
    const std::vector<quorvan::SequenceRow> rows{{0, M}, {1, Op}, {2, Op}, {3, M}, {4, Op}};
    struct Case {
        const char* what;
        std::vector<int> octets;
        const char* calls;
    };
    const Case cases[] = {
        {"every element in order", {10, 11, 12, 13, 14}, "e0 e1 e2 e3 e4 "},
        {"optional elements left out", {10, 13}, "e0 e3 "},
        {"an element no row takes, then the walk goes on", {10, 13, 99, 14}, "e0 e3 ?99 e4 "},
        {"an element no row takes before a mandatory one ends the walk",
         {10, 99, 13},
         "e0  |ended"},
        {"an element again after its row was taken is unknown", {10, 13, 13, 14}, "e0 e3 ?13 e4 "},
        {"an element after its place is unknown", {10, 13, 11, 14}, "e0 e3 ?11 e4 "},
        {"a mandatory element missing ends the walk", {10, 14, 13}, "e0  |ended"},
        {"the first mandatory element missing", {11}, " |ended"},
        {"the last rows used: what follows is unknown", {10, 13, 14, 10}, "e0 e3 e4 ?10 "},
        {"an empty message", {}, ""},
    };
    for (const Case& c : cases) {
        SequenceRecorder recorder(c.octets);
        quorvan::SequenceWalk walk{rows, 0, static_cast<int>(c.octets.size()) - 1};
        const bool whole = quorvan::WalkElementSequence(walk, recorder);
        EXPECT_EQ(recorder.calls + (whole ? "" : " |ended"), c.calls) << c.what;
    }
}

}  // namespace
