// The grid's message map and the small services that its topics share.

#include "grid/GridCtrl.h"

#include "platform/ole/COleDataSource.h"

// Each entry ties a message or command to one handler. The four edit commands name plain wrappers,
// while their update entries, which set the state of menu items, name the handlers directly. The
// ON_NOTIFY entry listens to the control with id IDC_INPLACE_CONTROL, so the cell editor must be
// created with that id for its closing text to arrive.
BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_ERASEBKGND()
    ON_COMMAND(GridCommandSelectAll, &CGridCtrl::selectAllCommand)
    ON_UPDATE_COMMAND_UI(GridCommandSelectAll, &CGridCtrl::OnUpdateEditSelectAll)
    ON_WM_SYSKEYDOWN()
    ON_WM_SETCURSOR()
    ON_WM_RBUTTONUP()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_CAPTURECHANGED()
    ON_COMMAND(GridCommandCopy, &CGridCtrl::copyCommand)
    ON_UPDATE_COMMAND_UI(GridCommandCopy, &CGridCtrl::OnUpdateEditCopy)
    ON_COMMAND(GridCommandCut, &CGridCtrl::cutCommand)
    ON_UPDATE_COMMAND_UI(GridCommandCut, &CGridCtrl::OnUpdateEditCut)
    ON_COMMAND(GridCommandPaste, &CGridCtrl::pasteCommand)
    ON_UPDATE_COMMAND_UI(GridCommandPaste, &CGridCtrl::OnUpdateEditPaste)
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_SETFONT, &CGridCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CGridCtrl::OnGetFont)
    ON_MESSAGE(WM_IME_CHAR, &CGridCtrl::OnImeChar)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INPLACE_CONTROL, &CGridCtrl::OnEndInPlaceEdit)
END_MESSAGE_MAP()

// The edit commands reach the virtual handlers through these, so that a derived grid can replace them.
void CGridCtrl::copyCommand() {
    OnEditCopy();
}

void CGridCtrl::cutCommand() {
    OnEditCut();
}

void CGridCtrl::pasteCommand() {
    OnEditPaste();
}

void CGridCtrl::selectAllCommand() {
    OnEditSelectAll();
}

// OLE is initialised per thread, hence the thread-local flag: the first successful call on a
// thread does the work and later ones return at once. After a failure the flag stays false, so the
// next call tries again.
void CGridCtrl::initialiseOle() {
    thread_local bool initialised = false;
    if (initialised)
        return;
    if (FAILED(OleInitialize(nullptr))) {
        tellUser(L"OLE initialization failed. Make sure that the OLE libraries are the correct version");
        return;
    }
    initialised = true;
}

// Flushing renders the data onto the clipboard, so it outlives its source object. Another
// program's content is left alone.
void CGridCtrl::flushClipboardIfOurs() {
    if (COleDataSource::ownsClipboard())
        COleDataSource::FlushClipboard();
}

// Before the window exists there is no parent to ask, and the box appears without an owner. The
// null caption gives the system's default title.
void CGridCtrl::tellUser(const wchar_t* text) const {
    HWND owner = GetSafeHwnd() ? ::GetParent(GetSafeHwnd()) : nullptr;
    ::MessageBoxW(owner, text, nullptr, MB_OK | MB_ICONEXCLAMATION);
}

void CGridCtrl::reportOutOfMemory() const {
    tellUser(L"Out of memory.");
}

void CGridCtrl::reportFileError(DWORD error, const CString& path) const {
    tellUser(CFileException(error, path).GetErrorMessage());
}
