#include "templates/store/Vy_MenuTemplate.h"

#include "host/list/VyList.h"
#include "host/services/OldTemplateFiles.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/CArchive.h"
#include "platform/files/Paths.h"
#include "templates/store/StoreFiles.h"
#include "templates/store/StoreMessages.h"

#include <vector>

IMPLEMENT_SERIAL(Vy_MenuTemplate, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

/// The least that an archived template takes: its object header.
constexpr size_t SmallestObject = sizeof(uint16_t);

} // namespace

Vy_MenuTemplate::Vy_MenuTemplate() : m_entries(std::make_unique<RizuriDA::VyList>()) {}

Vy_MenuTemplate::~Vy_MenuTemplate() = default;

void Vy_MenuTemplate::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        archive << static_cast<uint32_t>(m_entries->getElements());
        for (const Vy_TemplateEntry* entry : m_entries->all<Vy_TemplateEntry>())
            archive.WriteObject(entry);
        return;
    }
    m_schema = archive.GetObjectSchema();
    m_entries->clear(true);
    const auto count = archive.read<uint32_t>();
    archive.checkCount(count, SmallestObject);
    for (uint32_t i = 0; i < count; ++i) {
        if (auto entry = archive.readNewObjectOrNull<Vy_TemplateEntry>())
            m_entries->append(std::move(entry));
    }
}

bool Vy_MenuTemplate::addEntry(Vy_TemplateEntry* entry) {
    if (!entry || entry->name.IsEmpty() || m_entries->hasEqualElement(entry))
        return false;
    m_entries->insertAfter(entry, nullptr);
    return true;
}

void Vy_MenuTemplate::removeEntry(Vy_TemplateEntry* entry) {
    if (entry)
        m_entries->remove(entry);
}

bool Vy_MenuTemplate::deleteEntry(const CString& name) {
    Vy_TemplateEntry* entry = getEntry(name);
    if (!entry)
        return false;
    m_entries->remove(entry);
    delete entry;
    return true;
}

Vy_TemplateEntry* Vy_MenuTemplate::getEntry(const CString& name) const {
    if (name.IsEmpty())
        return nullptr;
    for (Vy_TemplateEntry* entry : m_entries->all<Vy_TemplateEntry>()) {
        if (entry->name == name)
            return entry;
    }
    return nullptr;
}

Vy_TemplateEntry* Vy_MenuTemplate::getFirstEntry() const {
    return Vy_TemplateEntry::cast(m_entries->getFirstElement());
}

int Vy_MenuTemplate::getCount() const {
    int count = 0;
    for (const RizuriDA::VyListElement* element = m_entries->getFirstElement(); element;
         element = element->getNextElement())
        ++count;
    return count;
}

bool Vy_MenuTemplate::getNextEntryName(CString& name, int restart) {
    const auto* entry = Vy_TemplateEntry::cast(restart ? m_entries->setIteratorTo(nullptr) : m_entries->getNext());
    if (!entry)
        return false;
    name = entry->name;
    return true;
}

void Vy_MenuTemplate::copyFrom(const Vy_MenuTemplate* other) {
    if (!other || other == this)
        return;
    m_entries->clear(true);
    m_schema = other->m_schema;
    for (const Vy_TemplateEntry* entry : other->m_entries->all<Vy_TemplateEntry>()) {
        if (auto copy = newObjectLike<Vy_TemplateEntry>(entry)) {
            copy->copyFrom(entry);
            m_entries->append(std::move(copy));
        }
    }
}

void Vy_MenuTemplate::setTransferClass(Vy_MenuTransfer* transfer) {
    for (Vy_TemplateEntry* entry : m_entries->all<Vy_TemplateEntry>())
        entry->setTransfer(transfer);
}

bool Vy_MenuTemplate::setFromOldData(const CRuntimeClass* entryClass, const CString& path, bool deleteOld) {
    if (!entryClass)
        return false;
    std::unique_ptr<CObject> made(entryClass->CreateObject());
    auto* converter = dynamicDowncast<Vy_TemplateEntry>(made.get());
    if (!converter)
        return false;
    CString key, oldFileName;
    unsigned size = 0;
    converter->getOldFile(key, oldFileName, size);
    if (path.IsEmpty() || oldFileName.IsEmpty() || size == 0)
        return false;

    // The name is looked for in the template folder, and the file of that name may be deleted there afterwards.
    const CString fileName = fileNameOf(path);
    if (!isPlainFileName(fileName))
        return false;
    if (fileName.CompareNoCase(oldFileName) != 0) {
        const CString question = RizuriDA::resourceFileDllString(TextId::OldFileIs) + L" " + oldFileName + L" " +
                                 RizuriDA::resourceFileDllString(TextId::ConvertAnyway);
        if (askOverHostFrame(question, RizuriDA::resourceFileDllString(TextId::TemplatesCaption),
                             MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }

    std::vector<uint8_t> record(size);
    bool converted = false;
    const int count = init_menu_transfer(fileName, size);
    for (int i = 0; i < count; ++i) {
        wchar_t name[OldTemplateNameLength] = {};
        if (!get_menu_transfer_name(i, name) || getEntry(name) || !get_menu_transfer(i, record.data()) ||
            !converter->getOldData(record.data()))
            continue;
        auto entry = newObjectLike<Vy_TemplateEntry>(converter);
        entry->copyFrom(converter);
        entry->name = name;
        if (addEntry(entry.get()))
            entry.release();
        converted = true;
    }
    close_menu_transfer();

    if (converted && deleteOld) {
        const CString old = _WbConfigurationManager->FindFile(WB_TEMPLATEPATH, fileName, true);
        CFile file;
        if (!old.IsEmpty() && file.Open(old, CFile::modeRead)) {
            file.Close();
            CFile::Remove(old);
        }
    }
    return converted;
}
