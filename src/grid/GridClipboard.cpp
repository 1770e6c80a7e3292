// Cell texts through the clipboard: copy, cut and paste, and the edit commands.

#include "grid/GridCtrl.h"

#include <cstring>

#include "platform/core/Encoding.h"
#include "platform/ole/COleDataObject.h"
#include "platform/ole/COleDataSource.h"
#include "platform/windows/CCmdTarget.h"

namespace {

constexpr UINT ClipboardBlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE;

// The text of a data object: its Unicode text, else its 8-bit text in the thread's code page; up to the first NUL.
std::optional<CString> textOf(COleDataObject* data) {
    if (HGLOBAL block = data->GetGlobalData(CF_UNICODETEXT)) {
        const size_t size = GlobalSize(block) / sizeof(wchar_t);
        std::optional<CString> text;
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(block))) {
            text =
                CString(std::wstring_view(characters, std::wcslen(characters) < size ? std::wcslen(characters) : size));
            GlobalUnlock(block);
        }
        GlobalFree(block);
        return text;
    }
    if (HGLOBAL block = data->GetGlobalData(CF_TEXT)) {
        const size_t size = GlobalSize(block);
        std::optional<CString> text;
        if (const auto* bytes = static_cast<const char*>(GlobalLock(block))) {
            text = decodeText(std::string_view(bytes, strnlen(bytes, size)), CP_THREAD_ACP);
            GlobalUnlock(block);
        }
        GlobalFree(block);
        return text;
    }
    return std::nullopt;
}

} // namespace

COleDataSource* CGridCtrl::CopyTextFromGrid() {
    const CCellRange range = GetSelectedCellRange();
    if (!IsValid(range))
        return nullptr;
    if (m_bVirtualMode)
        sendCacheHint(range);
    std::string bytes;
    for (int row = range.GetMinRow(); row <= range.GetMaxRow(); ++row) {
        if (GetRowHeight(row) == 0)
            continue;
        CString line;
        for (int column = range.GetMinCol(); column <= range.GetMaxCol(); ++column) {
            if (GetColumnWidth(column) == 0)
                continue;
            if (CGridCellBase* cell = GetCell(row, column); cell && (cell->GetState() & GVIS_SELECTED))
                line += cell->GetText();
            if (column != range.GetMaxCol())
                line += L'\t';
        }
        if (row != range.GetMaxRow())
            line += L"\r\n";
        bytes += encodeText(line, CP_THREAD_ACP);
    }
    bytes += '\0';
    if (m_bVirtualMode)
        sendCacheHint({});

    HGLOBAL block = GlobalAlloc(ClipboardBlockFlags, bytes.size());
    if (!block)
        return nullptr;
    if (void* target = GlobalLock(block)) {
        std::memcpy(target, bytes.data(), bytes.size());
        GlobalUnlock(block);
    } else {
        GlobalFree(block);
        return nullptr;
    }
    auto* source = new COleDataSource;
    source->CacheGlobalData(CF_TEXT, block);
    return source;
}

void CGridCtrl::CutSelectedText() {
    if (!m_bEditable)
        return;
    // The cells of hidden rows and columns were left out of the copy, so they keep their text.
    std::vector<CCellID> cells;
    for (const auto& [key, cell] : m_SelectedCellMap)
        if (GetRowHeight(cell.row) > 0 && GetColumnWidth(cell.col) > 0)
            cells.push_back(cell);
    for (const CCellID& cell : cells)
        ValidateAndModifyCellContents(cell.row, cell.col, L"");
}

BOOL CGridCtrl::PasteTextToGrid(CCellID start, COleDataObject* data, BOOL selectPastedCells) {
    if (!IsValid(start) || !IsCellEditable(start) || !data || !data->IsDataAvailable(CF_TEXT))
        return FALSE;
    const std::optional<CString> text = textOf(data);
    if (!text)
        return FALSE;

    CCellRange pasted(start.row, start.col, -1, -1);
    int rowOffset = 0;
    const std::wstring_view all = text->view();
    for (size_t lineStart = 0; lineStart <= all.size(); ++rowOffset) {
        const size_t lineEnd = std::min(all.find(L'\n', lineStart), all.size());
        std::wstring_view line = all.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        int row = start.row + rowOffset;
        while (row < m_nRows && GetRowHeight(row) <= 0)
            ++row, ++rowOffset;
        int columnOffset = 0;
        while (!line.empty()) {
            const size_t separator = line.find_first_of(L"\t,");
            CString field(line.substr(0, separator));
            line = separator == line.npos ? std::wstring_view() : line.substr(separator + 1);
            int column = start.col + columnOffset;
            while (column < m_nCols && GetColumnWidth(column) <= 0)
                ++column, ++columnOffset;
            if (IsValid(row, column)) {
                field.Trim();
                ValidateAndModifyCellContents(row, column, field);
                SetItemState(row, column, GetItemState(row, column) & ~GVIS_SELECTED);
                pasted.SetMaxRow(std::max(pasted.GetMaxRow(), row));
                pasted.SetMaxCol(std::max(pasted.GetMaxCol(), column));
            }
            ++columnOffset;
        }
        if (lineEnd == all.size())
            break;
    }
    if (selectPastedCells) {
        SetSelectedRange(pasted, TRUE, TRUE);
    } else {
        ResetSelectedRange();
        Refresh();
    }
    return TRUE;
}

void CGridCtrl::OnEditCopy() {
    if (COleDataSource* source = CopyTextFromGrid())
        source->SetClipboard();
}

void CGridCtrl::OnEditCut() {
    if (!m_bEditable)
        return;
    COleDataSource* source = CopyTextFromGrid();
    if (!source)
        return;
    source->SetClipboard();
    CutSelectedText();
}

void CGridCtrl::OnEditPaste() {
    if (!m_bEditable)
        return;
    const CCellRange range = GetSelectedCellRange();
    CCellID cell;
    if (range.GetMinRow() >= 0 && range.GetMinCol() >= 0 && range.GetMaxRow() >= 0 && range.GetMaxCol() >= 0 &&
        range.GetMinRow() <= range.GetMaxRow() && range.GetMinCol() <= range.GetMaxCol())
        cell = range.GetTopLeft();
    else if (IsValid(m_idCurrentCell))
        cell = m_idCurrentCell;
    else
        cell = GetTopleftNonFixedCell();
    if (!IsValid(cell))
        return;
    if (IsItemEditing(cell.row, cell.col)) {
        CGridCellBase* editing = GetCell(cell.row, cell.col);
        if (!editing)
            return;
        if (CWnd* editor = editing->GetEditWnd(); editor && editor->IsKindOf(RUNTIME_CLASS(CEdit))) {
            editor->SendMessage(WM_PASTE);
            return;
        }
    }
    COleDataObject data;
    if (data.AttachClipboard())
        PasteTextToGrid(cell, &data, TRUE);
}

void CGridCtrl::OnEditSelectAll() {
    SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_SELCHANGING);
    SelectAllCells();
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_SELCHANGED);
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* command) {
    command->Enable(GetSelectedCount() > 0);
}

void CGridCtrl::OnUpdateEditCut(CCmdUI* command) {
    command->Enable(m_bEditable && GetSelectedCount() > 0);
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* command) {
    command->Enable(IsValid(m_idCurrentCell) && IsCellEditable(m_idCurrentCell) && IsClipboardFormatAvailable(CF_TEXT));
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* command) {
    command->Enable(m_bEnableSelection);
}
