#pragma once
// The interface of every cell of a grid. The grid creates cells from a run-time class, so that one grid can mix
// the standard cell, the special cells and the application's own.

#include "grid/GridTypes.h"
#include "platform/core/CObject.h"
#include "platform/gdi/Geometry.h"

class CDC;
class CFont;
class CWnd;
class CGridCtrl;

class VY_API CGridCellBase : public CObject {
    DECLARE_DYNAMIC(CGridCellBase)

    CGridCellBase() = default;
    ~CGridCellBase() override = default;

    virtual void SetText(LPCTSTR text) = 0;
    virtual void SetImage(int image) = 0;
    virtual void SetData(LPARAM data) = 0;
    virtual void SetState(DWORD state) { m_nState = state; }
    virtual void SetFormat(DWORD format) = 0;
    virtual void SetTextClr(COLORREF colour) = 0;
    virtual void SetBackClr(COLORREF colour) = 0;
    virtual void SetFont(const LOGFONT* font) = 0;
    virtual void SetMargin(UINT margin) = 0;
    virtual void SetGrid(CGridCtrl* grid) = 0;
    virtual void SetCoords(int row, int column) = 0;

    /// Never null.
    virtual LPCTSTR GetText() const = 0;
    virtual LPCTSTR GetTipText() const { return GetText(); }
    virtual int GetImage() const = 0;
    virtual LPARAM GetData() const = 0;
    virtual DWORD GetState() const { return m_nState; }
    virtual DWORD GetFormat() const = 0;
    virtual COLORREF GetTextClr() const = 0;
    virtual COLORREF GetBackClr() const = 0;
    virtual LOGFONT* GetFont() const = 0;
    /// Good only until the next call for another cell: select it at once.
    virtual CFont* GetFontObject() const = 0;
    virtual CGridCtrl* GetGrid() const = 0;
    virtual CWnd* GetEditWnd() const = 0;
    virtual UINT GetMargin() const = 0;
    /// The grid's default cell for this cell's kind; null without a grid.
    virtual CGridCellBase* GetDefaultCell() const;

    virtual BOOL IsDefaultFont() const = 0;
    virtual BOOL IsEditing() const = 0;
    virtual BOOL IsFocused() const { return (GetState() & GVIS_FOCUSED) != 0; }
    virtual BOOL IsFixed() const { return (GetState() & GVIS_FIXED) != 0; }
    virtual BOOL IsFixedCol() const { return (GetState() & GVIS_FIXEDCOL) != 0; }
    virtual BOOL IsFixedRow() const { return (GetState() & GVIS_FIXEDROW) != 0; }
    virtual BOOL IsSelected() const { return (GetState() & GVIS_SELECTED) != 0; }
    virtual BOOL IsReadOnly() const { return (GetState() & GVIS_READONLY) != 0; }
    virtual BOOL IsModified() const { return (GetState() & GVIS_MODIFIED) != 0; }
    virtual BOOL IsDropHighlighted() const { return (GetState() & GVIS_DROPHILITED) != 0; }

    /// Carries another cell's content over through the getters and setters, so that it works across classes.
    virtual CGridCellBase& operator=(const CGridCellBase& other);
    virtual void Reset() { m_nState = 0; }

    virtual BOOL Draw(CDC* dc, int row, int column, CRect rect, BOOL eraseBackground = TRUE);
    virtual BOOL GetTextRect(LPRECT rect);
    virtual BOOL GetTipTextRect(LPRECT rect) { return GetTextRect(rect); }
    /// Includes the margins. Without a device context one of the grid window is taken.
    virtual CSize GetTextExtent(LPCTSTR text, CDC* dc = nullptr);
    virtual CSize GetCellExtent(CDC* dc);

    virtual BOOL Edit(int row, int column, CRect rect, CPoint point, UINT id, UINT firstCharacter);
    virtual BOOL ValidateEdit(LPCTSTR) { return TRUE; }
    virtual void EndEdit() {}

    virtual BOOL PrintCell(CDC* dc, int row, int column, CRect rect);

    /// Called once the in-place editor has gone.
    virtual void OnEndEdit() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseLeave() {}
    virtual void OnClick(CPoint) {}
    virtual void OnClickDown(CPoint) {}
    virtual void OnRClick(CPoint) {}
    virtual void OnDblClick(CPoint) {}
    virtual BOOL OnSetCursor();

    /// The grid's answer, or 0 without a grid.
    LRESULT SendMessageToParent(int row, int column, int code);

protected:
    CGridCellBase(const CGridCellBase&) = default;

    /// The size of the cell's image in the grid's image list, when it has one.
    bool imageSize(CSize& size) const;

    DWORD m_nState = 0;
};
