#pragma once
// A grid in a real top-level window whose owner records the grid's notifications and answers them as told.

#include "grid/GridCtrl.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

#include <functional>
#include <map>
#include <vector>

struct Notice {
    int code;
    int row;
    int column;
    bool operator==(const Notice&) const = default;
};

inline std::ostream& operator<<(std::ostream& stream, const Notice& notice) {
    return stream << "{" << notice.code << ", " << notice.row << ", " << notice.column << "}";
}

/// The grid's owner: keeps every notification and answers with what `answers` holds for its code.
class GridOwner : public CWnd {
public:
    std::vector<Notice> notices;
    std::vector<CString> endEditTexts;
    std::map<int, LRESULT> answers;
    /// Fills the display requests of virtual mode.
    std::function<void(GV_DISPINFO&)> display;
    std::vector<CCellRange> hints;
    int commands = 0;

    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM, LPARAM) override {
        ++commands;
        return TRUE;
    }

    /// The notices with one of `codes`, in order.
    std::vector<Notice> only(std::initializer_list<int> codes) const;
};

class GridTest : public HostTest {
protected:
    GridTest();
    ~GridTest() override;

    /// Processes what is posted to this thread's windows.
    static void pump();
    static void key(HWND window, UINT key);
    static void typeCharacter(HWND window, wchar_t character);
    /// Holds Ctrl, Shift or neither for the messages sent meanwhile.
    static void holdKeys(bool control, bool shift);
    void click(int row, int column, UINT flags = 0);
    CPoint centreOf(int row, int column);

    GridOwner owner;
    CGridCtrl grid;
};
