// The about box: its picture stretched over the placeholder, its text, and the buttons that open its documents.

#include "dialogs/frame/CXFrameAbout.h"
#include "dialogs/frame/VyBitmapControl.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "resources/LibraryResources.h"
#include "tests/dialogs/monitor/BitmapFiles.h"
#include "tests/support/HostTest.h"
#include "tests/support/Windows.h"

namespace {

// Runs the about box modally and inspects it from a callback that reads its controls, clicks its
// buttons and ends it. What the callback finds is kept in local variables and checked after
// DoModal returns. Bitmaps and documents are written to a sandbox folder, and the global paths are
// pointed there before they are needed. The association for PDF documents is replaced in the
// registry while a test runs, so opening a document either fails or runs a copy command whose
// result can be read.
class AboutBox : public HostTest {};

/// Points PDF documents at a program of the test's for as long as it lives, or at a kind of document that no
/// program opens; then puts the machine's association back.
class PdfAssociation {
public:
    /// Without a command no program opens PDF documents.
    explicit PdfAssociation(const CString& command) {
        DWORD size = sizeof m_previous;
        // Whether there was a value is remembered as well, because putting back an empty one would
        // not be the same as having none.
        m_hadPrevious = ::RegGetValueW(HKEY_LOCAL_MACHINE, Classes, nullptr, RRF_RT_REG_SZ, nullptr, m_previous,
                                       &size) == ERROR_SUCCESS;
        // The extension only names a kind of document; the command belongs to that kind. With an
        // empty command the kind is named but has no way to be opened.
        setDefault(L"Software\\Classes\\.pdf", Kind);
        if (!command.IsEmpty())
            setDefault(L"Software\\Classes\\VyTest.Document\\shell\\open\\command", command);
    }
    ~PdfAssociation() {
        ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\VyTest.Document");
        // A previous value is written back; where there was none, the whole key goes.
        if (m_hadPrevious)
            setDefault(Classes, m_previous);
        else
            ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, Classes);
    }
    // A copy would restore the registry a second time when it is destroyed.
    PdfAssociation(const PdfAssociation&) = delete;
    PdfAssociation& operator=(const PdfAssociation&) = delete;

private:
    static constexpr const wchar_t* Classes = L"Software\\Classes\\.pdf";
    static constexpr const wchar_t* Kind = L"VyTest.Document";

    static void setDefault(const wchar_t* key, const CString& value) {
        HKEY opened = nullptr;
        // Creates the key with any missing parents, or opens it if it exists. A failed ASSERT
        // leaves only this function, not the test that called it.
        ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr),
                  ERROR_SUCCESS);
        ::RegSetValueExW(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()),
                         static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(opened);
    }

    wchar_t m_previous[260] = {};
    bool m_hadPrevious = false;
};

/// Waits, dispatching messages, until the file exists; false after ten seconds.
bool appears(const CString& path) {
    // 200 rounds of 50 milliseconds make the ten seconds.
    for (int i = 0; i < 200; ++i) {
        if (::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES)
            return true;
        // The wait runs inside the dialog's callback and holds up its message loop, so messages
        // are dispatched here.
        pumpWaitingMessages();
        ::Sleep(50);
    }
    return false;
}

// The corners are mapped from screen to dialog coordinates as two points, so that controls can be
// compared with each other and with pixels.
CRect clientRectOf(HWND dialog, int id) {
    CRect rect;
    ::GetWindowRect(::GetDlgItem(dialog, id), rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace

TEST_F(AboutBox, ShowsItsPictureOverThePlaceholderAndTellsWhenNoReaderCanOpenItsDocuments) {
    const PdfAssociation noReader(L"");
    // The constructor of the box loads the picture, so the folder and the file must be there
    // before it.
    _VyGlobal->bitMapPath = sandbox.root();
    writeBytes(sandbox.path(L"logo.bmp"), fourColourBitmap());
    CXFrameAbout about(L"About the library", L"logo.bmp", L"Version 1.0");
    ASSERT_TRUE(about.getPicture());
    EXPECT_TRUE(about.getPicture()->getBitmap()) << "loaded when the box is made";

    CString title, text;
    CRect placeholder, picture;
    COLORREF topLeft = 0, bottomRight = 0;
    // Each flag starts with the opposite of what is expected, so a callback that never ran cannot
    // pass.
    bool ok = false, cancel = true, licence = false, trademark = false;
    user.onNextDialog([&](HWND dialog) {
        title = textOf(dialog);
        text = textOf(::GetDlgItem(dialog, IDC_ABOUT_TEXT));
        placeholder = clientRectOf(dialog, IDC_ABOUT_PICTURE);
        picture = clientRectOf(dialog, IDC_ABOUT_PICTURE_WINDOW);
        ::UpdateWindow(dialog);
        // The 2 x 2 bitmap is stretched: blue and white above, red and green below.
        topLeft =
            pixelAt(dialog, placeholder.left + placeholder.Width() / 4, placeholder.top + placeholder.Height() / 4);
        // A quarter of the way in from a corner is the middle of one stretched pixel, away from
        // the borders where colours may blend.
        bottomRight =
            pixelAt(dialog, placeholder.right - placeholder.Width() / 4, placeholder.bottom - placeholder.Height() / 4);
        ok = ::GetDlgItem(dialog, FrameOkButton) != nullptr;
        cancel = ::GetDlgItem(dialog, FrameCancelButton) != nullptr;
        licence = ::IsWindowVisible(::GetDlgItem(dialog, FirstUserButton)) != FALSE;
        trademark = ::IsWindowVisible(::GetDlgItem(dialog, FirstUserButton + 1)) != FALSE;
        // No reader for PDF documents is registered here.
        ::SendMessageW(::GetDlgItem(dialog, FirstUserButton), BM_CLICK, 0, 0);
        ::SendMessageW(::GetDlgItem(dialog, FrameOkButton), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_EQ(title, L"About the library");
    EXPECT_EQ(text, L"Version 1.0");
    EXPECT_EQ(picture, placeholder);
    EXPECT_EQ(topLeft, RGB(0, 0, 255));
    EXPECT_EQ(bottomRight, RGB(0, 255, 0));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(licence);
    EXPECT_TRUE(trademark);
    // The click on the first document button produced exactly one message, with the library's own
    // text.
    ASSERT_EQ(user.boxes.size(), 1U);
    EXPECT_EQ(user.boxes[0].text, RizuriDA::resourceFileDllString(8085));
}

TEST_F(AboutBox, ItsButtonsOpenTheLicenceAndTheTrademarkNotice) {
    // The reader of this machine copies what it is asked to open.
    const CString opened = sandbox.path(L"opened.pdf");
    // The shell puts the path of the document in place of %1, so the command copies that document
    // to a known file.
    const PdfAssociation reader(L"\"C:\\windows\\system32\\cmd.exe\" /c copy \"%1\" \"" + opened + L"\"");
    _VyGlobal->programInstallPath = sandbox.root();
    // The low byte of the language id is compared, so each regional variety of German counts as
    // German.
    const bool german = (GetUserDefaultLangID() & 0xFF) == LANG_GERMAN;
    ::CreateDirectoryW(sandbox.path(L"EULA"), nullptr);
    ::CreateDirectoryW(sandbox.path(german ? L"EULA\\german" : L"EULA\\english"), nullptr);
    ::CreateDirectoryW(sandbox.path(L"prg"), nullptr);
    writeBytes(sandbox.path(german ? L"EULA\\german\\eula.pdf" : L"EULA\\english\\eula.pdf"), "licence");
    writeBytes(sandbox.path(L"prg\\trademark.pdf"), "trademark");

    struct Case {
        int button;
        const char* content;
    };
    // Each button gets a new box, and the copy left by the one before is deleted first, or it
    // would be taken for the new one.
    for (const Case& c : {Case{0, "licence"}, Case{1, "trademark"}}) {
        ::DeleteFileW(opened);
        CXFrameAbout about(L"About", L"", L"Text");
        bool shown = false;
        user.onNextDialog([&](HWND dialog) {
            ::SendMessageW(::GetDlgItem(dialog, FirstUserButton + c.button), BM_CLICK, 0, 0);
            // The wait comes before the click on OK, so the document is opened while the box is
            // still there.
            shown = appears(opened);
            ::SendMessageW(::GetDlgItem(dialog, FrameOkButton), BM_CLICK, 0, 0);
        });
        EXPECT_EQ(about.DoModal(), IDOK);
        // Stops here if no copy appeared, since there would be nothing to read.
        ASSERT_TRUE(shown) << c.content;
        EXPECT_EQ(readBytes(opened), c.content);
    }
    // A document that opens brings up no message.
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(AboutBox, WithoutAPictureShowsThePlaceholder) {
    CXFrameAbout about(L"About", L"", L"Text");
    EXPECT_FALSE(about.getPicture());
    bool placeholder = false, picture = true;
    user.onNextDialog([&](HWND dialog) {
        placeholder = ::IsWindowVisible(::GetDlgItem(dialog, IDC_ABOUT_PICTURE)) != FALSE;
        // The picture window is not merely hidden: without a picture it is not created.
        picture = ::GetDlgItem(dialog, IDC_ABOUT_PICTURE_WINDOW) != nullptr;
        ::SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // The box has no cancel button, yet the cancel command still ends it with IDCANCEL.
    EXPECT_EQ(about.DoModal(), IDCANCEL);
    EXPECT_TRUE(placeholder);
    EXPECT_FALSE(picture);
}
