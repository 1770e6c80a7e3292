#include "dialogs/controls/VyListBinders.h"

#include "base/VyTreeLeaf.h"
#include "base/VyTreeNode.h"

namespace {

constexpr int LinkedItemSize = 100;

/// The node's leaves that are not hidden, in order.
template <class Visit>
void forEachVisibleLeaf(VyTreeNode& node, Visit visit) {
    VyTreeLeaf* leaf = nullptr;
    for (bool more = node.nextLeaf(leaf, 1); more; more = node.nextLeaf(leaf, 0)) {
        if (!leaf->isHidden())
            visit(*leaf);
    }
}

} // namespace

void VyListBoxControl::linkTo(CWnd* parent, int id) {
    m_parent = parent;
    m_itemId = id;
    init(static_cast<unsigned>(id), parent);
    setFixedHeight(false, LinkedItemSize, LinkedItemSize);
}

void VyListBoxControl::setDisplayMode(bool bitmaps, int size, bool fixedHeight) {
    m_bitmapDisplay = bitmaps;
    enableBitmapMode(bitmaps);
    setFixedHeight(fixedHeight, size, size);
}

CXListBox* VyListBoxControl::getControl() {
    if (!m_parent)
        return nullptr;
    CWnd* const item = CWnd::FromHandlePermanent(m_parent->GetDlgItemHandle(m_itemId));
    return dynamic_cast<CXListBox*>(item);
}

void VyListBoxControl::displayData() {
    CXListBox* const box = getControl();
    if (!box || !m_node)
        return;
    box->ResetContent();
    forEachVisibleLeaf(*m_node, [&](VyTreeLeaf& leaf) {
        CBitmap* const bitmap = m_bitmapDisplay ? leaf.getTreeBitmap() : nullptr;
        if (bitmap)
            box->addBitmap(bitmap, leaf.getTreeName());
        else
            box->AddString(leaf.getTreeName());
    });
}

void VyListCtrlControl::linkTo(CWnd* parent, int id) {
    m_parent = parent;
    m_itemId = id;
    init(parent, id, false);
}

void VyListCtrlControl::linkTo(VyTreeNode* node, int columns) {
    m_node = node;
    m_columns = columns;
    if (getControl()) {
        clearEntries();
        clearColumns();
    }
}

CXListCtrl* VyListCtrlControl::getControl() {
    if (!m_parent)
        return nullptr;
    return dynamic_cast<CXListCtrl*>(CWnd::FromHandlePermanent(m_parent->GetDlgItemHandle(m_itemId)));
}

void VyListCtrlControl::displayData() {
    CXListCtrl* const list = getControl();
    if (!list || !m_node)
        return;
    list->clearEntries();
    forEachVisibleLeaf(*m_node, [&](VyTreeLeaf& leaf) {
        for (int column = 0; column < m_columns; ++column)
            list->addEntry(&leaf, column);
    });
}
