// Window objects over real windows, driven by real messages.

#include "platform/windows/CWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const UINT WM_SAMPLE_REGISTERED = RegisterWindowMessageW(L"VyWindowTest.Registered");
constexpr UINT WM_SAMPLE = WM_APP + 5;
constexpr UINT ID_FIRST = 101;
constexpr UINT ID_SECOND = 102;
constexpr UINT ID_CHILD = 200;

// A second base before the window part, so that the window is not at the start of the object.
struct Journal {
    virtual ~Journal() = default;
    std::vector<std::wstring> entries;
    void note(std::wstring entry) { entries.push_back(std::move(entry)); }
    void onJournalCommand() { note(L"journal command"); }
};

class SampleBase : public CWnd {
public:
    int sizes = 0;
    CPoint lastClick;

    void OnSize(UINT, int, int) {
        ++sizes;
        Default();
    }
    void OnLButtonDown(UINT, CPoint point) { lastClick = point; }
    LRESULT onSample(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    void onFirst() { ++firstCommands; }
    int firstCommands = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SampleBase, CWnd)
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_SAMPLE, &SampleBase::onSample)
    ON_COMMAND(ID_FIRST, &SampleBase::onFirst)
END_MESSAGE_MAP()

class Sample : public Journal, public SampleBase {
public:
    int subclassed = 0;
    bool ownsItself = false;
    bool secondEnabled = false;

    LRESULT onSample(WPARAM wParam, LPARAM) {
        note(L"derived sample");
        return static_cast<LRESULT>(wParam * 100);
    }
    LRESULT onRegistered(WPARAM, LPARAM lParam) {
        note(L"registered");
        return lParam + 1;
    }
    void onRange(UINT id) { note(L"range " + std::to_wstring(id)); }
    void onUpdateSecond(CCmdUI* state) {
        state->Enable(secondEnabled);
        state->SetCheck(1);
    }
    void onClose() {
        note(L"closing");
        DestroyWindow();
    }
    void onDeleteMe() { delete this; }
    void OnDestroy() {
        note(L"destroy");
        Default();
    }

protected:
    void PreSubclassWindow() override { ++subclassed; }
    void PostNcDestroy() override {
        if (ownsItself)
            delete this;
    }

    DECLARE_MESSAGE_MAP()
};

constexpr UINT ID_CLOSE = 110;
constexpr UINT ID_DELETE = 111;

BEGIN_MESSAGE_MAP(Sample, SampleBase)
    ON_MESSAGE(WM_SAMPLE, &Sample::onSample)
    ON_REGISTERED_MESSAGE(WM_SAMPLE_REGISTERED, &Sample::onRegistered)
    ON_COMMAND(ID_SECOND, &Journal::onJournalCommand)
    ON_COMMAND_RANGE(ID_SECOND, ID_SECOND + 5, &Sample::onRange)
    ON_UPDATE_COMMAND_UI(ID_SECOND, &Sample::onUpdateSecond)
    ON_COMMAND(ID_CLOSE, &Sample::onClose)
    ON_COMMAND(ID_DELETE, &Sample::onDeleteMe)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

bool createTopLevel(CWnd& window) {
    return window.CreateEx(0, nullptr, L"Sample", WS_OVERLAPPEDWINDOW, CRect(10, 10, 310, 210), nullptr, 0);
}

void pumpWaiting() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!AfxPreTranslateMessage(&message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace

TEST(MessageMap, DerivedEntriesComeFirstAndBaseEntriesAreInherited) {
    Sample window;
    ASSERT_TRUE(createTopLevel(window));
    EXPECT_EQ(window.subclassed, 1) << "PreSubclassWindow on Create";
    EXPECT_EQ(CWnd::FromHandlePermanent(window.m_hWnd), &window);

    EXPECT_EQ(window.SendMessage(WM_SAMPLE, 3, 4), 300) << "the derived handler hides the base one";
    EXPECT_EQ(window.SendMessage(WM_SAMPLE_REGISTERED, 0, 41), 42);
    window.SetWindowPos(HWND{}, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_GE(window.sizes, 1) << "inherited handler";
    window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(7, 9));
    EXPECT_EQ(window.lastClick, CPoint(7, 9));

    // A command handled by a member of the other base, then the range; the first entry that takes it wins.
    window.SendMessage(WM_COMMAND, ID_SECOND, 0);
    window.SendMessage(WM_COMMAND, ID_SECOND + 2, 0);
    window.SendMessage(WM_COMMAND, ID_FIRST, 0);
    EXPECT_EQ(window.firstCommands, 1);
    EXPECT_EQ(window.entries,
              (std::vector<std::wstring>{L"derived sample", L"registered", L"journal command", L"range 104"}));
    window.DestroyWindow();
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_EQ(window.entries.back(), L"destroy");
}

TEST(MessageMap, UpdateHandlersDecideAboutMenuEntries) {
    Sample window;
    ASSERT_TRUE(createTopLevel(window));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_FIRST, L"First");
    menu.AppendMenu(MF_STRING, ID_SECOND, L"Second");

    window.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.m_hMenu), 0);
    EXPECT_EQ(menu.GetMenuState(ID_SECOND, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), UINT(MF_GRAYED | MF_CHECKED));
    EXPECT_EQ(menu.GetMenuState(ID_FIRST, MF_BYCOMMAND) & MF_GRAYED, 0U) << "no handler leaves it as it is";
    window.secondEnabled = true;
    window.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu.m_hMenu), 0);
    EXPECT_EQ(menu.GetMenuState(ID_SECOND, MF_BYCOMMAND) & MF_GRAYED, 0U);
}

namespace {

// A button that handles its own click; with `passOn` it lets the parent see it too.
class ReflectingButton : public CWnd {
public:
    bool passOn = false;
    int clicks = 0;
    int notifications = 0;
    int subclassed = 0;

    BOOL onClicked() {
        ++clicks;
        return passOn ? FALSE : TRUE;
    }
    void onCustom(NMHDR*, LRESULT* result) {
        ++notifications;
        *result = 77;
    }

protected:
    void PreSubclassWindow() override { ++subclassed; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingButton, CWnd)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &ReflectingButton::onClicked)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, &ReflectingButton::onCustom)
END_MESSAGE_MAP()

class Parent : public CWnd {
public:
    int clicks = 0;
    int notifications = 0;
    int keysSeen = 0;
    void onChildClicked() { ++clicks; }
    void onNotify(NMHDR*, LRESULT* result) {
        ++notifications;
        *result = 5;
    }
    BOOL PreTranslateMessage(MSG* message) override {
        if (message->message == WM_KEYDOWN && message->wParam == 'Q') {
            ++keysSeen;
            return TRUE;
        }
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Parent, CWnd)
    ON_BN_CLICKED(ID_CHILD, &Parent::onChildClicked)
    ON_NOTIFY(NM_CUSTOMDRAW, ID_CHILD, &Parent::onNotify)
    ON_NOTIFY(NM_CLICK, ID_CHILD, &Parent::onNotify)
END_MESSAGE_MAP()

NMHDR notification(HWND from, UINT code) {
    return NMHDR{from, ID_CHILD, code};
}

} // namespace

TEST(MessageMap, ReflectionConsumesOrPassesOnToTheParent) {
    Parent parent;
    ASSERT_TRUE(createTopLevel(parent));
    const HWND button = CreateWindowExW(0, L"BUTTON", L"Press", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 5, 5, 80, 24,
                                        parent.m_hWnd, reinterpret_cast<HMENU>(ID_CHILD), nullptr, nullptr);
    ReflectingButton child;
    ASSERT_TRUE(child.SubclassDlgItem(ID_CHILD, &parent));
    EXPECT_EQ(child.subclassed, 1);

    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(child.clicks, 1);
    EXPECT_EQ(parent.clicks, 0) << "consumed by the child";
    child.passOn = true;
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(child.clicks, 2);
    EXPECT_EQ(parent.clicks, 1) << "passed on";

    NMHDR custom = notification(button, NM_CUSTOMDRAW);
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, ID_CHILD, reinterpret_cast<LPARAM>(&custom)), 77);
    NMHDR click = notification(button, NM_CLICK);
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, ID_CHILD, reinterpret_cast<LPARAM>(&click)), 5);
    EXPECT_EQ(child.notifications, 1);
    EXPECT_EQ(parent.notifications, 1);

    // Once let go, the control's clicks reach the parent directly.
    EXPECT_EQ(child.UnsubclassWindow(), button);
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(child.clicks, 2);
    EXPECT_EQ(parent.clicks, 2);
}

TEST(MessageMap, PreTranslateMessageRunsUpTheParentChain) {
    Parent parent;
    ASSERT_TRUE(createTopLevel(parent));
    CWnd edit;
    ASSERT_TRUE(edit.Create(L"EDIT", L"", WS_VISIBLE | WS_BORDER, CRect(5, 5, 100, 30), &parent, ID_CHILD));
    parent.ShowWindow(SW_SHOW);
    edit.SetFocus();
    edit.PostMessage(WM_KEYDOWN, 'Q', 0);
    edit.PostMessage(WM_KEYDOWN, 'A', 0);
    pumpWaiting();
    EXPECT_EQ(parent.keysSeen, 1);
    EXPECT_EQ(edit.GetWindowText(), CString(L"a")) << "other keys reach the control";

    // The same inside a modal loop of the parent, which ends when the parent asks.
    edit.PostMessage(WM_KEYDOWN, 'Q', 0);
    parent.PostMessage(WM_COMMAND, ID_FIRST, 0);
    SetTimer(parent.m_hWnd, 1, 10, [](HWND window, UINT, UINT_PTR id, DWORD) {
        KillTimer(window, id);
        CWnd::FromHandlePermanent(window)->EndModalLoop(12);
    });
    EXPECT_EQ(parent.RunModalLoop(), 12);
    EXPECT_EQ(parent.keysSeen, 2);
}

namespace {

class UpperCaseEdit : public CWnd {
public:
    int subclassed = 0;
    void OnChar(UINT character, UINT, UINT) {
        // Passes a changed message on to the control's own procedure.
        DefWindowProc(WM_CHAR, towupper(static_cast<wint_t>(character)), 0);
    }
    void OnKillFocus(CWnd*) {}

protected:
    void PreSubclassWindow() override { ++subclassed; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UpperCaseEdit, CWnd)
    ON_WM_CHAR()
END_MESSAGE_MAP()

} // namespace

TEST(Subclassing, RoutesAnExistingControlAndGivesItBack) {
    const HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 30, nullptr, nullptr, nullptr, nullptr);
    const auto original = GetWindowLongPtrW(edit, GWLP_WNDPROC);
    {
        UpperCaseEdit control;
        ASSERT_TRUE(control.SubclassWindow(edit));
        EXPECT_FALSE(UpperCaseEdit().SubclassWindow(edit)) << "a window has one object";
        EXPECT_EQ(control.subclassed, 1);
        SendMessageW(edit, WM_CHAR, 'x', 0);
        EXPECT_EQ(control.GetWindowText(), CString(L"X"));
        // Messages that the map does not know go to the control's own procedure.
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"set"));
        EXPECT_EQ(control.GetWindowText(), CString(L"set"));
        EXPECT_EQ(control.UnsubclassWindow(), edit);
    }
    EXPECT_TRUE(IsWindow(edit)) << "an object that let go does not destroy the window";
    EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), original);
    SendMessageW(edit, WM_CHAR, 'y', 0);
    DestroyWindow(edit);
}

TEST(Subclassing, AnObjectWithoutWindowAnswersNeutrally) {
    CWnd nothing;
    EXPECT_FALSE(nothing.IsWindow());
    nothing.SetWindowText(L"ignored");
    EXPECT_TRUE(nothing.GetWindowText().IsEmpty());
    wchar_t buffer[4] = L"abc";
    EXPECT_EQ(nothing.GetWindowText(buffer, 4), 0);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(nothing.GetDlgItem(5), nullptr);
    EXPECT_EQ(nothing.SendMessage(WM_SAMPLE, 1, 2), 0);
    EXPECT_FALSE(nothing.PostMessage(WM_SAMPLE));
    EXPECT_FALSE(nothing.ShowWindow(SW_SHOW));
    EXPECT_FALSE(nothing.DestroyWindow());
    EXPECT_EQ(nothing.GetStyle(), 0U);
    EXPECT_EQ(nothing.RunModalLoop(), -1);
    CRect rect(1, 2, 3, 4);
    nothing.GetWindowRect(&rect);
    EXPECT_TRUE(rect.IsRectNull());
    nothing.MoveWindow(0, 0, 10, 10);
    EXPECT_EQ(nothing.SetTimer(1, 10), 0U);
    EXPECT_EQ(nothing.GetParent(), nullptr);
    EXPECT_EQ(nothing.Default(), 0);
}

TEST(Lifetime, HandlersMayDestroyTheWindowOrDeleteTheirObject) {
    // The window is destroyed by its own handler, the object deletes itself after the last message.
    auto* selfOwned = new Sample;
    selfOwned->ownsItself = true;
    ASSERT_TRUE(createTopLevel(*selfOwned));
    const HWND first = selfOwned->m_hWnd;
    SendMessageW(first, WM_COMMAND, ID_CLOSE, 0);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(CWnd::FromHandlePermanent(first), nullptr);

    // The handler deletes the object while its window lives; the destructor takes the window along.
    auto* deleted = new Sample;
    ASSERT_TRUE(createTopLevel(*deleted));
    const HWND second = deleted->m_hWnd;
    SendMessageW(second, WM_COMMAND, ID_DELETE, 0);
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(CWnd::FromHandlePermanent(second), nullptr);

    // An object that goes out of scope destroys its window.
    HWND third = nullptr;
    {
        Sample scoped;
        ASSERT_TRUE(createTopLevel(scoped));
        third = scoped.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(third));
}

TEST(Lifetime, TemporaryObjectsWrapForeignWindowsUntilIdle) {
    const HWND foreign =
        CreateWindowExW(0, L"STATIC", L"foreign", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CWnd* const wrapper = CWnd::FromHandle(foreign);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(CWnd::FromHandle(foreign), wrapper);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_EQ(wrapper->GetWindowText(), CString(L"foreign"));
    AfxDeleteTemporaryObjects();
    EXPECT_TRUE(IsWindow(foreign)) << "a temporary object never destroys its window";
    DestroyWindow(foreign);
}
