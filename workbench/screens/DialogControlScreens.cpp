// The dialog controls: hot controls, the picture list, the element list, the group check, the rich edit and the
// splitter, filled with the sample steel.

#include "dialogs/CXDialog.h"
#include "dialogs/controls/CGroupCheck.h"
#include "dialogs/controls/CXHotControl.h"
#include "dialogs/controls/CXListBox.h"
#include "dialogs/controls/CXListCtrl.h"
#include "dialogs/controls/CXRichEdit.h"
#include "dialogs/controls/VySplitterControl.h"
#include "workbench/SampleData.h"
#include "workbench/Screens.h"
#include "workbench/resources/WorkbenchResources.h"

#include <list>

namespace {

// Opens one dialog with the library's special controls, each attached in initDialog() to an item
// of the dialog template and then filled. Every sample section is used twice: drawSection() paints
// it as a bitmap for the picture list, and SectionRow wraps it as an element of the two-column
// list. The controls are given pointers to these bitmaps and elements, so the dialog keeps both in
// containers that don't move them. While the dialog runs, OnCtlColor() lets the hot controls
// choose their own colours.
constexpr int PictureSize = 64;

/// A section as a list element: name, then weight.
class SectionRow : public RizuriDA::VyListElement {
public:
    explicit SectionRow(const SampleSection& section) : m_section(section) {}
    CString getElementText(int column) const override {
        return column == 0 ? CString(m_section.name) : CString::formatted(L"%.1f", m_section.weight);
    }
    // The cast relies on the list holding nothing but SectionRow elements. Names are compared
    // without regard to case, weights as numbers: 106.0 ranks above 42.3, though as text it would
    // come first. Equal values give false either way round.
    bool isElementHigherThan(const VyListElement* other, int column) const override {
        const auto& that = static_cast<const SectionRow*>(other)->m_section;
        return column == 0 ? CString(m_section.name).CompareNoCase(that.name) > 0 : m_section.weight > that.weight;
    }

private:
    // A reference and not a copy, so the sample sections must live at least as long as the rows.
    const SampleSection& m_section;
};

/// The outline of a section in the proportions of its height and width, dark on white for the AND drawing.
void drawSection(CBitmap& bitmap, const SampleSection& section) {
    CClientDC screen(nullptr);
    // Made to match the screen and not the memory context, which starts out with a monochrome
    // bitmap and would give a picture without colours.
    bitmap.CreateCompatibleBitmap(&screen, PictureSize, PictureSize);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    // Declared after dc and therefore ended before it.
    const SelectedObject chosen(dc, bitmap);
    dc.FillSolidRect(0, 0, PictureSize, PictureSize, RGB(255, 255, 255));
    // Fits the longer side into 56 pixels, which leaves a margin of 4 at each end. A section 190
    // high and 200 wide has the scale 0.28 and becomes 53 by 56 pixels, with left = 4 and top = 5.
    const double scale = (PictureSize - 8) / std::max(section.height, section.width);
    const int height = static_cast<int>(section.height * scale);
    const int width = static_cast<int>(section.width * scale);
    const int left = (PictureSize - width) / 2, top = (PictureSize - height) / 2;
    // At least 3 pixels, so that thin parts stay visible. For 53 by 56 pixels the flange is 5 and
    // the web 7 thick.
    const int flange = std::max(3, height / 10), web = std::max(3, width / 8);
    const COLORREF steel = RGB(52, 88, 140);
    const bool channel = CString(section.family) == L"UPN";
    dc.FillSolidRect(left, top, width, flange, steel);
    dc.FillSolidRect(left, top + height - flange, width, flange, steel);
    // A channel has its web at the left edge, the other sections in the middle: with the numbers
    // above at 4 + (56 - 7) / 2 = 28.
    dc.FillSolidRect(channel ? left : left + (width - web) / 2, top, web, height, steel);
}

class ControlsDialog : public CXDialog {
public:
    ControlsDialog() : CXDialog(IDD_CONTROLS, L"Dialog controls") {}

    void initDialog() override {
        m_pick.init(IDC_PICK_EDIT, this);
        m_pick.setMode(HotPickEdit, 1, 0);
        m_parameter.init(IDC_PARAMETER_EDIT, this);
        m_parameter.setMode(HotParameterEdit, 2, 0);
        m_coloured.init(IDC_COLOUR_EDIT, this);
        m_coloured.setMode(HotColourOnly, 3, 0);
        m_coloured.setBackgroundColour(RGB(210, 235, 210));
        m_coloured.setTextColour(RGB(20, 90, 20));
        setLength(IDC_PICK_EDIT, 1250);
        setText(IDC_PARAMETER_EDIT, L"L1 + 40");
        setText(IDC_COLOUR_EDIT, L"S355");

        m_pictures.init(IDC_PICTURES, this);
        m_pictures.enableBitmapMode(true);
        m_pictures.setFixedHeight(true, PictureSize, PictureSize + 24);
        m_pictures.SetItemHeight(0, PictureSize + 24);
        for (const SampleSection& section : sampleSections()) {
            // The new bitmap is drawn in place inside the list, and its address there goes to the
            // control in the next step.
            drawSection(m_bitmaps.emplace_back(), section);
            m_pictures.addBitmap(&m_bitmaps.back(), section.name);
        }
        m_pictures.SetCurSel(1);

        m_rows.init(this, IDC_ROWS, false);
        m_rows.addColumn(0, L"Section", 80);
        m_rows.addColumn(1, L"kg/m", 55);
        for (const SampleSection& section : sampleSections()) {
            // One element serves both columns, and getElementText() picks the text by column. Only
            // the first call creates it; the second takes the same element again with back().
            m_rows.addEntry(&m_elements.emplace_back(section), 0);
            m_rows.addEntry(&m_elements.back(), 1);
        }

        m_group.SubclassDlgItem(IDC_OPTIONS_CHECK, this);
        m_group.SetGroupBox(IDC_OPTIONS_GROUP, 0);
        m_group.SetCheck(BST_CHECKED);
        setButton(IDC_OPTION_ONE, 1);

        m_notes.init(IDC_NOTES, this);
        m_notes.SetWindowText(L"Sections of the sample. HEA and HEB are wide flange beams; S355 is the usual grade.");
        // Colours the word "Sections", characters 0 to 7. The positions count in the text set just
        // before, so the text has to come first, and changing its words moves them.
        m_notes.setTextFormat(0, 8, RGB(52, 88, 140), false, true, false);
        m_notes.setTextFormat(43, 63, static_cast<COLORREF>(-1), true, false, true);

        CRect list;
        // The rectangle arrives in screen coordinates and has to be converted, because the
        // splitter is placed in the dialog's client area.
        GetDlgItem(IDC_PICTURES)->GetWindowRect(&list);
        ScreenToClient(&list);
        // A strip 4 pixels wide, 3 pixels to the right of the picture list and of the same height.
        m_splitter.create(WS_CHILD | WS_VISIBLE, CRect(list.right + 3, list.top, list.right + 7, list.bottom), this,
                          IDC_SPLITTER);
        m_splitter.setRange(60, 60, -1);
    }
    // A modal dialog has to end its own message loop, while a modeless one is just destroyed. The
    // screen below opens it modeless.
    void closeDialog(bool ok) override {
        if (m_modal)
            modalExit(ok);
        else
            DestroyWindow();
    }
    // As the frame dialogs do: the hot controls answer for their own colours.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
        // Compares window handles, as the object passed in need not be the member itself.
        for (CXHotControl* hot : {&m_pick, &m_parameter, &m_coloured}) {
            if (control && control->m_hWnd == hot->m_hWnd)
                return hot->OnCtlColor(dc, control, kind);
        }
        return CXDialog::OnCtlColor(dc, control, kind);
    }
    DECLARE_MESSAGE_MAP()

private:
    CXHotControl m_pick, m_parameter, m_coloured;
    CXListBox m_pictures;
    // A list keeps its elements in place as it grows. In a vector, the addresses already given to
    // the controls could become invalid. The same goes for m_elements.
    std::list<CBitmap> m_bitmaps;
    CXListCtrl m_rows;
    std::list<SectionRow> m_elements;
    CGroupCheck m_group;
    CXRichEdit m_notes;
    VySplitterControl m_splitter;
};

BEGIN_MESSAGE_MAP(ControlsDialog, CXDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

} // namespace

WORKBENCH_SCREEN(L"Dialogs/Dialog controls", [](CWnd& host) -> std::unique_ptr<CWnd> {
    CRichEditCtrl::className(); // the rich edit's library must be loaded before the dialog is made
    auto dialog = std::make_unique<ControlsDialog>();
    if (dialog->Create(&host, false))
        dialog->ShowWindow(SW_SHOW);
    return dialog;
})
