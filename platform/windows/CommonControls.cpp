#include "platform/windows/CommonControls.h"

#include "platform/core/ExtensionModule.h"
#include "platform/windows/WindowInternals.h"

#define VY_IMPLEMENT_CONTROL(Class)                                                                                    \
    IMPLEMENT_DYNAMIC(Class, CWnd)                                                                                     \
    Class* Class::FromHandle(HWND window) {                                                                            \
        return windowOfClass<Class>(window);                                                                           \
    }

VY_IMPLEMENT_CONTROL(CHeaderCtrl)
VY_IMPLEMENT_CONTROL(CListCtrl)
VY_IMPLEMENT_CONTROL(CTreeCtrl)
VY_IMPLEMENT_CONTROL(CTabCtrl)
VY_IMPLEMENT_CONTROL(CToolTipCtrl)

namespace {

template <class Handle>
WPARAM asWParam(Handle handle) {
    return reinterpret_cast<WPARAM>(handle);
}

template <class Handle>
LPARAM asLParam(Handle handle) {
    return reinterpret_cast<LPARAM>(handle);
}

/// The text of an item, read through a buffer that grows until the text fits.
template <class Read>
CString readGrowing(Read read) {
    for (int size = 256;; size *= 4) {
        std::vector<wchar_t> buffer(static_cast<size_t>(size), L'\0');
        const int length = read(buffer.data(), size);
        if (length < size - 1 || size >= (1 << 20))
            return CString(buffer.data());
    }
}

} // namespace

// Image lists.

CImageList::~CImageList() {
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST list) {
    if (!list)
        return nullptr;
    static TemporaryMap<HIMAGELIST, CImageList> map([](CImageList& wrapper) { wrapper.Detach(); });
    return map.wrapperOf(list, [list] {
        auto wrapper = std::make_unique<CImageList>();
        wrapper->m_hImageList = list;
        return wrapper;
    });
}

bool CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    return Attach(ImageList_Create(cx, cy, flags, initial, grow));
}

bool CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
    const wchar_t* const name = MAKEINTRESOURCEW(bitmapId);
    return Attach(ImageList_LoadImageW(AfxFindResourceHandle(name, RT_BITMAP), name, cx, grow, mask, IMAGE_BITMAP,
                                       LR_CREATEDIBSECTION));
}

bool CImageList::Attach(HIMAGELIST list) {
    if (m_hImageList || !list)
        return false;
    m_hImageList = list;
    return true;
}

HIMAGELIST CImageList::Detach() {
    return std::exchange(m_hImageList, nullptr);
}

bool CImageList::DeleteImageList() {
    return m_hImageList && ImageList_Destroy(std::exchange(m_hImageList, nullptr));
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
    return m_hImageList && bitmap ? ImageList_Add(m_hImageList, *bitmap, mask ? HBITMAP(*mask) : nullptr) : -1;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    return m_hImageList && bitmap ? ImageList_AddMasked(m_hImageList, *bitmap, mask) : -1;
}

int CImageList::Add(HICON icon) {
    return m_hImageList ? ImageList_ReplaceIcon(m_hImageList, -1, icon) : -1;
}

bool CImageList::Replace(int image, CBitmap* bitmap, CBitmap* mask) {
    return m_hImageList && bitmap && ImageList_Replace(m_hImageList, image, *bitmap, mask ? HBITMAP(*mask) : nullptr);
}

int CImageList::Replace(int image, HICON icon) {
    return m_hImageList ? ImageList_ReplaceIcon(m_hImageList, image, icon) : -1;
}

bool CImageList::Remove(int image) {
    return m_hImageList && ImageList_Remove(m_hImageList, image);
}

int CImageList::GetImageCount() const {
    return m_hImageList ? ImageList_GetImageCount(m_hImageList) : 0;
}

bool CImageList::GetImageInfo(int image, IMAGEINFO* info) const {
    return m_hImageList && ImageList_GetImageInfo(m_hImageList, image, info);
}

bool CImageList::GetIconSize(int& cx, int& cy) const {
    cx = cy = 0;
    return m_hImageList && ImageList_GetIconSize(m_hImageList, &cx, &cy);
}

COLORREF CImageList::SetBkColor(COLORREF colour) {
    return m_hImageList ? ImageList_SetBkColor(m_hImageList, colour) : CLR_NONE;
}

bool CImageList::Draw(CDC* dc, int image, POINT point, UINT style) {
    return m_hImageList && dc && ImageList_Draw(m_hImageList, image, dc->m_hDC, point.x, point.y, style);
}

// Headers.

int CHeaderCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(HDM_GETITEMCOUNT));
}

bool CHeaderCtrl::GetItem(int index, HDITEMW* item) const {
    return SendMessage(HDM_GETITEMW, static_cast<WPARAM>(index), asLParam(item)) != 0;
}

bool CHeaderCtrl::SetItem(int index, HDITEMW* item) {
    return SendMessage(HDM_SETITEMW, static_cast<WPARAM>(index), asLParam(item)) != 0;
}

bool CHeaderCtrl::GetItemRect(int index, RECT* rect) const {
    return SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(index), asLParam(rect)) != 0;
}

// List views.

bool CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_LISTVIEWW, nullptr, style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width, int subItem) {
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT | LVCF_FMT;
    info.fmt = format;
    info.pszText = const_cast<wchar_t*>(heading ? heading : L"");
    if (width != -1) {
        info.mask |= LVCF_WIDTH;
        info.cx = width;
    }
    if (subItem != -1) {
        info.mask |= LVCF_SUBITEM;
        info.iSubItem = subItem;
    }
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), asLParam(&info)));
}

bool CListCtrl::DeleteColumn(int column) {
    return SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(column)) != 0;
}

int CListCtrl::GetColumnWidth(int column) const {
    return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column)));
}

bool CListCtrl::SetColumnWidth(int column, int width) {
    return SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)) != 0;
}

bool CListCtrl::GetColumn(int column, LVCOLUMNW* info) const {
    return SendMessage(LVM_GETCOLUMNW, static_cast<WPARAM>(column), asLParam(info)) != 0;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    return CHeaderCtrl::FromHandle(reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)));
}

int CListCtrl::InsertItem(int index, const wchar_t* text) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<wchar_t*>(text ? text : L"");
    return InsertItem(&item);
}

int CListCtrl::InsertItem(int index, const wchar_t* text, int image) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index;
    item.iImage = image;
    item.pszText = const_cast<wchar_t*>(text ? text : L"");
    return InsertItem(&item);
}

int CListCtrl::InsertItem(const LVITEMW* item) {
    return m_hWnd ? static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, asLParam(item))) : -1;
}

bool CListCtrl::DeleteItem(int index) {
    return SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(index)) != 0;
}

bool CListCtrl::DeleteAllItems() {
    return SendMessage(LVM_DELETEALLITEMS) != 0;
}

int CListCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(LVM_GETITEMCOUNT));
}

bool CListCtrl::SetItemText(int index, int subItem, const wchar_t* text) {
    LVITEMW item{};
    item.iSubItem = subItem;
    item.pszText = const_cast<wchar_t*>(text ? text : L"");
    return SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(index), asLParam(&item)) != 0;
}

CString CListCtrl::GetItemText(int index, int subItem) const {
    if (!m_hWnd)
        return {};
    return readGrowing([&](wchar_t* buffer, int size) {
        LVITEMW item{};
        item.iSubItem = subItem;
        item.pszText = buffer;
        item.cchTextMax = size;
        return static_cast<int>(SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(index), asLParam(&item)));
    });
}

bool CListCtrl::SetItem(const LVITEMW* item) {
    return SendMessage(LVM_SETITEMW, 0, asLParam(item)) != 0;
}

bool CListCtrl::GetItem(LVITEMW* item) const {
    return SendMessage(LVM_GETITEMW, 0, asLParam(item)) != 0;
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

bool CListCtrl::SetItemData(int index, DWORD_PTR data) {
    LVITEMW item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    item.lParam = static_cast<LPARAM>(data);
    return SetItem(&item);
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(index), mask));
}

bool CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = mask;
    return SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(index), asLParam(&item)) != 0;
}

int CListCtrl::GetNextItem(int index, int flags) const {
    return m_hWnd ? static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(index), flags)) : -1;
}

UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT));
}

bool CListCtrl::EnsureVisible(int index, bool partialOk) {
    return SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), partialOk) != 0;
}

bool CListCtrl::GetItemRect(int index, RECT* rect, UINT code) const {
    rect->left = static_cast<LONG>(code);
    return SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(index), asLParam(rect)) != 0;
}

bool CListCtrl::GetSubItemRect(int index, int subItem, int area, RECT* rect) const {
    rect->top = subItem;
    rect->left = area;
    return SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), asLParam(rect)) != 0;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info{};
    info.pt = point;
    const int index = m_hWnd ? static_cast<int>(SendMessage(LVM_HITTEST, 0, asLParam(&info))) : -1;
    if (flags)
        *flags = info.flags;
    return index;
}

DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style));
}

CImageList* CListCtrl::SetImageList(CImageList* list, int type) {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(type), asLParam(list ? list->m_hImageList : nullptr))));
}

CImageList* CListCtrl::GetImageList(int type) const {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(type))));
}

int CListCtrl::GetTopIndex() const {
    return static_cast<int>(SendMessage(LVM_GETTOPINDEX));
}

bool CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
    return SendMessage(LVM_SORTITEMS, data, reinterpret_cast<LPARAM>(compare)) != 0;
}

COLORREF CListCtrl::SetTextColor(COLORREF colour) {
    return static_cast<COLORREF>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(colour)));
}

COLORREF CListCtrl::SetTextBkColor(COLORREF colour) {
    return static_cast<COLORREF>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(colour)));
}

COLORREF CListCtrl::SetBkColor(COLORREF colour) {
    return static_cast<COLORREF>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour)));
}

// Tree views.

bool CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TREEVIEWW, nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCTW* insert) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, asLParam(insert)));
}

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, const wchar_t* text, int image, int selectedImage, UINT state,
                                UINT stateMask, LPARAM data, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = mask;
    insert.item.pszText = const_cast<wchar_t*>(text ? text : L"");
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.state = state;
    insert.item.stateMask = stateMask;
    insert.item.lParam = data;
    return InsertItem(&insert);
}

bool CTreeCtrl::DeleteItem(HTREEITEM item) {
    return SendMessage(TVM_DELETEITEM, 0, asLParam(item)) != 0;
}

bool CTreeCtrl::DeleteAllItems() {
    return DeleteItem(TVI_ROOT);
}

UINT CTreeCtrl::GetCount() const {
    return static_cast<UINT>(SendMessage(TVM_GETCOUNT));
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, code, asLParam(item)));
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    return GetNextItem(nullptr, TVGN_ROOT);
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    return GetNextItem(item, TVGN_CHILD);
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    return GetNextItem(item, TVGN_NEXT);
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    return GetNextItem(item, TVGN_PARENT);
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const {
    return GetNextItem(nullptr, TVGN_FIRSTVISIBLE);
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
    return GetNextItem(item, TVGN_NEXTVISIBLE);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    return GetNextItem(nullptr, TVGN_CARET);
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const {
    return GetNextItem(nullptr, TVGN_DROPHILITE);
}

bool CTreeCtrl::SelectItem(HTREEITEM item) {
    return SendMessage(TVM_SELECTITEM, TVGN_CARET, asLParam(item)) != 0;
}

bool CTreeCtrl::SelectDropTarget(HTREEITEM item) {
    return SendMessage(TVM_SELECTITEM, TVGN_DROPHILITE, asLParam(item)) != 0;
}

bool CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    return SendMessage(TVM_EXPAND, code, asLParam(item)) != 0;
}

bool CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    TVITEMW info{};
    info.mask = TVIF_CHILDREN | TVIF_HANDLE;
    info.hItem = item;
    return GetItem(&info) && info.cChildren != 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    if (!m_hWnd || !item)
        return {};
    return readGrowing([&](wchar_t* buffer, int size) {
        TVITEMW info{};
        info.mask = TVIF_TEXT | TVIF_HANDLE;
        info.hItem = item;
        info.pszText = buffer;
        info.cchTextMax = size;
        GetItem(&info);
        return lstrlenW(buffer);
    });
}

bool CTreeCtrl::SetItemText(HTREEITEM item, const wchar_t* text) {
    TVITEMW info{};
    info.mask = TVIF_TEXT | TVIF_HANDLE;
    info.hItem = item;
    info.pszText = const_cast<wchar_t*>(text ? text : L"");
    return SetItem(&info);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEMW info{};
    info.mask = TVIF_PARAM | TVIF_HANDLE;
    info.hItem = item;
    return GetItem(&info) ? static_cast<DWORD_PTR>(info.lParam) : 0;
}

bool CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEMW info{};
    info.mask = TVIF_PARAM | TVIF_HANDLE;
    info.hItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return SetItem(&info);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, asWParam(item), mask));
}

bool CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TVITEMW info{};
    info.mask = TVIF_STATE | TVIF_HANDLE;
    info.hItem = item;
    info.state = state;
    info.stateMask = mask;
    return SetItem(&info);
}

bool CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    TVITEMW info{};
    info.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    info.hItem = item;
    const bool found = GetItem(&info);
    image = found ? info.iImage : 0;
    selectedImage = found ? info.iSelectedImage : 0;
    return found;
}

bool CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    TVITEMW info{};
    info.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    info.hItem = item;
    info.iImage = image;
    info.iSelectedImage = selectedImage;
    return SetItem(&info);
}

bool CTreeCtrl::GetItem(TVITEMW* item) const {
    return SendMessage(TVM_GETITEMW, 0, asLParam(item)) != 0;
}

bool CTreeCtrl::SetItem(TVITEMW* item) {
    return SendMessage(TVM_SETITEMW, 0, asLParam(item)) != 0;
}

bool CTreeCtrl::GetItemRect(HTREEITEM item, RECT* rect, bool textOnly) const {
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    return SendMessage(TVM_GETITEMRECT, textOnly, asLParam(rect)) != 0;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO info{};
    info.pt = point;
    const auto item = reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, asLParam(&info)));
    if (flags)
        *flags = info.flags;
    return item;
}

bool CTreeCtrl::EnsureVisible(HTREEITEM item) {
    return SendMessage(TVM_ENSUREVISIBLE, 0, asLParam(item)) != 0;
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int type) {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(type), asLParam(list ? list->m_hImageList : nullptr))));
}

CImageList* CTreeCtrl::GetImageList(int type) const {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, static_cast<WPARAM>(type))));
}

COLORREF CTreeCtrl::SetTextColor(COLORREF colour) {
    return static_cast<COLORREF>(SendMessage(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(colour)));
}

COLORREF CTreeCtrl::SetBkColor(COLORREF colour) {
    return static_cast<COLORREF>(SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(colour)));
}

COLORREF CTreeCtrl::GetTextColor() const {
    return static_cast<COLORREF>(SendMessage(TVM_GETTEXTCOLOR));
}

COLORREF CTreeCtrl::GetBkColor() const {
    return static_cast<COLORREF>(SendMessage(TVM_GETBKCOLOR));
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item) {
    const auto list = reinterpret_cast<HIMAGELIST>(SendMessage(TVM_CREATEDRAGIMAGE, 0, asLParam(item)));
    if (!list)
        return nullptr;
    auto* const owned = new CImageList;
    owned->Attach(list);
    return owned;
}

// Tabs.

bool CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(WC_TABCONTROLW, nullptr, style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, const wchar_t* text, int image) {
    TCITEMW item{};
    item.mask = TCIF_TEXT | (image >= 0 ? TCIF_IMAGE : 0);
    item.pszText = const_cast<wchar_t*>(text ? text : L"");
    item.iImage = image;
    return m_hWnd ? static_cast<LONG>(SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(index), asLParam(&item))) : -1;
}

bool CTabCtrl::DeleteItem(int index) {
    return SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(index)) != 0;
}

bool CTabCtrl::DeleteAllItems() {
    return SendMessage(TCM_DELETEALLITEMS) != 0;
}

int CTabCtrl::GetItemCount() const {
    return static_cast<int>(SendMessage(TCM_GETITEMCOUNT));
}

int CTabCtrl::GetCurSel() const {
    return m_hWnd ? static_cast<int>(SendMessage(TCM_GETCURSEL)) : -1;
}

int CTabCtrl::SetCurSel(int index) {
    return m_hWnd ? static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(index))) : -1;
}

bool CTabCtrl::GetItem(int index, TCITEMW* item) const {
    return SendMessage(TCM_GETITEMW, static_cast<WPARAM>(index), asLParam(item)) != 0;
}

bool CTabCtrl::SetItem(int index, TCITEMW* item) {
    return SendMessage(TCM_SETITEMW, static_cast<WPARAM>(index), asLParam(item)) != 0;
}

bool CTabCtrl::GetItemRect(int index, RECT* rect) const {
    return SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(index), asLParam(rect)) != 0;
}

void CTabCtrl::AdjustRect(bool larger, RECT* rect) {
    SendMessage(TCM_ADJUSTRECT, larger, asLParam(rect));
}

int CTabCtrl::HitTest(TCHITTESTINFO* info) const {
    return m_hWnd ? static_cast<int>(SendMessage(TCM_HITTEST, 0, asLParam(info))) : -1;
}

CImageList* CTabCtrl::SetImageList(CImageList* list) {
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(TCM_SETIMAGELIST, 0, asLParam(list ? list->m_hImageList : nullptr))));
}

// Tooltips.

namespace {

TTTOOLINFOW toolFor(const CWnd* control) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = control ? ::GetParent(control->m_hWnd) : nullptr;
    info.uId = reinterpret_cast<UINT_PTR>(control ? control->m_hWnd : nullptr);
    info.hinst = AfxGetInstanceHandle();
    return info;
}

} // namespace

bool CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->m_hWnd : nullptr, nullptr);
}

bool CToolTipCtrl::AddTool(CWnd* control, const wchar_t* text) {
    if (!control || !control->m_hWnd)
        return false;
    TTTOOLINFOW info = toolFor(control);
    info.lpszText = const_cast<wchar_t*>(text ? text : LPSTR_TEXTCALLBACKW);
    return AddTool(&info);
}

bool CToolTipCtrl::AddTool(const TTTOOLINFOW* info) {
    return SendMessage(TTM_ADDTOOLW, 0, asLParam(info)) != 0;
}

void CToolTipCtrl::UpdateTipText(const wchar_t* text, CWnd* control) {
    TTTOOLINFOW info = toolFor(control);
    info.lpszText = const_cast<wchar_t*>(text ? text : L"");
    SendMessage(TTM_UPDATETIPTEXTW, 0, asLParam(&info));
}

CString CToolTipCtrl::GetText(CWnd* control) const {
    // The control copies without a size, so the buffer has the largest size a tip can have.
    std::array<wchar_t, 1024> buffer{};
    TTTOOLINFOW info = toolFor(control);
    info.lpszText = buffer.data();
    SendMessage(TTM_GETTEXTW, buffer.size(), asLParam(&info));
    buffer.back() = L'\0';
    return CString(buffer.data());
}

void CToolTipCtrl::RelayEvent(MSG* message) {
    if (m_hWnd)
        SendMessage(TTM_RELAYEVENT, 0, asLParam(message));
}

int CToolTipCtrl::SetMaxTipWidth(int width) {
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width));
}

void CToolTipCtrl::SetDelayTime(UINT which, int milliseconds) {
    SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(milliseconds, 0));
}

int CToolTipCtrl::GetDelayTime(DWORD which) const {
    return static_cast<int>(SendMessage(TTM_GETDELAYTIME, which));
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT));
}
