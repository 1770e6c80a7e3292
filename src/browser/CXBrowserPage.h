#pragma once

#include "dialogs/CXPropertyPage.h"
#include "dialogs/DialogKeyboard.h"
#include "dialogs/controls/VySplitterControl.h"
#include "dialogs/tree/VyTreeControl.h"
#include "host/list/VyList.h"

#include <memory>
#include <optional>

class CXDialog;
class VyDatabase;
class VyDropTarget;

/// A tab of the browser: a page with a main and an optional sub tree of records, a context menu for each, drags of
/// tree items onto registered drop targets, and an optional modeless tools dialog.
///
/// An application's module derives its pages from this one and overrides the owner hooks, whose defaults do
/// nothing or allow. Tree notifications reach the hooks only while selection is enabled, and for a tree only while
/// its own switch is on; redisplaying a tree reaches none. The tree argument of a hook is 0 for the main tree and 1
/// for the sub tree.
class VY_API CXBrowserPage : public CXPropertyPage {
    DECLARE_DYNCREATE(CXBrowserPage)
public:
    enum : int { MainTree = 0, SubTree = 1 };

    /// The tab shows the title and, for an id above 0, that icon.
    CXBrowserPage(const CString& title, int dialogId, int iconId);
    CXBrowserPage();
    /// Closes the tools dialog first.
    ~CXBrowserPage() override;

    // Owner hooks.
    virtual void linkToSubTree(int treeId);
    virtual void updateMainTree();
    virtual void updateSubTree();
    virtual void validate(bool valid);
    /// False: no drag.
    virtual bool draggingStarted(HTREEITEM item);
    virtual void draggingCancelled();
    virtual void mouseOutsideTarget();
    /// False: the target is not taken.
    virtual bool mouseOverTarget(int targetId, HTREEITEM hitItem);
    virtual void targetSelected(int targetId);
    /// Before the tree's pop-up is shown, to enable, check or rename its items.
    virtual void setContextState(int tree, CMenu* menu);
    virtual void pageSelected(bool selected);
    virtual void treeSelected(int tree);
    virtual void treeDoubleClicked(int tree);
    /// False: the item is not added to the tree's selection.
    virtual bool verifySelection(int tree, HTREEITEM item);
    virtual void itemSelected(int tree);
    /// The splitter was moved by `distance` pixels; `id` is the notification's first message parameter.
    virtual void doResize(int distance, UINT_PTR id);
    /// Makes the tools dialog; null: none.
    virtual CXDialog* newBrowserTools();

    // The property page's protocol.
    void initDialog() override;
    void getDialog() override;
    void updateDialog() override;
    void closeDialog(bool ok) override;
    void showSubs(int command) override;
    void preKillActive() override;
    void preSetActive() override;
    void postSetActive() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// Binds the main tree to that control of the page and loads the menu whose pop-ups 0 and 1 serve the trees.
    void linkToMainTree(int treeId, int menuId);
    void linkToMainTree(VyDatabase* database, CString rootText, bool showLeaves, bool expandAll);
    void linkToSubTree(VyDatabase* database, CString rootText, bool showLeaves, bool expandAll);
    void setDefaultIcon(int id);
    void setMainRootIcon(int id) { m_mainTree.setRootIcon(id); }
    void setSubRootIcon(int id) { m_subTree.setRootIcon(id); }
    void enableSelection(bool enable) { m_selectionEnabled = enable; }
    void enableMainSelection(bool enable) { m_mainSelectionEnabled = enable; }
    void enableSubSelection(bool enable) { m_subSelectionEnabled = enable; }
    bool getMainSelection(bool& rootSelected, VyTreeNode*& node, VyTreeLeaf*& leaf);
    bool getSubSelection(bool& rootSelected, VyTreeNode*& node, VyTreeLeaf*& leaf);
    bool getNextMainSelection(bool& rootSelected, VyTreeNode*& node, VyTreeLeaf*& leaf, int restart);
    bool getNextSubSelection(bool& rootSelected, VyTreeNode*& node, VyTreeLeaf*& leaf, int restart);
    /// The item's data in the active tree; the int plays no part.
    bool getSelectionItemData(int tree, HTREEITEM item, UINT_PTR& data);
    /// The item's data in the tree of the current drop target, which must be a tree target.
    bool getDropItemData(HTREEITEM item, UINT_PTR& data);
    // Drop targets, in the order of the hit test. A target equal to one registered is dropped.
    void addTreeDropTarget(int id, CWnd* window, int controlId);
    void addButtonDropTarget(int id, CWnd* window, int controlId);
    void addAreaDropTarget(int id, CWnd* window, CRect screenRect);
    void addOutsideDropTarget(int id, int controlId);
    /// 0 when the tools are open already, else 1.
    int openBrowserTools();
    void closeBrowserTools();

    VyTreeControl& mainTree() { return m_mainTree; }
    VyTreeControl& subTree() { return m_subTree; }
    int getActiveTree() const { return m_activeTree; }
    HTREEITEM getCurrentMainItem() const { return m_currentMainItem; }
    HTREEITEM getCurrentSubItem() const { return m_currentSubItem; }
    CXDialog* getBrowserTools() const { return m_browserTools.get(); }
    bool isDragging() const { return m_dragging; }
    const CString& getTitle() const { return m_title; }

    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnContextMenu(CWnd* window, CPoint point);
    /// A drag whose capture is taken away is cancelled.
    void OnCaptureChanged(CWnd* window);
    /// Escape cancels a drag.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    DECLARE_MESSAGE_MAP()

    /// Finds the first registered target under the screen point; it becomes the current one.
    bool checkDropTarget(CPoint screenPoint);
    /// Adds the item to the tree's selection as a click would; the answer of `verifySelection`.
    bool selectItem(int tree, HTREEITEM item);
    void beginDrag(int tree, const NMTREEVIEWW& notification);
    /// Ends the image drag and the capture; with `drop` the current target, if any, is chosen, else the drag is
    /// cancelled.
    void endDrag(bool drop);
    void addDropTarget(int id, int kind, CWnd* window, int controlId, const CRect& rect);
    VyTreeControl& treeOf(int tree) { return tree == SubTree ? m_subTree : m_mainTree; }
    HTREEITEM& currentItemOf(int tree) { return tree == SubTree ? m_currentSubItem : m_currentMainItem; }
    /// The control of a target: the window's item with its id, the page's when the window is null.
    CWnd* targetControl(const VyDropTarget& target);

    std::unique_ptr<CXDialog> m_browserTools;
    int m_mainTreeId = -1;
    VyTreeControl m_mainTree;
    CString m_mainRootText;
    int m_subTreeId = -1;
    VyTreeControl m_subTree;
    VySplitterControl m_splitter;
    CString m_subRootText;
    CMenu m_contextMenu;
    CString m_title;
    int m_activeTree = MainTree;
    HTREEITEM m_currentMainItem = nullptr;
    bool m_selectionEnabled = true;
    bool m_mainSelectionEnabled = false;
    bool m_mainShowLeaves = true;
    bool m_mainExpandAll = false;
    HTREEITEM m_currentSubItem = nullptr;
    bool m_subSelectionEnabled = false;
    bool m_subShowLeaves = true;
    bool m_subExpandAll = false;
    CString m_toolsPositionKey;
    std::unique_ptr<CImageList> m_dragImage;
    bool m_dragging = false;
    HTREEITEM m_hitItem = nullptr;
    RizuriDA::VyList m_dropTargets; ///< Of VyDropTarget, owned.
    VyDropTarget* m_currentTarget = nullptr;

private:
    HICON m_tabIcon = nullptr;
    /// The tree that shows a drop highlight of this page's drag, and whether a drag is being ended.
    HWND m_dropHighlightTree = nullptr;
    bool m_endingDrag = false;
    /// Brings Escape to this page, past the dialog keys of the host's loop, while a drag holds the mouse.
    std::optional<DialogKeyboard::DragEscape> m_dragEscape;

    /// Moves the drop highlight onto the item of that tree; a null tree takes it away.
    void showDropHighlight(CWnd* tree, HTREEITEM item);
};
