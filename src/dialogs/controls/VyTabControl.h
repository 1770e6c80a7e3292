#pragma once

#include "base/Export.h"
#include "host/list/VyList.h"
#include "host/list/VyListElement.h"

class CTabCtrl;
class CWnd;
class CXDialog;

/// One page of a `VyTabControl`. It owns its page: destroying the entry destroys the page's window and deletes it.
class VY_API VyPageEntry : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyPageEntry)

    /// Not visible until the tab control gives it a tab.
    VyPageEntry(CXDialog* page, int index);
    VyPageEntry();
    ~VyPageEntry() override;
    VyPageEntry(const VyPageEntry&) = delete;
    VyPageEntry& operator=(const VyPageEntry&) = delete;

    CXDialog* page;
    /// The number of pages the control held when this one was added; it never changes.
    int index;
    /// Whether the page has a tab.
    bool visible;
};

/// Dialog pages inside a tab control of a dialog. Tabs can be hidden and shown again and always stand in the order in
/// which their pages were added. It owns its pages.
class VY_API VyTabControl {
public:
    VyTabControl();
    virtual ~VyTabControl();
    // A copy would share the pages that each of them deletes.
    VyTabControl(const VyTabControl&) = delete;
    VyTabControl& operator=(const VyTabControl&) = delete;

    /// The tab control is the item `id` of `parent`, found whenever it is needed.
    void linkTo(CWnd* parent, int id);
    /// Null without a parent or without such an item.
    CTabCtrl* getControl() const;
    /// Takes the page and creates its window inside the tab control; only a visible page gets a tab. Answers the
    /// page's index, or -1 (and takes nothing) without a page or a tab control.
    int addPage(CXDialog* page, bool visible);
    /// Gives the page of that index its tab back, or takes it away; a page that loses its tab while it is selected
    /// gives way to the first visible page.
    void showPage(int index, bool show);
    /// Hides the selected page, after it has taken its values, and shows the page of that index: -1 is the page of
    /// the selected tab, -2 the first visible page. Answers the selected page; an index that matches no visible page
    /// leaves the selection as it was.
    CXDialog* selectPage(int index);
    /// Null and -1 when no page is selected.
    CXDialog* getSelectedPage(int& index) const;

protected:
    /// The number of visible pages minus 1.
    int getLastTabIndex() const;

private:
    void insertTab(CTabCtrl& tabs, int position, VyPageEntry& entry);

    CWnd* m_parent = nullptr;
    int m_id = -1;
    RizuriDA::VyList m_pages;
    VyPageEntry* m_selected = nullptr;
};
