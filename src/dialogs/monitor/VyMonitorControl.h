#pragma once
// A small schematic picture painted into a placeholder item of a dialog: objects of lines and arcs, round symbols
// or their labels, and a reference mark, over a colour or a bitmap.

#include "dialogs/monitor/VyMonitorEntries.h"
#include "host/geometry/VyCALGePoint3d.h"
#include "platform/gdi/CDC.h"

#include <memory>
#include <unordered_map>

class CWnd;

/// Not a window: it paints into its parent over the rectangle of one of the parent's items, so the parent calls
/// `draw` from its paint handler. Coordinates are ints in the caller's drawing units with y up; every paint fits
/// the extents of the objects and the reference point into the item, keeping the aspect ratio, and centres them.
/// Nothing added shows before the parent repaints; `refresh` asks for that.
///
/// Ids of the selection: -1 means all, -2 none. No operation reports an error: an entry for an object that does
/// not exist and a duplicate of an object, line, arc or symbol are dropped.
class VY_API VyMonitorControl {
public:
    VyMonitorControl();
    /// Deletes the objects and a bitmap that the monitor loaded. It must not outlive its parent window.
    ~VyMonitorControl();
    // A copy would share the objects and the loaded bitmap with its source.
    VyMonitorControl(const VyMonitorControl&) = delete;
    VyMonitorControl& operator=(const VyMonitorControl&) = delete;

    /// Binds the monitor to the item `itemId` of `parent`, which it does not own. Nothing is redrawn.
    void linkTo(CWnd* parent, int itemId);
    /// The part of the item that the picture uses, in percent: each side moves in by (100 - percent) percent.
    void setPaintArea(int percent);
    /// The factor that points given as doubles are multiplied by; only later additions see it.
    void setPreScale(int factor);

    // Content. Only appended objects and the reference point grow the extents.
    void addObject(int id, CRect rect);
    void addObject(int id, CRect rect, int colourIndex, int penStyle, int penWidth);
    void addObject(int id, RizuriDA::VyCALGePoint2d lowerLeft, RizuriDA::VyCALGePoint2d upperRight);
    void addObject(int id, RizuriDA::VyCALGePoint2d lowerLeft, RizuriDA::VyCALGePoint2d upperRight, int colourIndex,
                   int penStyle, int penWidth);
    void addLine(int objectId, int lineId, CPoint start, CPoint end);
    void addLine(int objectId, int lineId, RizuriDA::VyCALGePoint2d start, RizuriDA::VyCALGePoint2d end);
    void addArc(int objectId, int arcId, CPoint start, CPoint centre, CPoint end);
    void addArc(int objectId, int arcId, RizuriDA::VyCALGePoint2d start, RizuriDA::VyCALGePoint2d centre,
                RizuriDA::VyCALGePoint2d end);
    /// `size` is the radius in device pixels.
    void addSymbol(int objectId, int symbolId, CPoint point, int size);
    void addSymbol(int objectId, int symbolId, RizuriDA::VyCALGePoint2d point, int size);
    /// The radius is in drawing units and never pre-scaled. The mark shows only after `selectReference(true)`.
    void addReference(CPoint point, int radius);
    void addReference(RizuriDA::VyCALGePoint2d point, int radius);
    /// Deletes every object, forgets the extents, resets the selection and refreshes.
    void clear();
    bool getObject(int id, CRect& rect) const;

    // Painting.
    void draw(CPaintDC& dc);
    /// For the parent's paint handler: paints into a paint context of the parent.
    void draw();
    /// Asks the parent to repaint the item's rectangle.
    void refresh();

    // Colours. None of these redraws.
    /// The fixed palette of 257 colours; an index outside it gives grey and a line on the host's message line.
    void getRGBColor(int index, int& red, int& green, int& blue) const;
    void setBackgroundColour(int red, int green, int blue);
    void setTransparencyColour(int red, int green, int blue);
    void setObjectColour(int red, int green, int blue, int penStyle, int penWidth);
    void setObjectMarkColour(int red, int green, int blue, int penStyle, int penWidth);
    void setSymbolColour(int red, int green, int blue, int penStyle, int penWidth);
    void setSymbolMarkColour(int red, int green, int blue, int penStyle, int penWidth);
    void setHighlightColour(int red, int green, int blue, int penStyle, int penWidth);
    void setReferenceColour(int red, int green, int blue, int penStyle, int penWidth);
    /// No background fill; a background bitmap is keyed by the transparency colour.
    void setTransparency(bool transparent);

    // The background bitmap. Both forms first let go of the current one.
    /// The caller keeps the bitmap, which must outlive its use here.
    void setBackgroundBitmap(CBitmap* bitmap, bool stretch);
    /// Reads a .bmp file, which the monitor then owns; a file that cannot be read leaves no bitmap.
    void setBackgroundBitmap(CString file, bool stretch);

    // Selection. Each only stores ids; the paints set the entries' flags from them.
    void selectObject(int objectId);
    void selectSymbol(int symbolId);
    void selectHighlightObject(int objectId, int entryId);
    void selectHighlightSymbol(int objectId, int symbolId);
    void selectMarkObject(int objectId, int entryId);
    void selectMarkSymbol(int objectId, int symbolId);
    void selectLabelSymbol(int objectId, int symbolId, CString text);
    void selectReference(bool shown);
    /// Sets the marked flags at once and keeps them through later paints.
    void markObject(int objectId, int entryId, bool mark, bool exclusive);
    void markSymbol(int objectId, int symbolId, bool mark, bool exclusive);
    void resetSelection();
    /// The symbol of the last paint under `point`, in the parent's client coordinates. Both ids are -1 on false.
    bool hitTest(CPoint point, int& objectId, int& symbolId) const;

    const RizuriDA::VyList& objects() const { return m_objects; }

private:
    struct PenSpecification {
        int red, green, blue, style, width;
    };
    struct Extents {
        int maximumX, maximumY, minimumX, minimumY;
    };

    void createDrawingPens(CPaintDC* dc);
    void deleteDrawingPens();
    void drawBitmapNormal(CPaintDC& dc);
    void drawBitmapTransparent(CPaintDC& dc);
    void releaseBitmap();
    void applyHostColours();
    void growExtents(int left, int top, int right, int bottom);
    VyMonitorObjectEntry* findObject(int id) const;
    CPoint scaled(RizuriDA::VyCALGePoint2d point) const;
    std::unique_ptr<CPen> makePen(const PenSpecification& pen, CDC& dc) const;
    int logicalLength(CDC& dc, int pixels) const;
    /// The square in device units, normalised: a symbol's hit rectangle, whatever the width of its pen.
    static CRect deviceSquare(CDC& dc, const CRect& square);

    void paintContent(CPaintDC& dc, CPoint centre);
    void drawReference(CDC& dc, CPoint centre);
    void drawSymbols(CDC& dc, VyMonitorObjectEntry& object, int filter, CPoint centre);
    void drawLabel(CDC& dc, VyMonitorSymbolEntry& symbol, CPoint centre);
    void selectPen(CDC& dc, CPen* pen);
    void applyLineSelection(VyMonitorObjectEntry& object);
    void applySymbolSelection(VyMonitorObjectEntry& object);

    // In the order of the fields of the stored description.
    CBrush* m_backgroundBrush = nullptr;
    CPen* m_objectPen = nullptr;
    CPen* m_highlightPen = nullptr;
    CPen* m_objectMarkPen = nullptr;
    CPen* m_symbolPen = nullptr;
    CPen* m_symbolMarkPen = nullptr;
    CPen* m_referencePen = nullptr;
    CWnd* m_parent = nullptr;
    int m_itemId = -1;
    int m_paintArea = 100;
    int m_preScale = 100;
    bool m_stretchBitmap = true;
    bool m_transparent = false;
    bool m_ownsBitmap = false;
    int m_highlightObjectId = -2;
    int m_highlightEntryId = -2;
    int m_highlightSymbolObjectId = -2;
    int m_highlightSymbolId = -2;
    int m_markObjectId = -2;
    int m_markEntryId = -2;
    int m_markSymbolObjectId = -2;
    int m_markSymbolId = -2;
    int m_selectedObjectId = -1;
    int m_selectedSymbolId = -1;
    bool m_objectMarksHeld = false;
    bool m_symbolMarksHeld = false;
    int m_labelSymbolId = -2;
    CString m_labelText;
    CRect m_itemRect;
    CRect m_paintRect;
    CBitmap* m_backgroundBitmap = nullptr;
    int m_backgroundColour[3] = {0, 0, 255};
    int m_transparencyColour[3] = {255, 255, 255};
    PenSpecification m_objectSpec{192, 192, 192, PS_SOLID, 1};
    PenSpecification m_objectMarkSpec{0, 255, 0, PS_SOLID, 1};
    PenSpecification m_symbolSpec{255, 255, 0, PS_SOLID, 1};
    PenSpecification m_symbolMarkSpec{0, 255, 0, PS_SOLID, 1};
    PenSpecification m_highlightSpec{255, 0, 0, PS_SOLID, 2};
    PenSpecification m_referenceSpec{0, 255, 0, PS_SOLID, 1};
    RizuriDA::VyList m_objects;
    CPoint m_referencePoint;
    int m_referenceRadius = 0;
    Extents m_extents{};
    bool m_referenceShown = false;

    // Not part of the description: whether anything grew the extents yet, and the objects by id.
    bool m_hasExtents = false;
    std::unordered_map<int, VyMonitorObjectEntry*> m_objectsById;
    CPen* m_selectedPen = nullptr;
};
