// The image combo box and image list box, the list-grid, the cell list and the editable report lists, filled with
// the sample steel.

#include "dialogs/controls/CIconComboBox.h"
#include "dialogs/controls/CIconComboxBitmapHelper.h"
#include "dialogs/controls/CIconListBox.h"
#include "lists/CCellListCtrl.h"
#include "lists/CListGridCtrl.h"
#include "lists/CMyListCtrl.h"
#include "lists/MyListCtrl.h"
#include "workbench/SampleData.h"
#include "workbench/Screens.h"

#include <array>

namespace {

/// A top-level window of the workbench that holds the controls of one screen.
class ScreenWindow : public CWnd {
public:
    // The width and height are those of the whole window with its frame and caption, while the
    // controls are placed in client coordinates.
    bool create(CWnd& host, const wchar_t* title, int width, int height) {
        return CreateEx(WS_EX_DLGMODALFRAME, nullptr, title, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                        CRect(40, 60, 40 + width, 60 + height), &host, 0);
    }
    // This is a stock font of the system, shared by the controls and not to be deleted.
    static CFont* font() { return CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))); }
};

// Window needs a create and a fill method. As fill is not virtual, the template is what finds the
// right one for each screen.
template <class Window>
std::unique_ptr<CWnd> openScreen(CWnd& host, const wchar_t* title, int width, int height) {
    auto window = std::make_unique<Window>();
    if (window->create(host, title, width, height)) {
        // The controls need the window as their parent, so filling follows creation. It comes
        // before showing, so the window appears complete.
        window->fill();
        window->ShowWindow(SW_SHOW);
    }
    return window;
}

/// The outline of a section kind, drawn in its own colour: I, U, L, a plate and a tube.
std::unique_ptr<CBitmap> sectionPicture(int kind, int size) {
    static constexpr std::array<COLORREF, 5> colours{RGB(200, 30, 30), RGB(30, 110, 200), RGB(20, 150, 60),
                                                     RGB(200, 140, 0), RGB(120, 40, 160)};
    auto bitmap = std::make_unique<CBitmap>();
    CClientDC screen(nullptr);
    // The bitmap is made to match the screen and not the memory context, because a new memory
    // context holds a monochrome bitmap and would pass that on.
    bitmap->CreateCompatibleBitmap(&screen, size, size);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    // It is declared after dc, so it goes out of scope while dc still exists.
    const SelectedObject selected(dc, *bitmap);
    // A new bitmap has no defined contents, so all of it is painted first.
    dc.FillSolidRect(0, 0, size, size, RGB(255, 255, 255));
    const COLORREF colour = colours[static_cast<size_t>(kind) % colours.size()];
    // The thickness is a sixth of the size but at least 2 pixels, so small pictures stay readable:
    // 16 gives 2 and 24 gives 4.
    const int s = size, t = std::max(2, size / 6);
    // The cases follow the order of SectionKinds, whose names are shown beside these pictures. The
    // remainder accepts kinds above 4.
    switch (kind % 5) {
    case 0:
        dc.FillSolidRect(2, 1, s - 4, t, colour);
        dc.FillSolidRect(2, s - 3 - t, s - 4, t, colour);
        // The web starts with the top flange and ends with the bottom one. At size 16 it fills
        // rows 1 to 12, and the lower flange rows 11 and 12.
        dc.FillSolidRect(s / 2 - t / 2, 1, t, s - 4, colour);
        break;
    case 1:
        dc.FillSolidRect(3, 1, s - 6, t, colour);
        dc.FillSolidRect(3, s - 1 - t, s - 6, t, colour);
        // The web stands at the left end of both flanges; at size 16 it and the lower flange both
        // end at row 14.
        dc.FillSolidRect(3, 1, t, s - 2, colour);
        break;
    case 2:
        dc.FillSolidRect(3, 1, t, s - 3, colour);
        dc.FillSolidRect(3, s - 2 - t, s - 5, t, colour);
        break;
    // The plate is a band twice the thickness around the middle, rows 6 to 9 at size 16.
    case 3: dc.FillSolidRect(1, s / 2 - t, s - 2, 2 * t, colour); break;
    default: {
        CBrush brush(colour);
        const SelectedObject fill(dc, brush);
        dc.Ellipse(2, 2, s - 2, s - 2);
        // The ellipse is filled solid, so the hollow is a white square painted over its centre.
        dc.FillSolidRect(s / 2 - t, s / 2 - t, 2 * t, 2 * t, RGB(255, 255, 255));
    }
    }
    return bitmap;
}

// The index is the kind number of sectionPicture, so a new name needs a case and a colour there,
// and the count of 5 changes in all of them.
constexpr std::array<const wchar_t*, 5> SectionKinds{L"I section", L"Channel", L"Angle", L"Flat plate", L"Tube"};

class ImageBoxesWindow : public ScreenWindow {
public:
    void fill() {
        const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        m_combo.Create(child | WS_VSCROLL, CRect(10, 10, 230, 200), this, 1);
        m_checked.Create(child | WS_VSCROLL, CRect(10, 44, 230, 240), this, 2);
        // The box draws its own items, and with LBS_HASSTRINGS it still stores their texts.
        // Without that flag Windows would keep a bare value per item. LBS_NOTIFY makes it report
        // clicks and selection changes to the window.
        m_list.CreateEx(WS_EX_CLIENTEDGE, L"LISTBOX", nullptr,
                        child | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY,
                        CRect(250, 10, 470, 200), this, 3);
        for (CWnd* control : std::initializer_list<CWnd*>{&m_combo, &m_checked, &m_list})
            control->SetFont(font());
        // The image lists are set up before any item is inserted with a picture. Their 16 by 16
        // matches the size asked of sectionPicture below.
        m_combo.initImageList(16, 16, 0, 8);
        m_checked.initImageList(16, 16, 0, 8);
        m_checked.EnableCheckBox(true);
        m_list.initImageList(16, 16, 0, 8);
        m_list.EnableCheckBox(true);
        for (int kind = 0; kind < static_cast<int>(SectionKinds.size()); ++kind) {
            // The three boxes get plain pointers to the same bitmap, and m_pictures keeps it
            // alive. When the vector grows it moves the owning pointers, not the bitmaps, so the
            // addresses given out stay valid.
            m_pictures.push_back(sectionPicture(kind, 16));
            m_combo.InsertString(kind, SectionKinds[static_cast<size_t>(kind)], m_pictures.back().get());
            m_checked.InsertString(kind, SectionKinds[static_cast<size_t>(kind)], m_pictures.back().get());
            m_list.InsertString(kind, SectionKinds[static_cast<size_t>(kind)], m_pictures.back().get());
        }
        // The checks and selections refer to items by index, so they follow the loop that inserts
        // them.
        m_combo.SetCurSel(0);
        m_checked.SetCheck(1, 1);
        m_checked.SetCurSel(1);
        m_list.SetCheck(0, true);
        m_list.SetCheck(3, true);
        m_list.SetCurSel(2);
    }

private:
    // Declared before the boxes, so it is destroyed after them and the pictures outlast the
    // controls that were given them.
    std::vector<std::unique_ptr<CBitmap>> m_pictures;
    CIconComboBox m_combo, m_checked;
    CIconListBox m_list;
};

class CellListWindow : public ScreenWindow {
public:
    void fill() {
        m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                      CRect(10, 10, 530, 250), this, 1);
        m_list.SetFont(font());
        m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        m_list.InsertColumn(0, L"Section", LVCFMT_LEFT, 110);
        m_list.InsertColumn(1, L"Use", LVCFMT_LEFT, 90);
        m_list.InsertColumn(2, L"Material", LVCFMT_LEFT, 140);
        m_list.InsertColumn(3, L"Weight", LVCFMT_RIGHT, 80);
        m_list.InsertColumn(4, L"", LVCFMT_LEFT, 80);
        // The materials must be complete before the rows are filled, since each row's combo box is
        // given this array.
        for (const SampleMaterial& material : sampleMaterials())
            m_materials.Add(material.name);
        int row = 0;
        for (const SampleSection& section : sampleSections()) {
            // The row has to exist before its other cells can be set.
            m_list.InsertItem(row, section.name);
            // Every third row from row 0 is ticked and called "main" in the same cell; the others
            // are "spare".
            m_list.SetCheckbox(row, 1, row % 3 == 0 ? 1 : 0);
            m_list.SetItemText(row, 1, row % 3 == 0 ? L"main" : L"spare");
            // The chosen material goes round with the row number. The remainder needs at least one
            // material in the list.
            m_list.SetComboBox(row, 2, TRUE, &m_materials, 6, row % m_materials.GetSize());
            m_list.SetItemText(row, 3, CString::formatted(L"%.1f kg/m", section.weight));
            m_list.SetItemText(row, 4, L"Details");
            m_list.SetButton(row, 4, 0);
            m_list.SetItemToolTipText(row, 0, CString(L"Section ") + section.name);
            ++row;
        }
        // With -1 for the row the call names column 0 as a whole. The background colour does the
        // same for the weights, and SetEnabled turns it round: row 3 with -1 for the column.
        m_list.EnableEditing(-1, 0, TRUE);
        m_list.SetItemBkColor(-1, 3, RGB(255, 250, 220), false);
        m_list.SetBold(1, 0, TRUE);
        m_list.SetEnabled(3, -1, FALSE);
        m_list.SetCurSel(2);
    }

private:
    // A member and not a local of fill, because the combo cells are given its address.
    CStringArray m_materials;
    CCellListCtrl m_list;
};

class ReportListsWindow : public ScreenWindow {
public:
    void fill() {
        m_follower.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_SINGLESEL, CRect(10, 10, 230, 250), this, 1);
        m_edited.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, CRect(240, 10, 560, 250), this,
                        2);
        for (CWnd* control : std::initializer_list<CWnd*>{&m_follower, &m_edited})
            control->SetFont(font());
        m_follower.InsertColumn(0, L"Material", LVCFMT_LEFT, 200);
        int row = 0;
        for (const SampleMaterial& material : sampleMaterials())
            m_follower.InsertItem(row++, material.name);
        // After the loop row equals the number of inserted materials. The list is told this count
        // by hand, so it must be set again if rows are added later.
        m_follower.m_rowCount = row;
        m_follower.SetCurSel(1, 0);
        m_edited.InsertColumn(0, L"Mark", LVCFMT_LEFT, 80);
        m_edited.InsertColumn(1, L"Height", LVCFMT_RIGHT, 80);
        m_edited.InsertColumn(2, L"Note", LVCFMT_LEFT, 150);
        // The counter is used again for the second list and has to start from 0.
        row = 0;
        for (const SampleSection& section : sampleSections()) {
            m_edited.InsertItem(row, section.name);
            m_edited.SetItemText(row, 1, CString::formatted(L"%.0f", section.height));
            // Odd rows get the same "-" that SetEmptyStringValue names below as the text of an
            // empty cell.
            m_edited.SetItemText(row, 2, row % 2 ? L"-" : L"checked");
            ++row;
        }
        m_edited.SetEmptyStringValue(L"-");
        m_edited.EnableEditing(-1);
        m_edited.SetCurSel(0);
    }

private:
    MyListCtrl m_follower;
    CMyListCtrl m_edited;
};

/// Two list-grids, the second following the first's column menu and horizontal scrolling.
class ListGridWindow : public ScreenWindow {
public:
    void fill() {
        // One number serves as the position, the control id and the choice of sections. The first
        // list lies at 10 and begins with section 0; the second lies at 190 and begins with
        // section 4.
        int top = 10;
        for (CListGridCtrl* list : {&m_members, &m_spares}) {
            list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, CRect(10, top, 590, top + 170),
                         this, static_cast<UINT>(top));
            list->SetFont(font());
            fillList(*list, top == 10 ? 0 : 4);
            // The lists are 170 high, which leaves a gap of 10 between them.
            top += 180;
        }
        // The link is set in both directions, and after both lists are filled, so neither is
        // linked while its columns are being inserted. Both are members of the window and go away
        // together.
        m_members.m_pLinkedList = &m_spares;
        m_spares.m_pLinkedList = &m_members;
        // The second row is selected and given the focus. The mask repeats the state, so no other
        // state bits are touched.
        m_members.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }

private:
    // Fills one list with up to five sections, starting at the index first. The columns must be
    // complete before the rows, as each cell text is set by its column number.
    void fillList(CListGridCtrl& list, int first) {
        // The hidden column takes index 0, so the visible ones count from 1 and each row is
        // inserted with an empty label.
        list.InsertHiddenLabelColumn();
        // Each column gets a trait object of its own, made anew for each list, so the two lists
        // share none.
        list.InsertColumnTrait(1, L"Section", LVCFMT_LEFT, 110, -1, new CGridColumnTraitEdit);
        auto* const materials = new CGridColumnTraitCombo;
        std::vector<CString> names;
        for (const SampleMaterial& material : sampleMaterials())
            names.push_back(material.name);
        materials->AddItems(names);
        list.InsertColumnTrait(2, L"Material", LVCFMT_LEFT, 100, -1, materials);
        auto* const shapes = new CGridColumnTraitIconCombo;
        // The helper is handed the owning pointers of the pictures, so no separate store is needed
        // as in ImageBoxesWindow.
        auto* const pictures = new CIconComboxBitmapHelper;
        for (int kind = 0; kind < static_cast<int>(SectionKinds.size()); ++kind)
            pictures->addListData(sectionPicture(kind, 16), SectionKinds[static_cast<size_t>(kind)]);
        shapes->SetTextAndBitmapData(pictures);
        list.InsertColumnTrait(3, L"Shape", LVCFMT_LEFT, 110, -1, shapes);
        list.InsertColumnTrait(4, L"Main", LVCFMT_CENTER, 60, -1, new CGridColumnTraitCheckbox);
        list.InsertColumnTrait(5, L"Weight", LVCFMT_RIGHT, 90, -1, new CGridColumnTraitText);
        const auto sections = sampleSections();
        // The second test stops at the end of the samples. With seven sections and first at 4,
        // three rows are filled; if first lies beyond the end, the list stays empty.
        for (int row = 0; row < 5 && first + row < static_cast<int>(sections.size()); ++row) {
            const SampleSection& section = sections[static_cast<size_t>(first) + static_cast<size_t>(row)];
            list.InsertItem(row, L"");
            list.SetItemText(row, 1, section.name);
            list.SetItemText(row, 2, names[static_cast<size_t>(row) % names.size()]);
            // The shape goes by the row number, not by the section's own form, and is one of the
            // texts offered in the icon combo.
            list.SetItemText(row, 3, SectionKinds[static_cast<size_t>(row) % SectionKinds.size()]);
            // The state of the checkbox column is given as text, "True" for even rows.
            list.SetItemText(row, 4, row % 2 ? L"False" : L"True");
            list.SetItemText(row, 5, CString::formatted(L"%.1f kg/m", section.weight));
        }
    }

    CListGridCtrl m_members, m_spares;
};

} // namespace

WORKBENCH_SCREEN(L"Lists/List-grids",
                 [](CWnd& host) { return openScreen<ListGridWindow>(host, L"Linked list-grids", 600, 370); })

WORKBENCH_SCREEN(L"Lists/Cell list",
                 [](CWnd& host) { return openScreen<CellListWindow>(host, L"Cell list", 540, 260); })

WORKBENCH_SCREEN(L"Lists/Report lists",
                 [](CWnd& host) { return openScreen<ReportListsWindow>(host, L"Editable report lists", 570, 260); })

WORKBENCH_SCREEN(L"Lists/Image boxes",
                 [](CWnd& host) { return openScreen<ImageBoxesWindow>(host, L"Image combo and list boxes", 490, 250); })
