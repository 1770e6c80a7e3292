/*
 * Wraps a system menu handle and forwards the menu calls to it, answering with a failure value or
 * zero while no handle is held. Handles come in through Attach and are destroyed with the wrapper
 * unless Detach gives them up first. Wrappers from FromHandle, which GetSubMenu also uses, are
 * temporary and stand for menus that they do not own.
 */
#include "platform/core/ExtensionModule.h"
#include "platform/gdi/TemporaryObjects.h"
#include "platform/windows/CWnd.h"

CMenu::~CMenu() {
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!menu)
        return nullptr;
    // Detaching before a temporary wrapper goes keeps its destructor from destroying a menu that
    // belongs to someone else.
    static TemporaryMap<HMENU, CMenu> map([](CMenu& wrapper) { wrapper.Detach(); });
    return map.wrapperOf(menu, [menu] {
        auto wrapper = std::make_unique<CMenu>();
        wrapper->m_hMenu = menu;
        return wrapper;
    });
}

bool CMenu::Attach(HMENU menu) {
    if (m_hMenu || !menu)
        return false;
    m_hMenu = menu;
    return true;
}

HMENU CMenu::Detach() {
    return std::exchange(m_hMenu, nullptr);
}

bool CMenu::CreateMenu() {
    return Attach(::CreateMenu());
}

bool CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}

bool CMenu::LoadMenu(UINT resourceId) {
    const wchar_t* const name = MAKEINTRESOURCEW(resourceId);
    return Attach(::LoadMenuW(AfxFindResourceHandle(name, RT_MENU), name));
}

bool CMenu::DestroyMenu() {
    // The member is cleared as the handle is passed on, so a second call, or the destructor after
    // an explicit call, finds nothing to destroy.
    return m_hMenu && ::DestroyMenu(std::exchange(m_hMenu, nullptr));
}

bool CMenu::AppendMenu(UINT flags, UINT_PTR id, const wchar_t* text) {
    return m_hMenu && ::AppendMenuW(m_hMenu, flags, id, text);
}

bool CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, const wchar_t* text) {
    return m_hMenu && ::InsertMenuW(m_hMenu, position, flags, id, text);
}

bool CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR id, const wchar_t* text) {
    return m_hMenu && ::ModifyMenuW(m_hMenu, position, flags, id, text);
}

bool CMenu::RemoveMenu(UINT position, UINT flags) {
    // Takes the item out but leaves its submenu alive, whereas DeleteMenu destroys the submenu
    // too.
    return m_hMenu && ::RemoveMenu(m_hMenu, position, flags);
}

bool CMenu::DeleteMenu(UINT position, UINT flags) {
    return m_hMenu && ::DeleteMenu(m_hMenu, position, flags);
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags) {
    // The value -1 is also the system's answer for an item that does not exist, so callers need a
    // single test.
    return m_hMenu ? ::EnableMenuItem(m_hMenu, item, flags) : static_cast<UINT>(-1);
}

UINT CMenu::CheckMenuItem(UINT item, UINT flags) {
    return m_hMenu ? ::CheckMenuItem(m_hMenu, item, flags) : static_cast<UINT>(-1);
}

bool CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags) {
    return m_hMenu && ::CheckMenuRadioItem(m_hMenu, first, last, item, flags);
}

UINT CMenu::GetMenuItemCount() const {
    return m_hMenu ? static_cast<UINT>(::GetMenuItemCount(m_hMenu)) : 0;
}

UINT CMenu::GetMenuItemID(int position) const {
    return m_hMenu ? ::GetMenuItemID(m_hMenu, position) : 0;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    return m_hMenu ? ::GetMenuState(m_hMenu, item, flags) : static_cast<UINT>(-1);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    text = CString();
    if (!m_hMenu)
        return 0;
    // The first call measures without copying. For "Open" it gives 4, and the second call is told
    // 5 to make room for the closing zero. A missing item leaves the text empty.
    const int length = ::GetMenuStringW(m_hMenu, item, nullptr, 0, flags);
    text.ReleaseBuffer(::GetMenuStringW(m_hMenu, item, text.GetBuffer(length), length + 1, flags));
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const {
    return m_hMenu ? FromHandle(::GetSubMenu(m_hMenu, position)) : nullptr;
}

bool CMenu::SetDefaultItem(UINT item, bool byPosition) {
    return m_hMenu && ::SetMenuDefaultItem(m_hMenu, item, byPosition);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* window, const RECT* rect) {
    // The result stays a BOOL because with TPM_RETURNCMD it is the id of the chosen command, which
    // a bool would reduce to 1.
    return m_hMenu ? ::TrackPopupMenu(m_hMenu, flags, x, y, 0, window ? window->m_hWnd : nullptr, rect) : FALSE;
}
