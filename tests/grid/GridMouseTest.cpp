// Sizing rows and columns with the mouse, the wheel, the right button, scrolling along a selection, and paging keys.

#include "tests/grid/GridFixture.h"
#include "tests/support/Input.h"

namespace {

// Sixty rows of 20 pixels are far taller than the window, so the view scrolls vertically, while
// six columns of 50 fit into its width. Column c starts at 50c until a width changes.
class MouseTest : public GridTest {
protected:
    MouseTest() {
        grid.SetRowCount(60);
        grid.SetColumnCount(6);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetColumnWidth(-1, 50);
        for (int row = 0; row < 60; ++row)
            grid.SetRowHeight(row, 20);
    }

    // Sends a mouse message with the point in client coordinates. The flags fill the whole of
    // wParam, so a wheel message can carry its distance in the high word.
    void send(UINT message, CPoint point, UINT flags = 0) {
        SendMessageW(grid.GetSafeHwnd(), message, flags, MAKELPARAM(point.x, point.y));
    }

    /// Drags the right edge of a column, as seen in the fixed row, to `x`.
    void dragDivider(int column, int x) {
        CPoint origin;
        grid.GetCellOrigin(0, column, &origin);
        // The last pixel of the column, at half the height of the 20-pixel heading row.
        const CPoint edge(origin.x + grid.GetColumnWidth(column) - 1, 10);
        // The move has to come first: it puts the grid into the mode over the divider, which the
        // press then turns into sizing.
        send(WM_MOUSEMOVE, edge);
        ASSERT_EQ(grid.GetMouseMode(), MOUSE_OVER_COL_DIVIDE);
        send(WM_LBUTTONDOWN, edge, MK_LBUTTON);
        EXPECT_EQ(grid.GetMouseMode(), MOUSE_SIZING_COL);
        send(WM_MOUSEMOVE, CPoint(x, 10), MK_LBUTTON);
        send(WM_LBUTTONUP, CPoint(x, 10));
        EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
    }
};

} // namespace

TEST_F(MouseTest, DraggingADividerSizesAndHidesColumns) {
    CPoint origin;
    grid.GetCellOrigin(0, 2, &origin);
    // The new width is the distance from the column's left edge to the release, here 80.
    dragDivider(2, origin.x + 80);
    EXPECT_EQ(grid.GetColumnWidth(2), 80);
    // Released 20 pixels left of the column's own start, the width would be negative; it ends at
    // 0.
    dragDivider(2, origin.x - 20);
    EXPECT_EQ(grid.GetColumnWidth(2), 0) << "hidden, as hiding is allowed";
    grid.SetColumnWidth(2, 50);
    grid.EnableColumnHide(FALSE);
    dragDivider(2, origin.x - 20);
    // The same drag stops at one pixel when hiding is off, so the column can still be seen.
    EXPECT_EQ(grid.GetColumnWidth(2), 1);
}

TEST_F(MouseTest, ADividerWhoseCaptureIsTakenLetsTheCursorGoAndKeepsItsWidth) {
    const ParkedCursor parked;
    CPoint origin;
    grid.GetCellOrigin(0, 2, &origin);
    const CPoint edge(origin.x + grid.GetColumnWidth(2) - 1, 10);
    moveMouseTo(grid.GetSafeHwnd(), edge);
    pressAt(grid.GetSafeHwnd(), edge);
    ASSERT_EQ(grid.GetMouseMode(), MOUSE_SIZING_COL);
    moveMouseTo(grid.GetSafeHwnd(), CPoint(edge.x + 30, 10));
    RECT confined{};
    GetClipCursor(&confined);
    // Checked while the drag is under way, since otherwise finding the cursor free later would
    // prove nothing.
    ASSERT_LT(confined.right - confined.left, GetSystemMetrics(SM_CXSCREEN)) << "the cursor is held in the grid";

    owner.SetCapture(); // another window takes the mouse, as a menu or a message box would
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
    GetClipCursor(&confined);
    EXPECT_EQ(CRect(confined), CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)))
        << "the cursor is free again";
    // The owner gives the capture back before the button goes up, and the release must not finish
    // the abandoned drag.
    ReleaseCapture();
    releaseButton();
    // The mouse had moved 30 pixels, so a width of 80 would mean the drag was applied after all.
    EXPECT_EQ(grid.GetColumnWidth(2), 50) << "nothing was sized";
}

TEST_F(MouseTest, ADividerMayBeDraggedAsFarAsTheScrollablePartIsWide) {
    CPoint origin;
    grid.GetCellOrigin(0, 2, &origin);
    const CPoint edge(origin.x + grid.GetColumnWidth(2) - 1, 10);
    send(WM_MOUSEMOVE, edge);
    send(WM_LBUTTONDOWN, edge, MK_LBUTTON);
    RECT confined{};
    GetClipCursor(&confined);
    CRect client;
    grid.GetClientRect(&client);
    // The cursor may go left no further than one pixel inside the column, converted to screen
    // coordinates because GetClipCursor reports those.
    CPoint start(origin.x + 1, 0);
    grid.ClientToScreen(&start);
    EXPECT_EQ(confined.left, start.x);
    EXPECT_EQ(confined.right - confined.left, client.Width() - grid.GetFixedColumnWidth())
        << "past the window's right edge";
    send(WM_LBUTTONUP, CPoint(client.right + 30, 10));
    // Column 2 starts at 100, so in a client area 600 wide, for example, a release at 630 gives a
    // width of 530.
    EXPECT_EQ(grid.GetColumnWidth(2), client.right + 30 - origin.x);
}

TEST_F(MouseTest, DoubleClickOnADividerFitsTheColumn) {
    grid.SetItemText(3, 2, L"a text wider than fifty pixels surely");
    CPoint origin;
    grid.GetCellOrigin(0, 2, &origin);
    // The column is 50 wide and starts at origin.x, so 49 is its last pixel.
    const CPoint edge(origin.x + 49, 10);
    send(WM_MOUSEMOVE, edge);
    send(WM_LBUTTONDBLCLK, edge, MK_LBUTTON);
    EXPECT_EQ(grid.GetColumnWidth(2), grid.GetCell(3, 2)->GetCellExtent(nullptr).cx);
    EXPECT_GT(grid.GetColumnWidth(2), 50);
}

TEST_F(MouseTest, WheelScrollsThreeRowsAndTheRightButtonMovesTheFocus) {
    // The distance is negative, which scrolls down. This message and the next differ just in how
    // they are written; each is one notch, and together they move 2 * 3 * 20 = 120 pixels.
    send(WM_MOUSEWHEEL, CPoint(100, 100), MAKEWPARAM(0, WORD(-WHEEL_DELTA)));
    SendMessageW(grid.GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(SHORT(-WHEEL_DELTA))), MAKELPARAM(100, 100));
    pump();
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 2 * 3 * 20) << "two notches of three rows";

    grid.SetSelectedRange(1, 1, 2, 2);
    const CPoint point = centreOf(10, 3);
    send(WM_RBUTTONUP, point);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(10, 3));
    // The range from (1, 1) to (2, 2) has four cells, and a right click outside it moves the focus
    // without touching them.
    EXPECT_EQ(grid.GetSelectedCount(), 4) << "the selection stays";
    // Far below the window no cell is hit; the owner is still told, with -1 for row and column.
    send(WM_RBUTTONUP, CPoint(600, 2000));
    const std::vector<Notice> expected = {{GVN_RCLICK, 10, 3}, {GVN_RCLICK, -1, -1}};
    EXPECT_EQ(owner.only({GVN_RCLICK}), expected);
}

TEST_F(MouseTest, ClickOnTheFocusCellEditsAndAMoveDrags) {
    grid.SetFocus();
    click(2, 2);
    // The first click only placed the focus. The editor opens through the queue, so it is checked
    // after pumping.
    click(2, 2);
    pump();
    EXPECT_TRUE(grid.IsItemEditing(2, 2)) << "a second click on the focus cell opens the editor";
    // Taking the focus back to the grid ends the edit.
    grid.SetFocus();
    pump();
    EXPECT_FALSE(grid.IsItemEditing(2, 2));

    owner.notices.clear();
    // The cell is selected beforehand, so the press falls on an existing selection with dragging
    // enabled. The release without a move then clears the selection and leaves no focus cell.
    grid.SetSelectedRange(3, 3, 3, 3);
    grid.EnableDragAndDrop(TRUE);
    click(3, 3);
    EXPECT_EQ(grid.GetSelectedCount(), 0) << "a release on a selected cell without a move clears the selection";
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
}

TEST_F(MouseTest, PageHomeAndEndKeysMoveTheFocusAndTheView) {
    grid.SetFocus();
    grid.SetFocusCell(1, 1);
    // Presses one key with or without Ctrl and returns where the focus went, leaving the modifiers
    // released for the next call.
    const auto press = [&](UINT key, bool control = false) {
        holdKeys(control, false);
        // Qualified because the parameter key hides the member function of that name.
        GridTest::key(grid.GetSafeHwnd(), key);
        holdKeys(false, false);
        return grid.GetFocusCell();
    };
    EXPECT_EQ(press(VK_END, true), CCellID(59, 5));
    EXPECT_TRUE(grid.IsCellVisible(59, 5));
    EXPECT_EQ(press(VK_NEXT), CCellID(59, 5)) << "at the end Page Down stays on the last row";
    EXPECT_EQ(press(VK_HOME, true), CCellID(1, 1));
    EXPECT_EQ(grid.GetScrollPos32(SB_VERT), 0);
    // Without Ctrl, End and Home stay in the row and go to its last and first cell outside the
    // headings.
    EXPECT_EQ(press(VK_END), CCellID(1, 5));
    EXPECT_EQ(press(VK_HOME), CCellID(1, 1));

    // How many rows make a page depends on the window's height, so the test measures how far the
    // view moved and expects the focus to move as far.
    const int top = grid.GetTopleftNonFixedCell(TRUE).row;
    const CCellID paged = press(VK_NEXT);
    const int moved = grid.GetTopleftNonFixedCell(TRUE).row - top;
    EXPECT_GT(moved, 0);
    EXPECT_EQ(paged, CCellID(1 + moved, 1)) << "down by as many rows as the view moved";
    EXPECT_EQ(press(VK_PRIOR), CCellID(1, 1));

    grid.SetColumnWidth(5, 0);
    EXPECT_EQ(press(VK_END), CCellID(1, 4)) << "past the hidden last column";
}

TEST_F(MouseTest, HoldingTheButtonBelowTheWindowScrollsTheSelectionAlong) {
    const ParkedCursor parked;
    const CPoint press = centreOf(2, 2);
    send(WM_LBUTTONDOWN, press, MK_LBUTTON);
    ASSERT_EQ(grid.GetMouseMode(), MOUSE_SELECT_CELLS);
    CRect client;
    grid.GetClientRect(&client);
    // Ten pixels below the client area, in screen coordinates. A timer message carries no
    // position, so the real cursor is put there.
    POINT below{press.x, client.bottom + 10};
    grid.ClientToScreen(&below);
    SetCursorPos(below.x, below.y);
    // The ticks are sent by hand instead of waiting for the clock. Each moves the focus one row,
    // from row 2 to 2 + 30 = 32.
    for (int tick = 0; tick < 30; ++tick)
        SendMessageW(grid.GetSafeHwnd(), WM_TIMER, 513, 0);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(32, 2)) << "one row a tick";
    EXPECT_TRUE(grid.IsCellVisible(32, 2));
    EXPECT_GT(grid.GetTopleftNonFixedCell(TRUE).row, 1) << "the view followed";
    const CCellRange selected = grid.GetSelectedCellRange();
    // The range still starts at the row where the button went down, and it stays one column wide
    // because the cursor moved straight down.
    EXPECT_EQ(selected.GetMinRow(), 2);
    EXPECT_GE(selected.GetMaxRow(), 32) << "down to the row at the window's lower edge";
    EXPECT_EQ(selected.GetMinCol(), 2);
    EXPECT_EQ(selected.GetMaxCol(), 2);
    send(WM_LBUTTONUP, press);
    EXPECT_EQ(grid.GetMouseMode(), MOUSE_NOTHING);
}
