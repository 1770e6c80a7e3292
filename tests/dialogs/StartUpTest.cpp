// What the library answers the host once it is loaded: its place in the extension chain, its resource module,
// the keep-focus answer of its dialogs, and the editor and context-menu paths of the dialog base.

#include "base/Library.h"
#include "dialogs/DialogKeyboard.h"
#include "host/services/ResourceHandles.h"
#include "platform/core/ExtensionModule.h"
#include "tests/dialogs/Recorder.h"
#include "tests/dialogs/resources/DialogResources.h"
#include "tests/support/HostTest.h"

namespace {

class StartUp : public HostTest {};

} // namespace

TEST_F(StartUp, TheLibraryIsInTheChainAndIsResourceModuleOne) {
    const HMODULE library = GetModuleHandleW(L"VyCommonBase.dll");
    ASSERT_NE(library, nullptr);
    EXPECT_FALSE(isOutsideExtensionChain(library)) << "the program called InitVyCommonBaseDLL";
    EXPECT_EQ(RizuriDA::ResourceHandleHelper().GetResourceHandle(CommonBaseResources), library);
    EXPECT_NE(CRuntimeClass::FromName("VyDatabase"), nullptr);
    // The library's own icon is found through the chain while the program's resources are current.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(3785), RT_GROUP_ICON), library);
}

TEST_F(StartUp, DialogsAndPagesAnswerTheHostsKeepFocusQuestion) {
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    RecordingPage page(IDD_PAGE_ONE);
    ClosingSheet sheet;
    sheet.addPage(&page);
    ASSERT_TRUE(sheet.Create(nullptr, WS_POPUP | WS_CAPTION, 0));
    EXPECT_EQ(getKeepFocus(), 1) << "at load";
    EXPECT_EQ(dialog.SendMessage(0x7101), 1);
    setKeepFocus(0);
    EXPECT_EQ(dialog.SendMessage(0x7101), 0);
    EXPECT_EQ(page.SendMessage(0x7101), 0);
    setKeepFocus(1);
    EXPECT_EQ(page.SendMessage(0x7101), 1);
    sheet.closeDialog(false);
}

TEST_F(StartUp, AContextMenuLeavesTheHookSwitchedOn) {
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    dialog.enableHook(false);
    user.onNextMenu([](HMENU menu) {
        EXPECT_EQ(GetMenuItemCount(menu), 1);
        EXPECT_FALSE(DialogKeyboard::hookEnabled()) << "resting while the menu is open";
        return 0U;
    });
    dialog.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dialog.m_hWnd), MAKELPARAM(40, 40));
    EXPECT_TRUE(DialogKeyboard::hookEnabled());
}

TEST_F(StartUp, TheExternalEditorLeavesTheTextAloneWhenItCannotWrite) {
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr, false));
    dialog.setText(IDC_TEXT, L"as it was");
    // A folder that does not exist: the text cannot be written, so nothing is started and nothing read back,
    // also not a file that an earlier edit left.
    const CString missing = sandbox.path(L"no such folder");
    wchar_t saved[MAX_PATH] = L"";
    const DWORD had = GetEnvironmentVariableW(L"TEMP", saved, MAX_PATH);
    SetEnvironmentVariableW(L"TEMP", missing);
    CString text = L"edited";
    dialog.StartExternalTextEditor(text, IDC_TEXT);
    SetEnvironmentVariableW(L"TEMP", had ? saved : nullptr);
    EXPECT_EQ(text, CString(L"edited"));
    EXPECT_EQ(dialog.getText(IDC_TEXT), CString(L"as it was"));
}
