#pragma once

#include "base/Export.h"
#include "dialogs/controls/CXHotControl.h"
#include "host/list/VyList.h"
#include "host/list/VyListElement.h"

#include <functional>

class CXFrameExtension;

/// One dialog item that a frame has registered as a hot control.
class VY_API VyHotControl : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyHotControl)

    VyHotControl(CWnd* owner, int controlId, VyExtensionType mode, int first, int second);
    ~VyHotControl() override;

    /// Subclasses the owner's item.
    void init();
    void setTextColour(COLORREF colour) { control.setTextColour(colour); }
    void setBackgroundColour(COLORREF colour) { control.setBackgroundColour(colour); }
    void copyFrom(const RizuriDA::VyListElement* other) override;
    /// The same control id.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    CWnd* owner;
    int controlId;
    CXHotControl control;
    VyExtensionType mode;
    int first;
    int second;
};

/// The hot controls of one frame, dialog or page, and the routing of their messages to a frame extension, written
/// once for all three.
class VY_API VyHotControls {
public:
    VyHotControls(CWnd* owner, bool parametric) : m_owner(owner), m_parametric(parametric) {}
    VyHotControls(const VyHotControls&) = delete;
    VyHotControls& operator=(const VyHotControls&) = delete;
    ~VyHotControls();

    // Each keeps a control registered before under the same id.
    void addHotControl(int id, int first, int second) { add(id, HotPlain, first, second); }
    void addPickEdit(int id, int first, int second) { add(id, HotPickEdit, first, second); }
    void addLongEdit(int id, int first, int second) { add(id, HotLongEdit, first, second); }
    /// Nothing unless parameters are enabled.
    void addParameterEdit(int id, int first, int second);
    /// A plain pick edit unless parameters are enabled.
    void addParameterPickEdit(int id, int first, int second);
    void addSelectionControl(int id, int first) { add(id, HotSelection, first, 0); }
    void setControlColour(int id, COLORREF text, COLORREF background);
    VyHotControl* getFirstHotControl() const;
    VyHotControl* getHotControl(CWnd* owner, int id) const;
    void initAll();

    /// What a pick needs of the frame: the frame extension, whether it runs modally, and how it hides.
    struct Frame {
        CXFrameExtension* extension;
        bool modal;
        std::function<void(bool visible)> show;
    };
    /// A distance or calculator request; 1 when the control took a value.
    LRESULT pickEdit(WPARAM wParam, const Frame& frame);
    /// Runs the variables editor for the request of a parameter edit's menu; 1 when it ran.
    static LRESULT editParameters(WPARAM wParam);
    /// Appends the drawing's variables to the menu of a parameter edit (modes 3 and 4), each under the reference
    /// by which the control can use it; only as many as there are command ids for them. False, so that the control
    /// goes on with its menu.
    bool offerVariables(unsigned mode, CMenu* menu) const;
    /// The user chose a variable of that menu: its reference becomes the control's text. False for other commands.
    bool takeVariable(int id, unsigned command, const CString& text) const;
    /// The colour of a hot control of this owner, or null for the default.
    HBRUSH controlColour(CDC* dc, CWnd* window, unsigned kind);

private:
    void add(int id, VyExtensionType mode, int first, int second);

    CWnd* m_owner;
    bool m_parametric;
    RizuriDA::VyList m_controls;
};

/// The registration operations of a frame or page that keeps its hot controls in `hotControls`, a `VyHotControls`.
#define VY_HOT_CONTROL_REGISTRATION(hotControls)                                                                       \
    void addHotControl(int id, int first, int second) {                                                                \
        hotControls.addHotControl(id, first, second);                                                                  \
    }                                                                                                                  \
    void addPickEdit(int id, int first, int second) {                                                                  \
        hotControls.addPickEdit(id, first, second);                                                                    \
    }                                                                                                                  \
    void addLongEdit(int id, int first, int second) {                                                                  \
        hotControls.addLongEdit(id, first, second);                                                                    \
    }                                                                                                                  \
    void addParameterEdit(int id, int first, int second) {                                                             \
        hotControls.addParameterEdit(id, first, second);                                                               \
    }                                                                                                                  \
    void addParameterPickEdit(int id, int first, int second) {                                                         \
        hotControls.addParameterPickEdit(id, first, second);                                                           \
    }                                                                                                                  \
    void addSelectionControl(int id, int first) {                                                                      \
        hotControls.addSelectionControl(id, first);                                                                    \
    }                                                                                                                  \
    void setControlColour(int id, COLORREF text, COLORREF background) {                                                \
        hotControls.setControlColour(id, text, background);                                                            \
    }                                                                                                                  \
    VyHotControl* getFirstHotControl() const {                                                                         \
        return hotControls.getFirstHotControl();                                                                       \
    }                                                                                                                  \
    VyHotControl* getHotControl(CWnd* owner, int id) const {                                                           \
        return hotControls.getHotControl(owner, id);                                                                   \
    }

/// The variables that a parameter edit's menu offers and the editor that it opens, for a frame or page that keeps its
/// hot controls in `hotControls`.
#define VY_HOT_CONTROL_VARIABLES(hotControls)                                                                          \
    bool contextMenu(int, unsigned mode, CMenu* menu) override {                                                       \
        return hotControls.offerVariables(mode, menu);                                                                 \
    }                                                                                                                  \
    bool contextMenu(int id, unsigned command, CString text) override {                                                \
        return hotControls.takeVariable(id, command, text);                                                            \
    }                                                                                                                  \
    LRESULT OnWbParameterEdit(WPARAM wParam, LPARAM) {                                                                 \
        return VyHotControls::editParameters(wParam);                                                                  \
    }
