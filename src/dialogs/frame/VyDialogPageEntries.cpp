#include "dialogs/frame/VyDialogPageEntries.h"

#include "dialogs/frame/CXFrameTree.h"
#include "dialogs/frame/CXFrameTreePage.h"

bool VyDialogPageEntry::createPage(CXFrameTree* frame, int areaId) {
    if (!frame || areaId < 1 || !m_page)
        return false;
    CWnd* area = frame->GetDlgItem(areaId);
    if (!area)
        return false;
    // A rebuild finds the pages that exist already.
    if (m_page->GetSafeHwnd())
        return true;
    if (!m_page->Create(area, false))
        return false;
    // Dialog templates bring their own style, which the page's window must not keep.
    if (m_page->GetStyle() & (WS_POPUP | WS_CAPTION)) {
        const bool wasPopup = m_page->GetStyle() & WS_POPUP;
        m_page->ModifyStyle(WS_POPUP | WS_CAPTION, WS_CHILD);
        if (wasPopup)
            m_page->SetParent(area);
        m_page->SetWindowPos(HWND{}, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    // Pages sit at the top left of the area.
    CRect rect;
    m_page->GetWindowRect(rect);
    m_page->MoveWindow(0, 0, rect.Width(), rect.Height(), false);
    m_page->ShowWindow(SW_HIDE);
    return true;
}

void VyDialogPageEntry::deletePage() {
    if (!m_page)
        return;
    if (m_page->GetSafeHwnd())
        m_page->DestroyWindow();
    delete m_page;
    m_page = nullptr;
}

void VyDialogPageEntry::initPage() {
    if (m_page)
        m_page->initDialog();
}

void VyDialogPageEntry::updatePage() {
    if (m_page && m_page->GetSafeHwnd())
        m_page->updateDialog();
}

void VyDialogPageEntry::getPage() {
    if (m_page && m_page->GetSafeHwnd())
        m_page->getDialog();
}

bool VyDialogPageEntry::pageSelected(bool select) {
    return m_page && m_page->GetSafeHwnd() && m_page->pageSelected(select);
}

bool VyDialogPageEntry::hasTemplate() const {
    if (!m_page)
        return false;
    CString name;
    Vy_TemplateEntry* entry = nullptr;
    m_page->frameTemplate(name, entry);
    return entry && !name.IsEmpty();
}

int VyDialogPageEntry::pageIcon() const {
    return m_page ? m_page->getTreeIcon() : -1;
}

void VyDialogPageNode::getTreeIcon(int& first, int& second) const {
    first = second = pageIcon();
}

void VyDialogPageNode::copyFrom(const VyTreeNode* other) {
    if (const VyDialogPageNode* node = cast_c(other); node && node != this) {
        setName(node->getName());
        m_page = node->m_page;
    }
}

bool VyDialogPageNode::isEqualTo(const VyTreeNode* other) const {
    const VyDialogPageNode* node = cast_c(other);
    return node && getName().CompareNoCase(node->getName()) == 0;
}

bool VyDialogPageNode::isHigherThan(const VyTreeNode* other) const {
    const VyDialogPageNode* node = cast_c(other);
    return node && getName().CompareNoCase(node->getName()) > 0;
}

void VyDialogPageLeaf::copyFrom(const VyTreeLeaf* other) {
    if (const VyDialogPageLeaf* leaf = cast_c(other); leaf && leaf != this) {
        m_name = leaf->m_name;
        m_page = leaf->m_page;
    }
}

bool VyDialogPageLeaf::isEqualTo(const VyTreeLeaf* other) const {
    const VyDialogPageLeaf* leaf = cast_c(other);
    return leaf && m_name.CompareNoCase(leaf->m_name) == 0;
}

bool VyDialogPageLeaf::isHigherThan(const VyTreeLeaf* other) const {
    const VyDialogPageLeaf* leaf = cast_c(other);
    return leaf && m_name.CompareNoCase(leaf->m_name) > 0;
}
