// The whole grid as a delimited text file, and the column widths as a list of numbers.

#include "base/WriteRefusal.h"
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

/// The cell as the user reads the file's grid: the first row holds the headings, and the rows below them count from 1
/// (the row's own number), the columns from 1.
CString cellOf(int row, int column) {
    if (row == 0)
        return CString::formatted(L"the heading of column %d", column + 1);
    return CString::formatted(L"the text in row %d, column %d", row, column + 1);
}

CString holdsSeparator(wchar_t separator) {
    if (separator == L'\t')
        return L"holds a tab, the separator, at which a reader would split it";
    return holdsSeparator(CString(std::wstring_view(&separator, 1)));
}

/// What a text holds that the file cannot hold back, or an empty refusal.
WriteRefusal refusalOf(const CString& text, int row, int column, wchar_t separator) {
    if (text.Find(L'\n') >= 0)
        return {cellOf(row, column), holdsLineEnd()};
    if (text.Find(separator) >= 0)
        return {cellOf(row, column), holdsSeparator(separator)};
    if (!canEncode(text, CP_ACP))
        return {cellOf(row, column), holdsCharacterOutsideCodePage(text, CP_ACP)};
    return {};
}

} // namespace

BOOL CGridCtrl::Save(LPCTSTR fileName, TCHAR separator) {
    ReplacementFile file;
    if (!file.create(fileName)) {
        reportFileError(GetLastError(), fileName);
        return FALSE;
    }
    WriteRefusal refusal;
    try {
        std::string bytes;
        // A text that the code page cannot hold makes the save fail like a write error, and so does one that the
        // layout cannot hold: it has no quoting, so a separator or a line feed would split the text when it is read.
        // The old file stays, and the message says which text and why. A lone carriage return comes back as it was.
        for (int row = 0; row < m_nRows; ++row) {
            CString line;
            for (int column = 0; column < m_nCols; ++column) {
                const CString text = GetItemText(row, column);
                refusal = refusalOf(text, row, column, separator);
                if (!refusal.isEmpty())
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
        const CString text = refusal.isEmpty() ? CString(L"Unable to save grid list")
                                               : L"Unable to save grid list\n" + refusalMessage(fileName, refusal);
        tellUser(text.GetString());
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
