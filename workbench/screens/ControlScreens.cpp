// The preview monitor and the tree control, with a connection and a template pool to show.

#include "dialogs/monitor/VyMonitorControl.h"
#include "dialogs/tree/CXTreeCtrl.h"
#include "dialogs/tree/VyTreeControl.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "templates/store/Vy_TreeTemplateNode.h"
#include "tests/dialogs/tree/icons/TreeIcons.h"
#include "workbench/SampleData.h"
#include "workbench/Screens.h"

namespace {

// Opens two sample windows: a preview monitor that draws a steel connection, and a tree of the
// sample sections. openShown() creates either of them, and WM_CREATE leads to its OnCreate().
// There the child window is made first, because the control object is then linked to it by the
// item number. The monitor paints and tests clicks through its parent's messages, while the tree
// is displayed once from a database filled beforehand.
constexpr int PreviewItem = 10;
constexpr int HitNote = 11;
constexpr int RecordTree = 20;

// Palette numbers of the pictures.
constexpr int Orange = 30;
constexpr int SteelBlue = 150;

// Returns a wrapper of a stock font, which the callers share and must not delete.
CFont* dialogFont() {
    return CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

/// An end plate between a column and a beam, seen from the side: click a bolt to highlight it.
class MonitorWindow : public CWnd {
public:
    bool create(CWnd& host) {
        return CreateEx(WS_EX_DLGMODALFRAME, nullptr, L"Preview monitor", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                        CRect(60, 80, 480, 460), &host, 0);
    }

    int OnCreate(CREATESTRUCTW*) {
        // The placeholder is hidden: the monitor paints into the window over its rectangle.
        m_placeholder.CreateEx(WS_EX_STATICEDGE, L"STATIC", L"", WS_CHILD, CRect(10, 10, 400, 310), this, PreviewItem);
        m_note.CreateEx(0, L"STATIC", L"Click a bolt.", WS_CHILD | WS_VISIBLE, CRect(10, 320, 400, 340), this, HitNote);
        m_note.SetFont(dialogFont());
        // Looks for the child with this number, so the placeholder must already exist.
        m_monitor.linkTo(this, PreviewItem);
        m_monitor.setPaintArea(95);
        m_monitor.setBackgroundColour(248, 248, 242);
        m_monitor.setObjectColour(96, 96, 96, PS_SOLID, 1);
        m_monitor.setSymbolColour(0, 96, 192, PS_SOLID, 2);
        fill();
        return 0;
    }

    // Objects are numbered from 1, and lines, arcs and bolts are numbered within their object; the
    // select calls below use these numbers again. The y axis points up, which is why the
    // rectangles have a top greater than their bottom.
    void fill() {
        // Drawing units are millimetres.
        m_monitor.addObject(1, CRect(0, 600, 40, 0), SteelBlue, PS_SOLID, 2);
        m_monitor.addLine(1, 1, CPoint(0, 0), CPoint(0, 600));
        m_monitor.addLine(1, 2, CPoint(40, 0), CPoint(40, 600));
        m_monitor.addObject(2, CRect(60, 450, 500, 150));
        m_monitor.addLine(2, 1, CPoint(60, 450), CPoint(500, 450));
        m_monitor.addLine(2, 2, CPoint(60, 150), CPoint(500, 150));
        // The inner edges of the flanges, 15 mm inside the outer ones: 450 - 15 = 435 and 150 + 15
        // = 165.
        m_monitor.addLine(2, 3, CPoint(60, 435), CPoint(500, 435));
        m_monitor.addLine(2, 4, CPoint(60, 165), CPoint(500, 165));
        m_monitor.addObject(3, CRect(40, 500, 60, 100), Orange, PS_SOLID, 2);
        m_monitor.addLine(3, 1, CPoint(40, 100), CPoint(60, 100));
        m_monitor.addLine(3, 2, CPoint(60, 100), CPoint(60, 500));
        m_monitor.addLine(3, 3, CPoint(60, 500), CPoint(40, 500));
        // The fillet welds at the flanges.
        m_monitor.addArc(3, 4, CPoint(75, 450), CPoint(60, 450), CPoint(60, 465));
        m_monitor.addArc(3, 5, CPoint(60, 135), CPoint(60, 150), CPoint(75, 150));
        int bolt = 1;
        // The bolts get the numbers 1 to 4 from top to bottom. At x = 50 they sit in the middle of
        // the plate, which reaches from 40 to 60, and lie evenly about the beam's centre at y =
        // 300: 180 and 90 mm above and below.
        for (const int y : {480, 390, 210, 120})
            m_monitor.addSymbol(3, bolt++, CPoint(50, y), 7);
        m_monitor.addReference(CPoint(50, 300), 40);
        m_monitor.selectReference(true);
        m_monitor.selectMarkObject(2, 1);
        // Bolt 2 is the one at y = 390, and bolt 4, labelled next, the one at y = 120. A click
        // later moves the highlight.
        m_monitor.selectHighlightSymbol(3, 2);
        m_monitor.selectLabelSymbol(3, 4, L"M20");
    }

    // The picture lies on this window and not on the hidden placeholder, so this window's paint
    // message has to draw it.
    void OnPaint() { m_monitor.draw(); }

    void OnLButtonDown(UINT, CPoint point) {
        // Only read after a hit, when hitTest() has filled them in.
        int object = -1, symbol = -1;
        if (m_monitor.hitTest(point, object, symbol)) {
            m_monitor.selectHighlightSymbol(object, symbol);
            m_note.SetWindowText(CString::formatted(L"Bolt %d of object %d.", symbol, object));
        } else {
            m_note.SetWindowText(L"No bolt there.");
        }
        // Runs for hits and misses alike. A miss changes just the note and selects no other bolt.
        m_monitor.refresh();
    }

    DECLARE_MESSAGE_MAP()

private:
    VyMonitorControl m_monitor;
    CWnd m_placeholder;
    CWnd m_note;
};

BEGIN_MESSAGE_MAP(MonitorWindow, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class Family : public VyTreeNode {
public:
    explicit Family(const CString& name) : VyTreeNode(name) {}
    // Gives two pictures, the closed folder first and the open one second.
    void getTreeIcon(int& first, int& second) const override {
        first = IDI_TREE_FOLDER;
        second = IDI_TREE_OPEN;
    }
};

class Section : public VyTreeLeaf {
public:
    Section(const CString& name, double weight) : m_name(name), m_weight(weight) {}
    CString getName() const override { return m_name; }
    int getTreeIcon() const override { return IDI_TREE_RECORD; }
    // Heavy sections stand out in red.
    bool getTreeColor(int& red, int& green, int& blue) const override {
        red = 180, green = 30, blue = 40;
        // The colour is always filled in, but the result says whether to use it. The limit itself
        // is not included: 60.0 kg/m keeps the usual colour, 60.1 turns red.
        return m_weight > 60;
    }

private:
    CString m_name;
    double m_weight;
};

// A template entry that is locked from the start. The lock and the picture are independent of each
// other, so both are set here.
class LockedPlate : public Vy_TreeTemplateEntry {
public:
    explicit LockedPlate(const CString& name) {
        setName(name);
        setLocked(true);
    }
    int getTreeIcon() const override { return IDI_TREE_LOCKED; }
};

/// The sample sections by family, and a locked folder of templates, in a tree that paints colours.
class TreeWindow : public CWnd {
public:
    bool create(CWnd& host) {
        return CreateEx(WS_EX_DLGMODALFRAME, nullptr, L"Tree control", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                        CRect(80, 60, 380, 500), &host, 0);
    }

    int OnCreate(CREATESTRUCTW*) {
        m_view.CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEWW, nullptr,
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                            TVS_SHOWSELALWAYS,
                        CRect(10, 10, 280, 400), this, RecordTree);
        m_view.SetFont(dialogFont());
        for (const SampleSection& sample : sampleSections()) {
            // A family is made when its first section comes up and found again by name for the
            // later ones, so each name gets a single node. The node is added to the database at
            // once, or the next search would miss it.
            VyTreeNode* family = m_database.searchNode(sample.family);
            if (!family) {
                family = new Family(sample.family);
                m_database.insert(family);
            }
            family->insert(new Section(sample.name, sample.weight));
        }
        auto* const plates = new Vy_TreeTemplateNode(L"End plates");
        plates->setLocked(true);
        plates->setBold(true);
        // The pointer is still used after the insertion, to add the plates to the folder.
        m_database.insert(plates);
        plates->insert(new LockedPlate(L"Factory M20"));
        plates->insert(new LockedPlate(L"Factory M24"));

        m_tree.linkTo(this, RecordTree);
        m_tree.linkTo(&m_database);
        m_tree.setRootIcon(IDI_TREE_FOLDER);
        // Needs both links, to the window and to the database, and comes after the database has
        // been filled.
        m_tree.displayData(L"Library", true, true);
        // The path is made of family and section, without the root text. It can only be found
        // while the sample data has this section.
        m_tree.setToPath(L"HEA/HEA 200");
        return 0;
    }

    DECLARE_MESSAGE_MAP()

private:
    // Declared before the tree control that is linked to it, and so destroyed after it.
    VyDatabase m_database;
    VyTreeControl m_tree;
    CXTreeCtrl m_view;
};

BEGIN_MESSAGE_MAP(TreeWindow, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

template <class Window>
std::unique_ptr<CWnd> openShown(CWnd& host) {
    auto window = std::make_unique<Window>();
    if (window->create(host))
        window->ShowWindow(SW_SHOW);
    // Returned even when the creation failed; the caller then gets an object without a window.
    return window;
}

} // namespace

WORKBENCH_SCREEN(L"Controls/Preview monitor", openShown<MonitorWindow>)
WORKBENCH_SCREEN(L"Controls/Tree control", openShown<TreeWindow>)
