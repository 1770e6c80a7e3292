#pragma once

#include "base/Export.h"
#include "host/list/VyListElement.h"
#include "platform/Win32.h"

/// One selected item of a tree view, in a tree controller's selection list.
class VY_API VyItemEntry : public RizuriDA::VyListElement {
    VY_ELEMENT_CLASS(VyItemEntry)

    explicit VyItemEntry(HTREEITEM item = nullptr) : m_item(item) {}
    ~VyItemEntry() override;

    void copyFrom(const RizuriDA::VyListElement* other) override;
    /// The same item.
    bool isEqualTo(const RizuriDA::VyListElement* other) const override;

    HTREEITEM getItem() const { return m_item; }
    void setItem(HTREEITEM item) { m_item = item; }

private:
    HTREEITEM m_item;
};
