#pragma once
// Shows a record tree in a tree-view item of a dialog.

#include "base/Export.h"
#include "host/list/VyList.h"
#include "platform/core/Collections.h"
#include "platform/windows/CommonControls.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

class CWnd;
class VyDatabase;

/// Takes the drop highlight off every item of the tree view.
VY_API void clearDropHighlight(HWND tree);

class VyItemEntry;
class VyTreeLeaf;
class VyTreeNode;

/// A controller without a window of its own, bound to a tree-view item of an owner window and to a record tree. It
/// fills the view from the tree, leaving out hidden records, and keeps the expanded branches across rebuilds; it maps
/// items to records and back, finds items by "/"-separated paths, keeps a selection by the click rules of plain, Ctrl
/// and Shift clicks, and carries a drag that the owner drives from its own mouse messages. The owner forwards the
/// view's notifications; the controller handles no message itself.
///
/// Items hold the addresses of the records they show, so the owner rebuilds after it changes or deletes records. A
/// missing owner, view, item, record or tree makes an operation do nothing and answer null, false or an empty text.
class VY_API VyTreeControl {
public:
    VyTreeControl();
    /// Frees the selection, the image list and the maps; the tree and the owner are not owned.
    ~VyTreeControl();
    VyTreeControl(const VyTreeControl&) = delete;
    VyTreeControl& operator=(const VyTreeControl&) = delete;

    void linkTo(CWnd* owner, int id);
    /// Clears the selection; nothing is shown until `displayData`.
    void linkTo(VyDatabase* database);
    /// The owner's item with the id, or null.
    CTreeCtrl* getControl() const;
    /// With a default icon, an icon that cannot be loaded shows the first icon of the list instead of none.
    void setDefaultIcon(int id);
    void setRootIcon(int id);
    void enableDragging(bool enable);

    /// Rebuilds the whole view. With a root text the records hang below one item of that text.
    void displayData(CString rootText, bool showLeaves, bool expandAll);

    // Selection. The setTo operations answer the item that ends up selected, or null.
    void addSelection();
    /// Applies the click rules with the keys that are down now. True when the item ends up selected.
    bool addSelection(HTREEITEM item);
    void clearSelection();
    int getSelectionCount() const;
    bool hasSelection(HTREEITEM item);
    /// The record of the first selected item; for the root item both are null.
    bool getFirstSelection(bool& isRoot, VyTreeNode*& node, VyTreeLeaf*& leaf);
    /// A non-zero `restart` begins again at the first.
    bool getNextSelection(bool& isRoot, VyTreeNode*& node, VyTreeLeaf*& leaf, int restart);
    HTREEITEM setToEntry(RizuriDA::VyListElement* element);
    HTREEITEM setToItem(HTREEITEM item);
    HTREEITEM setToPath(const CString& path);
    HTREEITEM setToRoot();
    HTREEITEM setToSelection();

    // Lookups.
    /// True when the data is not 0, or when the item is the first top-level item.
    bool getItemData(HTREEITEM item, unsigned __int64& data);
    bool getEntryFromItem(HTREEITEM item, RizuriDA::VyListElement*& element);
    HTREEITEM getItemFromEntry(RizuriDA::VyListElement* element);
    /// Texts of the items joined by "/", without the first top-level item.
    HTREEITEM getItemFromPath(const CString& path);
    CString getPathFromItem(HTREEITEM item);

    /// What one request tells of an item. The view searches all its items for each handle that it is given, so a
    /// walk over the view asks once for each item.
    struct ItemState {
        bool expanded = false;
        bool hasChildren = false;
        CString text;
    };
    /// False when the view does not know the item.
    static bool readItemState(CTreeCtrl& control, HTREEITEM item, ItemState& state);

    // Looks of an item. Colours and fonts take effect only on a CXTreeCtrl, until the next rebuild.
    void setItemBold(HTREEITEM item, bool bold);
    void setItemColor(HTREEITEM item, COLORREF color);
    void setItemFont(HTREEITEM item, LOGFONTW& font);

    // Texts of the caret item, for the application's modules.
    CString GetSelectedText();
    CString GetSelectedTextOfParent();
    HTREEITEM InsertText(CString text, HTREEITEM parent, HTREEITEM after);
    void ReplaceSelectedItemWith(CString text);

    // Dragging, from the owner's begin-drag notification, mouse moves and button release.
    HTREEITEM startDragging(NMHDR* notification);
    /// `point` is in the owner's client coordinates. Answers the item under it.
    HTREEITEM doDragging(CPoint point);
    /// The dragged and the target records; the records are not moved.
    bool endDragging(VyTreeNode*& node, VyTreeLeaf*& leaf, VyTreeNode*& targetNode, VyTreeLeaf*& targetLeaf);

private:
    void displayNode(CTreeCtrl* control, HTREEITEM parent, VyTreeNode* node, bool showLeaves, bool expandAll);
    void displayLeaf(CTreeCtrl* control, HTREEITEM parent, VyTreeLeaf* leaf);
    void getExpandedItems(CTreeCtrl* control, CStringList& list, HTREEITEM item, CString prefix);
    int mapImageHandle(int id);
    HTREEITEM getItemFromData(unsigned __int64 data);
    HTREEITEM getItemFromData(HTREEITEM item, unsigned __int64 data);
    HTREEITEM getItemFromPath(HTREEITEM item, const CString& path);
    bool getListElementFromData(unsigned __int64& data, RizuriDA::VyListElement*& element);
    VyItemEntry* getSelection(HTREEITEM item);
    VyItemEntry* getFirstSelection();
    void setItemSelected(HTREEITEM item, bool selected);
    void setSelection(bool selected);
    void setVisible(HTREEITEM item);

    HTREEITEM insertRecordItem(CTreeCtrl* control, HTREEITEM parent, const CString& text, const void* record, int image,
                               bool bold);
    void setColour(CTreeCtrl* control, HTREEITEM item, COLORREF colour);
    bool recordOf(HTREEITEM item, bool& isRoot, VyTreeNode*& node, VyTreeLeaf*& leaf);
    void appendEntry(HTREEITEM item);
    void selectRange(CTreeCtrl* control, HTREEITEM item);
    void releaseImageList(CTreeCtrl* control);

    CWnd* m_owner = nullptr;
    int m_id = -1;
    VyDatabase* m_database = nullptr;
    RizuriDA::VyList m_selection;
    CStringList m_expandedPaths;
    std::unordered_map<unsigned __int64, RizuriDA::VyListElement*> m_records;
    HTREEITEM m_anchor = nullptr;
    HTREEITEM m_rangeEnd = nullptr;
    bool m_rootSelected = false;
    CImageList m_imageList;
    std::unordered_map<int, int> m_icons;
    int m_defaultIcon = -1;
    int m_rootIcon = -1;
    bool m_imageListCreated = false;
    bool m_draggingEnabled = false;
    bool m_dragging = false;
    std::unique_ptr<CImageList> m_dragImage;
    HTREEITEM m_dropTarget = nullptr;
    // The expanded paths again, for lookups during a rebuild.
    std::unordered_set<std::wstring> m_expandedLookup;
};
