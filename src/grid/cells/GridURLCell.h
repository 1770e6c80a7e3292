#pragma once
// A cell whose links are coloured and open with the system's handler on a click. It has no editor.

#include "grid/cells/GridCell.h"

class CGridURLCell : public CGridCell {
    DECLARE_DYNCREATE(CGridURLCell)

    CGridURLCell();
    ~CGridURLCell() override;

    BOOL Draw(CDC* dc, int row, int column, CRect rect, BOOL eraseBackground = TRUE) override;
    BOOL Edit(int row, int column, CRect rect, CPoint point, UINT id, UINT firstCharacter) override;
    void OnClick(CPoint point) override;
    BOOL OnSetCursor() override;
    virtual LPCTSTR GetLinkTipText() { return nullptr; }

    void SetAutoLaunchUrl(BOOL launch = TRUE) { m_bLaunchUrl = launch; }
    BOOL GetAutoLaunchUrl() const { return m_bLaunchUrl; }
    /// Whether a word of the text begins with a link prefix.
    static BOOL ContainsUrlPrefix(const CString& text);
    /// The link under a point relative to the cell, in `url`.
    BOOL GetUrlUnderPoint(CPoint& point, CString& url);
    /// What a click opens for `word`, the one judgement of what a link may start: a web, mail or news address with
    /// its scheme (compared without regard to case) and any "url:" before it taken off, or for a file link the
    /// document's path as the system resolves it. Empty when it is not opened: another scheme, a bare path, a folder
    /// or a file that is not a known kind of document.
    static CString addressOf(const CString& word);
    static HCURSOR GetLinkCursor();

private:
    COLORREF m_clrUrl;
    BOOL m_bLaunchUrl = TRUE;
    CRect m_Rect;
};
