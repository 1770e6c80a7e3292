#include "dialogs/controls/CIconListBox.h"

#include "dialogs/controls/IconItems.h"

using namespace IconItems;

IMPLEMENT_DYNAMIC(CIconListBox, CListBox)

namespace {
/// The check area of an item starts this far right of its left edge and is this wide.
constexpr int CheckAreaOffset = 3;
constexpr int CheckAreaWidth = 32;
} // namespace

BEGIN_MESSAGE_MAP(CIconListBox, CListBox)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CIconListBox::CIconListBox() : m_defaultIcon(defaultIcon()) {}

CIconListBox::~CIconListBox() {
    if (m_ownsImageList)
        delete m_imageList;
}

BOOL CIconListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    style &= ~(LBS_NOREDRAW | LBS_MULTIPLESEL | LBS_OWNERDRAWFIXED);
    return CListBox::Create(style | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, rect, parent, id);
}

bool CIconListBox::initImageList(int cx, int cy, int initial, int grow) {
    m_imageList = createImageList(m_imageList, m_ownsImageList, cx, cy, initial, grow);
    m_ownsImageList = true;
    m_imageWidth = cx;
    m_imageHeight = cy;
    m_initialImageCount = initial;
    return true;
}

int CIconListBox::insertPicture(int index, int inserted, HICON icon, CBitmap* bitmap) {
    if (inserted < 0)
        return inserted;
    if (!m_imageList) {
        SetItemData(inserted, 0);
        return inserted;
    }
    if (bitmap)
        addPicture(*m_imageList, index, m_initialImageCount, *bitmap);
    else
        addPicture(*m_imageList, index, m_initialImageCount, icon ? icon : m_defaultIcon);
    // An appended item shows the picture that was appended with it. Its place in the box is the one the box
    // answered: a place of -1 would stand for every item.
    if (index < 0)
        SetItemImage(inserted, m_imageList->GetImageCount() - 1);
    else
        SetItemImage(index, index);
    return inserted;
}

int CIconListBox::InsertString(int index, const wchar_t* text) {
    const int inserted = CListBox::InsertString(index, text);
    if (inserted >= 0)
        SetItemData(inserted, 0);
    return inserted;
}

int CIconListBox::InsertString(int index, const wchar_t* text, HICON icon) {
    return insertPicture(index, CListBox::InsertString(index, text), icon, nullptr);
}

int CIconListBox::InsertString(int index, const wchar_t* text, CBitmap* bitmap) {
    return insertPicture(index, CListBox::InsertString(index, text), nullptr, bitmap);
}

int CIconListBox::GetItemImage(int item) const {
    const LRESULT data = SendMessage(LB_GETITEMDATA, item);
    return data == LB_ERR ? -1 : imageOf(data);
}

void CIconListBox::SetItemImage(int item, int image) {
    const LRESULT data = SendMessage(LB_GETITEMDATA, item);
    SetItemData(item, withImage(image, data == LB_ERR ? 0 : checkOf(data)));
}

bool CIconListBox::GetCheck(int item) const {
    const LRESULT data = SendMessage(LB_GETITEMDATA, item);
    return data != LB_ERR && checkOf(data) != 0;
}

int CIconListBox::SetCheck(int item, bool check) {
    const LRESULT data = SendMessage(LB_GETITEMDATA, item);
    const int answer = SetItemData(item, withCheck(data == LB_ERR ? 0 : data, check ? 1 : 0));
    Invalidate(false);
    return answer;
}

void CIconListBox::DrawItem(DRAWITEMSTRUCT* item) {
    CDC& dc = *CDC::FromHandle(item->hDC);
    const CRect rect(item->rcItem);
    if (static_cast<int>(item->itemID) < 0) {
        if (item->itemAction & ODA_FOCUS)
            dc.DrawFocusRect(&rect);
        return;
    }
    const int index = static_cast<int>(item->itemID);
    const CString text = GetText(index);
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    CRect checkBox(rect.left + 2, rect.top + 1, rect.left + metrics.tmHeight + metrics.tmExternalLeading + 8,
                   rect.bottom - 1);
    const int x = m_checkBoxes ? checkBox.right : 0;
    CRect textRect = rect;
    if (m_imageList) {
        const int imageX = m_checkBoxes ? x + 1 : 2;
        const int image = GetItemImage(index);
        if (image >= 0)
            m_imageList->Draw(&dc, image, CPoint(imageX, rect.top + 1), ILD_NORMAL);
        textRect.left = imageX + m_imageWidth + 3;
        textRect.top += 1;
        textRect.bottom -= 1;
    }
    paintTextBackground(dc, *item, textRect);

    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(textColour(item->itemState));
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if (GetStyle() & 0x80)
        format |= DT_EXPANDTABS;
    dc.DrawText(text, &textRect, format);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    if (m_checkBoxes)
        dc.DrawFrameControl(&checkBox, DFC_BUTTON, DFCS_BUTTONCHECK | (GetCheck(index) ? DFCS_CHECKED : 0));
}

void CIconListBox::MeasureItem(MEASUREITEMSTRUCT* item) {
    item->itemHeight = static_cast<UINT>(m_imageWidth);
}

void CIconListBox::OnLButtonDown(UINT, CPoint point) {
    BOOL outside = FALSE;
    const int item = static_cast<int>(ItemFromPoint(point, outside));
    SetCurSel(item);
    CRect rect;
    if (GetItemRect(item, &rect) != LB_ERR) {
        const CRect checkArea(rect.left + CheckAreaOffset, rect.top, rect.left + CheckAreaOffset + CheckAreaWidth,
                              rect.bottom);
        if (checkArea.PtInRect(point)) {
            SetCheck(item, !GetCheck(item));
            if (CWnd* const parent = GetParent())
                parent->SendMessage(WM_ICONLIST_CHECK_CHANGED, 0, 0);
        }
        InvalidateRect(&checkArea, true);
    }
    Default();
}
