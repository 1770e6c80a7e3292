// The workbench: `workbench.exe` opens its window; `workbench.exe --photograph FOLDER [SCREEN...]` goes through every
// screen (or the named ones), writes a PNG of each into the folder, prints their names and ends; its exit status
// is the number of screens that failed.

#include "base/Library.h"
#include "host/services/HostFrame.h"
#include "platform/files/Paths.h"
#include "workbench/Photograph.h"
#include "workbench/Workbench.h"

#include <shellapi.h>

#include <cstdio>
#include <string>

namespace {

constexpr const wchar_t* MainScreenName = L"Workbench";

/// Lets every window finish what it was asked to do, painting included.
void settle() {
    for (int round = 0; round < 5; ++round) {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!AfxPreTranslateMessage(&message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        Sleep(20);
    }
}

CString fileNameFor(const CString& screenName) {
    CString name;
    for (const wchar_t character : screenName)
        name += (iswalnum(character) ? static_cast<wchar_t>(towlower(character)) : L'-');
    return name + L".png";
}

bool isWanted(const CString& name, const std::vector<CString>& wanted) {
    if (wanted.empty())
        return true;
    for (const CString& one : wanted) {
        if (name.CompareNoCase(one) == 0 || fileNameFor(name).CompareNoCase(fileNameFor(one)) == 0)
            return true;
    }
    return false;
}

bool takePicture(const CString& name, HWND window, const CString& folder) {
    const bool taken = window && photograph(window, joinPath(folder, fileNameFor(name)));
    std::printf(taken ? "%ls\n" : "FAILED %ls\n", name.GetString());
    std::fflush(stdout);
    return taken;
}

int photographAll(Workbench& workbench, const CString& folder, const std::vector<CString>& wanted) {
    workbench.ShowWindow(SW_SHOWNORMAL);
    settle();
    int failures = 0;
    if (isWanted(MainScreenName, wanted) && !takePicture(MainScreenName, workbench.m_hWnd, folder))
        ++failures;
    for (const Screen& screen : screens()) {
        if (!isWanted(screen.name, wanted))
            continue;
        CWnd* const window = workbench.open(screen);
        HWND target = window ? window->m_hWnd : nullptr;
        if (target) {
            // A window of its own is shown whole; a child of the workbench alone.
            const HWND root = GetAncestor(target, GA_ROOT);
            target = root == workbench.m_hWnd ? target : root;
            SetWindowPos(target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
            settle();
        }
        if (!takePicture(screen.name, target, folder))
            ++failures;
        workbench.close(screen);
        settle();
    }
    return failures;
}

int runInteractively(Workbench& workbench) {
    workbench.ShowWindow(SW_SHOWNORMAL);
    while (AfxPumpMessage()) {
    }
    return 0;
}

} // namespace

int main() {
    int count = 0;
    wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<CString> parameters(arguments + 1, arguments + count);
    LocalFree(arguments);

    InitVyCommonBaseDLL();
    const bool photographing = !parameters.empty() && parameters.front() == L"--photograph";
    if (photographing && parameters.size() < 2) {
        std::printf("usage: workbench.exe [--photograph FOLDER [SCREEN...]]\n");
        return 2;
    }
    // Pictures are taken with settings of their own, so that a run does not depend on the one before.
    const CString settings = photographing ? joinPath(parameters[1], L"settings")
                                           : joinPath(folderOf(modulePath(nullptr)), L"workbench-settings");
    if (photographing)
        CreateDirectoryW(parameters[1], nullptr);
    Workbench workbench(settings);
    if (!workbench.create()) {
        std::printf("The workbench window could not be created.\n");
        return 1;
    }
    RizuriDA::vyCAL_printf(L"%d screens; settings in %s", static_cast<int>(screens().size()), settings.GetString());
    const int status = photographing
                           ? photographAll(workbench, parameters[1], {parameters.begin() + 2, parameters.end()})
                           : runInteractively(workbench);
    if (workbench.m_hWnd)
        workbench.DestroyWindow();
    return status;
}
