/*
 * Resets, stores, copies and compares one set of display settings. A new setting has to be added
 * to init, Serialize, copyFrom and isEqualTo alike, and Serialize must write and read it at the
 * same place in the sequence. The display fields are owned by the template, so copying duplicates
 * each one. The compare order is turned into the description text on storing and parsed back out
 * of it at the end of reading.
 */
#include "browser/VyBrowserDisplayTemplate.h"

#include "base/VyFieldEntry.h"
#include "host/services/Texts.h"
#include "platform/files/CArchive.h"

#include <cwchar>

// A versionable schema lets records of an older schema reach Serialize, which then branches on the
// version. A change to the stored sequence needs a higher number here and a further branch there.
IMPLEMENT_SERIAL(VyBrowserDisplayTemplate, Vy_TemplateEntry, VERSIONABLE_SCHEMA | 2)

namespace {

constexpr UINT FirstSchemaWithStandardFilter = 2;

/// The decimal number the text holds, 0 when it holds none.
int32_t numberIn(const CString& text) {
    // wcstol leaves end at the start when it finds no digits. So "1" gives 1, "12 x" gives 12, and
    // "x" or an empty text gives 0.
    wchar_t* end = nullptr;
    const long value = std::wcstol(text.GetString(), &end, 10);
    return end && end != text.GetString() ? static_cast<int32_t>(value) : 0;
}

void copyFields(const RizuriDA::VyList& from, RizuriDA::VyList& to) {
    // Deletes the target's old fields first, so both arguments must be different lists.
    to.clear(true);
    for (const VyFieldEntry* field : from.all<VyFieldEntry>()) {
        auto copy = std::make_unique<VyFieldEntry>();
        copy->copyFrom(static_cast<const VyTreeLeaf*>(field));
        to.append(std::move(copy));
    }
}

} // namespace

VyBrowserDisplayTemplate::VyBrowserDisplayTemplate() {
    init();
}

VyBrowserDisplayTemplate::~VyBrowserDisplayTemplate() = default;

// Sets the values declared in this class only; the inherited description stays. The constructor
// relies on it for the "none" text of both filter names.
void VyBrowserDisplayTemplate::init() {
    const CString none = RizuriDA::resourceFileDllString(TextId::NoFavorite);
    displayMode = 0;
    standardFilter = 0;
    mainFilterOn = preFilterOn = false;
    mainFilterName = preFilterName = none;
    showOnce = newPerGroup = noEmptyFolder = preSort = false;
    sortMode = 1;
    groupMode = 0;
    compareOrder = 0;
    m_displayFields.clear(true);
}

void VyBrowserDisplayTemplate::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        // Must come before the base part is written, since that carries the description.
        description.Format(L"%d", compareOrder);
        Vy_TemplateEntry::Serialize(archive);
        // The order of this chain is the file format, and the reading half follows it item by
        // item. Flags travel as 32-bit numbers.
        archive << displayMode << standardFilter << static_cast<uint32_t>(mainFilterOn)
                << static_cast<uint32_t>(preFilterOn) << mainFilterName << preFilterName
                << static_cast<uint32_t>(showOnce) << static_cast<uint32_t>(newPerGroup)
                << static_cast<uint32_t>(noEmptyFolder) << static_cast<uint32_t>(preSort) << sortMode << groupMode
                << static_cast<uint32_t>(m_displayFields.getElements());
        for (const VyFieldEntry* field : m_displayFields.all<VyFieldEntry>())
            archive.WriteObject(field);
        return;
    }
    Vy_TemplateEntry::Serialize(archive);
    m_displayFields.clear(true);
    archive >> displayMode;
    // Schema 1 goes straight from the display mode to the flags, so reading a filter index there
    // would shift every later value. Data without a schema is read in the current layout.
    if (version == CArchive::NoSchema || version >= FirstSchemaWithStandardFilter)
        archive >> standardFilter;
    auto flag = [&archive] { return archive.read<uint32_t>() != 0; };
    mainFilterOn = flag();
    preFilterOn = flag();
    archive >> mainFilterName >> preFilterName;
    showOnce = flag();
    newPerGroup = flag();
    noEmptyFolder = flag();
    preSort = flag();
    archive >> sortMode >> groupMode;
    const auto count = archive.read<uint32_t>();
    // A field takes at least a class reference.
    archive.checkCount(count, sizeof(uint16_t));
    for (uint32_t i = 0; i < count; ++i)
        m_displayFields.append(archive.readNewObject<VyFieldEntry>());
    // Possible only once the base part has been read: a description of "1" gives compare order 1.
    compareOrder = numberIn(description);
}

void VyBrowserDisplayTemplate::copyFrom(const Vy_TemplateEntry* other) {
    Vy_TemplateEntry::copyFrom(other);
    const VyBrowserDisplayTemplate* source = cast_c(other);
    // A source of another class passes on only the base part. The self test matters because
    // copyFields would clear the very list it is about to read.
    if (!source || source == this)
        return;
    displayMode = source->displayMode;
    standardFilter = source->standardFilter;
    mainFilterOn = source->mainFilterOn;
    preFilterOn = source->preFilterOn;
    mainFilterName = source->mainFilterName;
    preFilterName = source->preFilterName;
    showOnce = source->showOnce;
    newPerGroup = source->newPerGroup;
    noEmptyFolder = source->noEmptyFolder;
    preSort = source->preSort;
    sortMode = source->sortMode;
    groupMode = source->groupMode;
    compareOrder = source->compareOrder;
    copyFields(source->m_displayFields, m_displayFields);
}

bool VyBrowserDisplayTemplate::isEqualTo(const Vy_TemplateEntry* other) const {
    const VyBrowserDisplayTemplate* o = cast_c(other);
    if (!o || !Vy_TemplateEntry::isEqualTo(other))
        return false;
    if (displayMode != o->displayMode || standardFilter != o->standardFilter || mainFilterOn != o->mainFilterOn ||
        preFilterOn != o->preFilterOn || mainFilterName != o->mainFilterName || preFilterName != o->preFilterName ||
        showOnce != o->showOnce || newPerGroup != o->newPerGroup || noEmptyFolder != o->noEmptyFolder ||
        preSort != o->preSort || sortMode != o->sortMode || groupMode != o->groupMode ||
        compareOrder != o->compareOrder || m_displayFields.getElements() != o->m_displayFields.getElements())
        return false;
    // The counts were found equal above, so theirs cannot run out before mine. Order counts:
    // fields A, B differ from B, A.
    const RizuriDA::VyListElement* theirs = o->m_displayFields.getFirstElement();
    for (const RizuriDA::VyListElement* mine = m_displayFields.getFirstElement(); mine;
         mine = mine->getNextElement(), theirs = theirs->getNextElement()) {
        if (!mine->isEqualTo(theirs))
            return false;
    }
    return true;
}

bool VyBrowserDisplayTemplate::dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType&) {
    return true;
}
