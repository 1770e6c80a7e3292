// Managers: the Template Manager over a pool of end-plate connections, with folders, a favourite and a lock.

#include "host/services/HostFrame.h"
#include "managers/CTreeMenuTransfer.h"
#include "templates/connections/Vy_EndplateTemplate.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "workbench/Screens.h"

namespace {

/// The pool that the manager shows, made once.
struct ConnectionPool {
    ConnectionPool() {
        // If the pool already has entries, the constructor stops here, so edits to the samples,
        // the favourite or the lock below take effect only when the pool starts empty.
        if (transfer.getCount() > 0)
            return;
        const struct {
            const wchar_t* folder;
            const wchar_t* name;
            double thickness;
        } samples[] = {
            {L"Beam splices", L"HEA 200 flush", 12},
            {L"Beam splices", L"IPE 300 extended", 20},
            {L"Beam splices/Moment", L"HEB 400 stiffened", 30},
            {L"Column bases", L"Pinned 15", 15},
            {L"Column bases", L"Fixed 40", 40},
            {L"Haunches", L"Portal eaves", 25},
        };
        for (const auto& sample : samples) {
            // The save call gets only a folder and a name. The thickness reaches the entry through
            // settings, which leaf points to, so it has to be set first: 12 for "HEA 200 flush",
            // then 20 for "IPE 300 extended".
            settings.Thick = sample.thickness;
            transfer.saveCurrentEntryAs(sample.folder, sample.name, true);
        }
        Vy_TreeMenuTemplate* pool = transfer.getTemplate();
        // The path is the folder and name from the table joined by a slash, so renaming a sample
        // means changing it here and in the screen below; a null result just skips the flag.
        if (Vy_TreeTemplateEntry* favourite = pool->getEntry(L"Beam splices/HEA 200 flush", true))
            favourite->setAsFavorite(true);
        if (Vy_TreeTemplateEntry* locked = pool->getEntry(L"Column bases/Fixed 40", true))
            locked->setLocked(true);
        // Comes last so that the favourite and the lock are already set when the data is written.
        transfer.saveBinaryTemplateData();
    }

    // The order of these members matters: leaf takes the address of settings and transfer that of
    // leaf, so each must be declared before its user.
    Vy_EndplateTemplate settings;
    Vy_TreeTemplateEntry leaf{&settings};
    Vy_TreeMenuTransfer transfer{L"WorkbenchConnections", &leaf};
};

/// The manager with its pool, which it must not outlive.
class ManagerScreen : private ConnectionPool, public CTreeMenuTransfer {
public:
    // ConnectionPool is the first base, so transfer is fully built and filled before its address
    // goes to CTreeMenuTransfer, and it is destroyed after it.
    ManagerScreen() : CTreeMenuTransfer(&transfer, false) {
        enableFavorites(true);
        enableLocking(true);
        setEndDialogCallBack(
            [](bool ok) { RizuriDA::vyCAL_printf(ok ? L"A template was loaded." : L"The manager was left."); });
    }
};

} // namespace

WORKBENCH_SCREEN(L"Managers/Template manager", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto manager = std::make_unique<ManagerScreen>();
    if (manager->Create(&host)) {
        manager->ShowWindow(SW_SHOW);
        // Shown as a user finds it: the splices open, a template chosen.
        VyTreeControl& tree = manager->treeControl();
        if (CTreeCtrl* view = tree.getControl()) {
            if (HTREEITEM splices = tree.getItemFromPath(L"Beam splices"))
                view->Expand(splices, TVE_EXPAND);
            if (HTREEITEM bases = tree.getItemFromPath(L"Column bases"))
                view->Expand(bases, TVE_EXPAND);
            if (HTREEITEM chosen = tree.getItemFromPath(L"Beam splices/HEA 200 flush"))
                view->SelectItem(chosen);
        }
    }
    return manager;
})
