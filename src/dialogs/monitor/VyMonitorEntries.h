#pragma once
// What a monitor shows: objects, each with its lines, arcs and symbols.

#include "base/Export.h"
#include "host/list/VyList.h"
#include "platform/gdi/CGdiObject.h"

#include <memory>
#include <unordered_set>
#include <vector>

class CDC;
class VyMonitorControl;

/// A round mark of an object, or a label in its place.
class VY_API VyMonitorSymbolEntry : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyMonitorSymbolEntry)

    void copyFrom(const RizuriDA::VyListElement* other) override;
    /// The same id.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    int id = -1;
    CPoint point;       ///< In drawing units.
    int size = 0;       ///< Radius in device pixels; also sets the height of the label.
    bool drawn = false; ///< Set by each paint: the symbol can be hit.
    /// The painted circle's square with all of its outline, or the label's rectangle, in the parent's client
    /// coordinates, as the last paint left it.
    CRect hitRectangle;
    bool marked = false;
    bool highlighted = false;
    bool labelShown = false;
    CString labelText;
};

/// A line or arc of an object. Two entries are the same when they are of one kind and have the same points.
class VY_API VyMonitorDrawEntry : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyMonitorDrawEntry)

    /// Draws with the pen already selected, every coordinate less `offset`.
    virtual void draw(CDC& dc, CPoint offset) = 0;
    /// Takes the other's points when it is of the same kind.
    virtual void copyGeometry(VyMonitorDrawEntry* other) = 0;
    virtual bool isGeometryEqual(VyMonitorDrawEntry* other) = 0;

    /// Id and flags, then the geometry.
    void copyFrom(const RizuriDA::VyListElement* other) override;
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    int id = -1;
    bool marked = false;
    bool highlighted = false;
};

class VY_API VyMonitorLineEntry : public VyMonitorDrawEntry {
    VY_ELEMENT_CLASS(VyMonitorLineEntry)

    VyMonitorLineEntry() = default;
    VyMonitorLineEntry(CPoint start, CPoint end) : start(start), end(end) {}

    void draw(CDC& dc, CPoint offset) override;
    void copyGeometry(VyMonitorDrawEntry* other) override;
    /// The same two points, either way round.
    bool isGeometryEqual(VyMonitorDrawEntry* other) override;

    CPoint start;
    CPoint end;
};

/// Runs from the ray through the start to the ray through the end, in the arc direction of the context.
class VY_API VyMonitorArcEntry : public VyMonitorDrawEntry {
    VY_ELEMENT_CLASS(VyMonitorArcEntry)

    VyMonitorArcEntry() = default;
    VyMonitorArcEntry(CPoint start, CPoint end, CPoint centre) : start(start), end(end), centre(centre) {}

    void draw(CDC& dc, CPoint offset) override;
    void copyGeometry(VyMonitorDrawEntry* other) override;
    bool isGeometryEqual(VyMonitorDrawEntry* other) override;
    /// The distance from the centre to the start, truncated.
    int radius() const;

    CPoint start;
    CPoint end;
    CPoint centre;
};

/// One object of a monitor's picture. It owns its lines, arcs, symbols and its own pen.
class VY_API VyMonitorObjectEntry : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyMonitorObjectEntry)

    /// A colour index of 0 or less means that the object draws with the monitor's pens.
    VyMonitorObjectEntry(VyMonitorControl* owner, int colourIndex, int penStyle, int penWidth);
    ~VyMonitorObjectEntry() override;

    /// Id, rectangle and pen settings, and copies of the other's lines, arcs and symbols in place of its own.
    void copyFrom(const RizuriDA::VyListElement* other) override;
    /// The same id.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    /// Take ownership. False, and the entry is deleted, when the object holds an equal one already: a line or arc
    /// with the same points, a symbol with the same id.
    bool addDrawEntry(std::unique_ptr<VyMonitorDrawEntry> entry);
    bool addSymbol(std::unique_ptr<VyMonitorSymbolEntry> symbol);
    const RizuriDA::VyList& drawEntries() const { return m_drawEntries; }
    const RizuriDA::VyList& symbols() const { return m_symbols; }

    VyMonitorControl* getOwner() const { return m_owner; }
    int getColourIndex() const { return m_colourIndex; }
    int getPenStyle() const { return m_penStyle; }
    int getPenWidth() const { return m_penWidth; }
    /// Made at the first paint that draws the object, with the width as a logical length of that paint.
    CPen* getOwnPen() const { return m_ownPen.get(); }
    void setOwnPen(std::unique_ptr<CPen> pen) { m_ownPen = std::move(pen); }

    int id = -1;
    CRect rectangle; ///< In drawing units with y up: top is the upper edge.
    bool drawn = false;

private:
    friend class VyMonitorControl;
    struct PointsKey {
        int64_t first, second, third;
        bool operator==(const PointsKey&) const = default;
    };
    /// Keys in one flat table, since an object may hold many thousands of lines.
    class PointsSet {
    public:
        /// False when the key is there already.
        bool insert(const PointsKey& key);
        void clear();

    private:
        static size_t hash(const PointsKey& key);
        void grow();
        std::vector<PointsKey> m_slots;
        std::vector<bool> m_used;
        size_t m_count = 0;
    };
    enum class Kind { Line, Arc, Other };
    static Kind keyOf(const VyMonitorDrawEntry& entry, PointsKey& key);
    void forgetEntries();

    VyMonitorControl* m_owner;
    RizuriDA::VyList m_symbols;
    RizuriDA::VyList m_drawEntries;
    int m_colourIndex;
    int m_penStyle;
    int m_penWidth;
    std::unique_ptr<CPen> m_ownPen;
    // What the lists hold, so that adding to a large object needs no walk.
    PointsSet m_lines;
    PointsSet m_arcs;
    std::unordered_set<int> m_symbolIds;
};
