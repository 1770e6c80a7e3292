#pragma once

#include "host/list/VyListElement.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>

namespace RizuriDA {

/// The elements of one class in a chain, for a range-for. The loop may remove or delete the element it stands on.
template <class Class>
class ElementRange {
public:
    class iterator {
    public:
        using value_type = Class*;
        using difference_type = std::ptrdiff_t;

        explicit iterator(VyListElement* first = nullptr) : m_next(first) { ++*this; }
        Class* operator*() const { return m_current; }
        bool operator==(const iterator& other) const { return m_current == other.m_current; }
        iterator operator++(int) { return std::exchange(*this, ++iterator(*this)); }
        iterator& operator++() {
            for (m_current = nullptr; m_next && !m_current; m_next = m_next->getNextElement()) {
                if constexpr (std::is_same_v<Class, VyListElement>)
                    m_current = m_next;
                else
                    m_current = Class::cast(m_next);
            }
            return *this;
        }

    private:
        Class* m_current = nullptr;
        VyListElement* m_next;
    };

    explicit ElementRange(VyListElement* first) : m_first(first) {}
    iterator begin() const { return iterator(m_first); }
    iterator end() const { return iterator(); }

private:
    VyListElement* m_first;
};

/// An owning, intrusive, doubly linked list with one cursor. Count and membership take constant time.
/// Inserting an element takes it out of the list that held it. Null and foreign elements are ignored.
class VY_HOST_API VyList {
public:
    VyList() = default;
    VyList(const VyList&) = delete;
    VyList& operator=(const VyList&) = delete;
    virtual ~VyList();

    /// Both append when the reference is null or not in this list.
    virtual void insertBefore(VyListElement* element, VyListElement* reference);
    virtual void insertAfter(VyListElement* element, VyListElement* reference);
    /// Unlinks; the caller then owns the element.
    virtual void remove(VyListElement* element);
    /// Moves `first` and everything behind it to the end of `tail`.
    virtual void divide(VyListElement* first, VyList& tail);
    virtual void clear(bool deleteElements);
    virtual void moveUp(VyListElement* element);
    virtual void moveDown(VyListElement* element);
    virtual void swap(VyListElement* a, VyListElement* b);
    virtual bool hasElement(const VyListElement* element) const;
    virtual bool hasEqualElement(const VyListElement* element) const;
    /// Replaces the content with clones. An element whose class cannot be created at run time is referred to instead.
    virtual void copyFrom(const VyList& other);
    /// Moves all elements of `other` to the end of this list.
    virtual void mergeWith(VyList& other);
    virtual void reverse();
    /// Both are stable, first hand the compare mode to every element, and keep all elements whatever these answer.
    virtual void sortIncreasing();
    virtual void sortDecreasing();
    virtual void setCompareMode(int mode);
    virtual int getCompareMode() const;

    /// Moves on with every change of the list's members or their order, and with every change of a list that names an
    /// element of this list as its owner, so that a cache of a whole tree can tell that the tree changed. Only its
    /// equality to an earlier answer means anything: it wraps around.
    uint32_t getChanges() const { return m_changes; }
    /// The element that this list is a part of, or null. It must outlive the list.
    void setOwner(VyListElement* owner) { m_owner = owner; }

    VyListElement* getFirstElement() const { return m_first; }
    VyListElement* getLastElement() const { return m_last; }
    int getElements() const { return m_count; }

    /// With null, puts the cursor on the first element.
    VyListElement* setIteratorTo(VyListElement* element);
    /// Null past the end, and once the element at the cursor was removed; getNext then goes on with its successor.
    VyListElement* getIterator() const { return m_cursorIsAhead ? nullptr : m_cursor; }
    VyListElement* getNext();

    /// Answers the element, which the list now owns.
    template <class Class>
    Class* append(std::unique_ptr<Class> element) {
        insertAfter(element.get(), nullptr);
        return element.release();
    }
    template <class Class = VyListElement>
    ElementRange<Class> all() const {
        return ElementRange<Class>(m_first);
    }

private:
    friend class VyListElement;
    using Comparison = bool (VyListElement::*)(const VyListElement*) const;

    bool holds(const VyListElement* element) const { return element && element->m_list == this; }
    void link(VyListElement* element, VyListElement* successor);
    void unlink(VyListElement* element);
    void sort(Comparison belongsBehind);
    /// Counts a change here and in the lists that hold the owners above.
    void noteChange();

    VyListElement* m_first = nullptr;
    VyListElement* m_last = nullptr;
    VyListElement* m_cursor = nullptr;
    int m_count = 0;
    int m_compareMode = 0;
    bool m_cursorIsAhead = false;
    uint32_t m_changes = 0;
    VyListElement* m_owner = nullptr;
};

} // namespace RizuriDA
