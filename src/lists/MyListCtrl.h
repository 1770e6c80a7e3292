#pragma once
// A report list that follows its current row under the mouse and the keyboard and calls the owner back.

#include "base/Export.h"
#include "platform/windows/CommonControls.h"

class VY_API MyListCtrl : public CListCtrl {
public:
    MyListCtrl();
    ~MyListCtrl() override;

    int m_currentRow = -1;
    /// Set by the owner: the bound of keyboard moves.
    int m_rowCount = 0;
    void (*m_selectCallback)(int row) = nullptr;
    void (*m_activateCallback)(int row) = nullptr;

    /// Mode 0 calls the select callback, mode 1 the activate callback, others nothing. Answers the current row.
    int SetCurSel(int row, int mode);

protected:
    bool PreCreateWindow(CREATESTRUCTW& create) override;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
