/*
 * Hands a menu transfer's column declarations and lookups on to its `m_fields`; the integer and
 * double forms pass only sizes, never the value, and the bool form declares nothing.
 */
#include "templates/store/Vy_MenuTransfer.h"

void Vy_MenuTransfer::addField(const CString& name, const CString& text) {
    m_fields.addText(name, text);
}

void Vy_MenuTransfer::addField(const CString& name, int, int width) {
    m_fields.addInteger(name, width);
}

void Vy_MenuTransfer::addField(const CString& name, double, int width, int decimals) {
    m_fields.addDouble(name, width, decimals);
}

void Vy_MenuTransfer::addField(const CString&, bool) {}

VyFieldEntry* Vy_MenuTransfer::getField(const CString& name) const {
    return m_fields.find(name);
}

VyFieldEntry* Vy_MenuTransfer::getFirstField() const {
    return m_fields.first();
}
