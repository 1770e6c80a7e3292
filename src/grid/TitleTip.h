#pragma once
// A pop-up that shows the whole text of a cell over the cell when it does not fit. It hides when the mouse
// leaves the cell, on a button or key press (which it passes on), and by itself after a short delay.

#include "base/Export.h"
#include "platform/windows/CWnd.h"

class CTitleTip;

/// What an auto-hide worker needs: how long to wait and which tip to hide.
struct TitleTipHideRequest {
    int delay;
    CTitleTip* tip;
};

class VY_API CTitleTip : public CWnd {
    DECLARE_MESSAGE_MAP()

public:
    CTitleTip();
    ~CTitleTip() override;

    virtual BOOL Create(CWnd* parent);
    bool DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;

    void SetParentWnd(CWnd* parent) { m_pParentWnd = parent; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }
    /// Shows the tip when the text does not fit the title rectangle; rectangles in the parent's client coordinates.
    void Show(CRect titleRect, LPCTSTR text, int xOffset = 0, LPRECT hoverRect = nullptr, const LOGFONT* font = nullptr,
              COLORREF textColour = CLR_DEFAULT, COLORREF backColour = CLR_DEFAULT);
    void Hide();
    int GetAutoHideDelay() const { return m_hideRequest.delay; }
    /// Below 1 no worker is started.
    void SetAutoHideDelay(int milliseconds) { m_hideRequest.delay = milliseconds; }

    /// Whether a worker may still post to `tip`; for the workers and tests.
    static bool isRegistered(const CTitleTip* tip);

protected:
    void OnMouseMove(UINT flags, CPoint point);
    LRESULT OnHideRequest(WPARAM, LPARAM);

private:
    void StartAutoHide();
    static DWORD WINAPI TitleTipAutoHideProc(void* request);

    CWnd* m_pParentWnd = nullptr;
    CRect m_rectHover;
    DWORD m_dwLastLButtonDown = 0xFFFFFFFF;
    DWORD m_dwDblClickMsecs;
    BOOL m_bCreated = FALSE;
    TitleTipHideRequest m_hideRequest{500, this};
};
