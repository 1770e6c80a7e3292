#include "host/list/VyList.h"

#include "platform/core/CObject.h"
#include "platform/core/Scoped.h"

#include <algorithm>
#include <span>
#include <typeinfo>
#include <vector>

namespace RizuriDA {

namespace {

using Elements = std::span<VyListElement*>;

// The standard sorts may run off the range when a comparison is no strict order, as one with a tolerance is not.
template <class BelongsBehind>
void mergeSort(Elements elements, Elements scratch, BelongsBehind belongsBehind) {
    if (elements.size() < 2)
        return;
    const size_t half = elements.size() / 2;
    mergeSort(elements.first(half), scratch, belongsBehind);
    mergeSort(elements.subspan(half), scratch, belongsBehind);

    auto left = scratch.begin();
    auto right = elements.begin() + half;
    const auto leftEnd = std::copy(elements.begin(), right, left);
    for (auto out = elements.begin(); left != leftEnd; ++out)
        *out = right != elements.end() && belongsBehind(*left, *right) ? *right++ : *left++;
}

std::unique_ptr<VyListElement> cloneOrReferTo(VyListElement& element) {
    const auto* const object = dynamic_cast<const CObject*>(&element);
    std::unique_ptr<CObject> created(object ? object->GetRuntimeClass()->CreateObject() : nullptr);
    const CObject* const candidate = created.get();
    if (!candidate || typeid(*candidate) != typeid(element))
        return std::make_unique<VyListReference>(&element);
    std::unique_ptr<VyListElement> clone(dynamic_cast<VyListElement*>(created.release()));
    clone->copyFrom(&element);
    return clone;
}

} // namespace

VyList::~VyList() {
    VyList::clear(true);
}

void VyList::noteChange() {
    for (VyList* list = this; list; list = list->m_owner ? list->m_owner->m_list : nullptr)
        ++list->m_changes;
}

void VyList::link(VyListElement* element, VyListElement* successor) {
    if (!element || element == successor)
        return;
    if (element->m_list)
        element->m_list->unlink(element);
    noteChange();
    element->m_list = this;
    element->m_next = successor;
    element->m_previous = std::exchange(successor ? successor->m_previous : m_last, element);
    (element->m_previous ? element->m_previous->m_next : m_first) = element;
    ++m_count;
}

void VyList::unlink(VyListElement* element) {
    if (m_cursor == element) {
        m_cursor = element->m_next;
        m_cursorIsAhead = true;
    }
    (element->m_previous ? element->m_previous->m_next : m_first) = element->m_next;
    (element->m_next ? element->m_next->m_previous : m_last) = element->m_previous;
    element->m_list = nullptr;
    element->m_previous = element->m_next = nullptr;
    --m_count;
    noteChange();
}

void VyList::insertBefore(VyListElement* element, VyListElement* reference) {
    link(element, holds(reference) ? reference : nullptr);
}

void VyList::insertAfter(VyListElement* element, VyListElement* reference) {
    link(element, holds(reference) ? reference->m_next : nullptr);
}

void VyList::remove(VyListElement* element) {
    if (holds(element))
        unlink(element);
}

void VyList::divide(VyListElement* first, VyList& tail) {
    if (!holds(first) || &tail == this)
        return;
    for (VyListElement* element : ElementRange<VyListElement>(first))
        tail.link(element, nullptr);
}

void VyList::clear(bool deleteElements) {
    // The analyser does not follow the unlinking, which moves m_first on before the element is deleted.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)
    while (VyListElement* const element = m_first) {
        unlink(element);
        if (deleteElements)
            delete element;
    }
    // NOLINTEND(clang-analyzer-cplusplus.NewDelete)
}

void VyList::moveUp(VyListElement* element) {
    if (holds(element))
        swap(element, element->m_previous);
}

void VyList::moveDown(VyListElement* element) {
    if (holds(element))
        swap(element, element->m_next);
}

void VyList::swap(VyListElement* a, VyListElement* b) {
    if (!holds(a) || !holds(b) || a == b)
        return;
    const ScopedValue keptCursor(m_cursor, static_cast<VyListElement*>(nullptr));
    VyListElement* const behindA = a->m_next;
    VyListElement* const behindB = b->m_next;
    link(a, behindB == a ? b : behindB);
    link(b, behindA == b ? a : behindA);
}

bool VyList::hasElement(const VyListElement* element) const {
    return holds(element);
}

bool VyList::hasEqualElement(const VyListElement* element) const {
    return element && std::ranges::any_of(all(), [element](const auto* own) { return own->isEqualTo(element); });
}

void VyList::copyFrom(const VyList& other) {
    if (&other == this)
        return;
    clear(true);
    for (VyListElement* element : other.all())
        append(cloneOrReferTo(*element));
    m_compareMode = other.m_compareMode;
}

void VyList::mergeWith(VyList& other) {
    other.divide(other.m_first, *this);
}

void VyList::reverse() {
    for (VyListElement* element : all())
        std::swap(element->m_previous, element->m_next);
    std::swap(m_first, m_last);
    noteChange();
}

void VyList::sortIncreasing() {
    sort(&VyListElement::isHigherThan);
}

void VyList::sortDecreasing() {
    sort(&VyListElement::isLowerThan);
}

void VyList::sort(Comparison belongsBehind) {
    std::vector<VyListElement*> elements;
    elements.reserve(m_count);
    for (VyListElement* element : all()) {
        element->setCompareMode(m_compareMode);
        elements.push_back(element);
    }
    std::vector<VyListElement*> scratch(elements.size() / 2);
    mergeSort(elements, scratch, [belongsBehind](const auto* a, const auto* b) { return (a->*belongsBehind)(b); });

    m_first = m_last = nullptr;
    for (VyListElement* element : elements) {
        element->m_next = nullptr;
        element->m_previous = m_last;
        (m_last ? m_last->m_next : m_first) = element;
        m_last = element;
    }
    noteChange();
}

void VyList::setCompareMode(int mode) {
    m_compareMode = mode;
}

int VyList::getCompareMode() const {
    return m_compareMode;
}

VyListElement* VyList::setIteratorTo(VyListElement* element) {
    m_cursorIsAhead = false;
    return m_cursor = !element ? m_first : holds(element) ? element : nullptr;
}

VyListElement* VyList::getNext() {
    if (!std::exchange(m_cursorIsAhead, false) && m_cursor)
        m_cursor = m_cursor->m_next;
    return m_cursor;
}

} // namespace RizuriDA
