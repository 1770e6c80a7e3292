/*
 * Turns window messages into calls of the dialog's virtual protocol. Create or DoModal leads to
 * OnInitDialog, whose work is done by initialise; OK, Cancel and the close box save the position,
 * close the subs and end in closeDialog. The keyboard hook taken in initialise is switched with
 * activation and visibility and given back in OnDestroy, or in the destructor if the window is
 * still open. Most of the work on windows and controls is passed on to DialogTools.
 */
#include "dialogs/CXDialog.h"

#include "base/Library.h"
#include "dialogs/CXDockBar.h"
#include "dialogs/DialogKeyboard.h"
#include "dialogs/DialogTools.h"
#include "host/services/Texts.h"

IMPLEMENT_DYNAMIC(CXDialog, CDialog)

namespace {

constexpr int LongestExceptionText = 255;

/// A template id of -1 names no resource.
const wchar_t* templateName(int id) {
    return MAKEINTRESOURCEW(static_cast<WORD>(id));
}

} // namespace

CXDialog::CXDialog(int templateId, CString title)
    : CDialog(templateName(templateId)), m_templateId(templateId), m_title(std::move(title)) {
    setWnd(this);
}

CXDialog::CXDialog() : CDialog(templateName(-1)), m_templateId(-1), m_title(L"Test") {
    setWnd(this);
}

// Deleted with its window open, the dialog loses its window only after this part has gone, so that its OnDestroy
// never runs: the keyboard hook and the active dialog must not outlive it.
CXDialog::~CXDialog() {
    // A window already destroyed has been through OnDestroy, which did both steps, so they are
    // left out here.
    if (m_hWnd) {
        DialogKeyboard::deactivate(m_hWnd);
        DialogKeyboard::remove(m_hook);
    }
}

int CXDialog::Create(CWnd* parent, bool embedded) {
    preCreate();
    const BOOL created = CDialog::Create(templateName(m_templateId), parent);
    // Set only after creation, and OnInitDialog runs during it: getDockBar still gives null inside
    // initDialog and postCreate. It also stays null when the parent is not a dock bar.
    if (created && embedded)
        m_dockBar = dynamic_cast<CXDockBar*>(parent);
    return created;
}

INT_PTR CXDialog::DoModal() {
    // Set before preCreate, so that it and the whole initialisation can already ask isModal.
    m_modal = true;
    if (!(m_creationFlags & NoPreCreateOnModal))
        preCreate();
    const INT_PTR result = CDialog::DoModal();
    m_modal = false;
    return result;
}

BOOL CXDialog::OnInitDialog() {
    // A CException ends the initialisation at the step that threw it, but the dialog stays open
    // after the message. If that happens before the updates, isInitialised remains false.
    try {
        initialise();
    } catch (const CException& exception) {
        CString text = RizuriDA::resourceFileDllString(2205, L" ");
        text += exception.GetErrorMessage().Left(LongestExceptionText);
        MessageBoxW(m_hWnd, text, nullptr, MB_OK);
    }
    return TRUE;
}

void CXDialog::initialise() {
    CDialog::OnInitDialog();
    // IgnoreHook therefore has an effect only when called before the window is initialised.
    if (!m_ignoreHook)
        m_hook = DialogKeyboard::install();
    // Must exist before initDialog, where derived classes can set up buttons and tooltips that use
    // it.
    m_toolTip.Create(this, 0);
    if (m_hWnd && !m_title.IsEmpty())
        SetWindowText(m_title);
    initDialog();
    postCreate();
    initExtensions();
    // The caption shows its icon and close box only with this style.
    ModifyStyle(0, WS_SYSMENU);
    const HICON icon = DialogTools::loadIcon(DialogTools::DialogIconId);
    SetIcon(icon, true);
    SetIcon(icon, false);
    // Set before the two updates, so that their overrides already see an initialised dialog.
    m_initialised = true;
    updateDialog();
    updateExtensions();
}

LRESULT CXDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE) {
        // Only the low word holds the activation state; the high word tells whether the window is
        // minimized. Activation by a click counts as well.
        if (LOWORD(wParam) != WA_INACTIVE)
            DialogKeyboard::activate(m_hWnd, m_hook);
        else
            DialogKeyboard::deactivate(m_hWnd);
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CXDialog::PreTranslateMessage(MSG* message) {
    // The tooltip has to see the message first, because the base may consume it.
    m_toolTip.RelayEvent(message);
    return CDialog::PreTranslateMessage(message);
}

// The controls are read by getDialog before closeDialog, which may destroy them. CDialog::OnOK is
// not called here, so the dialog stays open until an override of closeDialog ends it.
void CXDialog::OnOK() {
    savePosition();
    closeSubs();
    getDialog();
    closeDialog(true);
}

void CXDialog::OnCancel() {
    savePosition();
    closeSubs();
    closeDialog(false);
}

void CXDialog::OnSysCommand(UINT command, LPARAM lParam) {
    // Windows uses the low four bits of the command itself: 0xF063 masked gives 0xF060, which is
    // SC_CLOSE.
    if ((command & 0xFFF0) != SC_CLOSE) {
        CDialog::OnSysCommand(command, lParam);
        return;
    }
    // The close box reads the controls back, yet closes as cancelled.
    savePosition();
    closeSubs();
    getDialog();
    closeDialog(false);
}

void CXDialog::OnContextMenu(CWnd*, CPoint point) {
    DialogTools::trackContextMenu(*this, getContextMenu(point), point);
}

LRESULT CXDialog::OnHostKeepFocus(WPARAM, LPARAM) {
    return getKeepFocus();
}

void CXDialog::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    CRect outer;
    GetWindowRect(&outer);
    // The rectangle is that of the whole window, frame included, in client coordinates, so its
    // corner is usually negative. With the window at 100,100 and its client area starting at
    // 108,131, left is -8 and top is -31.
    ScreenToClient(&outer);
    resizeControls(outer, 0);
}

// Position and subs are handled while the window still exists. When OK or Cancel led here,
// savePosition and closeSubs run a second time, so overrides must bear that.
void CXDialog::OnDestroy() {
    preDestroy();
    DialogKeyboard::deactivate(m_hWnd);
    DialogKeyboard::remove(m_hook);
    savePosition();
    closeSubs();
    CDialog::OnDestroy();
}

// Showing lets the base go first and the subs follow; hiding runs the other way round and saves
// the position before the window disappears.
void CXDialog::OnShowWindow(BOOL visible, UINT status) {
    if (visible) {
        DialogKeyboard::activate(m_hWnd, m_hook);
        CDialog::OnShowWindow(visible, status);
        showSubs(SW_SHOW);
    } else {
        DialogKeyboard::deactivate(m_hWnd);
        savePosition();
        showSubs(SW_HIDE);
        CDialog::OnShowWindow(visible, status);
    }
}

// The protocol's base behaviour.

void CXDialog::resizeControls(CRect rect, int bottomReserve) {
    // Kept in members because resizeRight and resizeDownRight read them from there, also when a
    // derived class calls them later.
    m_resizeRect = rect;
    m_bottomReserve = bottomReserve;
    for (const int id : m_rightStretch)
        resizeRight(id);
    for (const int id : m_downRightStretch)
        resizeDownRight(id);
}

void CXDialog::updateDialog() {}
void CXDialog::updateExtensions() {}
void CXDialog::initDialog() {}
void CXDialog::initExtensions() {}
void CXDialog::getDialog() {}

bool CXDialog::doubleClick(int) {
    return false;
}

bool CXDialog::rightClick(int, unsigned, int, int) {
    return false;
}

bool CXDialog::contextMenu(int, unsigned, CString) {
    return false;
}

bool CXDialog::contextMenu(int, unsigned, CMenu*) {
    return false;
}

// Does nothing here: a derived class has to end the dialog itself, a modal one through modalExit.
void CXDialog::closeDialog(bool) {}
void CXDialog::showSubs(int) {}
void CXDialog::enableSubs(bool) {}
void CXDialog::closeSubs() {}

void CXDialog::show(bool visible) {
    ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

void CXDialog::setInfo(const CString&) {}

void CXDialog::restorePosition(bool withSize) {
    DialogTools::restorePosition(*this, m_positionKey, withSize);
}

void CXDialog::savePosition() {
    DialogTools::savePosition(*this, m_positionKey);
}

int CXDialog::getTreeIcon() {
    return -1;
}

CMenu* CXDialog::getContextMenu(CPoint) {
    return nullptr;
}

// Calls the base handlers by their qualified names. The virtual OnOK would lead back into
// closeDialog, and from there without end into this method.
void CXDialog::modalExit(bool ok) {
    if (ok)
        CDialog::OnOK();
    else
        CDialog::OnCancel();
}

void CXDialog::preCreate() {}
void CXDialog::postCreate() {}
void CXDialog::preDestroy() {}

void CXDialog::OnButtonUpdate() {
    // Read first, since an updateDialog that refills the controls would overwrite what the user
    // has entered.
    getDialog();
    updateDialog();
}

int CXDialog::OnCreate(CREATESTRUCTW* create) {
    return CDialog::OnCreate(create);
}

// Members.

void CXDialog::enableHook(bool enable) {
    DialogKeyboard::hookEnabled() = enable;
}

void CXDialog::enableToolTip(bool enable) {
    m_toolTip.enable(enable);
}

void CXDialog::setToolTip(int id, CString text) {
    DialogTools::addToolTip(*this, m_toolTip, id, text);
}

void CXDialog::setTitle(const CString& title) {
    // Before the window exists the text is only kept, and initialise applies it.
    m_title = title;
    if (m_hWnd)
        SetWindowText(title);
}

void CXDialog::setTitle(int id, const CString& text, int number) {
    DialogTools::setNumberedTitle(*this, id, text, number);
}

CString CXDialog::getTitle() const {
    // Without a title of its own, the dialog answers with the caption its window shows.
    return m_title.IsEmpty() ? GetWindowText() : m_title;
}

void CXDialog::initButton(int id, int iconId, const wchar_t* tip, int width, int height) {
    DialogTools::initIconButton(*this, m_toolTip, id, iconId, tip, width, height);
}

void CXDialog::initButton(int id, const wchar_t* text, const wchar_t* tip, int width, int height) {
    DialogTools::initTextButton(*this, m_toolTip, id, text, tip, width, height);
}

void CXDialog::clearResizableControls() {
    m_rightStretch.clear();
    m_downRightStretch.clear();
}

void CXDialog::setMarginHorizontal(int left, int right) {
    m_marginLeft = left;
    m_marginRight = right;
}

void CXDialog::setMarginVertical(int top, int bottom) {
    m_marginTop = top;
    m_marginBottom = bottom;
}

void CXDialog::adjustBackImageSize(int imageId, int cornerId) {
    DialogTools::adjustBackImageSize(*this, imageId, cornerId);
}

void CXDialog::controlToFront(int id) {
    DialogTools::controlToFront(*this, id);
}

void CXDialog::enable(bool enable) {
    EnableWindow(enable);
    enableSubs(enable);
}

void CXDialog::resizeRight(int id) {
    DialogTools::stretchControl(*this, id, m_resizeRect, m_marginLeft, m_marginRight);
}

void CXDialog::resizeDownRight(int id) {
    // With a rectangle bottom of 400, a reserve of 30 and a margin of 5, the control ends at 365.
    const int bottom = m_resizeRect.bottom - m_bottomReserve - m_marginBottom;
    DialogTools::stretchControl(*this, id, m_resizeRect, m_marginLeft, m_marginRight, &bottom);
}

void CXDialog::computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left) {
    DialogTools::computeWindowPosition(placement, top, left);
}

void CXDialog::computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left, int bottom, int right) {
    DialogTools::computeWindowPosition(placement, top, left, bottom, right);
}

// WM_ACTIVATE has no entry because WindowProc deals with it before the map is searched.
BEGIN_MESSAGE_MAP(CXDialog, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(DialogTools::HostKeepFocusMessage, &CXDialog::OnHostKeepFocus)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_SHOWWINDOW()
    ON_WM_CREATE()
END_MESSAGE_MAP()
