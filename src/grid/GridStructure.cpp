// Construction, the row and column structure, the storage of cells and virtual mode.

#include "grid/GridCtrl.h"

#include "platform/core/CException.h"

IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

namespace {

constexpr const wchar_t* GridClassName = L"VyGridCtrl";

} // namespace

CGridCtrl::CGridCtrl(int rows, int columns, int fixedRows, int fixedColumns) {
    RegisterWindowClass();
    initialiseOle();
    m_crWindowText = GetSysColor(COLOR_WINDOWTEXT);
    m_crWindowColour = GetSysColor(COLOR_WINDOW);
    m_cr3DFace = GetSysColor(COLOR_3DFACE);
    m_crShadow = GetSysColor(COLOR_3DSHADOW);
    m_nRowsPerWheelNotch = int(GetWheelScrollLines());
    m_pRtcDefault = const_cast<CRuntimeClass*>(RUNTIME_CLASS(CGridCell));
    SetupDefaultCells();
    m_crGridBkColour = m_crShadow;

    SetRowCount(rows);
    SetColumnCount(columns);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedColumns);

    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();
    SetPrintMarginInfo(2, 2, 4, 4, 1, 1, 1);
}

CGridCtrl::~CGridCtrl() {
    DeleteAllItems();
    if (m_bTitleTips && m_TitleTip.GetSafeHwnd())
        m_TitleTip.DestroyWindow();
    DestroyWindow();
    flushClipboardIfOurs();
}

void CGridCtrl::SetupDefaultCells() {
    for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef}) {
        cell->SetGrid(this);
        cell->SetTextClr(m_crWindowText);
        cell->SetBackClr(cell == &m_cellDefault ? m_crWindowColour : m_cr3DFace);
    }
}

BOOL CGridCtrl::RegisterWindowClass() {
    const HINSTANCE instance = AfxGetResourceHandle();
    WNDCLASSW existing{};
    if (GetClassInfoW(instance, GridClassName, &existing))
        return TRUE;
    WNDCLASSW windowClass{};
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = HBRUSH(COLOR_3DFACE + 1);
    windowClass.lpszClassName = GridClassName;
    if (!RegisterClassW(&windowClass))
        AfxThrowResourceException();
    return TRUE;
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    if (!CWnd::Create(GridClassName, nullptr, style, rect, parent, id))
        return FALSE;
    m_rows.setAll(m_cellDefault.GetHeight());
    m_columns.setAll(m_cellDefault.GetWidth());
    return TRUE;
}

void CGridCtrl::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
    Initialise();
}

BOOL CGridCtrl::Initialise() {
    static bool initialising = false;
    if (initialising)
        return FALSE;
    const ScopedFlag busy(initialising);
    m_TitleTip.SetParentWnd(this);
    if (HWND window = GetSafeHwnd()) {
        SetWindowLongPtrW(window, GWL_EXSTYLE, GetWindowLongPtrW(window, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
        RECT rect;
        ::GetWindowRect(window, &rect);
        ::MapWindowPoints(nullptr, ::GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
        ::MoveWindow(window, rect.left - 1, rect.top - 1, rect.right - rect.left + 2, rect.bottom - rect.top + 2, TRUE);
        ::MoveWindow(window, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    }
    return TRUE;
}

LRESULT CGridCtrl::OnSetFont(WPARAM font, LPARAM redraw) {
    const LRESULT result = Default();
    LOGFONTW logical{};
    if (font && GetObjectW(HFONT(font), sizeof logical, &logical)) {
        for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef})
            cell->SetFont(&logical);
        Refresh();
    }
    (void)redraw;
    return result;
}

LRESULT CGridCtrl::OnGetFont(WPARAM, LPARAM) {
    CFont* font = m_cellDefault.GetFontObject();
    return font ? LRESULT(font->GetSafeHandle()) : 0;
}

BOOL CGridCtrl::IsValid(int row, int column) const {
    return row >= 0 && row < m_nRows && column >= 0 && column < m_nCols;
}

BOOL CGridCtrl::IsValid(const CCellRange& range) const {
    return range.GetMinRow() >= 0 && range.GetMinCol() >= 0 && range.GetMaxRow() >= 0 && range.GetMaxCol() >= 0 &&
           range.GetMaxRow() < m_nRows && range.GetMaxCol() < m_nCols && range.GetMinRow() <= range.GetMaxRow() &&
           range.GetMinCol() <= range.GetMaxCol();
}

CGridDefaultCell* CGridCtrl::GetDefaultCell(BOOL fixedRow, BOOL fixedColumn) const {
    if (fixedRow && fixedColumn)
        return &m_cellFixedRowColDef;
    if (fixedRow)
        return &m_cellFixedRowDef;
    if (fixedColumn)
        return &m_cellFixedColDef;
    return &m_cellDefault;
}

CGridCellBase* CGridCtrl::CreateCell(int row, int column) {
    if (!m_pRtcDefault || !m_pRtcDefault->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return nullptr;
    auto* cell = static_cast<CGridCellBase*>(m_pRtcDefault->CreateObject());
    if (!cell)
        return nullptr;
    cell->SetGrid(this);
    cell->SetCoords(row, column);
    if (column < m_nFixedCols)
        cell->SetState(cell->GetState() | GVIS_FIXED | GVIS_FIXEDCOL);
    if (row < m_nFixedRows)
        cell->SetState(cell->GetState() | GVIS_FIXED | GVIS_FIXEDROW);
    cell->SetFormat(cell->GetDefaultCell()->GetFormat());
    return cell;
}

void CGridCtrl::DestroyCell(int row, int column) {
    SetItemState(row, column, 0);
    if (row >= 0 && row < int(m_RowData.size()) && column >= 0 && column < int(m_RowData[row].size()))
        delete std::exchange(m_RowData[row][column], nullptr);
}

CGridCellBase* CGridCtrl::GetCell(int row, int column) const {
    if (!IsValid(row, column))
        return nullptr;
    if (m_bVirtualMode)
        return virtualCell(row, column);
    if (row >= int(m_RowData.size()) || column >= int(m_RowData[row].size()))
        return nullptr;
    return m_RowData[row][column];
}

BOOL CGridCtrl::SetCell(int row, int column, CGridCellBase* cell) {
    if (m_bVirtualMode || !IsValid(row, column) || row >= int(m_RowData.size()) || column >= int(m_RowData[row].size()))
        return FALSE;
    if (cell)
        cell->SetCoords(row, column);
    m_RowData[row][column] = cell;
    return TRUE;
}

BOOL CGridCtrl::SetDefaultCellType(CRuntimeClass* cellClass) {
    if (!cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return FALSE;
    m_pRtcDefault = cellClass;
    return TRUE;
}

BOOL CGridCtrl::SetCellType(int row, int column, CRuntimeClass* cellClass) {
    if (m_bVirtualMode || !IsValid(row, column) || !cellClass ||
        !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return FALSE;
    CGridCellBase* old = GetCell(row, column);
    if (!old)
        return FALSE;
    std::unique_ptr<CGridCellBase> cell(static_cast<CGridCellBase*>(cellClass->CreateObject()));
    if (!cell)
        return FALSE;
    if (old->IsEditing())
        old->EndEdit(); // the editor would otherwise report into the freed cell
    *cell = *old;
    SetCell(row, column, cell.release());
    delete old;
    return TRUE;
}

// The number of rows or columns ------------------------------------------------------------------------------------

BOOL CGridCtrl::SetRowCount(int rows) {
    if (rows < 0)
        return FALSE;
    if (rows == m_nRows)
        return TRUE;
    EndEditing();
    m_idTopLeftCell.col = -1;
    if (rows < m_nFixedRows)
        m_nFixedRows = rows;
    if (m_idCurrentCell.row >= rows)
        SetFocusCell(-1, -1);

    bool outOfMemory = false;
    if (rows < m_nRows) {
        if (!m_bVirtualMode) {
            for (int row = m_nRows - 1; row >= rows; --row) {
                for (int column = 0; column < m_nCols; ++column)
                    DestroyCell(row, column);
                m_RowData.pop_back();
            }
        }
        m_nRows = rows;
        m_rows.resize(rows, 0);
    } else {
        const unsigned height = m_cellDefault.GetHeight();
        try {
            if (m_bVirtualMode) {
                m_rows.resize(rows, height);
                m_nRows = rows;
            } else {
                m_RowData.reserve(rows);
                while (m_nRows < rows) {
                    GridRow row(m_nCols, nullptr);
                    for (int column = 0; column < m_nCols; ++column)
                        row[column] = CreateCell(m_nRows, column);
                    m_RowData.push_back(std::move(row));
                    m_rows.resize(m_nRows + 1, height);
                    ++m_nRows;
                }
            }
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            reportOutOfMemory();
        }
    }
    SetModified(TRUE);
    ResetScrollBars();
    Refresh();
    return !outOfMemory;
}

BOOL CGridCtrl::SetColumnCount(int columns) {
    if (columns < 0)
        return FALSE;
    if (columns == m_nCols)
        return TRUE;
    EndEditing();
    m_idTopLeftCell.col = -1;
    if (columns < m_nFixedCols)
        m_nFixedCols = columns;
    if (m_idCurrentCell.col >= columns)
        SetFocusCell(-1, -1);

    bool outOfMemory = false;
    if (columns < m_nCols) {
        if (!m_bVirtualMode) {
            for (int row = 0; row < int(m_RowData.size()); ++row) {
                for (int column = columns; column < m_nCols; ++column)
                    DestroyCell(row, column);
                m_RowData[row].resize(columns);
            }
        }
        m_columns.resize(columns, 0);
    } else {
        try {
            m_columns.resize(columns, m_cellFixedColDef.GetWidth());
            if (!m_bVirtualMode) {
                for (int row = 0; row < int(m_RowData.size()); ++row) {
                    m_RowData[row].reserve(columns);
                    for (int column = m_nCols; column < columns; ++column)
                        m_RowData[row].push_back(CreateCell(row, column));
                }
            }
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            reportOutOfMemory();
        }
    }
    if (outOfMemory) {
        // Keep the count in step with what every row really holds.
        size_t shortest = m_RowData.empty() ? size_t(columns) : m_RowData[0].size();
        for (GridRow& row : m_RowData)
            shortest = std::min(shortest, row.size());
        for (GridRow& row : m_RowData)
            while (row.size() > shortest) {
                delete row.back();
                row.pop_back();
            }
        m_nCols = std::min<int>(int(shortest), m_columns.count());
        m_columns.resize(m_nCols, 0);
    } else {
        m_nCols = columns;
    }
    SetModified(TRUE);
    ResetScrollBars();
    Refresh();
    return !outOfMemory;
}

BOOL CGridCtrl::SetFixedRowCount(int fixedRows) {
    if (fixedRows < 0)
        return FALSE;
    if (fixedRows == m_nFixedRows)
        return TRUE;
    ResetSelectedRange();
    m_idTopLeftCell.col = -1;
    if (fixedRows > m_nRows && !SetRowCount(fixedRows))
        return FALSE;
    if (m_idCurrentCell.row < fixedRows)
        SetFocusCell(-1, -1);
    if (!m_bVirtualMode) {
        if (fixedRows > m_nFixedRows) {
            for (int row = m_nFixedRows; row < fixedRows; ++row)
                for (int column = 0; column < m_nCols; ++column) {
                    SetItemState(row, column, GetItemState(row, column) | GVIS_FIXED | GVIS_FIXEDROW);
                    SetItemBkColour(row, column, CLR_DEFAULT);
                    SetItemFgColour(row, column, CLR_DEFAULT);
                }
        } else {
            for (int row = fixedRows; row < m_nFixedRows; ++row)
                for (int column = 0; column < m_nCols; ++column) {
                    const UINT state = GetItemState(row, column);
                    if (column < m_nFixedCols) {
                        SetItemState(row, column, state & ~GVIS_FIXEDROW);
                    } else {
                        SetItemState(row, column, state & ~(GVIS_FIXED | GVIS_FIXEDROW));
                        SetItemBkColour(row, column, CLR_DEFAULT);
                        SetItemFgColour(row, column, CLR_DEFAULT);
                    }
                }
        }
    }
    m_nFixedRows = fixedRows;
    Refresh();
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int fixedColumns) {
    if (fixedColumns < 0)
        return FALSE;
    if (fixedColumns == m_nFixedCols)
        return TRUE;
    if (fixedColumns > m_nCols && !SetColumnCount(fixedColumns))
        return FALSE;
    if (m_idCurrentCell.col < fixedColumns)
        SetFocusCell(-1, -1);
    ResetSelectedRange();
    m_idTopLeftCell.col = -1;
    if (!m_bVirtualMode) {
        if (fixedColumns > m_nFixedCols) {
            for (int row = 0; row < m_nRows; ++row)
                for (int column = m_nFixedCols; column < fixedColumns; ++column) {
                    SetItemState(row, column, GetItemState(row, column) | GVIS_FIXED | GVIS_FIXEDCOL);
                    SetItemBkColour(row, column, CLR_DEFAULT);
                    SetItemFgColour(row, column, CLR_DEFAULT);
                }
        } else {
            for (int row = 0; row < m_nRows; ++row)
                for (int column = fixedColumns; column < m_nFixedCols; ++column) {
                    const UINT state = GetItemState(row, column);
                    if (row < m_nFixedRows) {
                        SetItemState(row, column, state & ~GVIS_FIXEDCOL);
                    } else {
                        SetItemState(row, column, state & ~(GVIS_FIXED | GVIS_FIXEDCOL));
                        SetItemBkColour(row, column, CLR_DEFAULT);
                        SetItemFgColour(row, column, CLR_DEFAULT);
                    }
                }
        }
    }
    m_nFixedCols = fixedColumns;
    Refresh();
    return TRUE;
}

// Inserting and deleting -------------------------------------------------------------------------------------------

int CGridCtrl::InsertRow(LPCTSTR heading, int index) {
    if (index >= 0 && (index < m_nFixedRows || index >= m_nRows))
        return -1;
    EndEditing();
    m_idTopLeftCell.col = -1;
    // The selection goes; the focus cell stays and moves with its row.
    const CCellID focus = m_idCurrentCell;
    ResetSelectedRange();
    if (m_nCols == 0)
        SetColumnCount(1);
    try {
        if (index < 0) {
            index = m_nRows;
            m_rows.insert(index, 0);
            if (!m_bVirtualMode)
                m_RowData.emplace_back(m_nCols, nullptr);
        } else {
            m_rows.insert(index, 0);
            if (!m_bVirtualMode)
                m_RowData.insert(m_RowData.begin() + index, GridRow(m_nCols, nullptr));
        }
    } catch (const std::bad_alloc&) {
        reportOutOfMemory();
        return -1;
    }
    ++m_nRows;
    if (!m_bVirtualMode)
        for (int column = 0; column < m_nCols; ++column)
            m_RowData[index][column] = CreateCell(index, column);

    SetItemText(index, 0, heading);
    const bool empty = !heading || !*heading;
    CGridCellBase* headingCell = GetCell(index, 0);
    m_rows.setSize(index,
                   empty || !headingCell ? m_cellFixedRowDef.GetHeight() : headingCell->GetTextExtent(heading).cy);

    if (focus.IsValid())
        SetFocusCell(focus.row > index ? focus.row + 1 : focus.row, focus.col);
    ResetScrollBars();
    SetModified(TRUE);
    return index;
}

int CGridCtrl::InsertColumn(LPCTSTR heading, UINT format, int index) {
    if (index >= 0 && (index < m_nFixedCols || index > m_nCols))
        return -1;
    EndEditing();
    m_idTopLeftCell.col = -1;
    const CCellID focus = m_idCurrentCell;
    ResetSelectedRange();
    if (m_nRows == 0)
        SetRowCount(1);
    if (index < 0 || index == m_nCols)
        index = m_nCols;
    try {
        m_columns.insert(index, 0);
        if (!m_bVirtualMode)
            for (int row = 0; row < m_nRows; ++row)
                m_RowData[row].insert(m_RowData[row].begin() + index, CreateCell(row, index));
    } catch (const std::bad_alloc&) {
        reportOutOfMemory();
        return -1;
    }
    ++m_nCols;
    SetItemText(0, index, heading);
    for (int row = 0; row < m_nRows; ++row)
        SetItemFormat(row, index, format);
    m_columns.setSize(index, std::max<int>(GetTextExtent(0, index, heading).cx, 0));

    if (focus.IsValid())
        SetFocusCell(focus.row, focus.col > index ? focus.col + 1 : focus.col);
    ResetScrollBars();
    SetModified(TRUE);
    return index;
}

BOOL CGridCtrl::DeleteRow(int row) {
    if (row < 0 || row >= m_nRows)
        return FALSE;
    EndEditing();
    const CCellID focus = m_idCurrentCell;
    ResetSelectedRange();
    if (!m_bVirtualMode) {
        if (row >= int(m_RowData.size()))
            return FALSE;
        for (int column = 0; column < m_nCols; ++column)
            DestroyCell(row, column);
        m_RowData.erase(m_RowData.begin() + row);
    }
    m_rows.remove(row);
    --m_nRows;
    if (row < m_nFixedRows)
        --m_nFixedRows;
    if (focus.IsValid() && focus.row != row)
        SetFocusCell(focus.row > row ? focus.row - 1 : focus.row, focus.col);
    m_idTopLeftCell.col = -1;
    ResetScrollBars();
    SetModified(TRUE);
    return TRUE;
}

BOOL CGridCtrl::DeleteColumn(int column) {
    if (column < 0 || column >= m_nCols)
        return FALSE;
    EndEditing();
    const CCellID focus = m_idCurrentCell;
    ResetSelectedRange();
    if (!m_bVirtualMode) {
        for (int row = 0; row < m_nRows; ++row) {
            if (row >= int(m_RowData.size()))
                return FALSE;
            DestroyCell(row, column);
            m_RowData[row].erase(m_RowData[row].begin() + column);
        }
    }
    m_columns.remove(column);
    --m_nCols;
    if (column < m_nFixedCols)
        --m_nFixedCols;
    if (focus.IsValid() && focus.col != column)
        SetFocusCell(focus.row, focus.col > column ? focus.col - 1 : focus.col);
    m_idTopLeftCell.col = -1;
    ResetScrollBars();
    SetModified(TRUE);
    return TRUE;
}

BOOL CGridCtrl::DeleteNonFixedRows() {
    EndEditing();
    ResetSelectedRange();
    const BOOL allowDraw = std::exchange(m_bAllowDraw, FALSE);
    for (int row = m_nRows - 1; row >= m_nFixedRows; --row)
        DeleteRow(row);
    endQuietChanges(allowDraw);
    return TRUE;
}

void CGridCtrl::endQuietChanges(BOOL allowDraw) {
    m_bAllowDraw = allowDraw;
    ResetScrollBars();
    Refresh();
}

BOOL CGridCtrl::DeleteAllItems() {
    EndEditing();
    ResetSelectedRange();
    m_rows.clear();
    m_columns.clear();
    if (!m_bVirtualMode) {
        for (int row = 0; row < int(m_RowData.size()); ++row)
            for (int column = 0; column < int(m_RowData[row].size()); ++column)
                DestroyCell(row, column);
        m_RowData.clear();
    }
    m_SelectedCellMap.clear();
    m_idCurrentCell = CCellID();
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    m_idTopLeftCell.col = -1;
    ResetScrollBars();
    SetModified(TRUE);
    return TRUE;
}

// Virtual mode -----------------------------------------------------------------------------------------------------

void CGridCtrl::SetVirtualMode(BOOL virtualMode) {
    DeleteAllItems();
    m_bVirtualMode = virtualMode;
    if (virtualMode) {
        m_nAutoSizeColumnStyle = GVS_HEADER;
        m_bEditable = FALSE;
        m_bFixedRowSelection = FALSE;
        m_bFixedColumnSelection = FALSE;
        m_bSortOnClick = FALSE;
    }
}

CGridCellBase* CGridCtrl::virtualCell(int row, int column) const {
    static GV_DISPINFO request;
    static CGridCell cell;
    const CGridDefaultCell* defaultCell = GetDefaultCell(row < m_nFixedRows, column < m_nFixedCols);
    request.hdr = NMHDR{GetSafeHwnd(), UINT_PTR(GetDlgCtrlID()), UINT(GVN_GETDISPINFO)};
    GV_ITEM& item = request.item;
    item.row = row;
    item.col = column;
    item.mask = 0xFFFFFFFF;
    item.nState = 0;
    item.nFormat = defaultCell->GetFormat();
    item.iImage = defaultCell->GetImage();
    item.crBkClr = defaultCell->GetBackClr();
    item.crFgClr = defaultCell->GetTextClr();
    item.lParam = defaultCell->GetData();
    item.lfFont = *defaultCell->GetFont();
    item.nMargin = defaultCell->GetMargin();
    item.strText.Empty();
    if (IsCellSelected(row, column))
        item.nState |= GVIS_SELECTED;
    if (row < m_nFixedRows)
        item.nState |= GVIS_FIXED | GVIS_FIXEDROW;
    if (column < m_nFixedCols)
        item.nState |= GVIS_FIXED | GVIS_FIXEDCOL;
    if (CCellID(row, column) == m_idCurrentCell)
        item.nState |= GVIS_FOCUSED;

    if (m_pfnCallback) {
        m_pfnCallback(&request, m_lParam);
    } else if (CWnd* owner = notificationTarget()) {
        owner->SendMessage(WM_NOTIFY, request.hdr.idFrom, LPARAM(&request));
    }

    cell.SetState(item.nState);
    cell.SetFormat(item.nFormat);
    cell.SetImage(item.iImage);
    cell.SetBackClr(item.crBkClr);
    cell.SetTextClr(item.crFgClr);
    cell.SetData(item.lParam);
    cell.SetFont(&item.lfFont);
    cell.SetMargin(item.nMargin);
    cell.SetText(item.strText);
    cell.SetGrid(const_cast<CGridCtrl*>(this));
    return &cell;
}

void CGridCtrl::sendCacheHint(const CCellRange& range) const {
    CWnd* owner = notificationTarget();
    if (!GetSafeHwnd() || !owner)
        return;
    GridCacheHint hint;
    hint.hdr = NMHDR{GetSafeHwnd(), UINT_PTR(GetDlgCtrlID()), UINT(GVN_ODCACHEHINT)};
    hint.range = range;
    owner->SendMessage(WM_NOTIFY, hint.hdr.idFrom, LPARAM(&hint));
}

CWnd* CGridCtrl::notificationTarget() const {
    if (!GetSafeHwnd())
        return nullptr;
    HWND owner = ::GetWindow(GetSafeHwnd(), GW_OWNER);
    if (!owner)
        owner = ::GetParent(GetSafeHwnd());
    return owner && ::IsWindow(owner) ? CWnd::FromHandle(owner) : nullptr;
}

LRESULT CGridCtrl::SendMessageToParent(int row, int column, int code) const {
    CWnd* owner = notificationTarget();
    if (!owner)
        return 0;
    GridViewNotify record;
    record.hdr = NMHDR{GetSafeHwnd(), UINT_PTR(GetDlgCtrlID()), UINT(code)};
    record.iRow = row;
    record.iColumn = column;
    return owner->SendMessage(WM_NOTIFY, record.hdr.idFrom, LPARAM(&record));
}
