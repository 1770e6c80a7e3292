#pragma once
// The workbench's main window: a menu of screens, a log of the host's message line, and the windows it opened.

#include "platform/windows/CWnd.h"
#include "workbench/Screens.h"

#include <memory>
#include <vector>

class Workbench : public CWnd {
public:
    /// Points the host at the settings folder and at this window, which it creates.
    explicit Workbench(const CString& settingsFolder);
    ~Workbench() override;

    bool create();
    /// Opens the screen; the window stays open until the workbench closes or the screen is opened again.
    CWnd* open(const Screen& screen);
    void close(const Screen& screen);
    /// Adds a line to the log and shows it in the status line.
    void print(const CString& line);
    const std::vector<CString>& lines() const { return m_lines; }

    int OnCreate(CREATESTRUCTW* create);
    void OnSize(UINT type, int cx, int cy);
    void OnDestroy();
    void onScreenCommand(UINT id);

protected:
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void buildMenu();

    std::vector<CString> m_lines;
    CWnd m_log;
    CWnd m_statusLine;
    std::vector<std::unique_ptr<CWnd>> m_opened; ///< by screen index
};

/// The menu commands of the screens start here, in the order of registration.
inline constexpr UINT FirstScreenCommand = 40000;
