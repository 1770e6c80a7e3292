#pragma once

#include "base/Export.h"
#include "platform/windows/CWnd.h"

#include <map>
#include <memory>

/// What a hot control offers beyond the edit commands.
enum VyExtensionType : int {
    HotPlain = 0,
    HotPickEdit = 1,
    HotLongEdit = 2,
    HotParameterEdit = 3,
    HotParameterPickEdit = 4,
    HotColourOnly = 5,
    HotSelection = 6,
};

/// Sent to the owner when a hot control gets the focus (in selection mode also when its selection changes).
inline constexpr UINT WM_HOTCONTROL_FOCUS = WM_USER + 1000;
/// Sent to the owner when the user chose to pick a distance, a planar distance or to run the calculator.
inline constexpr UINT WM_HOTCONTROL_ACTION = WM_USER + 1001;
/// Sent to the owner when the user chose the parameter-variable editor.
inline constexpr UINT WM_HOTCONTROL_PARAMETER = WM_USER + 1002;

enum HotControlCommand : UINT {
    HotSelectAll = 2028,
    HotParameter = 2029,
    HotPickDistance = 2030,
    HotPickPlanarDistance = 2031,
    HotCalculator = 2032,
};

/// The subclass of an edit, combo-box or list-box item that offers a context menu of edit commands and, by its
/// mode, picks, the calculator and parameter variables; it reports its focus to its owner and colours itself.
class VY_API CXHotControl : public CWnd {
public:
    CXHotControl();
    ~CXHotControl() override;

    /// Subclasses the owner's item.
    void init(unsigned id, CWnd* owner);
    void setMode(VyExtensionType mode, int firstAction, int secondAction);
    void setTextColour(COLORREF colour) { m_textColour = colour; }
    void setBackgroundColour(COLORREF colour) { m_backgroundColour = colour; }
    VyExtensionType getMode() const { return m_mode; }

    /// The colour answer, also for owners that ask for their hot controls. The brushes stay the control's.
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, unsigned kind);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnLButtonDblClk(UINT keys, CPoint point);
    void OnKillFocus(CWnd* next);
    void OnSetFocus(CWnd* previous);
    void OnRButtonUp(UINT keys, CPoint point);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    BOOL OnSelchange();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void reportFocus();
    int id() const { return GetDlgCtrlID(); }
    HBRUSH brushOf(COLORREF colour);

    CWnd* m_owner = nullptr;
    std::unique_ptr<CMenu> m_contextMenu;
    VyExtensionType m_mode = HotPlain;
    COLORREF m_textColour = static_cast<COLORREF>(-1);
    COLORREF m_backgroundColour = static_cast<COLORREF>(-1);
    int m_firstAction = 0;
    int m_secondAction = 0;
    int m_addedWidth = 0;
    int m_addedHeight = 0;
    HBRUSH m_lastBrush = nullptr;
    bool m_colourGuard = false;
    std::map<COLORREF, CBrush> m_brushes; ///< one for each colour answered, released with the control
};
