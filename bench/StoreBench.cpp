/*
 * Measures opening and saving a template pool file. writePool fills and saves the pool named
 * Bench, and a new Vy_TreeMenuTransfer with that name reads it again in its constructor, which is
 * the step being timed. pool.open compares this with reading the same file through a bare archive,
 * while pool.growth watches opening and saving as the number of templates rises.
 */
#include "bench/Benchmark.h"
#include "platform/files/CArchive.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

namespace {

/// Settings of a size that the application's templates have.
class Vy_BenchTemplate : public Vy_TemplateEntry {
    DECLARE_SERIAL(Vy_BenchTemplate)

    void Serialize(CArchive& archive) override {
        Vy_TemplateEntry::Serialize(archive);
        archive.exchange(thickness, width, count, style, weld);
    }
    using Vy_TemplateEntry::copyFrom;
    // Overriding this one copyFrom would hide the base's others, hence the using declaration
    // above. For an entry of another class only the base part is copied, and the five fields keep
    // their values.
    void copyFrom(const Vy_TemplateEntry* other) override {
        Vy_TemplateEntry::copyFrom(other);
        if (const auto* bench = dynamicDowncast<Vy_BenchTemplate>(const_cast<Vy_TemplateEntry*>(other))) {
            thickness = bench->thickness;
            width = bench->width;
            count = bench->count;
            style = bench->style;
            weld = bench->weld;
        }
    }

    double thickness = 12, width = 200;
    int32_t count = 4;
    CString style = L"M20 8.8", weld = L"Fillet 5";
};
IMPLEMENT_SERIAL(Vy_BenchTemplate, Vy_TemplateEntry, VERSIONABLE_SCHEMA | 1)

constexpr int Templates = 5'000;
constexpr int FoldersBesideTheBigOne = 30;

/// A pool of `templates`, two fifths of them in one folder and the rest spread over other folders and their
/// sub-folders.
void writePool(int templates) {
    Vy_BenchTemplate entry;
    Vy_TreeTemplateEntry leaf(&entry);
    Vy_TreeMenuTransfer transfer(L"Bench", &leaf);
    Vy_TreeMenuTemplate* pool = transfer.getTemplate();
    // Constructing the transfer already reads a pool saved under this name. Without clearing it, a
    // second call would add its templates to those of the first.
    pool->getDatabase()->clear();
    // Multiplying first loses nothing to the division but a remainder: 5,000 templates give 2,000
    // in the big folder.
    const int inBigFolder = templates * 2 / 5;
    for (int i = 0; i < templates; ++i) {
        // Template 2004 goes to Hall 24/Row 0. As 3 divides 30, a hall has the same row each time,
        // so the remaining 3,000 templates fall into 30 sub-folders of 100.
        const CString folder = i < inBigFolder
                                   ? CString(L"Connections")
                                   : CString::formatted(L"Hall %d/Row %d", i % FoldersBesideTheBigOne, i % 3);
        auto made = std::make_unique<Vy_TreeTemplateEntry>();
        auto settings = std::make_unique<Vy_BenchTemplate>();
        settings->setName(CString::formatted(L"Plate %d", i), L"");
        settings->thickness = i;
        // The name is read while settings still holds the template, which the next line releases
        // to the leaf.
        made->setName(settings->name);
        made->setTemplateEntry(settings.release());
        require(pool->addEntry(made.get(), folder), "the template was added");
        made.release();
    }
    require(transfer.saveBinaryTemplateData(), "the pool was written");
}

const Benchmark poolOpen("pool.open", 4, [](Sandbox& sandbox) {
    writePool(Templates);
    // The file name must follow the name given to the transfer in writePool, since the second
    // lambda opens the file itself.
    const CString path = sandbox.path(L"WB_TEMPLATEPATH\\Bench.tpl");
    return compare(
        [&](Stopwatch& stopwatch) {
            Vy_BenchTemplate entry;
            Vy_TreeTemplateEntry leaf(&entry);
            std::unique_ptr<Vy_TreeMenuTransfer> transfer;
            // The pointer lives outside the timed lambda, so that the transfer can be checked
            // afterwards and its destruction is not timed.
            stopwatch.time([&] { transfer = std::make_unique<Vy_TreeMenuTransfer>(L"Bench", &leaf); });
            require(transfer->getCount() == Templates, "every template was read");
        },
        [&](Stopwatch& stopwatch) {
            std::unique_ptr<Vy_TreeMenuTemplate> tree;
            stopwatch.time([&] {
                CFile file;
                require(file.Open(path, CFile::modeRead), "the pool opens");
                CArchive archive(&file, CArchive::load);
                tree = archive.readNewObject<Vy_TreeMenuTemplate>();
            });
            require(tree->getEntryCount() == Templates, "the archive held every template");
        });
});

const Benchmark poolGrowth("pool.growth", 20, [](Sandbox&) {
    return growth(Templates, [](Stopwatch& stopwatch, int templates) {
        writePool(templates);
        Vy_BenchTemplate entry;
        Vy_TreeTemplateEntry leaf(&entry);
        std::unique_ptr<Vy_TreeMenuTransfer> transfer;
        stopwatch.time("open", [&] { transfer = std::make_unique<Vy_TreeMenuTransfer>(L"Bench", &leaf); });
        require(transfer->getCount() == templates, "every template was read");
        // The pool is saved just as it was read, so this times a save without any edits before it.
        stopwatch.time("save", [&] { require(transfer->saveBinaryTemplateData(), "the pool was saved"); });
    });
});

} // namespace
