/*
 * Carries one template leaf between the tree, an archive, a data record and the record table. The
 * leaf handles its own name, flag text and path, and hands the rest to the wrapped entry, so most
 * transfers end early when there is no entry. Favourite and lock are stored as marks appended to
 * the flag text, and reading strips them again. Whether the entry is deleted with the leaf depends
 * on how it arrived, which setTemplateEntry tracks.
 */
#include "templates/store/Vy_TreeTemplateEntry.h"

#include "base/VyTreeNode.h"
#include "host/records/VeRar.h"
#include "host/services/Texts.h"
#include "platform/files/CArchive.h"
#include "templates/store/StoreFiles.h"
#include "templates/store/StoreMessages.h"
#include "templates/store/Vy_RecordFields.h"
#include "templates/store/Vy_TreeMenuTransfer.h"

IMPLEMENT_SERIAL(Vy_TreeTemplateEntry, VyTreeLeaf, VERSIONABLE_SCHEMA | 1)

namespace {

const wchar_t* const FavoriteMark = L"$FAV_ON$";
const wchar_t* const LockMark = L"$LOCK_ON$";
constexpr size_t RecordArchiveBuffer = 4096;

/// Removes every occurrence of the mark; answers whether there was one.
bool takeMark(CString& text, const wchar_t* mark) {
    const CString wanted(mark);
    bool found = false;
    // The search goes on where the mark was cut out: "A$FAV_ON$B" is cut at 1 and becomes "AB",
    // and the next Find starts at 1.
    for (int at = text.Find(mark); at >= 0; at = text.Find(mark, at)) {
        text = text.Left(at) + text.Mid(at + wanted.GetLength());
        found = true;
    }
    return found;
}

} // namespace

Vy_TreeTemplateEntry::Vy_TreeTemplateEntry() = default;

Vy_TreeTemplateEntry::Vy_TreeTemplateEntry(Vy_TemplateEntry* entry) : m_entry(entry) {}

Vy_TreeTemplateEntry::~Vy_TreeTemplateEntry() {
    if (m_ownsEntry)
        delete m_entry;
}

namespace {

// The counterpart of takeMark: flag text "x" of a locked favourite is stored as
// "x$FAV_ON$$LOCK_ON$". Serialize and dataRecordOut both write this form, so a change to the marks
// must suit both readers.
CString storedFlagText(const CString& flagText, bool favorite, bool locked) {
    return flagText + (favorite ? FavoriteMark : L"") + (locked ? LockMark : L"");
}

} // namespace

void Vy_TreeTemplateEntry::Serialize(CArchive& archive) {
    VyTreeLeaf::Serialize(archive);
    if (archive.IsStoring()) {
        archive << m_name << storedFlagText(m_flagText, m_favorite, m_locked);
        archive.WriteObject(m_entry);
        return;
    }
    CString flagText;
    archive >> m_name >> flagText;
    // The setter also updates the bold display. A missing favourite mark clears the favourite,
    // while a missing lock mark leaves m_locked as it was.
    setAsFavorite(takeMark(flagText, FavoriteMark));
    if (takeMark(flagText, LockMark))
        m_locked = true;
    m_flagText = flagText;
    // Ownership passes to the leaf here, and an entry it owned before is deleted.
    setTemplateEntry(archive.readNewObject<Vy_TemplateEntry>().release());
}

int Vy_TreeTemplateEntry::getTreeIcon() const {
    switch (m_sysState) {
    case 1: return EqualToPoolIcon;
    case -1: return DifferentFromPoolIcon;
    // States 0 and -2 both end here, so a template not compared and one absent from the pool look
    // alike.
    default: return TemplateIcon;
    }
}

void Vy_TreeTemplateEntry::copyFrom(const VyTreeLeaf* other) {
    if (const Vy_TreeTemplateEntry* leaf = cast_c(other))
        copyFrom(leaf);
}

// Copies values, never the entry pointer, so each leaf keeps its own entry. If the other has no
// entry, the present one stays. The m_sys fields are not copied.
void Vy_TreeTemplateEntry::copyFrom(const Vy_TreeTemplateEntry* other) {
    if (!other || other == this)
        return;
    m_name = other->m_name;
    m_flagText = other->m_flagText;
    m_version = other->m_version;
    m_favorite = other->m_favorite;
    m_treeTransfer = other->m_treeTransfer;
    m_locked = other->m_locked;
    if (other->m_entry) {
        if (!m_entry)
            setTemplateEntry(newObjectLike<Vy_TemplateEntry>(other->m_entry).release());
        // Two leaves can wrap the same entry through the non-owning constructor; copying it onto
        // itself is skipped.
        if (m_entry && m_entry != other->m_entry)
            m_entry->copyFrom(other->m_entry);
    }
    setBold(m_favorite);
}

void Vy_TreeTemplateEntry::setTemplateEntry(Vy_TemplateEntry* entry) {
    // Passing the entry already held must not delete it. It only turns a wrapped entry into an
    // owned one; null stays unowned.
    if (entry == m_entry) {
        m_ownsEntry = m_ownsEntry || entry;
        return;
    }
    if (m_ownsEntry)
        delete m_entry;
    m_entry = entry;
    m_ownsEntry = entry != nullptr;
}

void Vy_TreeTemplateEntry::setAsFavorite(bool favorite) {
    m_favorite = favorite;
    setBold(favorite);
}

void Vy_TreeTemplateEntry::setTreeTransfer(Vy_TreeMenuTransfer* transfer) {
    m_treeTransfer = transfer;
    if (m_entry)
        m_entry->setTransfer(transfer);
}

// Two leaves without entries do not count as equal.
bool Vy_TreeTemplateEntry::isEqualType(const Vy_TreeTemplateEntry* other) const {
    return other && m_entry && other->m_entry && m_entry->isEqualType(other->m_entry);
}

bool Vy_TreeTemplateEntry::dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType& type) {
    if (m_entry)
        return m_entry->dataRecordEnable(type);
    type = RizuriDA::Vy_DataRecord::NoRecord;
    return false;
}

bool Vy_TreeTemplateEntry::dataRecordOut(RizuriDA::Vy_DataRecord& record) {
    if (!m_entry)
        return false;
    record.setInt16(0, 1);
    record.setString(0, m_name);
    record.setString(1, storedFlagText(m_flagText, m_favorite, m_locked));
    record.setString(2, getPath(TemplatePathSeparator));
    if (record.getRecordType() != RizuriDA::Vy_DataRecord::TemplateRecord)
        return m_entry->dataRecordOut(record);
    CMemFile memory;
    CArchive archive(&memory, CArchive::store, RecordArchiveBuffer);
    m_entry->Serialize(archive);
    // Closing flushes the archive's buffer, so the bytes are complete only after this.
    archive.Close();
    return record.setRawBytes(memory.bytes().data(), memory.bytes().size());
}

// Reads the fields in the layout of dataRecordOut. Unlike Serialize it makes no entry: one must be
// set beforehand. When it answers false, name, flags and m_sysPath have already been taken from
// the record.
bool Vy_TreeTemplateEntry::dataRecordIn(const RizuriDA::Vy_DataRecord& record) {
    CString flagText;
    record.getString(0, m_name);
    record.getString(1, flagText);
    setAsFavorite(takeMark(flagText, FavoriteMark));
    if (takeMark(flagText, LockMark))
        m_locked = true;
    m_flagText = flagText;
    record.getString(2, m_sysPath);
    if (!m_entry)
        return false;
    if (record.getRecordType() != RizuriDA::Vy_DataRecord::TemplateRecord)
        return m_entry->dataRecordIn(record);
    std::vector<uint8_t> bytes;
    if (!record.getRawBytes(bytes))
        return false;
    CMemFile memory(std::move(bytes));
    try {
        CArchive archive(&memory, CArchive::load, RecordArchiveBuffer);
        m_entry->Serialize(archive);
        // Bytes left over are fields of a newer version, or damage: either way not a template of this one.
        archive.checkAtEnd();
        return true;
    } catch (const CException&) {
        // A record that another version wrote, or a damaged one, is no template.
        return false;
    }
}

bool Vy_TreeTemplateEntry::dBaseSet() {
    if (!m_entry || !m_entry->dBaseEnable())
        return false;
    // Neither copyFrom nor setTemplateEntry tells the entry about the transfer, so it is passed on
    // again before the entry adds its fields.
    m_entry->setTransfer(m_treeTransfer);
    if (m_treeTransfer)
        m_treeTransfer->addField(L"PATH", getPath(TemplatePathSeparator));
    m_entry->dBaseSet();
    return true;
}

bool Vy_TreeTemplateEntry::dBaseOut() {
    if (!m_entry || !m_entry->dBaseEnable())
        return false;
    const CString path = getPath(TemplatePathSeparator);
    // The path and the entry's own columns are stored inside one appendRecord call, so they belong
    // to the same record.
    Vy_RecordFields::appendRecord(path, [&] {
        Vy_RecordFields::keep(D_store_svalue(PathColumn, path));
        m_entry->dBaseOut();
    });
    return true;
}

bool Vy_TreeTemplateEntry::dBaseIn() {
    if (!m_entry || !m_entry->dBaseEnable())
        return false;
    // The stored path goes to m_sysPath only; the leaf keeps its place in the tree.
    D_get_svalue(PathColumn, m_sysPath);
    m_entry->dBaseIn();
    return true;
}

int Vy_TreeTemplateEntry::displayMessage(const CString& text, UINT type) const {
    return askOverHostFrame(text, RizuriDA::resourceFileDllString(TextId::TemplateManagerCaption), type);
}
