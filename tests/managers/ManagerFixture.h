#pragma once
// A roof pool in the sandbox and a Template Manager on it, driven by the messages that a user's clicks and keys send.

#include "managers/CTreeMenuTransfer.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/Windows.h"

#include <commctrl.h>
#include <functional>

/// Roofs/Flat (slope 3), Roofs/Steep (45, locked) and Sheds/Lean (10), saved in the pool file.
class TemplateManager : public TemplateStore {
public:
    void SetUp() override;

    /// The pool as its file holds it now: each folder with its sub-folders and templates, in the order of the file.
    CString poolOnDisk();
    /// The slope of a template of the pool file, or -1.
    double slopeOnDisk(const CString& path);

    HostFrameWindow host;
    RoofSettings settings;
    std::unique_ptr<Vy_TreeMenuTransfer> transfer;
};

/// A manager shown modelessly: its end is recorded instead of destroying it.
class OpenManager {
public:
    explicit OpenManager(Vy_TreeMenuTransfer& transfer, bool chooseOnly = false,
                         const std::function<void(CTreeMenuTransfer&)>& configure = {});
    ~OpenManager();

    CTreeMenuTransfer dialog;
    /// -1 while open, else whether it ended with OK.
    static int ended;

    HWND tree() const;
    /// The texts of the tree: "Root[Folder[Template,...],...]", children in the order shown.
    CString shown() const;
    /// The item of a "/"-separated path below the root; the root for an empty path. Fails when it is missing.
    HTREEITEM item(const CString& path) const;
    /// Clicks the item as the tree would select it.
    void select(const CString& path);
    void click(int button);
    bool isEnabled(int button) const;
    void key(UINT virtualKey);
    /// Asks for the context menu at the middle of the tree.
    void contextMenu();
    /// The edit field of a label edit, or null.
    HWND labelEdit() const;
    /// Types into the open label edit and ends it with the key (Return or Escape).
    void typeLabel(const CString& text, UINT endKey);
    /// Drags the item of one path onto that of another, as the tree and the mouse report it.
    void drag(const CString& from, const CString& onto);
};
