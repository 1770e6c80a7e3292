// The three file forms of the exchange map: the archive of its tree, a dBASE table and an XML document. A load reads
// into a tree of its own, whose content the map's tree takes only when the whole file was read.

#include "base/RecordRefusal.h"
#include "base/VyTextFile.h"
#include "base/VyXMLFile.h"
#include "base/XmlText.h"
#include "exchange/ExchangeEntryIndex.h"
#include "exchange/ExchangeInsertionIndex.h"
#include "exchange/ExchangeNames.h"
#include "exchange/VyExchangeMap.h"
#include "host/records/VeRar.h"
#include "host/services/HostFrame.h"
#include "platform/core/CException.h"
#include "platform/core/Encoding.h"

#include <cstring>

using namespace exchange;

namespace {

/// How many bytes a text of the dBASE form may take when it is read.
constexpr int ValueBufferSize = 260;
/// A column name keeps this many characters in the table.
constexpr int ColumnNameLength = 9;
constexpr int NewerLayoutMirroredColumn = 5;

/// Column `field` of the current record, or nothing when it cannot be read.
std::optional<CString> recordValue(int field) {
    wchar_t buffer[ValueBufferSize] = {};
    if (!D_get_svalue(field, buffer, ValueBufferSize))
        return std::nullopt;
    return CString(buffer);
}

/// A row of the dBASE form as a message names it: a family's row, or an entry's by its metric name.
CString rowOf(const VyTreeNode& node, const VyExchangeMapEntry* entry) {
    if (!entry)
        return L"the row of family " + quotedForMessage(node.getName());
    return L"the row of " + quotedForMessage(entry->getMetricInternal()) + L" in family " +
           quotedForMessage(node.getName());
}

/// Tells on the message line which value the table being written refused, in which row, and why; nothing when the
/// library gives no reason.
void tellRefusal(const CString& path, const D_refusal& refused, const CString& row) {
    const CString problem = problemOf(refused);
    if (problem.IsEmpty())
        return;
    const WriteRefusal refusal{columnValue(refused.field) + L" in " + row, problem};
    RizuriDA::vyCAL_printf(L"%s", refusalMessage(path, refusal));
}

} // namespace

void VyExchangeMap::adoptDatabase(std::unique_ptr<VyDatabase> database) {
    m_database = std::move(database);
    m_entryIndex->forget();
}

void VyExchangeMap::linkEntries() {
    for (const VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        for (VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>())
            entry->linkTo(this);
    }
}

bool VyExchangeMap::save(const CString& path, const CString& description, int fileType) {
    m_database->setName(TreeName, description);
    switch (fileType) {
    case ExchangeArchiveFile: try { return m_database->write(path);
        } catch (const CException&) {
            return false;
        }
    case ExchangeDBaseFile: return dBaseOut(path);
    case ExchangeXmlFile: return writeToXML(path);
    default: return false;
    }
}

bool VyExchangeMap::load(const CString& path, int fileType) {
    if (fileType != ExchangeArchiveFile && fileType != ExchangeDBaseFile && fileType != ExchangeXmlFile)
        return false;
    // The readers fill the map's tree through its own operations, so the map works on the new tree meanwhile and
    // gets its old one back when the file fails.
    std::unique_ptr<VyDatabase> previous = std::exchange(m_database, std::make_unique<VyDatabase>());
    m_database->setName(TreeName, {});
    bool loaded = false;
    switch (fileType) {
    case ExchangeArchiveFile:
        loaded = m_database->read(path);
        if (loaded)
            linkEntries();
        break;
    case ExchangeDBaseFile: loaded = dBaseIn(path); break;
    case ExchangeXmlFile: loaded = readFromXML(path); break;
    }
    if (!loaded) {
        adoptDatabase(std::move(previous));
        return false;
    }
    // Whoever holds the map's tree keeps it: what was read moves into it.
    previous->takeContentFrom(*m_database);
    adoptDatabase(std::move(previous));
    m_changed = false;
    return true;
}

// The dBASE form.

void VyExchangeMap::addField(const CString& columnName, const CString& value) {
    CString name = columnName;
    CString text = value;
    name.Trim();
    const int width = text.Trim().GetLength();
    int column = 0;
    for (const CString& known : m_columnNames) {
        if (equalNoCase(known, name)) {
            if (width > m_columnWidths[column])
                m_columnRows[column] = m_declaringRow;
            m_columnWidths[column] = std::max(m_columnWidths[column], width);
            return;
        }
        ++column;
    }
    m_columnNames.AddTail(name);
    m_columnWidths.push_back(width);
    m_columnRows.push_back(m_declaringRow);
}

bool VyExchangeMap::dBaseOut(const CString& path) {
    m_columnNames.RemoveAll();
    m_columnWidths.clear();
    m_columnRows.clear();
    for (VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        m_declaringRow = rowOf(*node, nullptr);
        node->dBaseSet(nullptr);
        for (VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
            m_declaringRow = rowOf(*node, entry);
            entry->dBaseSet(nullptr);
        }
    }
    const int columns = m_columnNames.GetCount();
    D_SetAkt(D_dispatch_filenumber());
    if (D_get_act_db() == D_NoActiveTable || columns == 0 ||
        D_allocateEmptyPartlistFile(D_get_act_db(), path, columns) != 1)
        return false;
    D_datei_info* table = getActDat(-1);
    int column = 0;
    for (const CString& name : m_columnNames) {
        D_feld_info& field = table->fields[column];
        const std::string ansi = encodeText(name.Left(ColumnNameLength), CP_THREAD_ACP);
        std::memset(field.name, 0, sizeof field.name);
        std::memcpy(field.name, ansi.data(), std::min(ansi.size(), sizeof field.name - 1));
        field.type = 'A';
        field.width = static_cast<uint32_t>(m_columnWidths[column]);
        field.decimals = 0;
        ++column;
    }
    table->fieldCount = static_cast<uint32_t>(columns);
    if (D_berechne_satz_lange() < 0 || D_create_file(1) != 0 || D_beginne_datei(path, false, false) != 0) {
        // A column wider than the file can hold is refused before any row is written: the row that made it so is
        // the one that declared its widest value.
        const D_refusal refused = D_get_refusal();
        if (refused.field >= 0 && static_cast<size_t>(refused.field) < m_columnRows.size())
            tellRefusal(path, refused, m_columnRows[refused.field]);
        D_verwerfe_datei(path);
        return false;
    }
    bool written = true;
    CString refusedRow;
    // The first row after which the table holds a refusal is the row it refused.
    const auto noteRow = [&](const VyTreeNode& node, const VyExchangeMapEntry* entry) {
        if (refusedRow.IsEmpty() && D_get_refusal().reason != D_refusal::None)
            refusedRow = rowOf(node, entry);
    };
    for (VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        if (node->getNumLeaves() == 0)
            continue;
        written = written && node->dBaseOut(nullptr);
        noteRow(*node, nullptr);
        for (VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
            written = written && entry->dBaseOut(nullptr);
            noteRow(*node, entry);
        }
    }
    // A table with a record that did not go in is not put in the old file's place.
    if (!written) {
        if (!refusedRow.IsEmpty())
            tellRefusal(path, D_get_refusal(), refusedRow);
        D_verwerfe_datei(path);
        return false;
    }
    if (D_beende_datei(path) != 0)
        return false;
    m_database->setFileName(path);
    return true;
}

bool VyExchangeMap::dBaseIn(const CString& path) {
    if (D_beginne_datei(path, false, false) != 0)
        return false;
    CString name;
    char type = 0;
    int width = 0;
    const bool newer = D_get_field_info(NewerLayoutMirroredColumn, name, type, width) && name == L"MIRRORED";
    const D_datei_info* table = getActDat(-1);
    const int records = table ? static_cast<int>(table->recordCount) : 0;
    CString family;
    CString file;
    for (int record = 1; record <= records; ++record) {
        if (D_read_record(record))
            dBaseInRecordConvert(family, file, newer);
    }
    D_beende_datei(path);
    m_database->setFileName(path);
    return true;
}

void VyExchangeMap::dBaseInRecordConvert(CString& family, CString& file, bool hasMirroredColumn) {
    const std::optional<CString> kind = recordValue(0);
    if (!kind)
        return;
    const bool section = kind->CompareNoCase(L"S") == 0;
    const bool material = kind->CompareNoCase(L"M") == 0;
    if (kind->CompareNoCase(L"F") == 0) {
        const std::optional<CString> name = recordValue(1);
        family = name.value_or(CString());
        if (name)
            file = recordValue(2).value_or(CString());
        return;
    }
    if ((!section || family.IsEmpty()) && !material)
        return;
    auto entry = std::make_unique<VyExchangeMapEntry>(this, recordValue(3).value_or(CString()),
                                                      recordValue(4).value_or(CString()));
    if (hasMirroredColumn)
        entry->setMirrored(recordValue(5).value_or(CString()).Left(1) == L"1");
    if (material)
        entry->setType(MaterialType);
    entry->setFile(file);
    const CString partnerType = material ? CString(MaterialType) : CString(L"organization");
    for (int column = hasMirroredColumn ? 6 : 5;; ++column) {
        const std::optional<CString> partner = recordValue(column);
        if (!partner)
            break;
        if (!partner->IsEmpty())
            entry->append(*partner, partnerType, {});
    }
    if (m_database->insert(entry.get(), material ? CString(MaterialNode) : family))
        entry.release();
}

// The XML form.

bool VyExchangeMap::writeToXML(const CString& path) {
    VyXMLFile document;
    document.setRootKey(xml.root);
    VyXMLChildEntry* root = document.getRoot();
    for (const VyTreeNode* node : m_database->nodes().all<VyTreeNode>()) {
        for (const VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>())
            entry->writeToXML(root);
    }
    if (!writeDocument(document, path))
        return false;
    m_database->setFileName(path);
    return true;
}

bool VyExchangeMap::readFromXML(const CString& path) {
    m_database->initialize();
    m_database->setName(TreeName, {});
    VyTextFile text;
    if (!text.read(path))
        return false;
    VyXMLFile document;
    if (!document.copyContentFrom(&text))
        return false;
    const InsertionIndex index(*this);
    for (VyXMLChildEntry* child = document.getFirstChild(); child;
         child = VyXMLChildEntry::cast(child->getNextElement())) {
        VyExchangeMapEntry entry;
        entry.linkTo(this);
        if (entry.readFromXML(child))
            addNewEntry(&entry, {});
    }
    if (m_database->getNumNodes() == 0)
        return false;
    m_database->setFileName(path);
    return true;
}
