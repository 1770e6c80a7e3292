#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/Paths.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/Processes.h"

#include <random>

namespace {

constexpr int PoolSize = 400;

void useFoldersOf(const CString& root) {
    for (const wchar_t* variable : {WB_TEMPLATEPATH, WB_FACTORYSETTINGSPATH, WB_TEMPLATESLASTUSED})
        _WbConfigurationManager->SetString(variable, joinPath(root, variable));
}

/// Saves the pool over and over with new values until it is killed; says when it has begun.
const ChildRoutine saveForEver(L"saveForEver", [](const CString& root) {
    useFoldersOf(root);
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    for (int round = 1;; ++round) {
        for (Vy_TreeTemplateEntry* leaf :
             transfer.getTemplate()->getNode(L"Halls")->leaves().all<Vy_TreeTemplateEntry>())
            const_cast<Vy_RoofTemplate*>(roofOf(leaf))->panels = round;
        if (!transfer.saveBinaryTemplateData())
            return 1;
        if (round == 1)
            writeBytes(joinPath(root, L"saving"), "1");
    }
});

} // namespace

using BigInterruptedSave = TemplateStore;

// The pool file is replaced whole or not at all, wherever the process that saves it dies.
TEST_F(BigInterruptedSave, LeavesTheOldPoolOrTheNewOne) {
    {
        RoofSettings settings;
        Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
        for (int i = 0; i < PoolSize; ++i)
            transfer.getTemplate()->addEntry(roofLeaf(CString::formatted(L"Roof %d", i), i).release(), L"Halls");
        ASSERT_TRUE(transfer.saveBinaryTemplateData());
    }
    std::mt19937 random(7);
    for (int attempt = 0; attempt < 6; ++attempt) {
        const CString started = sandbox.path(L"saving");
        CFile::Remove(started);
        ChildProcess child(saveForEver, sandbox.root());
        for (int waited = 0; !fileExists(started) && waited < 20000; waited += 10)
            Sleep(10);
        ASSERT_TRUE(fileExists(started)) << child.output();
        Sleep(random() % 60);
        child.kill();

        RoofSettings settings;
        Vy_TreeMenuTransfer reread(L"Roof", &settings.leaf);
        ASSERT_EQ(reread.getCount(), PoolSize) << "after attempt " << attempt;
        int panels = -1;
        for (const Vy_TreeTemplateEntry* leaf :
             reread.getTemplate()->getNode(L"Halls")->leaves().all<Vy_TreeTemplateEntry>()) {
            ASSERT_TRUE(panels < 0 || roofOf(leaf)->panels == panels) << "one round, not parts of two";
            panels = roofOf(leaf)->panels;
        }
    }
}
