#pragma once
// The windows that the workbench can open. A screen is added with one line in a file of `workbench/screens/`:
//
//     WORKBENCH_SCREEN(L"Dialogs/Sample dialog", [](CWnd& host) { return openSampleDialog(host); });
//
// The function opens the window modelessly (a child or an owned window of `host`) and gives back the object that
// owns it; the window goes when the object does. Null, or an object without a window, means that it failed.

#include "platform/windows/CWnd.h"

#include <functional>
#include <memory>
#include <vector>

struct Screen {
    CString name; ///< "Group/Title": the group is the sub-menu
    std::function<std::unique_ptr<CWnd>(CWnd& host)> open;
};

/// In the order of registration, which is that of the files.
std::vector<Screen>& screens();

struct ScreenRegistration {
    ScreenRegistration(const wchar_t* name, std::function<std::unique_ptr<CWnd>(CWnd& host)> open);
};

#define WORKBENCH_SCREEN_JOIN(a, b) a##b
#define WORKBENCH_SCREEN_NAME(line) WORKBENCH_SCREEN_JOIN(screenRegistration, line)
#define WORKBENCH_SCREEN(name, ...) static const ScreenRegistration WORKBENCH_SCREEN_NAME(__LINE__)(name, __VA_ARGS__);
