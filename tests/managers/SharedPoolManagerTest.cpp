// The Template Manager open on a pool that another program saves into meanwhile.

#include "tests/managers/ManagerFixture.h"
#include "tests/support/Processes.h"

namespace {

using Manager = CTreeMenuTransfer;

/// Saves one roof into the folder "Barns" of the pool, as a second program on the same share would.
const ChildRoutine saveBarn(L"saveBarn", [](const CString& argument) {
    const int separator = argument.Find(L'|');
    useTemplateFoldersOf(argument.Left(separator));
    DialogDriver user;
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    return transfer.saveCurrentEntryAs(L"Barns", argument.Mid(separator + 1), true) && user.boxes.empty() ? 0 : 1;
});

} // namespace

// What the manager does after another program saved keeps that program's templates, and once the manager rebuilt
// its tree it shows them.
TEST_F(TemplateManager, KeepsWhatAnotherProgramSavedWhileItWasOpen) {
    OpenManager manager(*transfer, false, [](Manager& dialog) {
        dialog.enableFavorites(true);
        dialog.enableLocking(true);
    });
    const auto saveElsewhere = [&](const wchar_t* name) {
        ChildProcess other(saveBarn, sandbox.root() + L"|" + name);
        EXPECT_EQ(other.wait(), 0) << other.output();
    };
    saveElsewhere(L"A");
    manager.drag(L"Sheds/Lean", L"Roofs");
    saveElsewhere(L"B");
    manager.select(L"Roofs/Flat");
    user.answerNextBox(IDYES);
    manager.key(VK_DELETE);
    saveElsewhere(L"C");
    manager.select(L"Roofs/Lean");
    manager.dialog.SendMessage(WM_COMMAND, Manager::FavoriteItem);
    saveElsewhere(L"D");
    manager.select(L"Roofs");
    manager.dialog.SendMessage(WM_COMMAND, Manager::LockFolderItem);
    EXPECT_EQ(poolOnDisk(), L"Roofs[Steep,Lean],Sheds,Barns[A,B,C,D]");
    EXPECT_EQ(manager.shown(), L"Template files[Barns[A,B,C,D],Roofs[Lean,Steep],Sheds]") << "sorted";
    RoofSettings reader;
    Vy_TreeMenuTransfer fresh(L"Roof", &reader.leaf);
    EXPECT_TRUE(fresh.getTemplate()->getEntry(L"Roofs/Lean", true)->isFavorite());
    EXPECT_TRUE(fresh.getTemplate()->getNode(L"Roofs")->isLocked());
}
