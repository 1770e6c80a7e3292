// The monitor's content, its mapping from drawing units to the item and the paint.

#include "dialogs/monitor/VyMonitorControl.h"

#include "dialogs/monitor/MonitorCoordinates.h"
#include "host/services/Vy_Global.h"
#include "platform/windows/CWnd.h"

using RizuriDA::VyCALGePoint2d;

namespace {

// The extents before anything grew them.
constexpr int NoExtent = 10'000'000;
constexpr int LabelWeight = 550;
constexpr int LabelHeightPerSize = 3;

int64_t absolute(int64_t value) {
    return value < 0 ? -value : value;
}

COLORREF colourOf(const int (&rgb)[3]) {
    return RGB(rgb[0], rgb[1], rgb[2]);
}

} // namespace

VyMonitorControl::VyMonitorControl() {
    applyHostColours();
    clear();
}

// The index goes first, since it holds bare pointers to objects that m_objects.clear(true)
// deletes.
VyMonitorControl::~VyMonitorControl() {
    releaseBitmap();
    m_objectsById.clear();
    m_objects.clear(true);
    deleteDrawingPens();
}

void VyMonitorControl::linkTo(CWnd* parent, int itemId) {
    m_parent = parent;
    m_itemId = itemId;
}

void VyMonitorControl::setPaintArea(int percent) {
    m_paintArea = percent;
}

void VyMonitorControl::setPreScale(int factor) {
    m_preScale = factor;
}

CPoint VyMonitorControl::scaled(VyCALGePoint2d point) const {
    return {monitor::truncateToInt(point.x * m_preScale), monitor::truncateToInt(point.y * m_preScale)};
}

VyMonitorObjectEntry* VyMonitorControl::findObject(int id) const {
    const auto found = m_objectsById.find(id);
    return found == m_objectsById.end() ? nullptr : found->second;
}

// Expects y up, so bottom feeds the minimum and top the maximum. Given as left, top, right,
// bottom, the rectangles (0, 100, 200, 0) and (-50, 40, 10, 20) leave x from -50 to 200 and y from
// 0 to 100.
void VyMonitorControl::growExtents(int left, int top, int right, int bottom) {
    // The first content replaces the empty extents, so that content far out is not measured against them.
    if (!m_hasExtents) {
        m_extents = {right, top, left, bottom};
        m_hasExtents = true;
        return;
    }
    m_extents.minimumX = std::min(m_extents.minimumX, left);
    m_extents.minimumY = std::min(m_extents.minimumY, bottom);
    m_extents.maximumX = std::max(m_extents.maximumX, right);
    m_extents.maximumY = std::max(m_extents.maximumY, top);
}

// Content.

void VyMonitorControl::addObject(int id, CRect rect) {
    addObject(id, rect, 0, 0, 0);
}

void VyMonitorControl::addObject(int id, CRect rect, int colourIndex, int penStyle, int penWidth) {
    if (findObject(id))
        return;
    auto object = std::make_unique<VyMonitorObjectEntry>(this, colourIndex, penStyle, penWidth);
    object->id = id;
    object->rectangle = rect;
    // The index takes the address before the move below empties the pointer. From then on the list
    // owns the object and the index only borrows it.
    m_objectsById.emplace(id, object.get());
    m_objects.append(std::move(object));
    growExtents(rect.left, rect.top, rect.right, rect.bottom);
}

void VyMonitorControl::addObject(int id, VyCALGePoint2d lowerLeft, VyCALGePoint2d upperRight) {
    addObject(id, lowerLeft, upperRight, 0, 0, 0);
}

void VyMonitorControl::addObject(int id, VyCALGePoint2d lowerLeft, VyCALGePoint2d upperRight, int colourIndex,
                                 int penStyle, int penWidth) {
    const CPoint low = scaled(lowerLeft);
    const CPoint high = scaled(upperRight);
    addObject(id, CRect(low.x, high.y, high.x, low.y), colourIndex, penStyle, penWidth);
}

void VyMonitorControl::addLine(int objectId, int lineId, CPoint start, CPoint end) {
    if (VyMonitorObjectEntry* const object = findObject(objectId)) {
        auto line = std::make_unique<VyMonitorLineEntry>(start, end);
        line->id = lineId;
        object->addDrawEntry(std::move(line));
    }
}

void VyMonitorControl::addLine(int objectId, int lineId, VyCALGePoint2d start, VyCALGePoint2d end) {
    addLine(objectId, lineId, scaled(start), scaled(end));
}

void VyMonitorControl::addArc(int objectId, int arcId, CPoint start, CPoint centre, CPoint end) {
    if (VyMonitorObjectEntry* const object = findObject(objectId)) {
        // The entry takes start, end, centre, while this method takes start, centre, end. All
        // three are points, so the compiler would not notice a swap.
        auto arc = std::make_unique<VyMonitorArcEntry>(start, end, centre);
        arc->id = arcId;
        object->addDrawEntry(std::move(arc));
    }
}

void VyMonitorControl::addArc(int objectId, int arcId, VyCALGePoint2d start, VyCALGePoint2d centre,
                              VyCALGePoint2d end) {
    addArc(objectId, arcId, scaled(start), scaled(centre), scaled(end));
}

void VyMonitorControl::addSymbol(int objectId, int symbolId, CPoint point, int size) {
    if (VyMonitorObjectEntry* const object = findObject(objectId)) {
        auto symbol = std::make_unique<VyMonitorSymbolEntry>();
        symbol->id = symbolId;
        symbol->point = point;
        symbol->size = size;
        object->addSymbol(std::move(symbol));
    }
}

void VyMonitorControl::addSymbol(int objectId, int symbolId, VyCALGePoint2d point, int size) {
    addSymbol(objectId, symbolId, scaled(point), size);
}

void VyMonitorControl::addReference(CPoint point, int radius) {
    m_referencePoint = point;
    m_referenceRadius = radius;
    growExtents(point.x, point.y, point.x, point.y);
}

void VyMonitorControl::addReference(VyCALGePoint2d point, int radius) {
    addReference(scaled(point), radius);
}

void VyMonitorControl::clear() {
    m_objectsById.clear();
    m_objects.clear(true);
    // Maximum below minimum marks the state without content. A paint of it still works: the span
    // of -20,000,000 is used by its absolute value and the centre comes out as 0.
    m_extents = {-NoExtent, -NoExtent, NoExtent, NoExtent};
    m_hasExtents = false;
    resetSelection();
    refresh();
}

bool VyMonitorControl::getObject(int id, CRect& rect) const {
    const VyMonitorObjectEntry* const object = findObject(id);
    if (object)
        rect = object->rectangle;
    return object != nullptr;
}

void VyMonitorControl::refresh() {
    if (!m_parent || !m_parent->m_hWnd)
        return;
    const HWND item = m_parent->GetDlgItemHandle(m_itemId);
    if (!item)
        return;
    CRect area;
    ::GetWindowRect(item, &area);
    m_parent->ScreenToClient(&area);
    m_parent->InvalidateRect(&area, true);
}

// Pens and lengths.

int VyMonitorControl::logicalLength(CDC& dc, int pixels) const {
    // As the context converts a size from device to logical units, rounded.
    SIZE window{}, viewport{};
    ::GetWindowExtEx(dc, &window);
    ::GetViewportExtEx(dc, &viewport);
    // MM_ISOTROPIC gives both axes the same scale, so the x extents serve for y as well. With a
    // window extent of 500 and a viewport extent of 200, 3 pixels are 1500 / 200 = 7.5, rounded to
    // 8 units.
    const int64_t numerator = int64_t{pixels} * absolute(window.cx);
    const int64_t denominator = std::max<int64_t>(1, absolute(viewport.cx));
    const int64_t rounded = (absolute(numerator) + denominator / 2) / denominator;
    return monitor::clampToInt(numerator < 0 ? -rounded : rounded);
}

// CreatePen takes its width in logical units, so the pixel width is converted with the scale that
// the context has at this moment. A width that comes out as 0 still draws, since GDI makes such a
// pen one pixel wide.
std::unique_ptr<CPen> VyMonitorControl::makePen(const PenSpecification& pen, CDC& dc) const {
    auto made = std::make_unique<CPen>();
    made->CreatePen(pen.style, logicalLength(dc, pen.width), RGB(pen.red, pen.green, pen.blue));
    return made;
}

// Must run after the mapping for the content is set, as the widths depend on it. The raw pointers
// own the pens until deleteDrawingPens; deleting first keeps a repeated call from leaking them.
void VyMonitorControl::createDrawingPens(CPaintDC* dc) {
    deleteDrawingPens();
    m_objectPen = makePen(m_objectSpec, *dc).release();
    m_highlightPen = makePen(m_highlightSpec, *dc).release();
    m_objectMarkPen = makePen(m_objectMarkSpec, *dc).release();
    m_symbolPen = makePen(m_symbolSpec, *dc).release();
    m_symbolMarkPen = makePen(m_symbolMarkSpec, *dc).release();
    m_referencePen = makePen(m_referenceSpec, *dc).release();
}

// No pen may still be selected in a context here, because GDI does not delete a selected object.
// The nulls allow a second call, as when the destructor follows a paint.
void VyMonitorControl::deleteDrawingPens() {
    for (CPen** pen :
         {&m_objectPen, &m_highlightPen, &m_objectMarkPen, &m_symbolPen, &m_symbolMarkPen, &m_referencePen}) {
        delete *pen;
        *pen = nullptr;
    }
}

// Compares addresses, so m_selectedPen must be reset when the context or the pens change: a new
// pen may get the address of a deleted one. A null pen leaves the current one selected.
void VyMonitorControl::selectPen(CDC& dc, CPen* pen) {
    // Long lists of lines mostly keep one pen.
    if (pen && pen != m_selectedPen) {
        dc.SelectObject(pen);
        m_selectedPen = pen;
    }
}

// The paint.

void VyMonitorControl::draw() {
    if (!m_parent)
        return;
    CPaintDC dc(m_parent);
    draw(dc);
}

// Paints in two mappings. The background comes first, at one unit per pixel with y down; then the
// extents are fitted into the paint area with y up, and the pens and the content follow. Without
// an item nothing is painted, but the clean-up at the end still runs.
void VyMonitorControl::draw(CPaintDC& dc) {
    const int saved = dc.SaveDC();
    const HWND item = m_parent && m_parent->m_hWnd ? m_parent->GetDlgItemHandle(m_itemId) : nullptr;
    if (item) {
        dc.SetMapMode(MM_ISOTROPIC);
        ::GetWindowRect(item, &m_itemRect);
        m_parent->ScreenToClient(&m_itemRect);
        const int width = m_itemRect.Width();
        const int height = m_itemRect.Height();
        // At 75 percent the margin is 0.25, so an item 200 pixels wide loses 50 on each side and
        // 100 remain.
        const double margin = (100 - m_paintArea) / 100.0;
        m_paintRect = m_itemRect;
        m_paintRect.InflateRect(-monitor::truncateToInt(width * margin), -monitor::truncateToInt(height * margin));

        // While the background is painted, a logical unit is a pixel of the parent. An extent of 0 is refused
        // by the context, so each is at least 1.
        dc.SetWindowExt(std::max(width, 1), std::max(height, 1));
        dc.SetViewportExt(std::max(width, 1), std::max(height, 1));
        if (m_backgroundBitmap) {
            if (m_transparent)
                drawBitmapTransparent(dc);
            else
                drawBitmapNormal(dc);
        } else if (!m_transparent) {
            m_backgroundBrush = new CBrush(colourOf(m_backgroundColour));
            // Stays selected until RestoreDC, so the ellipses of the reference mark and the
            // symbols are filled with this colour too.
            dc.SelectObject(m_backgroundBrush);
            dc.Rectangle(&m_itemRect);
        }

        const int64_t spanX = int64_t{m_extents.maximumX} - m_extents.minimumX;
        const int64_t spanY = int64_t{m_extents.maximumY} - m_extents.minimumY;
        const CPoint centre(monitor::clampToInt((int64_t{m_extents.maximumX} + m_extents.minimumX) / 2),
                            monitor::clampToInt((int64_t{m_extents.maximumY} + m_extents.minimumY) / 2));
        const int paintWidth = m_paintRect.Width();
        const int paintHeight = m_paintRect.Height();
        // In MM_ISOTROPIC the window extent has to be set before the viewport extent, which GDI
        // then shrinks on one axis to keep the aspect ratio. Extents of 400 by 100 in an area of
        // 200 by 200 pixels end with a viewport of 200 by 50, half a pixel per unit.
        dc.SetWindowExt(std::max(monitor::clampToInt(absolute(spanX)), 1),
                        std::max(monitor::clampToInt(absolute(spanY)), 1));
        // The minus turns y upwards. The origin then goes to the middle of the area, which is why
        // the content is drawn relative to its own centre.
        dc.SetViewportExt(std::max(paintWidth, 1), -std::max(paintHeight, 1));
        dc.SetViewportOrg(m_paintRect.left + paintWidth / 2, m_paintRect.top + paintHeight / 2);

        createDrawingPens(&dc);
        paintContent(dc, centre);
    }
    // Takes the pens and the brush out of the context, so that they can be deleted below, and
    // brings back the caller's mapping.
    dc.RestoreDC(saved);
    m_selectedPen = nullptr;
    deleteDrawingPens();
    delete m_backgroundBrush;
    m_backgroundBrush = nullptr;
}

void VyMonitorControl::paintContent(CPaintDC& dc, CPoint centre) {
    m_selectedPen = nullptr;
    if (m_referenceShown)
        drawReference(dc, centre);
    for (VyMonitorObjectEntry* object : m_objects.all<VyMonitorObjectEntry>()) {
        object->drawn = m_selectedObjectId == -1 || (m_selectedObjectId >= 0 && m_selectedObjectId == object->id);
        if (object->drawn) {
            // A colour index of 0 leaves the object on the shared pens. Otherwise the pen is made
            // here and not in addObject, because its width in pixels needs the mapping of the
            // paint.
            if (!object->m_ownPen && object->m_colourIndex > 0) {
                int red = 0, green = 0, blue = 0;
                getRGBColor(object->m_colourIndex, red, green, blue);
                object->m_ownPen = std::make_unique<CPen>(object->m_penStyle, logicalLength(dc, object->m_penWidth),
                                                          RGB(red, green, blue));
            }
            // Has to come before the loop, which reads the flags that it sets. Highlight wins over
            // mark, and mark over the plain pen.
            applyLineSelection(*object);
            CPen* const plain = object->m_ownPen ? object->m_ownPen.get() : m_objectPen;
            for (VyMonitorDrawEntry* entry : object->m_drawEntries.all<VyMonitorDrawEntry>()) {
                selectPen(dc, entry->highlighted ? m_highlightPen : entry->marked ? m_objectMarkPen : plain);
                entry->draw(dc, centre);
            }
        }
        applySymbolSelection(*object);
        // Runs for a hidden object too: filter -2 matches nothing, so its symbols lose the drawn
        // flag left by an earlier paint.
        drawSymbols(dc, *object, object->drawn ? m_selectedSymbolId : -2, centre);
    }
}

// The radius is not converted from pixels, so the mark scales with the picture, unlike a symbol.
// The diagonals run to the corners of the square and so reach beyond the circle.
void VyMonitorControl::drawReference(CDC& dc, CPoint centre) {
    selectPen(dc, m_referencePen);
    const CRect square = monitor::squareAround(m_referencePoint, m_referenceRadius, centre);
    dc.Ellipse(&square);
    dc.MoveTo(square.left, square.bottom);
    dc.LineTo(square.right, square.top);
    dc.MoveTo(square.left, square.top);
    dc.LineTo(square.right, square.bottom);
}

void VyMonitorControl::drawSymbols(CDC& dc, VyMonitorObjectEntry& object, int filter, CPoint centre) {
    CPen* const plain = object.m_ownPen ? object.m_ownPen.get() : m_symbolPen;
    for (VyMonitorSymbolEntry* symbol : object.m_symbols.all<VyMonitorSymbolEntry>()) {
        // A filter of -1 lets every symbol through and one from 0 up just the symbol with that id;
        // other negative filters match nothing, even a symbol with that negative id.
        if (!(filter == -1 || (filter >= 0 && filter == symbol->id))) {
            symbol->drawn = false;
            continue;
        }
        if (symbol->labelShown && !symbol->labelText.IsEmpty()) {
            drawLabel(dc, *symbol, centre);
        } else {
            selectPen(dc, symbol->highlighted ? m_highlightPen : symbol->marked ? m_symbolMarkPen : plain);
            // The size is a radius in pixels, turned into units so that it looks the same at any
            // scale: at 4 units per pixel, a size of 5 becomes 20 units.
            const CRect square = monitor::squareAround(symbol->point, logicalLength(dc, symbol->size), centre);
            dc.Ellipse(&square);
            symbol->hitRectangle = deviceSquare(dc, square);
        }
        symbol->drawn = true;
    }
}

CRect VyMonitorControl::deviceSquare(CDC& dc, const CRect& square) {
    CRect area = square;
    dc.LPtoDP(&area);
    area.NormalizeRect();
    return area;
}

void VyMonitorControl::drawLabel(CDC& dc, VyMonitorSymbolEntry& symbol, CPoint centre) {
    LOGFONTW description{};
    description.lfHeight = LabelHeightPerSize * logicalLength(dc, symbol.size);
    description.lfWeight = LabelWeight;
    wcscpy_s(description.lfFaceName, L"Times New Roman");
    CFont font;
    const HGDIOBJ chosen = font.CreateFontIndirect(&description) ? font.m_hObject : GetStockObject(DEFAULT_GUI_FONT);
    const HGDIOBJ previous = ::SelectObject(dc, chosen);

    const int symbolColour = _VyGlobal ? _VyGlobal->getMonitorSymbolColor() : -1;
    if (symbolColour >= 1 && symbolColour <= 255) {
        int red = 0, green = 0, blue = 0;
        getRGBColor(symbolColour, red, green, blue);
        dc.SetTextColor(RGB(red, green, blue));
    }
    dc.SetBkMode(TRANSPARENT);

    CRect measured(symbol.point, symbol.point);
    // Only measures, drawing nothing. The height can come back negative because y points up, hence
    // the absolute values below.
    dc.DrawText(symbol.labelText, &measured, DT_CALCRECT);
    const int64_t halfWidth = absolute(measured.Width()) / 2;
    const int64_t halfHeight = absolute(measured.Height()) / 2;
    const int64_t x = int64_t{symbol.point.x} - centre.x;
    const int64_t y = int64_t{symbol.point.y} - centre.y;
    // Top is the larger y. A text of 40 by 20 units around (100, 50) gets left 80, top 60, right
    // 120 and bottom 40.
    CRect label(monitor::clampToInt(x - halfWidth), monitor::clampToInt(y + halfHeight),
                monitor::clampToInt(x + halfWidth), monitor::clampToInt(y - halfHeight));
    dc.DrawText(symbol.labelText, &label, DT_CENTER);
    symbol.hitRectangle = label;
    dc.LPtoDP(&symbol.hitRectangle);

    ::SelectObject(dc, previous);
}
