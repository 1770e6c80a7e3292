/*
 * Measures storing and loading end plate settings, once through an archive in memory and once
 * through a dBase table. The archive benchmark compares Serialize of whole plates with
 * streamPlainValues, which streams a like number of plain texts, integers and doubles, and so
 * shows what Serialize costs beyond the values. The table benchmark fills a pool with plates in
 * ten folders, writes it, reads it into an empty pool and watches how both steps grow with the
 * count.
 */
#include "bench/Benchmark.h"
#include "templates/connections/Vy_EndplateTemplate.h"
#include "templates/store/Vy_TreeMenuTemplate.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

namespace {

constexpr int Plates = 2'000;
// What an end plate stores besides its name and description.
constexpr int Texts = 45;
constexpr int Layers = Vy_EndplateTemplate::Parts;
constexpr int Integers = 114;
constexpr int Doubles = 92;

std::vector<Vy_EndplateTemplate> namedPlates() {
    std::vector<Vy_EndplateTemplate> plates(Plates);
    // Thick runs through 10 to 16 and starts over, so neighbouring plates differ in more than
    // their names.
    for (int i = 0; i < Plates; ++i) {
        plates[i].setName(CString::formatted(L"Plate %d", i), L"benchmark");
        plates[i].Thick = 10 + i % 7;
    }
    return plates;
}

/// As many values of the same kinds as an end plate stores, in one direction.
void streamPlainValues(CArchive& archive, const CString& name, const CString& layer) {
    CString description = L"benchmark", empty, text;
    if (archive.IsStoring()) {
        archive << name << description;
        // The first Layers texts carry the layer name and the rest are empty, which makes up the
        // 45 texts after the name and description.
        for (int i = 0; i < Texts; ++i)
            archive << (i < Layers ? layer : empty);
        for (int i = 0; i < Integers; ++i)
            archive << static_cast<int32_t>(i);
        for (int i = 0; i < Doubles; ++i)
            archive << i * 0.5;
        return;
    }
    int32_t integer = 0;
    double number = 0;
    // The two extra reads take the name and description, which were stored ahead of the texts.
    // Number and order of the reads must match the branch above, or later values would be read
    // from the wrong place.
    for (int i = 0; i < Texts + 2; ++i)
        archive >> text;
    for (int i = 0; i < Integers; ++i)
        archive >> integer;
    for (int i = 0; i < Doubles; ++i)
        archive >> number;
}

const Benchmark settingsArchive("settings.archive", 2, [](Sandbox&) {
    const std::vector<Vy_EndplateTemplate> plates = namedPlates();
    // namedPlates leaves the layers alone, so the first plate still has the layer a new plate
    // starts with.
    const CString layer = plates.front().Layer[0];
    return compare(
        [&](Stopwatch& stopwatch) {
            CMemFile file;
            std::vector<Vy_EndplateTemplate> loaded(Plates);
            stopwatch.time([&] {
                {
                    // The inner block ends the storing archive before the file is rewound. Its
                    // destructor writes out what is still buffered, and without that the loading
                    // archive could miss the last plates.
                    CArchive storing(&file, CArchive::store);
                    for (const Vy_EndplateTemplate& plate : plates)
                        const_cast<Vy_EndplateTemplate&>(plate).Serialize(storing);
                }
                file.Seek(0);
                CArchive loading(&file, CArchive::load);
                for (Vy_EndplateTemplate& plate : loaded)
                    plate.Serialize(loading);
            });
            // The last plate is Plate 1999 with Thick 10 + 1999 % 7 = 14. It comes back right only
            // if the reads before it kept in step.
            require(loaded.back().name == plates.back().name && loaded.back().Thick == plates.back().Thick,
                    "the plates came back");
        },
        [&](Stopwatch& stopwatch) {
            CMemFile file;
            stopwatch.time([&] {
                {
                    CArchive storing(&file, CArchive::store);
                    for (const Vy_EndplateTemplate& plate : plates)
                        streamPlainValues(storing, plate.name, layer);
                }
                file.Seek(0);
                CArchive loading(&file, CArchive::load);
                // The plates only set the number of rounds here, since loading ignores the name
                // and layer.
                for (const Vy_EndplateTemplate& plate : plates)
                    streamPlainValues(loading, plate.name, layer);
            });
        });
});

const Benchmark settingsTable("settings.table.growth", 20, [](Sandbox& sandbox) {
    const CString table = sandbox.path(L"plates.dbf");
    return growth(Plates, [&](Stopwatch& stopwatch, int count) {
        Vy_EndplateTemplate prototype;
        Vy_TreeTemplateEntry current(&prototype);
        Vy_TreeMenuTransfer transfer(L"Plates", &current);
        Vy_TreeMenuTemplate pool;
        for (int i = 0; i < count; ++i) {
            auto plate = std::make_unique<Vy_EndplateTemplate>();
            plate->setName(CString::formatted(L"Plate %d", i), L"");
            plate->Thick = 10 + i % 7;
            // The bolt styles run from M12 to M31. With seven thicknesses beside them, a pair
            // repeats only after 140 plates.
            plate->BoltStyle = CString::formatted(L"M%d", 12 + i % 20);
            auto leaf = std::make_unique<Vy_TreeTemplateEntry>();
            leaf->setName(plate->name);
            leaf->setTemplateEntry(plate.release());
            pool.addEntry(leaf.release(), CString::formatted(L"Folder %d", i % 10));
        }
        Vy_TreeMenuTemplate read;
        stopwatch.time("write",
                       [&] { require(transfer.writeTemplatesToDBase(&pool, table), "the table was written"); });
        stopwatch.time("read", [&] { require(transfer.readTemplatesFromDBase(&read, table), "the table was read"); });
        // The sizes share one path, so the count also shows that the table holds the plates of
        // this round alone.
        require(read.getEntryCount() == count, "every plate came back");
    });
});

} // namespace
