#pragma once

#include "platform/core/CString.h"

#include <deque>
#include <functional>
#include <map>
#include <vector>

/// Plays the user for the real message boxes, modal dialogs and pop-up menus of this thread, which would otherwise
/// block a test. Answers are used in the order in which they were given; one that is left over fails the test.
class DialogDriver {
public:
    struct Box {
        CString title;
        CString text;
    };
    using DialogScript = std::function<void(HWND dialog)>;
    /// Answers the command to choose, from the menu or one of its sub-menus, or 0 to dismiss it.
    using MenuScript = std::function<UINT(HMENU menu)>;

    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    /// Without an answer a box gets its most cautious button: Cancel, else No, else OK.
    void answerNextBox(int button) { m_answers.push_back(button); }
    /// The script runs once the next top-level dialog is on the screen. If that is modal, the script has to close it.
    void onNextDialog(DialogScript script) { m_dialogScripts.push_back(std::move(script)); }
    /// Without a script a menu is dismissed.
    void onNextMenu(MenuScript script) { m_menuScripts.push_back(std::move(script)); }
    void chooseInNextMenu(UINT command);
    /// In the system's next file dialog, types the name (with or without a folder) into its name field and presses
    /// its Open or Save button; `check`, when given, first looks at the dialog as it came up.
    void chooseInNextFileDialog(const CString& name, DialogScript check = {});
    /// Presses Cancel in the system's next file dialog.
    void cancelNextFileDialog(DialogScript check = {});

    /// Every message box so far.
    std::vector<Box> boxes;

private:
    static LRESULT CALLBACK afterMessage(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR timer, DWORD);
    void later(std::function<void()> action);
    void answerBox(HWND box);
    void scheduleDialog(HWND dialog);
    void scheduleMenu(HMENU menu);
    void stepTowards(HMENU menu, UINT command);

    HHOOK m_hook;
    std::deque<int> m_answers;
    std::deque<DialogScript> m_dialogScripts;
    std::deque<MenuScript> m_menuScripts;
    std::map<UINT_PTR, std::function<void()>> m_timers;
    bool m_menuIsOpening = false;
};
