#include "dialogs/tree/CXTreeCtrl.h"

IMPLEMENT_DYNAMIC(CXTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CXTreeCtrl, CTreeCtrl)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr int BoldWeight = FW_BOLD;
constexpr CPoint TextInset(2, 1);

} // namespace

CXTreeCtrl::CXTreeCtrl() {
    m_looks.rehash(191);
}

CXTreeCtrl::~CXTreeCtrl() = default;

COLORREF CXTreeCtrl::getItemColor(HTREEITEM item) const {
    const auto found = m_looks.find(item);
    return found == m_looks.end() ? NoItemColor : found->second.color;
}

bool CXTreeCtrl::getItemFont(HTREEITEM item, LOGFONTW& font) const {
    const auto found = m_looks.find(item);
    if (found == m_looks.end() || !found->second.logfont.lfFaceName[0])
        return false;
    font = found->second.logfont;
    return true;
}

void CXTreeCtrl::setItemBold(HTREEITEM item, bool bold) {
    SetItemState(item, bold ? TVIS_BOLD : 0, TVIS_BOLD);
}

void CXTreeCtrl::setItemColor(HTREEITEM item, COLORREF color) {
    m_looks[item].color = color;
}

void CXTreeCtrl::setItemFont(HTREEITEM item, const LOGFONTW& font) {
    m_looks[item].logfont = font;
}

void CXTreeCtrl::clearItemLooks() {
    m_looks.clear();
}

void CXTreeCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect clip;
    dc.GetClipBox(&clip);
    CRect client;
    GetClientRect(&client);

    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    const SelectedObject selectedPicture(memory, picture);
    CRgn region;
    region.CreateRectRgnIndirect(&clip);
    memory.SelectClipRgn(&region);

    // The view paints its own picture into the memory context first.
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(memory.m_hDC), 0);

    if (!m_looks.empty()) {
        const UINT visible = static_cast<UINT>(SendMessage(TVM_GETVISIBLECOUNT));
        HTREEITEM item = GetFirstVisibleItem();
        for (UINT shown = 0; item && shown <= visible; ++shown, item = GetNextVisibleItem(item)) {
            if (const auto found = m_looks.find(item); found != m_looks.end())
                paintItem(memory, item, found->second);
        }
    }
    dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &memory, clip.left, clip.top, SRCCOPY);
    memory.SelectClipRgn(nullptr);
}

void CXTreeCtrl::paintItem(CDC& dc, HTREEITEM item, const Color_Font& look) {
    const UINT state = GetItemState(item, TVIS_BOLD | TVIS_SELECTED | TVIS_DROPHILITED);
    COLORREF background = GetSysColor(COLOR_WINDOW);
    if (state & (TVIS_SELECTED | TVIS_DROPHILITED)) {
        if (GetFocus() == this) {
            background = GetSysColor(COLOR_HIGHLIGHT);
        } else {
            // While a label is being edited, the edit control shows the text.
            if (SendMessage(TVM_GETEDITCONTROL))
                return;
            background = GetSysColor(COLOR_SCROLLBAR);
        }
    }
    LOGFONTW description{};
    if (look.logfont.lfFaceName[0]) {
        description = look.logfont;
    } else if (const auto own = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))) {
        GetObjectW(own, sizeof description, &description);
    } else {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    }
    if (state & TVIS_BOLD)
        description.lfWeight = BoldWeight;
    CFont font;
    font.CreateFontIndirect(&description);
    const SelectedObject selectedFont(dc, font);

    CRect text;
    if (!GetItemRect(item, &text, true))
        return;
    dc.SetTextColor(look.color == NoItemColor ? GetSysColor(COLOR_WINDOWTEXT) : look.color);
    dc.SetBkColor(background);
    dc.ExtTextOut(text.left + TextInset.x, text.top + TextInset.y, ETO_OPAQUE, &text, GetItemText(item));
}
