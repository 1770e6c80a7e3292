// Sorting the non-fixed rows by one column.

#include "grid/GridCtrl.h"

int CALLBACK CGridCtrl::pfnCellTextCompare(LPARAM first, LPARAM second, LPARAM) {
    const auto* a = reinterpret_cast<const CGridCellBase*>(first);
    const auto* b = reinterpret_cast<const CGridCellBase*>(second);
    if (!a || !b)
        return 0;
    const wchar_t* x = a->GetText();
    const wchar_t* y = b->GetText();
    for (;; ++x, ++y) {
        const auto unitX = static_cast<uint16_t>(*x), unitY = static_cast<uint16_t>(*y);
        if (unitX != unitY)
            return unitX < unitY ? -1 : 1;
        if (!unitX)
            return 0;
    }
}

int CALLBACK CGridCtrl::pfnCellNumericCompare(LPARAM first, LPARAM second, LPARAM) {
    const auto* a = reinterpret_cast<const CGridCellBase*>(first);
    const auto* b = reinterpret_cast<const CGridCellBase*>(second);
    if (!a || !b)
        return 0;
    // A 32-bit long, as the stored numbers have always been read.
    const int32_t x = int32_t(wcstol(a->GetText(), nullptr, 10));
    const int32_t y = int32_t(wcstol(b->GetText(), nullptr, 10));
    return x < y ? -1 : x > y ? 1 : 0;
}

BOOL CGridCtrl::SortTextItems(int column, BOOL ascending, LPARAM data) {
    return SortItems(pfnCellTextCompare, column, ascending, data);
}

BOOL CGridCtrl::SortItems(int column, BOOL ascending, LPARAM data) {
    return SortItems(m_pfnCompare ? m_pfnCompare : pfnCellTextCompare, column, ascending, data);
}

BOOL CGridCtrl::SortItems(PFNLVCOMPARE compare, int column, BOOL ascending, LPARAM data) {
    EndEditing(); // an open editor would report into a cell that has moved
    SetSortColumn(column);
    m_bAscending = ascending;
    ResetSelectedRange();
    SetFocusCell(-1, -1);
    return SortItems(compare, column, ascending, data, m_nFixedRows, -1);
}

void CGridCtrl::swapRows(int a, int b) {
    for (int column = 0; column < m_nCols; ++column) {
        CGridCellBase* cell = GetCell(a, column);
        SetCell(a, column, GetCell(b, column));
        SetCell(b, column, cell);
    }
    m_rows.swap(a, b);
}

BOOL CGridCtrl::SortItems(PFNLVCOMPARE compare, int column, BOOL ascending, LPARAM data, int low, int high) {
    if (column >= m_nCols)
        return FALSE;
    if (high == -1)
        high = m_nRows - 1;
    if (high <= low)
        return FALSE;
    const auto order = [&](CGridCellBase* a, CGridCellBase* b) { return compare(LPARAM(a), LPARAM(b), data); };
    // The partitions are disjoint, so sorting the smaller one first and the larger one in this loop gives the
    // same order as sorting them one after the other, while the depth stays below the logarithm of the rows.
    while (high > low) {
        CGridCellBase* pivot = GetCell((low + high) / 2, column);
        int lo = low, hi = high;
        while (lo <= hi) {
            if (ascending) {
                while (lo < high && order(GetCell(lo, column), pivot) < 0)
                    ++lo;
                while (hi > low && order(GetCell(hi, column), pivot) > 0)
                    --hi;
            } else {
                while (lo < high && order(GetCell(lo, column), pivot) > 0)
                    ++lo;
                while (hi > low && order(GetCell(hi, column), pivot) < 0)
                    --hi;
            }
            if (hi < lo)
                break;
            if (order(GetCell(lo, column), GetCell(hi, column)) != 0)
                swapRows(lo, hi);
            ++lo;
            --hi;
        }
        if (hi - low < high - lo) {
            if (low < hi)
                SortItems(compare, column, ascending, data, low, hi);
            low = lo;
        } else {
            if (lo < high)
                SortItems(compare, column, ascending, data, lo, high);
            high = hi;
        }
    }
    return TRUE;
}

void CGridCtrl::SetSortColumn(int column) {
    if (m_nSortColumn >= 0)
        InvalidateCellRect(0, m_nSortColumn);
    m_nSortColumn = column;
    if (column >= 0)
        InvalidateCellRect(0, column);
}
