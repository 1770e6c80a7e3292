#pragma once

#include "templates/store/Vy_TemplateEntry.h"

class VyCondition;

/// A stored filter: the template store's entry for one condition tree.
///
/// A template on its own owns its tree. The template that a filter embeds instead works on the filter's own root
/// slot (`shareRootSlot`): the two then hold one pointer, so whatever the store copies in becomes the filter's tree
/// and nothing is freed twice or kept after it was replaced.
class VY_API VyDatabaseFilterTemplate : public Vy_TemplateEntry {
    DECLARE_SERIAL(VyDatabaseFilterTemplate)
    VY_ELEMENT_CLASS(VyDatabaseFilterTemplate)

    VyDatabaseFilterTemplate();
    /// Deletes the tree unless it lives in a filter's slot.
    ~VyDatabaseFilterTemplate() override;
    VyDatabaseFilterTemplate(const VyDatabaseFilterTemplate&) = delete;
    VyDatabaseFilterTemplate& operator=(const VyDatabaseFilterTemplate&) = delete;

    /// After the name and description: u32 1 and the root object, or u32 0. Loading a 0 keeps the tree; loading a
    /// tree replaces (and deletes) the one held.
    void Serialize(CArchive& archive) override;
    using Vy_TemplateEntry::copyFrom;
    /// The base's fields and, from a filter template, a deep copy of its tree in place of the own one.
    void copyFrom(const Vy_TemplateEntry* other) override;

    VyCondition* getCondition() const { return *m_slot; }
    /// Replaces the pointer; the old tree is not deleted.
    void setCondition(VyCondition* root) { *m_slot = root; }
    /// Works on `slot` from now on; null goes back to the template's own one. The caller's slot must outlive it.
    void shareRootSlot(VyCondition** slot);

private:
    VyCondition* m_ownRoot = nullptr;
    VyCondition** m_slot = &m_ownRoot;
};
