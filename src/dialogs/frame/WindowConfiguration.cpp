#include "dialogs/frame/WindowConfiguration.h"

#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

#include <algorithm>

namespace {

/// The strip at the top of a window by which the user drags it.
CRect captionOf(const CRect& window) {
    const int height = GetSystemMetrics(SM_CYSIZEFRAME) + GetSystemMetrics(SM_CYCAPTION);
    return {window.left, window.top, window.right, window.top + height};
}

BOOL CALLBACK findCaption(HMONITOR monitor, HDC, RECT*, LPARAM found) {
    auto& search = *reinterpret_cast<std::pair<CRect, bool>*>(found);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    CRect common;
    if (GetMonitorInfoW(monitor, &info) && common.IntersectRect(search.first, CRect(info.rcWork)))
        search.second = true;
    return !search.second;
}

bool captionIsOnAMonitor(const CRect& window) {
    std::pair<CRect, bool> search{captionOf(window), false};
    EnumDisplayMonitors(nullptr, nullptr, findCaption, reinterpret_cast<LPARAM>(&search));
    return search.second;
}

/// The window at its size, moved as little as it takes into the work area of the monitor nearest to it.
CRect onNearestMonitor(const CRect& window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(window, MONITOR_DEFAULTTONEAREST), &info))
        return window;
    const CRect work(info.rcWork);
    CRect placed = window;
    const auto into = [](LONG start, LONG end, LONG first, int length) {
        return static_cast<int>(std::max(first, std::min(start, end - length)));
    };
    placed.MoveToXY(into(window.left, work.right, work.left, window.Width()),
                    into(window.top, work.bottom, work.top, window.Height()));
    return placed;
}

} // namespace

CString windowConfigurationName(const CString& templateName) {
    return templateName.IsEmpty() ? CString(L"FrameDlg_WndCfg") : templateName + L"_WndCfg";
}

bool loadWindowConfiguration(VyFrameExtensionTemplate& record, const CString& templateName) {
    Vy_TreeTemplateEntry leaf(&record);
    Vy_TreeMenuTransfer transfer(windowConfigurationName(templateName), &leaf);
    return transfer.load(true);
}

bool saveWindowConfiguration(VyFrameExtensionTemplate& record, const CString& templateName) {
    Vy_TreeTemplateEntry leaf(&record);
    Vy_TreeMenuTransfer transfer(windowConfigurationName(templateName), &leaf);
    return transfer.save();
}

CRect restoredPlacement(const VyFrameExtensionTemplate& record, const CRect& current) {
    CRect placed = current;
    if (record.restoreSize && record.hasStoredSize())
        placed = CRect(record.left, record.top, record.right, record.bottom);
    else
        placed.MoveToXY(record.left, record.top);
    // A place where the user could not reach the caption (a monitor that has gone, say) is of no use to keep.
    return captionIsOnAMonitor(placed) ? placed : onNearestMonitor(placed);
}
