/*
 * Measures how style lists keep up with a growing number of styles. The first benchmark writes
 * bolt styles and their list to files, reads the list back and synchronises it with a new drawing.
 * The second does the same with universal styles whose files are written beforehand, then
 * synchronises again with nothing left to do, and finally lets an empty list take the styles over
 * from the drawing.
 */
#include "bench/Benchmark.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "host/styles/Vy_BoltStyle.h"
#include "host/styles/Vy_UniversalStyle.h"
#include "styles/Vy_ObjectStyleList.h"

using namespace RizuriDA;

namespace {

const Benchmark stylesGrowth("styles.growth", 20, [](Sandbox& sandbox) {
    const CString folder = sandbox.configureFolder(WB_BOLTINGASSEMBLIES);
    // write2File and readFromFile take no path, so the place of the list file is set here before
    // either is called.
    _WbConfigurationManager->SetString(WB_BOLTINGASSEMBLIESLIST, sandbox.path(L"bolts.bls"));
    return growth(2'000, [&](Stopwatch& stopwatch, int count) {
        // A new drawing for each size keeps out the styles of the size before. Otherwise the check
        // that something changed could fail.
        newDrawing();
        Vy_ObjectStyleList list(Nalu::BoltStyleList);
        stopwatch.time("write", [&] {
            for (int index = 0; index < count; ++index) {
                const CString name = CString::formatted(L"M%d", index);
                Vy_BoltStyle style;
                style.setName(name);
                style.setBoltMaterial(index);
                style.writeToFile(folder + L"\\" + name + L".BSY");
                list.append(name);
            }
            list.write2File();
        });
        // Reading into a second, empty list makes the count depend on the file alone.
        Vy_ObjectStyleList loaded(Nalu::BoltStyleList);
        stopwatch.time("read", [&] { loaded.readFromFile(); });
        require(loaded.Count() == count, "every name was read");
        bool changed = false;
        stopwatch.time("synchronise", [&] { changed = loaded.synchronizeStyles(false); });
        require(changed && loaded.Count() == count, "every style came into the drawing");
    });
});

CString universalName(int index) {
    return CString::formatted(L"Universal %d", index);
}

const Benchmark stylesSyncGrowth("styles.sync.growth", 12, [](Sandbox& sandbox) {
    constexpr int Styles = 10'000;
    constexpr const wchar_t* Dictionary = L"Vy_BenchUniversalDictionary";
    const CString folder = sandbox.configureFolder(WB_UNIVERSALSTYLE);
    // The files for the largest size are written once and not timed. A smaller size uses the first
    // ones of them.
    for (int index = 0; index < Styles; ++index) {
        Vy_UniversalStyle style;
        style.setName(universalName(index));
        require(style.writeToFile(folder + L"\\" + universalName(index) + L".USY"), "a style file was written");
    }
    return growth(Styles, [&](Stopwatch& stopwatch, int count) {
        newDrawing();
        Vy_ObjectStyleList list(Dictionary, L"", L"universal");
        for (int index = 0; index < count; ++index)
            list.append(universalName(index));
        bool changed = false;
        stopwatch.time("synchronise", [&] { changed = list.synchronizeStyles(false); });
        require(changed && list.Count() == count, "every style came into the drawing");
        // The same call on the same list now finds every style in place, so it times the mere
        // comparison, and false is the right answer.
        stopwatch.time("all present", [&] { changed = list.synchronizeStyles(false); });
        require(!changed && list.Count() == count, "nothing changed when all were present");
        // This list starts without names, so whatever it holds afterwards came from the drawing.
        Vy_ObjectStyleList adopting(Dictionary, L"", L"universal");
        stopwatch.time("adopt", [&] { adopting.synchronizeStyles(false); });
        require(adopting.Count() == count, "every style of the drawing came into the list");
        CString first, last;
        require(adopting.getEntry(0, first) && first == universalName(0) && adopting.getEntry(count - 1, last) &&
                    last == universalName(count - 1),
                "the list took the drawing's order");
    });
});

} // namespace
