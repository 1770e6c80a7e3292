// The parameter editor's sheet, pages and variable dialog, driven as a user drives them.

#include "dialogs/parameters/CEditParameters.h"
#include "dialogs/parameters/CEditParametersData.h"
#include "dialogs/parameters/CEditParametersPage.h"
#include "dialogs/parameters/VyEditParameters.h"
#include "host/services/Texts.h"
#include "platform/files/Paths.h"
#include "resources/LibraryResources.h"
#include "tests/dialogs/parameters/ParameterTables.h"
#include "tests/support/HostTest.h"
#include "tests/support/Input.h"
#include "tests/support/Windows.h"

using namespace RizuriDA;

namespace {

class ParameterEditor : public HostTest {
public:
    ParkedCursor parked;
};

// Looks the window up in MFC's permanent handle map, which holds just windows that have a C++
// object of their own. The window must be an open parameter sheet, because callers get a reference
// and no null to test.
CEditParameters& sheetOf(HWND window) {
    auto* sheet = dynamic_cast<CEditParameters*>(CWnd::FromHandlePermanent(window));
    EXPECT_TRUE(sheet);
    return *sheet;
}

// Sends the parent the WM_COMMAND that a clicked button would send. SendMessage returns after the
// handler is done, including any modal dialog it ran, so scripts and answers for those dialogs
// have to be queued before the click.
void click(CWnd& window, int id) {
    window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(window.GetDlgItemHandle(id)));
}

// The sheet's buttons have consecutive ids from FirstUserButton in the order of the Action enum,
// so the enum's order decides which button is hit.
void clickAction(CEditParameters& sheet, CEditParameters::Action action) {
    click(sheet, FirstUserButton + static_cast<int>(action));
}

// Null when no page is shown; rowsOf then reports no rows.
HWND listOf(const CEditParameters& sheet) {
    return sheet.shownPage() ? sheet.shownPage()->GetDlgItemHandle(CEditParametersPage::VariableList) : nullptr;
}

// Reads the shown page as the user sees it, one "key=data" string per row: the columns Width and
// 200 become "Width=200". Rows of other pages are not included.
std::vector<std::wstring> rowsOf(const CEditParameters& sheet) {
    std::vector<std::wstring> rows;
    const HWND list = listOf(sheet);
    const int count = list ? ListView_GetItemCount(list) : 0;
    for (int row = 0; row < count; ++row) {
        // Room for 63 characters and the terminator; a longer text would be cut and compare as
        // different.
        wchar_t key[64] = {}, data[64] = {};
        ListView_GetItemText(list, row, 0, key, 64);
        ListView_GetItemText(list, row, 1, data, 64);
        rows.push_back(std::wstring(key) + L"=" + data);
    }
    return rows;
}

// Clicks the middle of the row's label in the list's own client coordinates. The row must exist on
// the page that is shown now, so tests activate the page first.
void clickRow(const CEditParameters& sheet, int row, bool doubleClick = false) {
    const HWND list = listOf(sheet);
    CRect rect;
    // A click on the label selects a row whether or not the list has full-row selection.
    ListView_GetItemRect(list, row, &rect, LVIR_LABEL);
    clickAt(list, rect.CenterPoint(), doubleClick);
}

// Takes the texts from the tab control and not from the pages, so a tab that was not updated along
// with its page shows up as a difference.
std::vector<std::wstring> tabsOf(CEditParameters& sheet) {
    std::vector<std::wstring> tabs;
    CTabCtrl* tabControl = sheet.GetTabControl();
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
        wchar_t text[64] = {};
        TCITEMW item{};
        // The mask asks for the text alone; the control copies it into the buffer given here, up
        // to cchTextMax characters with the terminator.
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        ::SendMessageW(tabControl->GetSafeHwnd(), TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
        tabs.push_back(text);
    }
    return tabs;
}

/// The variable dialog's answer: the name and value typed in, then OK.
DialogDriver::DialogScript enterVariable(const wchar_t* key, const wchar_t* data) {
    // The script runs later, when the dialog opens, and captures the pointers and not the
    // characters. The strings must live until then, as literals do.
    return [key, data](HWND dialog) {
        SetDlgItemTextW(dialog, CEditParametersData::KeyEdit, key);
        SetDlgItemTextW(dialog, CEditParametersData::DataEdit, data);
        click(*CWnd::FromHandlePermanent(dialog), FrameOkButton);
    };
}

} // namespace

// The steps run inside the sheet's script, which starts when editParameters opens the sheet. The
// checks after that call look at what is left behind: the message boxes in order, the file and the
// drawing.
TEST_F(ParameterEditor, VariablesAreAddedEditedAndWrittenBackToTheDrawingAfterOk) {
    putInDrawing(
        {{codeOf(L"Width"), L"Standard", L"Width", L"200"}, {codeOf(L"Bay", L"Frames"), L"Frames", L"Bay", L"6"}});
    // Has to be registered before editParameters, which does not return until the sheet closes.
    // Dialogs opened from the sheet are queued in the same way, inside this script and just before
    // the click that needs them.
    user.onNextDialog([&](HWND window) {
        CEditParameters& sheet = sheetOf(window);
        EXPECT_EQ(textOf(window), resourceFileDllString(TextId::ParameterEditorTitle));
        EXPECT_EQ(tabsOf(sheet), (std::vector<std::wstring>{L"Standard", L"Frames"}));
        // Bay is missing because it belongs to Frames, whose page is not shown.
        EXPECT_EQ(rowsOf(sheet), std::vector<std::wstring>{L"Width=200"});
        for (int action = CEditParameters::LoadData; action <= CEditParameters::ShowObjects; ++action)
            EXPECT_TRUE(::IsWindowVisible(sheet.GetDlgItemHandle(FirstUserButton + static_cast<int>(action))))
                << action;

        // Without a selection the dialog makes a new variable; a key that is not a name is refused.
        user.onNextDialog(enterVariable(L"Height", L"Width*2"));
        clickAction(sheet, CEditParameters::EditVariable);
        // The refusal brings no message box: none is answered here, and the list of texts at the
        // end has none for it.
        user.onNextDialog(enterVariable(L"2nd", L"1"));
        clickAction(sheet, CEditParameters::EditVariable);
        EXPECT_EQ(rowsOf(sheet), (std::vector<std::wstring>{L"Width=200", L"Height=Width*2"}));

        // With a row selected the same button edits that variable, where without one it made a new
        // one.
        clickRow(sheet, 0);
        user.onNextDialog([](HWND dialog) {
            EXPECT_EQ(textOf(GetDlgItem(dialog, CEditParametersData::KeyEdit)), L"Width") << "the selected variable";
            // Builds the script and runs it at once on the dialog that is already open.
            enterVariable(L"Width", L"250")(dialog);
        });
        clickAction(sheet, CEditParameters::EditVariable);
        EXPECT_EQ(rowsOf(sheet), (std::vector<std::wstring>{L"Width=250", L"Height=Width*2"}));

        // Saved to a file, which gets its extension, and loaded back over a deletion.
        user.chooseInNextFileDialog(sandbox.path(L"hall"));
        // Answers the report that the data was saved, which follows the file dialog.
        user.answerNextBox(IDOK);
        clickAction(sheet, CEditParameters::SaveData);
        clickRow(sheet, 1);
        user.answerNextBox(IDYES);
        clickAction(sheet, CEditParameters::DeleteVariable);
        EXPECT_EQ(rowsOf(sheet), std::vector<std::wstring>{L"Width=250"});
        // Loading goes through three steps: the question whether to replace the tables, the file
        // dialog, and the report. Boxes and file dialogs are queued by separate calls, so the
        // order within each kind has to match.
        user.answerNextBox(IDYES);
        user.chooseInNextFileDialog(sandbox.path(L"hall.xml"));
        user.answerNextBox(IDOK);
        clickAction(sheet, CEditParameters::LoadData);
        EXPECT_EQ(tabsOf(sheet), (std::vector<std::wstring>{L"Standard", L"Frames"}));
        // rowsOf reads the shown page, so Standard is brought to the front whichever page the load
        // left there.
        sheet.SetActivePage(0);
        // Height is back because the file was saved before the deletion, and Width has 250 because
        // it was saved after the edit.
        EXPECT_EQ(rowsOf(sheet), (std::vector<std::wstring>{L"Width=250", L"Height=Width*2"}));

        // Adds a change after the load, so the drawing must receive both the loaded variables and
        // the later one. No row has been clicked since the load, so the dialog makes a new
        // variable.
        user.onNextDialog(enterVariable(L"Depth", L"Height/2"));
        clickAction(sheet, CEditParameters::EditVariable);
        // OK on a changed sheet asks before it writes; Yes lets the variables through to the
        // drawing.
        user.answerNextBox(IDYES);
        click(sheet, FrameOkButton);
    });
    VyEditParameters editor;
    editor.editParameters();
    std::vector<CString> texts;
    for (const DialogDriver::Box& box : user.boxes)
        texts.push_back(box.text);
    // Compares the whole sequence, so a box too many, one missing or two swapped all fail.
    EXPECT_EQ(
        texts,
        (std::vector<CString>{
            resourceFileDllString(TextId::DataSaved),
            CString::formatted(resourceFileDllString(TextId::DeleteVariableQuestion).GetString(), L"Height") + L"\r\n" +
                resourceFileDllString(TextId::DeleteVariableNote),
            resourceFileDllString(TextId::LoadReplacesTables) + L"\r\n" + resourceFileDllString(TextId::LoadQuestion),
            resourceFileDllString(TextId::DataLoaded),
            resourceFileDllString(TextId::WriteVariablesQuestion),
        }));
    // The name chosen was "hall"; the extension came with saving.
    EXPECT_TRUE(fileExists(sandbox.path(L"hall.xml")));
    // The variables come back table by table: Depth was made last but stands before Bay, since it
    // belongs to Standard.
    EXPECT_EQ(drawingVariables(), (std::vector<Variable>{
                                      {codeOf(L"Width"), L"Standard", L"Width", L"250"},
                                      {codeOf(L"Height"), L"Standard", L"Height", L"Width*2"},
                                      {codeOf(L"Depth"), L"Standard", L"Depth", L"Height/2"},
                                      {codeOf(L"Bay", L"Frames"), L"Frames", L"Bay", L"6"},
                                  }));
}

// Loads three times and stops at a later step each time: No to the question, a cancelled file
// dialog, and a file with the wrong content.
TEST_F(ParameterEditor, AFileThatIsNoConstructionDataKeepsThePages) {
    putInDrawing({{codeOf(L"Width"), L"Standard", L"Width", L"200"}});
    // Well-formed XML with another root element, so it is the content that is refused and not the
    // syntax.
    writeBytes(sandbox.path(L"other.xml"),
               "<?xml version=\"1.0\" ?>\r\n<Other><Header><Type>X</Type></Header></Other>\r\n");
    user.onNextDialog([&](HWND window) {
        CEditParameters& sheet = sheetOf(window);
        // Kept to compare the object itself afterwards: a sheet that rebuilt its pages could show
        // the same rows on a new page.
        CEditParametersPage* page = sheet.shownPage();
        user.answerNextBox(IDNO);
        clickAction(sheet, CEditParameters::LoadData);
        user.answerNextBox(IDYES);
        user.cancelNextFileDialog();
        clickAction(sheet, CEditParameters::LoadData);
        user.answerNextBox(IDYES);
        user.chooseInNextFileDialog(sandbox.path(L"other.xml"));
        user.answerNextBox(IDOK);
        clickAction(sheet, CEditParameters::LoadData);
        EXPECT_EQ(sheet.shownPage(), page);
        EXPECT_EQ(rowsOf(sheet), std::vector<std::wstring>{L"Width=200"});
        click(sheet, FrameCancelButton);
    });
    VyEditParameters editor;
    editor.editParameters();
    // Three questions and one report; the cancelled file dialog adds no box. ASSERT stops here if
    // the count is wrong, since index 3 is read next.
    ASSERT_EQ(user.boxes.size(), 4u);
    EXPECT_EQ(user.boxes[3].text, resourceFileDllString(TextId::DataNotLoaded));
}

TEST_F(ParameterEditor, AVariableConfirmedUnchangedIsNotChanged) {
    putInDrawing({{codeOf(L"Width"), L"Standard", L"Width", L"200"}});
    user.onNextDialog([&](HWND window) {
        CEditParameters& sheet = sheetOf(window);
        clickRow(sheet, 0);
        // Confirms the dialog with the fields as they were filled in, so key and data are equal to
        // the old ones.
        user.onNextDialog([](HWND dialog) { click(*CWnd::FromHandlePermanent(dialog), FrameOkButton); });
        clickAction(sheet, CEditParameters::EditVariable);
        click(sheet, FrameOkButton);
    });
    VyEditParameters editor;
    editor.editParameters();
    EXPECT_TRUE(user.boxes.empty()) << "nothing changed, so nothing to ask";
    EXPECT_EQ(drawingVariables(), (std::vector<Variable>{{codeOf(L"Width"), L"Standard", L"Width", L"200"}}));
}

TEST_F(ParameterEditor, CancelAsksNothingAndWritesNothing) {
    putInDrawing({{codeOf(L"Width"), L"Standard", L"Width", L"200"}});
    user.onNextDialog([&](HWND window) {
        CEditParameters& sheet = sheetOf(window);
        // Makes a real change first. Without it the missing question would prove nothing, since an
        // unchanged sheet does not ask on OK either.
        user.onNextDialog(enterVariable(L"Height", L"3"));
        clickAction(sheet, CEditParameters::EditVariable);
        click(sheet, FrameCancelButton);
    });
    VyEditParameters editor;
    editor.editParameters();
    EXPECT_TRUE(user.boxes.empty());
    EXPECT_EQ(drawingVariables(), (std::vector<Variable>{{codeOf(L"Width"), L"Standard", L"Width", L"200"}}));
}

// Four ways a choice can end: a double click, OK without a selection, Cancel with one, and blocked
// editing. The last three give an empty string, so callers cannot tell them apart.
TEST_F(ParameterEditor, AChoiceGivesTheReferenceOfTheVariable) {
    putInDrawing({{codeOf(L"Width"), L"Standard", L"Width", L"200"},
                  {codeOf(L"Bay", L"Frames"), L"Frames", L"Bay", L"6"},
                  {codeOf(L"Span", L"Frames"), L"Frames", L"Span", L"Bay*4"}});
    VyEditParameters editor;
    user.onNextDialog([&](HWND window) {
        CEditParameters& sheet = sheetOf(window);
        EXPECT_EQ(textOf(window), resourceFileDllString(TextId::ChooseVariableTitle));
        EXPECT_EQ(sheet.GetDlgItemHandle(FirstUserButton), nullptr) << "no buttons to change anything";
        sheet.SetActivePage(1);
        // The double click both chooses the row and closes the sheet; no OK follows. Row 1 of
        // Frames is Span, and as Frames is not the current table the reference carries the table
        // name.
        clickRow(sheet, 1, true);
    });
    EXPECT_EQ(editor.selectParameter(1, true), L"Frames.Span");

    user.onNextDialog([&](HWND window) { click(sheetOf(window), FrameOkButton); });
    EXPECT_EQ(editor.selectParameter(1, false), L"") << "OK without a selection";
    user.onNextDialog([&](HWND window) {
        clickRow(sheetOf(window), 0);
        click(sheetOf(window), FrameCancelButton);
    });
    EXPECT_EQ(editor.selectParameter(1, false), L"");
    // No script is queued for the next call, because no sheet may open.
    editor.setEditingBlocked(true);
    EXPECT_EQ(editor.selectParameter(1, false), L"") << "nothing opens";
}

TEST_F(ParameterEditor, TablesAreAddedAndDeletedWithTheirPagesButTheCurrentOneStays) {
    // Pages follow the order of the drawing's list, so Standard, the current table, is page 1 here
    // and not page 0.
    putInDrawing({{codeOf(L"Bay", L"Frames"), L"Frames", L"Bay", L"6"},
                  {codeOf(L"Width"), L"Standard", L"Width", L"200"},
                  {codeOf(L"Rise", L"Roof"), L"Roof", L"Rise", L"3"}});
    user.onNextDialog([&](HWND window) {
        CEditParameters& sheet = sheetOf(window);
        // A new table gets a page at the end; a name that a table has is refused.
        for (const wchar_t* name : {L"Walls", L"walls"}) {
            // The name is captured by value, as the script runs only after the button is clicked.
            user.onNextDialog([name](HWND input) {
                EXPECT_EQ(textOf(input), resourceFileDllString(TextId::NewTableTitle));
                SetDlgItemTextW(input, IDC_LINE_TEXT, name);
                click(*CWnd::FromHandlePermanent(input), FrameOkButton);
            });
            // Names are compared without case, so "walls" collides with "Walls" and brings a
            // message to confirm.
            if (CString(name) == L"walls")
                user.answerNextBox(IDOK);
            clickAction(sheet, CEditParameters::AddTable);
        }
        EXPECT_EQ(tabsOf(sheet), (std::vector<std::wstring>{L"Frames", L"Standard", L"Roof", L"Walls"}));
        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_EQ(user.boxes[0].text, resourceFileDllString(TextId::TableExists));
        // Starts the count afresh, so the indexes below refer to the deletions alone.
        user.boxes.clear();
        // Page 3 is Walls, which has no variables; deleting it is still asked about.
        sheet.SetActivePage(3);
        user.answerNextBox(IDYES);
        clickAction(sheet, CEditParameters::DeleteTable);

        // Standard is the current table, so it gets a message in place of the question and stays.
        sheet.SetActivePage(1);
        user.answerNextBox(IDOK);
        clickAction(sheet, CEditParameters::DeleteTable);
        EXPECT_EQ(tabsOf(sheet), (std::vector<std::wstring>{L"Frames", L"Standard", L"Roof"}));
        ASSERT_EQ(user.boxes.size(), 2u);
        // Drops the question about Walls. The message about the current table moves to 0, the
        // question answered with No becomes 1 and the one answered with Yes becomes 2, which is
        // read below.
        user.boxes.erase(user.boxes.begin());
        EXPECT_EQ(user.boxes[0].text, resourceFileDllString(TextId::CurrentTableStays));

        sheet.SetActivePage(0);
        user.answerNextBox(IDNO);
        clickAction(sheet, CEditParameters::DeleteTable);
        EXPECT_EQ(sheet.GetPageCount(), 3);
        user.answerNextBox(IDYES);
        clickAction(sheet, CEditParameters::DeleteTable);
        EXPECT_EQ(tabsOf(sheet), (std::vector<std::wstring>{L"Standard", L"Roof"}));
        EXPECT_EQ(user.boxes[2].text,
                  CString::formatted(resourceFileDllString(TextId::DeleteTableQuestion).GetString(), L"Frames") +
                      L"\r\n" + resourceFileDllString(TextId::DeleteTableNote));

        // The last variable of a table takes the table and its page; the others are still usable.
        sheet.SetActivePage(1);
        // With Frames gone, page 1 is Roof, and Rise is its one variable.
        clickRow(sheet, 0);
        user.answerNextBox(IDYES);
        clickAction(sheet, CEditParameters::DeleteVariable);
        EXPECT_EQ(tabsOf(sheet), std::vector<std::wstring>{L"Standard"});
        EXPECT_EQ(rowsOf(sheet), std::vector<std::wstring>{L"Width=200"});
        clickRow(sheet, 0);
        user.answerNextBox(IDYES);
        clickAction(sheet, CEditParameters::DeleteVariable);
        // The current table went with its last variable; an empty page stands in, on which nothing can be done.
        EXPECT_EQ(tabsOf(sheet), std::vector<std::wstring>{L"Variables"});
        EXPECT_TRUE(rowsOf(sheet).empty());
        // No dialog and no answer is queued for these three clicks: without a table they must open
        // nothing.
        clickAction(sheet, CEditParameters::EditVariable);
        clickAction(sheet, CEditParameters::DeleteTable);
        clickAction(sheet, CEditParameters::DeleteVariable);
        click(sheet, FrameOkButton);
    });
    VyEditParameters editor;
    editor.editParameters();
    // The deletions reached the drawing as well: Bay, Width and Rise are gone from it.
    EXPECT_TRUE(drawingVariables().empty());
}

TEST_F(ParameterEditor, ASheetWithoutTablesOpensAndCloses) {
    VyEditParameters editor;
    user.onNextDialog([&](HWND window) {
        CEditParameters& sheet = sheetOf(window);
        EXPECT_EQ(tabsOf(sheet), std::vector<std::wstring>{L"Variables"});
        ASSERT_TRUE(sheet.shownPage());
        EXPECT_EQ(sheet.shownPage()->getTable(), nullptr);
        click(sheet, FrameOkButton);
    });
    EXPECT_EQ(editor.selectParameter(1, true), L"");
}

TEST_F(ParameterEditor, CtrlWithARightClickInsertsAChosenVariableAtTheCaret) {
    putInDrawing(
        {{codeOf(L"Width"), L"Standard", L"Width", L"200"}, {codeOf(L"Bay", L"Frames"), L"Frames", L"Bay", L"6"}});
    VyEditParameters editor;
    // addData is called directly below, with no sheet opened first, so the tables have to be read
    // here for getTable to find Standard.
    editor.readParameters();
    user.onNextDialog([&](HWND dialog) {
        const HWND value = GetDlgItem(dialog, CEditParametersData::DataEdit);
        // The caret is put behind these two characters, so a reference inserted there gives
        // "2*Frames.Bay" and one that replaced the text would give "Frames.Bay".
        SetWindowTextW(value, L"2*");
        ::SendMessageW(value, EM_SETSEL, 2, 2);
        user.onNextDialog([&](HWND window) {
            CEditParameters& sheet = sheetOf(window);
            sheet.SetActivePage(1);
            clickRow(sheet, 0, true);
        });
        // A sent mouse message does not change the keyboard state, so Ctrl is also set in the
        // thread's key table, where GetKeyState looks. The high bit, 0x80, means that the key is
        // down.
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
        ::SendMessageW(value, WM_RBUTTONUP, MK_CONTROL, MAKELPARAM(5, 5));
        // Ctrl is let go before the second right click, which must be a plain one.
        keys[VK_CONTROL] = 0;
        SetKeyboardState(keys);
        EXPECT_EQ(textOf(value), L"2*Frames.Bay");
        ::SendMessageW(value, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(textOf(value), L"2*Frames.Bay") << "without Ctrl nothing is chosen";
        SetDlgItemTextW(dialog, CEditParametersData::KeyEdit, L"Double");
        click(*CWnd::FromHandlePermanent(dialog), FrameOkButton);
    });
    const VyParameterEntry* made = editor.addData(editor.getTable(L"Standard"), nullptr);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getData(), L"2*Frames.Bay");
    EXPECT_TRUE(made->isChanged());
    // The code is made from the bare name, since Double is in the current table; a variable of
    // Frames would have its table name in front.
    EXPECT_EQ(made->getReferenceCode(), static_cast<unsigned>(codeOf(L"Double")));
}
