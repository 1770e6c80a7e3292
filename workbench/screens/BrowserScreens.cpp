// The browser: a docked page of the sample steel parts, and its display settings and filter dialogs.

#include "base/VyFieldEntry.h"
#include "base/VyResourceTool.h"
#include "base/VyTextEntry.h"
#include "browser/CDatabaseFilter.h"
#include "browser/CXBrowserPage.h"
#include "browser/CXTabBrowserBar.h"
#include "browser/CxBrowserDisplayDriver.h"
#include "browser/VyBrowserDisplayDriver.h"
#include "filters/VyDatabaseFilter.h"
#include "host/services/Vy_Global.h"
#include "platform/files/CFile.h"
#include "platform/files/Paths.h"
#include "resources/LibraryResources.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "workbench/SampleData.h"
#include "workbench/Screens.h"
#include "workbench/resources/WorkbenchResources.h"

#include <cmath>
#include <functional>

namespace {

/// One part of the drawing: a section of a grade and length.
class PartRecord : public VyTreeLeaf {
public:
    // Copies the section but keeps only the pointer to the grade's text.
    PartRecord(const SampleSection& section, const wchar_t* grade, double length)
        : m_section(section), m_grade(grade), m_length(length) {}
    CString getName() const override { return CString::formatted(L"%s x %.0f", m_section.name, m_length); }
    // Hands the part's values to the filter under fixed field names. The same names are used
    // elsewhere: FilterScreen looks up FAMILY and LENGTH, and createUserDisplayData() compares
    // with GRADE, so a rename here has to be made there too.
    void getFilterData(VyDatabaseFilter* filter) override {
        filter->addData(L"NAME", CString(m_section.name));
        filter->addData(L"FAMILY", CString(m_section.family));
        VyFieldEntry grade(L"GRADE", CString(m_grade));
        grade.setDescription(L"Steel grade", 1);
        filter->addData(&grade);
        VyFieldEntry length(L"LENGTH", m_length, true);
        filter->addData(&length);
        // The section's weight is in kg per metre and the length in millimetres, hence the
        // division by 1000: 42.3 kg/m at 3000 mm gives 126.9 kg.
        VyFieldEntry weight(L"WEIGHT", m_section.weight * m_length / 1000, false);
        weight.setDescription(L"Weight in kg", 1);
        filter->addData(&weight);
    }
    CString family() const { return m_section.family; }
    CString grade() const { return m_grade; }

private:
    SampleSection m_section;
    // Not owned: the text must outlive the record, and also the local materials vector in
    // sampleParts() from which the pointer is read.
    const wchar_t* m_grade;
    double m_length;
};

/// Two parts of each sample section, of changing grades and lengths.
std::vector<std::unique_ptr<PartRecord>> sampleParts() {
    std::vector<std::unique_ptr<PartRecord>> parts;
    const auto materials = sampleMaterials();
    // Runs on over all sections, so that both the grade and the length change from part to part.
    int n = 0;
    for (const SampleSection& section : sampleSections())
        for (const double length : {3000.0, 5500.0}) {
            // The grades go round in threes, so at least three materials are needed. The first
            // parts get n = 0: 3000 mm, n = 1: 5500 + 250 = 5750 mm, n = 2: 3000 + 500 = 3500 mm,
            // and n = 3 is back at the first grade with 6250 mm.
            parts.push_back(
                std::make_unique<PartRecord>(section, materials[static_cast<size_t>(n % 3)].name, length + 250 * n));
            ++n;
        }
    return parts;
}

/// Two favourite display settings in the pool of the parts' display, made once, so that the settings dialog has
/// favourites to offer.
void addFavouriteSettings(const CString& kind) {
    const CString folder = L"Parts";
    VyBrowserDisplayTemplate settings;
    // The leaf is given the address of the local settings, and the pool that of the leaf. Changing
    // the settings between the two saves is therefore what makes the second favourite differ from
    // the first.
    Vy_TreeTemplateEntry leaf(&settings);
    Vy_TreeMenuTransfer pool(kind, &leaf);
    // Anything already in the pool stops the function, so stored settings are not overwritten. It
    // also means that a change to the favourites below does not reach a pool that already has
    // entries.
    if (pool.getCount() > 0)
        return;
    pool.saveCurrentEntryAs(folder, L"By family", true);
    settings.displayMode = 1;
    settings.sortMode = SortDecreasing;
    // GRADE as the first display field is what createUserDisplayData() looks for when it groups by
    // grade.
    auto grade = std::make_unique<VyFieldEntry>(L"GRADE", CString());
    grade->setDescription(L"Steel grade", 1);
    settings.displayFields().append(std::move(grade));
    pool.saveCurrentEntryAs(folder, L"By grade", true);
    for (const CString& name : {CString(L"By family"), CString(L"By grade")})
        if (Vy_TreeTemplateEntry* favourite = pool.getTemplate()->getEntry(folder + L"/" + name, true))
            favourite->setAsFavorite(true);
    // Comes last, after both entries exist and carry their favourite mark, so that the marks are
    // part of what is saved.
    pool.saveBinaryTemplateData();
}

// Owns the parts and sorts them into groups for the page. Both create methods walk the same list,
// leave out parts that fail checkFilter() and insert a new text entry under a group name; they
// differ only in how that name is chosen.
class PartsDriver : public VyBrowserDisplayDriver {
public:
    PartsDriver() : m_parts(sampleParts()) {
        // The file names must be set before addFavouriteSettings(), which gets its pool's name
        // from getTemplateFileName().
        setTemplateFileName(L"WorkbenchPartsDisplay", L"WorkbenchPartsFilter");
        setRootText(L"Drawing");
        addFavouriteSettings(getTemplateFileName());
    }
    void getDisplayOptions(int& sortOptions, int& groupOptions) override {
        sortOptions = 3;
        groupOptions = 3;
    }
    void createStandardDisplayData() override {
        for (const auto& part : m_parts)
            if (checkFilter(part.get()))
                getDisplayData()->insert(new VyTextEntry(part->getName()), part->family());
    }
    void createUserDisplayData() override {
        // Only the first display field decides the grouping. With no field at all, or with GRADE,
        // the parts go under their grade; with another one, such as the FAMILY that SettingsScreen
        // sets, they go under their family.
        const VyFieldEntry* first = getFirstField(DisplayFields);
        const bool byGrade = !first || first->getName() == L"GRADE";
        for (const auto& part : m_parts)
            if (checkFilter(part.get()))
                getDisplayData()->insert(new VyTextEntry(part->getName()), byGrade ? part->grade() : part->family());
    }
    // Gathers the values of all parts for the dialogs to offer. It leaves checkFilter() out, so
    // values of parts that the current filter hides are collected too. The steps form a bracket:
    // old fields are dropped, the filter is switched to its selection data and the cache opened,
    // and after the loop both are switched back. An early return in between would leave the filter
    // on the selection data.
    void collectSelection() {
        VyDatabaseFilter* filter = getMainDisplayFilter();
        filter->resetFields();
        filter->selectData(FilterSelectionData);
        filter->activateFieldDataCacheForAdding();
        for (const auto& part : m_parts)
            part->getFilterData(filter);
        filter->deactivateFieldDataCacheForAdding();
        filter->selectData(FilterRecordData);
    }

private:
    std::vector<std::unique_ptr<PartRecord>> m_parts;
};

/// The application's pictures of the settings dialog, drawn once into the bitmap folder.
void writePicture(const CString& file, const std::function<COLORREF(int x, int y)>& pixel) {
    const CString path = joinPath(_VyGlobal->getBitMapPath(), file);
    // A file that is already there is kept, so a changed drawing shows up only after the old file
    // has been deleted.
    if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES)
        return;
    constexpr int Size = 18;
    // Bitmap rows are padded to a multiple of four bytes: 18 pixels take 54 bytes, and (54 + 3) /
    // 4 * 4 makes that 56.
    constexpr int RowBytes = (Size * 3 + 3) / 4 * 4;
    // 54 bytes of headers, 14 for the file and 40 for the picture, then 18 rows of 56 bytes: 1062
    // in all. Everything starts as zero, so header fields not written below, such as the
    // compression, stay zero.
    std::string bytes(54 + RowBytes * Size, '\0');
    // Writes the lowest byte first, as the bitmap format wants it, whatever the byte order of the
    // machine.
    const auto put32 = [&](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<uint32_t>(bytes.size()));
    // The pixels start right behind the two headers.
    put32(10, 54);
    put32(14, 40);
    put32(18, Size);
    // A positive height means that the rows are stored from the bottom up, which is why the pixel
    // loop turns y round.
    put32(22, Size);
    // One plane and 24 bits per pixel. Both fields are 16 bits wide, and their high bytes stay
    // zero.
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // The drawing functions count y from the top. The first stored row, y = 0, is
            // therefore asked for as row 17.
            const COLORREF colour = pixel(x, Size - 1 - y);
            const size_t at = 54 + static_cast<size_t>(y * RowBytes + x * 3);
            // The format stores blue, green, red, in this order.
            bytes[at] = static_cast<char>(GetBValue(colour));
            bytes[at + 1] = static_cast<char>(GetGValue(colour));
            bytes[at + 2] = static_cast<char>(GetRValue(colour));
        }
    CFile out;
    // If the file can't be opened, the picture is skipped without a message, and the next call
    // tries again because the file is still absent.
    if (out.Open(path, CFile::modeCreate | CFile::modeWrite))
        out.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

void writePictures() {
    const COLORREF paper = RGB(255, 255, 255), steel = RGB(52, 88, 140), green = RGB(30, 140, 60),
                   orange = RGB(230, 140, 30);
    // Draws lines at y = 1, 5, 9 and so on, as many as count: rows(4) stops at y = 13, and rows(1)
    // draws only the first. The inner function captures by value because it is used after this one
    // has returned.
    const auto rows = [=](int count) {
        return [=](int x, int y) { return y % 4 == 1 && x > 2 && x < 15 && y / 4 < count ? steel : paper; };
    };
    const auto arrow = [=](int direction) {
        return [=](int x, int y) {
            if (direction == 0)
                return std::abs(x - 9) < 5 && std::abs(y - 9) < 2 ? steel : paper;
            // Counts rows from the narrow end of the triangle, which is at the top for a positive
            // direction. The width grows with it: 3 pixels at tip = 3, 15 pixels at tip = 15.
            const int tip = direction > 0 ? y : 17 - y;
            return std::abs(x - 9) <= tip / 2 && tip > 2 && tip < 16 ? green : paper;
        };
    };
    writePicture(L"BrowserDisplayDriverStd.bmp", [=](int x, int y) {
        return (x == 4 && y > 2 && y < 15) || (y % 5 == 3 && x >= 4 && x < 14) ? steel : paper;
    });
    writePicture(L"BrowserDisplayDriverUser.bmp", rows(4));
    writePicture(L"BrowserDisplayDriverGroup.bmp",
                 [=](int x, int y) { return x > 2 && x < 15 && y > 2 && y < 15 && (x < 5 || y < 5) ? orange : paper; });
    writePicture(L"BrowserDisplayDriverSingle.bmp", rows(1));
    writePicture(L"BrowserDisplayDriverSeperate.bmp", [=](int x, int y) {
        return ((x > 1 && x < 8) || (x > 10 && x < 17)) && y > 4 && y < 13 ? orange : paper;
    });
    writePicture(L"BrowserDisplayDriverSortNo.bmp", arrow(0));
    writePicture(L"BrowserDisplayDriverSortUp.bmp", arrow(-1));
    writePicture(L"BrowserDisplayDriverSortDown.bmp", arrow(1));
    writePicture(L"BrowserDisplayDriverCompare1.bmp",
                 [=](int x, int y) { return x > 2 && x < 15 && y > 14 - x && y < 16 ? steel : paper; });
    writePicture(L"BrowserDisplayDriverCompare2.bmp",
                 [=](int x, int y) { return x > 2 && x < 15 && y > 14 - (x % 6) * 2 && y < 16 ? steel : paper; });
}

/// The browser's page of parts, with its context menu for the two dialogs.
class PartsPage : public CXBrowserPage {
public:
    // The page only refers to the driver, which has to outlive it.
    explicit PartsPage(PartsDriver& driver) : CXBrowserPage(L"Parts", IDD_BROWSER_PAGE, 0), m_driver(driver) {}
    void initDialog() override {
        linkToMainTree(IDC_BROWSER_TREE, IDM_BROWSER_MENU);
        setMainRootIcon(IDI_DIALOG);
        addResizableControlDownRight(IDC_BROWSER_TREE);
        enableMainSelection(true);
    }
    // The three browser commands end in the same refresh of data and tree, also after a cancelled
    // dialog. Other commands go to the base class and leave the tree alone.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        switch (LOWORD(wParam)) {
        case ID_BROWSER_SETTINGS:
            // Collected afresh before each dialog opens, so that it offers the values of the
            // present parts.
            m_driver.collectSelection();
            // The dialog writes into the settings as the user goes; after Cancel the page shows the kept ones.
            if (!m_driver.editDisplayOrder())
                m_driver.loadSettings();
            break;
        case ID_BROWSER_FILTER:
            m_driver.collectSelection();
            m_driver.editMainDisplayFilter();
            break;
        case ID_BROWSER_TEMPLATES: m_driver.editDisplayTemplate(); break;
        default: return CXBrowserPage::OnCommand(wParam, lParam);
        }
        // The driver's data must be rebuilt before the tree is, as the tree shows what the driver
        // holds.
        m_driver.update();
        updateMainTree();
        return TRUE;
    }

private:
    PartsDriver& m_driver;
};

class PartsBrowser : public CXTabBrowserBar {
public:
    PartsBrowser() : m_page(m_driver) {
        writePictures();
        // The driver is linked to the page before the page joins the bar, and show() relies on
        // this link when it fills the tree.
        m_driver.linkTo(&m_page);
        addNewPage(&m_page);
    }
    ~PartsBrowser() override {
        // The page goes before the bar's sheet would, so its window goes first.
        getSheet()->DestroyWindow();
    }
    // Needs the bar's window, so it is called only after CreateControlBar() has succeeded.
    // Settings are loaded first, then the data is built from them, then the tree is filled.
    void show() {
        m_driver.loadSettings();
        m_driver.update();
        m_page.updateMainTree();
        // Open the families once; the tree keeps them open through its rebuilds.
        if (CTreeCtrl* tree = m_page.mainTree().getControl()) {
            // Only the children of the root, which are the groups, are expanded.
            const HTREEITEM root = tree->GetNextItem(nullptr, TVGN_ROOT);
            for (HTREEITEM family = tree->GetNextItem(root, TVGN_CHILD); family;
                 family = tree->GetNextItem(family, TVGN_NEXT))
                tree->SendMessage(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(family));
        }
    }

private:
    // Must stay ahead of m_page: members are built in this order and destroyed in reverse, so the
    // driver exists for as long as the page refers to it.
    PartsDriver m_driver;
    PartsPage m_page;
};

/// A driver for the dialog screens, made before the dialog that edits it.
struct DriverHolder {
    DriverHolder() {
        writePictures();
        driver.collectSelection();
    }
    PartsDriver driver;
};

// DriverHolder has to stay the first base. Bases are built from left to right, so the driver is
// ready when its address goes to the dialog's constructor, and it is destroyed after the dialog.
class SettingsScreen : private DriverHolder, public CxBrowserDisplayDriver {
public:
    SettingsScreen() : CxBrowserDisplayDriver(&driver) {
        VyBrowserDisplayTemplate& settings = driver.getDisplayTemplate();
        settings.displayMode = 1;
        settings.mainFilterOn = true;
        settings.sortMode = 2;
        driver.getFieldList(OfferedFields)->append(std::make_unique<VyFieldEntry>(L"NAME", CString()));
        driver.getFieldList(OfferedFields)->append(std::make_unique<VyFieldEntry>(L"LENGTH", 0.0, true));
        driver.getFieldList(DisplayFields)->append(std::make_unique<VyFieldEntry>(L"FAMILY", CString()));
    }
};

// Opens the filter dialog on a ready example, FAMILY like HE* and LENGTH above 4000: an HE section
// of 5750 mm meets it, one of 3500 mm doesn't. As in SettingsScreen, the order of the bases makes
// the driver first.
class FilterScreen : private DriverHolder, public CDatabaseFilter {
public:
    FilterScreen() : CDatabaseFilter(driver.getMainDisplayFilter()) {
        VyDatabaseFilter* filter = driver.getMainDisplayFilter();
        filter->addCondition(filter->getField(L"FAMILY"), L"HE*");
        // The explicit types choose between the two overloads of setOperator(), one for the link
        // between conditions and one for the comparison. Both are set ahead of the condition they
        // belong to.
        filter->setOperator(uint32_t{OperatorAnd});
        filter->setOperator(CString(L">"));
        filter->addCondition(filter->getField(L"LENGTH"), L"4000");
    }
};

template <class Dialog>
std::unique_ptr<CWnd> openFrame(CWnd& host) {
    auto dialog = std::make_unique<Dialog>();
    // Named, so that it lives until the function returns and covers both the creation and the
    // first showing of the dialog.
    const VyResourceTool library(CommonBaseResources);
    if (dialog->Create(&host, false))
        dialog->ShowWindow(SW_SHOW);
    return dialog;
}

} // namespace

// The bar is returned even if its window could not be made; it is then just not filled.
WORKBENCH_SCREEN(L"Browser/Steel parts", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto bar = std::make_unique<PartsBrowser>();
    if (bar->CreateControlBar(L"Browser", &host, false, CRect(0, 0, 280, 520)))
        bar->show();
    return bar;
})

WORKBENCH_SCREEN(L"Browser/Display settings", openFrame<SettingsScreen>)
WORKBENCH_SCREEN(L"Browser/Display filter", openFrame<FilterScreen>)
