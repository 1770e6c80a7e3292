// What an exchange map entry contributes to the three file forms of its map.

#include "base/VyXMLChildEntry.h"
#include "exchange/ExchangeNames.h"
#include "exchange/ExchangeXml.h"
#include "exchange/VyExchangeMap.h"
#include "host/records/VeRar.h"
#include "platform/files/CArchive.h"

using namespace exchange;

namespace {

/// The first schema that stores the mirrored flag.
constexpr UINT MirroredSchema = 2;
/// The dBASE columns of an entry's row, before its partner names.
enum Column : int { TypeColumn = 0, FamilyColumn, FileColumn, MetricColumn, ImperialColumn, MirroredColumn, FirstName };

/// Stores the trimmed texts of a row by column and appends the row; false when any step failed.
bool writeRow(std::initializer_list<std::pair<int, CString>> values, const RizuriDA::VyList* partners) {
    // The row is cleared first because a caller may leave columns unset: a family row stores only
    // columns 0 to 2.
    D_clear_data();
    bool stored = true;
    // The store call stands before "&& stored", so a refused value does not stop the remaining
    // columns from being stored.
    for (auto [column, value] : values)
        stored = D_store_svalue(column, value.Trim()) != 0 && stored;
    if (partners) {
        // Partner names fill the columns from 6 on, in list order, so the third partner lands in
        // column 8, which dBaseField(2) declares as IMPORT2.
        int column = FirstName;
        for (const VyExchangeData* partner : partners->all<VyExchangeData>())
            stored = D_store_svalue(column++, partner->getName().Trim()) != 0 && stored;
    }
    // The append happens only under the write lock, and the lock is released even when the append
    // fails. A row with a refused value is still appended, but the false result makes the map's
    // dBaseOut discard the whole table.
    const bool locked = D_lock_file_write() != 0;
    const bool appended = locked && D_append_record() != 0;
    const bool unlocked = locked && D_clear_file_write() != 0;
    return stored && appended && unlocked;
}

} // namespace

// Storing and reading must keep the same field order. Only the partners' names are archived, so
// their types and organizations come back empty.
void VyExchangeMapEntry::Serialize(CArchive& archive) {
    VyTreeLeaf::Serialize(archive);
    if (archive.IsStoring()) {
        archive << m_internal[0] << m_internal[1] << m_file << m_type << static_cast<int32_t>(count())
                << static_cast<uint32_t>(m_mirrored ? 1 : 0);
        for (const VyExchangeData* partner : m_partners.all<VyExchangeData>())
            archive << partner->getName();
        return;
    }
    // The entry's names are about to change, and the map's entry index depends on them.
    noteChange();
    clear();
    m_catalog.Empty();
    m_mirrored = false;
    archive >> m_internal[0] >> m_internal[1] >> m_file >> m_type;
    const auto names = archive.read<int32_t>();
    // Archives before schema 2 hold no flag here; reading one anyway would consume the start of
    // the first partner name. A value other than 1 counts as not mirrored.
    if (m_version >= MirroredSchema) {
        const auto mirrored = archive.read<uint32_t>();
        m_mirrored = mirrored == 1;
    }
    if (names < 1)
        return;
    // The count comes from the file, so it is checked before the loop relies on it.
    archive.checkCount(static_cast<uint64_t>(names), 1);
    for (int32_t i = 0; i < names; ++i)
        append(archive.read<CString>(), {}, {});
}

CString VyExchangeMapEntry::dBaseField(int index) {
    return index == 0 ? CString(L"EXCHANGE") : CString::formatted(L"IMPORT%d", index);
}

// Declares the columns of a family row. addField gives a new name the next free column, so this
// must run before dBaseSet for the table to match the order of Column. It also keeps the widest
// value: families "HEA" and "Channel" make FAMILY 7 wide.
bool VyExchangeMapEntry::dBaseNodeSet(VyDbfFile*) {
    if (!m_map)
        return false;
    // The one-letter width also fits the "S" and "M" that dBaseOut stores in this column.
    m_map->addField(L"TYPE", L"F");
    m_map->addField(L"FAMILY", getNodeName());
    m_map->addField(L"FILE", m_file);
    return true;
}

bool VyExchangeMapEntry::dBaseSet(VyDbfFile*) {
    if (!m_map)
        return false;
    m_map->addField(L"METRIC", m_internal[0]);
    m_map->addField(L"IMPERIAL", m_internal[1]);
    m_map->addField(L"MIRRORED", m_mirrored ? L"1" : L"0");
    int index = 0;
    for (const VyExchangeData* partner : m_partners.all<VyExchangeData>())
        m_map->addField(dBaseField(index++), partner->getName());
    return true;
}

// The family and file stand only in this row. On reading, dBaseInRecordConvert carries them over
// to the section rows that follow, so this row must precede its entries.
bool VyExchangeMapEntry::dBaseNodeOut(VyDbfFile*) {
    return writeRow({{TypeColumn, L"F"}, {FamilyColumn, getNodeName()}, {FileColumn, m_file}}, nullptr);
}

bool VyExchangeMapEntry::dBaseOut(VyDbfFile*) {
    // The node decides the letter, not m_type. An "M" row is read back into the material node
    // whatever family came before it.
    const bool material = equalNoCase(getNodeName(), MaterialNode);
    return writeRow({{TypeColumn, material ? L"M" : L"S"},
                     {MetricColumn, m_internal[0]},
                     {ImperialColumn, m_internal[1]},
                     {MirroredColumn, m_mirrored ? L"1" : L"0"}},
                    &m_partners);
}

bool VyExchangeMapEntry::writeToXML(VyXMLChildEntry* parent) const {
    if (!parent)
        return false;
    VyXMLChildEntry* element = parent->addChild(xml.mapEntry);
    VyXMLChildEntry* internal = element->addChild(xml.internal);
    addXmlAttribute(internal, xml.type, m_type);
    // The XML form has no element for nodes, so each entry carries its node's name, which
    // readFromXML puts into m_catalog.
    addXmlAttribute(internal, xml.catalog, getNodeName());
    addXmlAttribute(internal, xml.metric, m_internal[0]);
    addXmlAttribute(internal, xml.imperial, m_internal[1]);
    if (m_mirrored)
        addXmlAttribute(internal, xml.mirrored, L"1");
    bool first = true;
    for (const VyExchangeData* partner : m_partners.all<VyExchangeData>()) {
        VyXMLChildEntry* name = element->addChild(std::exchange(first, false) ? xml.exchange : xml.import);
        addXmlAttributeUnlessEmpty(name, xml.name, partner->getName());
        addXmlAttributeUnlessEmpty(name, xml.type, partner->getType());
        addXmlAttributeUnlessEmpty(name, xml.organization, partner->getOrganization());
    }
    return true;
}

// An element of another kind leaves the entry untouched, while a map entry without children clears
// it before returning false.
bool VyExchangeMapEntry::readFromXML(VyXMLChildEntry* element) {
    if (!element || !element->isChild(xml.mapEntry))
        return false;
    noteChange();
    clear();
    if (!element->getFirstChild())
        return false;
    for (VyXMLChildEntry* child = element->getFirstChild(); child;
         child = VyXMLChildEntry::cast(child->getNextElement())) {
        if (child->isChild(xml.internal)) {
            m_type = xmlAttribute(child, xml.type);
            m_catalog = xmlAttribute(child, xml.catalog);
            m_internal[0] = xmlAttribute(child, xml.metric);
            m_internal[1] = xmlAttribute(child, xml.imperial);
            m_mirrored = xmlAttribute(child, xml.mirrored) == L"1";
        } else if (child->isChild(xml.exchange) || child->isChild(xml.import)) {
            append(xmlAttribute(child, xml.name), xmlAttribute(child, xml.type), xmlAttribute(child, xml.organization));
        }
    }
    return true;
}
