#pragma once
// A window with a tree view and its controller, as a dialog of the application has them, and records to show.

#include "base/VyDatabase.h"
#include "base/VyTreeNode.h"
#include "dialogs/tree/CXTreeCtrl.h"
#include "dialogs/tree/VyTreeControl.h"
#include "platform/windows/CWnd.h"

#include <string>

inline constexpr int TreeItemId = 200;

/// A node with icons and a colour of its own.
class ShownNode : public VyTreeNode {
public:
    explicit ShownNode(const CString& name, int firstIcon = -1, int secondIcon = -1)
        : VyTreeNode(name), first(firstIcon), second(secondIcon) {}
    void getTreeIcon(int& a, int& b) const override { a = first, b = second; }
    bool getTreeColor(int& red, int& green, int& blue) const override {
        red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
        return hasColour;
    }

    int first, second;
    bool hasColour = false;
    COLORREF colour = 0;
};

class ShownLeaf : public VyTreeLeaf {
public:
    explicit ShownLeaf(const CString& name, int icon = -1) : name(name), icon(icon) {}
    CString getName() const override { return name; }
    int getTreeIcon() const override { return icon; }
    bool getTreeColor(int& red, int& green, int& blue) const override {
        red = GetRValue(colour), green = GetGValue(colour), blue = GetBValue(colour);
        return hasColour;
    }

    CString name;
    int icon;
    bool hasColour = false;
    COLORREF colour = 0;
};

class TreeWindow : public CWnd {
public:
    /// With `painted`, the view is a CXTreeCtrl; otherwise a plain view that no object owns.
    explicit TreeWindow(bool painted = false);
    ~TreeWindow() override;

    HWND view() const { return m_view; }
    CTreeCtrl& control() const { return *tree.getControl(); }
    /// The item of that text below `parent` (the top for null), or null.
    HTREEITEM child(HTREEITEM parent, const CString& text) const;
    /// The item at the end of the texts, from the top.
    HTREEITEM item(std::initializer_list<const wchar_t*> texts) const;
    /// What the view shows, as "text(child,child)" for each item, with a "+" after the text of an expanded item.
    std::wstring outline(HTREEITEM first = TVI_ROOT) const;

    VyTreeControl tree;
    VyDatabase database;

private:
    CXTreeCtrl m_painted;
    HWND m_view = nullptr;
};

/// Holds Shift and Ctrl down, as this thread sees them, until the end of the scope.
class HeldKeys {
public:
    HeldKeys(bool shift, bool ctrl);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    BYTE m_saved[256]{};
};
