// The Template Manager over a roof pool: what it shows, its buttons, keys, label edits, drags and context menus, and
// what each of them leaves in the pool file.

#include "host/services/Help.h"
#include "tests/managers/ManagerFixture.h"
#include "tests/support/Input.h"
#include "tests/support/Processes.h"

namespace {

using Manager = CTreeMenuTransfer;

/// The items of a pop-up menu as "text" or "text (grayed)", separators as "-".
std::vector<CString> itemsOf(HMENU menu) {
    std::vector<CString> items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        // Starts out zeroed, so an item without text gives an empty string. Texts longer than 99
        // characters would be cut.
        wchar_t text[100]{};
        GetMenuStringW(menu, position, text, 100, MF_BYPOSITION);
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        // Separators are handled first, since they have no text to compare.
        if (state & MF_SEPARATOR) {
            items.emplace_back(L"-");
            continue;
        }
        items.emplace_back(CString(text) + ((state & MF_GRAYED) ? L" (grayed)" : L""));
    }
    return items;
}

using Items = std::vector<CString>;

} // namespace

TEST_F(TemplateManager, ShowsThePoolAndEnablesByTheSelection) {
    OpenManager manager(*transfer);
    EXPECT_EQ(textOf(manager.dialog.m_hWnd), L"Template Manager");
    EXPECT_EQ(manager.shown(), L"Template files[Roofs[Flat,Steep],Sheds[Lean]]");
    EXPECT_FALSE(::IsWindowVisible(manager.dialog.GetDlgItemHandle(Manager::SourceButton)))
        << "the drawing is no source of this transfer";

    // A template can be loaded but can neither take a new folder nor be sorted; for the root below
    // it is the other way round.
    manager.select(L"Roofs/Flat");
    EXPECT_TRUE(manager.isEnabled(Manager::LoadButton));
    EXPECT_FALSE(manager.isEnabled(Manager::NewFolderButton));
    EXPECT_FALSE(manager.isEnabled(Manager::SortButton));
    manager.select(L"");
    EXPECT_FALSE(manager.isEnabled(Manager::LoadButton));
    EXPECT_TRUE(manager.isEnabled(Manager::NewFolderButton));
    EXPECT_TRUE(manager.isEnabled(Manager::SortButton));

    manager.click(Manager::SortButton);
    // The tree was in ascending order when it opened, so the click reverses it, for the folders
    // and for the templates inside them.
    EXPECT_EQ(manager.shown(), L"Template files[Sheds[Lean],Roofs[Steep,Flat]]");
    manager.click(Manager::HelpButton);
    EXPECT_EQ(RizuriDA::openedHelpTopics().back(), L"WB_TEMPLATE_MANAGER");
}

TEST_F(TemplateManager, ReopensWhereAndAsLargeAsItWas) {
    // 400 wide and 470 high, so the tree must come out higher than 235 below.
    CRect placed(120, 90, 520, 560);
    {
        OpenManager manager(*transfer);
        manager.dialog.MoveWindow(placed, true);
        manager.select(L"Sheds/Lean");
    }
    OpenManager again(*transfer);
    CRect now;
    again.dialog.GetWindowRect(now);
    EXPECT_EQ(now, placed);
    // The selection comes back too, in a tree that was built anew with other item handles.
    EXPECT_EQ(TreeView_GetSelection(again.tree()), again.item(L"Sheds/Lean"));
    CRect tree;
    ::GetWindowRect(again.tree(), tree);
    EXPECT_GT(tree.Height(), placed.Height() / 2) << "the tree grows with the dialog";
}

TEST_F(TemplateManager, NewFoldersAreNumberedAndNamedInPlace) {
    // With "New folder" and "New folder1" taken, the next free name is "New folder2".
    ASSERT_TRUE(transfer->insertNode(L"Roofs", L"New folder"));
    ASSERT_TRUE(transfer->insertNode(L"Roofs", L"New folder1"));
    OpenManager manager(*transfer);
    manager.select(L"Roofs");
    manager.click(Manager::NewFolderButton);
    ASSERT_TRUE(manager.labelEdit()) << "the new folder's label is open for editing";
    EXPECT_EQ(TreeView_GetSelection(manager.tree()), manager.item(L"Roofs/New folder2"));
    // The folder is in the file before its label is finished, so a user who breaks off the naming
    // still has it.
    EXPECT_EQ(poolOnDisk(), L"Roofs[New folder,New folder1,New folder2,Flat,Steep],Sheds[Lean]");
    manager.typeLabel(L"Purlins", VK_RETURN);
    // The new name replaces the provisional one, and the folder keeps its place among its
    // siblings.
    EXPECT_EQ(poolOnDisk(), L"Roofs[New folder,New folder1,Purlins,Flat,Steep],Sheds[Lean]");
    EXPECT_EQ(manager.shown(), L"Template files[Roofs[New folder,New folder1,Purlins,Flat,Steep],Sheds[Lean]]");

    // On the root the name is free among the top-level folders; a template takes no folder.
    manager.select(L"");
    manager.click(Manager::NewFolderButton);
    manager.typeLabel(L"New folder", VK_ESCAPE);
    // Escape drops the typed text but not the folder, which stays under the proposed name. No
    // number is needed, since the names taken are inside Roofs and not on the top level.
    EXPECT_EQ(poolOnDisk(), L"Roofs[New folder,New folder1,Purlins,Flat,Steep],Sheds[Lean],New folder");
    manager.select(L"Sheds/Lean");
    // Sent as a command, because the button is disabled while a template is selected.
    manager.dialog.SendMessage(WM_COMMAND, Manager::NewFolderItem);
    EXPECT_EQ(transfer->getTemplate()->getNode(L"Sheds")->nodes().getFirstElement(), nullptr);
}

TEST_F(TemplateManager, RenamingTakesOnlyAFinishedNewName) {
    OpenManager manager(*transfer);
    const CString untouched = L"Roofs[Flat,Steep],Sheds[Lean]";
    const struct {
        const wchar_t* typed;
        UINT key;
        const char* why;
    } ignored[] = {{L"Gable", VK_ESCAPE, "cancelled"},
                   {L"Flat", VK_RETURN, "unchanged"},
                   {L"", VK_RETURN, "empty"},
                   {L"  ", VK_RETURN, "blank"}};
    for (const auto& edit : ignored) {
        manager.select(L"Roofs/Flat");
        manager.key(VK_F2);
        manager.typeLabel(edit.typed, edit.key);
        EXPECT_EQ(poolOnDisk(), untouched) << edit.why;
        EXPECT_TRUE(user.boxes.empty()) << edit.why;
    }

    manager.key(VK_F2);
    // The slash separates the parts of a path, so a template of this name could not be found
    // again. Unlike the cases above, this one is answered with a message.
    manager.typeLabel(L"Mono/pitch", VK_RETURN);
    EXPECT_EQ(poolOnDisk(), untouched) << "a name holds no separator";
    ASSERT_EQ(user.boxes.size(), 1U);
    EXPECT_EQ(user.boxes.back().title, L"Templates");

    manager.key(VK_F2);
    manager.typeLabel(L"Gable", VK_RETURN);
    EXPECT_EQ(poolOnDisk(), L"Roofs[Gable,Steep],Sheds[Lean]");
    manager.select(L"Sheds");
    manager.dialog.SendMessage(WM_COMMAND, Manager::RenameFolderItem);
    // Differs from the existing Roofs only in its capital letter and is refused all the same, so
    // folder names are compared without regard to case.
    manager.typeLabel(L"roofs", VK_RETURN);
    EXPECT_EQ(user.boxes.back().text, L"The folder roofs exists already.");
    EXPECT_EQ(poolOnDisk(), L"Roofs[Gable,Steep],Sheds[Lean]");

    manager.select(L"");
    manager.key(VK_F2);
    EXPECT_FALSE(manager.labelEdit()) << "the root keeps its text";
}

namespace {

/// The roof pool and its manager in a program of their own.
class LongRename : public TemplateManager {
public:
    void TestBody() override {}
};

/// F2 on Roofs/Flat, a name of 3,000 characters typed and Enter, all as keys of the keyboard.
const ChildRoutine renameWithTypedLongName(L"renameWithTypedLongName", [](const CString&) {
    LongRename fixture;
    // No runner calls this here, so the pool has to be built by hand before the manager opens.
    fixture.SetUp();
    CString name = L"Flat";
    // Grows by ten from the 4 letters of "Flat" to 3004 and is then cut to exactly 3000.
    while (name.GetLength() < 3000)
        name += L"0123456789";
    name = name.Left(3000);
    {
        OpenManager manager(*fixture.transfer);
        manager.select(L"Roofs/Flat");
        ::SetForegroundWindow(manager.dialog.m_hWnd);
        ::SetFocus(manager.tree());
        // Real key input goes to the window that has the focus, which is why the dialog is brought
        // to the front and the tree focused first.
        pressKey(VK_F2);
        EXPECT_TRUE(manager.labelEdit()) << "F2 opens the label for editing";
        // End drops the selection of the old label and puts the caret behind "Flat", so the typing
        // adds to it.
        pressKey(VK_END);
        // Begins at 4, since "Flat" is there already, and sends the other 2996 characters in
        // pieces of at most 100.
        for (int start = 4; start < name.GetLength(); start += 100)
            typeText(name.Mid(start, 100));
        pressKey(VK_RETURN);
        // Gives the program time to handle the Enter before the label and the tree are looked at.
        pumpFor(50);
        EXPECT_FALSE(manager.labelEdit());
        EXPECT_TRUE(manager.item(L"Roofs/" + name)) << "the tree shows the renamed template";
    }
    const CString onDisk = fixture.poolOnDisk();
    // The text around the name has 25 characters, so 3025 are expected. A shortened name shows up
    // here as a number, before the full texts are compared.
    EXPECT_EQ(onDisk.GetLength(), CString(L"Roofs[,Steep],Sheds[Lean]").GetLength() + 3000);
    EXPECT_EQ(onDisk, L"Roofs[" + name + L",Steep],Sheds[Lean]");
    return 0;
});

} // namespace

TEST_F(TemplateManager, ARenameTypedOnTheKeyboardKeepsAllOfALongName) {
    // Thousands of keys go through the tree's edit field; a program that stops answering fails apart.
    ChildProcess child(renameWithTypedLongName, L"");
    const std::optional<int> status = child.waitAtMost(90000);
    // An empty status means that the child did not end in time. The assertion stops here, so the
    // status is not read below.
    ASSERT_TRUE(status) << "the program hangs";
    EXPECT_EQ(*status, 0) << child.output();
}

TEST_F(TemplateManager, SavingNumbersOnAFolderAndOverwritesATemplate) {
    OpenManager manager(*transfer);
    // Not among the stored slopes, so a 22 in the file can only come from one of the saves below.
    settings.entry.slope = 22;
    manager.select(L"Sheds");
    manager.click(Manager::SaveButton);
    // Escape ends the label edit, and the template stays saved under the name proposed for it.
    manager.typeLabel(L"", VK_ESCAPE);
    manager.select(L"Sheds");
    manager.click(Manager::SaveButton);
    manager.typeLabel(L"", VK_ESCAPE);
    // The proposed name is the root's text; the second save finds it taken and adds a 1.
    EXPECT_EQ(poolOnDisk(), L"Roofs[Flat,Steep],Sheds[Lean,Template files,Template files1]");
    EXPECT_EQ(slopeOnDisk(L"Sheds/Template files1"), 22);

    manager.select(L"Sheds/Lean");
    // On a template, saving means overwriting, so the question must be answered with Yes first.
    user.answerNextBox(IDYES);
    manager.click(Manager::SaveButton);
    EXPECT_EQ(user.boxes.back().text, L"The template Lean exists already.\nDo you want to replace it?");
    EXPECT_EQ(slopeOnDisk(L"Sheds/Lean"), 22);

    // The store reads the pool anew before it refuses a locked template; the tree shows the new records.
    manager.select(L"Roofs/Steep");
    manager.click(Manager::SaveButton);
    EXPECT_EQ(user.boxes.back().text, L"Save failed,the template is locked for changes!");
    // The refused save leaves the locked template with its 45 instead of the 22 in the settings.
    EXPECT_EQ(slopeOnDisk(L"Roofs/Steep"), 45);
    manager.select(L"Roofs/Flat");
    manager.click(Manager::LoadButton);
    EXPECT_EQ(OpenManager::ended, 1);
    // Loading replaces the 22 in the settings with the slope stored for Flat.
    EXPECT_EQ(settings.entry.slope, 3);
    EXPECT_EQ(manager.dialog.getSelectedTemplate(), L"Roofs/Flat");
}

TEST_F(TemplateManager, ChoosingLeavesTheSettingsAlone) {
    OpenManager manager(*transfer, true);
    manager.select(L"Sheds");
    // Sent as a command, so the refusal is that of the command itself and does not depend on a
    // disabled button.
    manager.dialog.SendMessage(WM_COMMAND, Manager::LoadItem);
    EXPECT_EQ(OpenManager::ended, -1) << "a folder is not loaded";
    manager.select(L"Sheds/Lean");
    // The double click is reported by hand as the tree would do it, with the window, its id and
    // the code.
    NMHDR doubleClick{manager.tree(), static_cast<UINT_PTR>(Manager::TreeId), static_cast<UINT>(NM_DBLCLK)};
    manager.dialog.SendMessage(WM_NOTIFY, Manager::TreeId, reinterpret_cast<LPARAM>(&doubleClick));
    EXPECT_EQ(OpenManager::ended, 1);
    EXPECT_EQ(manager.dialog.getSelectedTemplate(), L"Sheds/Lean");
    // Lean has the slope 10; the settings still hold 15, because this manager was opened for
    // choosing only.
    EXPECT_EQ(settings.entry.slope, 15);
}

TEST_F(TemplateManager, DeletingAsksAndRespectsLocks) {
    OpenManager manager(*transfer);
    manager.select(L"Roofs/Steep");
    // Yes is ready for any question, so it is the lock that keeps the template and not a refusal
    // by the user.
    user.answerNextBox(IDYES);
    manager.key(VK_DELETE);
    EXPECT_EQ(user.boxes.back().text, L"The template is locked and cannot be deleted.");
    manager.select(L"Roofs");
    user.answerNextBox(IDYES);
    // Roofs is not locked itself, but Steep inside it is, and that is enough to keep the whole
    // folder.
    manager.dialog.SendMessage(WM_COMMAND, Manager::DeleteFolderItem);
    EXPECT_EQ(user.boxes.back().text, L"The folder holds locked templates and cannot be deleted.");
    manager.select(L"Sheds/Lean");
    // No answer is prepared here, and a question without one counts as answered with No.
    manager.key(VK_DELETE);
    EXPECT_EQ(user.boxes.back().text, L"Do you really want to delete it?");
    EXPECT_EQ(poolOnDisk(), L"Roofs[Flat,Steep],Sheds[Lean]") << "the question was answered No";
    user.answerNextBox(IDYES);
    manager.key(VK_DELETE);
    // The last template is gone, but its folder stays, now empty and written without brackets.
    EXPECT_EQ(poolOnDisk(), L"Roofs[Flat,Steep],Sheds");
    EXPECT_EQ(manager.shown(), L"Template files[Roofs[Flat,Steep],Sheds]");
}

TEST_F(TemplateManager, DraggingMovesTemplatesAndFolders) {
    OpenManager manager(*transfer);
    manager.drag(L"Sheds/Lean", L"Roofs");
    // A moved template is added at the end of its new folder; the file is not sorted by this move.
    EXPECT_EQ(poolOnDisk(), L"Roofs[Flat,Steep,Lean],Sheds");
    // Neither the root nor another template takes a template, so both drags leave the pool as it
    // was.
    manager.drag(L"Roofs/Flat", L"");
    manager.drag(L"Roofs/Flat", L"Roofs/Lean");
    EXPECT_EQ(poolOnDisk(), L"Roofs[Flat,Steep,Lean],Sheds") << "a template lands only in a folder";
    manager.drag(L"Roofs/Steep", L"Sheds");
    EXPECT_EQ(user.boxes.back().text, L"The template is locked and cannot be moved.");
    // The pool is saved as the tree shows it, sorted.
    manager.drag(L"Sheds", L"Roofs");
    // Sheds is now a sub-folder and is listed before the templates. Steep and Lean have changed
    // places, because this save takes over the sorted order.
    EXPECT_EQ(poolOnDisk(), L"Roofs[Sheds,Flat,Lean,Steep]");
    // A folder may go to the root, where the template above could not.
    manager.drag(L"Roofs/Sheds", L"");
    EXPECT_EQ(poolOnDisk(), L"Roofs[Flat,Lean,Steep],Sheds");
    EXPECT_EQ(manager.shown(), L"Template files[Roofs[Flat,Lean,Steep],Sheds]");
}

TEST_F(TemplateManager, MenusFollowTheSelectionAndTheSwitches) {
    OpenManager plain(*transfer);
    // Selects the item, opens its context menu and returns the texts found there. The callback
    // fills the list while contextMenu runs; the command it returns is the item chosen, and 0
    // chooses none.
    const auto menuOn = [&](OpenManager& manager, const CString& path, UINT command) {
        Items items;
        manager.select(path);
        user.onNextMenu([&items, command](HMENU menu) {
            items = itemsOf(menu);
            return command;
        });
        manager.contextMenu();
        return items;
    };
    // The root can take folders and imports, but it cannot be renamed or deleted, nor can a
    // template be saved on it.
    EXPECT_EQ(menuOn(plain, L"", 0), (Items{L"New Folder", L"Rename (grayed)", L"Save Template As (grayed)",
                                            L"Import...", L"Export...", L"-", L"Delete (grayed)"}));
    EXPECT_EQ(menuOn(plain, L"Roofs", 0),
              (Items{L"New Folder", L"Rename", L"Save Template As", L"Import...", L"Export...", L"-", L"Delete"}));
    EXPECT_EQ(menuOn(plain, L"Roofs/Flat", 0), (Items{L"Load into the dialog", L"Save the current settings here",
                                                      L"Rename", L"Export...", L"-", L"Delete"}));
    // Closes the first dialog before another one opens on the same transfer; the object itself
    // lives until the test ends.
    plain.dialog.DestroyWindow();

    OpenManager full(*transfer, false, [](Manager& dialog) {
        dialog.enableFavorites(true);
        dialog.enableLocking(true);
    });
    // Steep has been locked since the set-up, so the menu offers to unlock it and grays Delete.
    EXPECT_EQ(menuOn(full, L"Roofs/Steep", 0),
              (Items{L"Add to the favourites", L"-", L"Load into the dialog", L"Save the current settings here",
                     L"Rename", L"Export...", L"-", L"Unlock", L"Delete (grayed)"}));
    menuOn(full, L"Roofs/Flat", Manager::FavoriteItem);
    // The command is named for unlocking but toggles: Flat is not locked, so it becomes so, as the
    // check of the file below confirms.
    menuOn(full, L"Roofs/Flat", Manager::UnlockTemplateItem);
    menuOn(full, L"Sheds", Manager::LockFolderItem);
    EXPECT_EQ(menuOn(full, L"Sheds", 0), (Items{L"New Folder", L"Rename", L"Save Template As", L"Import...",
                                                L"Export...", L"-", L"Unlock", L"Delete (grayed)"}));
    // The first item changes its text with the state, so the favourite set above is shown at once.
    EXPECT_EQ(menuOn(full, L"Roofs/Flat", 0)[0], L"Remove from the favourites");

    RoofSettings reader;
    // A new transfer reads the pool file while the manager is still open, so each switch was saved
    // when it was used and not on closing.
    Vy_TreeMenuTransfer fresh(L"Roof", &reader.leaf);
    const Vy_TreeTemplateEntry* flat = fresh.getTemplate()->getEntry(L"Roofs/Flat", true);
    ASSERT_TRUE(flat);
    EXPECT_TRUE(flat->isFavorite());
    EXPECT_TRUE(flat->isLocked());
    EXPECT_TRUE(fresh.getTemplate()->getNode(L"Sheds")->isLocked());
}

TEST_F(TemplateManager, TheDrawingsTemplatesAreShownButNotReorganised) {
    transfer->enableSourceMode(true, false, true, true);
    // Puts Roofs/Flat into the drawing before the manager opens, so there is something to show for
    // that source.
    ASSERT_TRUE(transfer->recordTemplate(L"Roofs/Flat", L""));
    OpenManager manager(*transfer);
    const HWND source = manager.dialog.GetDlgItemHandle(Manager::SourceButton);
    ASSERT_TRUE(::IsWindowVisible(source));
    EXPECT_EQ(textOf(source), L"INT");
    manager.click(Manager::SourceButton);
    EXPECT_EQ(textOf(source), L"EXT");
    EXPECT_EQ(manager.shown(), L"$_MODELDATA_$[Roofs[Flat]]");

    manager.select(L"Roofs");
    // New folder, drag, F2 and Del are tried in turn. None may change the drawing's tree, and the
    // pool behind it must stay the same as well.
    manager.click(Manager::NewFolderButton);
    manager.drag(L"Roofs/Flat", L"");
    manager.select(L"Roofs/Flat");
    manager.key(VK_F2);
    EXPECT_FALSE(manager.labelEdit());
    manager.key(VK_DELETE);
    EXPECT_TRUE(user.boxes.empty()) << "no question: Del does nothing here";
    EXPECT_EQ(poolOnDisk(), L"Roofs[Flat,Steep],Sheds[Lean]");

    Items items;
    user.onNextMenu([&items](HMENU menu) {
        items = itemsOf(menu);
        // Chooses this item in the menu, so that the same call checks the items and carries out
        // the writing.
        return Manager::WriteToPoolItem;
    });
    user.answerNextBox(IDYES);
    manager.contextMenu();
    // The drawing's templates have a menu of their own, without renaming or exporting but with the
    // exchange with the pool.
    EXPECT_EQ(items, (Items{L"Used as reference = ? (grayed)", L"-", L"Load", L"Save", L"Delete", L"-",
                            L"Write to pool", L"Read from pool"}));
    EXPECT_EQ(user.boxes.back().text, L"Selected template has been written to pool");

    manager.click(Manager::SourceButton);
    // Back on the pool, Flat is still there once and in its old place, so the writing replaced it
    // instead of adding another.
    EXPECT_EQ(manager.shown(), L"Template files[Roofs[Flat,Steep],Sheds[Lean]]");
}
