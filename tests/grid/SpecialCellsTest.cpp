// The check, combo, date-time, numeric and link cells.

#include "grid/cells/GridCellCheck.h"
#include "grid/cells/GridCellCombo.h"
#include "grid/cells/GridCellDateTime.h"
#include "grid/cells/GridCellNumeric.h"
#include "grid/cells/GridURLCell.h"
#include "tests/grid/GridFixture.h"
#include "tests/support/Files.h"
#include "tests/support/ImportPatch.h"
#include "tests/support/Input.h"

#include <memory>
#include <shellapi.h>

namespace {

// Fixture with a grid of four rows and three columns, the first row fixed, so the tests put their
// cells in rows 1 to 3. The grid has the focus at the start, which lets a test tell an open editor
// by the focus having left the grid.
class SpecialCellsTest : public GridTest {
protected:
    SpecialCellsTest() {
        grid.SetRowCount(4);
        grid.SetColumnCount(3);
        grid.SetFixedRowCount(1);
        grid.SetColumnWidth(-1, 120);
        for (int row = 0; row < 4; ++row)
            grid.SetRowHeight(row, 30);
        grid.SetFocus();
    }

    // Puts a cell of the given class at the place and returns it for direct calls. The static_cast
    // checks nothing: it holds because the same class has just been handed to SetCellType.
    template <class Cell>
    Cell* make(int row, int column) {
        grid.SetCellType(row, column, const_cast<CRuntimeClass*>(RUNTIME_CLASS(Cell)));
        return static_cast<Cell*>(grid.GetCell(row, column));
    }

    HWND focus() const { return ::GetFocus(); }
};

} // namespace

TEST_F(SpecialCellsTest, CheckCellTogglesOnlyInItsBoxOfAnEditableCell) {
    auto* check = make<CGridCellCheck>(1, 1);
    // SetCheck answers the state it replaces: 0 from the new cell, then the 5 of the first call.
    // The value is kept as given, not reduced to 1.
    EXPECT_FALSE(check->SetCheck(5));
    EXPECT_EQ(check->SetCheck(5), 5);
    grid.UpdateWindow();
    grid.Invalidate();
    grid.UpdateWindow();
    // The box is in the grid's client coordinates, while OnClick takes a point relative to the
    // cell, so the cell's corner is subtracted from the box's centre below.
    const CRect box = check->GetCheckBoxRect();
    CRect cell;
    grid.GetCellRect(1, 1, &cell);
    EXPECT_EQ(box.Width(), GetSystemMetrics(SM_CXHSCROLL));
    check->OnClick(CPoint(box.CenterPoint().x - cell.left, box.CenterPoint().y - cell.top));
    EXPECT_FALSE(check->GetCheck()) << "a tick of 5 is cleared";
    check->OnClick(CPoint(cell.Width() - 3, 3));
    EXPECT_FALSE(check->GetCheck()) << "outside the box";
    grid.SetItemState(1, 1, grid.GetItemState(1, 1) | GVIS_READONLY);
    check->OnClick(CPoint(box.CenterPoint().x - cell.left, box.CenterPoint().y - cell.top));
    EXPECT_FALSE(check->GetCheck()) << "read-only";
}

TEST_F(SpecialCellsTest, ComboKeepsItsTextWhenOpenedAndClosed) {
    auto* combo = make<CGridCellCombo>(1, 1);
    CStringArray options;
    // M12 stands before M1 and begins with it, so a search of the list by prefix would find M12
    // for the text M1 and change the cell on closing.
    options.Add(L"M12");
    options.Add(L"M1");
    options.Add(L"M16");
    combo->SetOptions(options);
    grid.SetItemText(1, 1, L"M1");
    grid.SetModified(FALSE);
    grid.SetFocusCell(1, 1);
    key(grid.GetSafeHwnd(), VK_F2);
    pump();
    ASSERT_TRUE(combo->IsEditing());
    key(grid.GetSafeHwnd(), VK_F2); // a second start while it is open
    pump();
    grid.SetFocus();
    pump();
    EXPECT_FALSE(combo->IsEditing());
    EXPECT_EQ(grid.GetItemText(1, 1), L"M1");
    EXPECT_FALSE(grid.GetModified(1, 1));

    grid.SetItemText(1, 1, L"M99");
    key(grid.GetSafeHwnd(), VK_F2);
    pump();
    grid.SetFocus();
    pump();
    EXPECT_EQ(grid.GetItemText(1, 1), L"M99") << "an unlisted text stays";

    // A drop-down list has no field to type in and selects listed entries only. M99 is not an
    // option, so the list closes with no selection, which must not empty the cell.
    combo->SetStyle(CBS_DROPDOWNLIST);
    key(grid.GetSafeHwnd(), VK_F2);
    pump();
    grid.SetFocus();
    pump();
    EXPECT_EQ(grid.GetItemText(1, 1), L"M99") << "nothing chosen in the list";
    EXPECT_TRUE(owner.only({GVN_ENDLABELEDIT}).empty()) << "no edit changed the text";
}

TEST_F(SpecialCellsTest, NumericEditorTakesDigitsOnly) {
    make<CGridCellNumeric>(1, 2);
    grid.SetItemText(1, 2, L"12");
    grid.SetFocusCell(1, 2);
    key(grid.GetSafeHwnd(), VK_F2);
    pump();
    // Stops here when no editor has opened: focus() would still be the grid, and the style check
    // and the typed characters below would reach the wrong window.
    ASSERT_NE(focus(), grid.GetSafeHwnd());
    EXPECT_TRUE(GetWindowLongW(focus(), GWL_STYLE) & ES_NUMBER);
    typeCharacter(focus(), L'3');
    typeCharacter(focus(), VK_RETURN);
    pump();
    EXPECT_EQ(grid.GetItemText(1, 2), L"123");
}

namespace {

/// While it lives, the thread's windows of one class cannot be created.
class RefusedClass {
public:
    // The hook covers the calling thread only. The name is kept as a pointer in a static member,
    // since the hook procedure gets no object; so one instance may live at a time, and the string
    // must outlive it, as a literal does.
    explicit RefusedClass(const wchar_t* name)
        : m_hook(SetWindowsHookExW(WH_CBT, refuse, nullptr, GetCurrentThreadId())) {
        s_name = name;
    }
    ~RefusedClass() { UnhookWindowsHookEx(m_hook); }

private:
    // For HCBT_CREATEWND, wParam is the window being created. Answering non-zero makes the system
    // destroy it, and the creating call returns null. Other codes and classes go on to the next
    // hook.
    static LRESULT CALLBACK refuse(int code, WPARAM wParam, LPARAM lParam) {
        wchar_t name[64] = {};
        if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(wParam), name, 64) &&
            _wcsicmp(name, s_name) == 0)
            return 1;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline const wchar_t* s_name = nullptr;
    HHOOK m_hook;
};

} // namespace

TEST_F(SpecialCellsTest, ACellWhoseEditorCouldNotBeMadeMayBeEditedLater) {
    make<CGridCellCombo>(1, 1);
    make<CGridCellDateTime>(2, 1);
    make<CGridCellNumeric>(3, 1);
    struct Case {
        int row, column;
        const wchar_t* editorClass;
    };
    // The cell at 1,2 keeps the grid's default type. It and the numeric cell are edited in a
    // window of class Edit, the other two in controls of their own.
    const Case cases[] = {{1, 2, L"Edit"}, {1, 1, L"ComboBox"}, {2, 1, L"SysDateTimePick32"}, {3, 1, L"Edit"}};
    for (const Case& c : cases) {
        grid.SetFocus();
        grid.SetFocusCell(c.row, c.column);
        {
            // Lives to the end of this block, so the same F2 gets no editor here and gets one
            // after it. A cell left marked as being edited by the failed start would fail the
            // check in this block.
            const RefusedClass refused(c.editorClass);
            key(grid.GetSafeHwnd(), VK_F2);
            pump();
            EXPECT_FALSE(grid.IsItemEditing(c.row, c.column)) << "no editor, no edit: " << c.row << "," << c.column;
            EXPECT_EQ(focus(), grid.GetSafeHwnd());
        }
        key(grid.GetSafeHwnd(), VK_F2);
        pump();
        EXPECT_TRUE(grid.IsItemEditing(c.row, c.column)) << "F2 opens it now: " << c.row << "," << c.column;
        EXPECT_NE(focus(), grid.GetSafeHwnd());
        grid.SetFocus();
        pump();
        EXPECT_FALSE(grid.IsItemEditing(c.row, c.column));
    }
}

TEST_F(SpecialCellsTest, DateTimeCellShowsItsTime) {
    CGridCellDateTime timeOnly(DTS_TIMEFORMAT);
    CGridCellDateTime dateOnly(DTS_SHORTDATEFORMAT);
    EXPECT_FALSE(CString(timeOnly.GetText()).IsEmpty());
    EXPECT_NE(CString(timeOnly.GetText()), CString(dateOnly.GetText()));
    EXPECT_EQ(timeOnly.GetFormat(), DWORD(0x8825));
    CGridCellDateTime other(7);
    EXPECT_STREQ(other.GetText(), L"");
    grid.SetItemText(2, 1, L"kept");
    auto* made = make<CGridCellDateTime>(2, 1);
    EXPECT_STREQ(made->GetText(), L"kept") << "made through the class record, it keeps the copied text";
}

TEST(GridURLCell, OnlyAWordThatBeginsWithAPrefixIsALink) {
    // A prefix counts at the start of a word, and blanks separate words. In the two lines below it
    // follows an x and a semicolon, so it stands inside a word.
    EXPECT_TRUE(CGridURLCell::ContainsUrlPrefix(L"see www.example.com now"));
    EXPECT_FALSE(CGridURLCell::ContainsUrlPrefix(L"xwww.example.com"));
    EXPECT_FALSE(CGridURLCell::ContainsUrlPrefix(L"notepad.exe;http:x")) << "inside a word";
    EXPECT_EQ(CGridURLCell::addressOf(L"www.example.com"), L"http://www.example.com");
    EXPECT_EQ(CGridURLCell::addressOf(L"ftp.example.com"), L"ftp://ftp.example.com");
    EXPECT_EQ(CGridURLCell::addressOf(L"https://example.com/a"), L"https://example.com/a");
    EXPECT_EQ(CGridURLCell::addressOf(L"file:///C:/windows/system32/calc.exe"), L"") << "no program is started";
    EXPECT_EQ(CGridURLCell::addressOf(L"calc.exe"), L"");
}

TEST_F(SpecialCellsTest, LinkUnderThePointIsTheWordAtItsEstimatedPlace) {
    auto* link = make<CGridURLCell>(3, 1);
    link->SetAutoLaunchUrl(FALSE);
    grid.SetItemText(3, 1, L"aa www.x.org bb");
    grid.Invalidate();
    grid.UpdateWindow();
    const int width = link->GetTextExtent(link->GetText()).cx;
    CString word;
    // The text has 15 characters, and the link takes places 3 to 11, counted from 0. Half the
    // width falls near place 7, inside the link; a fifteenth falls near place 1, in the word
    // before it. Both keep clear of the link's edges, as the place is an estimate.
    CPoint middle(width / 2, 5);
    EXPECT_TRUE(link->GetUrlUnderPoint(middle, word));
    EXPECT_EQ(word, L"www.x.org");
    CPoint first(width / 15, 5);
    EXPECT_FALSE(link->GetUrlUnderPoint(first, word));
    CPoint beyond(width + 20, 5);
    EXPECT_FALSE(link->GetUrlUnderPoint(beyond, word)) << "right of the text";
    grid.SetItemText(3, 1, L"");
    EXPECT_FALSE(link->GetUrlUnderPoint(middle, word)) << "an empty text";
    EXPECT_FALSE(link->Edit(3, 1, CRect(), CPoint(), 8, 'a'));
}

TEST_F(SpecialCellsTest, EscapeRestoresAComboTextButKeepsAPickedDate) {
    auto* combo = make<CGridCellCombo>(1, 1);
    CStringArray options;
    options.Add(L"M12");
    options.Add(L"M1");
    combo->SetOptions(options);
    grid.SetItemText(1, 1, L"M1");
    grid.SetFocusCell(1, 1);
    // Escape comes first because it leaves M1 in the cell, from which the Enter round starts: M1
    // and the typed z give M1z. In the other order the Escape round would start from M1z.
    const struct {
        UINT key;
        const wchar_t* text;
    } endings[] = {{VK_ESCAPE, L"M1"}, {VK_RETURN, L"M1z"}};
    for (const auto& ending : endings) {
        key(grid.GetSafeHwnd(), VK_F2);
        pump();
        ASSERT_TRUE(combo->IsEditing());
        typeCharacter(focus(), L'z');
        SendMessageW(focus(), WM_KEYUP, ending.key, 0xC0000001);
        pump();
        EXPECT_FALSE(combo->IsEditing());
        EXPECT_EQ(grid.GetItemText(1, 1), ending.text) << "ended with " << ending.key;
    }

    auto* date = make<CGridCellDateTime>(2, 1);
    // Taken before the picker opens. The arrow keys below change the picked value, and the last
    // check compares the two times in seconds.
    const CTime before = date->GetTime();
    grid.SetFocusCell(2, 1);
    key(grid.GetSafeHwnd(), VK_F2);
    pump();
    ASSERT_TRUE(date->IsEditing());
    SendMessageW(focus(), WM_KEYDOWN, VK_RIGHT, 1); // to a field of the picker, and one up
    SendMessageW(focus(), WM_KEYDOWN, VK_UP, 1);
    EXPECT_TRUE(date->IsEditing()) << "arrows without Ctrl stay in the picker";
    SendMessageW(focus(), WM_KEYUP, VK_ESCAPE, 0xC0000001);
    pump();
    EXPECT_FALSE(date->IsEditing());
    EXPECT_NE(date->GetTime().GetTime(), before.GetTime()) << "Escape takes the picked value as Enter does";
}

namespace {

/// While it lives, every call of any module of the process that would hand a file to the shell or start a program is
/// recorded and refused, whether or not it goes through the grid.
class StartWatch {
public:
    // The record is static, because the replacement functions get no object to write to. It
    // outlives each watch, so a new one has to empty it first.
    StartWatch() {
        started().clear();
        add(L"shell32.dll", "ShellExecuteW", &shellExecute);
        add(L"shell32.dll", "ShellExecuteA", &shellExecuteA);
        add(L"shell32.dll", "ShellExecuteExW", &shellExecuteEx);
        add(L"kernel32.dll", "CreateProcessW", &createProcess);
        add(L"kernel32.dll", "CreateProcessA", &createProcessA);
        add(L"kernel32.dll", "WinExec", &winExec);
    }

    /// What was handed over, in order: the file or the command line.
    static std::vector<CString>& started() {
        static std::vector<CString> files;
        return files;
    }

private:
    // The function type is deduced, so replacements of differing signatures share this one method.
    // Each patch is held by pointer and keeps its address when the vector grows.
    template <class Function>
    void add(const wchar_t* library, const char* function, Function* replacement) {
        m_patches.push_back(
            std::make_unique<ImportPatch>(library, function, reinterpret_cast<const void*>(replacement)));
    }

    static HINSTANCE WINAPI shellExecute(HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, INT) {
        started().push_back(file ? file : L"");
        // ShellExecute reports success with a value above 32. SE_ERR_ACCESSDENIED is 5, so the
        // caller takes the call as failed.
        return reinterpret_cast<HINSTANCE>(SE_ERR_ACCESSDENIED);
    }
    static HINSTANCE WINAPI shellExecuteA(HWND, LPCSTR, LPCSTR file, LPCSTR, LPCSTR, INT) {
        started().push_back(decodeText(file ? file : ""));
        return reinterpret_cast<HINSTANCE>(SE_ERR_ACCESSDENIED);
    }
    static BOOL WINAPI shellExecuteEx(SHELLEXECUTEINFOW* run) {
        started().push_back(run && run->lpFile ? run->lpFile : L"");
        return FALSE;
    }
    static BOOL WINAPI createProcess(LPCWSTR application, LPWSTR commandLine, LPSECURITY_ATTRIBUTES,
                                     LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCWSTR, LPSTARTUPINFOW,
                                     LPPROCESS_INFORMATION) {
        // The command line is recorded if there is one, else the application. With both null an
        // empty text goes in, so the call is still counted.
        started().push_back(commandLine ? commandLine : application ? application : L"");
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    static BOOL WINAPI createProcessA(LPCSTR application, LPSTR commandLine, LPSECURITY_ATTRIBUTES,
                                      LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCSTR, LPSTARTUPINFOA,
                                      LPPROCESS_INFORMATION) {
        started().push_back(decodeText(commandLine ? commandLine : application ? application : ""));
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    static UINT WINAPI winExec(LPCSTR commandLine, UINT) {
        started().push_back(decodeText(commandLine ? commandLine : ""));
        return 0;
    }

    std::vector<std::unique_ptr<ImportPatch>> m_patches;
};

} // namespace

TEST_F(SpecialCellsTest, AClickOnALinkOpensOnlyDocumentsAndWebAddresses) {
    const ParkedCursor parked;
    grid.SetColumnWidth(1, 600);
    grid.SetEditable(FALSE);
    // A title tip would lie over the cell and take the mouse before the link does.
    grid.EnableTitleTips(FALSE);
    make<CGridURLCell>(1, 1);
    make<CGridURLCell>(2, 1);
    // Files that run when they are opened, a document and a folder, at a place whose link has no blank.
    const CString folder = sandbox.path(L"links");
    ASSERT_TRUE(CreateDirectoryW(folder, nullptr));
    ASSERT_TRUE(CreateDirectoryW(folder + L"\\plans", nullptr));
    // The files really exist, so a link to one of them that opens nothing was refused for what it
    // names, not for a missing target.
    for (const wchar_t* name : {L"run.bat", L"plan.pdf", L"x.scf", L"x.chm", L"x.application", L"x.appref-ms",
                                L"x.settingcontent-ms", L"x.wsc", L"x.sct", L"x.psc1", L"x.mde", L"x.py"})
        writeBytes(folder + L"\\" + name, "echo started\r\n");
    // A folder C:\T d\links becomes ///C:/T%20d/links/, to which a case adds the scheme in front
    // and the file name behind.
    CString at = folder;
    at.Replace(L"\\", L"/");
    at.Replace(L" ", L"%20");
    at = L"///" + at + L"/";

    struct Case {
        CString link;
        CString opened; ///< empty: nothing may be started
    };
    // Several spellings lead to the same batch file: %2E is a dot and %61 an a, Windows drops dots
    // and blanks at the end of a name, and ::$DATA is the file's main stream. For a document the
    // expected text is the plain path, so plan.pdf with a dot after it must arrive as plan.pdf.
    const Case cases[] = {
        {L"url:FILE:" + at + L"run.bat", L""},
        {L"url:File:" + at + L"run.bat", L""},
        {L"url:file:" + at + L"run.bat", L""},
        {L"url:url:FILE:" + at + L"run.bat", L""},
        {L"file:" + at + L"run.bat.", L""},
        {L"file:" + at + L"run.bat%20", L""},
        {L"file:" + at + L"run.bat.%20.", L""},
        {L"file:" + at + L"run%2Ebat", L""},
        {L"file:" + at + L"run.b%61t", L""},
        {L"file:" + at + L"run.bat::$DATA", L""},
        {L"file:" + at + L"plan.pdf:run.bat", L""},
        {L"file:" + at + L"x.scf", L""},
        {L"file:" + at + L"x.chm", L""},
        {L"file:" + at + L"x.application", L""},
        {L"file:" + at + L"x.appref-ms", L""},
        {L"file:" + at + L"x.settingcontent-ms", L""},
        {L"file:" + at + L"x.wsc", L""},
        {L"file:" + at + L"x.sct", L""},
        {L"file:" + at + L"x.psc1", L""},
        {L"file:" + at + L"x.mde", L""},
        {L"file:" + at + L"x.py", L""},
        {L"file:" + at + L"plans", L""},
        {L"url:" + folder + L"\\run.bat", L""},
        {L"url:javascript:alert(1)", L""},
        {L"url:shell:startup", L""},
        // What a link is for still opens, and a document as the system names it.
        {L"file:" + at + L"plan.pdf", folder + L"\\plan.pdf"},
        {L"url:FILE:" + at + L"plan.pdf.", folder + L"\\plan.pdf"},
        {L"www.example.com", L"http://www.example.com"},
        {L"url:HTTPS://example.com/a", L"https://example.com/a"},
    };
    int row = 1;
    for (const Case& c : cases) {
        const StartWatch watch;
        // Two rows in turn, so that no two clicks make a double click.
        row = 3 - row;
        grid.SetItemText(row, 1, c.link);
        grid.Invalidate();
        grid.UpdateWindow();
        CRect cell;
        ASSERT_TRUE(grid.GetCellRect(row, 1, &cell));
        auto* link = static_cast<CGridURLCell*>(grid.GetCell(row, 1));
        // A text wider than the cell is cut off, so the smaller width counts: 900 pixels of text
        // in the 600 of the cell give a click at 300, still on the link.
        const int width = std::min<int>(link->GetTextExtent(link->GetText()).cx, cell.Width());
        clickAt(grid.GetSafeHwnd(), CPoint(cell.left + width / 2, cell.CenterPoint().y));
        pumpFor(20);
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty record.
        if (c.opened.IsEmpty())
            EXPECT_TRUE(StartWatch::started().empty()) << c.link << " started " << StartWatch::started().front();
        else
            EXPECT_EQ(StartWatch::started(), std::vector<CString>{c.opened}) << c.link;
    }
}
