// The dialog base, the property sheet and the dock bar, filled with the sample steel.

#include "dialogs/CXDialog.h"
#include "dialogs/CXDockBar.h"
#include "dialogs/CXPropertyPage.h"
#include "dialogs/CXPropertySheet.h"
#include "workbench/SampleData.h"
#include "workbench/Screens.h"
#include "workbench/resources/WorkbenchResources.h"

namespace {

/// The section editor: a dialog of the kind the application's modules build on the base.
class SectionDialog : public CXDialog {
public:
    // The name is the key for the dialog's position, which initDialog() restores at its end.
    SectionDialog() : CXDialog(IDD_SECTION, L"Section") { enableFixPosition(L"Workbench.SectionDialog"); }

    void initDialog() override {
        // updateDialog() selects the family by its text, so each family in the sample data needs
        // its entry here.
        for (const wchar_t* family : {L"IPE", L"HEA", L"HEB", L"UPN"})
            SendDlgItemMessage(IDC_SECTION_FAMILY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(family));
        for (const SampleSection& section : sampleSections())
            addListString(IDC_SECTION_LIST, section.name, -1);
        setToolTip(IDC_SECTION_HEIGHT, L"Height of the section");
        setToolTip(IDC_SECTION_LIST, L"The sample sections");
        addResizableControlDownRight(IDC_SECTION_LIST);
        restorePosition(false);
    }
    void updateDialog() override {
        // One index serves both the sample data and the list. This works because initDialog() adds
        // the sections in the order of the sample.
        const SampleSection& section = sampleSections()[m_current];
        setComboSelectionString(IDC_SECTION_FAMILY, section.family);
        setText(IDC_SECTION_NAME, section.name);
        setLength(IDC_SECTION_HEIGHT, section.height);
        setLength(IDC_SECTION_WIDTH, section.width);
        setListSelection(IDC_SECTION_LIST, static_cast<int>(m_current));
        setStaticText(IDC_SECTION_NOTE, CString::formatted(L"%.1f kg/m", section.weight));
    }
    // Only a modal dialog has a loop to leave through modalExit(); the modeless one opened by the
    // screen is destroyed instead.
    void closeDialog(bool ok) override {
        if (m_modal)
            modalExit(ok);
        else
            DestroyWindow();
    }

private:
    // Counts from zero, so the dialog starts with the fifth section and needs at least five in the
    // sample.
    size_t m_current = 4;
};

class SectionPage : public CXPropertyPage {
public:
    SectionPage() : CXPropertyPage(IDD_SECTION_PAGE) {}
    void updateDialog() override {
        setText(IDC_SECTION_NAME, L"HEA 200");
        setLength(IDC_SECTION_HEIGHT, 190);
        setButton(IDC_SECTION_MIRRORED, 1);
    }
};

class MaterialPage : public CXPropertyPage {
public:
    MaterialPage() : CXPropertyPage(IDD_MATERIAL_PAGE) {}
    void initDialog() override {
        if (getText(IDC_MATERIAL_STRENGTH).IsEmpty())
            for (const SampleMaterial& material : sampleMaterials())
                addListString(IDC_MATERIAL_LIST, material.name, -1);
    }
};

/// A sheet with its pages, owned together.
class SectionSheet : public CXPropertySheet {
public:
    SectionSheet() : CXPropertySheet(L"Section and material") {
        // The pages are members: they are complete before this constructor's body runs, and they
        // are destroyed before the base class that was given their addresses.
        addPage(&m_section);
        addPage(&m_material);
    }
    void closeDialog(bool ok) override {
        if (m_modal)
            modalExit(ok);
        else
            DestroyWindow();
    }
    /// Inside a bar the sheet's own buttons have no use.
    bool embedded = false;
    // Hides the sheet's buttons when it sits in a bar. The flag is read here, so it must be set
    // before the window is created. An id without a button is passed over.
    void postCreate() override {
        if (!embedded)
            return;
        for (const int id : {IDOK, IDCANCEL, 0x3021, IDHELP})
            if (CWnd* const button = GetDlgItem(id))
                button->ShowWindow(SW_HIDE);
    }

private:
    SectionPage m_section;
    MaterialPage m_material;
};

class SectionBar : public CXDockBar {
public:
    // Prepares the sheet before any window exists. The child style puts it inside the bar instead
    // of making it a window of its own, and the control parent style lets the Tab key reach the
    // controls within it.
    SectionBar() {
        m_embeddedSheet = &m_sheet;
        m_sheet.embedded = true;
        m_sheet.setStyle(WS_CHILD | WS_VISIBLE | DS_CONTROL, WS_EX_CONTROLPARENT);
    }
    ~SectionBar() override {
        // The sheet's window is a child of the bar's and goes first.
        m_sheet.DestroyWindow();
    }
    // Closing only hides the bar, so the sheet and what was entered in it stay until the bar
    // itself is destroyed.
    void closeDialog(bool) override { ShowWindow(SW_HIDE); }

private:
    SectionSheet m_sheet;
};

} // namespace

WORKBENCH_SCREEN(L"Dialogs/Section dialog", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto dialog = std::make_unique<SectionDialog>();
    if (dialog->Create(&host, false))
        dialog->ShowWindow(SW_SHOW);
    return dialog;
})

WORKBENCH_SCREEN(L"Dialogs/Property sheet", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto sheet = std::make_unique<SectionSheet>();
    if (sheet->Create(&host, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0)) {
        // Only moves the sheet: the two zeros for the size are ignored because of SWP_NOSIZE. Done
        // before showing, so that it doesn't jump.
        sheet->SetWindowPos(HWND{}, 80, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        sheet->ShowWindow(SW_SHOW);
    }
    return sheet;
})

WORKBENCH_SCREEN(L"Dialogs/Dock bar", [](CWnd& host) -> std::unique_ptr<CWnd> {
    // The constructor has already set up the embedded sheet, so the bar can be created straight
    // away.
    auto bar = std::make_unique<SectionBar>();
    bar->CreateControlBar(L"Sections", &host, false, CRect(0, 0, 360, 300));
    return bar;
})
