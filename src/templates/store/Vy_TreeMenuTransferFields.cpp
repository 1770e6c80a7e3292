#include "templates/store/Vy_TreeMenuTransfer.h"

void Vy_TreeMenuTransfer::addField(const CString& name, const CString& text) {
    m_fields.addText(name, text);
}

void Vy_TreeMenuTransfer::addField(const CString& name, int, int width) {
    m_fields.addInteger(name, width);
}

void Vy_TreeMenuTransfer::addField(const CString& name, double, int width, int decimals) {
    m_fields.addDouble(name, width, decimals);
}

void Vy_TreeMenuTransfer::addField(const CString& name, bool) {
    m_fields.addInteger(name, 1);
}

VyFieldEntry* Vy_TreeMenuTransfer::getField(const CString& name) const {
    return m_fields.find(name);
}

VyFieldEntry* Vy_TreeMenuTransfer::getFirstField() const {
    return m_fields.first();
}
