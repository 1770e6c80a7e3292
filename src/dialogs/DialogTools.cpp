#include "dialogs/DialogTools.h"

#include "dialogs/DialogKeyboard.h"
#include "host/services/KeyedRecords.h"
#include "host/services/NumberTexts.h"
#include "host/services/Vy_Global.h"
#include "platform/core/ExtensionModule.h"

#include <array>

namespace DialogTools {

namespace {

// Stored as top, left, bottom, right: the order the records have always had.
using PositionRecord = std::array<int32_t, 4>;

CRect childRect(CWnd& window, HWND control) {
    CRect rect;
    ::GetWindowRect(control, &rect);
    window.ScreenToClient(&rect);
    return rect;
}

} // namespace

void stretchControl(CWnd& window, int id, const CRect& area, int marginLeft, int marginRight, const int* bottom) {
    const HWND control = window.GetDlgItemHandle(id);
    if (!control)
        return;
    const CRect rect = childRect(window, control);
    const int x = marginLeft >= 0 ? area.left + marginLeft : rect.left;
    const int width = area.right - marginRight - x;
    const int height = bottom ? *bottom - rect.top : rect.Height();
    ::MoveWindow(control, x, rect.top, width, height, TRUE);
}

void computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left) {
    CRect& normal = static_cast<CRect&>(placement.rcNormalPosition);
    const CSize size = normal.Size();
    normal.top = top <= 0 ? 1 : top;
    normal.left = left <= 0 ? 1 : left;
    normal.right = normal.left + size.cx;
    normal.bottom = normal.top + size.cy;
}

void computeWindowPosition(WINDOWPLACEMENT& placement, int top, int left, int bottom, int right) {
    computeWindowPosition(placement, top, left);
    placement.rcNormalPosition.bottom = bottom;
    placement.rcNormalPosition.right = right;
}

void restorePosition(CWnd& window, const CString& key, bool withSize) {
    PositionRecord record{};
    if (key.IsEmpty() || !window.m_hWnd || menu_items_io(key, ReadMenuItems, sizeof record, record.data()) != 1)
        return;
    WINDOWPLACEMENT placement{};
    window.GetWindowPlacement(&placement);
    if (withSize)
        computeWindowPosition(placement, record[0], record[1], record[2], record[3]);
    else
        computeWindowPosition(placement, record[0], record[1]);
    placement.showCmd = SW_SHOWNORMAL;
    window.SetWindowPlacement(&placement);
}

void savePosition(const CWnd& window, const CString& key) {
    if (key.IsEmpty() || !window.m_hWnd)
        return;
    WINDOWPLACEMENT placement{};
    window.GetWindowPlacement(&placement);
    const RECT& normal = placement.rcNormalPosition;
    PositionRecord record{normal.top, normal.left, normal.bottom, normal.right};
    menu_items_io(key, WriteMenuItems, sizeof record, record.data());
}

void addToolTip(CWnd& window, CXToolTip& toolTip, int id, const CString& text) {
    if (_VyGlobal->getDisableToolTips())
        return;
    if (CWnd* const control = window.GetDlgItem(id))
        toolTip.add(control, text);
}

HICON loadIcon(int iconId) {
    const wchar_t* const name = MAKEINTRESOURCEW(iconId);
    return LoadIconW(AfxFindResourceHandle(name, RT_GROUP_ICON), name);
}

namespace {

void sizeButton(CWnd& window, int id, int width, int height) {
    if (width && height)
        ::SetWindowPos(window.GetDlgItemHandle(id), nullptr, 0, 0, width, height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

void initIconButton(CWnd& window, CXToolTip& toolTip, int id, int iconId, const wchar_t* tip, int width, int height) {
    const HWND button = window.GetDlgItemHandle(id);
    if (!button)
        return;
    ::SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(loadIcon(iconId)));
    sizeButton(window, id, width, height);
    if (tip)
        addToolTip(window, toolTip, id, tip);
}

void initTextButton(CWnd& window, CXToolTip& toolTip, int id, const wchar_t* text, const wchar_t* tip, int width,
                    int height) {
    const HWND button = window.GetDlgItemHandle(id);
    if (!button)
        return;
    if (text)
        ::SetWindowTextW(button, text);
    sizeButton(window, id, width, height);
    if (tip)
        addToolTip(window, toolTip, id, tip);
}

void setNumberedTitle(CWnd& window, int id, const CString& text, int number) {
    CString title = text;
    if (number >= 0) {
        CString digits;
        RizuriDA::vy_itoa(number, digits, false);
        title = digits + L"." + text;
    }
    window.SetDlgItemText(id, title);
}

void adjustBackImageSize(CWnd& window, int imageId, int cornerId) {
    const HWND image = window.GetDlgItemHandle(imageId);
    const HWND corner = window.GetDlgItemHandle(cornerId);
    if (!image || !corner)
        return;
    const CRect own = childRect(window, image);
    const CRect target = childRect(window, corner);
    ::SetWindowPos(image, HWND_TOP, own.left, own.top, target.left - own.left, target.top - own.top, SWP_SHOWWINDOW);
}

void controlToFront(CWnd& window, int id) {
    if (const HWND control = window.GetDlgItemHandle(id))
        ::SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void trackContextMenu(CWnd& window, CMenu* menu, CPoint point) {
    if (!menu)
        return;
    DialogKeyboard::hookEnabled() = false;
    menu->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, &window);
    DialogKeyboard::hookEnabled() = true;
}

} // namespace DialogTools
