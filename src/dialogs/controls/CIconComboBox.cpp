#include "dialogs/controls/CIconComboBox.h"

#include "dialogs/controls/IconItems.h"

using namespace IconItems;

IMPLEMENT_DYNAMIC(CIconComboBox, CComboBox)

namespace {

// Only one drop-down list can be open at a time, so the list procedure keeps its state for the whole library.
WNDPROC comboListOriginalProc = nullptr;
CIconComboBox* droppedIconCombo = nullptr;
bool comboListTextHit = false;

/// Width of the check area at the left of an item in the open list, and the start of its text part.
constexpr int CheckAreaWidth = 16;
constexpr int TextPartOffset = 18;

void notifyCheckChanged(CIconComboBox& combo) {
    CWnd* const parent = combo.GetParent();
    if (!parent)
        return;
    const WPARAM command = MAKEWPARAM(combo.GetDlgCtrlID(), CBN_SELCHANGE);
    const LPARAM window = reinterpret_cast<LPARAM>(combo.m_hWnd);
    parent->SendMessage(WM_COMMAND, command, window);
    parent->SendMessage(WM_ICONCOMBO_CHECK_CHANGED, command, window);
}

/// A press in the check area toggles the item without closing the list; the release that follows is swallowed.
LRESULT CALLBACK comboListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        const CPoint point(lParam);
        CRect client;
        ::GetClientRect(list, &client);
        const int itemHeight = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        if (client.PtInRect(point) && itemHeight > 0) {
            const int item = static_cast<int>(::SendMessageW(list, LB_GETTOPINDEX, 0, 0)) + point.y / itemHeight;
            CRect rect;
            ::SendMessageW(list, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rect));
            CRect textPart = rect;
            textPart.left += TextPartOffset;
            if (textPart.PtInRect(point)) {
                comboListTextHit = true;
            } else {
                if (droppedIconCombo && point.x <= rect.left + CheckAreaWidth) {
                    droppedIconCombo->SetCurSel(item);
                    droppedIconCombo->SetCheck(item, droppedIconCombo->GetCheck(item) ? 0 : 1);
                }
                ::InvalidateRect(list, &rect, FALSE);
                if (droppedIconCombo)
                    notifyCheckChanged(*droppedIconCombo);
                comboListTextHit = false;
            }
        }
    } else if (message == WM_LBUTTONUP && !comboListTextHit) {
        return 0;
    }
    return CallWindowProcW(comboListOriginalProc, list, message, wParam, lParam);
}

} // namespace

BEGIN_MESSAGE_MAP(CIconComboBox, CComboBox)
    ON_WM_LBUTTONDOWN()
    ON_CONTROL_REFLECT(CBN_DROPDOWN, &CIconComboBox::OnDropdown)
    VY_PLAIN_ENTRY(WM_CTLCOLOR_ANY, if (call.code != CTLCOLOR_LISTBOX) return false;
                   call.result = reinterpret_cast<LRESULT>(self.OnCtlColorListBox(wParam, lParam)); return true;)
END_MESSAGE_MAP()

CIconComboBox::CIconComboBox() : m_defaultIcon(defaultIcon()) {}

CIconComboBox::~CIconComboBox() {
    if (droppedIconCombo == this)
        droppedIconCombo = nullptr;
    if (m_ownsImageList)
        delete m_imageList;
}

BOOL CIconComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    style &= ~(CBS_SIMPLE | CBS_DROPDOWN | CBS_OWNERDRAWFIXED);
    return CComboBox::Create(style | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS, rect, parent, id);
}

bool CIconComboBox::initImageList(int cx, int cy, int initial, int grow) {
    m_imageList = createImageList(m_imageList, m_ownsImageList, cx, cy, initial, grow);
    m_ownsImageList = true;
    m_imageWidth = cx;
    m_imageHeight = cy;
    m_initialImageCount = initial;
    return true;
}

int CIconComboBox::InsertString(int index, const wchar_t* text) {
    SetDroppedWidth(text);
    const int inserted = CComboBox::InsertString(index, text);
    if (inserted >= 0)
        SetItemData(inserted, 0);
    return inserted;
}

int CIconComboBox::InsertString(int index, const wchar_t* text, HICON icon) {
    SetDroppedWidth(text);
    const int inserted = CComboBox::InsertString(index, text);
    if (inserted < 0)
        return inserted;
    if (!m_imageList) {
        SetItemData(inserted, 0);
        return inserted;
    }
    addPicture(*m_imageList, index, m_initialImageCount, icon);
    showPicture(index, inserted);
    return inserted;
}

int CIconComboBox::InsertString(int index, const wchar_t* text, CBitmap* bitmap) {
    if (!bitmap)
        return InsertString(index, text, m_defaultIcon);
    SetDroppedWidth(text);
    const int inserted = CComboBox::InsertString(index, text);
    if (inserted < 0)
        return inserted;
    if (!m_imageList) {
        SetItemData(inserted, 0);
        return inserted;
    }
    addPicture(*m_imageList, index, m_initialImageCount, *bitmap);
    showPicture(index, inserted);
    return inserted;
}

void CIconComboBox::showPicture(int index, int inserted) {
    // An appended item shows the picture that was appended with it. Its place in the box is the one the box
    // answered: a place of -1 would stand for every item.
    if (index < 0)
        SetItemImage(inserted, m_imageList->GetImageCount() - 1);
    else
        SetItemImage(index, index);
}

int CIconComboBox::GetItemImage(int item) const {
    const LRESULT data = SendMessage(CB_GETITEMDATA, item);
    return data == CB_ERR ? -1 : imageOf(data);
}

void CIconComboBox::SetItemImage(int item, int image) {
    const LRESULT data = SendMessage(CB_GETITEMDATA, item);
    SetItemData(item, withImage(image, data == CB_ERR ? 0 : checkOf(data)));
}

int CIconComboBox::GetCheck(int item) const {
    const LRESULT data = SendMessage(CB_GETITEMDATA, item);
    return data != CB_ERR && checkOf(data) == 1 ? 1 : 0;
}

int CIconComboBox::SetCheck(int item, int check) {
    const LRESULT data = SendMessage(CB_GETITEMDATA, item);
    const int answer = SetItemData(item, withCheck(data == CB_ERR ? 0 : data, check));
    Invalidate(false);
    return answer;
}

void CIconComboBox::SetDroppedWidth(const wchar_t* text) {
    if (!m_hWnd || !text)
        return;
    CClientDC dc(this);
    const SelectedObject font(dc, reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT)));
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    const int textWidth = static_cast<int>(dc.GetTextExtent(text, static_cast<int>(wcslen(text))).cx);
    const int width = std::max(0, m_imageWidth + textWidth + static_cast<int>(metrics.tmAveCharWidth)) +
                      GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXEDGE);
    if (GetDroppedWidth() < width)
        CComboBox::SetDroppedWidth(width);
}

void CIconComboBox::AdjustDropdownHeight(int rows) {
    if (!m_imageList || !m_hWnd)
        return;
    IMAGEINFO info{};
    int imageHeight = m_imageHeight;
    if (m_imageList->GetImageInfo(0, &info))
        imageHeight = info.rcImage.bottom - info.rcImage.top;
    const int fieldHeight = static_cast<int>(SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)));
    CRect client;
    GetClientRect(&client);
    const int height = imageHeight * rows + fieldHeight + 4 * GetSystemMetrics(SM_CYEDGE);
    SetWindowPos(HWND{}, 0, 0, client.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CIconComboBox::isBigBitmap(int width, int height) const {
    return isBig(width, height);
}

bool CIconComboBox::isEditBoxRect(CRect& rect) const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return m_hWnd && ::GetComboBoxInfo(m_hWnd, &info) && CRect(info.rcItem) == rect;
}

bool CIconComboBox::needDrawImage(CRect& rect) const {
    if (m_displayStyle == IconComboxTextOnly || !m_imageList)
        return false;
    int cx = 0, cy = 0;
    m_imageList->GetIconSize(cx, cy);
    if (!GetDroppedState())
        return !isBigBitmap(cx, cy);
    return !isEditBoxRect(rect) || !isBigBitmap(cx, cy);
}

void CIconComboBox::drawCheckBox(CDC& dc, const CRect& item, int check, int& right) const {
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    CRect box(item.left + 2, item.top + 1, item.left + metrics.tmHeight + metrics.tmExternalLeading + 8,
              item.bottom - 1);
    dc.DrawFrameControl(&box, DFC_BUTTON, DFCS_BUTTONCHECK | (check ? DFCS_CHECKED : 0));
    right = box.right;
}

void CIconComboBox::DrawItem(DRAWITEMSTRUCT* item) {
    CDC& dc = *CDC::FromHandle(item->hDC);
    const CRect rect(item->rcItem);
    if (static_cast<int>(item->itemID) < 0) {
        if (item->itemAction & ODA_FOCUS)
            dc.DrawFocusRect(&rect);
        return;
    }
    const int index = static_cast<int>(item->itemID);
    const CString text = GetLBText(index);
    CRect textRect = rect;
    int x = 0;
    if (m_checkBoxes)
        drawCheckBox(dc, rect, GetCheck(index), x);
    CRect imageTest = rect;
    if (needDrawImage(imageTest)) {
        const int image = GetItemImage(index);
        if (image >= 0)
            ImageList_DrawEx(*m_imageList, image, dc, x + 3, rect.top + 1, 0, 0, CLR_DEFAULT, CLR_DEFAULT, ILD_NORMAL);
        textRect.left = x + 3 + m_imageWidth + 3;
        textRect.top += 1;
        textRect.bottom -= 1;
    }
    paintTextBackground(dc, *item, textRect);

    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(textColour(item->itemState));
    UINT format = DT_SINGLELINE | DT_BOTTOM;
    if (GetStyle() & 0x80)
        format |= DT_EXPANDTABS;
    if (m_displayStyle != IconComboxImageOnly) {
        CRect fitted = textRect;
        dc.DrawText(text, &fitted, format | DT_CALCRECT);
        fitted.bottom = textRect.bottom;
        fitted.top = std::max(textRect.top, fitted.bottom - fitted.Height());
        dc.DrawText(text, &fitted, format);
    }
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
}

void CIconComboBox::MeasureItem(MEASUREITEMSTRUCT* item) {
    item->itemHeight = static_cast<UINT>(m_imageWidth);
}

void CIconComboBox::OnLButtonDown(UINT, CPoint) {
    Default();
}

void CIconComboBox::OnDropdown() {
    droppedIconCombo = this;
}

HBRUSH CIconComboBox::OnCtlColorListBox(WPARAM, LPARAM lParam) {
    const HWND list = reinterpret_cast<HWND>(lParam);
    if (!m_listWindow && list && list != m_hWnd) {
        m_listWindow = list;
        const auto previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&comboListProc)));
        if (previous != &comboListProc)
            comboListOriginalProc = previous;
    }
    return reinterpret_cast<HBRUSH>(Default());
}
