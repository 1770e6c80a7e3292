/*
 * Holds the parts of a monitor picture and keeps duplicates out of it. An object owns a list of
 * lines and arcs and a list of symbols, and beside them sets of the points and ids already
 * present, so that a new line, arc or symbol is checked without a walk through the list. Lists and
 * sets have to change together, which is why copying an object also goes through forgetEntries,
 * addSymbol and addDrawEntry. Lines and arcs are equal by their points, symbols and objects by
 * their ids. Drawing subtracts an offset from the stored points and leaves the choice of pen to
 * the caller.
 */
#include "dialogs/monitor/VyMonitorEntries.h"

#include "dialogs/monitor/MonitorCoordinates.h"
#include "platform/gdi/CDC.h"

namespace {

// Puts x in the upper half and the bits of y in the lower, so different points give different
// values. The unsigned cast matters for a negative y: (1, -1) becomes 0x00000001FFFFFFFF, where a
// sign-extended y would overwrite x.
int64_t packed(CPoint point) {
    return (int64_t{point.x} << 32) | static_cast<uint32_t>(point.y);
}

} // namespace

// Symbols.

void VyMonitorSymbolEntry::copyFrom(const VyListElement* other) {
    const auto* const symbol = cast_c(other);
    if (!symbol)
        return;
    id = symbol->id;
    point = symbol->point;
    size = symbol->size;
    marked = symbol->marked;
    highlighted = symbol->highlighted;
    labelShown = symbol->labelShown;
    labelText = symbol->labelText;
}

bool VyMonitorSymbolEntry::isEqualTo(const VyListElement* other) const {
    const auto* const symbol = cast_c(other);
    return symbol && symbol->id == id;
}

// Lines and arcs.

void VyMonitorDrawEntry::copyFrom(const VyListElement* other) {
    auto* const entry = cast(const_cast<VyListElement*>(other));
    if (!entry)
        return;
    id = entry->id;
    marked = entry->marked;
    highlighted = entry->highlighted;
    // The line and arc versions take points only from an entry of their own kind; from another
    // kind, just the id and the flags above are copied.
    copyGeometry(entry);
}

bool VyMonitorDrawEntry::isEqualTo(const VyListElement* other) const {
    auto* const entry = cast(const_cast<VyListElement*>(other));
    return entry && const_cast<VyMonitorDrawEntry*>(this)->isGeometryEqual(entry);
}

void VyMonitorLineEntry::draw(CDC& dc, CPoint offset) {
    dc.MoveTo(monitor::minus(start, offset));
    dc.LineTo(monitor::minus(end, offset));
}

void VyMonitorLineEntry::copyGeometry(VyMonitorDrawEntry* other) {
    if (const auto* const line = cast(other)) {
        start = line->start;
        end = line->end;
    }
}

bool VyMonitorLineEntry::isGeometryEqual(VyMonitorDrawEntry* other) {
    const auto* const line = cast(other);
    return line && ((line->start == start && line->end == end) || (line->start == end && line->end == start));
}

// The distance from the centre to the start; the end point only gives the direction in which the
// arc stops. A start 300 across and 400 up from the centre gives 500.
int VyMonitorArcEntry::radius() const {
    // The squares of differences beyond 46,340 do not fit an int.
    const double dx = double(start.x) - centre.x;
    const double dy = double(start.y) - centre.y;
    return monitor::truncateToInt(std::sqrt(dx * dx + dy * dy));
}

void VyMonitorArcEntry::draw(CDC& dc, CPoint offset) {
    const CRect square = monitor::squareAround(centre, radius(), offset);
    dc.Arc(square, monitor::minus(start, offset), monitor::minus(end, offset));
}

void VyMonitorArcEntry::copyGeometry(VyMonitorDrawEntry* other) {
    if (const auto* const arc = cast(other)) {
        start = arc->start;
        end = arc->end;
        centre = arc->centre;
    }
}

// Swapped ends are not equal here, unlike for a line: they describe the rest of the circle.
bool VyMonitorArcEntry::isGeometryEqual(VyMonitorDrawEntry* other) {
    const auto* const arc = cast(other);
    return arc && arc->start == start && arc->end == end && arc->centre == centre;
}

// Objects.

VyMonitorObjectEntry::VyMonitorObjectEntry(VyMonitorControl* owner, int colourIndex, int penStyle, int penWidth)
    : m_owner(owner), m_colourIndex(colourIndex), m_penStyle(penStyle), m_penWidth(penWidth) {}

VyMonitorObjectEntry::~VyMonitorObjectEntry() = default;

size_t VyMonitorObjectEntry::PointsSet::hash(const PointsKey& key) {
    uint64_t mixed = static_cast<uint64_t>(key.first) * 0x9E3779B97F4A7C15ull;
    mixed = (mixed ^ (mixed >> 29) ^ static_cast<uint64_t>(key.second)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 32) ^ static_cast<uint64_t>(key.third)) * 0x94D049BB133111EBull;
    return static_cast<size_t>(mixed ^ (mixed >> 31));
}

// The mask works only for a power of two, which grow provides. Of 16 slots at most 8 are used: the
// ninth key finds 2 * 9 > 16 and doubles them first. The free half also guarantees that the probe
// loop ends.
bool VyMonitorObjectEntry::PointsSet::insert(const PointsKey& key) {
    // At most half full, so that a probe ends soon.
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hash(key) & mask;; slot = (slot + 1) & mask) {
        // The used flag is needed because the default key of zeros is also the key of a line from
        // (0, 0) to (0, 0).
        if (!m_used[slot]) {
            m_used[slot] = true;
            m_slots[slot] = key;
            ++m_count;
            return true;
        }
        if (m_slots[slot] == key)
            return false;
    }
}

void VyMonitorObjectEntry::PointsSet::grow() {
    std::vector<PointsKey> slots = std::move(m_slots);
    std::vector<bool> used = std::move(m_used);
    m_slots.assign(std::max<size_t>(16, 2 * slots.size()), PointsKey{});
    m_used.assign(m_slots.size(), false);
    // The calls of insert below count the keys again. They do not call grow in turn: 8 old keys in
    // 32 new slots stay below half.
    m_count = 0;
    for (size_t slot = 0; slot < slots.size(); ++slot)
        if (used[slot])
            insert(slots[slot]);
}

void VyMonitorObjectEntry::PointsSet::clear() {
    m_slots.clear();
    m_used.clear();
    m_count = 0;
}

VyMonitorObjectEntry::Kind VyMonitorObjectEntry::keyOf(const VyMonitorDrawEntry& entry, PointsKey& key) {
    auto& changeable = const_cast<VyMonitorDrawEntry&>(entry);
    if (const auto* const line = VyMonitorLineEntry::cast(&changeable)) {
        // Either way round is the same line.
        const int64_t start = packed(line->start);
        const int64_t end = packed(line->end);
        key = {std::min(start, end), std::max(start, end), 0};
        return Kind::Line;
    }
    if (const auto* const arc = VyMonitorArcEntry::cast(&changeable)) {
        key = {packed(arc->start), packed(arc->end), packed(arc->centre)};
        return Kind::Arc;
    }
    return Kind::Other;
}

// On false the entry is destroyed with the parameter. For lines and arcs the id plays no part, so
// a second line between the same points is dropped even under a new id.
bool VyMonitorObjectEntry::addDrawEntry(std::unique_ptr<VyMonitorDrawEntry> entry) {
    if (!entry)
        return false;
    PointsKey key{};
    switch (keyOf(*entry, key)) {
    case Kind::Line:
        if (!m_lines.insert(key))
            return false;
        break;
    case Kind::Arc:
        if (!m_arcs.insert(key))
            return false;
        break;
    case Kind::Other:
        if (m_drawEntries.hasEqualElement(entry.get()))
            return false;
        break;
    }
    m_drawEntries.append(std::move(entry));
    return true;
}

bool VyMonitorObjectEntry::addSymbol(std::unique_ptr<VyMonitorSymbolEntry> symbol) {
    if (!symbol || !m_symbolIds.insert(symbol->id).second)
        return false;
    m_symbols.append(std::move(symbol));
    return true;
}

// The sets are emptied with the lists; a key left behind would refuse the same line, arc or symbol
// later.
void VyMonitorObjectEntry::forgetEntries() {
    m_drawEntries.clear(true);
    m_symbols.clear(true);
    m_lines.clear();
    m_arcs.clear();
    m_symbolIds.clear();
}

void VyMonitorObjectEntry::copyFrom(const VyListElement* other) {
    const auto* const object = cast_c(other);
    // Copying from itself would delete the entries before the loops below could read them.
    if (!object || object == this)
        return;
    id = object->id;
    rectangle = object->rectangle;
    m_colourIndex = object->m_colourIndex;
    m_penStyle = object->m_penStyle;
    m_penWidth = object->m_penWidth;
    forgetEntries();
    for (const VyMonitorSymbolEntry* symbol : object->m_symbols.all<VyMonitorSymbolEntry>()) {
        auto copy = std::make_unique<VyMonitorSymbolEntry>();
        copy->copyFrom(symbol);
        addSymbol(std::move(copy));
    }
    for (VyMonitorDrawEntry* entry : object->m_drawEntries.all<VyMonitorDrawEntry>()) {
        std::unique_ptr<VyMonitorDrawEntry> copy;
        if (VyMonitorLineEntry::cast(entry))
            copy = std::make_unique<VyMonitorLineEntry>();
        else if (VyMonitorArcEntry::cast(entry))
            copy = std::make_unique<VyMonitorArcEntry>();
        else
            continue;
        copy->copyGeometry(entry);
        addDrawEntry(std::move(copy));
    }
}

bool VyMonitorObjectEntry::isEqualTo(const VyListElement* other) const {
    const auto* const object = cast_c(other);
    return object && object->id == id;
}
