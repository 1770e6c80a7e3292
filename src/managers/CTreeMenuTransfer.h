#pragma once

#include "dialogs/frame/CXFrameTree.h"
#include "templates/store/VyDataType.h"

class Vy_TreeMenuTransfer;

/// The Template Manager: a modal dialog over the template pool of one kind, with its folders, templates, favourites
/// and locks, the import and export of template files, and the switch to the templates that the drawing holds. The
/// transfer does every change and saves the pool itself; the dialog chooses the operation and rebuilds its tree after
/// each one, whatever it answered, since a failed operation may have read the pool anew.
///
/// Built on the stack by the template store: configure it with the two switches, run `DoModal`, then read
/// `getSelectedTemplate`. The transfer stays the caller's and must outlive the dialog.
class VY_API CTreeMenuTransfer : public CXFrameTree {
    DECLARE_DYNAMIC(CTreeMenuTransfer)
public:
    enum : int {
        DialogId = 3597,
        MenuId = 3508,
        LoadButton = 3540,
        ImportButton = 3542,
        HelpButton = 3543,
        TreeId = 3544,
        SortButton = 3545,
        SaveButton = 3546,
        NewFolderButton = 3548,
        SourceButton = 3780,
    };
    /// The commands of the context menu.
    enum MenuCommand : int {
        UnlockTemplateItem = 3525,
        LockFolderItem = 3526,
        NewFolderItem = 3756,
        RenameFolderItem = 3757,
        SaveAsItem = 3758,
        DeleteFolderItem = 3759,
        LoadItem = 3760,
        SaveItem = 3761,
        RenameTemplateItem = 3762,
        DeleteTemplateItem = 3763,
        ExportFolderItem = 3764,
        ExportTemplateItem = 3765,
        ImportItem = 3766,
        FavoriteItem = 3767,
        ReferenceItem = 3781,
        WriteToPoolItem = 3782,
        ReadFromPoolItem = 3783,
    };

    /// With `chooseOnly` Load only records the chosen path; without it Load also copies the template into the
    /// transfer's current entry.
    CTreeMenuTransfer(Vy_TreeMenuTransfer* transfer, bool chooseOnly);
    ~CTreeMenuTransfer() override;

    void enableFavorites(bool enable) { m_favoritesEnabled = enable; }
    void enableLocking(bool enable) { m_lockingEnabled = enable; }
    /// The "/"-joined path of the template that Load took; empty when none was taken.
    CString getSelectedTemplate() const { return m_selectedTemplate; }

    void initDialog() override;
    void initExtensions() override;
    void updateDialog() override;
    void updateStructure() override;
    void itemSelected() override;
    void treeDoubleClicked() override;
    void draggingSuccessful(VyTreeNode* draggedNode, VyTreeLeaf* draggedLeaf, VyTreeNode* targetNode,
                            VyTreeLeaf* targetLeaf) override;
    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void frameTemplate(CString& templateName, Vy_TemplateEntry*& prototype) override;

    // The commands, also for the application's modules that drive the manager.
    void OnLoad();
    void OnSave();
    void OnNewFolder();
    void OnImportIntoPool();
    void OnSortOrder();
    void OnHelp();
    void OnSourceToggle();
    void OnRename();
    void OnDelete();
    void OnFavoriteToggle();
    void OnFolderLockToggle();
    void OnTemplateLockToggle();
    void OnExport();
    void OnImportUnderSelection();
    void OnWriteToPool();
    void OnReadFromPool();
    void OnTreeKeyDown(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    void OnContextMenu(CWnd* window, CPoint point);
    LRESULT OnRenameMessage(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()

private:
    /// A finished label edit, kept until the tree has closed its edit field.
    struct PendingRename {
        bool pending = false;
        bool folder = false;
        CString path;
        CString name;
    };
    struct Selection {
        bool root = false;
        VyTreeNode* node = nullptr;
        VyTreeLeaf* leaf = nullptr;
    };
    /// False when nothing is selected.
    bool selection(Selection& selected);
    bool drawingShown() const;
    /// Rebuilds, selects the item of the path and starts renaming it.
    void selectForRenaming(const CString& path);
    void startRenaming();
    void toggleLock(bool folder);
    /// Shows a message of the dialog itself; nothing without the host's main window.
    void showMessage(const CString& text);
    CMenu* buildContextMenu(CMenu& menu, const Selection& selected);
    /// Runs the file dialog for an import (true) or an export; empty when none was chosen.
    CString chooseFile(bool import, const CString& proposedName, bool& inStore);
    void importInto(const CString& folderPath);

    Vy_TreeMenuTransfer* m_transfer;
    CString m_selectedTemplate;
    bool m_chooseOnly;
    bool m_sortAscending = true;
    bool m_favoritesEnabled = false;
    bool m_lockingEnabled = false;
    PendingRename m_pendingRename;
};
