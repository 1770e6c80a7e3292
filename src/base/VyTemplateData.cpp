#include "base/VyTemplateData.h"

using RizuriDA::VyList;

VyTemplateData::VyTemplateData() = default;

VyTemplateData::~VyTemplateData() {
    clear();
}

void VyTemplateData::clear() {
    for (const auto& record : m_records)
        record->clear(true);
    m_records.clear();
    m_current = nullptr;
}

uint64_t VyTemplateData::count() const {
    return m_records.size();
}

int VyTemplateData::newRecord() {
    m_records.push_back(std::make_unique<VyList>());
    return static_cast<int>(m_records.size() - 1);
}

VyList* VyTemplateData::selectRecord(int index) {
    m_current = index >= 0 && static_cast<size_t>(index) < m_records.size() ? m_records[index].get() : nullptr;
    return m_current;
}

VyFieldEntry* VyTemplateData::getFirstField() const {
    return m_current ? VyFieldEntry::cast(m_current->getFirstElement()) : nullptr;
}

VyFieldEntry* VyTemplateData::searchField(const CString& name) const {
    for (VyFieldEntry* field = getFirstField(); field; field = VyFieldEntry::cast(field->getNextElement())) {
        if (equalNoCase(field->getName(), name))
            return field;
    }
    return nullptr;
}

VyFieldEntry* VyTemplateData::getField(const CString& name, int& value) const {
    value = -1;
    VyFieldEntry* field = searchField(name);
    if (field)
        value = field->intValue;
    return field;
}

VyFieldEntry* VyTemplateData::getField(const CString& name, long& value) const {
    int integer = 0;
    VyFieldEntry* field = getField(name, integer);
    value = integer;
    return field;
}

VyFieldEntry* VyTemplateData::getField(const CString& name, double& value, bool& converted) const {
    value = 0;
    converted = false;
    VyFieldEntry* field = searchField(name);
    if (field) {
        value = field->doubleValue;
        converted = field->type == FieldLength;
    }
    return field;
}

VyFieldEntry* VyTemplateData::getField(const CString& name, CString& value) const {
    value.Empty();
    VyFieldEntry* field = searchField(name);
    if (field)
        value = field->text;
    return field;
}

template <class Set, class Create>
VyFieldEntry* VyTemplateData::setOrAdd(const CString& name, Set set, Create create) {
    if (!m_current)
        return nullptr;
    if (VyFieldEntry* field = searchField(name)) {
        set(*field);
        return field;
    }
    CString upper = name;
    upper.MakeUpper();
    return m_current->append(create(upper));
}

VyFieldEntry* VyTemplateData::setField(const CString& name, const CString& value) {
    return setOrAdd(
        name, [&](VyFieldEntry& field) { field.text = value; },
        [&](const CString& upper) { return std::make_unique<VyFieldEntry>(upper, value); });
}

VyFieldEntry* VyTemplateData::setField(const CString& name, int value) {
    return setOrAdd(
        name, [&](VyFieldEntry& field) { field.intValue = value; },
        [&](const CString& upper) { return std::make_unique<VyFieldEntry>(upper, value); });
}

VyFieldEntry* VyTemplateData::setField(const CString& name, long value) {
    return setField(name, static_cast<int>(value));
}

VyFieldEntry* VyTemplateData::setField(const CString& name, double value, bool converted) {
    return setOrAdd(
        name, [&](VyFieldEntry& field) { field.doubleValue = value; },
        [&](const CString& upper) { return std::make_unique<VyFieldEntry>(upper, value, converted); });
}
