#include "dialogs/controls/CXListCtrl.h"

using RizuriDA::VyListElement;

namespace {

int CALLBACK compareElements(LPARAM first, LPARAM second, LPARAM column) {
    const auto* const a = reinterpret_cast<const VyListElement*>(first);
    const auto* const b = reinterpret_cast<const VyListElement*>(second);
    if (!a || !b)
        return -1;
    const int direction = CXListCtrl::listSortDirection();
    return a->isElementHigherThan(b, static_cast<int>(column)) ? -direction : direction;
}

} // namespace

int& CXListCtrl::listSortDirection() {
    static int direction = 1;
    return direction;
}

CXListCtrl::CXListCtrl() = default;

CXListCtrl::CXListCtrl(CWnd* parent, int id, bool ownsElements) {
    init(parent, id, ownsElements);
}

void CXListCtrl::init(CWnd* parent, int id, bool ownsElements) {
    m_parent = parent;
    m_itemId = id;
    m_ownsElements = ownsElements;
}

HWND CXListCtrl::item() const {
    return m_parent ? m_parent->GetDlgItemHandle(m_itemId) : nullptr;
}

LRESULT CXListCtrl::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    const HWND control = item();
    return control ? ::SendMessageW(control, message, wParam, lParam) : 0;
}

void CXListCtrl::addColumn(int index, CString title, int width) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<wchar_t*>(title.GetString());
    send(LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

void CXListCtrl::addEntry(VyListElement* element, int column) {
    if (element)
        addEntry(element, element->getElementText(column), column);
}

void CXListCtrl::addEntry(VyListElement* element, CString text, int column) {
    if (!item())
        return;
    const auto rows = static_cast<int>(send(LVM_GETITEMCOUNT));
    LVITEMW row{};
    row.pszText = const_cast<wchar_t*>(text.GetString());
    if (column == 0) {
        row.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        row.iItem = rows;
        row.iImage = rows;
        row.lParam = reinterpret_cast<LPARAM>(element);
        send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
    } else if (rows > 0) {
        row.iSubItem = column;
        send(LVM_SETITEMTEXTW, static_cast<WPARAM>(rows - 1), reinterpret_cast<LPARAM>(&row));
    }
}

VyListElement* CXListCtrl::getEntry(int index) {
    if (index < 0 || !item())
        return nullptr;
    LVITEMW row{};
    row.mask = LVIF_PARAM;
    row.iItem = index;
    if (!send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&row)))
        return nullptr;
    return reinterpret_cast<VyListElement*>(row.lParam);
}

void CXListCtrl::clearColumns() {
    if (!item())
        return;
    while (send(LVM_DELETECOLUMN, 0)) {
    }
}

void CXListCtrl::clearEntries() {
    if (!item())
        return;
    if (m_ownsElements) {
        const auto rows = static_cast<int>(send(LVM_GETITEMCOUNT));
        for (int index = 0; index < rows; ++index)
            delete getEntry(index);
    }
    send(LVM_DELETEALLITEMS);
}

void CXListCtrl::selectEntry(VyListElement*) {}

VyListElement* CXListCtrl::OnColumnClicked(NMHDR* header, LRESULT* result, int&) {
    *result = 0;
    const int column = reinterpret_cast<const NMLISTVIEW*>(header)->iSubItem;
    send(LVM_SORTITEMS, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&compareElements));
    listSortDirection() = -listSortDirection();
    return nullptr;
}

VyListElement* CXListCtrl::OnItemClicked(NMHDR*, LRESULT* result, int&) {
    *result = 0;
    const HWND control = item();
    if (!control)
        return nullptr;
    const DWORD position = GetMessagePos();
    LVHITTESTINFO hit{};
    hit.pt = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ::ScreenToClient(control, &hit.pt);
    const auto row = static_cast<int>(::SendMessageW(control, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return getEntry(row);
}
