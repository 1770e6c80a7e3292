#pragma once
// The standard cell of a grid, the default cells that give each kind of cell its defaults, and the cell with its
// own tool-tip settings.

#include "grid/cells/GridCellBase.h"
#include "platform/gdi/CGdiObject.h"

#include <memory>

class CWnd;

class VY_API CGridCell : public CGridCellBase {
    DECLARE_DYNCREATE(CGridCell)

    CGridCell();
    CGridCell(const CGridCell& other);
    ~CGridCell() override;
    CGridCell& operator=(const CGridCell& other);
    using CGridCellBase::operator=;

    void SetText(LPCTSTR text) override { m_strText = text; }
    void SetImage(int image) override { m_nImage = image; }
    void SetData(LPARAM data) override { m_lParam = data; }
    void SetFormat(DWORD format) override { m_nFormat = format; }
    void SetTextClr(COLORREF colour) override { m_crFgClr = colour; }
    void SetBackClr(COLORREF colour) override { m_crBkClr = colour; }
    /// Null returns the cell to the default font.
    void SetFont(const LOGFONT* font) override;
    void SetMargin(UINT margin) override { m_nMargin = margin; }
    void SetGrid(CGridCtrl* grid) override { m_pGrid = grid; }
    void SetCoords(int, int) override {}

    LPCTSTR GetText() const override { return m_strText.GetString(); }
    int GetImage() const override { return m_nImage; }
    LPARAM GetData() const override { return m_lParam; }
    DWORD GetFormat() const override;
    COLORREF GetTextClr() const override { return m_crFgClr; }
    COLORREF GetBackClr() const override { return m_crBkClr; }
    LOGFONT* GetFont() const override;
    CFont* GetFontObject() const override;
    CGridCtrl* GetGrid() const override { return m_pGrid; }
    CWnd* GetEditWnd() const override { return m_pEditWnd; }
    UINT GetMargin() const override;

    BOOL IsDefaultFont() const override { return m_plfFont == nullptr; }
    BOOL IsEditing() const override { return m_bEditing; }

    void Reset() override;
    BOOL Edit(int row, int column, CRect rect, CPoint point, UINT id, UINT firstCharacter) override;
    void EndEdit() override;
    void OnEndEdit() override;

protected:
    /// Marks the cell as editing with `editor` as its open editor window.
    void beginEditing(CWnd* editor) {
        m_bEditing = TRUE;
        m_pEditWnd = editor;
    }
    /// Takes the editor that `Edit` made as the open one. An editor whose window could not be made owns nothing that
    /// would delete it and never reports an end: it is deleted, and the cell is not editing. Answers whether it is.
    BOOL keepEditor(CWnd* editor);

    CString m_strText;
    LPARAM m_lParam = 0;
    int m_nImage = -1;
    DWORD m_nFormat = 0xFFFFFFFF;
    COLORREF m_crFgClr = CLR_DEFAULT;
    COLORREF m_crBkClr = CLR_DEFAULT;
    LOGFONT* m_plfFont = nullptr;
    UINT m_nMargin = 0xFFFFFFFF;
    BOOL m_bEditing = FALSE;
    CGridCtrl* m_pGrid = nullptr;
    CWnd* m_pEditWnd = nullptr;
};

/// The template of one kind of cell of a grid: its defaults, and the default column width and row height.
class VY_API CGridDefaultCell : public CGridCell {
    DECLARE_DYNAMIC(CGridDefaultCell)

    CGridDefaultCell();
    ~CGridDefaultCell() override;

    virtual DWORD GetStyle() const { return m_dwStyle; }
    virtual void SetStyle(DWORD style) { m_dwStyle = style; }
    virtual int GetWidth() const { return m_Size.cx; }
    virtual int GetHeight() const { return m_Size.cy; }
    virtual void SetWidth(int width) { m_Size.cx = width; }
    virtual void SetHeight(int height) { m_Size.cy = height; }

    void SetData(LPARAM) override {}
    void SetState(DWORD) override {}
    DWORD GetState() const override { return CGridCell::GetState() | GVIS_READONLY; }
    void SetCoords(int, int) override {}
    /// Also measures the cell's margin and size in the new font.
    void SetFont(const LOGFONT* font) override;
    LOGFONT* GetFont() const override { return m_plfFont; }
    CFont* GetFontObject() const override;

protected:
    CSize m_Size{30, 10};
    CFont m_Font;
    DWORD m_dwStyle = 0;
};

/// A cell with a tip text of its own, which the application keeps alive as long as the cell.
class VY_API CCustomGridCell : public CGridCell {
    DECLARE_DYNCREATE(CCustomGridCell)

    CCustomGridCell() = default;
    CCustomGridCell(const CCustomGridCell& other) = default;
    CCustomGridCell& operator=(const CCustomGridCell& other);
    CCustomGridCell& operator=(CCustomGridCell&& other) noexcept {
        return *this = static_cast<const CCustomGridCell&>(other);
    }
    using CGridCell::operator=;

    LPCTSTR GetTipText() const override { return m_szTipText; }
    void SetTipText(LPCTSTR text) { m_szTipText = text; }
    int GetTooltipDelay() const { return m_nTooltipDelay; }
    void SetTooltipDelay(int delay) { m_nTooltipDelay = delay; }
    int GetTooltipDisplayPeriod() const { return m_nTooltipDisplayPeriod; }
    void SetTooltipDisplayPeriod(int period) { m_nTooltipDisplayPeriod = period; }

private:
    LPCTSTR m_szTipText = L"";
    int m_nTooltipDelay = -1;
    int m_nTooltipDisplayPeriod = -1;
};
