#include "dialogs/controls/CXListBox.h"

namespace {

constexpr int FrameInset = 6;
constexpr int PictureInset = 10;
constexpr int PictureLift = 8;

} // namespace

void CXListBox::init(unsigned id, CWnd* owner) {
    m_owner = owner;
    SubclassDlgItem(id, owner);
}

void CXListBox::setFixedHeight(bool fixed, int imageSize, int itemSize) {
    m_fixedHeight = fixed;
    m_imageSize = imageSize;
    m_itemSize = itemSize;
}

int CXListBox::addBitmap(CBitmap* bitmap, CString text) {
    const int index = AddString(text);
    if (index >= 0)
        SetItemDataPtr(index, bitmap);
    return index;
}

int CXListBox::addIcon(HICON icon, CString text) {
    const int index = AddString(text);
    if (index >= 0)
        SetItemData(index, reinterpret_cast<DWORD_PTR>(icon));
    return index;
}

bool CXListBox::PreCreateWindow(CREATESTRUCTW& create) {
    if (m_bitmapMode) {
        create.dwExStyle |= WS_EX_CLIENTEDGE;
        create.style &= ~static_cast<LONG>(LBS_SORT);
        create.style |= m_fixedHeight ? LBS_OWNERDRAWFIXED : LBS_OWNERDRAWVARIABLE;
    }
    return CListBox::PreCreateWindow(create);
}

void CXListBox::MeasureItem(MEASUREITEMSTRUCT* item) {
    if (m_bitmapMode) {
        item->itemWidth = static_cast<UINT>(m_itemSize);
        item->itemHeight = static_cast<UINT>(m_itemSize);
    }
}

void CXListBox::DrawItem(DRAWITEMSTRUCT* item) {
    CDC& dc = *CDC::FromHandle(item->hDC);
    const CRect area(item->rcItem);
    const bool selected = item->itemState & ODS_SELECTED;
    dc.FillSolidRect(&area, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item->itemState & ODS_FOCUS)
        dc.DrawFocusRect(&area);
    if (static_cast<int>(item->itemID) < 0)
        return;
    const CString text = GetText(static_cast<int>(item->itemID));
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    if (!m_bitmapMode) {
        CRect textArea = area;
        textArea.left += 2;
        dc.DrawText(text, &textArea, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    } else {
        CRect frame = area;
        frame.DeflateRect(FrameInset, FrameInset);
        CBrush frameBrush(GetSysColor(COLOR_WINDOWTEXT));
        dc.FrameRect(&frame, &frameBrush);
        if (auto* const bitmap = static_cast<CBitmap*>(reinterpret_cast<void*>(item->itemData));
            bitmap && bitmap->m_hObject) {
            CRect picture = area;
            picture.DeflateRect(PictureInset, PictureInset);
            picture.DeflateRect(0, PictureInset);
            picture.OffsetRect(0, -PictureLift);
            BITMAP info{};
            bitmap->GetBitmap(&info);
            CDC memory;
            memory.CreateCompatibleDC(&dc);
            const SelectedObject chosen(memory, *bitmap);
            dc.StretchBlt(picture.left, picture.top, picture.Width(), picture.Height(), &memory, 0, 0, info.bmWidth,
                          info.bmHeight, SRCAND);
        }
        CRect textArea = area;
        textArea.DeflateRect(PictureInset, PictureInset);
        dc.DrawText(text, &textArea, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    }
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
}

void CXListBox::drawPreview(CDC* dc, RECT* rect, COLORREF background) {
    if (!dc || !rect)
        return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap image;
    image.CreateCompatibleBitmap(dc, m_imageSize, m_imageSize);
    const SelectedObject chosen(memory, image);
    CBrush fill(background);
    const CRect square(0, 0, m_imageSize, m_imageSize);
    memory.FillRect(&square, &fill);
    const int selected = GetCurSel();
    if (selected >= 0)
        memory.DrawIcon(0, 0, reinterpret_cast<HICON>(GetItemData(selected)));
    const CRect target(*rect);
    dc->StretchBlt(target.left, target.top, target.Width(), target.Height(), &memory, 0, 0, m_imageSize, m_imageSize,
                   SRCCOPY);
}
