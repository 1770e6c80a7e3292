#pragma once

#include "base/VyDatabase.h"
#include "dialogs/DialogKeyboard.h"
#include "dialogs/frame/CXFrameDialog.h"
#include "dialogs/frame/VyDialogPageEntries.h"
#include "dialogs/tree/VyTreeControl.h"

#include <optional>

class CXFrameTreePage;

/// A frame dialog with a tree of pages on the left and the page of the selected entry on the right. It keeps the
/// expanded branches and the selected page in its window configuration. Instead of its own pages it can show a
/// foreign record tree, whose selection the derived dialog handles.
///
/// The frame owns the entries of its page database and their pages.
class VY_API CXFrameTree : public CXFrameDialog {
    DECLARE_DYNAMIC(CXFrameTree)
public:
    enum : int { DefaultTemplate = 3507, DefaultTree = 3532, DefaultPageArea = 3534 };

    CXFrameTree(int templateId, CString title);
    CXFrameTree();
    ~CXFrameTree() override;

    virtual void updateStructure();
    virtual void deletePageAtRuntime(CXFrameTreePage* page);
    virtual void treeSelected();
    virtual void treeDoubleClicked();
    virtual bool verifySelection(HTREEITEM item);
    virtual void itemSelected();
    virtual bool draggingStarted();
    virtual void draggingCancelled();
    virtual void draggingSuccessful(VyTreeNode* node, VyTreeLeaf* leaf, VyTreeNode* targetNode, VyTreeLeaf* targetLeaf);

    void resizeControls(CRect rect, int bottomReserve) override;
    void updateDialog() override;
    void initDialog() override;
    void initExtensions() override;
    void getDialog() override;
    void preDestroy() override;
    void frameExtension(CRect& frame, CRect& page) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    int Create(CWnd* parent);
    int Create(CWnd* parent, DWORD style);
    void linkToTree(int id) { m_treeId = id; }
    void linkToFrame(int id) { m_pageAreaId = id; }
    /// Shows `database` instead of the pages; not owned.
    void linkToTree(VyDatabase* database, CString rootText);
    void enableSelection(bool enable) { m_selectionEnabled = enable; }

    VyTreeNode* addNode(CString name);
    VyTreeNode* addNode(CString name, VyTreeNode* parent);
    VyTreeNode* addNode(CString name, CXFrameTreePage* parentPage);
    /// Takes the page; an empty name takes the page's title.
    void addPage(CXFrameTreePage* page, CString name);
    void addPage(CXFrameTreePage* page, VyTreeNode* parent, CString name);
    void addPage(CXFrameTreePage* page, CXFrameTreePage* parentPage, CString name);
    /// As addPage, refused when a sibling has the name already; the tree keeps its state.
    void addPageAtRuntime(CXFrameTreePage* page, CString name);
    void addPageAtRuntime(CXFrameTreePage* page, VyTreeNode* parent, CString name);
    void addPageAtRuntime(CXFrameTreePage* page, CXFrameTreePage* parentPage, CString name);
    /// Removes the entry at `path` with everything below it, and deletes their pages.
    void deletePageAtRuntime(const CString& path);
    /// Null deletes every page and entry.
    void deletePages(VyTreeNode* node);

    RizuriDA::VyListElement* getPage(const CString& path);
    CString getPageSelection();
    void selectPage(CXFrameTreePage* page);
    void selectPage(CString path);
    VyTreeControl& treeControl() { return m_tree; }
    VyDatabase& pageDatabase() { return m_pages; }
    /// The entry whose page is shown, or null.
    VyDialogPageEntry* shownEntry() const;

    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    /// A drag whose capture is taken away is cancelled.
    void OnCaptureChanged(CWnd* window);
    /// Escape cancels a drag, and so does the Cancel that the dialog makes of it.
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void selectPage(VyTreeNode* node, VyTreeLeaf* leaf);
    bool selectItem(HTREEITEM item);
    void createTree();
    void createPages(VyTreeNode* node);
    void initPages(VyTreeNode* node);
    RizuriDA::VyListElement* getFirstPage(VyTreeNode* node);
    CRect getMaxPageSize(VyTreeNode* node);
    void setMaxPageSize(CRect rect, VyTreeNode* node);
    void resizeControls(CRect rect, int bottomReserve, VyTreeNode* node);
    void saveTreeStructure();
    void saveTreeStructure(HTREEITEM item);
    void loadTreeStructure();
    VyTreeNode* searchDisplayNode(CXFrameTreePage* page, VyTreeNode* node);

    DECLARE_MESSAGE_MAP()

    VyDatabase m_pages;
    int m_treeId = -1;
    int m_pageAreaId = -1;
    VyTreeControl m_tree;
    CString m_rootText;
    HTREEITEM m_selectedItem = nullptr;
    bool m_selectionEnabled = false;
    VyDatabase* m_foreign = nullptr;
    VyDialogPageLeaf* m_selectedLeaf = nullptr;
    VyDialogPageNode* m_selectedNode = nullptr;
    bool m_dragging = false;
    HTREEITEM m_dropTarget = nullptr;
    bool m_draggingEnabled = false;
    bool m_firstUpdatePending = true;

private:
    bool m_endingDrag = false;
    /// Brings Escape to this dialog, past the dialog keys of the host's loop, while a drag holds the mouse.
    std::optional<DialogKeyboard::DragEscape> m_dragEscape;

    /// Ends a drag: dropped on its target with `drop`, else cancelled.
    void endDrag(bool drop);
    void forEachEntry(VyTreeNode* node, const std::function<void(VyDialogPageEntry&)>& action);
    void forEachEntry(const std::function<void(VyDialogPageEntry&)>& action);
    void hideShownPage();
    /// Whether the entry or anything below it shows the page shown now.
    bool holdsShownPage(VyTreeNode* node) const;
    /// Deletes the entry's pages and those below it, takes it out of the tree and rebuilds the tree in its state.
    void deleteEntryAtRuntime(VyDialogPageNode* node);
};
