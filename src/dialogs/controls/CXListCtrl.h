#pragma once

#include "base/Export.h"
#include "host/list/VyListElement.h"
#include "platform/windows/CommonControls.h"

/// An adapter for a report list control of a dialog whose rows are host list elements: the element gives each
/// column's text and the sort order. It subclasses nothing; every operation looks the control up in its parent.
class VY_API CXListCtrl : public CListCtrl {
public:
    CXListCtrl();
    CXListCtrl(CWnd* parent, int id, bool ownsElements);
    void init(CWnd* parent, int id, bool ownsElements);

    void addColumn(int index, CString title, int width);
    /// Column 0 appends a row for the element; another column fills that column of the last row.
    void addEntry(RizuriDA::VyListElement* element, int column);
    void addEntry(RizuriDA::VyListElement* element, CString text, int column);
    RizuriDA::VyListElement* getEntry(int row);
    void clearColumns();
    /// Deletes the rows' elements first when the list owns them.
    void clearEntries();
    void selectEntry(RizuriDA::VyListElement* element);

    /// From the owner's handler of a header click: sorts by the column, higher first on every other click.
    virtual RizuriDA::VyListElement* OnColumnClicked(NMHDR* header, LRESULT* result, int& unused);
    /// The element of the row under the cursor of the last message, or null.
    virtual RizuriDA::VyListElement* OnItemClicked(NMHDR* header, LRESULT* result, int& unused);

    /// Shared by all lists: 1 at load, its sign changes with every sort.
    static int& listSortDirection();

protected:
    HWND item() const;
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    CWnd* m_parent = nullptr;
    int m_itemId = -1;
    bool m_ownsElements = false;
};
