/*
 * Runs the main window: a menu made from the registered screens, a log with a status line, and
 * room for docked bars. The constructor sets up the folders and the message hook, then create
 * makes the window. A menu command reaches onScreenCommand, which opens the screen through open
 * and keeps its object in m_opened at the screen's index in the list. Messages that arrive through
 * the hook go to print.
 */
#include "workbench/Workbench.h"

#include "host/dockbar/VyCALDockBar.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/HostFrame.h"
#include "host/services/Vy_Global.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/Paths.h"

#include <map>

namespace {

constexpr UINT LogId = 100;
constexpr UINT StatusLineId = 101;
constexpr size_t KeptLines = 500;

// The folders that the library finds through the configuration, each below the settings folder.
constexpr const wchar_t* ConfiguredFolders[] = {
    WB_TEMPLATEPATH, WB_FACTORYSETTINGSPATH, WB_TEMPLATESLASTUSED, WB_WNDCFG, WB_TEXT, WB_DETAILPATH,
    WB_NCPATH,       WB_EXCHANGEMAPS};

// The settings folder comes first because CreateDirectoryW makes only the last level of a path. A
// folder that exists already is kept, as the result is not looked at.
void configure(const CString& settingsFolder) {
    CreateDirectoryW(settingsFolder, nullptr);
    for (const wchar_t* variable : ConfiguredFolders) {
        const CString folder = joinPath(settingsFolder, variable);
        CreateDirectoryW(folder, nullptr);
        _WbConfigurationManager->SetString(variable, folder);
    }
    // The application's pictures for its dialogs; screens that use some put them there.
    _VyGlobal->bitMapPath = joinPath(settingsFolder, L"Bitmaps");
    CreateDirectoryW(_VyGlobal->bitMapPath, nullptr);
}

} // namespace

Workbench::Workbench(const CString& settingsFolder) {
    configure(settingsFolder);
    RizuriDA::setMessageLine([this](const CString& line) { print(line); });
}

// The screens' objects go first, while the message line and the host frame are still set; then
// both are cleared, since they refer to this object.
Workbench::~Workbench() {
    m_opened.clear();
    RizuriDA::setMessageLine(nullptr);
    RizuriDA::setHostFrame(nullptr);
}

bool Workbench::create() {
    if (!CreateEx(0, nullptr, L"VyCommonBase workbench", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(0, 0, 900, 620),
                  nullptr, 0))
        return false;
    RizuriDA::setHostFrame(this);
    AfxSetMainWnd(this);
    return true;
}

int Workbench::OnCreate(CREATESTRUCTW*) {
    const DWORD child = WS_CHILD | WS_VISIBLE;
    m_log.CreateEx(WS_EX_CLIENTEDGE, L"EDIT", L"", child | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                   CRect(0, 0, 10, 10), this, LogId);
    m_statusLine.CreateEx(0, STATUSCLASSNAMEW, L"Ready", child, CRect(0, 0, 10, 10), this, StatusLineId);
    m_log.SetFont(CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    buildMenu();
    return 0;
}

void Workbench::buildMenu() {
    CMenu bar, screensMenu;
    bar.CreateMenu();
    screensMenu.CreatePopupMenu();
    std::map<CString, HMENU> groups;
    // The command id carries the index, which onScreenCommand takes back out, so the list must
    // keep its order once the menu is built.
    for (size_t index = 0; index < screens().size(); ++index) {
        const CString& name = screens()[index].name;
        const int slash = name.Find(L'/');
        const UINT id = FirstScreenCommand + static_cast<UINT>(index);
        if (slash < 0) {
            screensMenu.AppendMenu(MF_STRING, id, name);
            continue;
        }
        const CString group = name.Left(slash);
        // A new group starts as a null handle, so its popup is made and attached once, at its
        // first screen. Browser/Steel parts becomes Steel parts under Browser.
        HMENU& groupMenu = groups[group];
        if (!groupMenu) {
            groupMenu = CreatePopupMenu();
            screensMenu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(groupMenu), group);
        }
        AppendMenuW(groupMenu, MF_STRING, id, name.Mid(slash + 1));
    }
    if (screens().empty())
        screensMenu.AppendMenu(MF_STRING | MF_GRAYED, 0, L"(none yet)");
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(screensMenu.Detach()), L"&Screens");
    SetMenu(&bar);
    bar.Detach(); // the window owns its menu now
}

void Workbench::OnSize(UINT, int cx, int cy) {
    // The status bar places itself on WM_SIZE, so its height is read only afterwards.
    m_statusLine.SendMessage(WM_SIZE);
    CRect status;
    m_statusLine.GetWindowRect(&status);
    // Docked bars take the left of the window; the log has the rest.
    int docked = 0;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        auto* const bar = dynamic_cast<RizuriDA::VyCALDockBar*>(FromHandlePermanent(child));
        if (bar && !bar->IsFloating() && ::IsWindowVisible(child)) {
            CRect rect;
            ::GetWindowRect(child, &rect);
            ::MoveWindow(child, docked, 0, rect.Width(), std::max(0, cy - status.Height()), TRUE);
            // Visible docked bars 200 and 150 wide land at 0 and 200, and the log starts at 350.
            docked += rect.Width();
        }
    }
    m_log.MoveWindow(docked, 0, std::max(0, cx - docked), std::max(0, cy - status.Height()));
}

void Workbench::OnDestroy() {
    // Clears the screens while their host window still exists.
    m_opened.clear();
    Default();
    PostQuitMessage(0);
}

void Workbench::PostNcDestroy() {
    if (AfxGetMainWnd() == this)
        AfxSetMainWnd(nullptr);
}

void Workbench::print(const CString& line) {
    m_lines.push_back(line);
    if (m_lines.size() > KeptLines)
        m_lines.erase(m_lines.begin());
    // Lines that come before the window exists are kept and appear with the first one printed
    // after it.
    if (!m_hWnd)
        return;
    m_statusLine.SetWindowText(line);
    CString all;
    for (const CString& kept : m_lines)
        all += kept + L"\r\n";
    m_log.SetWindowText(all);
    // Setting the text returns the view to the top, so it is scrolled down by the number of lines
    // to show the newest.
    m_log.SendMessage(EM_LINESCROLL, 0, static_cast<LPARAM>(m_lines.size()));
}

CWnd* Workbench::open(const Screen& screen) {
    // The index comes from the address, so screen must be an element of screens() itself; a copy
    // would not do.
    const auto index = static_cast<size_t>(&screen - screens().data());
    if (m_opened.size() < screens().size())
        m_opened.resize(screens().size());
    // The previous window of this screen goes before a new one opens.
    m_opened[index].reset();
    m_opened[index] = screen.open(*this);
    return m_opened[index].get();
}

void Workbench::close(const Screen& screen) {
    const auto index = static_cast<size_t>(&screen - screens().data());
    if (index < m_opened.size())
        m_opened[index].reset();
}

void Workbench::onScreenCommand(UINT id) {
    const size_t index = id - FirstScreenCommand;
    if (index >= screens().size())
        return;
    CWnd* const window = open(screens()[index]);
    if (!window || !window->m_hWnd)
        print(CString::formatted(L"The screen %s could not be opened.", screens()[index].name.GetString()));
}

BEGIN_MESSAGE_MAP(Workbench, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_COMMAND_RANGE(FirstScreenCommand, FirstScreenCommand + 999, &Workbench::onScreenCommand)
END_MESSAGE_MAP()
