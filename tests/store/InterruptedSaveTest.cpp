#include "platform/core/Encoding.h"
#include "platform/files/Paths.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/Processes.h"

#include <array>
#include <memory>
#include <random>

namespace {

constexpr int PoolSize = 400;
constexpr int Savers = 4;

/// Saves the pool over and over with new values until it is killed, in turn with the other savers; says when it has
/// begun by the file named in its argument.
const ChildRoutine saveForEver(L"saveForEver", [](const CString& argument) -> int {
    const CString root = folderOf(argument);
    useTemplateFoldersOf(root);
    DialogDriver user;
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    for (int round = 1;; ++round) {
        const bool saved = transfer.changePool([&] {
            for (Vy_TreeTemplateEntry* leaf :
                 transfer.getTemplate()->getNode(L"Halls")->leaves().all<Vy_TreeTemplateEntry>())
                const_cast<Vy_RoofTemplate*>(roofOf(leaf))->panels = round;
            return true;
        });
        if (!saved) {
            // Another saver may keep the lock for longer than this one waits; that is said, and the next round tries.
            for (const DialogDriver::Box& box : user.boxes)
                printf("%s\n", encodeText(box.text, CP_UTF8).c_str());
            user.boxes.clear();
            continue;
        }
        if (!fileExists(argument))
            writeBytes(argument, "1");
        // A moment between two saves, as a user would leave, so that the savers take turns.
        Sleep(round % 3);
    }
});

int temporariesBeside(const CString& path) {
    int count = 0;
    for (const CString& name : listFolder(folderOf(path), FolderEntries::Files))
        count += name.Left(fileNameOf(path).GetLength() + 2).CompareNoCase(fileNameOf(path) + L".~") == 0 &&
                         name.Right(4).CompareNoCase(L".tmp") == 0
                     ? 1
                     : 0;
    return count;
}

} // namespace

using BigInterruptedSave = TemplateStore;

// Savers of one pool are killed at random moments, also while they hold its lock: the pool file is always the old one
// or the new one, the others go on saving, and at most one temporary is left beside it.
TEST_F(BigInterruptedSave, LeavesTheOldPoolOrTheNewOne) {
    ASSERT_TRUE(saveRoofPool(PoolSize));
    const int kills = environmentNumber(L"VY_INTERRUPTED_SAVES", 200);
    std::mt19937 random(7);
    std::array<std::unique_ptr<ChildProcess>, Savers> savers;
    const auto started = [&](int slot) { return sandbox.path(CString::formatted(L"saving-%d", slot)); };
    const auto start = [&](int slot) {
        CFile::Remove(started(slot));
        savers[slot] = std::make_unique<ChildProcess>(saveForEver, started(slot));
    };
    for (int slot = 0; slot < Savers; ++slot)
        start(slot);
    for (int kill = 0; kill < kills; ++kill) {
        restartTestClock();
        const int slot = kill % Savers;
        for (int waited = 0; !fileExists(started(slot)) && waited < 30000; waited += 5)
            Sleep(5);
        ASSERT_TRUE(fileExists(started(slot))) << savers[slot]->output();
        Sleep(random() % 40);
        savers[slot]->kill();

        RoofSettings settings;
        Vy_TreeMenuTransfer reread(L"Roof", &settings.leaf);
        ASSERT_EQ(reread.getCount(), PoolSize) << "after kill " << kill;
        int panels = -1;
        for (const Vy_TreeTemplateEntry* leaf :
             reread.getTemplate()->getNode(L"Halls")->leaves().all<Vy_TreeTemplateEntry>()) {
            ASSERT_TRUE(panels < 0 || roofOf(leaf)->panels == panels) << "one round, not parts of two";
            panels = roofOf(leaf)->panels;
        }
        start(slot);
    }
    for (auto& saver : savers)
        saver->kill();
    EXPECT_LE(temporariesBeside(poolPath()), 1);

    // The lock of a killed saver is taken over at once, and the next save removes what the killed one left.
    RoofSettings settings;
    Vy_TreeMenuTransfer last(L"Roof", &settings.leaf);
    const DWORD before = GetTickCount();
    EXPECT_TRUE(last.insertNode(L"", L"After"));
    EXPECT_LT(GetTickCount() - before, 2000u);
    EXPECT_EQ(temporariesBeside(poolPath()), 0);
    EXPECT_FALSE(fileExists(poolPath() + L".~saving"));
}
