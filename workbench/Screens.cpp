/*
 * Keeps the screen list, built on first use so that static registrations can fill it.
 */
#include "workbench/Screens.h"

std::vector<Screen>& screens() {
    static std::vector<Screen> list;
    return list;
}

ScreenRegistration::ScreenRegistration(const wchar_t* name, std::function<std::unique_ptr<CWnd>(CWnd& host)> open) {
    screens().push_back({name, std::move(open)});
}
