// The small frames that ask one thing, the about box, and a dialog whose pages lie in tabs.

#include "dialogs/CXDialog.h"
#include "dialogs/controls/VyTabControl.h"
#include "dialogs/frame/CXFrameAbout.h"
#include "dialogs/input/CXFrameLineInput.h"
#include "dialogs/input/CXFrameListInput.h"
#include "dialogs/input/CXFrameSelection2StateInput.h"
#include "dialogs/input/CXFrameSelection3StateInput.h"
#include "dialogs/input/CXFrameSelectionInput.h"
#include "host/services/Vy_Global.h"
#include "platform/files/CFile.h"
#include "platform/files/Paths.h"
#include "workbench/SampleData.h"
#include "workbench/Screens.h"
#include "workbench/resources/WorkbenchResources.h"

#include <cmath>
#include <string>

namespace {

/// Opens the frame modeless beside the workbench, as a screen shows it.
template <class Frame>
std::unique_ptr<CWnd> opened(std::unique_ptr<Frame> frame, CWnd& host) {
    // A frame that could not be created is still returned, unshown, and the caller owns it either
    // way.
    if (frame->Create(&host, false))
        frame->ShowWindow(SW_SHOW);
    return frame;
}

/// A picture for the about box: the cross-section of a beam on a sky that darkens upwards, written as a 24-bit
/// bitmap file into the temporary folder, which becomes the host's bitmap folder.
CString aboutPicture() {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    // The folder may be there from an earlier run. Creating it then fails without harm, so the
    // result is not looked at.
    CString folder = joinPath(temp, L"VyWorkbench");
    ::CreateDirectoryW(folder, nullptr);
    constexpr int Width = 240, Height = 150;
    // A bitmap file pads each row to a multiple of four bytes. 240 pixels take 720 bytes and need
    // no padding; 241 would take 723 and be padded to 724.
    constexpr int RowBytes = (Width * 3 + 3) / 4 * 4;
    // The 54 bytes in front are the file header of 14 and the info header of 40. The string starts
    // zeroed, so header fields not set below are 0, among them the compression, which means plain
    // pixels.
    std::string file(54 + RowBytes * Height, '\0');
    // Writes the value with its lowest byte first, as the format demands, whatever the machine's
    // byte order. The value 54 in four bytes becomes 36 00 00 00 in hexadecimal.
    auto put = [&file](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at + i] = static_cast<char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, static_cast<uint32_t>(file.size()), 4);
    // The pixels begin right after the two headers, and the next field is the info header's own
    // size. Both must agree with the 54 used for the size of the string and for the pixel
    // positions.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, Width, 4);
    // A positive height means that the rows are stored from the bottom up, which the loop below
    // depends on.
    put(22, Height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Rows are stored from the bottom up; v runs from the top.
            const double u = (x + 0.5) / Width, v = 1.0 - (y + 0.5) / Height;
            // The flanges are centred at a quarter and three quarters of the height and reach 0.06
            // to either side. The web runs from 0.28 to 0.72, past their inner edges at 0.31 and
            // 0.69, so no gap shows.
            const bool flange = std::abs(u - 0.5) < 0.22 && (std::abs(v - 0.25) < 0.06 || std::abs(v - 0.75) < 0.06);
            const bool web = std::abs(u - 0.5) < 0.04 && std::abs(v - 0.5) < 0.22;
            // The value runs from about 120 at the top to about 240 at the bottom, so it fits in
            // one byte.
            const int sky = static_cast<int>(120 + 120 * v);
            // The colour is packed with red highest and blue lowest. As put writes the lowest byte
            // first, the file gets blue, green, red, the order of a 24-bit bitmap. A sky value of
            // 120 gives red 60, green 90 and blue 120.
            const uint32_t colour = flange || web ? 0x34588C : (sky / 2 << 16) | (sky * 3 / 4 << 8) | sky;
            put(54 + static_cast<size_t>(y) * RowBytes + x * 3, colour, 3);
        }
    }
    CFile out;
    // If the file can't be opened, the folder is returned all the same, just without a new picture
    // in it.
    if (out.Open(joinPath(folder, L"about.bmp"), CFile::modeCreate | CFile::modeWrite))
        out.Write(file.data(), file.size());
    return folder;
}

using TabPage = CXDialog;

class SectionPage : public TabPage {
public:
    SectionPage() : TabPage(IDD_TAB_SECTION_PAGE, L"Section") {}
    void updateDialog() override {
        // The page shows the first sample section, so the sample list must not be empty.
        setText(IDC_SECTION_NAME, sampleSections()[0].name);
        setLength(IDC_SECTION_HEIGHT, sampleSections()[0].height);
    }
};

class MaterialPage : public TabPage {
public:
    MaterialPage() : TabPage(IDD_TAB_MATERIAL_PAGE, L"Material") {}
    void initDialog() override {
        for (const SampleMaterial& material : sampleMaterials())
            addListString(IDC_MATERIAL_LIST, material.name, -1);
        // The strength shown next is that of the first material, the one selected here.
        setListSelection(IDC_MATERIAL_LIST, 0);
        setDouble(IDC_MATERIAL_STRENGTH, sampleMaterials()[0].yieldStrength, 0, false);
    }
};

/// A section edited in two tabs, with a third page that has no tab.
class TabbedSection : public CXDialog {
public:
    TabbedSection() : CXDialog(IDD_TABBED_SECTION, L"Section in tabs") {}
    void initDialog() override {
        // The control is linked to the dialog before pages are added to it, and a page is selected
        // once all of them are in.
        m_tabs.linkTo(this, IDC_SECTION_TABS);
        m_tabs.addPage(new SectionPage, true);
        // This page shares the dialog resource of the first one but is a plain TabPage, so no
        // section values are written into its fields.
        m_tabs.addPage(new TabPage(IDD_TAB_SECTION_PAGE, L"Hidden"), false);
        m_tabs.addPage(new MaterialPage, true);
        m_tabs.selectPage(-2);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Other controls notify the dialog too, so both the id and the code are checked.
        // TCN_SELCHANGE arrives after the control has moved its selection, so the page can follow
        // the new tab.
        if (header && header->idFrom == IDC_SECTION_TABS && header->code == TCN_SELCHANGE)
            m_tabs.selectPage(-1);
        // The message goes on to the base class in each case, so its own handling isn't lost.
        return CXDialog::OnNotify(wParam, lParam, result);
    }

private:
    VyTabControl m_tabs;
};

} // namespace

// The opened helper already returns a pointer to CWnd, so the lambdas here need no written return
// type.
WORKBENCH_SCREEN(L"Input/Line of text", [](CWnd& host) {
    return opened(std::make_unique<CXFrameLineInput>(L"Name of the new table:", L"New table", L"Plates", 32), host);
})

WORKBENCH_SCREEN(L"Input/List", [](CWnd& host) {
    auto input = std::make_unique<CXFrameListInput>(L"Choose the material of the plate:", L"Material");
    // The entries are added before the frame is opened, while the input is still owned here.
    for (const SampleMaterial& material : sampleMaterials())
        input->addSelection(material.name);
    return opened(std::move(input), host);
})

WORKBENCH_SCREEN(L"Input/Selection", [](CWnd& host) {
    auto input = std::make_unique<CXFrameSelectionInput>(L"The standard of the bolts:", L"Bolts", 1);
    input->addSelection(L"ISO 4014", L"Hexagon head bolts, metric");
    input->addSelection(L"ASTM A325", L"Structural bolts, imperial");
    input->addSelection(L"DIN 6914", L"High-strength bolts for steel structures");
    return opened(std::move(input), host);
})

WORKBENCH_SCREEN(L"Input/Two options", [](CWnd& host) {
    auto input = std::make_unique<CXFrameSelection2StateInput>(L"How are the holes made?", L"Holes", true, 0);
    // The first argument is the button's number, counted from 0; the screen with three options
    // goes up to 2.
    input->addButton(0, L"Drilled", L"Round holes drilled to the bolt's size and tolerance.");
    input->addButton(1, L"Punched", L"Holes punched through plates up to the punch's thickness.");
    return opened(std::move(input), host);
})

WORKBENCH_SCREEN(L"Input/Three options", [](CWnd& host) {
    auto input = std::make_unique<CXFrameSelection3StateInput>(L"Which side is welded?", L"Welds", false, 1);
    input->addButton(0, L"Near side", L"The weld lies on the side of the arrow.");
    input->addButton(1, L"Far side", L"The weld lies opposite the arrow.");
    input->addButton(2, L"Both sides", L"Welds lie on both sides of the joint.");
    return opened(std::move(input), host);
})

WORKBENCH_SCREEN(L"Input/About", [](CWnd& host) {
    // The picture has to be written and the folder set before the frame is made, because the frame
    // is given a bare file name. The folder is a global setting and stays changed after the box is
    // closed.
    _VyGlobal->bitMapPath = aboutPicture();
    return opened(std::make_unique<CXFrameAbout>(L"About VyCommonBase", L"about.bmp",
                                                 L"VyCommonBase, the common base library of the detailing "
                                                 L"application.\r\nThe buttons below open the licence agreement and "
                                                 L"the trademark notice."),
                  host);
})

WORKBENCH_SCREEN(L"Input/Tabs", [](CWnd& host) { return opened(std::make_unique<TabbedSection>(), host); })
