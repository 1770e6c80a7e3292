#pragma once
// Binders of a dialog's list box or report list to a node of a record tree: they show the node's visible leaves.

#include "dialogs/controls/CXListBox.h"
#include "dialogs/controls/CXListCtrl.h"

class VyTreeNode;

/// The leaves as texts, or as pictures with texts.
class VY_API VyListBoxControl : public CXListBox {
public:
    /// Subclasses the dialog's item with this object.
    void linkTo(CWnd* parent, int id);
    void linkTo(VyTreeNode* node) { m_node = node; }
    void setDisplayMode(bool bitmaps, int size, bool fixedHeight);
    CXListBox* getControl();
    void displayData();

protected:
    CWnd* m_parent = nullptr;
    int m_itemId = -1;
    VyTreeNode* m_node = nullptr;
    bool m_bitmapDisplay = false;
};

/// The leaves as rows, one column for each of their texts. The item must be subclassed with this very object by
/// the caller, since the adapter subclasses nothing.
class VY_API VyListCtrlControl : public CXListCtrl {
public:
    void linkTo(CWnd* parent, int id);
    /// Removes all rows and columns when the control exists.
    void linkTo(VyTreeNode* node, int columns);
    CXListCtrl* getControl();
    void displayData();

protected:
    CWnd* m_parent = nullptr;
    int m_itemId = -1;
    VyTreeNode* m_node = nullptr;
    int m_columns = 1;
};
