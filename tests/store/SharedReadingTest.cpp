// Reading the files that other programs save over and over, and the owner's lock of a pool while others save it.

#include "base/VyBinaryFile.h"
#include "base/VyDbfFile.h"
#include "base/VyTextFile.h"
#include "dialogs/frame/WindowConfiguration.h"
#include "host/services/UnicodeFiles.h"
#include "templates/store/Vy_MenuTemplate.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/Processes.h"

#include <functional>
#include <memory>
#include <set>

namespace {

constexpr int PoolSize = 20;
/// What `read` of a kind answers for a file that could not be read, and for one that holds parts of two saves.
constexpr int NotRead = -1;
constexpr int NotWhole = 0;

/// One kind of file that programs save while others read it. Every save writes its round number, which is never 0,
/// into each value of the file; a read answers the round that it found in all of them.
struct SharedKind {
    const char* name;
    /// Makes what a saving program keeps, and answers the function that saves one round.
    std::function<std::function<void(int round)>()> saver;
    std::function<int()> read;
};

/// The round that every value holds, else `NotWhole`.
int commonRound(const std::vector<int>& values) {
    if (values.empty())
        return NotWhole;
    for (const int value : values) {
        if (value != values.front())
            return NotWhole;
    }
    return values.front() > 0 ? values.front() : NotWhole;
}

void setRound(Vy_RoofTemplate& roof, int round) {
    roof.slope = round;
    roof.panels = round;
    roof.cover = CString::formatted(L"%d", round);
}

std::vector<int> valuesOf(const Vy_RoofTemplate& roof) {
    return {static_cast<int>(roof.slope), roof.panels, _wtoi(roof.cover)};
}

/// The rounds of the roofs in the folder "Halls" of a pool, which must hold all `PoolSize` of them.
int roundOfPool(Vy_TreeMenuTemplate* pool) {
    VyTreeNode* halls = pool->getNode(L"Halls");
    if (!halls)
        return NotWhole;
    std::vector<int> values;
    for (const Vy_TreeTemplateEntry* leaf : halls->leaves().all<Vy_TreeTemplateEntry>()) {
        const std::vector<int> own = valuesOf(*roofOf(leaf));
        values.insert(values.end(), own.begin(), own.end());
    }
    return values.size() == 3 * PoolSize ? commonRound(values) : NotWhole;
}

/// Makes the roofs of the folder "Halls" that are missing and gives all of them the round.
void setRoundsOf(Vy_TreeMenuTemplate* pool, int round) {
    for (int i = 0; i < PoolSize; ++i) {
        const CString name = CString::formatted(L"Roof %d", i);
        Vy_TreeTemplateEntry* leaf = pool->getEntry(L"Halls/" + name, true);
        if (!leaf) {
            auto made = roofLeaf(name, 0);
            leaf = made.get();
            pool->addEntry(made.release(), L"Halls");
        }
        setRound(*const_cast<Vy_RoofTemplate*>(roofOf(leaf)), round);
    }
}

/// A saver's transfer of a tree pool of `PoolSize` roofs of the kind, which it saves round after round in turn with
/// the other savers.
std::function<void(int)> poolSaver(const CString& kind, VyDataType source) {
    auto settings = std::make_shared<RoofSettings>();
    auto transfer = std::make_shared<Vy_TreeMenuTransfer>(kind, &settings->leaf);
    transfer->setCurrentSource(source);
    return [settings, transfer](int round) {
        transfer->changePool([&] {
            setRoundsOf(transfer->getTemplate(), round);
            return true;
        });
    };
}

CString fileIn(const wchar_t* variable, const wchar_t* name) {
    return joinPath(_WbConfigurationManager->GetString(variable), name);
}

const std::vector<SharedKind>& sharedKinds() {
    static const std::vector<SharedKind> kinds = {
        {"last-used file",
         [] {
             auto settings = std::make_shared<RoofSettings>();
             auto transfer = std::make_shared<Vy_TreeMenuTransfer>(L"LastUsed", &settings->leaf);
             return [settings, transfer](int round) {
                 setRound(settings->entry, round);
                 transfer->save();
             };
         },
         [] {
             RoofSettings settings;
             Vy_TreeMenuTransfer transfer(L"LastUsed", &settings.leaf);
             return transfer.load(false) ? commonRound(valuesOf(settings.entry)) : NotRead;
         }},
        {"window configuration",
         [] {
             auto record = std::make_shared<VyFrameExtensionTemplate>();
             return [record](int round) {
                 record->left = record->top = record->right = record->bottom = record->extra = round;
                 saveWindowConfiguration(*record, L"Shared");
             };
         },
         [] {
             VyFrameExtensionTemplate record;
             if (!loadWindowConfiguration(record, L"Shared"))
                 return NotRead;
             return commonRound({record.left, record.top, record.right, record.bottom, record.extra});
         }},
        {"record table",
         [] {
             auto settings = std::make_shared<RoofSettings>();
             auto transfer = std::make_shared<Vy_TreeMenuTransfer>(L"Table", &settings->leaf);
             return [settings, transfer](int round) {
                 setRoundsOf(transfer->getTemplate(), round);
                 transfer->saveDBaseTemplateData();
             };
         },
         [] {
             RoofSettings settings;
             Vy_TreeMenuTransfer transfer(L"Table", &settings.leaf);
             return transfer.loadAllTemplates(RecordTable) ? roundOfPool(transfer.getTemplate()) : NotRead;
         }},
        {"pool opened by a new transfer", [] { return poolSaver(L"Roof", PoolTemplates); },
         [] {
             RoofSettings settings;
             Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
             return transfer.getCount() == 0 ? NotRead : roundOfPool(transfer.getTemplate());
         }},
        {"factory pool", [] { return poolSaver(L"Factory", FactoryTemplates); },
         [] {
             RoofSettings settings;
             Vy_TreeMenuTransfer transfer;
             transfer.setCurrentEntry(&settings.leaf);
             Vy_TreeMenuTemplate tree;
             return transfer.readTemplatesFromBinary(&tree, fileIn(WB_FACTORYSETTINGSPATH, L"Factory.fac"))
                        ? roundOfPool(&tree)
                        : NotRead;
         }},
        {"flat pool",
         [] {
             auto roof = std::make_shared<Vy_RoofTemplate>();
             auto transfer = std::make_shared<Vy_MenuTransfer>(L"Flat", roof.get());
             // A save that finds the file saved by the other program meanwhile reads it instead; the next one saves.
             return [roof, transfer](int round) {
                 Vy_MenuTemplate* list = transfer->getTemplate();
                 for (int i = 0; i < PoolSize; ++i) {
                     const CString name = CString::formatted(L"Roof %d", i);
                     if (!list->getEntry(name)) {
                         auto entry = std::make_unique<Vy_RoofTemplate>();
                         entry->setName(name, L"");
                         list->addEntry(entry.release());
                     }
                     setRound(*dynamicDowncast<Vy_RoofTemplate>(list->getEntry(name)), round);
                 }
                 transfer->saveBinaryTemplateData();
             };
         },
         [] {
             Vy_RoofTemplate roof;
             Vy_MenuTransfer transfer(L"Flat", &roof);
             if (!transfer.loadBinaryTemplateData(L""))
                 return NotRead;
             std::vector<int> values;
             for (Vy_TemplateEntry* entry : transfer.getTemplate()->entries().all<Vy_TemplateEntry>()) {
                 const std::vector<int> own = valuesOf(*dynamicDowncast<Vy_RoofTemplate>(entry));
                 values.insert(values.end(), own.begin(), own.end());
             }
             return values.size() == 3 * PoolSize ? commonRound(values) : NotWhole;
         }},
        {"settings text file",
         [] {
             return [](int round) {
                 VyTextFile file;
                 file.createGroup(L"Roof");
                 for (int i = 0; i < PoolSize; ++i)
                     file.writeInt(CString::formatted(L"Key%d", i), round);
                 file.write(fileIn(WB_TEMPLATEPATH, L"Shared.txt"));
             };
         },
         [] {
             VyTextFile file;
             if (!file.read(fileIn(WB_TEMPLATEPATH, L"Shared.txt")))
                 return NotRead;
             std::vector<int> values(PoolSize);
             if (!file.searchGroup(L"Roof"))
                 return NotWhole;
             for (int i = 0; i < PoolSize; ++i)
                 file.readInt(CString::formatted(L"Key%d", i), values[i], 0);
             return commonRound(values);
         }},
        {"archive file",
         [] {
             return [](int round) {
                 VyBinaryFile file;
                 for (int i = 0; i < round; ++i)
                     file.setDataRevision(CTime(round));
                 file.write(fileIn(WB_TEMPLATEPATH, L"Shared.vdb"));
             };
         },
         [] {
             VyBinaryFile file;
             if (!file.read(fileIn(WB_TEMPLATEPATH, L"Shared.vdb")))
                 return NotRead;
             CTime time;
             const int revision = file.getDataRevision(time);
             return commonRound({revision, static_cast<int>(time.GetTime())});
         }},
        {"dBASE table",
         [] {
             return [](int round) {
                 VyDbfFile table;
                 table.addField(DbfCharacter, L"ROUND", 8, 0);
                 table.calculateOffsets();
                 table.calculateRecordLength();
                 for (int i = 0; i < PoolSize; ++i)
                     table.addRecord()->setValue(DbfCharacter, L"ROUND", std::to_string(round).c_str());
                 table.write(fileIn(WB_TEMPLATEPATH, L"Shared.dbf"));
             };
         },
         [] {
             VyDbfFile table;
             if (!table.read(fileIn(WB_TEMPLATEPATH, L"Shared.dbf")))
                 return NotRead;
             std::vector<int> values;
             char text[16] = {};
             for (unsigned record = 0; record < table.getRecordCount(); ++record)
                 values.push_back(table.getValue(record, DbfCharacter, L"ROUND", text) ? std::atoi(text) : 0);
             return values.size() == PoolSize ? commonRound(values) : NotWhole;
         }},
        {"text of the application's editors",
         [] {
             return [](int round) {
                 CString text;
                 for (int i = 0; i < PoolSize; ++i)
                     text += CString::formatted(L"%d;", round);
                 WriteUnicodeStringToFile(fileIn(WB_TEMPLATEPATH, L"Shared.utx"), text);
             };
         },
         [] {
             CString text;
             if (!ReadUnicodeStringFromFile(fileIn(WB_TEMPLATEPATH, L"Shared.utx"), text))
                 return NotRead;
             std::vector<int> values;
             for (int start = 0, end; (end = text.Find(L';', start)) >= 0; start = end + 1)
                 values.push_back(_wtoi(text.Mid(start, end - start)));
             return values.size() == PoolSize ? commonRound(values) : NotWhole;
         }},
    };
    return kinds;
}

/// The argument's parts, separated by "|".
std::vector<CString> partsOf(const CString& argument) {
    std::vector<CString> parts;
    for (int start = 0;;) {
        const int bar = argument.Find(L'|', start);
        parts.push_back(argument.Mid(start, bar < 0 ? argument.GetLength() - start : bar - start));
        if (bar < 0)
            return parts;
        start = bar + 1;
    }
}

/// Saves one kind of file back to back until it is killed; says when it has saved once by the file named in its
/// argument.
const ChildRoutine saveKindForEver(L"saveKindForEver", [](const CString& argument) -> int {
    const auto parts = partsOf(argument);
    useTemplateFoldersOf(parts.at(0));
    _WbConfigurationManager->SetString(WB_WNDCFG, joinPath(parts.at(0), WB_WNDCFG));
    DialogDriver user;
    const std::function<void(int)> save = sharedKinds().at(_wtoi(parts.at(1))).saver();
    // The two savers write rounds of their own, odd and even ones, which the three digits of a record table's number
    // of panels can hold.
    for (int serial = 0;; ++serial) {
        save(_wtoi(parts.at(2)) + 2 * (serial % 450));
        if (!fileExists(parts.at(3)))
            writeBytes(parts.at(3), "1");
    }
});

/// Saves the pool of the kind Roof back to back until it is killed, with nothing in between.
const ChildRoutine savePoolForEver(L"savePoolForEver", [](const CString& argument) -> int {
    const auto parts = partsOf(argument);
    useTemplateFoldersOf(parts.at(0));
    DialogDriver user;
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    for (int round = 1;; ++round) {
        transfer.changePool([&] {
            for (Vy_TreeTemplateEntry* leaf :
                 transfer.getTemplate()->getNode(L"Halls")->leaves().all<Vy_TreeTemplateEntry>())
                const_cast<Vy_RoofTemplate*>(roofOf(leaf))->panels = round;
            return true;
        });
        user.boxes.clear();
        if (!fileExists(parts.at(1)))
            writeBytes(parts.at(1), "1");
    }
});

void waitUntilThere(const CString& path, const ChildProcess& child) {
    for (int waited = 0; !fileExists(path) && waited < 60000; waited += 10)
        Sleep(10);
    ASSERT_TRUE(fileExists(path)) << child.output();
}

/// What the reads of one kind found while two programs saved it.
struct ReadCounts {
    int failed = 0;
    int notWhole = 0;
    std::set<int> rounds;
};

ReadCounts readWhileTwoSave(int kind, const Sandbox& sandbox, int reads) {
    std::vector<std::unique_ptr<ChildProcess>> savers;
    for (int saver = 1; saver <= 2; ++saver) {
        const CString started = sandbox.path(CString::formatted(L"saving-%d-%d", kind, saver));
        savers.push_back(std::make_unique<ChildProcess>(
            saveKindForEver, sandbox.root() + CString::formatted(L"|%d|%d|", kind, saver) + started));
        waitUntilThere(started, *savers.back());
    }
    ReadCounts counts;
    for (int read = 0; read < reads; ++read) {
        if (read % 500 == 0)
            restartTestClock();
        const int round = sharedKinds().at(kind).read();
        counts.failed += round == NotRead ? 1 : 0;
        counts.notWhole += round == NotWhole ? 1 : 0;
        counts.rounds.insert(round);
    }
    for (const auto& saver : savers)
        saver->kill();
    return counts;
}

using BigSharedReading = TemplateStore;

} // namespace

// Two programs save each kind of file back to back while this one reads it: every read gives one whole saved version.
TEST_F(BigSharedReading, EveryReadGivesOneWholeSave) {
    const int reads = environmentNumber(L"VY_SHARED_READS", 10000);
    for (int kind = 0; kind < static_cast<int>(sharedKinds().size()); ++kind) {
        const char* const name = sharedKinds().at(kind).name;
        const ReadCounts counts = readWhileTwoSave(kind, sandbox, reads);
        EXPECT_EQ(counts.failed, 0) << name << ": of " << reads << " reads";
        EXPECT_EQ(counts.notWhole, 0) << name << ": of " << reads << " reads";
        EXPECT_GT(counts.rounds.size(), 20u) << name << ": the reads met few saves";
        EXPECT_TRUE(user.boxes.empty()) << name << ": " << user.boxes.size() << " messages";
        user.boxes.clear();
    }
}

// While another program saves the pool back to back, the owner's lock beside it answers as it holds.
TEST_F(TemplateStore, TheOwnersLockIsNotTouchedBySaves) {
    ASSERT_TRUE(saveRoofPool(PoolSize));
    const CString started = sandbox.path(L"saving");
    ChildProcess saver(savePoolForEver, sandbox.root() + L"|" + started);
    waitUntilThere(started, saver);

    VyBinaryFile file;
    const CString pool = poolPath();
    const int calls = environmentNumber(L"VY_LOCK_CALLS", 1000);
    int wrongAnswers = 0, refusedLocks = 0, refusedUnlocks = 0, unlockedFound = 0;
    CString lockedBy;
    for (int call = 0; call < calls; ++call) {
        if (call % 200 == 0)
            restartTestClock();
        // Another owner's lock, as the file records it.
        refusedLocks += file.lockFile(pool, L"Other") ? 0 : 1;
        for (int check = 0; check < 3; ++check)
            wrongAnswers += file.checkLock(pool, L"Me", lockedBy) && lockedBy == L"Other" ? 0 : 1;
        // This program's own lock: another owner sees it, this one does not.
        refusedLocks += file.lockFile(pool, L"Me") ? 0 : 1;
        wrongAnswers += !file.checkLock(pool, L"me", lockedBy) && lockedBy.IsEmpty() ? 0 : 1;
        wrongAnswers += file.checkLock(pool, L"Third", lockedBy) && lockedBy == L"Me" ? 0 : 1;
        refusedUnlocks += file.unlockFile(pool) ? 0 : 1;
        unlockedFound += file.checkLock(pool, L"Third", lockedBy) ? 1 : 0;
        unlockedFound += file.unlockFile(pool) ? 1 : 0;
    }
    saver.kill();
    EXPECT_EQ(wrongAnswers, 0) << "of " << 5 * calls << " checks";
    EXPECT_EQ(refusedLocks, 0) << "of " << 2 * calls << " locks";
    EXPECT_EQ(refusedUnlocks, 0) << "of " << calls << " unlocks";
    EXPECT_EQ(unlockedFound, 0) << "a removed lock is gone";

    RoofSettings settings;
    Vy_TreeMenuTransfer reread(L"Roof", &settings.leaf);
    EXPECT_EQ(reread.getCount(), PoolSize) << "the saves went on";
    EXPECT_GT(roofOf(reread.getTemplate()->getFirstEntry())->panels, 10);
}
