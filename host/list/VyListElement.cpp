#include "host/list/VyListElement.h"

#include "host/list/VyList.h"

namespace RizuriDA {

VyListElement::~VyListElement() {
    if (m_list)
        m_list->unlink(this);
}

void VyListElement::noteChange() {
    if (m_list)
        m_list->noteChange();
}

#define ELEMENT(Class)                                                                                                 \
    Class* VyListElement::get##Class##Ptr() {                                                                          \
        return nullptr;                                                                                                \
    }                                                                                                                  \
    const Class* VyListElement::get##Class##CPtr() const {                                                             \
        return nullptr;                                                                                                \
    }
#define HOST_ELEMENT ELEMENT
#include "host/list/ElementClasses.inc"

void VyListElement::copyFrom(const VyListElement*) {}

bool VyListElement::isEqualTo(const VyListElement* other) const {
    return other == this;
}

bool VyListElement::isHigherThan(const VyListElement*) const {
    return false;
}

bool VyListElement::isLowerThan(const VyListElement*) const {
    return false;
}

void VyListElement::setCompareMode(int) {}

int VyListElement::getCompareMode() const {
    return 0;
}

bool VyListElement::isElementHigherThan(const VyListElement*, int) const {
    return false;
}

CString VyListElement::getElementText(int) const {
    return {};
}

VyListElement* VyListElement::getElementData(int) const {
    return nullptr;
}

void VyListElement::setElementData(VyListElement*) {}

namespace {

const VyListElement* resolved(const VyListElement* element) {
    const VyListReference* const reference = VyListReference::cast_c(element);
    return reference ? reference->getReference() : element;
}

} // namespace

bool VyListReference::isEqualTo(const VyListElement* other) const {
    return m_referred && m_referred->isEqualTo(resolved(other));
}

bool VyListReference::isElementHigherThan(const VyListElement* other, int column) const {
    return m_referred && m_referred->isElementHigherThan(resolved(other), column);
}

CString VyListReference::getElementText(int column) const {
    return m_referred ? m_referred->getElementText(column) : CString();
}

} // namespace RizuriDA
