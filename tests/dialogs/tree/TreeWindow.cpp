/*
 * Builds a popup window that holds a tree view and links it to a tree controller and a database,
 * so that tests can read and drive the view. The constructor makes the view first and links
 * second; the controller then gives all the lookups their tree control. A second class swaps the
 * thread's key state for the length of a scope.
 */
#include "tests/dialogs/tree/TreeWindow.h"

#include "tests/support/Windows.h"

#include <gtest/gtest.h>

namespace {

constexpr DWORD ViewStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
const CRect ViewRect(10, 10, 290, 390);

} // namespace

TreeWindow::TreeWindow(bool painted) {
    EXPECT_TRUE(CreateEx(0, nullptr, L"Records", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 400), nullptr, 0));
    if (painted) {
        EXPECT_TRUE(m_painted.Create(ViewStyle, ViewRect, this, TreeItemId));
        m_view = m_painted.m_hWnd;
    } else {
        m_view = CreateWindowExW(0, WC_TREEVIEWW, L"", ViewStyle, ViewRect.left, ViewRect.top, ViewRect.Width(),
                                 ViewRect.Height(), m_hWnd, reinterpret_cast<HMENU>(TreeItemId), nullptr, nullptr);
    }
    EXPECT_NE(m_view, nullptr);
    tree.linkTo(this, TreeItemId);
    tree.linkTo(&database);
    pumpWaitingMessages();
}

// A plain view needs no call of its own, as a child window is destroyed with its parent.
TreeWindow::~TreeWindow() {
    if (m_painted.m_hWnd)
        m_painted.DestroyWindow();
    DestroyWindow();
}

HTREEITEM TreeWindow::child(HTREEITEM parent, const CString& text) const {
    CTreeCtrl& view = control();
    // Null stands for the top of the tree, which lets item() start its walk without a special
    // case.
    for (HTREEITEM item = view.GetChildItem(parent ? parent : TVI_ROOT); item; item = view.GetNextSiblingItem(item))
        if (view.GetItemText(item) == text)
            return item;
    return nullptr;
}

HTREEITEM TreeWindow::item(std::initializer_list<const wchar_t*> texts) const {
    HTREEITEM found = nullptr;
    for (const wchar_t* text : texts) {
        found = child(found, text);
        if (!found)
            return nullptr;
    }
    return found;
}

// Collapsed children are listed too: A with B and C gives "A(B,C)", and "A+(B,C)" once expanded.
std::wstring TreeWindow::outline(HTREEITEM parent) const {
    CTreeCtrl& view = control();
    std::wstring text;
    for (HTREEITEM item = view.GetChildItem(parent); item; item = view.GetNextSiblingItem(item)) {
        if (!text.empty())
            text += L",";
        text += view.GetItemText(item).view();
        if (view.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED)
            text += L"+";
        if (view.GetChildItem(item))
            text += L"(" + outline(item) + L")";
    }
    return text;
}

HeldKeys::HeldKeys(bool shift, bool ctrl) {
    GetKeyboardState(m_saved);
    BYTE keys[256];
    std::copy(std::begin(m_saved), std::end(m_saved), keys);
    // The high bit, 0x80, marks a key as down.
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
}

HeldKeys::~HeldKeys() {
    SetKeyboardState(m_saved);
}
