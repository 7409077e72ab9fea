// The sub-views the element decoders hand on: the octets after a place
// (IeAfter) and the first octets from the cursor (IeFirst), at the edges of
// the view and of the buffer, counted from the cursor and never read.
#include <gtest/gtest.h>

#include "bssap/IeLines.h"
#include "framework/OctetBuffer.h"
#include "tests/bssap/BssapFixture.h"

namespace quorvan::bssaptest {
namespace {

class IeLinesViewTest : public BssapTest {};

TEST_F(IeLinesViewTest, AfterAndFirstStayInsideTheView) {
    qd.Reset_arrayOctetAccounting(0, kOctetBufferLastIndex);
    Lay(10, "01 02 03 04 05");
    const OctetView four = CellRange(qd, 10, 4);  // 01 02 03 04; 05 lies outside
    const struct {
        int place;
        int afterFirst;  // cell of IeAfter's first octet
        int afterCount;
        int firstCount;  // octets of IeFirst with `place` as the count
    } cases[] = {
        {-1, 10, 4, 0}, {0, 10, 4, 0}, {1, 11, 3, 1}, {3, 13, 1, 3}, {4, 14, 0, 4}, {9, 14, 0, 4},
    };
    for (const auto& c : cases) {
        const OctetView after = IeAfter(four, c.place);
        EXPECT_EQ(after.Remaining(), c.afterCount) << c.place;
        if (c.afterCount > 0) {
            EXPECT_EQ(after.Position(), c.afterFirst) << c.place;
        }
        const OctetView first = IeFirst(four, c.place);
        EXPECT_EQ(first.Remaining(), c.firstCount) << c.place;
        EXPECT_FALSE(first.Failed()) << c.place;
        if (c.firstCount > 0) {
            EXPECT_EQ(first.Position(), 10) << c.place;
        }
    }
    // Both count from the cursor, not from the view's first octet.
    OctetView moved = four;
    moved.Skip(2);
    EXPECT_EQ(IeAfter(moved, 1).Position(), 13);
    EXPECT_EQ(IeFirst(moved, 5).Remaining(), 2);
    // Neither reads an octet.
    for (int cell = 10; cell <= 14; ++cell) EXPECT_EQ(qd.Get_arrayOctetAccounting(cell), 0) << cell;
}

TEST_F(IeLinesViewTest, ViewsAtTheEndOfTheBuffer) {
    const OctetView last = CellRange(qd, kOctetBufferLastIndex, kToBufferEnd);
    EXPECT_EQ(last.Remaining(), 1);
    EXPECT_TRUE(IeAfter(last, 1).AtEnd());
    EXPECT_EQ(IeFirst(last, 3).Remaining(), 1);
    EXPECT_TRUE(CellRange(qd, kOctetBufferLastIndex + 1, kToBufferEnd).AtEnd());
    EXPECT_TRUE(CellRange(qd, -1, 2).AtEnd());
}

// A cell handed in by a caller that counts in cells: the view runs to the end
// of the buffer; a cell past it gives an empty view at the buffer's end, so
// that a decoder by number called from there never leads back to cell 0.
TEST_F(IeLinesViewTest, CellsFromAHandedInCell) {
    const struct {
        int cell;
        int position;
        int remaining;
    } cases[] = {
        {10, 10, kOctetBufferLastIndex - 9},
        {kOctetBufferLastIndex, kOctetBufferLastIndex, 1},
        {kOctetBufferLastIndex + 1, kOctetBufferLastIndex + 1, 0},
        {kOctetBufferLastIndex + 40, kOctetBufferLastIndex + 1, 0},
        {-1, 0, 0},
    };
    for (const auto& c : cases) {
        const OctetView view = IeCellsFrom(qd, c.cell);
        EXPECT_EQ(view.Position(), c.position) << c.cell;
        EXPECT_EQ(view.Remaining(), c.remaining) << c.cell;
    }
}

}  // namespace
}  // namespace quorvan::bssaptest
