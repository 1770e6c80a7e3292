#include "grid/cells/GridURLCell.h"

#include "grid/GridCtrl.h"

#include <algorithm>
#include <shellapi.h>
#include <shlwapi.h>

IMPLEMENT_DYNCREATE(CGridURLCell, CGridCell)

namespace {

constexpr const wchar_t* LinkPrefixes[] = {L"www.",    L"http:",   L"mailto:", L"ftp:",  L"https:", L"news:",
                                           L"gopher:", L"telnet:", L"url:",    L"file:", L"ftp."};

HCURSOR linkCursor = nullptr;

bool beginsWithPrefix(std::wstring_view word) {
    for (const wchar_t* prefix : LinkPrefixes)
        if (word.starts_with(prefix))
            return true;
    return false;
}

/// The schemes that a link may open with, once any "url:" before them is gone. Whatever else a link names (another
/// scheme, a bare path, a shell folder) is not opened.
constexpr const wchar_t* OpenedSchemes[] = {L"http", L"https",  L"ftp",    L"mailto",
                                            L"news", L"gopher", L"telnet", L"file"};

/// What a file link may open: documents, which the system hands to a viewer or an editor. Anything else may run
/// when it is opened, and the kinds of those grow with every program that is installed.
constexpr const wchar_t* DocumentExtensions[] = {L".pdf", L".txt",  L".rtf", L".csv",  L".xml",  L".htm",  L".html",
                                                 L".doc", L".docx", L".xls", L".xlsx", L".ppt",  L".pptx", L".odt",
                                                 L".ods", L".odp",  L".png", L".jpg",  L".jpeg", L".gif",  L".bmp",
                                                 L".tif", L".tiff", L".dwg", L".dxf",  L".dwf",  L".ifc"};

/// The file that the system opens for a file link, as it resolves the name: escapes decoded, the full path, and
/// trailing dots and blanks gone. Empty when that is not a document.
CString documentOf(const CString& address) {
    wchar_t decoded[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    if (FAILED(PathCreateFromUrlW(address, decoded, &length, 0)))
        return {};
    wchar_t full[MAX_PATH] = {};
    const DWORD fullLength = GetFullPathNameW(decoded, MAX_PATH, full, nullptr);
    if (fullLength == 0 || fullLength >= MAX_PATH)
        return {};
    CString path = full;
    while (!path.IsEmpty() && (path.Right(1) == L"." || path.Right(1) == L" "))
        path = path.Left(path.GetLength() - 1);
    // A colon past the drive names a stream of a file, not the file.
    if (path.Find(L':', 2) >= 0 || PathIsDirectoryW(path))
        return {};
    const wchar_t* extension = PathFindExtensionW(path);
    for (const wchar_t* document : DocumentExtensions)
        if (equalNoCase(extension, document))
            return path;
    return {};
}

} // namespace

CGridURLCell::CGridURLCell() : m_clrUrl(GetSysColor(COLOR_HIGHLIGHT)) {
    GetLinkCursor();
}

CGridURLCell::~CGridURLCell() = default;

HCURSOR CGridURLCell::GetLinkCursor() {
    if (!linkCursor)
        linkCursor = LoadCursorW(nullptr, IDC_HAND); // the system's own hand
    return linkCursor;
}

BOOL CGridURLCell::ContainsUrlPrefix(const CString& text) {
    const std::wstring_view all = text.view();
    for (size_t start = 0; start < all.size();) {
        const size_t end = std::min(all.find(L' ', start), all.size());
        if (beginsWithPrefix(all.substr(start, end - start)))
            return TRUE;
        start = end + 1;
    }
    return FALSE;
}

CString CGridURLCell::addressOf(const CString& word) {
    if (!beginsWithPrefix(word.view()))
        return {};
    CString address = word;
    while (startsWithNoCase(address.view(), L"url:"))
        address = address.Mid(4);
    if (startsWithNoCase(address.view(), L"www."))
        address = L"http://" + address;
    else if (startsWithNoCase(address.view(), L"ftp."))
        address = L"ftp://" + address;
    // Schemes are compared as the system compares them, without regard to case.
    const int colon = address.Find(L':');
    if (colon <= 0)
        return {};
    const CString scheme = address.Left(colon);
    const auto opened =
        std::ranges::find_if(OpenedSchemes, [&](const wchar_t* known) { return scheme.CompareNoCase(known) == 0; });
    if (opened == std::end(OpenedSchemes))
        return {};
    address = CString(*opened) + address.Mid(colon);
    if (scheme.CompareNoCase(L"file") == 0)
        return documentOf(address);
    return address;
}

BOOL CGridURLCell::Draw(CDC* dc, int row, int column, CRect rect, BOOL eraseBackground) {
    if (ContainsUrlPrefix(GetText()))
        SetTextClr(m_clrUrl);
    m_Rect = rect;
    return CGridCell::Draw(dc, row, column, rect, eraseBackground);
}

BOOL CGridURLCell::Edit(int, int, CRect, CPoint, UINT, UINT) {
    return FALSE;
}

BOOL CGridURLCell::OnSetCursor() {
    CGridCtrl* grid = GetGrid();
    const DWORD position = GetMessagePos();
    CPoint point(short(LOWORD(position)), short(HIWORD(position)));
    if (grid)
        ::ScreenToClient(grid->GetSafeHwnd(), &point);
    point.Offset(-m_Rect.left, -m_Rect.top);
    CString url;
    if (GetUrlUnderPoint(point, url)) {
        ::SetCursor(GetLinkCursor());
        return TRUE;
    }
    return CGridCell::OnSetCursor();
}

void CGridURLCell::OnClick(CPoint point) {
    CString word;
    if (!m_bLaunchUrl || !GetUrlUnderPoint(point, word))
        return;
    const CString address = addressOf(word);
    if (!address.IsEmpty())
        ShellExecuteW(nullptr, L"open", address, nullptr, nullptr, SW_SHOW);
}

BOOL CGridURLCell::GetUrlUnderPoint(CPoint& point, CString& url) {
    const CString text = GetText();
    if (text.IsEmpty())
        return FALSE;
    const int width = GetTextExtent(text).cx;
    const int x = point.x + m_Rect.left;
    const int centre = (m_Rect.left + m_Rect.right) / 2;
    const bool right = (m_nFormat & DT_RIGHT) != 0, centred = (m_nFormat & DT_CENTER) != 0;
    const bool overText = (right && x >= m_Rect.right - width) ||
                          (centred && centre - width / 2 <= x && x <= centre + width / 2) || x <= m_Rect.left + width;
    if (!overText || width <= 0)
        return FALSE;
    int along = point.x;
    if (right) {
        along -= m_Rect.Width() - width;
        if (along < 1)
            return FALSE;
    } else if (centred) {
        const int offset = (m_Rect.Width() - width) / 2;
        along -= offset;
        if (along < 1 || along > offset + width)
            return FALSE;
    }
    const int index = int(float(along) / (float(width) / float(text.GetLength())));
    CString word = text;
    if (const int blank = word.Find(L' ', std::max(index, 0)); blank >= 0)
        word = word.Left(blank);
    if (const int blank = word.ReverseFind(L' '); blank >= 0)
        word = word.Mid(blank + 1);
    url = word;
    return beginsWithPrefix(word.view());
}
