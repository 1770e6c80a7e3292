// The whole grid as a delimited text file, and the column widths as a list of numbers.

#include "grid/GridCtrl.h"
#include "grid/GridMeasure.h"

#include "platform/core/Encoding.h"
#include "platform/files/ReplacementFile.h"

namespace {

// The fields of one line: each ends at the separator, at the line feed or at the end of the text; after the
// separator or the line feed another field follows unless the text ends there.
std::vector<CString> fieldsOf(std::wstring_view line, wchar_t separator) {
    std::vector<CString> fields;
    size_t start = 0;
    while (start < line.size()) {
        size_t end = start;
        while (end < line.size() && line[end] != separator && line[end] != L'\n')
            ++end;
        fields.emplace_back(line.substr(start, end - start));
        if (end == line.size())
            break;
        start = end + 1;
        if (start == line.size())
            break;
    }
    return fields;
}

} // namespace

BOOL CGridCtrl::Save(LPCTSTR fileName, TCHAR separator) {
    ReplacementFile file;
    if (!file.create(fileName)) {
        reportFileError(GetLastError(), fileName);
        return FALSE;
    }
    try {
        std::string bytes;
        // A text that the code page cannot hold makes the save fail like a write error, and so does one that the
        // layout cannot hold: it has no quoting, so a separator or a line feed would split the text when it is read.
        // The old file stays. A lone carriage return comes back as it was.
        for (int row = 0; row < m_nRows; ++row) {
            CString line;
            for (int column = 0; column < m_nCols; ++column) {
                const CString text = GetItemText(row, column);
                if (text.Find(separator) >= 0 || text.Find(L'\n') >= 0)
                    throw CFileException(ERROR_INVALID_DATA, fileName);
                line += text;
                if (column != m_nCols - 1)
                    line += separator;
            }
            line += L"\r\n";
            const std::optional<std::string> encoded = encodeWhole(line, CP_ACP);
            if (!encoded)
                throw CFileException(ERROR_NO_UNICODE_TRANSLATION, fileName);
            bytes += *encoded;
            if (bytes.size() >= 1 << 16) {
                file.Write(bytes.data(), bytes.size());
                bytes.clear();
            }
        }
        file.Write(bytes.data(), bytes.size());
        file.commit();
    } catch (const CFileException&) {
        tellUser(L"Unable to save grid list");
        return FALSE;
    }
    return TRUE;
}

BOOL CGridCtrl::Load(LPCTSTR fileName, TCHAR separator) {
    if (m_bVirtualMode)
        return FALSE;
    CFile file;
    if (!file.Open(fileName, CFile::modeRead)) {
        reportFileError(GetLastError(), fileName);
        return FALSE;
    }
    DeleteAllItems();
    // The scroll bars are worked out once at the end, and every heading and cell is measured in one pass.
    const GridMeasure measure(*this);
    const BOOL allowDraw = std::exchange(m_bAllowDraw, FALSE);
    const ScopeExit redraw([&] { endQuietChanges(allowDraw); });
    try {
        std::string pending;
        bool first = true;
        int row = 0;
        // Whole lines, however long: a line is never split into several rows.
        const auto takeLine = [&](std::string_view bytes) {
            // Text mode takes only the carriage return of a line end; one inside a text stays.
            std::string line(bytes);
            if (line.ends_with("\r\n"))
                line.erase(line.size() - 2, 1);
            const std::vector<CString> fields = fieldsOf(decodeText(line, CP_ACP).view(), separator);
            if (first) {
                for (const CString& field : fields)
                    InsertColumn(field, DT_CENTER | DT_VCENTER | DT_SINGLELINE, -1);
                first = false;
                return;
            }
            ++row;
            InsertRow(fields.empty() ? L"" : fields[0].GetString(), -1);
            for (size_t field = 1; field < fields.size(); ++field)
                SetItemText(row, int(field), fields[field]);
        };
        char buffer[1 << 16];
        for (size_t read; (read = file.Read(buffer, sizeof buffer)) > 0;) {
            pending.append(buffer, read);
            size_t start = 0;
            for (size_t end; (end = pending.find('\n', start)) != pending.npos; start = end + 1)
                takeLine(std::string_view(pending).substr(start, end + 1 - start));
            pending.erase(0, start);
        }
        if (!pending.empty())
            takeLine(pending);
    } catch (const CFileException&) {
        tellUser(L"Unable to load grid data");
        return FALSE;
    }
    AutoSizeColumns(m_nAutoSizeColumnStyle);
    return TRUE;
}

CString CGridCtrl::GetColumnWidthList() {
    CString list;
    for (int column = 0; column < m_nCols; ++column)
        list += CString::formatted(L"%d,", GetColumnWidth(column));
    return list.Left(list.GetLength() - 1);
}

void CGridCtrl::SetColumnWidthFromString(LPCTSTR text) {
    if (!text)
        return;
    std::vector<int> widths;
    CString rest(text);
    for (int comma; (comma = rest.Find(L',')) > 0;) {
        widths.push_back(_wtoi(rest.Left(comma)));
        rest = rest.Mid(comma + 1);
        rest.Trim();
    }
    if (!rest.IsEmpty())
        widths.push_back(_wtoi(rest));
    for (size_t column = 0; column < widths.size(); ++column)
        SetColumnWidth(int(column), widths[column]);
}
