#include "templates/blocks/VyDetailBlockInfo.h"

#include "templates/fields/SettingsFields.h"
#include "templates/fields/SettingsTemplate.h"

using RizuriDA::DocumentFileData;

IMPLEMENT_DYNCREATE(VyDetailBlockInfo, VyBinaryFile)

namespace {

// The kinds of block whose part marks count.
constexpr int32_t KindAssembly = 1;
constexpr int32_t KindSinglePart = 16;
constexpr int32_t KindSubAssembly = 51;
// Old records named a document by its name and folder, and its file ended thus.
constexpr const wchar_t* OldDocumentExtension = L"zep";
// The local copies of the store: path types of a document and of a folder.
constexpr int DocumentPath = 1;
constexpr int FolderPath = 2;
// The least that a stored field entry takes: its object header.
constexpr size_t SmallestObject = 2;

enum Document { First, Second, Third };

} // namespace

VyDetailBlockInfo::VyDetailBlockInfo() {
    setVersion(RecordVersion);
    init();
}

VyDetailBlockInfo::~VyDetailBlockInfo() = default;

void VyDetailBlockInfo::init() {
    const CString users[] = {creationUser, modificationUser};
    SettingsFields reset(SettingsFields::Mode::Reset);
    describe(reset);
    creationUser = users[0];
    modificationUser = users[1];
    blockNumber = -1;
    layoutNumber = 24;
    for (DocumentFileData& document : documents)
        document.init();
    clearFields();
}

void VyDetailBlockInfo::copyFrom(const VyDetailBlockInfo* other) {
    if (!other || other == this)
        return;
    const CString users[] = {creationUser, modificationUser};
    std::vector<const void*> collected;
    SettingsFields from(SettingsFields::Mode::Collect, collected);
    const_cast<VyDetailBlockInfo*>(other)->describe(from); // collecting reads nothing and changes nothing
    SettingsFields to(SettingsFields::Mode::Copy, collected);
    describe(to);
    creationUser = users[0];
    modificationUser = users[1];
    std::ranges::copy(other->documents, documents);
    clearFields();
    for (const VyFieldEntry* entry : other->fields.all<VyFieldEntry>()) {
        auto copy = std::make_unique<VyFieldEntry>();
        copy->copyFrom(entry);
        fields.append(std::move(copy));
    }
}

int VyDetailBlockInfo::getPartLevel() const {
    const auto filled = [](std::initializer_list<const CString*> marks) {
        return static_cast<int>(std::ranges::count_if(marks, [](const CString* mark) { return !mark->IsEmpty(); }));
    };
    switch (blockKind) {
    case KindAssembly: return filled({&partMark, &assemblyMark, &subAssemblyMark});
    case KindSinglePart: return filled({&partMark});
    case KindSubAssembly: return filled({&partMark, &assemblyMark});
    default: return 0;
    }
}

VyFieldEntry* VyDetailBlockInfo::getFirstField() const {
    return VyFieldEntry::cast(fields.getFirstElement());
}

VyFieldEntry* VyDetailBlockInfo::searchField(CString fieldName) const {
    for (VyFieldEntry* entry : fields.all<VyFieldEntry>())
        if (equalNoCase(entry->getName(), fieldName))
            return entry;
    return nullptr;
}

VyFieldEntry* VyDetailBlockInfo::setField(const VyFieldEntry* entry) {
    if (!entry)
        return nullptr;
    VyFieldEntry* field = searchField(entry->getName());
    if (!field)
        field = fields.append(std::make_unique<VyFieldEntry>());
    field->copyFrom(entry);
    return field;
}

void VyDetailBlockInfo::deleteField(CString fieldName) {
    if (VyFieldEntry* entry = searchField(fieldName)) {
        fields.remove(entry);
        delete entry;
    }
}

void VyDetailBlockInfo::clearFields() {
    fields.clear(true);
}

void VyDetailBlockInfo::Serialize(CArchive& archive) {
    UINT version = RecordVersion;
    if (archive.IsStoring()) {
        archive << static_cast<int32_t>(RecordVersion);
    } else {
        init();
        const auto stored = archive.read<int32_t>();
        // Versions count from 1; a record that claims less is damaged, not one of the newest.
        if (stored < 1)
            throw CArchiveException(CArchiveException::badSchema);
        setVersion(stored);
        version = static_cast<UINT>(stored);
    }
    SettingsFields f(archive, version, RecordVersion, templateScale());
    describe(f);
}

void VyDetailBlockInfo::readOldReference(CArchive& archive, DocumentFileData& document) {
    const auto name = archive.read<CString>();
    const auto folder = archive.read<CString>();
    document.setFileName(folder + L"\\" + name + L"." + OldDocumentExtension);
}

// Versions before 25 named each document by two texts, at three places of their own; version 25 holds all three
// documents with their sections in the place of the third.
void VyDetailBlockInfo::archiveDocuments(SettingsFields& f) {
    CArchive& archive = f.archive();
    if (f.isLoading() && f.version() < RecordVersion)
        return readOldReference(archive, documents[Third]);
    for (DocumentFileData& document : documents) {
        if (f.isStoring()) {
            archive << document.getFileName() << static_cast<int32_t>(document.getFileSectionId())
                    << document.getFileSectionName();
        } else {
            document.setFileName(archive.read<CString>());
            // The id travels in 32 bits and widens with its sign.
            document.setFileSectionId(static_cast<uint64_t>(static_cast<int64_t>(archive.read<int32_t>())));
            document.setFileSectionName(archive.read<CString>());
        }
    }
}

void VyDetailBlockInfo::archiveFields(SettingsFields& f) {
    CArchive& archive = f.archive();
    if (f.isStoring()) {
        archive << static_cast<uint32_t>(fields.getElements());
        for (const VyFieldEntry* entry : fields.all<VyFieldEntry>())
            archive.WriteObject(entry);
        return;
    }
    const auto count = archive.read<uint32_t>();
    archive.checkCount(count, SmallestObject);
    for (uint32_t i = 0; i < count; ++i)
        if (std::unique_ptr<VyFieldEntry> entry = archive.readNewObjectOrNull<VyFieldEntry>())
            fields.append(std::move(entry));
}

void VyDetailBlockInfo::adaptToDocumentStore() {
    bool thirdFromStore = false;
    if (!storePath.IsEmpty() && CWbDMSession::isDovraSession()) {
        if (const CString local = CWbDMSession::getLocalPath(storePath, L"", DocumentPath); !local.IsEmpty()) {
            documents[Third].setFileName(local);
            thirdFromStore = true;
        }
    }
    if (!CWbDMSession::isDovraSession())
        return;
    for (const Document which : {First, Third, Second}) {
        if (which == Third && thirdFromStore)
            continue;
        CString folder, name;
        documents[which].getFileNameSplitted(folder, name, false);
        if (!folder.IsEmpty() && CWbDMSession::patchDovraLocalPath(folder, FolderPath) == 0)
            documents[which].changeFilePath(folder);
    }
}

void VyDetailBlockInfo::describe(SettingsFields& f) {
    const bool archiving = f.isArchiving();
    const bool oldLoad = f.isLoading() && f.version() < RecordVersion;
    if (oldLoad)
        readOldReference(f.archive(), documents[First]);
    f.plain(blockName, blockDescription, blockGroup);
    f.since(3).plain(blockNumber, assemblyMark);
    f.since(1).plain(material, profile);
    f.since(15).plain(projectName, projectNumber, customer);
    f.since(18).plain(subAssemblyMark, phase, lot, partMark, author, checker);
    f.since(1).asInt32(isStandard);
    f.since(5).plain(quantity, sheetCount);
    f.since(1).plain(blockKind, scaleNumerator);
    f.since(9).plain(scaleDenominator);
    f.since(10).pad<int32_t>();
    f.since(1).plain(layoutNumber, weight);
    f.since(16).plain(area);
    f.since(1).asInt32(isMirrored).scaled(extents);
    if (archiving)
        archiveDocuments(f);
    f.since(2).slice(0, 1, remarks);
    f.since(7).slice(2, 2, remarks);
    f.since(1).plain(creationUser).pad<CString>();
    f.since(14).plain(creationDate, creationTime).range(1, 13).pad<uint32_t>(2);
    f.since(4).plain(modificationUser).pad<CString>();
    f.since(14).plain(modificationDate, modificationTime).range(4, 13).pad<uint32_t>(2);
    if (oldLoad)
        readOldReference(f.archive(), documents[Second]);
    f.since(6).scaled(viewBox);
    f.since(7).plain(viewName);
    f.since(8).plain(viewKind);
    f.since(12).plain(viewNumber);
    f.since(17).scaled(offset);
    f.since(20).plain(locked);
    f.since(21).plain(storePath);
    if (f.isLoading() && f.version() >= 21)
        adaptToDocumentStore();
    if (f.isLoading() && f.version() >= 22 && oldLoad) {
        CArchive& archive = f.archive();
        documents[Third].setFileSectionId(static_cast<uint64_t>(static_cast<int64_t>(archive.read<int32_t>())));
        if (f.version() >= 23)
            documents[Third].setFileSectionName(archive.read<CString>());
        if (f.version() >= 24) {
            documents[Second].setFileSectionId(static_cast<uint64_t>(static_cast<int64_t>(archive.read<int32_t>())));
            documents[Second].setFileSectionName(archive.read<CString>());
        }
    }
    f.since(13);
    if (archiving && f.active())
        archiveFields(f);
    f.since(11);
    if (archiving && f.active())
        VyBinaryFile::Serialize(f.archive());
}
