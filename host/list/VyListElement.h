#pragma once

#include "host/Export.h"
#include "platform/core/CString.h"

#define HOST_ELEMENT(Class)                                                                                            \
    namespace RizuriDA {                                                                                               \
    class Class;                                                                                                       \
    }
#define ELEMENT(Class) class Class;
#include "host/list/ElementClasses.inc"

/// Opens the body of a class named in ElementClasses.inc: answers its pair of typed getters and gives it `cast` and
/// `cast_c`, which are null for null and for an element of another class. Leaves the access public.
#define VY_ELEMENT_CLASS(Class)                                                                                        \
public:                                                                                                                \
    Class* get##Class##Ptr() override {                                                                                \
        return this;                                                                                                   \
    }                                                                                                                  \
    const Class* get##Class##CPtr() const override {                                                                   \
        return this;                                                                                                   \
    }                                                                                                                  \
    static Class* cast(RizuriDA::VyListElement* element) {                                                             \
        return element ? element->get##Class##Ptr() : nullptr;                                                         \
    }                                                                                                                  \
    static const Class* cast_c(const RizuriDA::VyListElement* element) {                                               \
        return element ? element->get##Class##CPtr() : nullptr;                                                        \
    }

namespace RizuriDA {

class VyList;

/// Base of everything that a VyList holds. An element is in at most one list; a copy of it is in none, and an
/// element that is destroyed leaves its list.
class VY_HOST_API VyListElement {
public:
    VyListElement() = default;
    VyListElement(const VyListElement&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing
    VyListElement& operator=(const VyListElement&) { return *this; }
    virtual ~VyListElement();

#define ELEMENT(Class)                                                                                                 \
    virtual Class* get##Class##Ptr();                                                                                  \
    virtual const Class* get##Class##CPtr() const;
#define HOST_ELEMENT ELEMENT
#include "host/list/ElementClasses.inc"

    // The base copies nothing, equals only itself, has no order and holds no text or data.
    virtual void copyFrom(const VyListElement* other);
    virtual bool isEqualTo(const VyListElement* other) const;
    virtual bool isHigherThan(const VyListElement* other) const;
    virtual bool isLowerThan(const VyListElement* other) const;
    virtual void setCompareMode(int mode);
    virtual int getCompareMode() const;
    virtual bool isElementHigherThan(const VyListElement* other, int column) const;
    virtual CString getElementText(int column) const;
    virtual VyListElement* getElementData(int column) const;
    virtual void setElementData(VyListElement* data);

    VyListElement* getNextElement() const {
        return m_next;
    }
    VyListElement* getPreviousElement() const {
        return m_previous;
    }

protected:
    /// Tells the list that holds the element that something it is ordered or found by changed.
    void noteChange();

private:
    friend class VyList;
    VyList* m_list = nullptr;
    VyListElement* m_previous = nullptr;
    VyListElement* m_next = nullptr;
};

/// Stands in a list for an element that it does not own.
class VY_HOST_API VyListReference : public VyListElement {
    VY_ELEMENT_CLASS(VyListReference)

    explicit VyListReference(VyListElement* referred) : m_referred(referred) {}
    VyListElement* getReference() const { return m_referred; }

    bool isEqualTo(const VyListElement* other) const override;
    bool isElementHigherThan(const VyListElement* other, int column) const override;
    CString getElementText(int column) const override;

private:
    VyListElement* m_referred;
};

} // namespace RizuriDA
