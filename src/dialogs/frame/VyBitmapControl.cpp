#include "dialogs/frame/VyBitmapControl.h"

#include "dialogs/monitor/BitmapFile.h"
#include "host/drawing/WorkingDrawing.h"
#include "host/kernel/FileQueries.h"
#include "host/services/HostFrame.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"

namespace {

enum : int { MissingPictureText = 1152, ReportMissingFilesLevel = 1 };

} // namespace

VyBitmapControl::VyBitmapControl(CWnd* parent, int controlId, CString file, int fixedWidth, int fixedHeight,
                                 double ratio, bool transparent, bool framed, int index)
    : parent(parent), controlId(controlId), file(std::move(file)), transparent(transparent), framed(framed),
      fixedWidth(fixedWidth), fixedHeight(fixedHeight), ratio(ratio), index(index) {
    loadBitmap(this->file);
}

VyBitmapControl::VyBitmapControl(CString file, int fixedWidth, int fixedHeight)
    : VyBitmapControl(nullptr, 0, std::move(file), fixedWidth, fixedHeight, 0, false, false, 0) {}

VyBitmapControl::~VyBitmapControl() {
    destroy();
}

void VyBitmapControl::copyFrom(const RizuriDA::VyListElement* other) {
    const VyBitmapControl* control = cast_c(other);
    if (!control || control == this)
        return;
    controlId = control->controlId;
    file = control->file;
    parent = control->parent;
    fixedWidth = control->fixedWidth;
    fixedHeight = control->fixedHeight;
    ratio = control->ratio;
    transparent = control->transparent;
    framed = control->framed;
    index = control->index;
}

bool VyBitmapControl::isEqualTo(const RizuriDA::VyListElement* other) const {
    const VyBitmapControl* control = cast_c(other);
    return control && (control->controlId == controlId || control->index == index);
}

void VyBitmapControl::setBitmap(std::unique_ptr<CBitmap> bitmap) {
    if (m_bitmap) {
        // The monitor must not paint a bitmap that is gone.
        m_monitor.setBackgroundBitmap(CString(), false);
        m_bitmap.reset();
        m_widthToHeight = m_heightToWidth = 1.0;
    }
    m_bitmap = std::move(bitmap);
    if (!m_bitmap)
        return;
    BITMAP description{};
    m_bitmap->GetObject(sizeof description, &description);
    if (description.bmWidth > 0 && description.bmHeight > 0) {
        m_widthToHeight = static_cast<double>(description.bmWidth) / description.bmHeight;
        m_heightToWidth = static_cast<double>(description.bmHeight) / description.bmWidth;
    }
}

bool VyBitmapControl::loadBitmap(const CString& name) {
    setBitmap(foldedCase(name).Find(L".bmp") >= 0 ? loadBitmapFile(name) : nullptr);
    if (m_bitmap)
        return true;
    if (_VyGlobal->getDebugLevel() == ReportMissingFilesLevel && !RizuriDA::exist_file(name))
        RizuriDA::vyCAL_printf(RizuriDA::resourceFileDllString(MissingPictureText), name.GetString());
    return false;
}

void VyBitmapControl::getSize(int available, int& width, int& height) const {
    const bool useRatio = ratio > RizuriDA::getDimensionTol(1e-6);
    const double widthOverHeight = useRatio ? ratio : m_widthToHeight;
    const double heightOverWidth = useRatio ? ratio : m_heightToWidth;
    if (fixedWidth <= 0 && fixedHeight <= 0) {
        height = available;
        width = static_cast<int>(available * widthOverHeight);
    } else if (fixedWidth > 0 && fixedHeight > 0) {
        const bool cut = fixedHeight > available;
        height = cut ? available : fixedHeight;
        width = cut ? static_cast<int>(static_cast<double>(fixedWidth) / fixedHeight * available) : fixedWidth;
    } else if (fixedWidth <= 0) {
        height = std::min(available, fixedHeight);
        width = static_cast<int>(height * widthOverHeight);
    } else {
        const double h0 = fixedWidth * heightOverWidth;
        const bool cut = h0 > available;
        height = cut ? available : static_cast<int>(h0);
        width = cut ? static_cast<int>(fixedWidth / h0 * available) : fixedWidth;
    }
}

bool VyBitmapControl::getSize(CRect& rect) const {
    if (!m_window || !m_window->GetSafeHwnd())
        return false;
    m_window->GetWindowRect(rect);
    return true;
}

void VyBitmapControl::create(CRect rect) {
    destroy();
    auto window = std::make_unique<CStatic>();
    if (!parent || !window->Create(L"", WS_CHILD | (framed ? SS_BLACKFRAME : SS_SIMPLE), rect, parent,
                                   static_cast<UINT>(controlId)))
        return;
    m_window = std::move(window);
    m_monitor.linkTo(parent, controlId);
    if (m_bitmap) {
        m_monitor.setTransparency(transparent);
        m_monitor.setBackgroundBitmap(m_bitmap.get(), true);
    } else {
        m_monitor.setBackgroundBitmap(CString(), false);
    }
    m_window->ShowWindow(SW_SHOW);
}

void VyBitmapControl::destroy() {
    if (m_window && m_window->GetSafeHwnd())
        m_window->DestroyWindow();
    m_window.reset();
}

void VyBitmapControl::draw(CPaintDC& dc) {
    if (m_window)
        m_monitor.draw(dc);
}

bool VyBitmapControl::hitTest(CPoint point, int& objectId, int& symbolId) const {
    return m_window && m_monitor.hitTest(point, objectId, symbolId);
}
