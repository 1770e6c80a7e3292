// The template store opens the Template Manager modally: to edit the pool, from a frame's Template button, and to
// choose a template. The user's part is played on the real modal window.

#include "dialogs/frame/CXFrameDialog.h"
#include "host/services/Vy_Global.h"
#include "platform/files/Paths.h"
#include "tests/managers/ManagerFixture.h"

namespace {

/// Selects the template in the shown manager and presses its Load button.
void loadIn(HWND manager, const CString& path) {
    // Works on the bare window handle, because the store creates this manager itself and the test
    // has no object for it.
    HWND tree = GetDlgItem(manager, CTreeMenuTransfer::TreeId);
    HTREEITEM item = treeItemAt(tree, path);
    ASSERT_TRUE(item) << "the manager does not show " << path;
    // The selection has to come first: Load is disabled until a template is selected.
    TreeView_SelectItem(tree, item);
    SendMessageW(GetDlgItem(manager, CTreeMenuTransfer::LoadButton), BM_CLICK, 0, 0);
}

/// A settings dialog of a module, whose Template button opens the manager on its roof pool.
class RoofFrame : public CXFrameDialog {
public:
    explicit RoofFrame(CString kind = L"Roof") : CXFrameDialog(CXFrameTree::DefaultTemplate, L"Roof"), kind(kind) {}
    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override {
        // Only OK, Cancel and Template are wanted; each flag is set, so none keeps the value it
        // came with.
        ok = cancel = templates = true;
        help = clone = rollover = update = factory = false;
    }
    // Names the pool and hands out the frame's own roof. A load writes through that pointer, so
    // the test can read the result from the member.
    void frameTemplate(CString& name, Vy_TemplateEntry*& prototype) override {
        name = kind;
        prototype = &roof;
    }
    CString kind;
    Vy_RoofTemplate roof;
};

} // namespace

TEST_F(TemplateManager, AFramesTemplateButtonLoadsFromThePool) {
    RoofFrame frame;
    frame.setEndDialogCallBack([](bool) {});
    ASSERT_TRUE(frame.Create(nullptr, false));
    frame.ShowWindow(SW_SHOW);
    // None of the pool's slopes is 30, so the 10 below can only come from Sheds/Lean.
    frame.roof.slope = 30;
    CString shownThere;
    // Must be set up before the click, since the click does not return until the modal manager has
    // closed.
    user.onNextDialog([&shownThere](HWND manager) {
        shownThere = textOf(manager);
        loadIn(manager, L"Sheds/Lean");
    });
    SendMessageW(frame.GetDlgItemHandle(FrameTemplateButton), BM_CLICK, 0, 0);
    EXPECT_EQ(shownThere, L"Template Manager");
    EXPECT_EQ(frame.roof.slope, 10) << "the frame's settings are the loaded template's";

    // Escape leaves the frame's settings as they were.
    user.onNextDialog([](HWND manager) { PostMessageW(manager, WM_COMMAND, IDCANCEL, 0); });
    SendMessageW(frame.GetDlgItemHandle(FrameTemplateButton), BM_CLICK, 0, 0);
    EXPECT_EQ(frame.roof.slope, 10);
    frame.DestroyWindow();
}

TEST_F(TemplateManager, EditingOffersLocksOnlyToExperts) {
    for (const int level : {0, 2}) {
        // A global setting, which is why the test puts it back to 0 at its end.
        _VyGlobal->expertLevel = level;
        std::vector<CString> items;
        user.onNextDialog([this, &items](HWND manager) {
            HWND tree = GetDlgItem(manager, CTreeMenuTransfer::TreeId);
            TreeView_SelectItem(tree, treeItemAt(tree, L"Roofs/Flat"));
            // Prepared inside the dialog's callback, before the message that opens the menu. It
            // notes the command number of each item and answers 0, so nothing is chosen.
            user.onNextMenu([&items](HMENU menu) {
                for (int position = 0; position < GetMenuItemCount(menu); ++position)
                    items.push_back(CString::formatted(L"%u", GetMenuItemID(menu, position)));
                return 0U;
            });
            RECT area{};
            GetWindowRect(tree, &area);
            SendMessageW(manager, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree),
                         MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2));
            PostMessageW(manager, WM_COMMAND, IDOK, 0);
        });
        EXPECT_TRUE(transfer->editTemplates(true)) << "confirmed with OK";
        // The items were noted as text, so the number is searched for as text. It may appear at
        // level 2 only, while the first item is the same at both levels.
        const bool offersLock = std::find(items.begin(), items.end(), L"3525") != items.end();
        EXPECT_EQ(offersLock, level == 2) << level;
        EXPECT_EQ(items.front(), L"3767") << "favourites are offered";
    }
    _VyGlobal->expertLevel = 0;
}

TEST_F(TemplateManager, ChoosingAnswersThePathAndChangesNothing) {
    // The pool is read anew first: a template that another transfer saved meanwhile is offered.
    RoofSettings other;
    // This transfer has settings of its own and saves after the fixture's transfer has read its
    // pool, so the new template is found only if the pool is read again.
    Vy_TreeMenuTransfer elsewhere(L"Roof", &other.leaf);
    ASSERT_TRUE(elsewhere.saveCurrentEntryAs(L"Sheds/Old", L"Barn", true));

    user.onNextDialog([](HWND manager) { loadIn(manager, L"Sheds/Old/Barn"); });
    EXPECT_EQ(transfer->selectTemplateName(), L"Sheds/Old/Barn");
    // Load was pressed, but in choosing it only answers the path; the slope is still the 15 from
    // the set-up.
    EXPECT_EQ(settings.entry.slope, 15);

    user.onNextDialog([](HWND manager) { PostMessageW(manager, WM_COMMAND, IDCANCEL, 0); });
    // An empty path means that the choice was cancelled.
    EXPECT_EQ(transfer->selectTemplateName(), L"");
}

TEST_F(TemplateManager, AUserOrganisesAPoolThatAFrameThenLoadsFrom) {
    const CString exported = transfer->getTemplatePath() + L"\\all.tpl";
    // Saved below as Carports/Open and expected again after the export, the import and the load
    // into other settings.
    settings.entry.slope = 8;
    {
        OpenManager manager(*transfer, false, [](CTreeMenuTransfer& dialog) { dialog.enableLocking(true); });
        manager.select(L"");
        manager.click(CTreeMenuTransfer::NewFolderButton);
        manager.typeLabel(L"Carports", VK_RETURN);
        manager.select(L"Carports");
        manager.click(CTreeMenuTransfer::SaveButton);
        manager.typeLabel(L"Open", VK_RETURN);
        manager.select(L"Carports/Open");
        // The same command works both ways: the new template is not locked yet, so choosing it
        // sets the lock.
        user.chooseInNextMenu(CTreeMenuTransfer::UnlockTemplateItem);
        manager.contextMenu();
        manager.select(L"Carports");
        // Even with Yes prepared, the folder stays, because the template in it is locked.
        user.answerNextBox(IDYES);
        manager.key(VK_DELETE);
        EXPECT_EQ(user.boxes.back().text, L"The folder holds locked templates and cannot be deleted.");
        manager.drag(L"Sheds/Lean", L"Carports");
        // Carports was made last but now comes first among the folders. Lean is added behind Open,
        // and Sheds remains as an empty folder.
        EXPECT_EQ(poolOnDisk(), L"Carports[Open,Lean],Roofs[Flat,Steep],Sheds");
        manager.select(L"");
        user.chooseInNextFileDialog(L"all.tpl");
        manager.dialog.SendMessage(WM_COMMAND, CTreeMenuTransfer::ExportFolderItem);
        ASSERT_TRUE(fileExists(exported));
    }

    // Another kind's pool is empty until it takes the file; loading copies into that kind's settings.
    RoofSettings shed;
    Vy_TreeMenuTransfer sheds(L"Shed", &shed.leaf);
    {
        OpenManager manager(sheds);
        user.chooseInNextFileDialog(L"all.tpl");
        manager.click(CTreeMenuTransfer::ImportButton);
        // The tree sorts Lean before Open, although the exported pool had them the other way
        // round.
        EXPECT_EQ(manager.shown(), L"Template files[Carports[Lean,Open],Roofs[Flat,Steep],Sheds]");
        manager.select(L"Carports/Open");
        manager.click(CTreeMenuTransfer::LoadButton);
        EXPECT_EQ(OpenManager::ended, 1);
        EXPECT_EQ(shed.entry.slope, 8);
        EXPECT_TRUE(sheds.getTemplate()->getEntry(L"Carports/Open", true)->isLocked()) << "the lock came along";
    }

    // This frame asks for the pool of the kind Shed, so it loads from what was just imported
    // there.
    RoofFrame frame(L"Shed");
    frame.setEndDialogCallBack([](bool) {});
    ASSERT_TRUE(frame.Create(nullptr, false));
    CString shown;
    user.onNextDialog([&shown](HWND manager) {
        HWND tree = GetDlgItem(manager, CTreeMenuTransfer::TreeId);
        shown = CString::formatted(L"%d items", static_cast<int>(TreeView_GetCount(tree)));
        loadIn(manager, L"Carports/Lean");
    });
    SendMessageW(frame.GetDlgItemHandle(FrameTemplateButton), BM_CLICK, 0, 0);
    EXPECT_EQ(shown, L"8 items") << "the root, three folders and four templates";
    // Lean has kept its slope of 10 through the drag, the export and the import.
    EXPECT_EQ(frame.roof.slope, 10);
    frame.DestroyWindow();
}

TEST_F(TemplateManager, ADrawingTemplateWhosePoolTemplateIsGoneTakesAChosenOne) {
    transfer->enableSourceMode(true, false, true, true);
    ASSERT_TRUE(transfer->recordTemplate(L"Roofs/Flat", L""));
    // The drawing keeps its record of Roofs/Flat while the pool loses the template, so reading
    // from the pool finds nothing under that path.
    ASSERT_TRUE(transfer->deleteTemplate(L"Roofs/Flat", PoolTemplates, L""));
    OpenManager manager(*transfer);
    manager.click(CTreeMenuTransfer::SourceButton);
    manager.select(L"Roofs/Flat");
    // The command runs through its questions and the chooser before it returns, so all the answers
    // are lined up first, in the order in which they are needed.
    user.answerNextBox(IDYES);
    CString offered;
    user.onNextDialog([&offered](HWND chooser) {
        // The button reads INT while the pool is shown and EXT while the drawing is. The manager
        // behind shows the drawing, so INT proves that the chooser was switched to the pool.
        offered = textOf(GetDlgItem(chooser, CTreeMenuTransfer::SourceButton));
        loadIn(chooser, L"Roofs/Steep");
    });
    user.answerNextBox(IDYES);
    manager.dialog.SendMessage(WM_COMMAND, CTreeMenuTransfer::ReadFromPoolItem);
    EXPECT_EQ(offered, L"INT") << "the pool is offered for the time of the choice";
    EXPECT_EQ(user.boxes.back().text, L"Selected template has been updated from pool");
    EXPECT_EQ(manager.shown(), L"$_MODELDATA_$[Roofs[Flat]]") << "the drawing's template keeps its place";
    ASSERT_TRUE(transfer->setCurrentEntryFrom(L"Roofs/Flat"));
    // The entry is still called Flat but now holds the 45 of Steep, the template that was chosen.
    EXPECT_EQ(settings.entry.slope, 45);
}
