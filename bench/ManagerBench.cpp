/*
 * Compares opening and closing the template manager with doing the same to a bare window that
 * holds an equal tree view. fillPool puts the templates into the transfer's pool and openDirectly
 * inserts the items by hand, both taking their names from folderName and templateName, so the two
 * sides show equal trees. Each benchmark sets up the transfer once and hands compare two lambdas,
 * the manager's first and the bare window's second. Each lambda builds its own window, times one
 * step with the stopwatch and destroys the window before it returns.
 */
#include "bench/Benchmark.h"
#include "dialogs/frame/WindowConfiguration.h"
#include "managers/CTreeMenuTransfer.h"
#include "platform/files/CArchive.h"
#include "platform/windows/CWnd.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

#include <commctrl.h>

namespace {

class Vy_ManagerBenchTemplate : public Vy_TemplateEntry {
    DECLARE_SERIAL(Vy_ManagerBenchTemplate)

    void Serialize(CArchive& archive) override {
        // The base part goes first. There is no separate branch for loading, so this one order
        // holds for both directions.
        Vy_TemplateEntry::Serialize(archive);
        archive.exchange(thickness);
    }
    double thickness = 12;
};
IMPLEMENT_SERIAL(Vy_ManagerBenchTemplate, Vy_TemplateEntry, VERSIONABLE_SCHEMA | 1)

constexpr int Folders = 200;
constexpr int TemplatesPerFolder = 25;
constexpr int ViewId = 200;

CString folderName(int folder) {
    // Three digits with leading zeros make text order equal number order for the 200 folders: Hall
    // 002 sorts before Hall 010.
    return CString::formatted(L"Hall %03d", folder);
}

CString templateName(int folder, int entry) {
    return CString::formatted(L"Plate %03d.%02d", folder, entry);
}

void fillPool(Vy_TreeMenuTemplate& pool) {
    for (int folder = 0; folder < Folders; ++folder) {
        for (int entry = 0; entry < TemplatesPerFolder; ++entry) {
            auto leaf = std::make_unique<Vy_TreeTemplateEntry>();
            auto settings = std::make_unique<Vy_ManagerBenchTemplate>();
            settings->setName(templateName(folder, entry), L"");
            // The name must be passed on before the next line, since settings is null once release
            // has handed the template to the leaf.
            leaf->setName(settings->name);
            leaf->setTemplateEntry(settings.release());
            // The leaf stays with its unique_ptr until addEntry has reported success. Only then is
            // it let go, so that it is left to the pool alone.
            require(pool.addEntry(leaf.get(), folderName(folder)), "the template was added");
            leaf.release();
        }
    }
}

HTREEITEM insert(HWND view, HTREEITEM parent, const CString& text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    // TVI_LAST keeps the items in the order of the calls.
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    // The field is not const because the same structure also serves to read texts back. Inserting
    // only reads and copies the text, so a temporary CString from the caller is enough.
    insert.item.pszText = const_cast<wchar_t*>(text.GetString());
    return TreeView_InsertItem(view, &insert);
}

// The same window and items without the manager: a tree view under a root, filled in the pool's order.
void openDirectly(CWnd& window) {
    window.CreateEx(0, nullptr, L"Template Manager", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(0, 0, 440, 480), nullptr,
                    0);
    // For a child window the menu parameter carries the control's id, by which manager.close finds
    // the view again.
    const HWND view = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, 0,
                                      0, 430, 440, window.m_hWnd, reinterpret_cast<HMENU>(ViewId), nullptr, nullptr);
    // With redrawing off, the inserts cause no repainting of their own. It must be on again before
    // the window is updated, or the tree would stay unpainted.
    SendMessageW(view, WM_SETREDRAW, FALSE, 0);
    const HTREEITEM root = insert(view, TVI_ROOT, L"Template files");
    for (int folder = 0; folder < Folders; ++folder) {
        const HTREEITEM item = insert(view, root, folderName(folder));
        for (int entry = 0; entry < TemplatesPerFolder; ++entry)
            insert(view, item, templateName(folder, entry));
    }
    // Only an item that has children can be expanded, so this follows the inserts. The folders
    // themselves stay closed.
    TreeView_Expand(view, root, TVE_EXPAND);
    SendMessageW(view, WM_SETREDRAW, TRUE, 0);
    UpdateWindow(window.m_hWnd);
    // One root, 200 folders and 5,000 templates make 5,201 items. The count includes those inside
    // closed folders.
    require(TreeView_GetCount(view) == 1 + Folders * (1 + TemplatesPerFolder), "every item is there directly");
}

const Benchmark managerOpen("manager.open", 3, [](Sandbox&) {
    Vy_ManagerBenchTemplate current;
    // The leaf is given the address of current, and the transfer that of the leaf. Declared in
    // this order they are destroyed in reverse, so neither address outlives its object.
    Vy_TreeTemplateEntry leaf(&current);
    Vy_TreeMenuTransfer transfer(L"Plates", &leaf);
    fillPool(*transfer.getTemplate());
    // Opening is timed, from the dialog object to the painted window; closing, on both sides, is not.
    return compare(
        [&](Stopwatch& stopwatch) {
            CTreeMenuTransfer manager(&transfer, false);
            stopwatch.time([&] {
                require(manager.Create(nullptr), "the manager opened");
                manager.ShowWindow(SW_SHOW);
                manager.UpdateWindow();
            });
            const HWND view = manager.GetDlgItemHandle(CTreeMenuTransfer::TreeId);
            require(TreeView_GetCount(view) == 1 + Folders * (1 + TemplatesPerFolder), "every template is shown");
            manager.DestroyWindow();
        },
        [&](Stopwatch& stopwatch) {
            CWnd window;
            stopwatch.time([&] { openDirectly(window); });
            window.DestroyWindow();
        });
});

// Closing keeps which folders were open: the manager walks its whole tree once more before the window goes and
// writes its window configuration.
const Benchmark managerClose("manager.close", 4, [](Sandbox&) {
    Vy_ManagerBenchTemplate current;
    Vy_TreeTemplateEntry leaf(&current);
    Vy_TreeMenuTransfer transfer(L"Plates", &leaf);
    fillPool(*transfer.getTemplate());
    const auto openEveryTenthFolder = [](HWND view) {
        int folder = 0;
        for (HTREEITEM item = TreeView_GetChild(view, TreeView_GetRoot(view)); item;
             item = TreeView_GetNextSibling(view, item)) {
            // Counting from 0 picks folders 0, 10, 20 and so on up to 190, twenty in all.
            if (folder++ % 10 == 0)
                TreeView_Expand(view, item, TVE_EXPAND);
        }
    };
    return compare(
        [&](Stopwatch& stopwatch) {
            CTreeMenuTransfer manager(&transfer, false);
            require(manager.Create(nullptr), "the manager opened");
            manager.ShowWindow(SW_SHOW);
            openEveryTenthFolder(manager.GetDlgItemHandle(CTreeMenuTransfer::TreeId));
            stopwatch.time([&] { manager.DestroyWindow(); });
            // The twenty opened folders and one path more make 21. The manager object outlives its
            // window, so its configuration can still be read here.
            require(manager.configuration().expandedTreePaths.GetCount() == 1 + Folders / 10,
                    "the open folders are kept");
        },
        [&](Stopwatch& stopwatch) {
            CWnd window;
            openDirectly(window);
            openEveryTenthFolder(::GetDlgItem(window.m_hWnd, ViewId));
            // The same configuration, its open folders known beforehand, is written as the manager writes it.
            VyFrameExtensionTemplate configuration;
            configuration.restoreSize = true;
            // This entry ahead of the twenty folder names makes the list as long as the 21 paths
            // the manager keeps.
            configuration.expandedTreePaths.AddTail(CString());
            for (int folder = 0; folder < Folders; folder += 10)
                configuration.expandedTreePaths.AddTail(folderName(folder));
            // Destroying and saving are timed as one, to match the single DestroyWindow call on
            // the manager's side.
            stopwatch.time([&] {
                window.DestroyWindow();
                require(saveWindowConfiguration(configuration, L"Plates_TplMan"), "the configuration was saved");
            });
        });
});

} // namespace
