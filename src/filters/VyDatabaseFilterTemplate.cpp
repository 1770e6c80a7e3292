/*
 * Writes, reads and copies a condition tree through a pointer slot, which is either the template's
 * own or one lent by a filter, so that both sides see a replaced tree at once.
 */
#include "filters/VyDatabaseFilterTemplate.h"

#include "filters/VyCondition.h"
#include "platform/files/CArchive.h"

IMPLEMENT_SERIAL(VyDatabaseFilterTemplate, Vy_TemplateEntry, VERSIONABLE_SCHEMA | 1)

VyDatabaseFilterTemplate::VyDatabaseFilterTemplate() = default;

VyDatabaseFilterTemplate::~VyDatabaseFilterTemplate() {
    delete m_ownRoot;
}

void VyDatabaseFilterTemplate::shareRootSlot(VyCondition** slot) {
    m_slot = slot ? slot : &m_ownRoot;
}

void VyDatabaseFilterTemplate::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    if (archive.IsStoring()) {
        archive << static_cast<uint32_t>(*m_slot ? 1 : 0);
        if (*m_slot)
            archive.WriteObject(*m_slot);
        return;
    }
    if (archive.read<uint32_t>() == 0)
        return;
    std::unique_ptr<VyCondition> root = archive.readNewObject<VyCondition>();
    // The new root is complete before the old tree is deleted, so a read that throws leaves the
    // slot as it was.
    delete std::exchange(*m_slot, root.release());
}

void VyDatabaseFilterTemplate::copyFrom(const Vy_TemplateEntry* other) {
    Vy_TemplateEntry::copyFrom(other);
    const auto* source = dynamic_cast<const VyDatabaseFilterTemplate*>(other);
    // With one slot for both, the source tree is the target tree, and there is nothing to copy.
    if (!source || source == this || source->m_slot == m_slot)
        return;
    delete std::exchange(*m_slot, copyCondition(source->getCondition()).release());
}
