// Frame sheets: a sheet of three pages that reopens where it was left, and the close protocol that its pages drive
// through their parameters.

#include "base/Library.h"
#include "dialogs/frame/CXFramePage.h"
#include "dialogs/frame/CXFrameSheet.h"
#include "dialogs/frame/WindowConfiguration.h"
#include "tests/dialogs/frame/PlateFrame.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

using namespace RizuriDA;

namespace {

class FrameSheet : public HostTest {};

/// What a sheet was asked to do, kept beyond the sheet's life.
struct Record {
    // The parameter ids in order of arrival, including those that changed nothing.
    std::vector<int> calls;
    int undone = 0;
    int templateWrites = 0;
    int deletions = 0;
};

class ConnectionSheet : public CXFrameSheet {
public:
    // Without a record from the test the sheet writes into its own. A test that wants to look
    // after the sheet is deleted must pass one that outlives it.
    explicit ConnectionSheet(Record* record = nullptr)
        : m_one(IDD_PAGE_ONE), m_two(IDD_PAGE_TWO), m_three(IDD_PAGE_THREE), m_record(record ? record : &m_own) {
        SetTitle(L"Connection");
        addPage(&m_one);
        addPage(&m_two);
        addPage(&m_three);
    }
    ~ConnectionSheet() override { ++m_record->deletions; }

    // The name is also the key of the stored window configuration; the test of a stored page saves
    // under the same one.
    void frameTemplate(CString& name, Vy_TemplateEntry*& prototype) override {
        name = L"Connection";
        prototype = nullptr;
    }
    // Takes the defaults of the base and then asks for one picture panel, the one that the bitmap
    // button shows and hides.
    void frameAdditions(int& count, bool& transparent, bool& framed, bool& always, bool& rollover) override {
        CXFrameExtension::frameAdditions(count, transparent, framed, always, rollover);
        count = 1;
    }
    // A picture 60 wide; with its gap the open panel makes the sheet 65 wider.
    void frameBitmaps() override { addXYSizedBitmap(L"", 60, 60); }

    // ApplyBlock counts as done whatever the number, as it hands over a whole block; for other ids
    // 0 means no change.
    bool setParameters(int id, double number, int, const CString&) override {
        m_record->calls.push_back(id);
        return id == ApplyBlock || number != 0;
    }
    void undoLastCreation() override { ++m_record->undone; }
    void writeTemplateData(bool) override { ++m_record->templateWrites; }

    // Any index other than 0 and 1 gives the third page.
    CXFramePage* page(int index) { return index == 0 ? &m_one : index == 1 ? &m_two : &m_three; }

private:
    // The pages are members and die with the sheet, unlike the pages of the tree frames, which are
    // created with new.
    CXFramePage m_one, m_two, m_three;
    Record m_own;
    Record* m_record;
};

// Has no WS_VISIBLE, so openSheet shows the sheet itself.
constexpr DWORD SheetStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The sheet is created with new: it ends through destroyFrameSheet or deletes itself when a button
// closes it. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
// value.
ConnectionSheet* openSheet(Record* record = nullptr) {
    auto* sheet = new ConnectionSheet(record);
    EXPECT_TRUE(sheet->Create(nullptr, SheetStyle));
    sheet->ShowWindow(SW_SHOW);
    return sheet;
}

// Goes through the button itself, which then notifies its parent. The sheet may be deleted by the
// time this returns, so the caller must not touch it after a closing click.
void click(CWnd& frame, int id) {
    ::SendMessageW(frame.GetDlgItemHandle(id), BM_CLICK, 0, 0);
}

CRect windowRectOf(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
}

} // namespace

// Opens the sheet three times; each opening must find what the one before left behind.
TEST_F(FrameSheet, AThreePageSheetReopensWithItsPlacePageAndPanel) {
    CXFrameSheet* sheet = openSheet();
    EXPECT_EQ(sheet->getActivePage(), 0);
    EXPECT_FALSE(sheet->GetDlgItem(FirstPanelBitmap)) << "the panel starts hidden";
    // The size without the panel, the measure for both later openings.
    const CRect closed = windowRectOf(*sheet);

    click(*sheet, FrameBitmapButton);
    ASSERT_TRUE(sheet->GetDlgItem(FirstPanelBitmap));
    EXPECT_EQ(windowRectOf(*sheet).Width(), closed.Width() + 65) << "the picture and its gap";
    sheet->setActivePage(2);
    // SWP_NOSIZE makes the two zeros for the size meaningless. The cast picks the overload that
    // takes a window.
    sheet->SetWindowPos(static_cast<const CWnd*>(nullptr), 240, 130, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const CRect left = windowRectOf(*sheet);
    // Also sets the caller's pointer to null, so the variable can take the next sheet.
    destroyFrameSheet(sheet);
    EXPECT_EQ(sheet, nullptr);

    sheet = openSheet();
    EXPECT_EQ(sheet->getActivePage(), 2);
    EXPECT_EQ(sheet->getLastPage(), 2);
    EXPECT_EQ(windowRectOf(*sheet), left) << "the same place and size, with the panel";
    CWnd* picture = sheet->GetDlgItem(FirstPanelBitmap);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GetStyle() & WS_VISIBLE);

    // Hidden again, the panel stays hidden at the next opening.
    click(*sheet, FrameBitmapButton);
    sheet->setActivePage(1);
    destroyFrameSheet(sheet);
    sheet = openSheet();
    EXPECT_EQ(sheet->getActivePage(), 1);
    EXPECT_FALSE(sheet->GetDlgItem(FirstPanelBitmap));
    // The corner stays where the sheet was moved to, and the width falls back by the 65 of the
    // panel.
    EXPECT_EQ(windowRectOf(*sheet), CRect(left.TopLeft(), closed.Size()));
    destroyFrameSheet(sheet);
}

// Each case makes the same edits and differs in the cancel action and the closing button.
TEST_F(FrameSheet, PagesChangeTheSheetsLinkAndCancelUndoesOrRestores) {
    const VyCALDbObjectId part = addPlatedPart({10, 200});
    struct Case {
        const char* what;
        bool cancelAction;
        int closeWith;
        std::vector<int> calls;
        int undone;
        int writes;
    };
    // Thickness appears twice because the attempts with 0.0 and 12.0 both arrive. Restoring adds
    // an ApplyBlock call; undoing the creation calls undoLastCreation instead, and OK writes the
    // template once.
    const Case cases[] = {
        {"cancel restores the block", false, FrameCancelButton, {Thickness, Thickness, ApplyBlock}, 0, 0},
        {"cancel undoes the creation", true, FrameCancelButton, {Thickness, Thickness}, 1, 0},
        {"OK writes", true, FrameOkButton, {Thickness, Thickness}, 0, 1},
    };
    for (const Case& c : cases) {
        // Lives outside the sheet, since the sheet is already deleted when the results are read.
        Record record;
        ConnectionSheet* sheet = openSheet(&record);
        Vy_Object* object = nullptr;
        {
            // The link is handed over while the part is open for reading; the scope closes the
            // part before any button acts on it.
            const VyOpenObject reader(object, part, kForRead);
            sheet->setCurrentObjectId(part);
            sheet->setCurrentLogicalLink(object->getLogicalLink(0, kForRead));
        }
        // Decides what Cancel does: true undoes the creation, false puts the old block back.
        sheet->setCancelAction(c.cancelAction);
        CXFramePage* page = sheet->page(0);
        EXPECT_EQ(page->getFrame(), sheet);
        EXPECT_FALSE(page->setParameter(Thickness, 0.0)) << "no change";
        EXPECT_FALSE(sheet->isDataChanged());
        EXPECT_TRUE(page->setParameter(Thickness, 12.0));
        EXPECT_TRUE(sheet->isDataChanged()) << c.what;
        EXPECT_TRUE(sheet->isConnectionNeedsUpdateFlag()) << c.what;

        sheet->setReentranceBlocker(true);
        // Turned away before setParameters, so 13.0 leaves no entry in the calls.
        EXPECT_FALSE(page->setParameter(Thickness, 13.0)) << "refused while the guard is on";
        click(*sheet, c.closeWith);
        EXPECT_EQ(record.deletions, 0) << "nothing closes while the guard is on";
        sheet->setReentranceBlocker(false);

        // The same button as before, now with the guard off: the sheet closes and deletes itself,
        // so the lines below read the record.
        click(*sheet, c.closeWith);
        EXPECT_EQ(record.deletions, 1) << c.what << ": a modeless sheet deletes itself";
        EXPECT_EQ(record.calls, c.calls) << c.what;
        EXPECT_EQ(record.undone, c.undone) << c.what;
        EXPECT_EQ(record.templateWrites, c.writes) << c.what;
    }
}

TEST_F(FrameSheet, AStoredPageThatTheSheetLacksOpensTheFirst) {
    VyFrameExtensionTemplate stored;
    // The page number to reopen with. The sheet has pages 0 to 2, so 7 must fall back to page 0.
    stored.extra = 7;
    ASSERT_TRUE(saveWindowConfiguration(stored, L"Connection"));
    CXFrameSheet* sheet = openSheet();
    EXPECT_EQ(sheet->getActivePage(), 0);
    destroyFrameSheet(sheet);
}

// The answer follows the setting: 1 without any change, 0 after setKeepFocus(0).
TEST_F(FrameSheet, AnswersTheHostsKeepFocusQuestion) {
    CXFrameSheet* sheet = openSheet();
    EXPECT_EQ(sheet->SendMessage(0x7101), 1);
    setKeepFocus(0);
    EXPECT_EQ(sheet->SendMessage(0x7101), 0);
    // Put back to 1, because the setting does not belong to the sheet and would carry over to
    // whatever runs next.
    setKeepFocus(1);
    destroyFrameSheet(sheet);
}
