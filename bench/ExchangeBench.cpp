/*
 * Measures the exchange map, which translates internal names into partner names and back, in four
 * benchmarks. The first writes shape catalogues to disk, points a configuration setting at them,
 * updates a map and then saves and reloads it in three formats. The second times translation
 * against a standard hash map. The last two share fillSections and the name helpers, so a lookup
 * can rebuild the texts of an entry from its index alone. Where names are looked up, rebuild runs
 * after the entries are added and before the clock starts.
 */
#include "base/VyHostLink.h"
#include "bench/Benchmark.h"
#include "exchange/VyExchangeMap.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/core/Encoding.h"
#include "platform/files/CFile.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int Catalogues = 40;

// Writes the bytes as they stand, with no change of encoding. An existing file is emptied first,
// and the file closes when `file` goes out of scope, so it can be read right after the call.
void writeText(const CString& path, const std::string& text) {
    CFile file;
    require(file.Open(path, CFile::modeCreate | CFile::modeWrite), "a catalogue was written");
    file.Write(text.data(), text.size());
}

/// The application's shape catalogues in a folder of their own: 40 databases of `sections` names in all.
CString writeCatalogues(Sandbox& sandbox, int sections) {
    const CString folder = sandbox.path(CString::formatted(L"shapes%d", sections));
    // The result is not tested here: without the folder, writeText could not open its first file
    // and its own check would fail.
    CreateDirectoryW(folder, nullptr);
    std::string list = "[ShapeLoaders]\r\n";
    for (int catalogue = 0; catalogue < Catalogues; ++catalogue) {
        // The entry joins a file name to the heading inside that file: Series3.Profiles is the
        // [Profiles] part of Series3.mdb. Both names must stay in step with those written below.
        list += "Series" + std::to_string(catalogue) + ".Profiles\tVyShapeLoader" + std::to_string(catalogue) +
                "\t1\t1\r\n";
        std::string table = "[Profiles]\r\n";
        // Stepping by 40 from the catalogue's own number deals out the sections without gap or
        // repeat. With 3,000 sections each catalogue gets 75, and section 41 lands in catalogue 1
        // as "P1 41x12".
        for (int section = catalogue; section < sections; section += Catalogues) {
            const std::string name = "P" + std::to_string(catalogue) + " " + std::to_string(section) + "x12";
            table += name + "\t" + name + " in\t100\t12.5\t" + name + " ex\t" + name + " im\r\n";
        }
        writeText(folder + CString::formatted(L"\\Series%d.mdb", catalogue), table);
    }
    writeText(folder + L"\\Catalogues.mdb", list);
    return folder;
}

int entryCount(const VyExchangeMap& map) {
    int count = 0;
    for (const VyTreeNode* node : map.getDatabase()->nodes().all<VyTreeNode>())
        count += node->getNumLeaves();
    return count;
}

const Benchmark exchangeGrowth("exchange.growth", 20, [](Sandbox& sandbox) {
    // Loaded before a map is updated and freed once growth has returned, so the module is present
    // during the timed steps.
    const HMODULE application = LoadLibraryW(ApplicationModuleName);
    require(application != nullptr, "the application module was loaded");
    const CString small = writeCatalogues(sandbox, 3'000);
    const CString large = writeCatalogues(sandbox, 30'000);
    const Measurement measured = growth(30'000, [&](Stopwatch& stopwatch, int sections) {
        // No folder is passed to update, so the setting must name it beforehand. A size other than
        // 30,000 picks the small folder, and the count below then holds only for 3,000.
        _WbConfigurationManager->SetString(WB_SHAPESDATABASES, sections == 30'000 ? large : small);
        VyExchangeMap map;
        stopwatch.time("update", [&] { map.update(true, true, true, false, false); });
        require(entryCount(map) == sections, "every section was added");
        struct Form {
            const char* save;
            const char* load;
            const wchar_t* ending;
            int type;
        };
        // Each form gives two clock labels, a file ending and a format. With 30,000 sections the
        // first one writes map30000.exm.
        for (const Form& form : {Form{"save archive", "load archive", L"exm", ExchangeArchiveFile},
                                 Form{"save table", "load table", L"dbf", ExchangeDBaseFile},
                                 Form{"save XML", "load XML", L"xml", ExchangeXmlFile}}) {
            const CString path = sandbox.path(CString::formatted(L"map%d.%s", sections, form.ending));
            stopwatch.time(form.save, [&] { require(map.save(path, L"Bench", form.type), "the map was saved"); });
            // A fresh map for each format, so the count cannot be met by entries left from an
            // earlier load.
            VyExchangeMap loaded;
            stopwatch.time(form.load, [&] { require(loaded.load(path, form.type), "the map was loaded"); });
            require(entryCount(loaded) == sections, "every entry was read back");
        }
        stopwatch.time("rebuild", [&] { map.rebuild(); });
        // Two partner names are expected for a section, so 3,000 sections must give a table of
        // 6,000.
        require(map.inputTable().size() == static_cast<size_t>(sections) * 2, "every partner name is known");
    });
    FreeLibrary(application);
    return measured;
});

const Benchmark exchangeLookup("exchange.lookup", 3, [](Sandbox&) {
    constexpr int Names = 2'000;
    constexpr int Lookups = 200'000;
    VyExchangeMap map;
    std::unordered_map<std::wstring, std::wstring> reference;
    std::vector<CString> internals;
    std::vector<CString> partners;
    for (int i = 0; i < Names; ++i) {
        // Odd numbers make bolts and even ones materials: 3 gives "M3 8.8" and "Bolt M3-8.8", 2
        // gives "S2JR" and "Steel 2".
        const bool bolt = i % 2 == 1;
        const CString internal = CString::formatted(bolt ? L"M%d 8.8" : L"S%dJR", i);
        const CString partner = CString::formatted(bolt ? L"Bolt M%d-8.8" : L"Steel %d", i);
        map.addNewEntry(bolt ? L"Bolt" : L"Material", internal, internal, bolt ? L"Bolt" : L"Material", partner, {});
        // One hash map serves both directions, which works because no internal name equals a
        // partner name; emplace would drop the second of two equal keys.
        reference.emplace(internal.GetString(), partner.GetString());
        reference.emplace(partner.GetString(), internal.GetString());
        internals.push_back(internal);
        partners.push_back(partner);
    }
    map.rebuild();
    // The lengths add up over the runs and are not reset, so the totals agree only if compare runs
    // both sides equally often.
    size_t ours = 0;
    size_t theirs = 0;
    const Measurement measured = compare(
        [&](Stopwatch& stopwatch) {
            stopwatch.time([&] {
                bool cancel = false;
                CString result, file;
                for (int i = 0; i < Lookups; ++i) {
                    // 7919 shares no factor with 2,000, so 2,000 steps visit each name once, in
                    // scattered order. The largest product is about 1.58 billion and still fits an
                    // int. As 2,000 is even, n is odd just when i is, so bolts are translated
                    // outwards and materials inwards.
                    const int n = (i * 7919) % Names;
                    const int kind = n % 2 ? ExchangeBolt : ExchangeMaterial;
                    if (i % 2)
                        map.mapToOutput(kind, internals[n], result, file, cancel, false);
                    else
                        map.mapFromInput(kind, partners[n], result, file, cancel, false, false);
                    ours += result.GetLength();
                }
            });
        },
        [&](Stopwatch& stopwatch) {
            stopwatch.time([&] {
                std::wstring result;
                for (int i = 0; i < Lookups; ++i) {
                    const int n = (i * 7919) % Names;
                    const std::wstring name = (i % 2 ? internals[n] : partners[n]).GetString();
                    const auto found = reference.find(name);
                    result = found == reference.end() ? name : found->second;
                    theirs += result.size();
                }
            });
        });
    require(ours == theirs, "both translated every name alike");
    return measured;
});

constexpr int LargeMap = 100'000;
constexpr int MapNodes = 40;

CString sectionName(int index) {
    // The index keeps the names distinct; 100 gives "HE100 x3", since 100 % 97 is 3.
    return CString::formatted(L"HE%d x%d", index, index % 97);
}

CString sectionNode(int index) {
    return CString::formatted(L"Catalogue %d", index % MapNodes);
}

/// A map of `entries` sections spread over 40 catalogues, each with a file and two partner names.
void fillSections(VyExchangeMap& map, int entries) {
    // The map is not rebuilt here; a caller that looks up partner names does that afterwards.
    for (int index = 0; index < entries; ++index) {
        VyExchangeMapEntry* entry =
            map.addNewEntry(sectionNode(index), sectionName(index), sectionName(index) + L" in", L"Standard Section",
                            CString::formatted(L"Out %d", index), CString::formatted(L"In %d", index));
        require(entry != nullptr, "an entry was added");
        entry->setFile(CString::formatted(L"file%d", index % MapNodes));
    }
}

const Benchmark exchangeLookupGrowth("exchange.lookup.growth", 2, [](Sandbox&) {
    constexpr int Lookups = 1'000;
    VyExchangeMap large, small;
    fillSections(large, LargeMap);
    fillSections(small, LargeMap / 10);
    large.rebuild();
    small.rebuild();
    return growth(LargeMap, [&](Stopwatch& stopwatch, int entries) {
        // Both maps are filled and rebuilt before growth starts, and the small one holds a tenth
        // of the entries.
        VyExchangeMap& map = entries == LargeMap ? large : small;
        // Scatters the lookups: number 2 reads entry 15,838 of the large map and 5,838 of the
        // small one.
        const auto looked = [&](int lookup) { return (lookup * 7919) % entries; };
        int hits = 0;
        stopwatch.time("mapToOutput", [&] {
            bool cancel = false;
            CString partner, file;
            for (int lookup = 0; lookup < Lookups; ++lookup) {
                const int index = looked(lookup);
                // The texts are compared only if the call succeeds, so a lookup adds 1 when the
                // partner and the file are both right.
                hits += map.mapToOutput(ExchangeSection, sectionName(index), partner, file, cancel, false) &&
                        partner == CString::formatted(L"Out %d", index) &&
                        file == CString::formatted(L"file%d", index % MapNodes);
            }
        });
        stopwatch.time("mapFromInput", [&] {
            bool cancel = false;
            CString internal, file;
            for (int lookup = 0; lookup < Lookups; ++lookup) {
                const int index = looked(lookup);
                hits += map.mapFromInput(ExchangeSection, CString::formatted(L"In %d", index), internal, file, cancel,
                                         false, false) &&
                        internal == sectionName(index) && file == CString::formatted(L"file%d", index % MapNodes);
            }
        });
        stopwatch.time("getEntry", [&] {
            for (int lookup = 0; lookup < Lookups; ++lookup) {
                const int index = looked(lookup);
                const VyExchangeMapEntry* entry = map.getEntry(sectionNode(index), sectionName(index));
                hits += entry && entry->getMetricInternal() == sectionName(index);
            }
        });
        // Each of the three loops can add at most 1,000, so a single miss leaves the sum below
        // 3,000.
        require(hits == 3 * Lookups, "every lookup found its entry");
    });
});

const Benchmark exchangeAddGrowth("exchange.add.growth", 12, [](Sandbox&) {
    return growth(LargeMap, [&](Stopwatch& stopwatch, int entries) {
        VyExchangeMap map;
        // Only the adding is timed; the map is made before the clock starts and torn down after it
        // stops.
        stopwatch.time([&] { fillSections(map, entries); });
        require(entryCount(map) == entries, "every entry was added");
    });
});

} // namespace
