/*
 * Fills an about box and opens a PDF document for each of its two buttons. The constructor
 * prepares the picture, initDialog places it and registers the buttons, and userControlSelected
 * picks the document by the button's index.
 */
#include "dialogs/frame/CXFrameAbout.h"

#include "dialogs/frame/VyBitmapControl.h"
#include "host/kernel/DocumentReaders.h"
#include "host/services/Errors.h"
#include "host/services/Vy_Global.h"
#include "platform/gdi/CDC.h"
#include "resources/LibraryResources.h"

#include <shellapi.h>

namespace {

// These values have to match the order of the addUserButton calls in initDialog, because a
// button's index is the number of buttons registered before it.
enum AboutButton : int { LicenceButton = 0, TrademarkButton = 1 };
enum : int { NoPdfReaderText = 8085 };
/// The primary language of German in a language identifier.
constexpr int German = 0x07;

} // namespace

CXFrameAbout::CXFrameAbout(CString title, CString bitmapName, CString text)
    : CXFrameDialog(IDD_ABOUT), m_title(std::move(title)), m_bitmapName(std::move(bitmapName)),
      m_text(std::move(text)) {
    if (!m_bitmapName.IsEmpty())
        m_picture = std::make_unique<VyBitmapControl>(this, IDC_ABOUT_PICTURE_WINDOW,
                                                      _VyGlobal->getBitMapPath() + L"\\" + m_bitmapName, 0, 0, 0, false,
                                                      false, 0);
}

CXFrameAbout::~CXFrameAbout() = default;

void CXFrameAbout::initDialog() {
    SetWindowText(m_title);
    setStaticText(IDC_ABOUT_TEXT, m_text);
    if (CWnd* placeholder = GetDlgItem(IDC_ABOUT_PICTURE); placeholder && m_picture) {
        CRect rect;
        // The placeholder's rectangle arrives in screen coordinates, but child windows are placed
        // in the client coordinates of the dialog.
        placeholder->GetWindowRect(rect);
        ScreenToClient(rect);
        m_picture->create(rect);
    }
    addUserButton(IDI_ABOUT_LICENCE, nullptr, nullptr, UserButtonShown, 0);
    addUserButton(IDI_ABOUT_TRADEMARK, nullptr, nullptr, UserButtonShown, 0);
}

void CXFrameAbout::closeDialog(bool ok) {
    modalExit(ok);
}

void CXFrameAbout::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
                                bool& update, bool& factory) {
    ok = true;
    cancel = help = templates = clone = rollover = update = factory = false;
}

bool CXFrameAbout::userControlSelected(int index) {
    if (!RizuriDA::IsPDFReaderInstalled()) {
        RizuriDA::createError(NoPdfReaderText);
        return true;
    }
    const CString folder = _VyGlobal->getProgramInstallPath();
    CString document;
    // The low byte of the language identifier leaves the country out: 0x0407 (Germany) and 0x0C07
    // (Austria) both give 0x07, whereas 0x0409 gives 0x09 and so the English text.
    if (index == LicenceButton)
        document = folder + ((GetUserDefaultLangID() & 0xFF) == German ? L"\\EULA\\german\\eula.pdf"
                                                                       : L"\\EULA\\english\\eula.pdf");
    else if (index == TrademarkButton)
        document = folder + L"\\prg\\trademark.pdf";
    // An index other than the two known ones leaves the path empty, and nothing is opened.
    if (!document.IsEmpty())
        ::ShellExecuteW(::GetDesktopWindow(), L"open", document, nullptr, nullptr, SW_SHOWNORMAL);
    return true;
}

void CXFrameAbout::OnPaint() {
    // Made even without a picture, because it validates the window; Windows would otherwise keep
    // sending WM_PAINT.
    CPaintDC dc(this);
    if (m_picture)
        m_picture->draw(dc);
}

BEGIN_MESSAGE_MAP(CXFrameAbout, CXFrameDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()
