// The application's side: it starts the library, gives it a settings folder, and uses the module's template and
// frame dialog. `anchor_plate.exe FOLDER` prints what it did and ends with 0 when everything came back as saved.

#include "AnchorPlate.h"
#include "Resources.h"

#include "base/Library.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

#include <shellapi.h>

#include <cstdio>

namespace {

int failures = 0;

void check(bool good, const char* what) {
    std::printf("%s %s\n", good ? "ok  " : "FAIL", what);
    failures += good ? 0 : 1;
}

void pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

/// Saves the plate into the pool under `folder/name`.
bool save(AnchorPlateTemplate& plate, const wchar_t* folder, const wchar_t* name) {
    Vy_TreeTemplateEntry leaf(&plate);
    Vy_TreeMenuTransfer pool(L"AnchorPlate", &leaf);
    return pool.saveCurrentEntryAs(folder, name, true);
}

/// Reads a template of the pool, as a fresh process would.
bool load(AnchorPlateTemplate& plate, const wchar_t* path) {
    Vy_TreeTemplateEntry leaf(&plate);
    Vy_TreeMenuTransfer pool(L"AnchorPlate", &leaf);
    return pool.loadTemplate(path);
}

CString text(HWND window) {
    wchar_t buffer[64] = {};
    GetWindowTextW(window, buffer, 64);
    return buffer;
}

} // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const CString settings = count > 1 ? CString(arguments[1]) : CString(L"anchor-plate-settings");
    LocalFree(arguments);

    InitVyCommonBaseDLL();
    CreateDirectoryW(settings, nullptr);
    for (const wchar_t* variable : {WB_TEMPLATEPATH, WB_FACTORYSETTINGSPATH, WB_TEMPLATESLASTUSED, WB_WNDCFG}) {
        const CString folder = settings + L"\\" + variable;
        CreateDirectoryW(folder, nullptr);
        _WbConfigurationManager->SetString(variable, folder);
    }

    // Two templates into the pool, and one back out of it.
    AnchorPlateTemplate light, heavy;
    light.thickness = 12;
    heavy.thickness = 30;
    heavy.anchors = 8;
    check(save(light, L"Base plates", L"Light") && save(heavy, L"Base plates", L"Heavy"), "two templates saved");
    AnchorPlateTemplate loaded;
    check(load(loaded, L"Base plates/Heavy"), "the heavy plate loaded");
    check(loaded.thickness == 30 && loaded.anchors == 8, "with its values");

    // The frame dialog shows the plate; the user types a new thickness and presses OK.
    AnchorPlateFrame frame;
    frame.plate.copyFrom(&loaded);
    bool closed = false, accepted = false;
    static bool* closedFlag = &closed;
    static bool* acceptedFlag = &accepted;
    frame.setEndDialogCallBack([](bool ok) {
        *closedFlag = true;
        *acceptedFlag = ok;
    });
    check(frame.Create(nullptr, false) != 0, "the frame dialog opened");
    frame.ShowWindow(SW_SHOW);
    pump();
    const HWND thickness = GetDlgItem(frame.m_hWnd, IDC_ANCHOR_THICKNESS);
    check(text(thickness) == L"30.00", "it shows the thickness in the drawing's format");
    SendMessageW(thickness, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"35"));
    SendMessageW(frame.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    pump();
    check(closed && accepted, "OK closed it");
    check(frame.plate.thickness == 35 && frame.plate.anchors == 8, "and the plate took the edit");

    check(save(frame.plate, L"Base plates", L"Edited"), "the edit saved");
    AnchorPlateTemplate edited;
    check(load(edited, L"Base plates/Edited") && edited.thickness == 35, "and read back");
    if (frame.m_hWnd)
        frame.DestroyWindow();
    return failures;
}
