/*
 * Connects the template pool of one kind, the entry being edited and the templates of a drawing
 * with their files. Pool files are read into a temporary tree first, and `m_pool` changes only
 * when that tree was read and fits the type of `m_currentEntry`. The current entry also has a
 * last-used file, with factory settings behind it. `m_source` decides which pool file is meant and
 * which database counts as current. Several readers accept an older form of the file when the
 * present one fails.
 */
#include "templates/store/Vy_TreeMenuTransfer.h"

#include "host/records/VeRar.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/CArchive.h"
#include "platform/files/Paths.h"
#include "templates/store/StoreFiles.h"
#include "templates/store/StoreMessages.h"
#include "templates/store/Vy_MenuTemplate.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

// The empty name and the null entry together keep the other constructor from loading a pool.
Vy_TreeMenuTransfer::Vy_TreeMenuTransfer() : Vy_TreeMenuTransfer(CString(), nullptr) {}

Vy_TreeMenuTransfer::Vy_TreeMenuTransfer(const CString& kindName, Vy_TreeTemplateEntry* currentEntry)
    : m_currentEntry(currentEntry), m_pool(std::make_unique<Vy_TreeMenuTemplate>(this)), m_kindName(kindName),
      m_poolFile([this](const CString& path) { loadBinaryTemplateData(path); },
                 [this](const CString& path) { return writeTemplatesToBinary(m_pool.get(), path); }) {
    if (!kindName.IsEmpty() || currentEntry)
        loadAllTemplates(TemplateArchive);
}

Vy_TreeMenuTransfer::~Vy_TreeMenuTransfer() = default;

int Vy_TreeMenuTransfer::getCount() const {
    return m_pool->getEntryCount();
}

bool Vy_TreeMenuTransfer::hasEntries() const {
    // Goes by folders and not by templates, so one empty folder is enough for true.
    return m_pool->getDatabase()->getNumNodes() > 0;
}

CString Vy_TreeMenuTransfer::getTemplatePath() const {
    CString folder = _WbConfigurationManager->GetFirstInDirectoryList(WB_TEMPLATEPATH, 0, true);
    folder.MakeLower();
    return folder;
}

VyDatabase* Vy_TreeMenuTransfer::getCurrentDatabase() {
    // Pool and factory templates share the database of `m_pool`; they differ only in the file that
    // `poolFilePath` gives.
    return m_source == DrawingTemplates ? &m_drawingTemplates : m_pool->getDatabase();
}

bool Vy_TreeMenuTransfer::isSourceEnabled(VyDataType source) const {
    switch (source) {
    case PoolTemplates:
    case FactoryTemplates: return true;
    // Available only while `enableSourceMode` has at least one of its modes on.
    case DrawingTemplates: return m_drawingSource;
    default: return false;
    }
}

bool Vy_TreeMenuTransfer::setCurrentSource(VyDataType source) {
    if (!isSourceEnabled(source))
        return false;
    // Set before any loading. Only the drawing's templates are fetched here; after a change
    // between pool and factory the pool keeps its contents until it is loaded again.
    m_source = source;
    if (source == DrawingTemplates)
        loadDrawingTemplateData();
    return true;
}

void Vy_TreeMenuTransfer::enableSourceMode(bool recording, bool mapping, bool selection, bool edit) {
    m_recording = recording;
    m_mapping = mapping;
    m_selection = selection;
    m_edit = edit;
    // Any one of the modes makes the drawing a source. With none, its templates are dropped, which
    // also turns off the questions below that need a leaf.
    m_drawingSource = recording || mapping || selection || edit;
    if (m_drawingSource)
        loadDrawingTemplateData();
    else
        m_drawingTemplates.clear();
}

bool Vy_TreeMenuTransfer::isSourceRecordingEnabled() const {
    // Needs no leaf in the drawing, unlike the three questions that follow, because recording is
    // what puts the first one there.
    return m_drawingSource && m_recording;
}

bool Vy_TreeMenuTransfer::isSourceMappingEnabled() const {
    return m_drawingSource && m_drawingTemplates.getAnyLeaf() && m_mapping;
}

bool Vy_TreeMenuTransfer::isSourceSelectionEnabled() const {
    return m_drawingSource && m_drawingTemplates.getAnyLeaf() && m_selection;
}

bool Vy_TreeMenuTransfer::isSourceEditEnabled() const {
    return m_drawingSource && m_drawingTemplates.getAnyLeaf() && m_edit;
}

bool Vy_TreeMenuTransfer::isEqualTypeAs(Vy_TreeMenuTransfer* other) {
    if (!other)
        return false;
    // An empty database is represented by the current entry. A side with neither has nothing to
    // compare and counts as equal.
    const auto sample = [](Vy_TreeMenuTransfer& transfer) {
        const Vy_TreeTemplateEntry* leaf = Vy_TreeTemplateEntry::cast_c(transfer.getCurrentDatabase()->getAnyLeaf());
        return leaf ? leaf : transfer.m_currentEntry;
    };
    const Vy_TreeTemplateEntry* mine = sample(*this);
    const Vy_TreeTemplateEntry* theirs = sample(*other);
    return !mine || !theirs || mine->isEqualType(theirs);
}

CString Vy_TreeMenuTransfer::poolFilePath(bool forWriting) const {
    // Every source other than the factory one, the drawing included, leads to the ".tpl" file.
    if (m_source == FactoryTemplates)
        return kindFilePath(WB_FACTORYSETTINGSPATH, m_kindName, L".fac", forWriting);
    return kindFilePath(WB_TEMPLATEPATH, m_kindName, L".tpl", forWriting);
}

// The leaf and its entry are made with the classes of the current entry, so that `dBaseIn` reads
// the columns of the right class. Null without a current entry or when either object cannot be
// made.
std::unique_ptr<Vy_TreeTemplateEntry> Vy_TreeMenuTransfer::newLeaf() const {
    if (!m_currentEntry || !m_currentEntry->getTemplateEntry())
        return nullptr;
    auto leaf = newObjectLike<Vy_TreeTemplateEntry>(m_currentEntry);
    auto entry = newObjectLike<Vy_TemplateEntry>(m_currentEntry->getTemplateEntry());
    if (!leaf || !entry)
        return nullptr;
    leaf->setTemplateEntry(entry.release());
    return leaf;
}

bool Vy_TreeMenuTransfer::loadAllTemplates(VyFileType type) {
    bool replaced = false;
    if (type == RecordTable) {
        Vy_TreeMenuTemplate read;
        const CString path = kindFilePath(WB_TEMPLATEPATH, m_kindName, L".dbf", false);
        // Reading must come first, as the type is judged by what was read. A table without records
        // counts as read and fits any type, so it replaces the pool with an empty one.
        replaced = readTemplatesFromDBase(&read, path) && read.isEqualType(m_currentEntry);
        if (replaced)
            m_pool->copyFrom(&read, true);
    } else {
        replaced = loadBinaryTemplateData(CString());
    }
    // Runs after a failed load too, so that the name list always matches the pool as it now
    // stands.
    getAllTemplateNames(nullptr, false);
    return replaced;
}

bool Vy_TreeMenuTransfer::saveAllTemplates(VyFileType type) {
    return type == RecordTable ? saveDBaseTemplateData() : saveBinaryTemplateData();
}

// An empty path means the pool's own file. A given path that differs from it only in case is also
// taken as the own file, and only then is the read noted in `m_poolFile`.
bool Vy_TreeMenuTransfer::loadBinaryTemplateData(const CString& given) {
    const CString ownPool = poolFilePath(false);
    const CString path = given.IsEmpty() ? ownPool : given;
    const bool isOwnPool = !ownPool.IsEmpty() && path.CompareNoCase(ownPool) == 0;
    // Taken before the file is opened: a file replaced in between is only read once more later.
    const FileStamp stamp = isOwnPool ? fileStampOf(path) : FileStamp();
    Vy_TreeMenuTemplate read;
    // A file of another template type is read but not taken, and the pool in memory stays as it
    // was.
    const bool taken = readTemplatesFromBinary(&read, path) && read.isEqualType(m_currentEntry);
    // What was read is already a copy of the file's folders.
    if (taken)
        m_pool->takeFrom(&read);
    // Noted even if nothing was taken, together with that result.
    if (isOwnPool)
        m_poolFile.noteRead(path, stamp, taken);
    return taken;
}

bool Vy_TreeMenuTransfer::saveBinaryTemplateData() {
    return m_poolFile.saveAsItIs(poolFilePath(true));
}

bool Vy_TreeMenuTransfer::changePool(const std::function<bool()>& change) {
    return m_poolFile.change(poolFilePath(true), change);
}

// Tries the tree form first and the flat list only if that fails. A file that cannot be opened
// gives false without a message, while one that fits neither form is reported. `tree` is changed
// only on success.
bool Vy_TreeMenuTransfer::readTemplatesFromBinary(Vy_TreeMenuTemplate* tree, const CString& path) {
    if (!tree)
        return false;
    CString error;
    auto [outcome, read] =
        readStoredObject<Vy_TreeMenuTemplate>(path, FileHolds::ManyObjects, NullObject::Refused, error);
    if (outcome == ReadOutcome::NotOpened)
        return false;
    // An empty file is an empty pool.
    if (outcome == ReadOutcome::Empty)
        read = std::make_unique<Vy_TreeMenuTemplate>(this);
    if (outcome == ReadOutcome::Failed) {
        // Older pools hold the flat list.
        auto [flatOutcome, flat] =
            readStoredObject<Vy_MenuTemplate>(path, FileHolds::ManyObjects, NullObject::Refused, error);
        if (flatOutcome != ReadOutcome::Read) {
            reportFailure(RizuriDA::resourceFileDllString(TextId::ReadFailed) + error);
            return false;
        }
        read = std::make_unique<Vy_TreeMenuTemplate>(this);
        const CString folder = fileNameOf(path);
        // The loop ends because each turn takes the first entry off the list. It must come off
        // before the leaf gets it, or both would own it.
        while (auto* entry = flat->getFirstEntry()) {
            flat->removeEntry(entry);
            auto leaf = std::make_unique<Vy_TreeTemplateEntry>();
            leaf->setTemplateEntry(entry);
            leaf->setName(entry->name);
            // The tree owns the leaf from here on. A leaf that is refused stays with the
            // `unique_ptr` and is deleted together with its entry.
            if (read->addEntry(leaf.get(), folder))
                leaf.release();
        }
    }
    tree->copyFrom(read.get(), true);
    return true;
}

bool Vy_TreeMenuTransfer::writeTemplatesToBinary(Vy_TreeMenuTemplate* tree, const CString& path) {
    return tree && writeArchive(path, FileHolds::ManyObjects, [&](CArchive& archive) { archive.WriteObject(tree); });
}

// The order is binding. The old columns are cleared, the leaves are pointed at this transfer so
// that their declarations arrive here, and `dBaseSet` gathers all the widths. Only then can the
// table be laid out and filled. `endTable` has the last word, since refused values show up there.
bool Vy_TreeMenuTransfer::writeTemplatesToDBase(Vy_TreeMenuTemplate* tree, const CString& path) {
    m_fields.clear();
    if (!tree)
        return false;
    tree->setTransferClass(this);
    tree->dBaseSet();
    if (!m_fields.beginTable(path))
        return false;
    tree->dBaseOut();
    return Vy_RecordFields::endTable(path);
}

bool Vy_TreeMenuTransfer::readTemplatesFromDBase(Vy_TreeMenuTemplate* tree, const CString& path) {
    // Opening the table is the last test, so the early return never leaves an open table behind.
    // Without a current entry there is no class to make leaves of.
    if (!tree || !m_currentEntry || !m_currentEntry->getTemplateEntry() || path.IsEmpty() ||
        D_beginne_datei(path, false, false) != 0)
        return false;
    const uint32_t records = getActDat(-1)->recordCount;
    // Records are numbered from 1. One that cannot be read is skipped, and the rest still come in.
    for (uint32_t record = 1; record <= records; ++record) {
        auto leaf = newLeaf();
        if (!leaf || !D_read_record(static_cast<int>(record)) || !leaf->dBaseIn())
            continue;
        CString folder, name;
        // "Walls/Outer/Brick" goes into the folder "Walls/Outer" as "Brick"; a bare "Brick" goes
        // into "Default".
        breakPath(leaf->getSysPath(), TemplatePathSeparator, folder, name);
        leaf->setName(name.IsEmpty() ? CString(L"DefaultName") : name);
        if (tree->addEntry(leaf.get(), folder.IsEmpty() ? CString(L"Default") : folder))
            leaf.release();
    }
    D_beende_datei(path);
    return true;
}

bool Vy_TreeMenuTransfer::saveDBaseTemplateData() {
    const CString path = kindFilePath(WB_TEMPLATEPATH, m_kindName, L".dbf", true);
    return !path.IsEmpty() && writeTemplatesToDBase(m_pool.get(), path);
}

// The last-used file is read without making defaults, so that a missing one leads on to the
// factory settings. The answer tells only about the last-used file: it is false even when
// `factory` succeeds.
bool Vy_TreeMenuTransfer::load(bool createDefault) {
    const bool loaded = readEntryFromBinary(m_currentEntry, lastUsedFilePath(m_kindName, false), false);
    if (!loaded)
        factory(createDefault);
    return loaded;
}

bool Vy_TreeMenuTransfer::save() {
    const CString path = lastUsedFilePath(m_kindName, true);
    return !path.IsEmpty() && writeEntryToBinary(m_currentEntry, path);
}

bool Vy_TreeMenuTransfer::factory(bool createDefault) {
    // A name that is refused as a file name gives no defaults either.
    if (!isPlainFileName(m_kindName))
        return false;
    return readEntryFromBinary(m_currentEntry, kindFilePath(WB_FACTORYSETTINGSPATH, m_kindName, L".sve", false),
                               createDefault);
}

// Copies into the given leaf and does not replace it, so pointers to the current entry stay valid.
// When false is returned the leaf is unchanged.
bool Vy_TreeMenuTransfer::readEntryFromBinary(Vy_TreeTemplateEntry* leaf, const CString& path, bool createDefault) {
    if (!leaf)
        return false;
    CString error;
    auto [outcome, read] =
        readStoredObject<Vy_TreeTemplateEntry>(path, FileHolds::LastState, NullObject::Allowed, error);
    std::unique_ptr<Vy_TemplateEntry> bare;
    if (outcome == ReadOutcome::Failed) {
        // Older files hold the entry without its leaf.
        auto older = readStoredObject<Vy_TemplateEntry>(path, FileHolds::LastState, NullObject::Allowed, error);
        if (older.outcome == ReadOutcome::Failed)
            reportLastStateUnreadable(path,
                                      RizuriDA::resourceFileDllString(TextId::ReadFailed) + error + L"\n" + m_kindName);
        bare = std::move(older.object);
    }
    // Stands in for an object that was missing, null or unreadable, so that the leaf is
    // overwritten in these cases as well.
    if (!read && createDefault)
        read = newObjectLike<Vy_TreeTemplateEntry>(leaf);
    if (!read)
        return false;
    leaf->copyFrom(read.get());
    // Comes after the copy of the leaf, which could otherwise overwrite the older file's values.
    if (bare && leaf->getTemplateEntry())
        leaf->getTemplateEntry()->copyFrom(bare.get());
    return true;
}

bool Vy_TreeMenuTransfer::writeEntryToBinary(Vy_TreeTemplateEntry* leaf, const CString& path) {
    if (!leaf)
        return false;
    // A `CException` from the writing ends here as a message and false, so `save` has only the
    // answer to check.
    try {
        return writeArchive(path, FileHolds::LastState, [&](CArchive& archive) { archive.WriteObject(leaf); });
    } catch (const CException& exception) {
        reportFailure(RizuriDA::resourceFileDllString(TextId::TemplateWriteFailed) + exception.GetErrorMessage());
        return false;
    }
}

bool Vy_TreeMenuTransfer::setCurrentEntryFrom(const CString& path) {
    if (!m_currentEntry)
        return false;
    const Vy_TreeTemplateEntry* drawing = getTemplateFromDrawing(path);
    const Vy_TreeTemplateEntry* pool = m_pool->getEntry(path, true);
    // The drawing's template wins over the pool's whenever mapping is on, and with selection on
    // only if the drawing is the current source. In all other cases the pool decides, even if the
    // drawing has a template at that path.
    if (drawing && (m_mapping || (m_selection && m_source == DrawingTemplates))) {
        m_currentEntry->copyFrom(drawing);
        return true;
    }
    if (!pool)
        return false;
    m_currentEntry->copyFrom(pool);
    return true;
}

bool Vy_TreeMenuTransfer::loadTemplate(const CString& path) {
    // Brings in the file's present state first. The answer is ignored: if the file cannot be
    // taken, the template is looked up in the pool already in memory.
    loadBinaryTemplateData(CString());
    return setCurrentEntryFrom(path);
}

bool Vy_TreeMenuTransfer::saveTemplate(const CString& path) {
    CString folder, name;
    breakPath(path, TemplatePathSeparator, folder, name);
    // A missing part is filled in: "Brick" is saved as "Brick" in "Default", and an empty name
    // becomes "DefaultName".
    return saveCurrentEntryAs(folder.IsEmpty() ? CString(L"Default") : folder,
                              name.IsEmpty() ? CString(L"DefaultName") : name, true);
}

bool Vy_TreeMenuTransfer::recordTemplate(const CString& path, const CString&) {
    // A template already in the drawing is left alone, so recording never overwrites it. What is
    // recorded is the pool's template, not the values in the current entry.
    if (!m_currentEntry || !isSourceRecordingEnabled() || getTemplateFromDrawing(path))
        return false;
    Vy_TreeTemplateEntry* pool = m_pool->getEntry(path, true);
    return pool && addTemplateToDrawing(pool);
}

void Vy_TreeMenuTransfer::getAllTemplateNames(CStringList* names, bool favoritesOnly) {
    // A caller's own list is filled without touching `m_names`, so a walk with `getNextEntryName`
    // can go on undisturbed. With null the stored list is rebuilt and the walk starts over.
    if (names) {
        m_pool->getEntryNames(names, favoritesOnly);
        return;
    }
    m_names.RemoveAll();
    m_pool->getEntryNames(&m_names, favoritesOnly);
    m_namePosition = m_names.GetHeadPosition();
}

// A nonzero `restart` begins again at the head, and `GetNext` moves the position on with each
// call. At the end `name` is empty and the answer is false.
bool Vy_TreeMenuTransfer::getNextEntryName(CString& name, int restart) {
    name.Empty();
    if (restart)
        m_namePosition = m_names.GetHeadPosition();
    if (!m_namePosition)
        return false;
    name = m_names.GetNext(m_namePosition);
    return !name.IsEmpty();
}

int Vy_TreeMenuTransfer::displayMessage(const CString& text, UINT type) const {
    return askTaskModal(text, RizuriDA::resourceFileDllString(TextId::TemplateManagerCaption), type);
}
