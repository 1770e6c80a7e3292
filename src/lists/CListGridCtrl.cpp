/*
 * Keeps one table of traits per column and one of trait copies per row in step with the list
 * view's real columns and rows, and gives the grid its look. Column and row changes arrive as
 * list-view messages; apart from the deletion of all rows, the handlers let the list view act
 * first through Default and adjust the tables only if it succeeded. m_ColumnTraits is indexed by
 * column, m_CellTraits by the row's lasting id, and GetTrait looks in the second before the first.
 * Visual styles are found at run time, and they decide whether the header draws the sort arrow or
 * the list supplies a bitmap that it must delete itself.
 */
#include "lists/CListGridCtrl.h"

#include "lists/ListCellMessages.h"
#include "platform/core/SystemLibrary.h"

#include <algorithm>
#include <ctime>
#include <shlwapi.h>

// Catching the LVM_ messages themselves, not just the class's own methods, keeps the trait tables
// right when a caller inserts or deletes through the plain list-view interface. The list's own
// notifications come back from the parent under WM_REFLECT_BASE, while those of the header arrive
// as plain WM_NOTIFY, because the list is the header's parent. Several header and tooltip codes
// are listed in both their A and W forms, since either may be sent.
IMPLEMENT_DYNAMIC(CListGridCtrl, CListCtrl)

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
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CListGridCtrl::CListGridCtrl() = default;

CListGridCtrl::~CListGridCtrl() {
    // Deleted with its window open, the list loses its window only after this part, and OnDestroy never runs.
    if (m_hWnd)
        releaseWindowParts();
    clearTraits();
    for (auto& [id, traits] : m_CellTraits)
        release(traits);
    m_CellTraits.clear();
}

// Cells whose trait came from ModifyCellTrait are only dropped, because the caller keeps those.
// The vector ends up empty but stays in m_CellTraits, so callers erase or replace the map entry
// themselves.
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
    // A result of -1 means the creation failed and the window is about to go, so it gets no
    // styles.
    if (result != -1)
        applyGridStyles();
    return result;
}

// May run more than once for one window, from PreSubclassWindow and again from OnCreate. The style
// bits are added to those already set, so a repeat changes nothing and styles chosen by the owner
// are kept.
void CListGridCtrl::applyGridStyles() {
    ModifyStyle(0, LVS_SHOWSELALWAYS);
    for (DWORD style : {DWORD(LVS_EX_FULLROWSELECT), DWORD(LVS_EX_HEADERDRAGDROP), DWORD(LVS_EX_GRIDLINES),
                        DWORD(LVS_EX_SUBITEMIMAGES)})
        SetExtendedStyle(GetExtendedStyle() | style);
    EnableVisualStyles(true);
    // Switches off the list view's built-in tooltip without destroying it. The window stays alive
    // until releaseWindowParts destroys it.
    if (const HWND tips = reinterpret_cast<HWND>(SendMessage(LVM_GETTOOLTIPS)))
        ::SendMessageW(tips, TTM_ACTIVATE, FALSE, 0);
}

// Visual styles. The library of visual styles is looked up by name each time and let go at once.

namespace {

using IsThemeFunction = BOOL(WINAPI*)();
using OpenThemeFunction = HANDLE(WINAPI*)(HWND, const wchar_t*);
using CloseThemeFunction = HRESULT(WINAPI*)(HANDLE);
using SetThemeFunction = HRESULT(WINAPI*)(HWND, const wchar_t*, const wchar_t*);

// Holds the library for the lifetime of the object, so a function obtained from find may be called
// only while the object exists. It must not be copied: both copies would free the same module
// handle.
struct ThemeLibrary {
    HMODULE module = loadSystemLibrary(L"UxTheme.dll");
    ~ThemeLibrary() {
        if (module)
            FreeLibrary(module);
    }
    template <class Function>
    Function find(const char* name) const {
        // Null stands for a missing library as well as a missing function, so callers need to test
        // only the pointer they get.
        return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
    }
};

// True only if three things hold: the application is themed, a theme is active, and the common
// controls library reports major version 6 or later. A missing library or function counts as no.
bool visualStylesAvailable() {
    const ThemeLibrary theme;
    const auto isAppThemed = theme.find<IsThemeFunction>("IsAppThemed");
    const auto isThemeActive = theme.find<IsThemeFunction>("IsThemeActive");
    if (!isAppThemed || !isThemeActive || !isAppThemed() || !isThemeActive())
        return false;
    const HMODULE controls = loadSystemLibrary(L"comctl32.dll");
    if (!controls)
        return false;
    bool recent = false;
    using VersionFunction = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
    if (const auto version =
            reinterpret_cast<VersionFunction>(reinterpret_cast<void*>(GetProcAddress(controls, "DllGetVersion")))) {
        DLLVERSIONINFO info{};
        // The structure is five DWORDs, 5 × 4 = 20 bytes. DllGetVersion reads this field to learn
        // which layout the caller passed, so it must be set before the call.
        info.cbSize = 20;
        recent = SUCCEEDED(version(&info)) && info.dwMajorVersion >= 6;
    }
    FreeLibrary(controls);
    return recent;
}

} // namespace

// Returns 0 when the theme was set, 1 when visual styles or the needed functions or theme data are
// not there, and otherwise the failure code of SetWindowTheme. Callers can therefore treat
// anything but 0 as not applied.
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
    // The theme data is opened only to learn whether it exists for this window, and is closed
    // again before the theme is set.
    const HANDLE data = open(m_hWnd, enable ? L"ListView" : L"");
    if (!data)
        return 1;
    close(data);
    const LRESULT result = set(m_hWnd, enable ? L"Explorer" : L"", nullptr);
    // Only a successful switch to the theme counts as using it; a successful switch away from it
    // leaves the flag false.
    m_UsingVisualStyle = enable && result == 0;
    // Double buffering is added with the theme and is not taken away again when the theme is
    // switched off.
    if (m_UsingVisualStyle)
        SetExtendedStyle(GetExtendedStyle() | LVS_EX_DOUBLEBUFFER);
    return result;
}

// Shows the arrow on one heading and removes it from the others. A column outside the header, such
// as -1, just clears the arrows. Ascending order is shown by an arrow pointing down, in both ways
// of drawing it.
void CListGridCtrl::SetSortArrow(int col, bool ascending) {
    CHeaderCtrl* const header = GetHeaderCtrl();
    if (!header)
        return;
    if (visualStylesAvailable()) {
        // Every heading is visited, not just the new one, because the column that carried the
        // arrow before is not remembered here. The format is read first so that alignment and
        // other bits survive the change.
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
    // The old bitmap goes first, even if the column turns out to be invalid, so at most one
    // heading carries a drawn arrow.
    removeSortBitmaps();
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
        // Coordinates grow downwards, so the first triangle, with its tip at (7, 9) below an edge
        // at height 6, points down, and the second, with its tip at (7, 5) above an edge at height
        // 8, points up.
        const POINT down[] = {{10, 6}, {4, 6}, {7, 9}};
        const POINT up[] = {{7, 5}, {4, 8}, {10, 8}};
        dc.Polygon(ascending ? down : up, 3);
    }
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    header->GetItem(col, &item);
    item.mask = HDI_FORMAT | HDI_BITMAP;
    item.fmt |= HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
    // Detach keeps the CBitmap destructor from deleting the picture while the heading still shows
    // it. From here on removeSortBitmaps is what frees it.
    item.hbm = static_cast<HBITMAP>(arrow.Detach());
    header->SetItem(col, &item);
}

void CListGridCtrl::removeSortBitmaps() {
    CHeaderCtrl* const header = GetHeaderCtrl();
    if (!header)
        return;
    for (int c = 0; c < header->GetItemCount(); ++c) {
        HDITEMW item{};
        item.mask = HDI_FORMAT | HDI_BITMAP;
        header->GetItem(c, &item);
        // Both flags together are the mark that SetSortArrow leaves. A heading picture that has
        // only HDF_BITMAP is left alone.
        if ((item.fmt & HDF_BITMAP) && (item.fmt & HDF_BITMAP_ON_RIGHT)) {
            if (item.hbm)
                DeleteObject(item.hbm);
            item.hbm = nullptr;
            item.fmt &= ~(HDF_BITMAP | HDF_BITMAP_ON_RIGHT);
            header->SetItem(c, &item);
        }
    }
}

// Must run while the window still exists, since the header and the tooltip are both reached
// through it. That is why OnDestroy calls it before the base class, and the destructor before
// anything else.
void CListGridCtrl::releaseWindowParts() {
    removeSortBitmaps();
    // The list view's own tooltip outlives it once it has been asked for, so it goes with the list.
    if (const HWND tips = reinterpret_cast<HWND>(SendMessage(LVM_GETTOOLTIPS)); tips && ::IsWindow(tips))
        ::DestroyWindow(tips);
}

void CListGridCtrl::OnDestroy() {
    releaseWindowParts();
    CListCtrl::OnDestroy();
}

// Traits.

int CListGridCtrl::InsertColumnTrait(int col, const wchar_t* heading, int format, int width, int subItem,
                                     CGridColumnTrait* trait) {
    // The trait enters the table before the column is inserted. OnInsertColumn then finds as many
    // traits as columns and adds no text trait of its own. Without a trait this step is skipped
    // and OnInsertColumn supplies the default.
    if (trait) {
        if (trait->GetColumnState().m_AlwaysHidden) {
            width = 0;
            trait->GetColumnState().m_Visible = false;
        }
        // A position past the end means append: column 9 in a list of three becomes 3, so that the
        // trait and the column land at the same index.
        col = std::min(col, GetColumnCount());
        InsertColumnTrait(col, trait);
    }
    const int inserted = CListCtrl::InsertColumn(col, heading, format, width, subItem);
    // The list takes ownership even when the insertion fails, so the caller must not use the trait
    // afterwards. It is searched by pointer because a negative column never put it into the table.
    if (inserted == -1 && trait) {
        const auto found = std::find(m_ColumnTraits.begin(), m_ColumnTraits.end(), trait);
        if (found != m_ColumnTraits.end())
            m_ColumnTraits.erase(found);
        delete trait;
    }
    return inserted;
}

// The plain base trait used here is one that CreateInstanceBy does not copy. Rows therefore hold
// null for this column, and GetTrait answers the column's own trait.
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

// Turns the row number, which shifts as rows come and go, into the id under which the traits are
// stored. Null means an invalid row or one without an entry. The pointer stays good until that
// row's entry is erased.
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

// The cell's own trait wins. A null entry, a row without an entry or one with too few entries
// falls back to the column's trait, so the result is null only if the column has none either.
CGridColumnTrait* CListGridCtrl::GetTrait(int row, int col) {
    if (std::vector<CellTrait>* const traits = cellTraitsOf(row))
        if (col >= 0 && col < static_cast<int>(traits->size()) && (*traits)[static_cast<size_t>(col)].trait)
            return (*traits)[static_cast<size_t>(col)].trait;
    return GetColumnTrait(col);
}

// The order of the tests matters: edit, combo and icon combo traits all derive from the text
// trait, so testing for text earlier would turn them into plain text traits. A null trait, or one
// of none of these kinds, gives null. A class derived from one of them is copied as that base. The
// caller owns the copy.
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

// Takes ownership of the new trait and deletes the old one. Rows already in the list keep the
// copies made earlier; only cells created afterwards are copied from the new trait.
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
    // Cells added to fill the gap hold null and so keep using their column's trait. With two
    // entries and column 4, the vector grows to five, and entries 2 and 3 stay null.
    if (col >= static_cast<int>(traits->size()))
        traits->resize(static_cast<size_t>(col) + 1);
    CellTrait& cell = (*traits)[static_cast<size_t>(col)];
    if (cell.owned)
        delete cell.trait;
    // Marked as not owned, so the caller must keep the trait alive as long as the cell refers to
    // it. Passing null returns the cell to its column's trait.
    cell = {trait, false};
}

void CListGridCtrl::SetColumnEditable(int col, bool editable) {
    if (CGridColumnTrait* const trait = IsValidColNumber(col) ? GetColumnTrait(col) : nullptr)
        trait->GetColumnState().m_Editable = editable;
}

// Where the cell has no trait of its own, GetTrait answers the column's, and the setting then
// applies to every cell that shares it.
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
    // Copies left under the same id are freed first, because the assignment that follows would
    // drop their pointers without deleting them.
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
    // Fewer traits than columns means the column came in without one. With three columns and three
    // traits, a plain insertion gives 3 < 4 and a text trait is added; through InsertColumnTrait
    // there are already four, and nothing is added.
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
    // The tables change only after the list view has confirmed the deletion, so a refused one
    // leaves columns and traits matched. Each row then loses its entry at the same index, which
    // moves the later ones down with their columns.
    DeleteColumnTrait(col);
    for (auto& [id, traits] : m_CellTraits)
        if (col < static_cast<int>(traits.size())) {
            if (traits[static_cast<size_t>(col)].owned)
                delete traits[static_cast<size_t>(col)].trait;
            traits.erase(traits.begin() + col);
        }
    // With the focus on column 4 of five, deleting any column leaves four, and 4 no longer names a
    // column, so the focus cell is cleared.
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
    // The id has to be read before the row is deleted, because afterwards the same number names
    // the next row or none. For an invalid row the 0 is only a filler: the deletion fails and the
    // id is not used.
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

// Runs before the list view removes the rows; the message map calls Default afterwards. No ids are
// needed, as the whole map is emptied. The column traits stay for rows inserted later.
void CListGridCtrl::OnDeleteAllItems() {
    for (auto& [id, traits] : m_CellTraits)
        release(traits);
    m_CellTraits.clear();
}
