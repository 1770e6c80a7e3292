#include "dialogs/frame/VyHotControl.h"

#include "dialogs/CXDialogDisplay.h"
#include "dialogs/frame/CXFrameExtension.h"
#include "host/services/NumberTexts.h"

VyHotControl::VyHotControl(CWnd* owner, int controlId, VyExtensionType mode, int first, int second)
    : owner(owner), controlId(controlId), mode(mode), first(first), second(second) {}

VyHotControl::~VyHotControl() = default;

void VyHotControl::init() {
    control.setMode(mode, first, second);
    control.init(static_cast<unsigned>(controlId), owner);
}

void VyHotControl::copyFrom(const RizuriDA::VyListElement* other) {
    const VyHotControl* hot = cast_c(other);
    if (!hot || hot == this)
        return;
    controlId = hot->controlId;
    owner = hot->owner;
    first = hot->first;
    second = hot->second;
    mode = hot->mode;
}

bool VyHotControl::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyHotControl* hot = cast_c(other);
    return hot && hot->controlId == controlId;
}

VyHotControls::~VyHotControls() {
    m_controls.clear(true);
}

void VyHotControls::add(int id, VyExtensionType mode, int first, int second) {
    auto hot = std::make_unique<VyHotControl>(m_owner, id, mode, first, second);
    if (!m_controls.hasEqualElement(hot.get()))
        m_controls.append(std::move(hot));
}

void VyHotControls::addParameterEdit(int id, int first, int second) {
    if (m_parametric)
        add(id, HotParameterEdit, first, second);
}

void VyHotControls::addParameterPickEdit(int id, int first, int second) {
    add(id, m_parametric ? HotParameterPickEdit : HotPickEdit, first, second);
}

void VyHotControls::setControlColour(int id, COLORREF text, COLORREF background) {
    VyHotControl* hot = getHotControl(m_owner, id);
    if (!hot)
        hot = m_controls.append(std::make_unique<VyHotControl>(m_owner, id, HotColourOnly, 0, 0));
    hot->setTextColour(text);
    hot->setBackgroundColour(background);
}

VyHotControl* VyHotControls::getFirstHotControl() const {
    return VyHotControl::cast(m_controls.getFirstElement());
}

VyHotControl* VyHotControls::getHotControl(CWnd* owner, int id) const {
    for (VyHotControl* hot : m_controls.all<VyHotControl>()) {
        if (hot->owner == owner && hot->controlId == id)
            return hot;
    }
    return nullptr;
}

void VyHotControls::initAll() {
    for (VyHotControl* hot : m_controls.all<VyHotControl>()) {
        if (!hot->control.GetSafeHwnd())
            hot->init();
    }
}

LRESULT VyHotControls::pickEdit(WPARAM wParam, const Frame& frame) {
    if (wParam == 0 || !frame.extension || !m_owner)
        return 0;
    const int id = HIWORD(wParam);
    const UINT code = LOWORD(wParam);
    CWnd* item = m_owner->GetDlgItem(id);
    double value = 0.0;
    bool taken = false;
    if (code == HotCalculator) {
        // Without the control there is nothing to calculate with.
        if (!item)
            return 0;
        CString text;
        item->GetWindowText(text);
        value = RizuriDA::vy_atof(text);
        CRect rect;
        item->GetWindowRect(rect);
        taken = frame.extension->frameCalculator(rect.left, rect.bottom, value);
    } else if (code == HotPickDistance || code == HotPickPlanarDistance) {
        if (frame.modal)
            return 0;
        frame.show(false);
        taken = frame.extension->frameDistance(value, code == HotPickPlanarDistance);
        frame.show(true);
    }
    if (!taken || !item)
        return 0;
    CXDialogDisplay display;
    display.setWnd(m_owner);
    display.setLength(id, value);
    return 1;
}

HBRUSH VyHotControls::controlColour(CDC* dc, CWnd* window, unsigned kind) {
    if (!window || window == m_owner)
        return nullptr;
    for (VyHotControl* hot : m_controls.all<VyHotControl>()) {
        if (hot->control.GetSafeHwnd() == window->GetSafeHwnd())
            return hot->control.OnCtlColor(dc, window, kind);
    }
    return nullptr;
}
