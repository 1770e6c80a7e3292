/*
 * Covers the binary template files: a tree of templates, the last used one and a flat list.
 * Writers and readers both start from the same Settings object, whose entry the transfer saves
 * from and loads into. The tree is saved under the transfer's name and found again by it, while
 * the other two readers are given the path. A reader succeeds when its transfer still counts an
 * entry or can load the wanted one.
 */
#include "templates/store/Vy_GlobalDataStorage.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/damaged/DamagedFile.h"

namespace {

/// The caller's side of a transfer, with settings that have texts, numbers and flags.
struct Settings {
    // Appends one value of each kind, so that the saved entry holds text, an integer, a
    // floating-point number and a flag.
    Settings() {
        entry.storage.append(L"text");
        entry.storage.append(12);
        entry.storage.append(2.5);
        entry.storage.append(true);
    }
    // Stays before leaf, which is constructed with its address.
    Vy_GlobalDataStorageTemplate entry;
    Vy_TreeTemplateEntry leaf{&entry};
};

void writeTreePool(const CString&) {
    Settings settings;
    Vy_TreeMenuTransfer transfer(L"Store", &settings.leaf);
    transfer.saveTemplate(L"A/one");
    transfer.saveTemplate(L"A/B/two");
    transfer.getTemplate()->getEntry(L"A/one", true)->setAsFavorite(true);
    transfer.getTemplate()->getNode(L"A/B")->setLocked(true);
    // The favourite mark and the lock are set after the two templates were saved, so the tree
    // needs saving once more to bring them into the file.
    transfer.saveBinaryTemplateData();
}

bool readTreePool(const CString&) {
    Settings settings;
    Vy_TreeMenuTransfer transfer(L"Store", &settings.leaf);
    CStringList names;
    transfer.getAllTemplateNames(&names, false);
    for (const CString& name : names)
        transfer.setCurrentEntryFrom(name);
    return transfer.getCount() > 0;
}

void writeLastUsed(const CString&) {
    Settings settings;
    settings.leaf.setName(L"last");
    Vy_TreeMenuTransfer(L"Store", &settings.leaf).save();
}

bool readLastUsed(const CString& path) {
    Settings settings;
    Vy_TreeMenuTransfer transfer(L"Store", &settings.leaf);
    return transfer.readEntryFromBinary(&settings.leaf, path, false);
}

void writeFlatPool(const CString&) {
    Settings settings;
    Vy_MenuTransfer transfer(L"Store", &settings.entry);
    transfer.saveCurrentEntryAs(L"one", true);
    transfer.saveCurrentEntryAs(L"two", true);
}

bool readFlatPool(const CString& path) {
    Settings settings;
    Vy_MenuTransfer transfer(L"Store", &settings.entry);
    // The name must be one that writeFlatPool saved. A pool that loads but has lost it counts as
    // refused.
    return transfer.loadBinaryTemplateData(path) && transfer.setCurrentEntryFrom(L"one");
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    TemplateStore, DamagedFile,
    testing::Values(FileReader{"TreePool", L"WB_TEMPLATEPATH\\Store.tpl", writeTreePool, readTreePool},
                    FileReader{"LastUsedTemplate", L"WB_TEMPLATESLASTUSED\\Store.sve", writeLastUsed, readLastUsed},
                    FileReader{"FlatPool", L"WB_TEMPLATEPATH\\Store.tpl", writeFlatPool, readFlatPool}),
    readerName);
