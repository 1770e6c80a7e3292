/*
 * Collects the columns of a record table and writes the table through the record-file library.
 * Declarations come first, because `beginTable` turns the widths gathered so far into the file's
 * layout. Then `appendRecord` runs once per record, and `endTable` either puts the table in place
 * or discards it. A store that fails does not stop the writing: `keep` notes it in the file-level
 * variables, and `endTable` reads and resets them. Those variables are shared by all objects of
 * the class, so two tables cannot be written at once.
 */
#include "templates/store/Vy_RecordFields.h"

#include "base/RecordRefusal.h"
#include "base/VyFieldEntry.h"
#include "host/records/VeRar.h"
#include "host/services/Texts.h"
#include "platform/core/Encoding.h"
#include "templates/store/StoreFiles.h"
#include "templates/store/StoreMessages.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

/// A record table keeps at most this many characters of a column's name.
constexpr int StoredNameLength = 9;

/// The column that names the template of a record.
constexpr wchar_t RecordNameColumn[] = L"PATH";

/// Whether a value of the table being written did not go in whole, the first such value, and the template of the
/// record being filled. The library writes one table at a time.
bool valueRefused = false;
WriteRefusal firstRefusal;
CString recordBeingFilled;

CString templateValue(const CString& column, const CString& record) {
    return column + L" in the template " + quotedForMessage(record);
}

void reportRefusal(const CString& path, const WriteRefusal& refusal) {
    reportFailure(RizuriDA::resourceFileDllString(TextId::TemplateWriteFailed) + refusalMessage(path, refusal));
}

// Only white space gives an empty string, so such a text asks for a width of 0. For " ab " the
// first kept index is 1 and the last is 2, and 2 - 1 + 1 gives the length 2.
CString trimmed(const CString& text) {
    const std::wstring_view view = text.view();
    const size_t first = view.find_first_not_of(L" \t\r\n");
    if (first == std::wstring_view::npos)
        return {};
    return CString(view.substr(first, view.find_last_not_of(L" \t\r\n") - first + 1));
}

} // namespace

// `m_fields` and `m_widestIn` run in parallel: position n of the second names the template behind
// the width of column n. Each append to one must be matched in the other, or a refusal is reported
// with the wrong template.
VyFieldEntry* Vy_RecordFields::declare(const CString& name, int width, int decimals,
                                       const std::function<VyFieldEntry*()>& make) {
    if (name.IsEmpty())
        return nullptr;
    VyFieldEntry* field = find(name);
    if (!field) {
        field = m_fields.append(std::unique_ptr<VyFieldEntry>(make()));
        field->width = width;
        field->decimals = decimals;
        m_widestIn.push_back(m_declaring);
    } else if (width > field->width) {
        // The list element does not give its position, so it is counted out here. A later value of
        // equal width does not get this far, and the first template keeps its place.
        size_t index = 0;
        for (const VyFieldEntry* each : m_fields.all<VyFieldEntry>()) {
            if (each == field)
                break;
            ++index;
        }
        m_widestIn[index] = m_declaring;
    }
    // Width and decimals grow independently: 5 wide with 2 decimals, then 4 wide with 3, leaves 5
    // and 3.
    field->width = std::max(field->width, width);
    field->decimals = std::max(field->decimals, decimals);
    return field;
}

void Vy_RecordFields::addText(const CString& name, const CString& text) {
    // Set before `declare` runs, so that the width of PATH itself is already put down to the new
    // record's template.
    if (equalNoCase(name, RecordNameColumn))
        m_declaring = text;
    declare(name, trimmed(text).GetLength(), 0, [&] { return new VyFieldEntry(name, CString()); });
}

void Vy_RecordFields::addInteger(const CString& name, int width) {
    declare(name, width, 0, [&] { return new VyFieldEntry(name, 0); });
}

void Vy_RecordFields::addDouble(const CString& name, int width, int decimals) {
    declare(name, width, decimals, [&] { return new VyFieldEntry(name, 0.0, false); });
}

VyFieldEntry* Vy_RecordFields::find(const CString& name) const {
    for (VyFieldEntry* field : m_fields.all<VyFieldEntry>()) {
        if (field->getName().CompareNoCase(name) == 0)
            return field;
    }
    return nullptr;
}

VyFieldEntry* Vy_RecordFields::first() const {
    return VyFieldEntry::cast(m_fields.getFirstElement());
}

// The library's steps build on each other: a file is allocated only if a table is active, and the
// columns are described only once `getActDat` has given the table.
bool Vy_RecordFields::beginTable(const CString& path) const {
    D_SetAkt(D_dispatch_filenumber());
    D_datei_info* const table =
        D_get_act_db() != D_NoActiveTable && D_allocateEmptyPartlistFile(D_dispatch_filenumber(), path, count()) == 1
            ? getActDat(-1)
            : nullptr;
    if (!table) {
        reportWriteFailure(CString(), path);
        return false;
    }
    int i = 0;
    for (const VyFieldEntry* field : m_fields.all<VyFieldEntry>()) {
        D_feld_info& entry = table->fields[i++];
        entry = {};
        // The cut counts characters, but a character can take more than one byte in the thread's
        // code page, so the copy below is capped in bytes as well.
        const std::string name = encodeText(field->getName().Left(StoredNameLength), CP_THREAD_ACP);
        std::memcpy(entry.name, name.data(), std::min<size_t>(name.size(), StoredNameLength));
        entry.type = field->type == FieldText ? 'A' : 'N';
        // A negative size would turn into a huge unsigned number; it becomes 0 instead.
        entry.width = static_cast<uint32_t>(std::max(field->width, 0));
        entry.decimals = field->type == FieldDouble || field->type == FieldLength
                             ? static_cast<uint32_t>(std::max(field->decimals, 0))
                             : 0;
    }
    // Must be set before the record length is worked out from the columns.
    table->fieldCount = static_cast<uint32_t>(count());
    if (D_berechne_satz_lange() < 0 || D_create_file(1) != 0 || D_beginne_datei(path, false, false) != 0) {
        // Fetched before the closing call below, so the report does not depend on what that call
        // leaves behind. The bounds check matters because `refused.field` indexes `m_widestIn`.
        const D_refusal refused = D_get_refusal();
        const bool told = refused.reason != D_refusal::None && refused.field >= 0 &&
                          static_cast<size_t>(refused.field) < m_widestIn.size();
        const CString column = told ? columnValue(refused.field) : CString();
        D_beende_datei(path);
        if (told)
            reportRefusal(path, {templateValue(column, m_widestIn[refused.field]), problemOf(refused)});
        else
            reportWriteFailure(CString(), path);
        return false;
    }
    // Forgets what an earlier table left, so that its refusals do not condemn this one.
    valueRefused = false;
    firstRefusal = {};
    return true;
}

void Vy_RecordFields::appendRecord(const CString& record, const std::function<void()>& store) {
    // Has to come before `store`, since `keep` names this record when a value is refused.
    recordBeingFilled = record;
    D_clear_data();
    store();
    // A failed lock goes through `keep` too. The record is then skipped without a message here,
    // and `endTable` refuses the whole table.
    const bool locked = keep(D_lock_file_write()) != 0;
    if (locked) {
        keep(D_append_record());
        D_clear_file_write();
    }
}

// Nonzero means stored. Only the first refusal with a known reason is kept for the message; one
// without a reason still marks the table as refused.
int Vy_RecordFields::keep(int stored) {
    if (stored != 0)
        return stored;
    valueRefused = true;
    if (const D_refusal refused = D_get_refusal(); firstRefusal.isEmpty() && refused.reason != D_refusal::None)
        firstRefusal = {templateValue(columnValue(refused.field), recordBeingFilled), problemOf(refused)};
    return stored;
}

bool Vy_RecordFields::endTable(const CString& path) {
    // Both variables are emptied while being read, so every way out leaves nothing behind for the
    // next table.
    const WriteRefusal refusal = std::exchange(firstRefusal, {});
    if (std::exchange(valueRefused, false)) {
        D_verwerfe_datei(path);
    } else if (D_beende_datei(path) == 0) {
        return true;
    }
    if (!refusal.isEmpty())
        reportRefusal(path, refusal);
    else
        reportWriteFailure(CString(), path);
    return false;
}
