// What the hot controls of frames offer of the drawing's variables: their menu and the editor.

#include "dialogs/frame/CXFrameTreePage.h"
#include "dialogs/parameters/CEditParameters.h"
#include "host/services/Vy_Global.h"
#include "tests/dialogs/frame/PlateFrame.h"
#include "tests/dialogs/parameters/ParameterTables.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

using namespace RizuriDA;

namespace {

class VariablesMenu : public HostTest {
public:
    // Runs after HostTest's constructor, so _VyGlobal must exist by then.
    VariablesMenu() { _VyGlobal->enableParametric = true; }
};

class ParametricFrame : public PlateFrame {
public:
    // Registers the width field as a parameter edit before the frame's window is created.
    ParametricFrame() { addParameterEdit(IDC_PLATE_WIDTH, 0, 0); }
};

// Dispatches what is already queued and returns without waiting. The chosen menu command takes
// effect through a posted message, so the edit is read after this.
void pumpPosted() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

} // namespace

// 99 variables of Standard and two of Frames make 101, one more than the ids 1324 to 1423 can
// number. Span, the last, is left out.
TEST_F(VariablesMenu, AParameterEditOffersTheVariablesThatHaveCommandIds) {
    std::vector<Variable> variables;
    for (int index = 0; index < 99; ++index) {
        const std::wstring name = L"V" + std::to_wstring(index);
        variables.push_back({codeOf(name), L"Standard", name, L"1"});
    }
    // Put between V0 and V1 in the drawing, yet offered after V98: the menu goes by table and not
    // by position.
    variables.insert(variables.begin() + 1, {codeOf(L"Bay", L"Frames"), L"Frames", L"Bay", L"6"});
    variables.push_back({codeOf(L"Span", L"Frames"), L"Frames", L"Span", L"Bay*4"});
    putInDrawing(variables);

    ParametricFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, false));
    frame.ShowWindow(SW_SHOW);
    CWnd* width = frame.GetDlgItem(IDC_PLATE_WIDTH);
    user.onNextMenu([](HMENU menu) -> UINT {
        std::vector<std::pair<UINT, std::wstring>> offered;
        for (int position = 0; position < GetMenuItemCount(menu); ++position) {
            const UINT id = GetMenuItemID(menu, position);
            wchar_t text[32] = {};
            GetMenuStringW(menu, static_cast<UINT>(position), text, 32, MF_BYPOSITION);
            // Skips the menu's other entries. A submenu reports the id -1, which as a UINT lies
            // above the upper bound.
            if (id >= 1324 && id < HotSelectAll)
                offered.emplace_back(id, text);
        }
        // In table order, the other table's by its name; a hundred and first would run into the picks' ids.
        EXPECT_EQ(offered.size(), 100u);
        // ASSERT cannot be used in a lambda that returns a value, so this guards the indexes
        // below.
        if (offered.size() != 100u)
            return 0U;
        EXPECT_EQ(offered[0], (std::pair<UINT, std::wstring>{1324, L"V0"}));
        EXPECT_EQ(offered[98], (std::pair<UINT, std::wstring>{1422, L"V98"}));
        EXPECT_EQ(offered[99], (std::pair<UINT, std::wstring>{1423, L"Frames.Bay"}));
        // The id counts from 1324, so 1326 is the third entry, V2.
        return 1326U;
    });
    width->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(width->m_hWnd), MAKELPARAM(50, 50));
    pumpPosted();
    EXPECT_EQ(textOf(width->m_hWnd), L"V2");
}

TEST_F(VariablesMenu, TheEditorOpensFromTheMenuOfFramesAndTreePages) {
    putInDrawing({{codeOf(L"Width"), L"Standard", L"Width", L"200"}});
    ParametricFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, false));
    CXFrameTreePage page(IDD_PAGE_ONE);
    ASSERT_TRUE(page.Create(&frame, false));
    // The casts give both windows one type, as the braced list needs.
    for (CWnd* owner : {static_cast<CWnd*>(&frame), static_cast<CWnd*>(&page)}) {
        user.onNextDialog([](HWND window) {
            auto* sheet = dynamic_cast<CEditParameters*>(CWnd::FromHandlePermanent(window));
            ASSERT_TRUE(sheet);
            EXPECT_TRUE(sheet->GetDlgItemHandle(FirstUserButton)) << "to edit";
            // Closes the sheet from its own script; otherwise the SendMessage below would not
            // return.
            sheet->closeDialog(false);
        });
        EXPECT_EQ(owner->SendMessage(WM_HOTCONTROL_PARAMETER, MAKEWPARAM(HotParameter, IDC_PLATE_WIDTH)), 1);
        // No script is queued for this message or the next: both are answered with 0 and open
        // nothing.
        EXPECT_EQ(owner->SendMessage(WM_HOTCONTROL_PARAMETER, MAKEWPARAM(HotCalculator, IDC_PLATE_WIDTH)), 0);
        EXPECT_EQ(owner->SendMessage(WM_HOTCONTROL_PARAMETER, 0), 0);
    }
}
