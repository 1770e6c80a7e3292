// A pool that other transfers and other programs save while a transfer holds it.

#include "host/services/Texts.h"
#include "platform/core/Encoding.h"
#include "platform/files/CFile.h"
#include "templates/store/Vy_MenuTemplate.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/Processes.h"

#include <functional>
#include <random>
#include <set>
#include <sstream>

namespace {

// Collects the paths as "folder/name", such as "Other/T0", in a set, so two pools compare equal
// whatever order their templates are listed in; a path listed twice would count once.
std::set<std::wstring> templatePaths(Vy_TreeMenuTransfer& transfer) {
    CStringList names;
    transfer.getAllTemplateNames(&names, false);
    std::set<std::wstring> paths;
    for (const CString& name : names)
        paths.insert(std::wstring(name.view()));
    return paths;
}

// Opens a new transfer for the reading, so the answer comes from the pool file and not from the
// memory of a transfer that a test still holds.
std::set<std::wstring> poolNow() {
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    return templatePaths(transfer);
}

/// The argument's parts, separated by "|".
std::vector<CString> partsOf(const CString& argument) {
    std::vector<CString> parts;
    std::wstringstream stream{std::wstring(argument.view())};
    // For "root|T0" this gives "root" and "T0"; an empty argument gives no parts, and a closing
    // bar adds no empty one. Callers take parts with at(), which throws when one is absent.
    for (std::wstring part; std::getline(stream, part, L'|');)
        parts.emplace_back(part.c_str());
    return parts;
}

/// Saves one roof of the given name into the folder "Other", as another program on the share would.
const ChildRoutine saveOtherRoof(L"saveOtherRoof", [](const CString& argument) {
    const auto parts = partsOf(argument);
    // The folders are set before the transfer is made, because making it already reads the pool
    // from them.
    useTemplateFoldersOf(parts.at(0));
    DialogDriver user;
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    return transfer.saveCurrentEntryAs(L"Other", parts.at(1), true) && user.boxes.empty() ? 0 : 1;
});

/// Saves, renames, moves and deletes roofs of its own at random, keeping a model of the templates that it left in the
/// pool, which it writes into the file "model-<id>" at the end. Fails when any operation failed.
const ChildRoutine saveAtRandom(L"saveAtRandom", [](const CString& argument) {
    const auto parts = partsOf(argument);
    useTemplateFoldersOf(parts.at(0));
    const CString id = parts.at(1);
    const int operations = _wtoi(parts.at(2));
    DialogDriver user;
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    // The seed depends on the id alone, 7919 for "1" and 15838 for "2", so a process draws the
    // same numbers in a repeated run, while the interleaving of the two can still vary.
    std::mt19937 random(_wtoi(id) * 7919);
    std::vector<std::pair<CString, CString>> own; // folder and name
    int serial = 0, failed = 0;
    const auto folder = [&] { return CString::formatted(L"F%d", static_cast<int>(random() % 3)); };
    for (int i = 0; i < operations; ++i) {
        // With nothing of its own left the process must save, and the next line must not take a
        // remainder by zero.
        const int kind = own.empty() ? 0 : static_cast<int>(random() % 4);
        const size_t which = own.empty() ? 0 : random() % own.size();
        // The number goes up in each round, even when the name goes unused, so a process never
        // reuses a name; the id in front keeps "1-0" and "2-0" apart in a shared folder.
        const CString name = CString::formatted(L"%s-%d", id.GetString(), serial++);
        bool done = false;
        if (kind == 0) {
            settings.entry.slope = serial;
            const CString into = folder();
            // The model changes only after the transfer reported success, here and in the other
            // branches, so a refused operation leaves it as it was.
            if ((done = transfer.saveCurrentEntryAs(into, name, true)))
                own.emplace_back(into, name);
        } else if (kind == 1) {
            if ((done = transfer.renameEntry(own[which].first + L"/" + own[which].second, name)))
                own[which].second = name;
        } else if (kind == 2) {
            const CString into = folder();
            // A move into the folder that the roof is already in counts as done without asking the
            // transfer: for a roof in F1 and a drawn F1, dropEntry is not called.
            done = into == own[which].first ||
                   transfer.dropEntry(into, own[which].first + L"/" + own[which].second, false, true);
            if (done)
                own[which].first = into;
        } else if ((done = transfer.deleteEntry(own[which].first + L"/" + own[which].second, false, true))) {
            own.erase(own.begin() + static_cast<std::ptrdiff_t>(which));
        }
        failed += done ? 0 : 1;
    }
    std::string model;
    for (const auto& [in, name] : own) {
        const CString path = in + L"/" + name + L"\n";
        model.append(path.view().begin(), path.view().end()); // the names are plain ASCII
    }
    // The model is written before the failures are reported, so the parent can read "model-1" or
    // "model-2" even when the exit code is 1.
    writeBytes(joinPath(parts.at(0), L"model-" + id), model);
    if (failed || !user.boxes.empty())
        printf("%d operations failed, %d boxes\n", failed, static_cast<int>(user.boxes.size()));
    for (const DialogDriver::Box& box : user.boxes)
        printf("%s\n", encodeText(box.text, CP_UTF8).c_str());
    return failed || !user.boxes.empty() ? 1 : 0;
});

// Widens the file byte by byte, which is right only as long as the model holds plain ASCII names.
// An empty model gives an empty set.
std::set<std::wstring> modelOf(const CString& path) {
    std::set<std::wstring> paths;
    std::istringstream file(readBytes(path));
    for (std::string line; std::getline(file, line);)
        paths.insert(std::wstring(line.begin(), line.end()));
    return paths;
}

} // namespace

// The Template Manager keeps one transfer open while another program saves into the same pool.
TEST_F(TemplateStore, AnOpenTransferKeepsWhatAnotherProcessSaved) {
    RoofSettings settings;
    Vy_TreeMenuTransfer manager(L"Roof", &settings.leaf);
    ASSERT_TRUE(manager.saveCurrentEntryAs(L"Halls", L"A", true));
    ASSERT_TRUE(manager.saveCurrentEntryAs(L"Halls", L"B", true));
    // The steps build on one another and must stay in this order: A becomes A2, Halls becomes
    // Barns, B and then Barns itself move into Sheds, B is deleted, C is saved beside A2, and the
    // last step deletes Barns with both. The drop calls take the target folder first and the
    // source second.
    const std::vector<std::pair<const char*, std::function<bool()>>> steps = {
        {"renameEntry", [&] { return manager.renameEntry(L"Halls/A", L"A2"); }},
        {"renameNode", [&] { return manager.renameNode(L"Halls", L"Barns"); }},
        {"insertNode", [&] { return manager.insertNode(L"", L"Sheds"); }},
        {"dropEntry", [&] { return manager.dropEntry(L"Sheds", L"Barns/B", false, true); }},
        {"dropNode", [&] { return manager.dropNode(L"Sheds", L"Barns", false, false); }},
        {"deleteEntry", [&] { return manager.deleteEntry(L"Sheds/B", false, true); }},
        {"saveCurrentEntryAs", [&] { return manager.saveCurrentEntryAs(L"Sheds/Barns", L"C", true); }},
        {"deleteNode", [&] { return manager.deleteNode(L"Sheds/Barns", false, true); }},
    };
    std::set<std::wstring> others;
    for (size_t step = 0; step < steps.size(); ++step) {
        const CString name = CString::formatted(L"T%d", static_cast<int>(step));
        ChildProcess other(saveOtherRoof, sandbox.root() + L"|" + name);
        // The child has finished before the manager takes its step, so the newest template was
        // saved behind the manager's back and the step has to take it in from the file.
        ASSERT_EQ(other.wait(), 0) << other.output();
        others.insert(L"Other/" + std::wstring(name.view()));
        EXPECT_TRUE(steps[step].second()) << steps[step].first;
        std::set<std::wstring> saved = poolNow();
        for (const std::wstring& path : others)
            EXPECT_TRUE(saved.count(path)) << steps[step].first << " lost " << path;
    }
    // Equality also shows that no roof of the manager's own is left, only "Other/T0" to
    // "Other/T7". The paths show no empty folder, so Sheds needs the check of its own that
    // follows.
    EXPECT_EQ(poolNow(), others);
    EXPECT_TRUE(manager.getTemplate()->getNode(L"Sheds")) << "the folder that is left";
    EXPECT_TRUE(user.boxes.empty());
}

// Two programs save into one pool at once; their saves take turns and neither loses what the other did.
TEST_F(TemplateStore, TwoProcessesSavingAtRandomKeepEveryTemplate) {
    // The number counts for each process. With 5 or fewer, the two could save ten templates at
    // most, and the check for more than 10 below would fail.
    const int operations = environmentNumber(L"VY_SHARED_POOL_OPERATIONS", 1500);
    {
        ChildProcess first(saveAtRandom, sandbox.root() + CString::formatted(L"|1|%d", operations));
        ChildProcess second(saveAtRandom, sandbox.root() + CString::formatted(L"|2|%d", operations));
        EXPECT_EQ(first.wait(), 0) << first.output();
        EXPECT_EQ(second.wait(), 0) << second.output();
    }
    std::set<std::wstring> expected = modelOf(sandbox.path(L"model-1"));
    const std::set<std::wstring> secondModel = modelOf(sandbox.path(L"model-2"));
    // The two models cannot share a path, because the id is part of each name. Their union is what
    // the pool must hold, so a template that is lost or comes back after its deletion breaks the
    // equality.
    expected.insert(secondModel.begin(), secondModel.end());
    EXPECT_GT(expected.size(), 10u);
    EXPECT_EQ(poolNow(), expected);
}

namespace {

struct Damage {
    const char* name;
    std::function<std::string(const std::string& good)> bytes;
};

// Answers the bytes of a pool that holds a wall. The kind Wall has a file of its own, so making it
// leaves the roof pool alone. The objects stay in this order because the later ones are handed the
// address of the one before and must be destroyed first.
std::string wallPool() {
    Vy_WallTemplate wall;
    Vy_TreeTemplateEntry leaf(&wall);
    Vy_TreeMenuTransfer transfer(L"Wall", &leaf);
    transfer.saveCurrentEntryAs(L"Walls", L"W", true);
    return readWholeFile(transfer.getTemplatePath() + L"\\Wall.tpl").value_or("");
}

} // namespace

// The pool file is damaged after the transfer read it: nothing that saves writes over it.
TEST_F(TemplateStore, APoolDamagedAfterTheReadIsLeftAsItIs) {
    const std::vector<Damage> damages = {
        {"cut in half", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"of another kind", [](const std::string&) { return wallPool(); }},
    };
    using TreeStep = std::function<bool(Vy_TreeMenuTransfer&)>;
    const std::vector<std::pair<const char*, TreeStep>> steps = {
        {"saveCurrentEntryAs", [](auto& pool) { return pool.saveCurrentEntryAs(L"Halls", L"C", true); }},
        {"insertNode", [](auto& pool) { return pool.insertNode(L"", L"Sheds"); }},
        {"renameEntry", [](auto& pool) { return pool.renameEntry(L"Halls/A", L"A2"); }},
        {"renameNode", [](auto& pool) { return pool.renameNode(L"Halls", L"Barns"); }},
        {"dropEntry", [](auto& pool) { return pool.dropEntry(L"Sheds", L"Halls/A", false, true); }},
        {"dropNode", [](auto& pool) { return pool.dropNode(L"", L"Halls/Inner", false, false); }},
        {"deleteEntry", [](auto& pool) { return pool.deleteEntry(L"Halls/A", false, true); }},
        {"deleteNode", [](auto& pool) { return pool.deleteNode(L"Halls/Inner", false, true); }},
        {"deleteTemplate", [](auto& pool) { return pool.deleteTemplate(L"Halls/B", PoolTemplates, L""); }},
        {"mergeWithAllFrom",
         [this](auto& pool) { return pool.mergeWithAllFrom(sandbox.path(L"merged.tpl"), TemplateArchive, L""); }},
        {"saveAllTemplates", [](auto& pool) { return pool.saveAllTemplates(TemplateArchive); }},
    };
    RoofSettings settings;
    {
        // The file to merge holds a roof and comes from the pool of another kind, made before any
        // damage is done, so a refused merge points to the damaged roof pool.
        Vy_TreeMenuTransfer other(L"Other", &settings.leaf);
        ASSERT_TRUE(other.saveCurrentEntryAs(L"Merged", L"M", true));
        ASSERT_TRUE(other.exportAll(sandbox.path(L"merged.tpl"), TemplateArchive));
    }
    for (const Damage& damage : damages) {
        for (const auto& [step, run] : steps) {
            // The round before left its damaged pool behind; unless it is removed, the writer
            // below would meet it and its saves would be refused.
            CFile::Remove(poolPath());
            {
                Vy_TreeMenuTransfer writer(L"Roof", &settings.leaf);
                ASSERT_TRUE(writer.saveCurrentEntryAs(L"Halls", L"A", true));
                ASSERT_TRUE(writer.saveCurrentEntryAs(L"Halls", L"B", true));
                ASSERT_TRUE(writer.saveCurrentEntryAs(L"Halls/Inner", L"I", true));
            }
            Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
            // The count shows that the transfer read the whole pool before the damage is done,
            // which is the case under test.
            ASSERT_EQ(transfer.getCount(), 3);
            const std::string bytes = damage.bytes(readBytes(poolPath()));
            writeBytes(poolPath(), bytes);
            // A false result alone is not enough: a step could report failure after it had
            // written, so the bytes are compared too.
            EXPECT_FALSE(run(transfer)) << step << " over a pool " << damage.name;
            EXPECT_EQ(readBytes(poolPath()), bytes) << step << " over a pool " << damage.name;
        }
    }

    // The flat store, after its first read.
    Vy_RoofTemplate roof;
    using FlatStep = std::function<bool(Vy_MenuTransfer&)>;
    const std::vector<std::pair<const char*, FlatStep>> flatSteps = {
        {"saveCurrentEntryAs", [](auto& pool) { return pool.saveCurrentEntryAs(L"C", true); }},
        {"renameEntry", [](auto& pool) { return pool.renameEntry(L"A", L"A2"); }},
        {"deleteEntry", [](auto& pool) { return pool.deleteEntry(L"A"); }},
        {"saveAllTemplates", [](auto& pool) { return pool.saveAllTemplates(TemplateArchive); }},
    };
    for (const Damage& damage : damages) {
        for (const auto& [step, run] : flatSteps) {
            CFile::Remove(poolPath());
            {
                Vy_MenuTransfer writer(L"Roof", &roof);
                ASSERT_TRUE(writer.saveCurrentEntryAs(L"A", true));
                ASSERT_TRUE(writer.saveCurrentEntryAs(L"B", true));
            }
            Vy_MenuTransfer transfer(L"Roof", &roof);
            // Without this load, saveAllTemplates would be refused because the pool is unread, and
            // the round would say nothing about the damage.
            ASSERT_TRUE(transfer.loadAllTemplates(TemplateArchive));
            const std::string bytes = damage.bytes(readBytes(poolPath()));
            writeBytes(poolPath(), bytes);
            EXPECT_FALSE(run(transfer)) << "flat " << step << " over a pool " << damage.name;
            EXPECT_EQ(readBytes(poolPath()), bytes) << "flat " << step << " over a pool " << damage.name;
        }
    }
}

// A flat transfer loads nothing by itself; its first save reads the pool, so that it adds to what the file holds.
TEST_F(TemplateStore, AFlatTransferThatDidNotLoadAddsToThePool) {
    Vy_RoofTemplate roof;
    {
        Vy_MenuTransfer writer(L"Roof", &roof);
        ASSERT_TRUE(writer.saveCurrentEntryAs(L"A", true));
        ASSERT_TRUE(writer.saveCurrentEntryAs(L"B", true));
    }
    Vy_MenuTransfer fresh(L"Roof", &roof);
    // Nothing has been loaded into this transfer yet. A save that wrote only its own list would
    // leave C alone in the file, and the count below would be 1 instead of 3.
    EXPECT_TRUE(fresh.saveCurrentEntryAs(L"C", true));
    Vy_MenuTransfer reread(L"Roof", &roof);
    ASSERT_TRUE(reread.loadAllTemplates(TemplateArchive));
    EXPECT_EQ(reread.getCount(), 3);

    // Its list in memory is not written over a pool that it did not read.
    Vy_MenuTransfer blind(L"Roof", &roof);
    EXPECT_FALSE(blind.saveAllTemplates(TemplateArchive));
    EXPECT_EQ(blind.getCount(), 3) << "it has read the pool instead";
    ASSERT_EQ(user.boxes.size(), 1u);
    EXPECT_GE(user.boxes[0].text.Find(poolPath()), 0);

    // Nor over one that it cannot read.
    writeBytes(poolPath(), "damaged");
    Vy_MenuTransfer damaged(L"Roof", &roof);
    EXPECT_FALSE(damaged.saveCurrentEntryAs(L"D", true));
    EXPECT_EQ(readBytes(poolPath()), "damaged");
}

// A save that cannot replace the pool file says so, once, with the file's path.
TEST_F(TemplateStore, ASaveThatCannotReplaceTheFileSaysSo) {
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"Halls", L"A", true));
    const std::string kept = readBytes(poolPath());
    Vy_RoofTemplate roof;
    const CString flatPool = poolPath(L"Flat");
    {
        Vy_MenuTransfer flat(L"Flat", &roof);
        ASSERT_TRUE(flat.saveCurrentEntryAs(L"A", true));
    }
    const CString table = sandbox.path(L"roofs.dbf");
    // The table has to exist before the loop, so that there is a file to make read-only or to hold
    // open.
    writeBytes(table, "old");
    const CString write = RizuriDA::resourceFileDllString(TextId::TemplateWriteFailed);
    struct Save {
        const char* what;
        CString file;
        std::function<bool()> run;
    };
    const std::vector<Save> saves = {
        {"tree pool", poolPath(), [&] { return transfer.saveCurrentEntryAs(L"Halls", L"B", true); }},
        {"tree folder", poolPath(), [&] { return transfer.insertNode(L"", L"Sheds"); }},
        {"flat pool", flatPool, [&] { return Vy_MenuTransfer(L"Flat", &roof).saveCurrentEntryAs(L"B", true); }},
        {"record table", table, [&] { return transfer.exportAll(table, RecordTable); }},
    };
    for (const Save& save : saves) {
        for (const bool heldOpen : {false, true}) {
            const size_t before = user.boxes.size();
            bool saved = true;
            if (heldOpen) {
                const FileLock lock(save.file);
                saved = save.run();
            } else {
                SetFileAttributesW(save.file, FILE_ATTRIBUTE_READONLY);
                saved = save.run();
                // Without this reset the held-open round would still fail on the read-only
                // attribute and show nothing about the open file.
                SetFileAttributesW(save.file, FILE_ATTRIBUTE_NORMAL);
            }
            EXPECT_FALSE(saved) << save.what;
            ASSERT_EQ(user.boxes.size(), before + 1) << save.what << (heldOpen ? " held open" : " read-only");
            const CString& text = user.boxes.back().text;
            EXPECT_EQ(text.Left(write.GetLength()), write) << save.what;
            EXPECT_GE(text.Find(save.file), 0) << save.what << ": " << text;
        }
    }
    EXPECT_EQ(readBytes(poolPath()), kept);
}

// While another program holds the pool's lock, a save waits a little and then gives up, saying so.
TEST_F(TemplateStore, ASaveWaitsForTheLockOnlyALittle) {
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    ASSERT_TRUE(transfer.saveCurrentEntryAs(L"Halls", L"A", true));
    const std::string kept = readBytes(poolPath());
    const CString lockFile = poolPath() + L".~saving";
    EXPECT_FALSE(fileExists(lockFile)) << "a lock made for a save goes with it";
    {
        // Plays the other program: the lock file is made and then held. The end of the block
        // releases the lock but leaves the file, which the last save of this test has to take
        // over.
        writeBytes(lockFile, "");
        const FileLock lock(lockFile);
        const DWORD started = GetTickCount();
        EXPECT_FALSE(transfer.saveCurrentEntryAs(L"Halls", L"B", true));
        // The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to
        // 0x100 it gives 0x200, or 512 milliseconds. Only an upper bound is checked, not how long
        // the save waits at least.
        EXPECT_LT(GetTickCount() - started, 20000u);
        ASSERT_EQ(user.boxes.size(), 1u);
        EXPECT_GE(user.boxes[0].text.Find(poolPath()), 0);
    }
    EXPECT_EQ(readBytes(poolPath()), kept);
    EXPECT_EQ(transfer.getCount(), 1) << "the pool is what the file holds";
    EXPECT_TRUE(transfer.saveCurrentEntryAs(L"Halls", L"B", true));
    EXPECT_FALSE(fileExists(lockFile)) << "a lock file that was left behind goes with the save that took it over";
}

// A kind name becomes the names of the kind's files, so one that could lead out of their folders reads and writes
// nothing.
TEST_F(TemplateStore, AKindNameThatIsNoPlainFileNameReadsAndWritesNothing) {
    const std::vector<CString> before = listFolder(sandbox.root(), FolderEntries::Files);
    // The names cover paths upwards, a subfolder, a drive, trailing dots, device names of Windows
    // in mixed case, one of them with a blank and an extension, and the empty name.
    for (const wchar_t* kind : {L"..\\Evil", L"..\\..\\Evil_WndCfg", L"a/b", L"C:Evil", L"Halls..", L"NUL", L"con",
                                L"COM1", L"lpt9", L"Nul .x", L""}) {
        RoofSettings settings;
        Vy_TreeMenuTransfer tree(kind, &settings.leaf);
        EXPECT_FALSE(tree.saveCurrentEntryAs(L"Halls", L"A", true)) << kind;
        EXPECT_FALSE(tree.insertNode(L"", L"Sheds")) << kind;
        EXPECT_FALSE(tree.save()) << kind;
        EXPECT_FALSE(tree.load(true)) << kind;
        EXPECT_FALSE(tree.factory(true)) << kind;
        EXPECT_FALSE(tree.saveAllTemplates(RecordTable)) << kind;
        Vy_MenuTransfer flat(kind, &settings.entry);
        EXPECT_FALSE(flat.saveCurrentEntryAs(L"A", true)) << kind;
        EXPECT_FALSE(flat.save()) << kind;
        EXPECT_FALSE(flat.load(true)) << kind;
        EXPECT_FALSE(flat.saveAllTemplates(RecordTable)) << kind;
    }
    // The empty name stands for the sandbox's root, which must list the same files as before; the
    // four named folders must hold no files at all.
    for (const wchar_t* folder :
         {L"", L"WB_TEMPLATEPATH", L"WB_TEMPLATESLASTUSED", L"WB_FACTORYSETTINGSPATH", L"WB_WNDCFG"})
        EXPECT_EQ(listFolder(sandbox.path(folder), FolderEntries::Files), folder[0] ? std::vector<CString>() : before)
            << folder;
    // From a folder right below the root, a name with two steps upwards would land beside the
    // sandbox, so its parent is searched too. Only the first four letters are compared, whatever
    // ending follows.
    for (const CString& name : listFolder(folderOf(sandbox.root()), FolderEntries::Files))
        EXPECT_NE(name.Left(4), L"Evil") << name;
    EXPECT_TRUE(user.boxes.empty());

    // Names that only hold dots and blanks inside stay plain.
    RoofSettings settings;
    // The name holds a dot, blanks and the word NULL, which only begins like the device name NUL,
    // so a check that refuses by mere likeness fails here.
    Vy_TreeMenuTransfer plain(L"Roof v.2 NULL", &settings.leaf);
    EXPECT_TRUE(plain.saveCurrentEntryAs(L"Halls", L"A", true));
    EXPECT_TRUE(plain.save());
}
