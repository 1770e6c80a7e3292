#include "lists/CListGridCtrl.h"

#include "lists/ListCellMessages.h"

#include <algorithm>
#include <ctime>
#include <shlwapi.h>

IMPLEMENT_DYNAMIC(CListGridCtrl, CListCtrl)

namespace {

/// Typed characters of a search are kept for this long.
constexpr long long SearchPause = 2;
constexpr int TextCapacity = 512;
constexpr int TipCapacity = 80;

} // namespace

BEGIN_MESSAGE_MAP(CListGridCtrl, CListCtrl)
    VY_MESSAGE_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(LVN_BEGINLABELEDITW), 0, 0, nullptr,
                     return self.OnBeginLabelEdit(reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_MESSAGE_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(LVN_ENDLABELEDITW), 0, 0, nullptr,
                     return self.OnEndLabelEdit(reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_MESSAGE_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(LVN_GETDISPINFOW), 0, 0, nullptr,
                     return self.OnGetDispInfo(reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_PLAIN_ENTRY(LVM_DELETECOLUMN, call.result = self.OnDeleteColumn(wParam, lParam); return true;)
    VY_PLAIN_ENTRY(LVM_INSERTCOLUMNW, call.result = self.OnInsertColumn(wParam, lParam); return true;)
    VY_PLAIN_ENTRY(LVM_DELETEITEM, call.result = self.OnDeleteItem(wParam, lParam); return true;)
    VY_PLAIN_ENTRY(LVM_DELETEALLITEMS, self.OnDeleteAllItems(); call.result = self.Default(); return true;)
    VY_PLAIN_ENTRY(LVM_INSERTITEMW, call.result = self.OnInsertItem(wParam, lParam); return true;)
    VY_PLAIN_ENTRY(LVM_SETCOLUMNWIDTH, call.result = self.OnSetColumnWidth(wParam, lParam); return true;)
    VY_MESSAGE_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(NM_CUSTOMDRAW), 0, 0, nullptr,
                     self.OnCustomDraw(reinterpret_cast<NMHDR*>(lParam), &call.result);
                     return true;)
    VY_MESSAGE_ENTRY(WM_NOTIFY, static_cast<UINT>(HDN_BEGINTRACKA), 0, 0xFFFFFFFFU, nullptr,
                     return self.OnHeaderBeginResize(0, reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_MESSAGE_ENTRY(WM_NOTIFY, static_cast<UINT>(HDN_BEGINTRACKW), 0, 0xFFFFFFFFU, nullptr,
                     return self.OnHeaderBeginResize(0, reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_MESSAGE_ENTRY(WM_NOTIFY, static_cast<UINT>(HDN_ENDDRAG), 0, 0xFFFFFFFFU, nullptr,
                     return self.OnHeaderEndDrag(0, reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_MESSAGE_ENTRY(WM_NOTIFY, static_cast<UINT>(TTN_NEEDTEXTA), 0, 0xFFFFFFFFU, nullptr,
                     return self.OnToolNeedText(0, reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_MESSAGE_ENTRY(WM_NOTIFY, static_cast<UINT>(TTN_NEEDTEXTW), 0, 0xFFFFFFFFU, nullptr,
                     return self.OnToolNeedText(0, reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_MESSAGE_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(LVN_COLUMNCLICK), 0, 0, nullptr,
                     return self.OnHeaderClick(reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_MESSAGE_ENTRY(WM_NOTIFY, static_cast<UINT>(HDN_DIVIDERDBLCLICKA), 0, 0xFFFFFFFFU, nullptr,
                     return self.OnHeaderDividerDblClick(0, reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    VY_MESSAGE_ENTRY(WM_NOTIFY, static_cast<UINT>(HDN_DIVIDERDBLCLICKW), 0, 0xFFFFFFFFU, nullptr,
                     return self.OnHeaderDividerDblClick(0, reinterpret_cast<NMHDR*>(lParam), &call.result) != FALSE;)
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_CHAR()
    ON_WM_MOUSEMOVE()
    ON_WM_CREATE()
END_MESSAGE_MAP()

CListGridCtrl::CListGridCtrl() = default;

CListGridCtrl::~CListGridCtrl() {
    clearTraits();
    for (auto& [id, traits] : m_CellTraits)
        release(traits);
    m_CellTraits.clear();
}

void CListGridCtrl::release(std::vector<CellTrait>& traits) {
    for (CellTrait& cell : traits)
        if (cell.owned)
            delete cell.trait;
    traits.clear();
}

void CListGridCtrl::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    applyGridStyles();
}

int CListGridCtrl::OnCreate(CREATESTRUCTW*) {
    // A list-grid that is created, not subclassed, takes its styles once the list view exists.
    const int result = static_cast<int>(Default());
    if (result != -1)
        applyGridStyles();
    return result;
}

void CListGridCtrl::applyGridStyles() {
    ModifyStyle(0, LVS_SHOWSELALWAYS);
    for (DWORD style : {DWORD(LVS_EX_FULLROWSELECT), DWORD(LVS_EX_HEADERDRAGDROP), DWORD(LVS_EX_GRIDLINES),
                        DWORD(LVS_EX_SUBITEMIMAGES)})
        SetExtendedStyle(GetExtendedStyle() | style);
    EnableVisualStyles(true);
    if (const HWND tips = reinterpret_cast<HWND>(SendMessage(LVM_GETTOOLTIPS)))
        ::SendMessageW(tips, TTM_ACTIVATE, FALSE, 0);
}

// Visual styles. The library of visual styles is looked up by name each time and let go at once.

namespace {

using IsThemeFunction = BOOL(WINAPI*)();
using OpenThemeFunction = HANDLE(WINAPI*)(HWND, const wchar_t*);
using CloseThemeFunction = HRESULT(WINAPI*)(HANDLE);
using SetThemeFunction = HRESULT(WINAPI*)(HWND, const wchar_t*, const wchar_t*);

struct ThemeLibrary {
    HMODULE module = LoadLibraryW(L"UxTheme.dll");
    ~ThemeLibrary() {
        if (module)
            FreeLibrary(module);
    }
    template <class Function>
    Function find(const char* name) const {
        return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
    }
};

bool visualStylesAvailable() {
    const ThemeLibrary theme;
    const auto isAppThemed = theme.find<IsThemeFunction>("IsAppThemed");
    const auto isThemeActive = theme.find<IsThemeFunction>("IsThemeActive");
    if (!isAppThemed || !isThemeActive || !isAppThemed() || !isThemeActive())
        return false;
    const HMODULE controls = LoadLibraryW(L"comctl32.dll");
    if (!controls)
        return false;
    bool recent = false;
    using VersionFunction = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
    if (const auto version =
            reinterpret_cast<VersionFunction>(reinterpret_cast<void*>(GetProcAddress(controls, "DllGetVersion")))) {
        DLLVERSIONINFO info{};
        info.cbSize = 20;
        recent = SUCCEEDED(version(&info)) && info.dwMajorVersion >= 6;
    }
    FreeLibrary(controls);
    return recent;
}

} // namespace

LRESULT CListGridCtrl::EnableVisualStyles(bool enable) {
    if (!visualStylesAvailable()) {
        m_UsingVisualStyle = false;
        return 1;
    }
    const ThemeLibrary theme;
    const auto open = theme.find<OpenThemeFunction>("OpenThemeData");
    const auto close = theme.find<CloseThemeFunction>("CloseThemeData");
    const auto set = theme.find<SetThemeFunction>("SetWindowTheme");
    if (!open || !close || !set)
        return 1;
    const HANDLE data = open(m_hWnd, enable ? L"ListView" : L"");
    if (!data)
        return 1;
    close(data);
    const LRESULT result = set(m_hWnd, enable ? L"Explorer" : L"", nullptr);
    m_UsingVisualStyle = enable && result == 0;
    if (m_UsingVisualStyle)
        SetExtendedStyle(GetExtendedStyle() | LVS_EX_DOUBLEBUFFER);
    return result;
}

// Traits.

int CListGridCtrl::InsertColumnTrait(int col, const wchar_t* heading, int format, int width, int subItem,
                                     CGridColumnTrait* trait) {
    if (trait) {
        if (trait->GetColumnState().m_AlwaysHidden) {
            width = 0;
            trait->GetColumnState().m_Visible = false;
        }
        col = std::min(col, GetColumnCount());
        InsertColumnTrait(col, trait);
    }
    const int inserted = CListCtrl::InsertColumn(col, heading, format, width, subItem);
    if (inserted == -1 && trait) {
        const auto found = std::find(m_ColumnTraits.begin(), m_ColumnTraits.end(), trait);
        if (found != m_ColumnTraits.end())
            m_ColumnTraits.erase(found);
        delete trait;
    }
    return inserted;
}

int CListGridCtrl::InsertHiddenLabelColumn() {
    auto* const trait = new CGridColumnTrait;
    trait->GetColumnState().m_AlwaysHidden = true;
    trait->GetColumnState().m_Visible = false;
    return InsertColumnTrait(0, L"", LVCFMT_LEFT, 0, -1, trait);
}

void CListGridCtrl::InsertColumnTrait(int col, CGridColumnTrait* trait) {
    // The table moves with the columns: a trait inserted at an inner column pushes the ones behind it along.
    if (col < 0 || col > static_cast<int>(m_ColumnTraits.size()))
        return;
    m_ColumnTraits.insert(m_ColumnTraits.begin() + col, trait);
}

CGridColumnTrait* CListGridCtrl::GetColumnTrait(int col) {
    return col >= 0 && col < static_cast<int>(m_ColumnTraits.size()) ? m_ColumnTraits[static_cast<size_t>(col)]
                                                                     : nullptr;
}

int CListGridCtrl::GetColumnTraitSize() const {
    return static_cast<int>(m_ColumnTraits.size());
}

void CListGridCtrl::DeleteColumnTrait(int col) {
    if (col < 0 || col >= static_cast<int>(m_ColumnTraits.size()))
        return;
    delete m_ColumnTraits[static_cast<size_t>(col)];
    m_ColumnTraits.erase(m_ColumnTraits.begin() + col);
}

std::vector<CListGridCtrl::CellTrait>* CListGridCtrl::cellTraitsOf(int row) {
    if (!IsValidRowNumber(row))
        return nullptr;
    const UINT id = static_cast<UINT>(SendMessage(LVM_MAPINDEXTOID, static_cast<WPARAM>(row)));
    const auto found = m_CellTraits.find(id);
    return found == m_CellTraits.end() ? nullptr : &found->second;
}

CGridColumnTrait* CListGridCtrl::GetCellTrait(int row, int col) {
    std::vector<CellTrait>* const traits = IsValidColNumber(col) ? cellTraitsOf(row) : nullptr;
    return traits && col < static_cast<int>(traits->size()) ? (*traits)[static_cast<size_t>(col)].trait : nullptr;
}

CGridColumnTrait* CListGridCtrl::GetTrait(int row, int col) {
    if (std::vector<CellTrait>* const traits = cellTraitsOf(row))
        if (col >= 0 && col < static_cast<int>(traits->size()) && (*traits)[static_cast<size_t>(col)].trait)
            return (*traits)[static_cast<size_t>(col)].trait;
    return GetColumnTrait(col);
}

CGridColumnTrait* CListGridCtrl::CreateInstanceBy(CGridColumnTrait* trait) {
    if (auto* const check = dynamic_cast<CGridColumnTraitCheckbox*>(trait))
        return new CGridColumnTraitCheckbox(*check);
    if (auto* const combo = dynamic_cast<CGridColumnTraitCombo*>(trait))
        return new CGridColumnTraitCombo(*combo);
    if (auto* const icons = dynamic_cast<CGridColumnTraitIconCombo*>(trait))
        return new CGridColumnTraitIconCombo(*icons);
    if (auto* const edit = dynamic_cast<CGridColumnTraitEdit*>(trait))
        return new CGridColumnTraitEdit(*edit);
    if (auto* const text = dynamic_cast<CGridColumnTraitText*>(trait))
        return new CGridColumnTraitText(*text);
    return nullptr;
}

void CListGridCtrl::ModifyColumnTrait(int col, CGridColumnTrait* trait) {
    if (!IsValidColNumber(col) || col >= GetColumnTraitSize() || !trait)
        return;
    delete m_ColumnTraits[static_cast<size_t>(col)];
    m_ColumnTraits[static_cast<size_t>(col)] = trait;
}

void CListGridCtrl::ModifyCellTrait(int row, int col, CGridColumnTrait* trait) {
    std::vector<CellTrait>* const traits = cellTraitsOf(row);
    if (!traits || !IsValidColNumber(col))
        return;
    if (col >= static_cast<int>(traits->size()))
        traits->resize(static_cast<size_t>(col) + 1);
    CellTrait& cell = (*traits)[static_cast<size_t>(col)];
    if (cell.owned)
        delete cell.trait;
    cell = {trait, false};
}

void CListGridCtrl::SetColumnEditable(int col, bool editable) {
    if (CGridColumnTrait* const trait = IsValidColNumber(col) ? GetColumnTrait(col) : nullptr)
        trait->GetColumnState().m_Editable = editable;
}

void CListGridCtrl::SetCellEditable(int row, int col, bool editable) {
    if (CGridColumnTrait* const trait = IsValidCell(row, col) ? GetTrait(row, col) : nullptr)
        trait->GetColumnState().m_Editable = editable;
}

void CListGridCtrl::clearTraits() {
    for (CGridColumnTrait* trait : m_ColumnTraits)
        delete trait;
    m_ColumnTraits.clear();
}

void CListGridCtrl::AddCellTraitsByRow(int row) {
    const UINT id = static_cast<UINT>(SendMessage(LVM_MAPINDEXTOID, static_cast<WPARAM>(row)));
    std::vector<CellTrait> traits;
    traits.reserve(static_cast<size_t>(GetColumnCount()));
    for (int col = 0; col < GetColumnCount(); ++col)
        traits.push_back({CreateInstanceBy(GetColumnTrait(col)), true});
    release(m_CellTraits[id]);
    m_CellTraits[id] = std::move(traits);
}

void CListGridCtrl::DeleteCellTraitsByRow(int row) {
    const UINT id = static_cast<UINT>(SendMessage(LVM_MAPINDEXTOID, static_cast<WPARAM>(row)));
    const auto found = m_CellTraits.find(id);
    if (found == m_CellTraits.end())
        return;
    release(found->second);
    m_CellTraits.erase(found);
}

// The list-view messages that change columns and rows.

LRESULT CListGridCtrl::OnInsertColumn(WPARAM, LPARAM) {
    const int before = GetColumnCount();
    const LRESULT result = Default();
    if (result == -1)
        return result;
    const int col = static_cast<int>(result);
    if (GetColumnTraitSize() < GetColumnCount())
        InsertColumnTrait(std::min(col, GetColumnTraitSize()), new CGridColumnTraitText);
    // Every row's copies move along as the column's own trait does.
    if (GetColumnCount() > before)
        for (auto& [id, traits] : m_CellTraits)
            if (col <= static_cast<int>(traits.size()))
                traits.insert(traits.begin() + col, CellTrait{CreateInstanceBy(GetColumnTrait(col)), true});
    return result;
}

LRESULT CListGridCtrl::OnDeleteColumn(WPARAM wParam, LPARAM) {
    const int col = static_cast<int>(wParam);
    const LRESULT result = Default();
    if (!result)
        return result;
    DeleteColumnTrait(col);
    for (auto& [id, traits] : m_CellTraits)
        if (col < static_cast<int>(traits.size())) {
            if (traits[static_cast<size_t>(col)].owned)
                delete traits[static_cast<size_t>(col)].trait;
            traits.erase(traits.begin() + col);
        }
    if (m_FocusCell >= GetColumnCount())
        m_FocusCell = -1;
    return result;
}

LRESULT CListGridCtrl::OnInsertItem(WPARAM, LPARAM) {
    const LRESULT result = Default();
    if (result != -1)
        AddCellTraitsByRow(static_cast<int>(result));
    return result;
}

LRESULT CListGridCtrl::OnDeleteItem(WPARAM wParam, LPARAM) {
    const int row = static_cast<int>(wParam);
    const UINT id = IsValidRowNumber(row) ? static_cast<UINT>(SendMessage(LVM_MAPINDEXTOID, wParam)) : 0;
    const LRESULT result = Default();
    if (result) {
        const auto found = m_CellTraits.find(id);
        if (found != m_CellTraits.end()) {
            release(found->second);
            m_CellTraits.erase(found);
        }
    }
    return result;
}

void CListGridCtrl::OnDeleteAllItems() {
    for (auto& [id, traits] : m_CellTraits)
        release(traits);
    m_CellTraits.clear();
}

// Columns.

int CListGridCtrl::GetColumnCount() const {
    CHeaderCtrl* const header = GetHeaderCtrl();
    return header ? header->GetItemCount() : 0;
}

CHeaderCtrl* CListGridCtrl::GetHeaderCtrl() const {
    if (!m_hWnd)
        return nullptr;
    const HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    return header ? CHeaderCtrl::FromHandle(header) : nullptr;
}

int CListGridCtrl::GetColumnData(int col) const {
    LVCOLUMNW column{};
    column.mask = LVCF_SUBITEM;
    GetColumn(col, &column);
    return column.iSubItem;
}

bool CListGridCtrl::IsColumnVisible(int col) {
    CGridColumnTrait* const trait = GetColumnTrait(col);
    return trait && trait->GetColumnState().m_Visible;
}

int CListGridCtrl::displayPosition(int col) const {
    const int count = GetColumnCount();
    std::vector<int> order(static_cast<size_t>(std::max(count, 1)));
    SendMessage(LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order.data()));
    for (int i = 0; i < count; ++i)
        if (order[static_cast<size_t>(i)] == col)
            return i;
    return -1;
}

int CListGridCtrl::columnAtPosition(int position) const {
    CHeaderCtrl* const header = GetHeaderCtrl();
    return header ? static_cast<int>(header->SendMessage(HDM_ORDERTOINDEX, static_cast<WPARAM>(position))) : -1;
}

int CListGridCtrl::GetFirstVisibleColumn() {
    for (int position = 0; position < GetColumnCount(); ++position) {
        const int col = columnAtPosition(position);
        if (IsColumnVisible(col))
            return col;
    }
    return -1;
}

int CListGridCtrl::ShowColumn(int col, bool show) {
    CGridColumnTrait* const trait = GetColumnTrait(col);
    if (!trait || !IsValidColNumber(col))
        return 0;
    CGridColumnTrait::ColumnState& state = trait->GetColumnState();
    if (state.m_Visible == show)
        return 1;
    SetRedraw(false);
    if (show) {
        state.m_Visible = true;
        SetColumnWidth(col, state.m_OrgWidth);
    } else {
        state.m_OrgWidth = GetColumnWidth(col);
        SetColumnWidth(col, 0);
        state.m_Visible = false;
    }
    for (auto& [id, traits] : m_CellTraits)
        if (col < static_cast<int>(traits.size()) && traits[static_cast<size_t>(col)].trait)
            traits[static_cast<size_t>(col)].trait->GetColumnState().m_Visible = show;
    SetRedraw(true);
    Invalidate(false);
    return 1;
}

int CListGridCtrl::SetColumnWidthAuto(int col, bool includeHeader) {
    if (col == -1) {
        for (int c = 0; c < GetColumnCount(); ++c)
            SetColumnWidthAuto(c, includeHeader);
        return 1;
    }
    return static_cast<int>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(col),
                                        includeHeader ? LVSCW_AUTOSIZE_USEHEADER : LVSCW_AUTOSIZE));
}

LRESULT CListGridCtrl::OnSetColumnWidth(WPARAM wParam, LPARAM) {
    CGridColumnTrait* const trait = GetColumnTrait(static_cast<int>(wParam));
    if (trait && !trait->GetColumnState().m_Visible)
        return 0;
    return Default();
}

int CListGridCtrl::EnsureColumnVisible(int col, bool partialOK) {
    CHeaderCtrl* const header = GetHeaderCtrl();
    CRect item;
    if (!IsValidColNumber(col) || !header || !header->GetItemRect(col, &item))
        return 0;
    const int p = GetScrollPos(SB_HORZ);
    CRect client;
    GetClientRect(&client);
    if (partialOK && item.left - p < client.right && item.right - p > 0)
        return 1;
    int target = item.left;
    if (item.Width() <= client.Width() && item.left - p >= 0) {
        if (item.right - p <= client.right)
            return 1;
        target = item.right - client.right;
    }
    const int distance = target - p;
    if (distance == 0)
        return 1;
    return SendMessage(LVM_SCROLL, static_cast<WPARAM>(distance), 0) ? 1 : 0;
}

bool CListGridCtrl::ReverseColumn(int* order, int count) {
    if (!GetHeaderCtrl() || !order)
        return false;
    SendMessage(LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order));
    std::reverse(order, order + count);
    return SendMessage(LVM_SETCOLUMNORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order)) != 0;
}

void CListGridCtrl::SetSortArrow(int col, bool ascending) {
    CHeaderCtrl* const header = GetHeaderCtrl();
    if (!header)
        return;
    if (visualStylesAvailable()) {
        for (int c = 0; c < header->GetItemCount(); ++c) {
            HDITEMW item{};
            item.mask = HDI_FORMAT;
            header->GetItem(c, &item);
            item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
            if (c == col)
                item.fmt |= ascending ? HDF_SORTDOWN : HDF_SORTUP;
            header->SetItem(c, &item);
        }
        return;
    }
    for (int c = 0; c < header->GetItemCount(); ++c) {
        HDITEMW item{};
        item.mask = HDI_FORMAT | HDI_BITMAP;
        header->GetItem(c, &item);
        if ((item.fmt & HDF_BITMAP) && (item.fmt & HDF_BITMAP_ON_RIGHT)) {
            if (item.hbm)
                DeleteObject(item.hbm);
            item.hbm = nullptr;
            item.fmt &= ~(HDF_BITMAP | HDF_BITMAP_ON_RIGHT);
            header->SetItem(c, &item);
        }
    }
    if (col < 0 || col >= header->GetItemCount())
        return;
    CClientDC screen(this);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap arrow;
    arrow.CreateCompatibleBitmap(&screen, 16, 16);
    {
        const SelectedObject bitmap(dc, arrow);
        dc.FillSolidRect(0, 0, 16, 16, GetSysColor(COLOR_BTNFACE));
        const SelectedObject brush(dc, GetStockObject(BLACK_BRUSH));
        const SelectedObject pen(dc, GetStockObject(BLACK_PEN));
        const POINT down[] = {{10, 6}, {4, 6}, {7, 9}};
        const POINT up[] = {{7, 5}, {4, 8}, {10, 8}};
        dc.Polygon(ascending ? down : up, 3);
    }
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    header->GetItem(col, &item);
    item.mask = HDI_FORMAT | HDI_BITMAP;
    item.fmt |= HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
    item.hbm = static_cast<HBITMAP>(arrow.Detach());
    header->SetItem(col, &item);
}

int CListGridCtrl::GetCellRect(int row, int col, UINT code, CRect& rect) {
    CRect rowRect, item;
    CHeaderCtrl* const header = GetHeaderCtrl();
    if (!GetItemRect(row, &rowRect, LVIR_BOUNDS) || !header || !header->GetItemRect(col, &item))
        return 0;
    const int scroll = GetScrollPos(SB_HORZ);
    rect = CRect(item.left - scroll, rowRect.top, item.right - scroll, rowRect.bottom);
    if (code == LVIR_LABEL) {
        if (col == 0) {
            rect.left = rowRect.left;
        } else if ((GetExtendedStyle() & LVS_EX_SUBITEMIMAGES) && GetImageList(LVSIL_SMALL)) {
            const int image = GetCellImage(row, col);
            if (image >= 0) {
                IMAGEINFO info{};
                if (!GetImageList(LVSIL_SMALL)->GetImageInfo(image, &info))
                    return 0;
                rect.left += info.rcImage.right - info.rcImage.left;
            }
        }
    }
    return 1;
}

void CListGridCtrl::CellHitTest(const CPoint& point, int& row, int& col) const {
    LVHITTESTINFO hit{};
    hit.pt = point;
    if (SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == -1 && hit.iItem == -1) {
        row = col = -1;
        return;
    }
    row = (hit.flags & LVHT_ONITEMLABEL) ? hit.iItem : -1;
    col = hit.iSubItem;
    if (hit.iItem == -1)
        row = col = -1;
}

int CListGridCtrl::GetCellImage(int row, int col) const {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = col;
    GetItem(&item);
    return item.iImage;
}

int CListGridCtrl::SetCellImage(int row, int col, int image) {
    LVITEMW item{};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = col;
    item.iImage = image;
    return static_cast<int>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

bool CListGridCtrl::IsCellCallback(int row, int col) const {
    if (GetStyle() & LVS_OWNERDATA)
        return true;
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_NORECOMPUTE;
    item.iItem = row;
    item.iSubItem = col;
    GetItem(&item);
    return item.pszText == LPSTR_TEXTCALLBACKW;
}

// Rows and focus.

int CListGridCtrl::GetFocusRow() const {
    return GetNextItem(-1, LVNI_FOCUSED);
}

bool CListGridCtrl::IsRowSelected(int row) const {
    return (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

int CListGridCtrl::SelectRow(int row, bool select) {
    return SetItemState(row, select ? LVIS_SELECTED : 0, LVIS_SELECTED) ? 1 : 0;
}

void CListGridCtrl::UpdateFocusCell(int col) {
    m_FocusCell = col;
    const int row = GetFocusRow();
    CRect rect;
    if (row != -1 && GetItemRect(row, &rect, LVIR_BOUNDS)) {
        InvalidateRect(&rect, true);
        UpdateWindow();
    }
}

void CListGridCtrl::MoveFocusCell(bool right) {
    if (GetItemCount() <= 0) {
        m_FocusCell = -1;
        return;
    }
    if (m_FocusCell != -1) {
        const int position = displayPosition(m_FocusCell) + (right ? 1 : -1);
        if (position < 0) {
            if (!right)
                m_FocusCell = -1;
        } else if (position < GetColumnCount()) {
            const int col = columnAtPosition(position);
            if (IsColumnVisible(col))
                m_FocusCell = col;
            else if (!right)
                m_FocusCell = -1;
        }
    } else if (right) {
        m_FocusCell = GetFirstVisibleColumn();
    }
    if (m_FocusCell != -1)
        EnsureColumnVisible(m_FocusCell, false);
    UpdateFocusCell(m_FocusCell);
}

// Drawing.

bool CListGridCtrl::SetRowBackgroundColor(CDC* dc, const CRect& rect, int row) {
    if (!dc)
        return false;
    CRect inner = rect;
    inner.DeflateRect(1, 1);
    const bool selected = row != -1 && IsRowSelected(row);
    dc->FillSolidRect(&inner, GetSysColor(selected ? COLOR_GRADIENTACTIVECAPTION : COLOR_WINDOW));
    return true;
}

void CListGridCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* const draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    const DWORD stage = draw->nmcd.dwDrawStage;
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    CDC* const dc = CDC::FromHandle(draw->nmcd.hdc);
    if (stage & CDDS_SUBITEM) {
        CGridColumnTrait* const trait = GetTrait(row, draw->iSubItem);
        if (!trait)
            return;
        if (!trait->GetColumnState().m_Visible) {
            *result = CDRF_SKIPDEFAULT;
            return;
        }
        trait->OnCustomDraw(*this, draw, result);
        OnTraitCustomDraw(trait, draw, result);
        return;
    }
    const bool grid = (GetExtendedStyle() & LVS_EX_GRIDLINES) != 0;
    switch (stage) {
    case CDDS_PREPAINT:
        *result |= CDRF_NOTIFYITEMDRAW;
        SetRowBackgroundColor(dc, CRect(draw->nmcd.rc), -1);
        break;
    case CDDS_ITEMPREPAINT: {
        CRect rect;
        if (GetItemRect(row, &rect, LVIR_SELECTBOUNDS))
            SetRowBackgroundColor(dc, rect, row);
        if ((draw->nmcd.uItemState & CDIS_FOCUS) && row == GetFocusRow() && (m_FocusCell != -1 || grid))
            draw->nmcd.uItemState &= ~CDIS_FOCUS;
        *result |= CDRF_NOTIFYPOSTPAINT | CDRF_NOTIFYSUBITEMDRAW;
        break;
    }
    case CDDS_ITEMPOSTPAINT:
        if (row != GetFocusRow())
            break;
        if (m_FocusCell != -1) {
            CRect rect;
            if (GetCellRect(row, m_FocusCell, LVIR_BOUNDS, rect)) {
                if (grid) {
                    rect.bottom -= GetSystemMetrics(SM_CXBORDER);
                    if (m_FocusCell != GetFirstVisibleColumn())
                        rect.left += GetSystemMetrics(SM_CXBORDER);
                }
                dc->DrawFocusRect(&rect);
            }
        } else if (grid) {
            CRect rect;
            if (GetItemRect(row, &rect, LVIR_BOUNDS)) {
                rect.bottom -= GetSystemMetrics(SM_CXBORDER);
                dc->DrawFocusRect(&rect);
            }
        }
        break;
    default: break;
    }
}

void CListGridCtrl::OnTraitCustomDraw(CGridColumnTrait*, NMLVCUSTOMDRAW*, LRESULT*) {}

bool CListGridCtrl::GetCellCustomColor(int row, int col, COLORREF& text, COLORREF& back) {
    std::vector<CellTrait>* const traits = cellTraitsOf(row);
    if (!traits || col < 0 || col >= static_cast<int>(traits->size()) || !(*traits)[static_cast<size_t>(col)].trait)
        return false;
    (*traits)[static_cast<size_t>(col)].trait->OnGetCellColor(row, col, text, back);
    return true;
}

bool CListGridCtrl::GetCellCustomFont(int, int, LOGFONTW&) {
    return false;
}
bool CListGridCtrl::GetCellImage(int, int, int) {
    return false;
}
bool CListGridCtrl::GetCellText(int, int, CString&) {
    return false;
}
bool CListGridCtrl::ShowToolTipText(CPoint) const {
    return true;
}

bool CListGridCtrl::GetCellTooltip(int row, int col, CString& text) {
    if (row == -1 || col == -1)
        return false;
    text = GetItemText(row, col);
    return true;
}

BOOL CListGridCtrl::OnGetDispInfo(NMHDR* header, LRESULT*) {
    auto* const info = reinterpret_cast<NMLVDISPINFOW*>(header);
    const int row = info->item.iItem, col = info->item.iSubItem;
    if (!IsValidCell(row, col))
        return FALSE;
    CString text;
    if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0 && GetCellText(row, col, text))
        ListCells::copyTip(text, info->item.pszText, info->item.cchTextMax, true);
    if (info->item.mask & LVIF_IMAGE)
        info->item.iImage = GetCellImage(row, col, -1) ? I_IMAGECALLBACK : I_IMAGENONE;
    return FALSE;
}

// Editing.

CWnd* CListGridCtrl::EditCell(int row, int col) {
    if (row == -1 || col == -1 || !IsValidCell(row, col))
        return nullptr;
    CGridColumnTrait* const trait = GetTrait(row, col);
    if (!trait || !trait->GetColumnState().m_Editable)
        return nullptr;
    m_pEditor = trait->OnEditBegin(*this, row, col);
    if (!m_pEditor)
        return nullptr;
    m_pEditor = OnTraitEditBegin(trait, m_pEditor, row, col);
    if (!m_pEditor)
        return nullptr;
    NMLVDISPINFOW info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    info.hdr.code = LVN_BEGINLABELEDITW;
    info.item.mask = LVIF_PARAM;
    info.item.iItem = row;
    info.item.iSubItem = col;
    info.item.lParam = static_cast<LPARAM>(GetItemData(row));
    CWnd* const parent = GetParent();
    const LRESULT refused =
        parent ? parent->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info)) : 0;
    if (refused == 1) {
        m_pEditor->PostMessage(WM_CLOSE);
        m_pEditor = nullptr;
        return nullptr;
    }
    m_pEditor->ShowWindow(SW_SHOW);
    m_pEditor->SetFocus();
    return m_pEditor;
}

CWnd* CListGridCtrl::OnTraitEditBegin(CGridColumnTrait*, CWnd* editor, int, int) {
    return editor;
}
bool CListGridCtrl::OnTraitEditComplete(CGridColumnTrait*, CWnd*, NMLVDISPINFOW*) {
    return true;
}

BOOL CListGridCtrl::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    auto* const info = reinterpret_cast<NMLVDISPINFOW*>(header);
    if (!m_pEditor) {
        *result = TRUE;
        return TRUE;
    }
    CGridColumnTrait* const trait = GetTrait(info->item.iItem, info->item.iSubItem);
    *result = trait && trait->GetColumnState().m_Editable ? FALSE : TRUE;
    return FALSE;
}

BOOL CListGridCtrl::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    auto* const info = reinterpret_cast<NMLVDISPINFOW*>(header);
    *result = FALSE;
    const int row = info->item.iItem, col = info->item.iSubItem;
    if ((info->item.mask & LVIF_TEXT) && info->item.pszText && row != -1 && col != -1 && IsValidCell(row, col)) {
        CGridColumnTrait* const trait = GetTrait(row, col);
        if (trait && OnTraitEditComplete(trait, m_pEditor, info)) {
            *result = TRUE;
            if (!IsCellCallback(row, col))
                SetItemText(row, col, info->item.pszText);
        }
        if (trait)
            trait->OnEditEnd(*this, row, col);
    }
    m_pEditor = nullptr;
    SetFocus();
    return FALSE;
}

// Keys and mouse.

void CListGridCtrl::OnKeyDown(UINT key, UINT, UINT) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_LEFT: MoveFocusCell(false); return;
    case VK_RIGHT: MoveFocusCell(true); return;
    case VK_ADD:
        if (control) {
            SetColumnWidthAuto(-1, false);
            return;
        }
        break;
    case 'A':
        if (control && !(GetStyle() & LVS_SINGLESEL))
            SelectRow(-1, true);
        break;
    case VK_F2: EditCell(GetFocusRow(), m_FocusCell); break;
    default: break;
    }
    Default();
}

void CListGridCtrl::OnChar(UINT character, UINT, UINT) {
    if (m_FocusCell == 0 || m_FocusCell == -1) {
        Default();
        return;
    }
    const long long now = static_cast<long long>(time(nullptr));
    const int focusRow = GetFocusRow();
    if ((!m_LastSearchString.IsEmpty() && now - m_LastSearchTime >= SearchPause) || m_LastSearchCell != m_FocusCell ||
        m_LastSearchRow != focusRow)
        m_LastSearchString.Empty();
    m_LastSearchCell = m_FocusCell;
    m_LastSearchTime = now;
    const wchar_t typed = static_cast<wchar_t>(character);
    if (!(m_LastSearchString.GetLength() == 1 && m_LastSearchString.GetAt(0) == typed))
        m_LastSearchString += CString(typed, 1);
    const int count = GetItemCount();
    const int start = focusRow == -1 ? 0 : focusRow;
    for (int step = 1; step <= count; ++step) {
        const int row = (start + step) % count;
        if (row == start && step != count)
            continue;
        const CString text = GetItemText(row, m_FocusCell);
        if (text.GetLength() >= m_LastSearchString.GetLength() &&
            _wcsnicmp(text, m_LastSearchString, static_cast<size_t>(m_LastSearchString.GetLength())) == 0) {
            if (row == start && step == count && focusRow != -1)
                break;
            SetItemState(-1, 0, LVIS_SELECTED);
            SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            EnsureVisible(row, false);
            m_LastSearchRow = row;
            return;
        }
    }
}

void CListGridCtrl::OnLButtonDown(UINT, CPoint point) {
    int row = -1, col = -1;
    CellHitTest(point, row, col);
    if (row == -1) {
        Default();
        return;
    }
    CGridColumnTrait* const trait = GetTrait(row, col);
    const bool edit = (row == GetFocusRow() && col == m_FocusCell) || (trait && trait->EditBySingleClick());
    m_FocusCell = col;
    Default();
    UpdateFocusCell(col);
    if (edit)
        EditCell(row, col);
}

void CListGridCtrl::OnRButtonDown(UINT, CPoint point) {
    int row = -1, col = -1;
    CellHitTest(point, row, col);
    if (row != -1)
        m_FocusCell = col;
    Default();
    if (row != -1)
        UpdateFocusCell(col);
}

// The header.

BOOL CListGridCtrl::OnHeaderBeginResize(UINT, NMHDR* header, LRESULT* result) {
    const int col = reinterpret_cast<NMHEADERW*>(header)->iItem;
    if (!IsColumnVisible(col)) {
        *result = TRUE;
        return TRUE;
    }
    return FALSE;
}

BOOL CListGridCtrl::OnHeaderEndDrag(UINT, NMHDR* header, LRESULT* result) {
    auto* const drag = reinterpret_cast<NMHEADERW*>(header);
    if (drag->pitem && (drag->pitem->mask & HDI_ORDER)) {
        const int first = GetFirstVisibleColumn();
        const int firstPosition = first == -1 ? 0 : displayPosition(first);
        drag->pitem->iOrder = std::max(drag->pitem->iOrder, firstPosition);
    }
    *result = FALSE;
    return FALSE;
}

BOOL CListGridCtrl::OnHeaderDividerDblClick(UINT, NMHDR* header, LRESULT* result) {
    SetColumnWidthAuto(reinterpret_cast<NMHEADERW*>(header)->iItem, false);
    *result = TRUE;
    return TRUE;
}

BOOL CListGridCtrl::OnHeaderClick(NMHDR* header, LRESULT* result) {
    SetFocus();
    *result = 0;
    const int col = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
    CGridColumnTrait* const trait = GetColumnTrait(col);
    if (!trait || !trait->GetColumnState().m_Sortable)
        return FALSE;
    if (col != m_SortCol) {
        m_SortCol = col;
        m_Ascending = true;
    } else {
        m_Ascending = !m_Ascending;
    }
    if (SortColumn(m_SortCol, m_Ascending))
        SetSortArrow(m_SortCol, m_Ascending);
    return FALSE;
}

namespace {

struct SortRequest {
    CListGridCtrl* list;
    int col;
    bool ascending;
};

int CALLBACK compareTexts(LPARAM first, LPARAM second, LPARAM request) {
    const auto& sort = *reinterpret_cast<const SortRequest*>(request);
    wchar_t a[TextCapacity]{}, b[TextCapacity]{};
    for (auto [row, buffer] : {std::pair{first, a}, std::pair{second, b}}) {
        LVITEMW item{};
        item.iSubItem = sort.col;
        item.pszText = buffer;
        item.cchTextMax = TextCapacity;
        sort.list->SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
    const wchar_t* left = sort.ascending ? a : b;
    const wchar_t* right = sort.ascending ? b : a;
    for (; *left || *right; ++left, ++right)
        if (*left != *right)
            return static_cast<unsigned short>(*left) < static_cast<unsigned short>(*right) ? -1 : 1;
    return 0;
}

} // namespace

bool CListGridCtrl::SortColumn(int col, bool ascending) {
    if (GetStyle() & LVS_OWNERDATA)
        return false;
    if (GetItemCount() == 0)
        return true;
    SortRequest request{this, col, ascending};
    SendMessage(LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&compareTexts));
    return true;
}

// Tool tips.

INT_PTR CListGridCtrl::OnToolHitTest(CPoint, TTTOOLINFOW* info) const {
    CPoint point(static_cast<LPARAM>(GetMessagePos()));
    ScreenToClient(&point);
    if (!ShowToolTipText(point))
        return -1;
    int row = -1, col = -1;
    CellHitTest(point, row, col);
    const INT_PTR id = row * 1000 + col;
    if (info) {
        info->hwnd = m_hWnd;
        info->uId = static_cast<UINT_PTR>(id);
        info->lpszText = LPSTR_TEXTCALLBACKW;
        GetClientRect(&info->rect);
    }
    return id;
}

BOOL CListGridCtrl::OnToolNeedText(UINT, NMHDR* header, LRESULT* result) {
    CPoint point(static_cast<LPARAM>(GetMessagePos()));
    ScreenToClient(&point);
    int row = -1, col = -1;
    CellHitTest(point, row, col);
    CString text;
    if (!GetCellTooltip(row, col, text) || text.IsEmpty())
        return FALSE;
    if (header->code == TTN_NEEDTEXTW) {
        auto* const tip = reinterpret_cast<NMTTDISPINFOW*>(header);
        ListCells::copyTip(text, tip->szText, TipCapacity, true);
        tip->lpszText = tip->szText;
    } else {
        auto* const tip = reinterpret_cast<NMTTDISPINFOA*>(header);
        ListCells::copyTip(text, tip->szText, TipCapacity, false);
        tip->lpszText = tip->szText;
    }
    *result = 0;
    return TRUE;
}

void CListGridCtrl::OnMouseMove(UINT, CPoint) {
    if (const MSG* const current = GetCurrentMessage()) {
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        const INT_PTR id = OnToolHitTest(CPoint(), &info);
        m_toolTip.relay(*this, *current, id, info);
    }
    Default();
}

// The column menu and the linked list.

void CListGridCtrl::OnContextMenu(CWnd* window, CPoint point) {
    CHeaderCtrl* const header = GetHeaderCtrl();
    if (!m_pLinkedList || (point.x == -1 && point.y == -1) || !header || window != this) {
        if (!(m_pLinkedList && header && point.x != -1))
            Default();
        return;
    }
    CPoint inHeader = point;
    header->ScreenToClient(&inHeader);
    CRect headerRect;
    header->GetClientRect(&headerRect);
    if (!headerRect.PtInRect(inHeader)) {
        Default();
        return;
    }
    CMenu menu;
    menu.CreatePopupMenu();
    for (int col = 0; col < GetColumnTraitSize(); ++col) {
        CGridColumnTrait* const trait = GetColumnTrait(col);
        if (!trait || trait->GetColumnState().m_AlwaysHidden)
            continue;
        wchar_t heading[TextCapacity]{};
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = heading;
        column.cchTextMax = TextCapacity - 1;
        GetColumn(col, &column);
        menu.AppendMenu(MF_STRING | (trait->GetColumnState().m_Visible ? MF_CHECKED : 0), static_cast<UINT_PTR>(col),
                        heading);
    }
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

BOOL CListGridCtrl::OnCommand(WPARAM wParam, LPARAM) {
    if (HIWORD(wParam) != 0)
        return TRUE;
    const int col = LOWORD(wParam);
    // A command names a column; one that this list or the linked one does not have is ignored there.
    if (!IsValidColNumber(col) || !GetColumnTrait(col))
        return TRUE;
    const bool show = !IsColumnVisible(col);
    ShowColumn(col, show);
    if (m_pLinkedList && m_pLinkedList->IsValidColNumber(col) && m_pLinkedList->GetColumnTrait(col))
        m_pLinkedList->ShowColumn(col, show);
    return TRUE;
}

void CListGridCtrl::OnHScroll(UINT code, UINT position, CScrollBar*) {
    if (GetFocus() != this)
        SetFocus();
    Default();
    if (!m_pLinkedList)
        return;
    if (code == SB_THUMBTRACK) {
        m_pLinkedList->RedirectHScroll(SB_THUMBTRACK, position, nullptr);
        m_pLinkedList->RedirectHScroll(SB_THUMBPOSITION, position, nullptr);
        m_pLinkedList->RedirectHScroll(SB_ENDSCROLL, 0, nullptr);
    } else {
        m_pLinkedList->RedirectHScroll(code, position, nullptr);
    }
}

void CListGridCtrl::RedirectHScroll(UINT code, UINT position, CScrollBar*) {
    if (code == SB_THUMBTRACK)
        SendMessage(LVM_SCROLL, static_cast<WPARAM>(static_cast<int>(position) - GetScrollPos(SB_HORZ)), 0);
    DefWindowProc(WM_HSCROLL, MAKEWPARAM(code, position), 0);
}

void CListGridCtrl::OnVScroll(UINT, UINT, CScrollBar*) {
    if (GetFocus() != this)
        SetFocus();
    Default();
}
