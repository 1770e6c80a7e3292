#include "bench/Benchmark.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "host/styles/Vy_BoltStyle.h"
#include "styles/Vy_ObjectStyleList.h"

using namespace RizuriDA;

namespace {

const Benchmark stylesGrowth("styles.growth", 20, [](Sandbox& sandbox) {
    const CString folder = sandbox.configureFolder(WB_BOLTINGASSEMBLIES);
    _WbConfigurationManager->SetString(WB_BOLTINGASSEMBLIESLIST, sandbox.path(L"bolts.bls"));
    return growth(2'000, [&](Stopwatch& stopwatch, int count) {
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
        Vy_ObjectStyleList loaded(Nalu::BoltStyleList);
        stopwatch.time("read", [&] { loaded.readFromFile(); });
        require(loaded.Count() == count, "every name was read");
        bool changed = false;
        stopwatch.time("synchronise", [&] { changed = loaded.synchronizeStyles(false); });
        require(changed && loaded.Count() == count, "every style came into the drawing");
    });
});

} // namespace
