// The Template Manager's export and import of template files, through the real file dialog.

#include "platform/files/Paths.h"
#include "templates/store/Vy_TreeMenuTemplate.h"
#include "tests/managers/ManagerFixture.h"

namespace {

using Manager = CTreeMenuTransfer;

/// The folders and templates that a template archive holds, as `TemplateManager::poolOnDisk` writes them.
CString archiveHolds(Vy_TreeMenuTransfer& reader, const CString& file) {
    // The file is read into a tree of its own, so the result shows what the archive holds and not
    // what the reader's pool holds.
    Vy_TreeMenuTemplate tree;
    if (!reader.readTemplatesFromBinary(&tree, file))
        return L"(unreadable)";
    CString text;
    for (const VyTreeNode* node : tree.getDatabase()->nodes().all<VyTreeNode>()) {
        // Only the templates directly in a top-level folder are listed. Unlike poolOnDisk, this
        // leaves out sub-folders and writes an empty folder with brackets, as "Sheds[]".
        CString inner;
        for (const VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>())
            inner += (inner.IsEmpty() ? L"" : L",") + leaf->getName();
        text += (text.IsEmpty() ? L"" : L",") + node->getName() + L"[" + inner + L"]";
    }
    return text;
}

} // namespace

TEST_F(TemplateManager, ExportsTheRootAFolderOrATemplate) {
    const CString folder = transfer->getTemplatePath();
    OpenManager manager(*transfer);
    // Each row gives the item selected, the command sent, the file name the dialog proposes, the
    // name typed instead and the expected contents. The last row shows that a single template is
    // exported inside a folder called Default.
    const struct {
        const wchar_t* selected;
        UINT command;
        const wchar_t* proposed;
        const wchar_t* typed;
        const wchar_t* holds;
    } exports[] = {
        {L"", Manager::ExportFolderItem, L"Template files", L"all.tpl", L"Roofs[Flat,Steep],Sheds[Lean]"},
        {L"Roofs", Manager::ExportFolderItem, L"Roofs", L"roofs", L"Roofs[Flat,Steep]"},
        {L"Sheds/Lean", Manager::ExportTemplateItem, L"Lean", L"lean.tpl", L"Default[Lean]"},
    };
    for (const auto& file : exports) {
        manager.select(file.selected);
        CString proposed;
        // Both the name to type and the look at the proposed name must be arranged before the
        // command, which opens the file dialog.
        user.chooseInNextFileDialog(file.typed,
                                    [&proposed](HWND dialog) { proposed = textOf(fileNameFieldOf(dialog)); });
        manager.dialog.SendMessage(WM_COMMAND, file.command);
        EXPECT_EQ(proposed, file.proposed);
        EXPECT_EQ(user.boxes.back().text, L"The templates have been exported.");
        CString name = file.typed;
        // The name "roofs" was typed without an ending, and the export adds .tpl to it.
        if (name.Right(4) != L".tpl")
            name += L".tpl";
        EXPECT_EQ(archiveHolds(*transfer, folder + L"\\" + name), file.holds) << name;
    }

    // A record table holds the same templates; another ending and Cancel write nothing.
    manager.select(L"");
    user.chooseInNextFileDialog(L"all.dbf");
    manager.dialog.SendMessage(WM_COMMAND, Manager::ExportFolderItem);
    Vy_TreeMenuTemplate table;
    ASSERT_TRUE(transfer->readTemplatesFromDBase(&table, folder + L"\\all.dbf"));
    // Flat, Steep and Lean; folders are not counted.
    EXPECT_EQ(table.getEntryCount(), 3);
    // Counted beforehand, because a missing message can only be seen as an unchanged number of
    // boxes.
    const size_t shown = user.boxes.size();
    user.chooseInNextFileDialog(L"all.txt");
    manager.dialog.SendMessage(WM_COMMAND, Manager::ExportFolderItem);
    EXPECT_FALSE(fileExists(folder + L"\\all.txt"));
    EXPECT_EQ(user.boxes.size(), shown) << "no message for another ending";
    user.cancelNextFileDialog();
    manager.dialog.SendMessage(WM_COMMAND, Manager::ExportFolderItem);
    EXPECT_EQ(user.boxes.back().text, L"No file was chosen; nothing was exported.");
}

TEST_F(TemplateManager, ImportsIntoThePoolOrUnderAFolder) {
    const CString folder = transfer->getTemplatePath();
    // Exported without the dialog, so that both imports below start from a known file with just
    // the Roofs folder.
    ASSERT_TRUE(transfer->exportNode(L"Roofs", folder + L"\\roofs.tpl", TemplateArchive));

    // Into an empty pool of another kind of the same class.
    RoofSettings other;
    Vy_TreeMenuTransfer empty(L"Carport", &other.leaf);
    {
        // The block closes this manager before the pool file is checked and another manager opens.
        OpenManager manager(empty);
        EXPECT_EQ(manager.shown(), L"Template files");
        user.chooseInNextFileDialog(L"roofs.tpl");
        manager.click(Manager::ImportButton);
        EXPECT_EQ(user.boxes.back().text, L"The templates have been imported.");
        EXPECT_EQ(manager.shown(), L"Template files[Roofs[Flat,Steep]]");
    }
    // The pool file is itself read as an archive, which shows that the import was saved and not
    // only displayed.
    EXPECT_EQ(archiveHolds(empty, poolPath(L"Carport")), L"Roofs[Flat,Steep]");

    // The menu imports below the selected folder; the button always into the whole pool.
    OpenManager manager(*transfer);
    manager.select(L"Sheds");
    user.chooseInNextFileDialog(L"roofs.tpl");
    manager.dialog.SendMessage(WM_COMMAND, Manager::ImportItem);
    // Sheds gets a copy of Roofs as a sub-folder, listed before its template Lean, while the
    // top-level Roofs stays as it was.
    EXPECT_EQ(poolOnDisk(), L"Roofs[Flat,Steep],Sheds[Roofs[Flat,Steep],Lean]");

    // The file exists, so it is passed over for its ending and not because it is missing.
    writeBytes(folder + L"\\notes.txt", "not templates");
    const size_t shown = user.boxes.size();
    user.chooseInNextFileDialog(L"notes.txt");
    manager.click(Manager::ImportButton);
    EXPECT_EQ(user.boxes.size(), shown) << "another ending is ignored without a message";
    user.cancelNextFileDialog();
    manager.click(Manager::ImportButton);
    EXPECT_EQ(user.boxes.back().text, L"No file was chosen; nothing was imported.");
    // Neither the ignored file nor the cancelled dialog has changed the pool.
    EXPECT_EQ(poolOnDisk(), L"Roofs[Flat,Steep],Sheds[Roofs[Flat,Steep],Lean]");
}
