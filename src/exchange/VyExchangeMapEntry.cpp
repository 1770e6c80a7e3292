/*
 * Keeps an entry's pair of internal names and its ordered partner names. The linked map picks
 * which internal name getName answers, and isEqualTo compares by the same choice. Partners come in
 * through append, which fills in an empty type and refuses equals, or through insertTop, which
 * moves an equal partner instead of doubling it. copyFrom and setYotOrganization rebuild the list
 * through append, so its checks hold there too.
 */
#include "exchange/VyExchangeMapEntry.h"

#include "exchange/ExchangeNames.h"
#include "exchange/VyExchangeMap.h"

// VERSIONABLE_SCHEMA lets Serialize handle archives of another schema number itself; without it
// CArchive throws on a mismatch.
IMPLEMENT_SERIAL(VyExchangeMapEntry, VyTreeLeaf, VERSIONABLE_SCHEMA | 2)

VyExchangeMapEntry::VyExchangeMapEntry() {
    m_version = 2;
}

VyExchangeMapEntry::VyExchangeMapEntry(VyExchangeMap* map, const CString& metric, const CString& imperial)
    : m_map(map), m_internal{metric, imperial}, m_type(exchange::StandardType) {
    m_version = 2;
}

VyExchangeMapEntry::~VyExchangeMapEntry() = default;

CString VyExchangeMapEntry::getName() const {
    CString name = m_internal[m_map ? m_map->getBaseDimensionSystem() : 0];
    if (m_mirrored)
        name += exchange::mirrorMark();
    return name;
}

CString VyExchangeMapEntry::getOtherName() const {
    return m_internal[m_map ? m_map->getOtherDimensionSystem() : 1];
}

void VyExchangeMapEntry::copyFrom(const VyTreeLeaf* other) {
    const VyExchangeMapEntry* entry = cast_c(other);
    // Copying an entry onto itself must stop here, because clear() below would empty the very list
    // being copied.
    if (!entry || entry == this)
        return;
    noteChange();
    m_internal[0] = entry->m_internal[0];
    m_internal[1] = entry->m_internal[1];
    m_file = entry->m_file;
    // The type is set before the partners are appended, since append gives it to a partner whose
    // own type is empty.
    m_type = entry->m_type;
    m_catalog = entry->m_catalog;
    m_mirrored = entry->m_mirrored;
    clear();
    for (const VyExchangeData* partner : entry->m_partners.all<VyExchangeData>())
        append(partner->getName(), partner->getType(), partner->getOrganization());
}

bool VyExchangeMapEntry::isEqualTo(const VyTreeLeaf* other) const {
    const VyExchangeMapEntry* entry = cast_c(other);
    if (!entry)
        return false;
    // Both entries are compared in this entry's system, even when the other is linked to a map
    // with another base.
    const int system = m_map ? m_map->getBaseDimensionSystem() : 0;
    return m_internal[system] == entry->m_internal[system] && m_mirrored == entry->m_mirrored;
}

void VyExchangeMapEntry::clear() {
    m_partners.clear(true);
}

bool VyExchangeMapEntry::append(const CString& name, const CString& type, const CString& organization) {
    if (name.IsEmpty())
        return false;
    auto partner = std::make_unique<VyExchangeData>(name, type.IsEmpty() ? m_type : type, organization);
    if (m_partners.hasEqualElement(partner.get()))
        return false;
    m_partners.append(std::move(partner));
    return true;
}

bool VyExchangeMapEntry::insertTop(const CString& name, const CString& type, const CString& organization) {
    if (name.IsEmpty())
        return false;
    // The texts are searched as given: unlike append, this does not replace an empty type with the
    // entry's.
    VyExchangeData* partner = search(name, type, organization);
    if (partner)
        m_partners.remove(partner);
    else
        partner = new VyExchangeData(name, type, organization);
    m_partners.insertBefore(partner, m_partners.getFirstElement());
    return true;
}

bool VyExchangeMapEntry::remove(const CString& name, const CString& type, const CString& organization) {
    if (name.IsEmpty())
        return false;
    VyExchangeData* partner = search(name, type, organization);
    if (!partner)
        return false;
    m_partners.remove(partner);
    delete partner;
    return true;
}

VyExchangeData* VyExchangeMapEntry::search(const CString& name, const CString& type,
                                           const CString& organization) const {
    const VyExchangeData wanted(name, type, organization);
    for (VyExchangeData* partner : m_partners.all<VyExchangeData>()) {
        if (partner->isEqualTo(&wanted))
            return partner;
    }
    return nullptr;
}

bool VyExchangeMapEntry::getNext(CString& name, CString& type, CString& organization, bool first) {
    name.Empty();
    type.Empty();
    organization.Empty();
    // The cursor belongs to the list, so two walks over one entry at the same time disturb each
    // other.
    RizuriDA::VyListElement* element = first ? m_partners.setIteratorTo(nullptr) : m_partners.getNext();
    const VyExchangeData* partner = VyExchangeData::cast_c(element);
    if (!partner)
        return false;
    name = partner->getName();
    type = partner->getType();
    organization = partner->getOrganization();
    return true;
}

bool VyExchangeMapEntry::setYotOrganization(const CString& organization) {
    m_catalog = organization;
    RizuriDA::VyList old;
    // The partners move aside and come back one by one, so that append drops those that the common
    // organization makes equal.
    old.mergeWith(m_partners);
    for (const VyExchangeData* partner : old.all<VyExchangeData>())
        append(partner->getName(), partner->getType(), organization);
    old.clear(true);
    return true;
}
