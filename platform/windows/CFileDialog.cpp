/*
 * Wraps the system's open and save dialogs around one OPENFILENAMEW structure and a path buffer.
 * The constructor and the setters store the texts; DoModal points the structure at them and runs
 * the dialog, which writes the chosen path into the buffer. The path getters take their parts from
 * that same buffer, so before a run they answer from the proposed name.
 */
#include "platform/windows/CFileDialog.h"

#include "platform/windows/CWnd.h"

namespace {

// Long enough for the longest path the system allows.
constexpr size_t FileBufferLength = 32768;

/// The system wants the parts of a filter closed by zeros and the list closed by one more.
std::vector<wchar_t> systemFilter(const wchar_t* filter) {
    // "Text|*.txt||" is cut at the second bar and becomes "Text", zero, "*.txt", zero, zero;
    // "Text|*.txt" gives the same result. An empty filter stays an empty vector, which DoModal
    // passes as null.
    std::vector<wchar_t> parts;
    if (!filter || !*filter)
        return parts;
    for (const wchar_t* c = filter; *c; ++c)
        parts.push_back(*c == L'|' ? L'\0' : *c);
    // "a|b||" ends the list early; whatever follows a double bar is not a filter.
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i] == L'\0' && parts[i - 1] == L'\0') {
            parts.resize(i);
            break;
        }
    if (parts.back() != L'\0')
        parts.push_back(L'\0');
    parts.push_back(L'\0');
    return parts;
}

} // namespace

CFileDialog::CFileDialog(bool openFileDialog, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, CWnd* parent)
    : m_ofn{}, m_openFileDialog(openFileDialog), m_parent(parent),
      m_defaultExtension(defaultExtension ? defaultExtension : L""), m_filter(systemFilter(filter)),
      m_file(FileBufferLength, L'\0') {
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    m_ofn.nFilterIndex = 1;
    if (fileName)
        SetFileName(fileName);
}

CFileDialog::~CFileDialog() = default;

void CFileDialog::SetFileName(const CString& fileName) {
    // Leaves room for the closing zero, so a longer name is cut to 32767 characters. Clearing the
    // whole buffer first removes the rest of a longer earlier path.
    const size_t length = std::min<size_t>(fileName.GetLength(), m_file.size() - 1);
    std::fill(m_file.begin(), m_file.end(), L'\0');
    std::copy_n(fileName.GetString(), length, m_file.begin());
}

void CFileDialog::SetTitle(const CString& title) {
    m_title = title;
}

void CFileDialog::SetInitialFolder(const CString& folder) {
    m_initialFolder = folder;
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = modalOwnerFor(m_parent);
    // The pointers are set again for each run, because a setter called in between may have moved a
    // string's storage.
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
    m_ofn.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : m_defaultExtension.GetString();
    m_ofn.lpstrTitle = m_title.IsEmpty() ? nullptr : m_title.GetString();
    m_ofn.lpstrInitialDir = m_initialFolder.IsEmpty() ? nullptr : m_initialFolder.GetString();
    const BOOL chosen = m_openFileDialog ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const {
    return m_file.data();
}

CString CFileDialog::GetFileName() const {
    const CString path = GetPathName();
    // Without a backslash ReverseFind gives -1, so Mid(0) keeps the whole text.
    return path.Mid(path.ReverseFind(L'\\') + 1);
}

CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    // The last dot counts: "a.tar.gz" has the extension "gz" and the title "a.tar". Searching the
    // name rather than the path keeps dots in folder names out of it.
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}
