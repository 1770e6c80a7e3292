/*
 * Tests the clipboard class on the real Windows clipboard, then two helpers for folders and paths.
 * Text and the lines of a text file go out and come back, with empty, unterminated and refused
 * contents in between. One test lets a second thread hold the clipboard, another listens with a
 * window of its own for the message that text is waiting.
 */
#include "base/VyClipboard.h"
#include "base/VyFileUtilities.h"
#include "base/VyTextFile.h"
#include "tests/support/HostTest.h"

#include <cstring>
#include <thread>

using Clipboard = HostTest;

namespace {

/// Puts raw bytes on the clipboard in the Unicode text format, as a careless program might.
void putRawText(const void* bytes, size_t size) {
    // Clipboard data must be in a movable block. Once SetClipboardData succeeds the block belongs
    // to the system, so it is not freed here.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

} // namespace

TEST_F(Clipboard, CarriesTextAndTheLinesOfAFile) {
    VyClipboard clipboard;
    CString text;
    ASSERT_TRUE(clipboard.write(L"M16 \u00D8 8.8"));
    ASSERT_TRUE(clipboard.read(text));
    EXPECT_EQ(text, L"M16 \u00D8 8.8");

    VyTextFile file;
    file.writeLine(L"a");
    file.writeLine(L"b");
    ASSERT_TRUE(clipboard.write(&file));
    ASSERT_TRUE(clipboard.read(text));
    // Every line is written with its own line end, the last one too.
    EXPECT_EQ(text, L"a\r\nb\r\n");

    VyTextFile pasted;
    pasted.writeLine(L"old");
    ASSERT_TRUE(clipboard.read(&pasted));
    // The text after the last line end counts as a line, so two written lines come back as three,
    // the third empty. The earlier line "old" is gone.
    ASSERT_EQ(pasted.getLines(), 3);
    EXPECT_EQ(pasted.getLineAt(0) + L"|" + pasted.getLineAt(1) + L"|" + pasted.getLineAt(2), L"a|b|");

    VyTextFile empty;
    // An empty file is refused before the clipboard is touched, so the earlier text is still there
    // at the end. The casts pick the overload for text files.
    EXPECT_FALSE(clipboard.write(&empty));
    EXPECT_FALSE(clipboard.write(static_cast<VyTextFile*>(nullptr)));
    EXPECT_FALSE(clipboard.read(static_cast<VyTextFile*>(nullptr)));
    ASSERT_TRUE(clipboard.read(text));
    EXPECT_EQ(text, L"a\r\nb\r\n");
}

TEST_F(Clipboard, TextWithoutATerminatorEndsWithItsBlock) {
    // Only "ab" gets into the block, with no zero after it, so reading has to stop at the size of
    // the block.
    putRawText(L"abcd", 2 * sizeof(wchar_t));
    CString text;
    ASSERT_TRUE(VyClipboard().read(text));
    EXPECT_EQ(text.Left(1), L"a");
    EXPECT_LE(text.GetLength(), 2);
}

TEST_F(Clipboard, ABusyClipboardChangesNothing) {
    VyClipboard clipboard;
    ASSERT_TRUE(clipboard.write(L"kept"));
    // Starts as true, so that false can only come from the refused write.
    bool written = true;
    std::thread([&] {
        // Another window holds the clipboard open while the library writes.
        const HWND holder =
            CreateWindowExW(0, L"STATIC", L"holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(OpenClipboard(holder));
        // The write runs in a thread of its own and is joined before the clipboard is closed, so
        // it meets an open clipboard the whole time. The holder window is destroyed in the thread
        // that created it, as Windows demands.
        std::thread([&] { written = VyClipboard().write(L"lost"); }).join();
        CloseClipboard();
        DestroyWindow(holder);
    }).join();
    EXPECT_FALSE(written);
    CString text;
    ASSERT_TRUE(clipboard.read(text));
    EXPECT_EQ(text, L"kept");
}

TEST_F(Clipboard, TellsOtherWindowsThatTextIsWaiting) {
    // Static, because a window procedure is a plain function pointer and its lambda cannot capture
    // a local variable.
    static UINT received = 0;
    const UINT message = RegisterWindowMessageW(L"VyCommonBase.TextWaiting");
    const HWND listener =
        CreateWindowExW(0, L"STATIC", L"listener", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(listener, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(+[](HWND window, UINT sent, WPARAM w, LPARAM l) -> LRESULT {
                          // Registering the same name again gives the same message number, so the
                          // procedure needs no captured value.
                          if (sent == RegisterWindowMessageW(L"VyCommonBase.TextWaiting"))
                              ++received;
                          return DefWindowProcW(window, sent, w, l);
                      }));
    VyTextFile empty;
    // An empty file puts nothing on the clipboard, and the call reports that.
    EXPECT_FALSE(VyClipboard().sendToApplication(&empty, L"VyCommonBase.TextWaiting"));
    EXPECT_TRUE(VyClipboard().sendToApplication(L"for you", L"VyCommonBase.TextWaiting"));
    VyClipboard().sendMessage(L"");
    MSG pending;
    // Posted messages reach the window procedure only when this thread dispatches them, so the
    // queue is emptied before the count is checked.
    while (PeekMessageW(&pending, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&pending);
    EXPECT_EQ(received, 2u);
    EXPECT_NE(message, 0u);
    DestroyWindow(listener);
    CString text;
    ASSERT_TRUE(VyClipboard().read(text));
    EXPECT_EQ(text, L"for you");
}

TEST_F(Clipboard, FoldersExistWhenTheyCanBeEntered) {
    wchar_t before[MAX_PATH];
    // The current directory is compared before and after, because a check that enters the folder
    // must also return from it.
    GetCurrentDirectoryW(MAX_PATH, before);
    writeBytes(sandbox.path(L"file.txt"), "x");
    EXPECT_TRUE(VyFileUtilities::existDirectory(sandbox.root()));
    EXPECT_FALSE(VyFileUtilities::existDirectory(sandbox.path(L"missing")));
    // A path that exists but is a file does not count as a folder.
    EXPECT_FALSE(VyFileUtilities::existDirectory(sandbox.path(L"file.txt")));
    EXPECT_FALSE(VyFileUtilities::existDirectory(L""));
    wchar_t after[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, after);
    EXPECT_EQ(CString(after), CString(before));
}

TEST(BreakPath, SplitsAtTheLastSeparator) {
    // Without a separator the whole path goes to the right part and the left becomes empty. An
    // empty path leaves both outputs alone, which is why they start with the marker texts "left"
    // and "right".
    const struct {
        const wchar_t* path;
        const wchar_t* left;
        const wchar_t* right;
    } cases[] = {{L"Steel/Plates/P10", L"Steel/Plates", L"P10"},
                 {L"P10", L"", L"P10"},
                 {L"Steel/", L"Steel", L""},
                 {L"/P10", L"", L"P10"},
                 {L"", L"left", L"right"}};
    for (const auto& row : cases) {
        CString left = L"left", right = L"right";
        breakPath(row.path, L'/', left, right);
        EXPECT_EQ(left, row.left) << row.path;
        EXPECT_EQ(right, row.right) << row.path;
    }
}
