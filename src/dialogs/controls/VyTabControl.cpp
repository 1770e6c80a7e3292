/*
 * Keeps dialog pages and the tabs of a tab control in step, although a page may have no tab. A
 * page gets a fixed index when it is added, while tab positions shift as tabs come and go, so the
 * code converts between the two by counting visible entries. addPage and showPage put tabs in
 * through insertTab, and selectPage swaps the page on view. linkTo has to come first, because
 * without a parent window these calls do nothing.
 */
#include "dialogs/controls/VyTabControl.h"

#include "dialogs/CXDialog.h"
#include "platform/windows/CommonControls.h"

VyPageEntry::VyPageEntry(CXDialog* page, int index) : page(page), index(index), visible(false) {}

VyPageEntry::VyPageEntry() : VyPageEntry(nullptr, 0) {}

VyPageEntry::~VyPageEntry() {
    if (!page)
        return;
    // The window goes while the page object is still whole; once CWnd's own destructor runs, the
    // overrides of derived classes are out of reach.
    if (page->GetSafeHwnd())
        page->DestroyWindow();
    delete page;
}

VyTabControl::VyTabControl() = default;

VyTabControl::~VyTabControl() = default;

void VyTabControl::linkTo(CWnd* parent, int id) {
    m_parent = parent;
    m_id = id;
}

CTabCtrl* VyTabControl::getControl() const {
    if (!m_parent || !m_parent->GetSafeHwnd())
        return nullptr;
    return static_cast<CTabCtrl*>(m_parent->GetDlgItem(m_id));
}

int VyTabControl::getLastTabIndex() const {
    int visible = 0;
    for (const VyPageEntry* entry : m_pages.all<VyPageEntry>())
        visible += entry->visible ? 1 : 0;
    return visible - 1;
}

void VyTabControl::insertTab(CTabCtrl& tabs, int position, VyPageEntry& entry) {
    const CString title = entry.page->getTitle();
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<wchar_t*>(title.GetString());
    item.lParam = entry.index;
    tabs.SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&item));
    CRect area;
    tabs.GetClientRect(area);
    // AdjustRect turns the control's client area into the part left for a page. It follows the
    // insertion because a new tab can change the room the tabs take.
    tabs.AdjustRect(false, area);
    entry.page->MoveWindow(area, true);
    entry.visible = true;
}

int VyTabControl::addPage(CXDialog* page, bool visible) {
    CTabCtrl* tabs = getControl();
    if (!page || !tabs)
        return -1;
    const int lastTab = getLastTabIndex();
    const int index = m_pages.getElements();
    page->Create(tabs, false);
    VyPageEntry* entry = m_pages.append(std::make_unique<VyPageEntry>(page, index));
    if (visible)
        insertTab(*tabs, lastTab + 1, *entry);
    return index;
}

CXDialog* VyTabControl::selectPage(int index) {
    CTabCtrl* tabs = getControl();
    if (!tabs)
        return nullptr;
    if (m_selected) {
        m_selected->page->getDialog();
        m_selected->page->ShowWindow(SW_HIDE);
    }
    // -1 goes by tab position, which skips hidden pages: with page 1 of 0, 1 and 2 hidden,
    // selected tab 1 leads to page 2.
    const int selectedTab = tabs->GetCurSel();
    int position = 0;
    int matched = -1;
    for (VyPageEntry* entry : m_pages.all<VyPageEntry>()) {
        if (!entry->visible)
            continue;
        if ((index == -1 && position == selectedTab) || index == -2 || (index >= 0 && entry->index == index)) {
            m_selected = entry;
            matched = position;
            break;
        }
        ++position;
    }
    // Without a match this is still the former page, which was hidden above and has to be shown
    // again.
    if (m_selected) {
        m_selected->page->ShowWindow(SW_SHOW);
        m_selected->page->SetFocus();
        m_selected->page->updateDialog();
    }
    if (matched >= 0)
        tabs->SetCurSel(matched);
    return m_selected ? m_selected->page : nullptr;
}

void VyTabControl::showPage(int index, bool show) {
    CTabCtrl* tabs = getControl();
    if (!tabs || m_pages.getElements() == 0)
        return;
    int visibleBefore = 0;
    for (VyPageEntry* entry : m_pages.all<VyPageEntry>()) {
        if (entry->index != index) {
            visibleBefore += entry->visible ? 1 : 0;
            continue;
        }
        if (entry->visible && !show) {
            tabs->DeleteItem(visibleBefore);
            // Cleared before selectPage(-2), which takes the first visible entry and could
            // otherwise choose this page again.
            entry->visible = false;
            if (entry == m_selected)
                selectPage(-2);
        } else if (!entry->visible && show) {
            insertTab(*tabs, visibleBefore, *entry);
        }
        tabs->Invalidate(true);
        if (m_selected)
            m_selected->page->Invalidate(true);
        return;
    }
}

CXDialog* VyTabControl::getSelectedPage(int& index) const {
    index = m_selected ? m_selected->index : -1;
    return m_selected ? m_selected->page : nullptr;
}
