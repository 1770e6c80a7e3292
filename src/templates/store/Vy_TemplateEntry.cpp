/*
 * Implements the common part of a settings template: its version, name and description, and how
 * they travel through an archive, a record table and the old record store. For a table, `dBaseSet`
 * declares columns through `addField` on the attached transfers, `dBaseOut` stores values by
 * column number, and `dBaseIn` reads them back by the same numbers. The three must therefore agree
 * on the column order. Many of the other operations are neutral answers for subclasses to
 * override.
 */
#include "templates/store/Vy_TemplateEntry.h"

#include "host/records/VeRar.h"
#include "host/services/KeyedRecords.h"
#include "platform/files/CArchive.h"
#include "templates/store/Vy_MenuTransfer.h"
#include "templates/store/Vy_RecordFields.h"
#include "templates/store/Vy_TreeMenuTransfer.h"

#include <cstring>
#include <vector>

IMPLEMENT_SERIAL(Vy_TemplateEntry, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

/// The width of the VERSION column.
constexpr int VersionWidth = 3;

} // namespace

Vy_TemplateEntry::Vy_TemplateEntry() = default;

Vy_TemplateEntry::~Vy_TemplateEntry() = default;

// `version` is not among the exchanged values: a loaded entry gets it from the schema in the file,
// and a stored entry does not pass on its own.
void Vy_TemplateEntry::Serialize(CArchive& archive) {
    if (archive.IsLoading())
        version = archive.GetObjectSchema();
    archive.exchange(name, description);
}

void Vy_TemplateEntry::init() {}

void Vy_TemplateEntry::resolveDefaults() {}

void Vy_TemplateEntry::copyFrom(const Vy_TemplateEntry* other) {
    if (!other || other == this)
        return;
    version = other->version;
    name = other->name;
    description = other->description;
}

bool Vy_TemplateEntry::isEqualTo(const Vy_TemplateEntry* other) const {
    return isEqualName(other);
}

void Vy_TemplateEntry::convertToImperial() {}

void Vy_TemplateEntry::convertToMetric() {}

// VERSION and NAME must directly follow PATH, which has to be declared before this runs, because
// `dBaseOut` and `dBaseIn` address them as columns 1 and 2.
bool Vy_TemplateEntry::dBaseSet() {
    // The column's width is fixed and does not follow the value, so three digits, up to 999, are
    // what it holds.
    addField(L"VERSION", static_cast<int>(version), VersionWidth);
    addField(L"NAME", name);
    return true;
}

// Answers true even when a value is refused. `keep` remembers the refusal, and it comes out when
// the table is ended.
bool Vy_TemplateEntry::dBaseOut() {
    Vy_RecordFields::keep(D_store_lvalue(VersionColumn, static_cast<long>(version)));
    Vy_RecordFields::keep(D_store_svalue(NameColumn, name));
    return true;
}

bool Vy_TemplateEntry::dBaseIn() {
    // Starts at 0 so that a read which leaves it alone gives version 0 and not an undefined
    // number.
    long stored = 0;
    D_get_lvalue(VersionColumn, stored);
    version = static_cast<uint32_t>(stored);
    D_get_svalue(NameColumn, name);
    return true;
}

bool Vy_TemplateEntry::dBaseEnable() {
    return false;
}

bool Vy_TemplateEntry::dataRecordOut(RizuriDA::Vy_DataRecord&) {
    return false;
}

bool Vy_TemplateEntry::dataRecordIn(const RizuriDA::Vy_DataRecord&) {
    return false;
}

bool Vy_TemplateEntry::dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType& type) {
    type = RizuriDA::Vy_DataRecord::NoRecord;
    return false;
}

bool Vy_TemplateEntry::getOldData(const uint8_t*) {
    return false;
}

// The empty key and the size 0 are what make `setFromOldData` stop before it reads anything.
void Vy_TemplateEntry::getOldFile(CString& key, CString& oldFileName, unsigned& size) {
    key.Empty();
    oldFileName.Empty();
    size = 0;
}

// Passes the cast element to the typed `copyFrom`, which is virtual, so a subclass that overrides
// the typed form is served by the list as well.
void Vy_TemplateEntry::copyFrom(const RizuriDA::VyListElement* other) {
    if (const Vy_TemplateEntry* entry = cast_c(other))
        copyFrom(entry);
}

bool Vy_TemplateEntry::isEqualTo(const RizuriDA::VyListElement* other) const {
    const Vy_TemplateEntry* entry = cast_c(other);
    return entry && isEqualTo(entry);
}

// Case counts for equality but not for order: "Wall" and "wall" are neither higher nor lower than
// each other, and still not equal.
bool Vy_TemplateEntry::isHigherThan(const RizuriDA::VyListElement* other) const {
    const Vy_TemplateEntry* entry = cast_c(other);
    return entry && name.CompareNoCase(entry->name) > 0;
}

bool Vy_TemplateEntry::isLowerThan(const RizuriDA::VyListElement* other) const {
    const Vy_TemplateEntry* entry = cast_c(other);
    return entry && name.CompareNoCase(entry->name) < 0;
}

void Vy_TemplateEntry::setName(const CString& newName, const CString& newDescription) {
    name = newName;
    description = newDescription;
}

bool Vy_TemplateEntry::isEqualName(const Vy_TemplateEntry* other) const {
    return other && name == other->name;
}

// Compares the names of the runtime classes, so a subclass is not of the same type as its base.
bool Vy_TemplateEntry::isEqualType(const Vy_TemplateEntry* other) const {
    return other && std::strcmp(GetRuntimeClass()->m_lpszClassName, other->GetRuntimeClass()->m_lpszClassName) == 0;
}

// `getOldFile` says what to read, the kernel library fills the buffer, and `getOldData` converts
// it. `getOldData` gets no length, so the size a subclass gives in `getOldFile` must cover every
// byte that its `getOldData` reads.
bool Vy_TemplateEntry::setFromOldData() {
    CString key, oldFileName;
    unsigned size = 0;
    getOldFile(key, oldFileName, size);
    if (key.IsEmpty() || size == 0)
        return false;
    std::vector<uint8_t> record(size);
    return menu_items_io(key, ReadMenuItems, size, record.data()) != 0 && getOldData(record.data());
}

// The two transfers are independent: a column is declared on both if both are attached, and
// nowhere if neither is.
void Vy_TemplateEntry::addField(const CString& fieldName, const CString& text) {
    if (menuTransfer)
        menuTransfer->addField(fieldName, text);
    if (treeTransfer)
        treeTransfer->addField(fieldName, text);
}

void Vy_TemplateEntry::addField(const CString& fieldName, int value, int width) {
    if (menuTransfer)
        menuTransfer->addField(fieldName, value, width);
    if (treeTransfer)
        treeTransfer->addField(fieldName, value, width);
}

void Vy_TemplateEntry::addField(const CString& fieldName, double value, int width, int decimals) {
    if (menuTransfer)
        menuTransfer->addField(fieldName, value, width, decimals);
    if (treeTransfer)
        treeTransfer->addField(fieldName, value, width, decimals);
}

// Own column 0 is column 3 of the record. The library reads a long, hence the detour; `value` is
// assigned even when the read fails, so callers must go by the answer.
bool Vy_TemplateEntry::getFieldData(int i, int& value) const {
    long stored = 0;
    const bool read = D_get_lvalue(i + FirstOwnColumn, stored) != 0;
    value = static_cast<int>(stored);
    return read;
}

bool Vy_TemplateEntry::getFieldData(int i, double& value) const {
    return D_get_fvalue(i + FirstOwnColumn, value) != 0;
}

bool Vy_TemplateEntry::getFieldData(int i, CString& value) const {
    return D_get_svalue(i + FirstOwnColumn, value) != 0;
}

// Gives no answer to the caller: a refused value is noted by `keep` and makes `endTable` fail.
void Vy_TemplateEntry::setFieldData(int i, int value) {
    Vy_RecordFields::keep(D_store_lvalue(i + FirstOwnColumn, value));
}

void Vy_TemplateEntry::setFieldData(int i, double value) {
    Vy_RecordFields::keep(D_store_fvalue(i + FirstOwnColumn, value));
}

void Vy_TemplateEntry::setFieldData(int i, const CString& value) {
    Vy_RecordFields::keep(D_store_svalue(i + FirstOwnColumn, value));
}
