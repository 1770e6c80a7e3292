// Frames: an end plate of a part in the drawing, edited with favourites and a preview, and a sheet of three pages.

#include "dialogs/frame/CXFrameDialog.h"
#include "dialogs/frame/CXFramePage.h"
#include "dialogs/frame/CXFrameSheet.h"
#include "dialogs/frame/CXFrameTree.h"
#include "dialogs/frame/CXFrameTreePage.h"
#include "dialogs/monitor/VyMonitorControl.h"
#include "host/drawing/VyCALDbDatabase.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/geometry/Vy_Geo.h"
#include "host/model/Vy_Object.h"
#include "host/services/HostFrame.h"
#include "templates/connections/Vy_EndplateTemplate.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "workbench/Screens.h"
#include "workbench/resources/WorkbenchResources.h"

#include <cstring>

using namespace RizuriDA;

namespace {

/// How the application lays out the block of an end-plate link.
struct PlateBlock {
    // These four doubles are copied byte for byte to and from the link's parameter data, so their
    // order and type are the storage format. Inserting or reordering a field changes how data
    // already stored in a drawing is read.
    double thickness, width, height, bolt;
};

// The values from Thickness on count from 0 in the order of PlateBlock's fields. WholeBlock is -1
// so that it can't coincide with a field.
enum PlateField : int { WholeBlock = -1, Thickness, Width, Height, Bolt };

// The block starts zeroed and is filled only if the link carries at least the full 32 bytes, so a
// short or empty link gives a plate of size zero. Extra bytes after the block are ignored. The
// copy by memcpy makes no demand on the alignment of the link's data.
PlateBlock blockOf(const Vy_LogicalLink& link) {
    PlateBlock block{};
    if (link.getParameterSize() >= sizeof block)
        std::memcpy(&block, link.getParameterData(), sizeof block);
    return block;
}

/// A beam of the drawing with an end plate on it, made once.
VyCALDbObjectId samplePart() {
    // The id outlives the call, but the object may not, for instance when it was erased from the
    // drawing. So the id is tried by opening the object for reading, and a new part is made if
    // that fails.
    static VyCALDbObjectId id;
    VyCALDbObject* existing = nullptr;
    if (id.isValid() && vyCAL_openObject(existing, id, kForRead) == VyCAL::eOk) {
        // The object was opened just to prove that it exists. It has to be closed again, or a
        // later open for writing would find it in use.
        existing->close();
        return id;
    }
    const PlateBlock block{15, 200, 340, 20};
    std::vector<uint8_t> bytes(sizeof block);
    std::memcpy(bytes.data(), &block, sizeof block);
    auto part = std::make_unique<Vy_Volume>();
    // The link is attached while the part is still a plain object in memory, before it goes into
    // the database. It becomes link 0, the index EndPlateFrame asks for.
    part->addLogicalLink(Vy_LogicalLink(Nalu::LogicalLink(3), VyCALDbObjectId(), bytes));
    VyCALDbDatabase::addObject(VyWorkingDatabase(), part.get(), id);
    // The database owns the part from here on, so the unique_ptr gives it up before close. Keeping
    // it would delete an object that the database still refers to.
    part.release()->close();
    return id;
}

/// A few end-plate templates to choose from.
void sampleTemplates() {
    // The leaf points at the settings and the pool at the leaf, so they are declared in this order
    // and destroyed in reverse.
    Vy_EndplateTemplate settings;
    Vy_TreeTemplateEntry leaf(&settings);
    Vy_TreeMenuTransfer pool(L"WorkbenchEndplate", &leaf);
    // Templates from an earlier opening are left alone, so the three names aren't saved a second
    // time.
    if (pool.getCount() > 0)
        return;
    for (const auto& [name, thickness] :
         {std::pair{L"Light", 10.0}, std::pair{L"Medium", 15.0}, std::pair{L"Heavy", 25.0}}) {
        // The pool reaches these settings through the leaf, so the thickness has to be set before
        // the entry is saved. Everything else keeps its default, and the three templates differ in
        // thickness alone.
        settings.Thick = thickness;
        pool.saveCurrentEntryAs(L"Plates", name, true);
    }
}

// An editor for link 0 of the sample part. m_block is the working copy: the read methods fill it
// from the link or a template, updateDialog and drawPreview show it, and setParameters writes it
// back to the object in the drawing.
class EndPlateFrame : public CXFrameDialog {
public:
    EndPlateFrame() : CXFrameDialog(IDD_ENDPLATE_FRAME, L"End plate") {
        // The templates and the part are made before the window exists, so both are there when the
        // frame starts to read them.
        sampleTemplates();
        const VyCALDbObjectId part = samplePart();
        setCurrentObjectId(part);
        setCurrentLinkIndex(0);
        Vy_Object* object = nullptr;
        const VyOpenObject reader(object, part, kForRead);
        // The pointer stays null if the part could not be opened, and then no current link is set.
        if (object)
            setCurrentLogicalLink(object->getLogicalLink(0, kForRead));
        setEndDialogCallBack(
            [](bool ok) { vyCAL_printf(ok ? L"The end plate was written." : L"The end plate was restored."); });
    }

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override {
        ok = cancel = help = templates = factory = true;
        clone = rollover = update = false;
    }
    void frameTemplate(CString& name, Vy_TemplateEntry*& prototype) override {
        // This must be the name sampleTemplates gives its pool, otherwise the frame would not find
        // the three sample templates. The prototype is a member, so its address is good for as
        // long as the frame lives.
        name = L"WorkbenchEndplate";
        prototype = &m_settings;
    }
    void frameFavorites(int& mode, int& layout) override {
        mode = 2;
        layout = 1;
    }
    void frameAdditions(int& count, bool& transparent, bool& framed, bool& always, bool& rollover) override {
        // The base class fills in all five values first, then the count is replaced. One addition
        // is asked for, and drawPreview fetches it as monitor 0.
        CXFrameExtension::frameAdditions(count, transparent, framed, always, rollover);
        count = 1;
    }
    void frameBitmaps() override { addXYSizedBitmap(L"", 150, 150); }
    void monitorUpdate() override { drawPreview(); }

    void initDialog() override {
        // The panel is switched on before initData runs.
        m_configuration.bitmapPanelShown = true;
        initData();
    }
    void initExtensions() override {
        // The base class goes first, so that the monitor can exist by the time the preview is
        // drawn.
        CXFrameDialog::initExtensions();
        drawPreview();
    }
    void readLogicalLinkData(Vy_LogicalLink* link) override { m_block = blockOf(*link); }
    // A template changes the thickness alone; the width, height and bolt keep the values read from
    // the link.
    void readTemplateData(bool) override { m_block.thickness = m_settings.Thick; }
    // This passes on the same single value that readTemplateData takes over. A further template
    // value has to be added in both places.
    bool setAllParameter() override { return setParameter(Thickness, m_settings.Thick); }
    void updateDialog() override {
        setLength(IDC_PLATE_THICKNESS, m_block.thickness);
        setLength(IDC_PLATE_WIDTH, m_block.width);
        setLength(IDC_PLATE_HEIGHT, m_block.height);
        setLength(IDC_PLATE_BOLT, m_block.bolt);
        drawPreview();
    }
    // WholeBlock takes all four values from the current link, and Thickness takes the given
    // number. Any other id leaves m_block as it is. The object is then written in each of these
    // cases.
    bool setParameters(int id, double number, int, const CString&) override {
        if (id == WholeBlock)
            m_block = blockOf(*getCurrentLogicalLink());
        else if (id == Thickness)
            m_block.thickness = number;
        Vy_Object* object = nullptr;
        const VyOpenObject writer(object, getCurrentObjectId(), kForWrite);
        // False tells the caller that the part could not be opened for writing and nothing was
        // stored.
        if (!object)
            return false;
        // The whole block is written even when one field changed, because the link holds its
        // parameters as one run of bytes.
        object->getLogicalLink(0, kForWrite)
            ->setParameterData(reinterpret_cast<const uint8_t*>(&m_block), sizeof m_block);
        return true;
    }

private:
    void drawPreview() {
        VyMonitorControl* monitor = getMonitorControl(0);
        // The preview can be asked for before there is a monitor, so a missing one is no error.
        if (!monitor)
            return;
        // The plate's outline with four bolts, as seen on the beam's end.
        Vy_Geo plate;
        // The plate is centred on the origin. For 200 by 340 the corners lie at 100 and 170 to
        // either side.
        const double w = m_block.width / 2;
        const double h = m_block.height / 2;
        plate.addLine({-w, -h}, {w, -h}, 7);
        plate.addLine({w, -h}, {w, h}, 7);
        plate.addLine({w, h}, {-w, h}, 7);
        plate.addLine({-w, h}, {-w, -h}, 7);
        // The bolts sit 40 in from the side edges and 50 in from the top and bottom. On a plate of
        // 200 by 340 that gives x = -60 and 60, y = -120 and 120. The stored bolt value is a
        // diameter, so 20 is drawn with radius 10.
        for (const double x : {-w + 40, w - 40})
            for (const double y : {-h + 50, h - 50})
                plate.addCircle({x, y}, m_block.bolt / 2, 1);
        drawGeo(&plate, monitor);
        monitor->refresh();
    }

    Vy_EndplateTemplate m_settings;
    // It is zeroed until the first read, so an early preview draws an empty plate instead of
    // random numbers.
    PlateBlock m_block{};
};

// The page shows fixed values and reads no object, so the sheet works without a part in the
// drawing.
class PlatePage : public CXFramePage {
public:
    PlatePage() : CXFramePage(IDD_PLATE_PAGE) {}
    void updateDialog() override {
        setLength(IDC_PLATE_THICKNESS, 15);
        setLength(IDC_PLATE_WIDTH, 200);
    }
};

class PlainPage : public CXFramePage {
public:
    explicit PlainPage(int id) : CXFramePage(id) {}
};

/// Three pages in a frame sheet that remembers its place, its page and its panel.
class ConnectionSheet : public CXFrameSheet {
public:
    // The pages are members and the sheet is given their addresses, so they must not be deleted
    // separately. They live exactly as long as the sheet.
    ConnectionSheet() : m_section(IDD_SECTION_PAGE), m_material(IDD_MATERIAL_PAGE) {
        SetTitle(L"Connection");
        addPage(&m_plate);
        addPage(&m_section);
        addPage(&m_material);
        // The screen's unique_ptr owns the sheet, and there is nothing to report when it ends.
        setEndDialogCallBack([](bool) {});
    }
    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override {
        ok = cancel = help = true;
        templates = clone = rollover = update = factory = false;
    }
    void frameTemplate(CString& name, Vy_TemplateEntry*& prototype) override {
        name = L"WorkbenchConnection";
        // No prototype is given, in line with the templates button switched off in frameButtons.
        prototype = nullptr;
    }
    void frameAdditions(int& count, bool& transparent, bool& framed, bool& always, bool& rollover) override {
        CXFrameExtension::frameAdditions(count, transparent, framed, always, rollover);
        count = 1;
    }
    void frameBitmaps() override { addXYSizedBitmap(L"", 120, 120); }

private:
    PlatePage m_plate;
    PlainPage m_section;
    PlainPage m_material;
};

} // namespace

WORKBENCH_SCREEN(L"Frames/End plate", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto frame = std::make_unique<EndPlateFrame>();
    if (frame->Create(&host, false))
        frame->ShowWindow(SW_SHOW);
    return frame;
})

WORKBENCH_SCREEN(L"Frames/Three-page sheet", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto sheet = std::make_unique<ConnectionSheet>();
    if (sheet->Create(&host, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0))
        sheet->ShowWindow(SW_SHOW);
    return sheet;
})

namespace {

// The tree takes pages of its own base class, so PlatePage can't be used here and its fixed values
// are repeated.
class TreePlatePage : public CXFrameTreePage {
public:
    TreePlatePage() : CXFrameTreePage(IDD_PLATE_PAGE) {}
    void updateDialog() override {
        setLength(IDC_PLATE_THICKNESS, 15);
        setLength(IDC_PLATE_WIDTH, 200);
    }
};

/// A page tree of a connection: the plate with its bolts below it, and the section and material beside it.
class ConnectionTree : public CXFrameTree {
public:
    ConnectionTree() {
        setTitle(L"Connection tree");
        // The pointer is kept because the next two pages name the plate as their parent, so the
        // plate has to be added before them. Unlike the sheet's member pages, these are allocated
        // with new and handed over to the tree.
        auto* plate = new TreePlatePage;
        addPage(plate, L"Plate");
        addPage(new CXFrameTreePage(IDD_SECTION_PAGE), plate, L"Bolts");
        addPage(new CXFrameTreePage(IDD_MATERIAL_PAGE), plate, L"Welds");
        addPage(new CXFrameTreePage(IDD_SECTION_PAGE), L"Section");
        setEndDialogCallBack([](bool) {});
    }
    void frameTemplate(CString& name, Vy_TemplateEntry*& prototype) override {
        name = L"WorkbenchConnectionTree";
        prototype = nullptr;
    }
    void initExtensions() override {
        // The base class has to run first, since the loop below needs a tree control with its
        // items in it. The loop follows siblings from the root item, so it opens the top-level
        // items, here the plate and the section.
        CXFrameTree::initExtensions();
        // Shown open, with the bolts selected.
        if (CTreeCtrl* tree = treeControl().getControl())
            for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextSiblingItem(item))
                tree->Expand(item, TVE_EXPAND);
    }
};

} // namespace

WORKBENCH_SCREEN(L"Frames/Page tree", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto tree = std::make_unique<ConnectionTree>();
    if (tree->Create(&host))
        tree->ShowWindow(SW_SHOW);
    return tree;
})
