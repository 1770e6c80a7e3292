// The grid control: a parts list with every kind of cell.

#include "grid/GridCtrl.h"
#include "grid/cells/GridCellCheck.h"
#include "grid/cells/GridCellCombo.h"
#include "grid/cells/GridCellDateTime.h"
#include "grid/cells/GridCellNumeric.h"
#include "grid/cells/GridURLCell.h"
#include "workbench/SampleData.h"
#include "workbench/Screens.h"

namespace {

// The order is the order of the columns on screen, and the headings in fill follow it. Columns
// comes last and so equals their number, 8; a new column goes before it and needs a heading too.
enum PartsColumn { Mark, Section, Material, Length, Count, Galvanised, Checked, Drawing, Columns };

class PartsWindow : public CWnd {
public:
    bool create(CWnd& host) {
        // Creating the window sends WM_CREATE, so OnCreate has already built and filled the grid
        // when this returns.
        return CreateEx(WS_EX_DLGMODALFRAME, nullptr, L"Parts list",
                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, CRect(40, 60, 690, 340), &host, 0);
    }

    int OnCreate(CREATESTRUCTW*) {
        CRect client;
        GetClientRect(&client);
        // This leaves a margin of 8 pixels around the grid.
        client.DeflateRect(8, 8);
        m_grid.Create(client, this, 1);
        fill();
        // Zero lets the creation go on; -1 would destroy the window.
        return 0;
    }

    void fill() {
        const auto sections = sampleSections();
        const auto materials = sampleMaterials();
        // Row 0 holds the headings, hence one row more than there are sections.
        const int rows = int(sections.size()) + 1;
        m_grid.SetColumnCount(Columns);
        m_grid.SetRowCount(rows);
        m_grid.SetFixedRowCount(1);
        m_grid.SetFixedColumnCount(1);
        const wchar_t* headings[Columns] = {L"Mark",  L"Section",    L"Material", L"Length",
                                            L"Count", L"Galvanised", L"Checked",  L"Drawing"};
        for (int column = 0; column < Columns; ++column)
            m_grid.SetItemText(0, column, headings[column]);
        CStringArray sectionNames, materialNames;
        for (const SampleSection& section : sections)
            sectionNames.Add(section.name);
        for (const SampleMaterial& material : materials)
            materialNames.Add(material.name);

        // The type is set first and the cell fetched afterwards, since changing the type puts
        // another cell object in its place. The casts below rely on the class passed here, so both
        // must name the same one.
        const auto cellType = [&](int row, int column, const CRuntimeClass* type) {
            m_grid.SetCellType(row, column, const_cast<CRuntimeClass*>(type));
            return m_grid.GetCell(row, column);
        };
        for (int row = 1; row < rows; ++row) {
            // Grid rows start at 1 below the headings, the sections at 0.
            const SampleSection& section = sections[row - 1];
            m_grid.SetItemText(row, Mark, CString::formatted(L"B%d", 100 + row));
            auto* combo = static_cast<CGridCellCombo*>(cellType(row, Section, RUNTIME_CLASS(CGridCellCombo)));
            combo->SetOptions(sectionNames);
            m_grid.SetItemText(row, Section, section.name);
            auto* material = static_cast<CGridCellCombo*>(cellType(row, Material, RUNTIME_CLASS(CGridCellCombo)));
            material->SetOptions(materialNames);
            material->SetStyle(CBS_DROPDOWNLIST);
            // The remainder wraps round when there are more rows than materials. Row 1 takes the
            // second material, not the first.
            m_grid.SetItemText(row, Material, materials[row % materials.size()].name);
            cellType(row, Length, RUNTIME_CLASS(CGridCellNumeric));
            m_grid.SetItemText(row, Length, CString::formatted(L"%d", 1200 + 350 * row));
            m_grid.SetItemFormat(row, Length, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            // The counts repeat as 2, 3, 4, 1.
            m_grid.SetItemText(row, Count, CString::formatted(L"%d", row % 4 + 1));
            auto* galvanised = static_cast<CGridCellCheck*>(cellType(row, Galvanised, RUNTIME_CLASS(CGridCellCheck)));
            // Odd rows are ticked, and the text set next follows the same test so that the two
            // agree.
            galvanised->SetCheck(row % 2);
            m_grid.SetItemText(row, Galvanised, row % 2 ? L"yes" : L"no");
            auto* checked = static_cast<CGridCellDateTime*>(cellType(row, Checked, RUNTIME_CLASS(CGridCellDateTime)));
            checked->InitStyle(DTS_SHORTDATEFORMAT);
            // The remainder keeps the day between 1 and 28, which exists in any month: row 1 gives
            // day 2, row 28 day 1.
            checked->SetTime(CTime(2026, 12, row % 28 + 1, 9, 0, 0));
            cellType(row, Drawing, RUNTIME_CLASS(CGridURLCell));
            m_grid.SetItemText(row, Drawing, CString::formatted(L"www.example.com/parts/B%d", 100 + row));
        }
        m_grid.SetItemBkColour(2, Count, RGB(255, 240, 200));
        m_grid.SetSortColumn(Section);
        // The order matters: the automatic widths come first, then the fixed width replaces one of
        // them, and the last column is stretched at the end.
        m_grid.AutoSize();
        m_grid.SetColumnWidth(Drawing, 230);
        m_grid.ExpandLastColumn();
        m_grid.SetFocusCell(2, Length);
        // The selection covers four cells, Length and Count in rows 2 and 3, with the focus cell
        // in its corner.
        m_grid.SetSelectedRange(2, Length, 3, Count);
        // This comes last, so that filling the grid doesn't count as a change by the user.
        m_grid.SetModified(FALSE);
    }

    DECLARE_MESSAGE_MAP()

private:
    CGridCtrl m_grid;
};

// OnCreate is reached through this map; without the entry the window would open without a grid.
BEGIN_MESSAGE_MAP(PartsWindow, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

} // namespace

WORKBENCH_SCREEN(L"Grid/Parts list", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto window = std::make_unique<PartsWindow>();
    if (window->create(host))
        window->ShowWindow(SW_SHOW);
    return window;
})
