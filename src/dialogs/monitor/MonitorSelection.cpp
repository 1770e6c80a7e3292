// Which lines, arcs and symbols of a monitor are highlighted, marked and labelled, and the hit test.

#include "dialogs/monitor/VyMonitorControl.h"

namespace {

constexpr int All = -1;
// Unlike All, this gets no special treatment in walk and names; it matches nothing there as long
// as no id is -2.
constexpr int None = -2;

// Gives the flag `value` to the entries with that id (all for -1). Exclusive, it clears the flag of every other
// entry; otherwise it stops after the first entry with the id.
template <class Entry, class Flag>
void walk(const RizuriDA::VyList& list, int id, bool value, bool exclusive, Flag flag) {
    for (Entry* entry : list.all<Entry>()) {
        // For id 7 among 3, 7, 9, exclusive gives value to 7 and false to 3 and 9; otherwise 7
        // alone is touched and the walk ends there.
        if (id == All || entry->id == id) {
            flag(*entry) = value;
            if (entry->id == id && !exclusive)
                return;
        } else if (exclusive) {
            flag(*entry) = false;
        }
    }
}

bool names(int selected, int id) {
    return selected == All || selected == id;
}

// These four return references, so that walk can set any of the flags without knowing which.
bool& highlightedOf(VyMonitorDrawEntry& entry) {
    return entry.highlighted;
}
bool& markedOf(VyMonitorDrawEntry& entry) {
    return entry.marked;
}
bool& highlightedSymbol(VyMonitorSymbolEntry& symbol) {
    return symbol.highlighted;
}
bool& markedSymbol(VyMonitorSymbolEntry& symbol) {
    return symbol.marked;
}

} // namespace

void VyMonitorControl::selectObject(int objectId) {
    m_selectedObjectId = objectId;
}

void VyMonitorControl::selectSymbol(int symbolId) {
    m_selectedSymbolId = symbolId;
}

// Stores the ids only; the flags of the entries follow when applyLineSelection runs for the
// object.
void VyMonitorControl::selectHighlightObject(int objectId, int entryId) {
    m_highlightObjectId = objectId;
    m_highlightEntryId = entryId;
}

void VyMonitorControl::selectHighlightSymbol(int objectId, int symbolId) {
    m_highlightSymbolObjectId = objectId;
    m_highlightSymbolId = symbolId;
}

void VyMonitorControl::selectMarkObject(int objectId, int entryId) {
    m_markObjectId = objectId;
    m_markEntryId = entryId;
}

void VyMonitorControl::selectMarkSymbol(int objectId, int symbolId) {
    m_markSymbolObjectId = objectId;
    m_markSymbolId = symbolId;
}

// Because the object id is shared, labelling can move the mark: after a mark on symbol 5 of object
// 1, a label on object 2 makes it symbol 5 of object 2.
void VyMonitorControl::selectLabelSymbol(int objectId, int symbolId, CString text) {
    // The label shares the object id of the symbol mark.
    m_markSymbolObjectId = objectId;
    m_labelSymbolId = symbolId;
    m_labelText = text;
}

void VyMonitorControl::selectReference(bool shown) {
    m_referenceShown = shown;
}

// Writes the flags at once instead of storing ids. m_objectMarksHeld then keeps applyLineSelection
// from clearing them while no mark is selected by id, until resetSelection drops it.
void VyMonitorControl::markObject(int objectId, int entryId, bool mark, bool exclusive) {
    for (VyMonitorObjectEntry* object : m_objects.all<VyMonitorObjectEntry>()) {
        if (objectId != All && object->id != objectId)
            continue;
        walk<VyMonitorDrawEntry>(object->m_drawEntries, entryId, mark, exclusive, markedOf);
        m_objectMarksHeld = true;
        if (objectId != All)
            return;
    }
}

// Works like markObject, with one more effect: m_symbolMarksHeld also keeps applySymbolSelection
// from clearing the labels.
void VyMonitorControl::markSymbol(int objectId, int symbolId, bool mark, bool exclusive) {
    for (VyMonitorObjectEntry* object : m_objects.all<VyMonitorObjectEntry>()) {
        if (objectId != All && object->id != objectId)
            continue;
        walk<VyMonitorSymbolEntry>(object->m_symbols, symbolId, mark, exclusive, markedSymbol);
        m_symbolMarksHeld = true;
        if (objectId != All)
            return;
    }
}

// Clears the stored ids as well as the flags in the entries; with the ids left, the next apply
// would set the flags again. The selected ids return to All, the others to None.
void VyMonitorControl::resetSelection() {
    m_highlightObjectId = m_highlightEntryId = None;
    m_highlightSymbolObjectId = m_highlightSymbolId = None;
    m_markObjectId = m_markEntryId = None;
    m_markSymbolObjectId = m_markSymbolId = None;
    m_selectedObjectId = All;
    m_selectedSymbolId = All;
    m_objectMarksHeld = false;
    m_symbolMarksHeld = false;
    m_labelSymbolId = None;
    m_labelText.Empty();
    m_referenceShown = false;
    for (VyMonitorObjectEntry* object : m_objects.all<VyMonitorObjectEntry>()) {
        for (VyMonitorDrawEntry* entry : object->m_drawEntries.all<VyMonitorDrawEntry>())
            entry->marked = entry->highlighted = false;
        for (VyMonitorSymbolEntry* symbol : object->m_symbols.all<VyMonitorSymbolEntry>()) {
            symbol->marked = symbol->highlighted = symbol->labelShown = false;
            symbol->labelText.Empty();
        }
    }
}

// Brings the flags of one object in line with the stored ids. With None they are cleared; if the
// ids name this object, the chosen entry gets the flag and its others lose it; if they name
// another object, this one keeps what it has.
void VyMonitorControl::applyLineSelection(VyMonitorObjectEntry& object) {
    const RizuriDA::VyList& entries = object.m_drawEntries;
    if (m_highlightObjectId == None)
        walk<VyMonitorDrawEntry>(entries, All, false, true, highlightedOf);
    else if (names(m_highlightObjectId, object.id))
        walk<VyMonitorDrawEntry>(entries, m_highlightEntryId, true, true, highlightedOf);

    // Marks held by markObject are not cleared here, but a stored mark selection that names this
    // object still overwrites them.
    if (!m_objectMarksHeld && m_markObjectId == None)
        walk<VyMonitorDrawEntry>(entries, All, false, true, markedOf);
    else if (names(m_markObjectId, object.id))
        walk<VyMonitorDrawEntry>(entries, m_markEntryId, true, true, markedOf);
}

void VyMonitorControl::applySymbolSelection(VyMonitorObjectEntry& object) {
    const RizuriDA::VyList& symbols = object.m_symbols;
    if (m_highlightSymbolObjectId == None)
        walk<VyMonitorSymbolEntry>(symbols, All, false, true, highlightedSymbol);
    else if (names(m_highlightSymbolObjectId, object.id))
        walk<VyMonitorSymbolEntry>(symbols, m_highlightSymbolId, true, true, highlightedSymbol);

    if (!m_symbolMarksHeld && m_markSymbolObjectId == None)
        walk<VyMonitorSymbolEntry>(symbols, All, false, true, markedSymbol);
    else if (names(m_markSymbolObjectId, object.id))
        walk<VyMonitorSymbolEntry>(symbols, m_markSymbolId, true, true, markedSymbol);

    // Labels are cleared under the same condition as marks, since both hang on the same object id.
    if (!m_symbolMarksHeld && m_markSymbolObjectId == None) {
        for (VyMonitorSymbolEntry* symbol : symbols.all<VyMonitorSymbolEntry>()) {
            symbol->labelShown = false;
            symbol->labelText.Empty();
        }
    } else if (names(m_markSymbolObjectId, object.id)) {
        // Here -1 is an id like any other, not all symbols.
        for (VyMonitorSymbolEntry* symbol : symbols.all<VyMonitorSymbolEntry>()) {
            if (symbol->id == m_labelSymbolId) {
                symbol->labelShown = true;
                symbol->labelText = m_labelText;
                break;
            }
        }
    }
}

// Goes through objects and symbols in list order, and the first drawn symbol whose rectangle holds
// the point wins, even if others overlap it. Both ids stay -1 without a hit.
bool VyMonitorControl::hitTest(CPoint point, int& objectId, int& symbolId) const {
    objectId = symbolId = -1;
    for (const VyMonitorObjectEntry* object : m_objects.all<VyMonitorObjectEntry>()) {
        if (!object->drawn)
            continue;
        for (const VyMonitorSymbolEntry* symbol : object->m_symbols.all<VyMonitorSymbolEntry>()) {
            if (!symbol->drawn)
                continue;
            CRect area = symbol->hitRectangle;
            // PtInRect finds nothing in a rectangle whose left exceeds its right. A copy is
            // turned, so the symbol stays as it is; the right and bottom edges do not count as
            // inside.
            area.NormalizeRect();
            if (area.PtInRect(point)) {
                objectId = object->id;
                symbolId = symbol->id;
                return true;
            }
        }
    }
    return false;
}
