// The application's file dialogs, driven through the system's real file dialog, and the document store behind them.

#include "host/documents/CWbDMFileDialog.h"
#include "host/documents/DocumentFileData.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/windows/AfxMessageBox.h"
#include "platform/windows/CWnd.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

namespace {

// These identifiers go to GetDlgItem on the window of the system's own dialog, which returns null
// for an identifier that the window does not have.
constexpr int LookInCombo = 0x471;
constexpr int FilterCombo = 0x470;
// Pairs of a description and a pattern, closed by a double bar. Filters are counted from 1, so
// index 1 is Tables and index 2 is Lists.
const wchar_t* const TableFilter = L"Tables (*.tra)|*.tra|Lists (*.txt)|*.txt||";

// Both folder members stay empty until openStore() runs. Tests that skip it work on plain sandbox
// folders, whose files do not count as store documents.
class FileDialogs : public HostTest {
public:
    /// The store's own folder and the folder of its local copies, both inside the sandbox.
    CString storeFolder, localFolder;

    // CreateDirectoryW makes one level at a time, so each root comes before its jobs folder. The
    // session is opened last, when both trees are in place. The same jobs folder on both sides
    // lets a relative path such as jobs\hall.tra name a document and its local copy.
    void openStore() {
        storeFolder = sandbox.path(L"store");
        localFolder = sandbox.path(L"copies");
        CreateDirectoryW(storeFolder, nullptr);
        CreateDirectoryW(storeFolder + L"\\jobs", nullptr);
        CreateDirectoryW(localFolder, nullptr);
        CreateDirectoryW(localFolder + L"\\jobs", nullptr);
        CWbDMSession::open(storeFolder, localFolder);
    }
};

} // namespace

TEST_F(FileDialogs, ReadingStartsInTheConfiguredFolderAndAnswersTheChosenFile) {
    const CString folder = sandbox.configureFolder(WB_DRAWINGTRANSLATION);
    writeBytes(folder + L"\\german.tra", "table");
    CWbDMFileDialog dialog(CWbDMFileDialog::ReadTransfer, L"Load the table", L"", L"tra", TableFilter,
                           WB_DRAWINGTRANSLATION);
    // The answer is set up before DoModal, which does not return until the dialog has closed.
    // Checks on the open window therefore belong in the callback.
    user.chooseInNextFileDialog(L"german.tra", [&](HWND window) {
        EXPECT_EQ(textOf(window), L"Load the table");
        // The box shows just the folder's own name, so the expected text is cut after the last
        // backslash: a folder C:\x\tables would be compared as "tables".
        EXPECT_EQ(textOf(GetDlgItem(window, LookInCombo)), folder.Mid(folder.ReverseFind(L'\\') + 1));
        EXPECT_EQ(textOf(GetDlgItem(window, FilterCombo)), L"Tables (*.tra)");
    });

    EXPECT_EQ(dialog.DoModal(CWbDMFileDialog::ReadRights), IDOK);
    EXPECT_EQ(dialog.getSelectedFile(), folder + L"\\german.tra");
    EXPECT_EQ(dialog.GetFileExt(), L"tra");
    EXPECT_EQ(dialog.GetFileTitle(), L"german");
    EXPECT_EQ(dialog.GetFilterIndex(), 1);
    EXPECT_FALSE(dialog.isDovraFile());
    EXPECT_EQ(dialog.getSelectedFileDovraPath(), L"");
}

TEST_F(FileDialogs, ReadingRefusesAMissingFileAndCancelChoosesNothing) {
    CWbDMFileDialog dialog(CWbDMFileDialog::ReadTransfer, L"Load", sandbox.root(), L"tra", TableFilter);
    // Static, because the timer callback below must convert to a plain function pointer and so
    // cannot capture anything.
    static HWND shown;
    user.onNextDialog([](HWND window) {
        shown = window;
        typeInto(fileNameFieldOf(window), L"missing.tra");
        clickButton(window, IDOK);
        // The system says that the file is missing and keeps its dialog open, which the user then cancels.
        SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR timer, DWORD) {
            // A timer repeats until it is killed, so without this line Cancel would be clicked
            // again every 200 ms. With no window given, the system picks the identifier, which
            // reaches the callback as its third argument.
            KillTimer(nullptr, timer);
            EXPECT_TRUE(IsWindowVisible(shown));
            clickButton(shown, IDCANCEL);
        });
    });
    // The system's warning is a message box of its own, apart from the file dialog, and needs its
    // own answer. It is the single entry found in user.boxes afterwards.
    user.answerNextBox(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.getSelectedFile(), L"");
    ASSERT_EQ(user.boxes.size(), 1U);
    EXPECT_NE(user.boxes[0].text.Find(L"not exist"), -1) << user.boxes[0].text;
}

TEST_F(FileDialogs, WritingProposesTheDefaultNameCompletesTheExtensionAndAsksBeforeReplacing) {
    CWbDMFileDialog dialog(CWbDMFileDialog::WriteTransfer, L"Save the table", sandbox.root(), L"tra", TableFilter);
    dialog.setDefaultFileName(L"Beams");
    // The index chosen here outweighs the extension given to the constructor: "english" becomes
    // english.txt although the dialog was made with tra.
    dialog.SetFilterIndex(2);
    user.chooseInNextFileDialog(L"english", [](HWND window) {
        EXPECT_EQ(textOf(fileNameFieldOf(window)), L"Beams");
        EXPECT_EQ(textOf(GetDlgItem(window, FilterCombo)), L"Lists (*.txt)");
    });
    // A name without an extension takes that of the filter shown.
    ASSERT_EQ(dialog.DoModal(CWbDMFileDialog::WriteRights), IDOK);
    EXPECT_EQ(dialog.getSelectedFile(), sandbox.root() + L"\\english.txt");
    EXPECT_EQ(dialog.GetFilterIndex(), 2);

    // With filter 1 the same typed name now completes to english.tra, which exists, so the
    // question comes up. The box count at the end covers both runs and thus also shows that the
    // first one, with no file to replace, asked nothing.
    writeBytes(sandbox.root() + L"\\english.tra", "old");
    dialog.SetFilterIndex(1);
    user.chooseInNextFileDialog(L"english");
    user.answerNextBox(IDYES);
    EXPECT_EQ(dialog.DoModal(CWbDMFileDialog::WriteRights), IDOK);
    EXPECT_EQ(dialog.getSelectedFile(), sandbox.root() + L"\\english.tra");
    ASSERT_EQ(user.boxes.size(), 1U) << "asks before replacing";
}

TEST_F(FileDialogs, AStoreDocumentIsReadFromTheStoreAndCheckedInWhole) {
    openStore();
    writeBytes(storeFolder + L"\\jobs\\hall.tra", "store version");
    // The two sides differ on purpose: reading "store version" from the local path afterwards
    // proves that choosing the document replaced the stale copy.
    writeBytes(localFolder + L"\\jobs\\hall.tra", "stale copy");
    CWbDMFileDialog reading(CWbDMFileDialog::ReadTransfer, L"Load", storeFolder + L"\\jobs", L"tra", TableFilter);
    user.chooseInNextFileDialog(L"hall.tra");
    ASSERT_EQ(reading.DoModal(CWbDMFileDialog::ReadRights), IDOK);
    EXPECT_TRUE(reading.isDovraFile());
    EXPECT_EQ(reading.getSelectedFile(), localFolder + L"\\jobs\\hall.tra");
    EXPECT_EQ(reading.getSelectedFileDovraPath(), storeFolder + L"\\jobs\\hall.tra");
    EXPECT_EQ(readBytes(reading.getSelectedFile()), "store version");

    // Edits go to the local copy and reach the store through the check-in. After success with true
    // the document is let go, so the last path is empty and a second check-in returns false. The
    // next test passes false and can check in again.
    writeBytes(reading.getSelectedFile(), "changed here");
    CString checkedIn;
    EXPECT_TRUE(CWbDMSession::checkInLastDocument(true, &checkedIn));
    EXPECT_EQ(checkedIn, storeFolder + L"\\jobs\\hall.tra");
    EXPECT_EQ(readBytes(storeFolder + L"\\jobs\\hall.tra"), "changed here");
    EXPECT_EQ(CWbDMSession::getLastDocumentPath(), L"");
    EXPECT_FALSE(CWbDMSession::checkInLastDocument(true, nullptr)) << "nothing is handed out any more";
}

TEST_F(FileDialogs, AFreedOrUnwritableDocumentLeavesTheStoreVersionAsItWas) {
    openStore();
    // A document of the same name one level higher. It must stay untouched to the end, which shows
    // that copies are matched to the store by relative path and not by file name alone.
    writeBytes(storeFolder + L"\\hall.tra", "store version");
    CWbDMFileDialog writing(CWbDMFileDialog::WriteTransfer, L"Save", L"", L"tra", TableFilter, L"", true);
    user.chooseInNextFileDialog(L"new\\hall.tra", [&](HWND window) {
        EXPECT_EQ(textOf(GetDlgItem(window, LookInCombo)), L"copies") << "starts among the local copies";
    });
    // The typed name is relative to the starting folder, so new\hall.tra means the file under the
    // local copies and maps to the same path in the store. Just the local side gets the folder
    // here; the store still lacks it when the check-in begins.
    CreateDirectoryW(localFolder + L"\\new", nullptr);
    ASSERT_EQ(writing.DoModal(CWbDMFileDialog::WriteRights), IDOK);
    EXPECT_EQ(writing.getSelectedFileDovraPath(), storeFolder + L"\\new\\hall.tra");

    // A new document goes into the store, folders and all.
    writeBytes(writing.getSelectedFile(), "first");
    EXPECT_TRUE(CWbDMSession::checkInLastDocument(false, nullptr));
    EXPECT_EQ(readBytes(storeFolder + L"\\new\\hall.tra"), "first");
    {
        // The lock lives for this block, so it covers the failing check-in and is gone before the
        // store version is read back.
        const FileLock held(storeFolder + L"\\new\\hall.tra");
        writeBytes(writing.getSelectedFile(), "second");
        EXPECT_FALSE(CWbDMSession::checkInLastDocument(true, nullptr));
    }
    EXPECT_EQ(readBytes(storeFolder + L"\\new\\hall.tra"), "first");
    // A failed check-in does not let go of the document even though true was passed, so it could
    // be tried again.
    EXPECT_EQ(CWbDMSession::getLastDocumentPath(), storeFolder + L"\\new\\hall.tra") << "still handed out";
    // Freeing gives the document up without copying: the local file holds "second" while the store
    // keeps "first", and the following check-in finds nothing to do.
    CWbDMSession::freeLastDocument();
    EXPECT_FALSE(CWbDMSession::checkInLastDocument(true, nullptr));
    EXPECT_EQ(readBytes(storeFolder + L"\\new\\hall.tra"), "first");
    EXPECT_EQ(readBytes(storeFolder + L"\\hall.tra"), "store version");
}

TEST_F(FileDialogs, MessageBoxesAreOwnedByTheMainWindowAndCarryTheProgramName) {
    // Static for the hook procedure, which has to be a plain function pointer and cannot capture a
    // local variable.
    static HWND owner;
    const HHOOK hook = SetWindowsHookExW(
        WH_CBT,
        [](int code, WPARAM wParam, LPARAM lParam) {
            // The hook sees every window this thread creates, including the frame and the buttons
            // of a box. #32770 is the system's window class for dialogs and message boxes, so
            // comparing with it keeps the other windows from overwriting the owner.
            wchar_t className[16] = {};
            if (code == HCBT_CREATEWND && GetClassNameW(reinterpret_cast<HWND>(wParam), className, 16) &&
                CString(className) == L"#32770")
                owner = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->hwndParent;
            // The result has to be passed on: a nonzero value for HCBT_CREATEWND would stop the
            // window from being created.
            return CallNextHookEx(nullptr, code, wParam, lParam);
        },
        nullptr, GetCurrentThreadId());
    CWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, AfxRegisterWndClass(0), L"Frame", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    AfxSetMainWnd(&frame);
    EXPECT_EQ(AfxGetAppName(), L"Trabex") << "the host names the program after the application";
    AfxSetAppName(L"Detailing");
    user.answerNextBox(IDNO);
    EXPECT_EQ(AfxMessageBox(L"Replace it?", MB_YESNO | MB_ICONQUESTION), IDNO);
    // Checked before the second box opens, since that box overwrites the recorded owner.
    EXPECT_EQ(owner, frame.m_hWnd);
    // Takes back the pointer to the local frame before the frame is destroyed, and leaves the
    // second box with neither a main window nor a set name.
    AfxSetMainWnd(nullptr);
    AfxSetAppName(L"");
    user.answerNextBox(IDOK);
    EXPECT_EQ(AfxMessageBox(L"Done"), IDOK);
    UnhookWindowsHookEx(hook);
    frame.DestroyWindow();
    // The name is set for the whole program and outlasts this test, so the application's name is
    // put back for whatever runs next.
    AfxSetAppName(RizuriDA::resourceFileDllString(TextId::ApplicationName));

    ASSERT_EQ(user.boxes.size(), 2U);
    EXPECT_EQ(user.boxes[0].title, L"Detailing");
    EXPECT_EQ(user.boxes[0].text, L"Replace it?");
    EXPECT_EQ(user.boxes[1].title, L"host_tests") << "the program's own name without a name set";
}
