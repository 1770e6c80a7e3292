#include "grid/cells/GridURLCell.h"

#include "grid/GridCtrl.h"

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

// A file link that names a program, or anything else that runs when opened, is not opened.
bool namesProgram(const CString& address) {
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    if (FAILED(PathCreateFromUrlW(address, path, &length, 0)))
        return true;
    const wchar_t* extension = PathFindExtensionW(path);
    constexpr const wchar_t* Programs[] = {L".exe", L".com", L".bat", L".cmd", L".pif", L".scr", L".lnk", L".msi",
                                           L".vbs", L".vbe", L".js",  L".jse", L".wsf", L".wsh", L".ps1", L".hta",
                                           L".cpl", L".msc", L".reg", L".inf", L".jar", L".url", L""};
    for (const wchar_t* program : Programs)
        if (_wcsicmp(extension, program) == 0)
            return true;
    return PathIsDirectoryW(path) != FALSE;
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
    if (address.view().starts_with(L"url:"))
        address = address.Mid(4);
    if (address.view().starts_with(L"www."))
        address = L"http://" + address;
    else if (address.view().starts_with(L"ftp."))
        address = L"ftp://" + address;
    if (address.view().starts_with(L"file:") && namesProgram(address))
        return {};
    // Only a scheme's handler may open it; a bare path would be run as a program.
    if (!PathIsURLW(address))
        return {};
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
