// Frame dialogs bound to the drawing: the strip, the close protocol with its snapshot, the guard, the roll-up and
// the window configuration.

#include "dialogs/frame/WindowConfiguration.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/dialogs/frame/PlateFrame.h"
#include "tests/support/Files.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/Processes.h"
#include "tests/support/Windows.h"

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace RizuriDA;

namespace {

// Drives PlateFrame, a dialog bound to a plate in the drawing, mostly through the window messages
// a user's actions would cause, and checks what reaches the screen, the drawing and the stored
// configuration. A frame is set up first (binding, buttons, template name), then created, then
// clicked or dragged; the strip settings are made before Create because the strip is laid out
// there. Frames made with new delete themselves on closing and count it in an int, while frames on
// the stack are closed without deletion or simply go out of scope. What one frame stores under its
// template name is what the next frame of that name opens with, and the host switches in _VyGlobal
// are shared by the whole program. Two cases go further, comparing icon pixels and running drags
// in a child process.
class FrameDialog : public HostTest {};

// SendMessage returns only after the handler has run. If the button closes a self-deleting frame,
// the reference passed in is dangling afterwards, so callers then look only at the deletion
// counter and the drawing.
void click(CWnd& frame, int id) {
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(frame.GetDlgItemHandle(id)));
}

// The rectangle is fetched in screen coordinates and mapped back, so the result does not depend on
// where the frame happens to stand.
CRect clientRectOf(const CWnd& frame, int id) {
    CRect rect;
    ::GetWindowRect(frame.GetDlgItemHandle(id), rect);
    frame.ScreenToClient(rect);
    return rect;
}

CRect windowRectOf(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
}

/// A modeless frame, which deletes itself when it closes.
PlateFrame* openFrame(int& deletions, VyCALDbObjectId part) {
    // The frame keeps the address of the caller's counter and writes to it when it dies, so the
    // counter must outlive it. Nobody else deletes the pointer.
    auto* frame = new PlateFrame(&deletions);
    frame->bind(part);
    EXPECT_TRUE(frame->Create(nullptr, false));
    frame->ShowWindow(SW_SHOW);
    return frame;
}

} // namespace

TEST_F(FrameDialog, AnEditAppliesCancelRestoresTheBlockAndOkWritesIt) {
    // The three openings below share one part and one counter: deletions runs 1, 2, 3, and each
    // round starts from the block the previous one left in the drawing.
    const VyCALDbObjectId part = addPlatedPart({10, 200});
    int deletions = 0;

    PlateFrame* frame = openFrame(deletions, part);
    EXPECT_EQ(frame->current.thickness, 10) << "read from the link on opening";
    EXPECT_TRUE(frame->setParameter(Thickness, 12.0));
    EXPECT_TRUE(frame->isConnectionNeedsUpdateFlag());
    // The edit is already in the drawing before OK. Cancel therefore cannot just drop the dialog's
    // values; it has to write the 10 from the snapshot over the 12.
    EXPECT_EQ(blockInDrawing(part).thickness, 12);
    EXPECT_EQ(frame->getLength(IDC_THICKNESS), 12) << "the dialog is refreshed";
    click(*frame, FrameCancelButton);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(blockInDrawing(part).thickness, 10) << "the block as it was bound";
    EXPECT_EQ(blockInDrawing(part).width, 200);

    frame = openFrame(deletions, part);
    EXPECT_TRUE(frame->setParameter(Width, 250.0));
    // The width went from 200 to 250 one line above, so the same value is no change now and the
    // answer is false.
    EXPECT_FALSE(frame->setParameter(Width, 250.0)) << "no change";
    click(*frame, FrameOkButton);
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(blockInDrawing(part).width, 250);

    // Cancel without a change restores nothing and writes nothing.
    frame = openFrame(deletions, part);
    // Opening and binding may have recorded calls of their own; clearing them leaves only what
    // Cancel causes.
    frame->calls.clear();
    int writes = -1;
    // With a callback set, the click ends the dialog without deleting the frame. Only for that
    // reason may calls and objectWrites still be read after it.
    frame->setEndDialogCallBack([](bool) {});
    click(*frame, FrameCancelButton);
    EXPECT_TRUE(frame->calls.empty());
    writes = frame->objectWrites;
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(deletions, 2) << "a frame with a callback stays";
    // closeFrameDialog clears the caller's pointer, and a PlateFrame* cannot be bound to a
    // reference to CXFrameDialog*, hence the variable of the base type.
    CXFrameDialog* held = frame;
    closeFrameDialog(held, Nalu::CloseAndDestroy);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(deletions, 3);
    // The pointer is null by now. Closing twice must do nothing, and there is no expectation
    // because getting through the call is the check.
    closeFrameDialog(held, Nalu::CloseAndDestroy);
}

TEST_F(FrameDialog, CancelPutsBackTheFirstBlockWhateverSizeTheModelGaveItSince) {
    const VyCALDbObjectId part = addPlatedPart({10, 200});
    // No window is created in this test: binding, setting and restoring have to work on the link
    // alone.
    PlateFrame frame;
    frame.bind(part);
    EXPECT_TRUE(frame.setParameter(Thickness, 14.0));
    // The model has grown the block meanwhile; the frame sees it when the user clicks into it.
    std::vector<uint8_t> grown = bytesOf({14, 200});
    // The block keeps 14 and 200 at its front and gains 8 filler bytes, so it is
    // sizeof(PlateBlock) + 8 long. Restoring must bring back the length as well as the values;
    // copying the snapshot over the grown block would leave the tail.
    grown.resize(grown.size() + 8, 0xAB);
    const Vy_LogicalLink larger(Nalu::LogicalLink(3), VyCALDbObjectId(), grown);
    frame.updateCurrentLogicalLink(&larger);
    frame.restoreInitialSettings();
    EXPECT_EQ(frame.getCurrentLogicalLink()->getParameterSize(), sizeof(PlateBlock));
    EXPECT_EQ(blockOf(*frame.getCurrentLogicalLink()).thickness, 10);
    // The restored block also has to be applied, not merely stored in the link, so the apply call
    // must be the last one recorded.
    EXPECT_EQ(frame.calls.back(), ApplyBlock);

    // Binding the link that is bound already keeps it.
    frame.setCurrentLogicalLink(frame.getCurrentLogicalLink());
    // The argument above was the frame's own link. A setter that freed the old link before copying
    // the new one would read released memory, so source and target being the same has to be
    // allowed for.
    ASSERT_TRUE(frame.getCurrentLogicalLink());
    EXPECT_EQ(blockOf(*frame.getCurrentLogicalLink()).thickness, 10);
}

TEST_F(FrameDialog, NothingClosesTheFrameWhileAParameterIsApplied) {
    const VyCALDbObjectId part = addPlatedPart({10, 200});
    int deletions = 0;
    PlateFrame* frame = openFrame(deletions, part);
    // Makes the frame set a parameter from inside the applying of another. The outer call must
    // still succeed while the inner one gets false, which nestedAnswer keeps.
    frame->nested = true;
    EXPECT_TRUE(frame->setParameter(Thickness, 11.0));
    EXPECT_FALSE(frame->nestedAnswer) << "a parameter set from inside one is refused";
    frame->nested = false;

    // Setting the blocker by hand holds the frame in the state it has while a parameter is
    // applied. Six ways to close follow: both buttons, IDOK, IDCANCEL, the system menu's close and
    // a direct call; each must leave the frame alive.
    frame->setReentranceBlocker(true);
    click(*frame, FrameOkButton);
    click(*frame, FrameCancelButton);
    frame->SendMessage(WM_COMMAND, IDOK, 0);
    frame->SendMessage(WM_COMMAND, IDCANCEL, 0);
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    frame->closeDialog(false);
    EXPECT_EQ(deletions, 0);
    frame->setReentranceBlocker(false);
    frame->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    // Messages still in the queue are handled before the counter is read, so that a close that was
    // posted instead of carried out at once is counted too.
    pumpWaitingMessages();
    EXPECT_EQ(deletions, 1);
}

namespace {

/// The 32-bit pixels of a bitmap, top row first.
std::vector<RGBQUAD> pixelsOf(HBITMAP bitmap, int size) {
    BITMAPINFO info{};
    // The negative height asks for rows from the top down. At 32 bits a row needs no padding, so
    // size * size entries hold the whole picture, and a one-bit mask is converted to the same
    // layout as the colour bitmap.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size) * size);
    HDC screen = ::GetDC(nullptr);
    const int rows = ::GetDIBits(screen, bitmap, 0, size, pixels.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    // GetDIBits returns the number of rows copied and 0 on failure, in which case the pixels would
    // all be zero and the comparison meaningless.
    EXPECT_EQ(rows, size);
    return pixels;
}

} // namespace

// A disabled icon button is drawn from the icon's mask alone, so the mask must cover exactly the drawn pixels: an
// all-opaque mask shows a grey square instead of the shape.
TEST_F(FrameDialog, TheStripIconsAreMaskedToTheirShape) {
    PlateFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, false));
    for (int id : {FrameOkButton, FrameCancelButton}) {
        // BM_GETIMAGE hands out the icon the button is using. It still belongs to the button side
        // and is not destroyed here.
        auto icon = reinterpret_cast<HICON>(frame.GetDlgItem(id)->SendMessage(BM_GETIMAGE, IMAGE_ICON));
        ICONINFO parts{};
        // GetIconInfo creates new copies of both bitmaps, which the caller owns; that is why each
        // round ends by deleting them.
        ASSERT_TRUE(icon && ::GetIconInfo(icon, &parts)) << id;
        BITMAP colour{};
        ::GetObjectW(parts.hbmColor, sizeof colour, &colour);
        const std::vector<RGBQUAD> drawn = pixelsOf(parts.hbmColor, colour.bmWidth);
        const std::vector<RGBQUAD> mask = pixelsOf(parts.hbmMask, colour.bmWidth);
        int transparent = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            // A set mask bit means the screen shows through, and it arrives here as white. The
            // alpha threshold is the middle: a pixel with alpha 127 needs a white mask, one with
            // 128 a black one.
            const bool clear = mask[i].rgbRed != 0;
            EXPECT_EQ(clear, drawn[i].rgbReserved < 128) << id << " pixel " << i;
            transparent += clear;
        }
        // An icon that is wholly clear or wholly opaque could pass the pixel comparison, so some
        // pixels of either kind are required.
        EXPECT_GT(transparent, 0) << id;
        EXPECT_LT(transparent, static_cast<int>(drawn.size())) << id;
        ::DeleteObject(parts.hbmColor);
        ::DeleteObject(parts.hbmMask);
    }
}

TEST_F(FrameDialog, TheStripLiesBelowTheFrameAndTheWindowGrowsByIt) {
    // The same dialog template without a strip gives the measurements against which every layout
    // below is compared.
    CXDialog plain(IDD_FRAME, L"plain");
    ASSERT_TRUE(plain.Create(nullptr, false));
    const CRect plainWindow = windowRectOf(plain);
    CRect plainClient;
    plain.GetClientRect(plainClient);
    plain.ClientToScreen(plainClient);
    // The frame's bottom edge lies 5 pixels above the client area's bottom, so margin is those 5
    // plus the window's lower border. With a border of 3, for example, margin is 8 and the strip
    // adds 32 + 8 + 5 = 45 pixels.
    const int margin = plainWindow.bottom - (plainClient.bottom - 5);

    PlateFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, false));
    const CRect ok = clientRectOf(frame, FrameOkButton);
    const CRect cancel = clientRectOf(frame, FrameCancelButton);
    EXPECT_EQ(ok.left, 5);
    EXPECT_EQ(ok.Size(), CSize(32, 32));
    // Buttons are 32 wide with 5 between them, so each place lies 37 to the right of the one
    // before: OK at 5, Cancel at 42.
    EXPECT_EQ(cancel.left, ok.left + 37);
    EXPECT_EQ(cancel.top, ok.top);
    EXPECT_EQ(windowRectOf(frame).Height(), plainWindow.Height() + 32 + margin + 5);
    EXPECT_EQ(frame.GetDlgItem(FrameOkButton)->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_FALSE(frame.GetDlgItemHandle(FrameHelpButton));
    EXPECT_NE(frame.GetDlgItem(FrameOkButton)->SendMessage(BM_GETIMAGE, IMAGE_ICON), 0);

    PlateFrame withoutOk;
    // Without OK the default-button style passes to Cancel, so the strip still has a default
    // button.
    withoutOk.buttons.ok = false;
    ASSERT_TRUE(withoutOk.Create(nullptr, false));
    EXPECT_FALSE(withoutOk.GetDlgItemHandle(FrameOkButton));
    EXPECT_EQ(withoutOk.GetDlgItem(FrameCancelButton)->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));

    PlateFrame bare;
    bare.buttons.ok = bare.buttons.cancel = false;
    ASSERT_TRUE(bare.Create(nullptr, false));
    EXPECT_EQ(windowRectOf(bare).Height(), plainWindow.Height()) << "no strip";

    // Measured from the window's top: the frame's bottom edge lies 5 pixels inside the client area.
    const int frameBottom = plainClient.bottom - 5 - plainWindow.top;
    // rowTop is the top of the button row counted from the window's top, growth the extra height
    // over the plain dialog. Both are relative, so the place at which the window opens does not
    // matter.
    struct Case {
        CXFrameExtension::ButtonAlignment alignment;
        int rowTop;
        int growth;
    };
    // Below the window, the row starts where the plain window ended. Below the frame, frameBottom
    // + 5 is the bottom of the plain client area. Inside, the row starts 32 + 5 = 37 pixels above
    // the plain window's bottom.
    const Case cases[] = {
        {CXFrameExtension::AlignBelowWindow, plainWindow.Height(), 32 + margin + 5},
        {CXFrameExtension::AlignBelowFrame, frameBottom + 5, 10},
        {CXFrameExtension::AlignInsideBottom, plainWindow.Height() - 32 - 5, 10},
    };
    for (const Case& c : cases) {
        PlateFrame aligned;
        aligned.setButtonAlignment(c.alignment);
        ASSERT_TRUE(aligned.Create(nullptr, false));
        const CRect window = windowRectOf(aligned);
        CRect button;
        aligned.GetDlgItem(FrameOkButton)->GetWindowRect(button);
        EXPECT_EQ(button.top - window.top, c.rowTop) << c.alignment;
        EXPECT_EQ(window.Height(), plainWindow.Height() + c.growth) << c.alignment;
    }
}

TEST_F(FrameDialog, UserButtonsFollowTheLeftGroupWithTheirGaps) {
    PlateFrame frame;
    frame.buttons.help = true;
    ASSERT_TRUE(frame.addUserButton(L"First", 3605, 0, 0));
    // The last argument is an extra gap, which in this order lies before the button: Second stands
    // at first.left + 37 + 10, that is 47 to the right of First.
    ASSERT_TRUE(frame.addUserButton(L"Second", 3607, 3608, 10));
    ASSERT_TRUE(frame.Create(nullptr, false));
    const CRect help = clientRectOf(frame, FrameHelpButton);
    const CRect first = clientRectOf(frame, FirstUserButton);
    const CRect second = clientRectOf(frame, FirstUserButton + 1);
    EXPECT_EQ(first.left, help.left + 37);
    EXPECT_EQ(second.left, first.left + 37 + 10);

    // User buttons are counted from 0, so index 1 is Second, whose control id is FirstUserButton +
    // 1.
    EXPECT_TRUE(frame.setUserButtonState(1, UserButtonOff));
    EXPECT_FALSE(frame.GetDlgItem(FirstUserButton + 1)->IsWindowEnabled());
    EXPECT_TRUE(frame.setUserButtonState(1, UserButtonOn));
    EXPECT_TRUE(frame.GetDlgItem(FirstUserButton + 1)->IsWindowEnabled());
    EXPECT_TRUE(frame.setUserButtonState(1, 4711)) << "an unknown state changes nothing";
    // The answer tells whether the button exists, not whether anything changed: an unknown state
    // on a known button gives true, while index 2 with only two buttons gives false.
    EXPECT_FALSE(frame.setUserButtonState(2, UserButtonOn));
    EXPECT_EQ(frame.getUserControl(FirstUserButton + 1, SearchById), frame.getUserControl(1, SearchByIndex));
}

TEST_F(FrameDialog, RollsUpWhenTheMouseLeavesAndBackWhenItReturns) {
    _VyGlobal->rollOverDialogs = true;
    PlateFrame frame;
    frame.buttons.rollover = true;
    // The roll-up takes three things together here: the host's switch, the button the frame asks
    // for and the mode in its configuration.
    frame.configuration().rollUpMode = true;
    ASSERT_TRUE(frame.Create(nullptr, false));
    frame.ShowWindow(SW_SHOW);
    ASSERT_TRUE(frame.GetDlgItemHandle(FrameRolloverButton));
    const CRect full = windowRectOf(frame);
    const CPoint inside = full.CenterPoint();
    const CPoint outside(full.right + 50, full.bottom + 50);

    // The points are passed in directly as screen coordinates. A frame rolls in only after the
    // mouse has been inside once, so this first move outside must have no effect.
    frame.mouseMoved(outside);
    EXPECT_EQ(windowRectOf(frame), full) << "never entered";
    frame.mouseMoved(inside);
    frame.mouseMoved(outside);
    EXPECT_EQ(frame.getRollState(), 2);
    EXPECT_LT(windowRectOf(frame).Height(), full.Height() / 2);
    // The rolled-in window is moved by (20, 10), and the next point lies 3 pixels inside its new
    // corner. Rolling out must combine the new corner with the old full size; returning to the
    // remembered rectangle would throw the move away.
    frame.MoveWindow(full.left + 20, full.top + 10, windowRectOf(frame).Width(), windowRectOf(frame).Height());
    frame.mouseMoved(CPoint(full.left + 23, full.top + 13));
    EXPECT_EQ(windowRectOf(frame), CRect(CPoint(full.left + 20, full.top + 10), full.Size()));

    // The mouse was inside at the last move, so the next move outside would roll the frame in.
    // Hiding the frame has to forget that, and state 1, rolled out, is expected.
    frame.show(false);
    frame.show(true);
    frame.mouseMoved(outside);
    EXPECT_EQ(frame.getRollState(), 1) << "hidden since the mouse was last inside";

    const auto rolloverIcon = [&] {
        return frame.GetDlgItem(FrameRolloverButton)->SendMessage(BM_GETIMAGE, IMAGE_ICON);
    };
    const LRESULT onIcon = rolloverIcon();
    EXPECT_TRUE(frame.rolloverSelected()) << "switched off";
    EXPECT_FALSE(frame.configuration().rollUpMode);
    // KillTimer doubles as a probe: it succeeds only if the timer exists, so failure proves that
    // switching off had already stopped it.
    EXPECT_FALSE(::KillTimer(frame.m_hWnd, CXFrameExtension::RollUpTimer)) << "the check stopped";
    const LRESULT offIcon = rolloverIcon();
    EXPECT_NE(offIcon, onIcon);
    EXPECT_FALSE(frame.rolloverSelected()) << "switched on";
    EXPECT_TRUE(frame.configuration().rollUpMode);
    EXPECT_EQ(rolloverIcon(), onIcon);
    // This probe succeeds and thereby really stops the timer, so the frame is no longer checked
    // from here on.
    EXPECT_TRUE(::KillTimer(frame.m_hWnd, CXFrameExtension::RollUpTimer)) << "the check runs again";

    // The frame asks for the button, but the host's switch decides: with it off the button is not
    // even created.
    _VyGlobal->rollOverDialogs = false;
    PlateFrame withoutHost;
    withoutHost.buttons.rollover = true;
    ASSERT_TRUE(withoutHost.Create(nullptr, false));
    EXPECT_FALSE(withoutHost.GetDlgItemHandle(FrameRolloverButton));
}

TEST_F(FrameDialog, ReopensWhereItWasWithoutGrowing) {
    int deletions = 0;
    const VyCALDbObjectId part = addPlatedPart({10, 200});
    auto* frame = new PlateFrame(&deletions);
    frame->restoreSize = true;
    frame->bind(part);
    ASSERT_TRUE(frame->Create(nullptr, false));
    CRect placed = windowRectOf(*frame);
    // Moves the rectangle without changing its size, so placed is the full expectation for the
    // later openings.
    placed.MoveToXY(220, 140);
    frame->MoveWindow(placed);
    click(*frame, FrameOkButton);

    // One round would not be enough to show a steady drift: if the strip's height were added to a
    // saved size that already includes it, the window would be taller at each opening.
    for (int opening = 0; opening < 2; ++opening) {
        frame = new PlateFrame(&deletions);
        frame->restoreSize = true;
        ASSERT_TRUE(frame->Create(nullptr, false));
        EXPECT_EQ(windowRectOf(*frame), placed) << "opening " << opening;
        click(*frame, FrameCancelButton);
    }
    VyFrameExtensionTemplate stored;
    // This is the name a PlateFrame stores under when a test does not set templateName.
    loadWindowConfiguration(stored, L"Endplate");
    EXPECT_EQ(CPoint(stored.left, stored.top), CPoint(220, 140));
    EXPECT_TRUE(stored.restoreSize);
}

TEST_F(FrameDialog, ARolledInFrameDraggedByItsCaptionReopensWhereItWasPut) {
    const ParkedCursor parked;
    _VyGlobal->rollOverDialogs = true;
    for (const bool restoreSize : {false, true}) {
        // Each round has its own name, so the second cannot read the place stored by the first.
        const CString name = restoreSize ? L"RolledSized" : L"Rolled";
        int deletions = 0;
        auto* frame = new PlateFrame(&deletions);
        frame->templateName = name;
        frame->restoreSize = restoreSize;
        frame->buttons.rollover = true;
        frame->configuration().rollUpMode = true;
        ASSERT_TRUE(frame->Create(nullptr, false));
        frame->ShowWindow(SW_SHOW);
        const CRect full = windowRectOf(*frame);
        // A frame with nothing stored opens at (100, 100). The expected place after the drag is
        // built on this: 100 + 300 and 100 + 200 give (400, 300).
        ASSERT_EQ(full.TopLeft(), CPoint(100, 100));
        frame->mouseMoved(full.CenterPoint());
        frame->mouseMoved(CPoint(full.right + 50, full.bottom + 50));
        ASSERT_EQ(frame->getRollState(), 2);
        // The check that would roll it out under the cursor waits until the drag is over.
        ::KillTimer(frame->m_hWnd, CXFrameExtension::RollUpTimer);
        const CRect rolled = windowRectOf(*frame);
        // Picks a point in the title bar: 40 pixels from the left edge, and below the border by
        // half the caption's height. The hit test confirms it before the drag, since a miss would
        // move nothing.
        const CPoint caption(rolled.left + 40,
                             rolled.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2);
        ASSERT_EQ(frame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);

        fprintf(stderr, "before drag\n");
        dragOnScreen(caption, caption + CSize(300, 200));
        fprintf(stderr, "after drag\n");
        ASSERT_EQ(windowRectOf(*frame), rolled + CPoint(300, 200)) << "moved while rolled in";
        click(*frame, FrameOkButton);
        EXPECT_EQ(deletions, 1);

        VyFrameExtensionTemplate stored;
        loadWindowConfiguration(stored, name);
        EXPECT_EQ(CPoint(stored.left, stored.top), CPoint(400, 300)) << restoreSize;
        // Without restoreSize the stored rectangle is the rolled-in one, low height included. The
        // reopened frame must still have its full size, so that height must not be taken over.
        if (!restoreSize) {
            EXPECT_EQ(CRect(stored.left, stored.top, stored.right, stored.bottom), rolled + CPoint(300, 200))
                << "the window as it was";
        }
        frame = new PlateFrame(&deletions);
        frame->templateName = name;
        frame->restoreSize = restoreSize;
        ASSERT_TRUE(frame->Create(nullptr, false));
        EXPECT_EQ(windowRectOf(*frame), CRect(CPoint(400, 300), full.Size())) << restoreSize;
        click(*frame, FrameCancelButton);
    }
    _VyGlobal->rollOverDialogs = false;
}

TEST_F(FrameDialog, ADamagedConfigurationDoesNotPlaceTheFrame) {
    // The last saved record lies at (400, 300) with one path, whose count each case replaces; the factory one lies at
    // (250, 150) with the same path.
    const auto saveAt = [&](CPoint corner, const CString& path) {
        // Each case starts from none, so that only the case's own damage is read.
        CFile::Remove(sandbox.path(L"WB_WNDCFG\\Endplate_WndCfg.sve"));
        VyFrameExtensionTemplate record;
        record.left = corner.x;
        record.top = corner.y;
        record.expandedTreePaths = {L"Q"};
        ASSERT_TRUE(saveWindowConfiguration(record, L"Endplate"));
        ASSERT_TRUE(MoveFileExW(sandbox.path(L"WB_WNDCFG\\Endplate_WndCfg.sve"), path, MOVEFILE_REPLACE_EXISTING));
    };
    saveAt({250, 150}, sandbox.path(L"WB_FACTORYSETTINGSPATH\\Endplate_WndCfg.sve"));
    const CString lastSaved = sandbox.path(L"WB_WNDCFG\\Endplate_WndCfg.sve");
    // A count of -1 reads as an empty list and the rest of the record holds, so the frame opens at
    // (400, 300). Counts of 3 and 2^40 promise more paths than the file has; the whole record is
    // dropped and the factory one at (250, 150) with its path Q is used.
    const struct {
        int64_t count;
        CPoint opensAt;
        CStringList paths;
    } cases[] = {{-1, {400, 300}, {}}, {3, {250, 150}, {L"Q"}}, {int64_t{1} << 40, {250, 150}, {L"Q"}}};
    for (const auto& c : cases) {
        saveAt({400, 300}, lastSaved);
        std::string bytes = readBytes(lastSaved);
        const std::string onePath = Bytes().i64(1).text(L"Q").str();
        // Searches from the end for the 64-bit count 1 followed by the text Q, because a lone
        // count of 1 could also match bytes of an earlier field.
        const size_t at = bytes.rfind(onePath);
        ASSERT_NE(at, std::string::npos);
        // A negative count holds no paths, so the file ends after it.
        bytes.replace(at, onePath.size(),
                      c.count < 0 ? Bytes().i64(c.count).str() : Bytes().i64(c.count).text(L"Q").str());
        writeBytes(lastSaved, bytes);

        PlateFrame frame;
        ASSERT_TRUE(frame.Create(nullptr, false));
        EXPECT_EQ(windowRectOf(frame).TopLeft(), c.opensAt) << c.count;
        EXPECT_EQ(frame.configuration().expandedTreePaths, c.paths) << c.count;
    }
}

TEST_F(FrameDialog, AFrameWhoseConfigurationCouldNotBeReadOpensWhereItWasClosedTheNextTime) {
    const ParkedCursor parked;
    // Each entry turns the bytes of a good file into a damaged one; the steps after that are the
    // same for both.
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> damage;
    } damages[] = {
        {"of a newer version",
         [](const std::string& bytes) {
             return asNewerVersion(bytes, "VyFrameExtensionTemplate", std::string(12, '\0'));
         }},
        {"cut in half", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
    };
    int serial = 0;
    for (const auto& damage : damages) {
        const CString name = CString::formatted(L"Healing%d", ++serial);
        VyFrameExtensionTemplate record;
        // The good record lies at (400, 300), so a frame that opens at (100, 100) shows that
        // nothing of the damaged file was used.
        record.left = 400;
        record.top = 300;
        ASSERT_TRUE(saveWindowConfiguration(record, name));
        const CString path = sandbox.path(L"WB_WNDCFG\\" + name + L"_WndCfg.sve");
        writeBytes(path, damage.damage(readBytes(path)));
        // The boxes are counted for each damage separately: one is expected for the failed read,
        // and the number must still be 1 after the save and two more openings.
        user.boxes.clear();

        int deletions = 0;
        auto* frame = new PlateFrame(&deletions);
        frame->templateName = name;
        ASSERT_TRUE(frame->Create(nullptr, false));
        frame->ShowWindow(SW_SHOW);
        const CRect opened = windowRectOf(*frame);
        EXPECT_EQ(opened.TopLeft(), CPoint(100, 100)) << damage.name;
        EXPECT_EQ(user.boxes.size(), 1u) << damage.name << ": told that it could not be read";
        const CPoint caption(opened.left + 40,
                             opened.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2);
        ASSERT_EQ(frame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
        // From (100, 100) the drag leads to (350, 250), which is neither the default place nor the
        // damaged record's, so finding it again proves that OK replaced the file.
        dragOnScreen(caption, caption + CSize(250, 150));
        ASSERT_EQ(windowRectOf(*frame).TopLeft(), CPoint(350, 250)) << damage.name;
        click(*frame, FrameOkButton);
        EXPECT_EQ(deletions, 1);

        for (int opening = 0; opening < 2; ++opening) {
            frame = new PlateFrame(&deletions);
            frame->templateName = name;
            ASSERT_TRUE(frame->Create(nullptr, false));
            EXPECT_EQ(windowRectOf(*frame).TopLeft(), CPoint(350, 250)) << damage.name << ", opening " << opening;
            click(*frame, FrameCancelButton);
        }
        EXPECT_EQ(user.boxes.size(), 1u) << damage.name << ": nothing said of the save or of the good file";
    }
}

TEST_F(FrameDialog, FavouritesListThePoolAndLoadTheChosenTemplate) {
    {
        Vy_EndplateTemplate settings;
        Vy_TreeTemplateEntry leaf(&settings);
        // The pool saves whatever settings holds at that moment, since the leaf points to it.
        // Changing Thick before each save is what makes Light and Heavy differ. The block ends
        // before the frame is created, so the frame has to read the saved entries itself.
        Vy_TreeMenuTransfer pool(L"Endplate", &leaf);
        for (const auto& [name, thickness] : {std::pair{L"Light", 8.0}, std::pair{L"Heavy", 20.0}}) {
            settings.Thick = thickness;
            ASSERT_TRUE(pool.saveCurrentEntryAs(L"Plates", name, true));
        }
    }
    PlateFrame frame;
    frame.withPrototype = true;
    frame.favoriteMode = 2;
    ASSERT_TRUE(frame.Create(nullptr, false));
    CComboBox* favourites = static_cast<CComboBox*>(frame.GetDlgItem(FrameFavoritesCombo));
    ASSERT_TRUE(favourites);
    // The two saved templates plus a fixed first entry, which is the one selected on opening.
    ASSERT_EQ(favourites->GetCount(), 3);
    EXPECT_EQ(favourites->GetLBText(0), resourceFileDllString(3275));
    EXPECT_EQ(favourites->GetCurSel(), 0);
    EXPECT_TRUE(favourites->GetStyle() & WS_VISIBLE);
    // Static controls without an id of their own carry -1, which is 0xFFFF as a 16-bit id; this
    // finds the label beside the list.
    EXPECT_EQ(textOf(frame.GetDlgItemHandle(0xFFFF)), resourceFileDllString(2223));

    const int heavy = favourites->FindStringExact(-1, L"Plates/Heavy");
    // SetCurSel sends no notification to the parent, so the CBN_SELCHANGE that a user's choice
    // would cause is sent by hand afterwards.
    favourites->SetCurSel(heavy);
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(FrameFavoritesCombo, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(favourites->GetSafeHwnd()));
    EXPECT_EQ(frame.getCurrentFavorite(), L"Plates/Heavy");
    EXPECT_EQ(frame.templateThickness, 20) << "the template was read into the dialog";

    // Only favourites in mode 1: none are marked, so the row goes and the strip moves back up.
    PlateFrame onlyFavourites;
    onlyFavourites.withPrototype = true;
    onlyFavourites.favoriteMode = 1;
    onlyFavourites.favoriteLayout = 1;
    ASSERT_TRUE(onlyFavourites.Create(nullptr, false));
    EXPECT_TRUE(onlyFavourites.isFavoriteListEmpty());
    EXPECT_FALSE(onlyFavourites.GetDlgItem(FrameFavoritesCombo)->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(clientRectOf(onlyFavourites, FrameOkButton).top, clientRectOf(frame, FrameOkButton).top);
}

TEST_F(FrameDialog, UserButtonsComeFirstWhenAskedAndAClickRunsThem) {
    // Being static, the counter can be used by a lambda without captures. It also outlives the
    // test, so it is set to 0 again for a repeated run.
    static int callbacks = 0;
    callbacks = 0;
    PlateFrame frame;
    frame.setUserButtonsFirst(true);
    ASSERT_TRUE(frame.addUserButton(
        3605, L"Measure", [] { ++callbacks; }, UserButtonShown, 10));
    ASSERT_TRUE(frame.addUserButton(3607, L"Later", nullptr, UserButtonHidden, 0));
    ASSERT_TRUE(frame.Create(nullptr, false));
    frame.ShowWindow(SW_SHOW);
    // The gap lies after a button that comes first; a hidden button keeps its place.
    EXPECT_EQ(clientRectOf(frame, FirstUserButton).left, 5);
    // The gap of 10 belongs to the first button and now follows it: 5 + 37 + 10 = 52. The hidden
    // second button still takes its 37, which puts OK at 89.
    EXPECT_EQ(clientRectOf(frame, FirstUserButton + 1).left, 5 + 37 + 10);
    EXPECT_FALSE(frame.GetDlgItem(FirstUserButton + 1)->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(clientRectOf(frame, FrameOkButton).left, 5 + 37 + 10 + 37);

    click(frame, FirstUserButton);
    // The frame is told the button's index, 0, not its control id, and the callback runs in
    // addition.
    EXPECT_EQ(frame.userClicks, std::vector<int>{0});
    EXPECT_EQ(callbacks, 1);
    frame.setReentranceBlocker(true);
    click(frame, FirstUserButton);
    frame.setReentranceBlocker(false);
    EXPECT_EQ(callbacks, 1) << "held back while a parameter is applied";

    const HWND later = frame.GetDlgItemHandle(FirstUserButton + 1);
    EXPECT_TRUE(frame.setUserButtonState(1, UserButtonShow));
    EXPECT_TRUE(::IsWindowVisible(later));
    const auto shownIcon = [&] { return reinterpret_cast<HICON>(::SendMessageW(later, BM_GETIMAGE, IMAGE_ICON, 0)); };
    const HICON before = shownIcon();
    // The off icon is given as 0, so the on icon has to serve for both states. The button on
    // screen must change at once, which is why its icon is compared with the one taken before.
    EXPECT_TRUE(frame.setUserButton(1, L"Measure twice", 3608, 0));
    const VyUserControl* control = frame.getUserControl(1, SearchByIndex);
    EXPECT_NE(control->onIcon, before);
    EXPECT_EQ(control->offIcon, control->onIcon) << "no off icon of its own";
    EXPECT_EQ(shownIcon(), control->onIcon);
    EXPECT_EQ(control->toolTip, L"Measure twice");
    EXPECT_TRUE(frame.setUserButtonState(1, UserButtonHide));
    EXPECT_FALSE(::IsWindowVisible(later));
    EXPECT_FALSE(frame.setUserButton(2, L"", 3605, 0));
    frame.DestroyWindow();
}

TEST_F(FrameDialog, TheUpdateButtonStandsAtTheRightOnlyWhileTheHostBlocksDynamicConnections) {
    for (const bool blocked : {false, true}) {
        // The switch is set before the frame is built because it decides whether the button is
        // created at all, even though the frame asks for it in both rounds.
        _VyGlobal->blockDynamicConnections = blocked;
        PlateFrame frame;
        frame.buttons.update = true;
        ASSERT_TRUE(frame.Create(nullptr, false));
        const HWND update = frame.GetDlgItemHandle(FrameUpdateButton);
        EXPECT_EQ(update != nullptr, blocked);
        if (update) {
            CRect client;
            frame.GetClientRect(client);
            EXPECT_EQ(clientRectOf(frame, FrameUpdateButton).right, client.right - 5);
            CRect next;
            frame.getNextRightButtonPosition(next);
            // Right-hand buttons are placed from the edge inwards. In a client area 300 wide the
            // button covers 263 to 295 and the next one must end at 258.
            EXPECT_EQ(next.right, client.right - 5 - 32 - 5) << "the next button goes left of it";
        }
    }
    _VyGlobal->blockDynamicConnections = false;
}

TEST_F(FrameDialog, TheInfoLineStandsBetweenTheGroupsAndShowsItsFrameWithAText) {
    PlateFrame frame;
    frame.infoLines = 1;
    ASSERT_TRUE(frame.Create(nullptr, false));
    frame.ShowWindow(SW_SHOW);
    CRect client;
    frame.GetClientRect(client);
    const CRect cancel = clientRectOf(frame, FrameCancelButton);
    const CRect info = clientRectOf(frame, FrameInfoText);
    // The text takes what the left group leaves over: it starts 5 pixels after Cancel and ends 11
    // before the client area's right edge, with the height of a button.
    EXPECT_EQ(info, CRect(cancel.right + 5, cancel.top, client.right - 5 - 6, cancel.bottom));
    EXPECT_EQ(clientRectOf(frame, FrameInfoFrame), info);
    const HWND infoFrame = frame.GetDlgItemHandle(FrameInfoFrame);
    EXPECT_FALSE(::IsWindowVisible(infoFrame));

    frame.showInfoText(L"Two bolts are missing", RGB(255, 0, 0));
    EXPECT_EQ(textOf(frame.GetDlgItemHandle(FrameInfoText)), L"Two bolts are missing");
    EXPECT_TRUE(::IsWindowVisible(infoFrame));
    frame.showInfoText(L"", 0);
    EXPECT_FALSE(::IsWindowVisible(infoFrame));
    frame.DestroyWindow();

    PlateFrame without;
    ASSERT_TRUE(without.Create(nullptr, false));
    EXPECT_FALSE(without.GetDlgItemHandle(FrameInfoText));
    // Without an info line there is no control to write to, and the call must simply do nothing.
    without.showInfoText(L"nowhere", 0);
}

TEST_F(FrameDialog, UserEventsNotOverriddenAnswerZeroAndSaySo) {
    PlateFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, false));
    // The range has ten messages. Each must answer 0 and write exactly one line, hence the 10
    // below.
    for (int event = 201; event <= 210; ++event)
        EXPECT_EQ(frame.SendMessage(WM_USER + event, 1, 2), 0) << event;
    EXPECT_EQ(std::count(sandbox.messageLines.begin(), sandbox.messageLines.end(),
                         CString(L"\n OnUserEvent should be overriden \n")),
              10);
    frame.DestroyWindow();
}

namespace {

/// A frame that edits several parts at once and records what the protocol asks of it.
class PartsFrame : public PlateFrame {
public:
    void readTemplateData(bool initial) override { steps.push_back(initial ? "read template" : "read template again"); }
    void readObjectData() override { steps.push_back("read object"); }
    void readObjectArrayData() override { steps.push_back("read objects"); }
    void readLogicalLinkData(Vy_LogicalLink*) override { steps.push_back("read link"); }
    void readAdditionalData() override { steps.push_back("read more"); }
    void writeAdditionalData() override { steps.push_back("write more"); }
    void writeObjectData() override { steps.push_back("write object"); }
    void writeObjectArrayData() override { steps.push_back("write objects"); }
    void writeTemplateData(bool final) override { steps.push_back(final ? "write template" : "write template early"); }
    // Left empty so that creating the window runs no dialog setup of the base class and only the
    // data steps are recorded.
    void initDialog() override {}
    std::vector<std::string> steps;
};

} // namespace

TEST_F(FrameDialog, ReadsAndWritesEitherTheObjectsOrTheObjectWithItsLink) {
    const VyCALDbObjectId part = addPlatedPart({10, 200});
    const VyCALDbObjectId other = addPlatedPart({12, 100});
    using Steps = std::vector<std::string>;

    PartsFrame parts;
    WBArray<VyCALDbObjectId> ids;
    ids.append(part);
    ids.append(other);
    parts.setCurrentObjectId(part);
    // Both a single object and an array are set. The array has to win, in reading and in writing
    // alike, or the first part would be handled twice.
    parts.setCurrentObjectArray(ids);
    EXPECT_EQ(parts.getCurrentObjectArrayAt(1), other);
    // An index past the end or below zero gives a null id instead of failing.
    EXPECT_EQ(parts.getCurrentObjectArrayAt(2), VyCALDbObjectId());
    EXPECT_EQ(parts.getCurrentObjectArrayAt(-1), VyCALDbObjectId());
    parts.initData();
    EXPECT_EQ(parts.steps, (Steps{"read template", "read objects", "read more"}));
    parts.steps.clear();
    // The frame lives on the stack, and the callback keeps it open after OK, so the steps can
    // still be read.
    parts.setEndDialogCallBack([](bool) {});
    ASSERT_TRUE(parts.Create(nullptr, false));
    click(parts, FrameOkButton);
    // Writing runs in the opposite order to reading, with the template last. As the steps were
    // cleared before Create, this also shows that creating the window does not read the data
    // again.
    EXPECT_EQ(parts.steps, (Steps{"write more", "write objects", "write template"})) << "never the single object";
    parts.DestroyWindow();

    PartsFrame plate;
    plate.bind(part);
    plate.initData();
    EXPECT_EQ(plate.steps, (Steps{"read template", "read object", "read link", "read more"}));
    plate.steps.clear();
    // False stands for leaving without accepting: nothing may be written, not even the additional
    // data.
    plate.shutDownData(false);
    EXPECT_TRUE(plate.steps.empty());
    plate.shutDownData(true);
    EXPECT_EQ(plate.steps, (Steps{"write more", "write object", "write template"}));
}

namespace {

/// A frame dragged by its caption with the key (Enter or Escape) pressed before the button is released, as the
/// system's own dialogs take it: Enter ends the move where the window is, Escape puts it back. Or a pop-up menu of
/// the frame, which Escape closes. Afterwards the frame still takes its keys: Enter closes it.
const ChildRoutine keyDuringCaptionDrag(L"keyDuringCaptionDrag", [](const CString& key) {
    // The routine runs in a process of its own, so it needs its own sandbox and parked cursor;
    // those of the test that starts it do not reach here.
    const Sandbox sandbox;
    const ParkedCursor parked;
    int deletions = 0;
    auto* frame = new PlateFrame(&deletions);
    frame->templateName = L"Dragged";
    EXPECT_TRUE(frame->Create(nullptr, false));
    frame->ShowWindow(SW_SHOW);
    // Simulated keys go to the window that has the focus, so the frame has to be in front and
    // settled before any is pressed.
    frame->SetForegroundWindow();
    frame->SetFocus();
    pumpFor(50);
    const CRect placed = windowRectOf(*frame);
    const CPoint caption(placed.left + 40,
                         placed.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2);
    EXPECT_EQ(frame->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);
    if (key == L"menu") {
        // Escape in a pop-up menu of the frame closes the menu alone.
        const DWORD thread = GetCurrentThreadId();
        // TrackPopupMenu runs its own message loop and does not return while the menu is open.
        // Escape must therefore come from a second thread, and only once the system reports the
        // menu as showing.
        std::thread escape([thread] {
            waitForGuiState(thread, GUI_POPUPMENUMODE);
            pressKey(VK_ESCAPE);
        });
        const HMENU menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, 1, L"Item");
        // With TPM_RETURNCMD the result is the chosen item's id, 1 here, or 0 when the menu was
        // closed without a choice.
        const UINT chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD, caption.x, caption.y + 40, 0, frame->m_hWnd, nullptr);
        escape.join();
        DestroyMenu(menu);
        EXPECT_EQ(chosen, 0U);
        EXPECT_EQ(deletions, 0) << "Escape closed the menu, not the frame";
        // A frame that closed has deleted itself, so the routine stops here instead of using the
        // pointer below.
        if (deletions != 0)
            return 1;
    } else {
        const WORD pressed = static_cast<WORD>(_wtoi(key));
        dragOnScreen(caption, caption + CSize(100, 0), pressed);
        EXPECT_EQ(deletions, 0) << "the key ended the drag, not the frame";
        if (deletions != 0)
            return 1;
        // Enter accepts the move, leaving the window 100 pixels further right; Escape undoes it.
        EXPECT_EQ(windowRectOf(*frame), pressed == VK_RETURN ? placed + CPoint(100, 0) : placed);
    }
    // A mouse capture left behind by the drag or the menu would keep drawing input to the wrong
    // window.
    EXPECT_EQ(GetCapture(), nullptr);
    pressKey(VK_RETURN);
    EXPECT_EQ(deletions, 1) << "Enter is the frame's OK again once the drag is over";
    return 0;
});

} // namespace

TEST_F(FrameDialog, EnterOrEscapeDuringACaptionDragOrAMenuEndsOnlyThat) {
    // The key codes travel to the child process as decimal text, which the routine turns back into
    // a number; the word menu selects the other branch.
    for (const CString& key :
         {CString::formatted(L"%d", VK_RETURN), CString::formatted(L"%d", VK_ESCAPE), CString(L"menu")}) {
        // A frame destroyed inside the system's move loop leaves the loop waiting for ever: that runs apart.
        ChildProcess child(keyDuringCaptionDrag, key);
        const std::optional<int> status = child.waitAtMost(30000);
        EXPECT_TRUE(status) << "the program hangs after " << key;
        // No status means the child did not finish within 30 seconds. That is reported by the line
        // above, so 0 is put in here to avoid a second failure for the same cause.
        EXPECT_EQ(status.value_or(0), 0) << key << ":\n" << child.output();
    }
}

TEST_F(FrameDialog, AFrameClosedWhereNoMonitorShowsItReopensOnTheScreen) {
    CRect work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    // The first two places are off the screen, up to the left and 2000 pixels beyond the right
    // edge. The third leaves a strip 30 pixels wide in view, which is enough for the place to be
    // kept.
    const struct {
        CPoint closedAt;
        bool seen;
    } places[] = {{{-3000, -2500}, false}, {{work.right + 2000, 200}, false}, {{work.right - 30, 200}, true}};
    for (const auto& place : places) {
        VyFrameExtensionTemplate closed;
        closed.left = place.closedAt.x;
        closed.top = place.closedAt.y;
        ASSERT_TRUE(saveWindowConfiguration(closed, L"Wandering"));
        int deletions = 0;
        auto* frame = new PlateFrame(&deletions);
        frame->templateName = L"Wandering";
        ASSERT_TRUE(frame->Create(nullptr, false));
        const CRect opened = windowRectOf(*frame);
        if (place.seen) {
            EXPECT_EQ(opened.TopLeft(), place.closedAt) << "a place that shows in part is kept";
        } else {
            CRect common;
            // The intersection equals the window only if the window lies wholly inside the work
            // area; a merely overlapping one would be cut smaller.
            EXPECT_TRUE(common.IntersectRect(opened, work) && common == opened) << opened.left << "," << opened.top;
        }
        click(*frame, FrameCancelButton);
        EXPECT_EQ(deletions, 1);
    }
}
