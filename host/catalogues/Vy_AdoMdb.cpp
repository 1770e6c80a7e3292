/*
 * Reads tab-separated text tables into memory and answers questions about materials from them.
 * Opening a table loads its records in one go and closes the file again; a record must then be
 * made current before its fields can be read. The material functions share one cached list, kept
 * in the host's state store and reloaded when the configured file name changes. A reset of the
 * host drops that list too.
 */
#include "host/catalogues/Vy_AdoMdb.h"

#include "host/HostState.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/core/Encoding.h"
#include "platform/files/CFile.h"

#include <array>
#include <utility>

namespace RizuriDA {

namespace {

using Records = std::vector<std::vector<CString>>;

/// The records of one table of a text-table file; nothing when the file or the table is missing.
bool readTable(const CString& path, const CString& table, Records& records) {
    CFile file;
    if (!file.Open(path, CFile::modeRead))
        return false;
    const uint64_t length = file.GetLength();
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (length > Vy_AdoMdb::MaxFileBytes)
        return false;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (file.Read(bytes.data(), bytes.size()) != bytes.size())
        return false;
    const CString text = decodeText(bytes);
    bool inTable = false;
    bool found = false;
    for (int position = 0; position < text.GetLength();) {
        // A last line without a line end runs to the end of the text; position then passes the
        // length and the loop stops.
        int end = text.Find(L'\n', position);
        if (end < 0)
            end = text.GetLength();
        CString line = text.Mid(position, end - position);
        position = end + 1;
        // Only the return of a line end goes; one that a field ends with stays.
        if (end < text.GetLength() && line.Right(1) == L"\r")
            line = line.Left(line.GetLength() - 1);
        if (line.IsEmpty() || line[0] == L';')
            continue;
        // "[ Material ]" matches the table "Material", as blanks inside the brackets are trimmed.
        // A line that starts with "[" but has no "]" counts as a record. If a table's heading
        // comes twice, the records of both parts are collected.
        if (line[0] == L'[' && line.Find(L']') > 0) {
            CString name = line.Mid(1, line.Find(L']') - 1);
            inTable = equalNoCase(name.Trim(), table);
            found = found || inTable;
            continue;
        }
        if (!inTable)
            continue;
        std::vector<CString>& fields = records.emplace_back();
        // Each tab ends one field and starts the next, so empty fields keep their place: "7", a
        // tab and "A36" give two fields, and "7" with a trailing tab gives "7" and an empty one.
        for (int start = 0;;) {
            const int tab = line.Find(L'\t', start);
            fields.push_back(line.Mid(start, (tab < 0 ? line.GetLength() : tab) - start));
            if (tab < 0)
                break;
            start = tab + 1;
        }
    }
    return found;
}

struct Material {
    int number;
    CString name;
};

constexpr std::array<const wchar_t*, 12> builtInMaterials{
    L"--- European ---", L"S235JR", L"S275JR",     L"S355J2", L"S460M",     L"1.4301",
    L"--- American ---", L"A36",    L"A572 Gr.50", L"A992",   L"A500 Gr.B", L"A325"};

struct MaterialTable {
    CString source;
    bool loaded = false;
    std::vector<Material> materials;
};

// The cache is keyed by the file's name, so changes inside the same file are not noticed until the
// host is reset. A file that can't be read leaves an empty list, which is cached as well; the
// built-in steels serve only when no name is configured. The returned reference points into the
// store, so it must not be kept across a reset or a change of the name.
const std::vector<Material>& materials() {
    MaterialTable& table = hostState().get<MaterialTable>();
    const CString source = _WbConfigurationManager->GetFileName(WB_MATERIALTABLE);
    if (table.loaded && table.source == source)
        return table.materials;
    table = {source, true, {}};
    if (source.IsEmpty()) {
        // Numbers start at 1 and the separators take one too: "S235JR" is 2, "--- American ---" is
        // 7 and "A36" is 8.
        for (size_t i = 0; i < builtInMaterials.size(); ++i)
            table.materials.push_back({static_cast<int>(i) + 1, builtInMaterials[i]});
        return table.materials;
    }
    Records records;
    readTable(source, L"Material", records);
    for (const std::vector<CString>& record : records) {
        // A record without a name is skipped; a number that isn't numeric text becomes 0.
        if (record.size() >= 2)
            table.materials.push_back({_wtoi(record[0]), record[1]});
    }
    return table.materials;
}

} // namespace

Vy_AdoMdb::Vy_AdoMdb() = default;
Vy_AdoMdb::~Vy_AdoMdb() = default;

bool Vy_AdoMdb::open(const CString& path, const CString& table, int, bool) {
    // Drops the earlier table first, so after a failed open nothing of it can be read. No record
    // is current until readRecord succeeds.
    close();
    m_open = readTable(path, table, m_records);
    if (!m_open)
        m_records.clear();
    return m_open;
}

void Vy_AdoMdb::close() {
    m_records.clear();
    m_current = -1;
    m_open = false;
}

bool Vy_AdoMdb::readRecord(int index) {
    // A failed call leaves the previous record current.
    if (index < 0 || index >= getRecordCount())
        return false;
    m_current = index;
    return true;
}

bool Vy_AdoMdb::getField(int field, CString& value) const {
    value.Empty();
    if (m_current < 0 || field < 0 || field >= getFieldCount())
        return false;
    value = m_records[m_current][field];
    return true;
}

// Counts the fields of the current record, as records of one table may differ in length; 0 when
// none is current.
int Vy_AdoMdb::getFieldCount() const {
    return m_current < 0 ? 0 : static_cast<int>(m_records[m_current].size());
}

int materialCount() {
    return static_cast<int>(materials().size());
}

// Turns a place into a number, which materialName then takes: in the built-in table place 1 gives
// number 2, and that gives "S235JR".
int materialIndex(int position) {
    const std::vector<Material>& table = materials();
    return position >= 0 && position < static_cast<int>(table.size()) ? table[position].number : -1;
}

CString materialName(int index) {
    // When a number occurs twice, the first record wins.
    for (const Material& material : materials()) {
        if (material.number == index)
            return material.name;
    }
    return {};
}

bool isTVQAvailable(bool) {
    // A version made up of blanks counts as not configured.
    return !_WbConfigurationManager->GetString(WB_TVQ_VERSION).Trim().IsEmpty();
}

} // namespace RizuriDA
