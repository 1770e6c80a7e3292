/*
 * Measures how adding lines to a monitor control and painting them grow with the number of lines.
 * The Preview window links its monitor to a child item and passes its paint messages on to the
 * monitor, counting them so that the benchmark can tell that painting took place.
 */
#include "bench/Benchmark.h"
#include "dialogs/monitor/VyMonitorControl.h"
#include "platform/windows/CWnd.h"

namespace {

constexpr int ItemId = 100;

class Preview : public CWnd {
public:
    Preview() {
        CreateEx(0, nullptr, L"Preview", WS_POPUP | WS_VISIBLE, CRect(0, 0, 420, 420), nullptr, 0);
        m_item.CreateEx(0, L"STATIC", L"", WS_CHILD, CRect(10, 10, 410, 410), this, ItemId);
        monitor.linkTo(this, ItemId);
    }
    // The child goes first, then the window, both while the members still exist.
    ~Preview() override {
        m_item.DestroyWindow();
        DestroyWindow();
    }
    void OnPaint() {
        ++paints;
        monitor.draw();
    }

    VyMonitorControl monitor;
    int paints = 0;

    DECLARE_MESSAGE_MAP()

private:
    CWnd m_item;
};

BEGIN_MESSAGE_MAP(Preview, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// A fan of distinct lines in one object, each added twice the second time reversed, as callers that trace the
// edges of adjacent faces do.
const Benchmark monitorGrowth("monitor.growth", 20, [](Sandbox&) {
    return growth(50'000, [](Stopwatch& stopwatch, int lines) {
        Preview preview;
        VyMonitorControl& monitor = preview.monitor;
        stopwatch.time("add", [&] {
            monitor.addObject(1, CRect(0, lines, lines, 0));
            for (int line = 0; line < lines; ++line) {
                monitor.addLine(1, line, CPoint(0, line), CPoint(lines, lines - line));
                monitor.addLine(1, line, CPoint(lines, lines - line), CPoint(0, line));
            }
        });
        stopwatch.time("paint", [&] {
            monitor.refresh();
            // A pending paint message is sent at once, so the drawing falls within the timed span.
            preview.UpdateWindow();
        });
        const VyMonitorObjectEntry* const object = VyMonitorObjectEntry::cast_c(monitor.objects().getFirstElement());
        require(object && object->drawEntries().getElements() == lines, "every line once");
        require(preview.paints >= 1 && object->drawn, "it was painted");
    });
});

} // namespace
