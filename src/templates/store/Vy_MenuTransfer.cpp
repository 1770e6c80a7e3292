#include "templates/store/Vy_MenuTransfer.h"

#include "host/records/VeRar.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/CArchive.h"
#include "platform/files/Paths.h"
#include "templates/store/StoreFiles.h"
#include "templates/store/StoreMessages.h"
#include "templates/store/Vy_MenuTemplate.h"

Vy_MenuTransfer::Vy_MenuTransfer(const CString& kindName, Vy_TemplateEntry* currentEntry)
    : m_currentEntry(currentEntry), m_list(std::make_unique<Vy_MenuTemplate>()), m_kindName(kindName),
      m_poolFile([this](const CString& path) { loadBinaryTemplateData(path); },
                 [this](const CString& path) {
                     return writeArchive(path, FileHolds::ManyObjects,
                                         [&](CArchive& archive) { archive.WriteObject(m_list.get()); });
                 }) {}

Vy_MenuTransfer::~Vy_MenuTransfer() = default;

void Vy_MenuTransfer::init() {}

std::unique_ptr<Vy_TemplateEntry> Vy_MenuTransfer::readEntry(const CString& path) const {
    CString error;
    auto [outcome, entry] = readStoredObject<Vy_TemplateEntry>(path, FileHolds::LastState, NullObject::Allowed, error);
    if (outcome == ReadOutcome::Failed) {
        reportLastStateUnreadable(path, L"Template could not be read ::\n" + error + L"\n" + m_kindName);
        if (m_currentEntry)
            m_currentEntry->init();
    }
    return std::move(entry);
}

bool Vy_MenuTransfer::load(bool createDefault) {
    if (!m_currentEntry)
        return false;
    if (const auto entry = readEntry(lastUsedFilePath(m_kindName, false))) {
        m_currentEntry->copyFrom(entry.get());
        m_currentEntry->resolveDefaults();
        return true;
    }
    const bool result = factory(createDefault);
    m_currentEntry->resolveDefaults();
    return result;
}

bool Vy_MenuTransfer::factory(bool createDefault) {
    const CString path = kindFilePath(WB_FACTORYSETTINGSPATH, m_kindName, L".sve", false);
    // A name that is refused as a file name gives no defaults either.
    if (!m_currentEntry || !isPlainFileName(m_kindName))
        return false;
    CString error;
    auto [outcome, entry] = readStoredObject<Vy_TemplateEntry>(path, FileHolds::LastState, NullObject::Allowed, error);
    if (outcome == ReadOutcome::Failed)
        reportLastStateUnreadable(path, L"Template could not be read ::\n" + error + L"\n" + m_kindName);
    // A file that was read and held no template gives no default either.
    if (outcome != ReadOutcome::Read && createDefault)
        entry = newObjectLike<Vy_TemplateEntry>(m_currentEntry);
    if (!entry)
        return false;
    m_currentEntry->copyFrom(entry.get());
    return true;
}

bool Vy_MenuTransfer::save() {
    const CString path = lastUsedFilePath(m_kindName, true);
    if (path.IsEmpty() || !m_currentEntry)
        return false;
    try {
        return writeArchive(path, FileHolds::LastState,
                            [&](CArchive& archive) { archive.WriteObject(m_currentEntry); });
    } catch (const CException& exception) {
        reportFailure(L"Template could not be written ::\n" + exception.GetErrorMessage());
        return false;
    }
}

bool Vy_MenuTransfer::loadAllTemplates(VyFileType type) {
    return type == RecordTable ? loadDBaseTemplateData(CString()) : loadBinaryTemplateData(CString());
}

bool Vy_MenuTransfer::saveAllTemplates(VyFileType type) {
    return type == RecordTable ? saveDBaseTemplateData() : saveBinaryTemplateData();
}

bool Vy_MenuTransfer::loadTemplate(const CString& name, VyFileType type) {
    loadAllTemplates(type);
    return setCurrentEntryFrom(name);
}

CString Vy_MenuTransfer::poolFilePath(bool forWriting) const {
    return kindFilePath(WB_TEMPLATEPATH, m_kindName, L".tpl", forWriting);
}

bool Vy_MenuTransfer::loadBinaryTemplateData(const CString& given) {
    const CString ownPool = poolFilePath(false);
    const CString path = given.IsEmpty() ? ownPool : given;
    const bool isOwnPool = !ownPool.IsEmpty() && path.CompareNoCase(ownPool) == 0;
    const FileStamp stamp = isOwnPool ? fileStampOf(path) : FileStamp();
    CString error;
    const auto [outcome, read] =
        readStoredObject<Vy_MenuTemplate>(path, FileHolds::ManyObjects, NullObject::Allowed, error);
    if (outcome == ReadOutcome::Failed)
        reportFailure(RizuriDA::resourceFileDllString(TextId::ReadFailed) + error);
    // An empty file is an empty pool.
    const bool taken = read != nullptr || outcome == ReadOutcome::Empty;
    if (read)
        m_list->copyFrom(read.get());
    else if (taken)
        m_list->copyFrom(std::make_unique<Vy_MenuTemplate>().get());
    if (isOwnPool)
        m_poolFile.noteRead(path, stamp, taken);
    return taken;
}

bool Vy_MenuTransfer::saveBinaryTemplateData() {
    return m_poolFile.saveAsItIs(poolFilePath(true));
}

bool Vy_MenuTransfer::changePool(const std::function<bool()>& change) {
    return m_poolFile.change(poolFilePath(true), change);
}

bool Vy_MenuTransfer::saveDBaseTemplateData() {
    m_fields.clear();
    const CString path = kindFilePath(WB_TEMPLATEPATH, m_kindName, L".dbf", true);
    if (path.IsEmpty())
        return false;
    m_list->setTransferClass(this);
    // Column 0 holds the name, so that the entries find their columns where a tree pool's table has them.
    for (Vy_TemplateEntry* entry : m_list->entries().all<Vy_TemplateEntry>()) {
        m_fields.addText(L"PATH", entry->name);
        entry->dBaseSet();
    }
    if (!m_fields.beginTable(path))
        return false;
    for (Vy_TemplateEntry* entry : m_list->entries().all<Vy_TemplateEntry>()) {
        Vy_RecordFields::appendRecord(entry->name, [&] {
            Vy_RecordFields::keep(D_store_svalue(PathColumn, entry->name));
            entry->dBaseOut();
        });
    }
    return Vy_RecordFields::endTable(path);
}

bool Vy_MenuTransfer::loadDBaseTemplateData(const CString& given) {
    const CString path = given.IsEmpty() ? kindFilePath(WB_TEMPLATEPATH, m_kindName, L".dbf", false) : given;
    if (!m_currentEntry || path.IsEmpty() || D_beginne_datei(path, false, false) != 0)
        return false;
    const uint32_t records = getActDat(-1)->recordCount;
    for (uint32_t record = 1; record <= records; ++record) {
        auto entry = newObjectLike<Vy_TemplateEntry>(m_currentEntry);
        if (entry && D_read_record(static_cast<int>(record)) && entry->dBaseIn() && m_list->addEntry(entry.get()))
            entry.release();
    }
    D_beende_datei(path);
    return true;
}

bool Vy_MenuTransfer::setCurrentEntryFrom(const CString& name) {
    const Vy_TemplateEntry* entry = m_list->getEntry(name);
    if (!m_currentEntry || !entry)
        return false;
    m_currentEntry->copyFrom(entry);
    return true;
}

bool Vy_MenuTransfer::saveCurrentEntryAs(const CString& name, bool overwrite) {
    if (!m_currentEntry)
        return false;
    return changePool([&] {
        if (m_list->getEntry(name)) {
            if (!overwrite &&
                displayMessage(replaceQuestion(TextId::TemplateExists, name), MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
            m_list->deleteEntry(name);
        }
        auto entry = newObjectLike<Vy_TemplateEntry>(m_currentEntry);
        if (!entry)
            return false;
        entry->copyFrom(m_currentEntry);
        entry->name = name;
        if (!m_list->addEntry(entry.get()))
            return false;
        entry.release();
        return true;
    });
}

bool Vy_MenuTransfer::renameEntry(const CString& oldName, const CString& newName) {
    return changePool([&] {
        Vy_TemplateEntry* entry = m_list->getEntry(oldName);
        if (!entry || newName.IsEmpty())
            return false;
        if (m_list->getEntry(newName)) {
            displayMessage(RizuriDA::resourceFileDllString(TextId::ReplaceQuestion), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        entry->name = newName;
        return true;
    });
}

bool Vy_MenuTransfer::deleteEntry(const CString& name) {
    return changePool([&] { return m_list->deleteEntry(name); });
}

bool Vy_MenuTransfer::isEqualTypeAs(const Vy_MenuTransfer* other) const {
    if (!other)
        return false;
    const Vy_TemplateEntry* mine = m_list->getFirstEntry() ? m_list->getFirstEntry() : m_currentEntry;
    const Vy_TemplateEntry* theirs =
        other->m_list->getFirstEntry() ? other->m_list->getFirstEntry() : other->m_currentEntry;
    return mine && mine->isEqualType(theirs);
}

bool Vy_MenuTransfer::hasEqualNamesAs(const Vy_MenuTransfer* other) const {
    for (const Vy_TemplateEntry* entry : m_list->entries().all<Vy_TemplateEntry>()) {
        if (other->m_list->getEntry(entry->name))
            return true;
    }
    return false;
}

bool Vy_MenuTransfer::mergeWithAllFrom(const CString& path, int type) {
    Vy_MenuTransfer other(CString(), m_currentEntry);
    bool read = false;
    if (type == 1)
        read = other.loadBinaryTemplateData(path);
    else if (type == 2 || type == 3)
        read = other.convertTemplateData(path, false);
    if (!read)
        return false;
    if (!isEqualTypeAs(&other)) {
        displayMessage(RizuriDA::resourceFileDllString(TextId::MergeOtherKind), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!other.hasEntries()) {
        displayMessage(RizuriDA::resourceFileDllString(TextId::MergeNothing), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return changePool([&] {
        int answer = IDYES;
        if (hasEqualNamesAs(&other)) {
            answer = displayMessage(RizuriDA::resourceFileDllString(TextId::MergeEqualNames),
                                    MB_YESNOCANCEL | MB_ICONQUESTION);
            if (answer != IDYES && answer != IDNO)
                return false;
        }
        bool done = false;
        for (const Vy_TemplateEntry* entry : other.m_list->entries().all<Vy_TemplateEntry>()) {
            if (m_list->getEntry(entry->name)) {
                if (answer == IDNO)
                    continue;
                m_list->deleteEntry(entry->name);
            }
            auto copy = newObjectLike<Vy_TemplateEntry>(entry);
            if (!copy)
                continue;
            copy->copyFrom(entry);
            if (m_list->addEntry(copy.get()))
                copy.release();
            done = true;
        }
        return done;
    });
}

bool Vy_MenuTransfer::convertTemplateData(const CString& path, bool deleteOld) {
    if (!m_currentEntry)
        return false;
    Vy_MenuTemplate converted;
    if (!converted.setFromOldData(m_currentEntry->GetRuntimeClass(), path, deleteOld))
        return false;
    m_list->copyFrom(&converted);
    return true;
}

CString Vy_MenuTransfer::getMergeSelection(CString& defaultExtension) const {
    using RizuriDA::resourceFileDllString;
    defaultExtension = L"tpl";
    return resourceFileDllString(TextId::TemplateFilesFilter) + L" (*.tpl)|*.tpl|" +
           resourceFileDllString(TextId::OldTemplateFilesFilter) + L" (*.sts)|*.sts|" +
           resourceFileDllString(TextId::AllFilesFilter) + L" (*.*)|*.*||";
}

int Vy_MenuTransfer::getCount() const {
    return m_list->getCount();
}

bool Vy_MenuTransfer::hasEntries() const {
    return m_list->getFirstEntry() != nullptr;
}

bool Vy_MenuTransfer::getNextEntryName(CString& name, int restart) {
    return m_list->getNextEntryName(name, restart);
}

int Vy_MenuTransfer::displayMessage(const CString& text, int style) const {
    return askOverHostFrame(text, RizuriDA::resourceFileDllString(TextId::TemplatesCaption), style);
}
