// The class library's own controls, filled with the sample steel.

#include "base/VyTreeLeaf.h"
#include "base/VyTreeNode.h"
#include "platform/windows/CommonControls.h"
#include "workbench/SampleData.h"
#include "workbench/Screens.h"

namespace {

// Shows a tree, a list, a combo box and two buttons in a popup window. create() makes the window,
// and during that call WM_CREATE arrives at OnCreate() through the message map. OnCreate() makes
// the child controls, gives them a common font and then calls fill(), which relies on their
// windows being there. The tree is filled from a sample database that the window keeps, the list
// and the combo box from the sample sections and materials.
class ControlsWindow : public CWnd {
public:
    bool create(CWnd& host) {
        return CreateEx(WS_EX_DLGMODALFRAME, nullptr, L"Class library controls",
                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, CRect(40, 60, 600, 420), &host, 0);
    }

    int OnCreate(CREATESTRUCTW*) {
        const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        // A stock object of the system: it is shared and not deleted here.
        const auto font = CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
        m_tree.CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEWW, nullptr,
                        child | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                        CRect(10, 10, 190, 320), this, 1);
        m_list.CreateEx(WS_EX_CLIENTEDGE, WC_LISTVIEWW, nullptr, child | LVS_REPORT | LVS_SHOWSELALWAYS,
                        CRect(200, 10, 540, 250), this, 2);
        // For a drop-down box the height of the rectangle includes the opened list, hence 138
        // pixels for a control that looks one line high.
        m_materials.Create(child | CBS_DROPDOWNLIST | WS_VSCROLL, CRect(200, 262, 380, 400), this, 3);
        m_ok.Create(L"OK", child | BS_DEFPUSHBUTTON, CRect(380, 292, 455, 318), this, IDOK);
        m_cancel.Create(L"Cancel", child, CRect(465, 292, 540, 318), this, IDCANCEL);
        for (CWnd* control : std::initializer_list<CWnd*>{&m_tree, &m_list, &m_materials, &m_ok, &m_cancel})
            control->SetFont(font);
        fill();
        // Zero lets the creation go on; -1 would make it fail.
        return 0;
    }

    void fill() {
        m_database = sampleDatabase();
        CString name, description;
        m_database->getName(name, description);
        const HTREEITEM root = m_tree.InsertItem(name);
        VyTreeNode* node = nullptr;
        // With true the walk starts at the first node, with false it goes on from the node passed
        // in, so node must not be changed in the loop. The leaves are walked in the same way with
        // 1 and 0.
        for (bool more = m_database->nextNode(node, true); more; more = m_database->nextNode(node, false)) {
            const HTREEITEM item = m_tree.InsertItem(node->getName(), root);
            VyTreeLeaf* leaf = nullptr;
            for (bool leaves = node->nextLeaf(leaf, 1); leaves; leaves = node->nextLeaf(leaf, 0))
                m_tree.InsertItem(leaf->getName(), item);
            // An item without children can't be expanded, so this waits until the leaves are in.
            // The same holds for the root below.
            m_tree.Expand(item, TVE_EXPAND);
        }
        m_tree.Expand(root, TVE_EXPAND);

        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        m_list.InsertColumn(0, L"Section", LVCFMT_LEFT, 100);
        m_list.InsertColumn(1, L"Height", LVCFMT_RIGHT, 70);
        m_list.InsertColumn(2, L"Width", LVCFMT_RIGHT, 70);
        m_list.InsertColumn(3, L"kg/m", LVCFMT_RIGHT, 70);
        int row = 0;
        for (const SampleSection& section : sampleSections()) {
            // The row has to exist before the texts of its other columns can be set.
            m_list.InsertItem(row, section.name);
            m_list.SetItemText(row, 1, CString::formatted(L"%.0f", section.height));
            m_list.SetItemText(row, 2, CString::formatted(L"%.0f", section.width));
            m_list.SetItemText(row, 3, CString::formatted(L"%.1f", section.weight));
            ++row;
        }
        // Selects the second row; the last argument is the mask of the state bits to change.
        m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        for (const SampleMaterial& material : sampleMaterials())
            m_materials.AddString(material.name);
        // Counts from zero, so this needs at least three materials. With fewer, the box would show
        // no selection.
        m_materials.SetCurSel(2);
    }

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<VyDatabase> m_database;
    CTreeCtrl m_tree;
    CListCtrl m_list;
    CComboBox m_materials;
    CButton m_ok, m_cancel;
};

BEGIN_MESSAGE_MAP(ControlsWindow, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

} // namespace

WORKBENCH_SCREEN(L"Class library/Controls", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto window = std::make_unique<ControlsWindow>();
    if (window->create(host))
        window->ShowWindow(SW_SHOW);
    return window;
})
