/*
 * Keeps the folders of one template pool in a `VyDatabase` and offers them by path, such as
 * "Walls/Outer/Brick". Folders and templates are found with `getNode` and `getEntry`, and the
 * adding and deleting methods build on these. Ownership moves with the pointers: what is inserted
 * belongs to the tree, and what is removed must be deleted or inserted elsewhere. The record-table
 * methods pass each call on to the folders and need `setTransferClass` to have run before
 * `dBaseSet`.
 */
#include "templates/store/Vy_TreeMenuTemplate.h"

#include "host/services/Texts.h"
#include "platform/files/CArchive.h"
#include "templates/store/StoreFiles.h"
#include "templates/store/StoreMessages.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

#include <vector>

IMPLEMENT_SERIAL(Vy_TreeMenuTemplate, CObject, VERSIONABLE_SCHEMA | 17)

namespace {

// An archived object begins with a 16-bit tag, so none takes less than 2 bytes.
constexpr size_t SmallestObject = sizeof(uint16_t);

// The name comes from the resource texts, so `getEntry` and both lookups in `addEntry` must ask
// here to mean the same folder.
CString defaultFolderName() {
    return RizuriDA::resourceFileDllString(TextId::Default);
}

/// A path whose parts are all there: not empty, no separator at either end, none doubled.
bool hasEmptyPart(const CString& path) {
    // True when a part is missing: "", "/A", "A/" and "A//B" are caught, "A/B" is not. The test
    // for an empty path has to come first, as the next two read a character.
    return path.IsEmpty() || path[0] == TemplatePathSeparator || path[path.GetLength() - 1] == TemplatePathSeparator ||
           path.Find(L"//") >= 0;
}

} // namespace

Vy_TreeMenuTemplate::Vy_TreeMenuTemplate() : m_database(std::make_unique<VyDatabase>()) {}

// The transfer is not kept; it reaches the folders only through `setTransferClass`.
Vy_TreeMenuTemplate::Vy_TreeMenuTemplate(Vy_TreeMenuTransfer*) : Vy_TreeMenuTemplate() {}

Vy_TreeMenuTemplate::~Vy_TreeMenuTemplate() = default;

void Vy_TreeMenuTemplate::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        // Counted over the same filtered view that is written below, so that the count and the
        // objects in the file agree.
        archive << static_cast<uint32_t>(std::ranges::distance(m_database->nodes().all<Vy_TreeTemplateNode>()));
        for (const Vy_TreeTemplateNode* folder : m_database->nodes().all<Vy_TreeTemplateNode>())
            archive.WriteObject(folder);
        return;
    }
    m_version = archive.GetObjectSchema();
    m_database->clear();
    const auto count = archive.read<uint32_t>();
    // The count comes from the file, so it is checked before it drives the loop: 1000 folders need
    // at least 2000 bytes.
    archive.checkCount(count, SmallestObject);
    for (uint32_t i = 0; i < count; ++i) {
        // A folder that reads as null is passed over but still uses up its turn, which keeps the
        // loop in step with the file. The direct insert avoids the question that `addNode` would
        // ask about a double name.
        if (auto folder = archive.readNewObjectOrNull<Vy_TreeTemplateNode>())
            m_database->insert(folder.release());
    }
}

bool Vy_TreeMenuTemplate::addNode(const CString& name) {
    if (name.IsEmpty() || m_database->searchNode(name))
        return false;
    m_database->insert(new Vy_TreeTemplateNode(name));
    return true;
}

bool Vy_TreeMenuTemplate::addNode(Vy_TreeTemplateNode* folder) {
    if (!folder)
        return false;
    if (VyTreeNode* existing = m_database->searchNode(folder->getName())) {
        // The first test stops a folder that is already in the pool from being deleted as its own
        // predecessor.
        if (existing == folder || displayMessage(replaceQuestion(TextId::FolderExists, folder->getName()),
                                                 MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        // `removeNode` only unlinks, so the old folder has to be deleted as well.
        m_database->removeNode(existing);
        delete existing;
    }
    // The folder may have stood below another one. A parent left over would make `deleteNode` look
    // for it there and not at the top level.
    folder->setParentNode(nullptr);
    m_database->insert(folder);
    return true;
}

bool Vy_TreeMenuTemplate::addSubNode(const CString& parentPath, const CString& name) {
    if (parentPath.IsEmpty() || name.IsEmpty())
        return false;
    // The parent must exist already; `addPath` is the method that makes missing ones.
    Vy_TreeTemplateNode* parent = getNode(parentPath);
    if (!parent || parent->searchNode(name))
        return false;
    parent->insert(new Vy_TreeTemplateNode(name));
    return true;
}

// Works from the end of the path towards its start. With only "A" present, "A/B/C" first asks for
// "A/B", which finds "A" and adds "B" to it, and then "C" is added to "A/B". A path that exists
// already counts as success.
bool Vy_TreeMenuTemplate::addPath(const CString& path) {
    if (hasEmptyPart(path))
        return false;
    if (getNode(path))
        return true;
    CString parent, name;
    breakPath(path, TemplatePathSeparator, parent, name);
    return !parent.IsEmpty() && addPath(parent) ? addSubNode(parent, name) : addNode(name);
}

Vy_TreeTemplateNode* Vy_TreeMenuTemplate::getNode(const CString& path) const {
    // A top-level name is found directly; a deeper path is then tried in each top-level folder in
    // turn, and the first hit wins.
    if (auto* folder = Vy_TreeTemplateNode::cast(m_database->searchNode(path)))
        return folder;
    for (Vy_TreeTemplateNode* folder : m_database->nodes().all<Vy_TreeTemplateNode>()) {
        if (Vy_TreeTemplateNode* found = folder->searchNodeByPath(path))
            return found;
    }
    return nullptr;
}

Vy_TreeTemplateEntry* Vy_TreeMenuTemplate::getEntry(const CString& path, bool searchAll) const {
    if (!searchAll) {
        const auto* folder = Vy_TreeTemplateNode::cast(m_database->searchNode(defaultFolderName()));
        // The path is appended to the folder's name as it is, so it must bring its own separator:
        // "/Brick" finds the template Brick, while "Brick" would run into the folder's name.
        return folder ? folder->searchEntry(folder->getName() + path) : nullptr;
    }
    for (const Vy_TreeTemplateNode* folder : m_database->nodes().all<Vy_TreeTemplateNode>()) {
        if (Vy_TreeTemplateEntry* found = folder->searchEntry(path))
            return found;
    }
    return nullptr;
}

bool Vy_TreeMenuTemplate::addEntry(Vy_TreeTemplateEntry* leaf) {
    if (!leaf || leaf->getName().IsEmpty())
        return false;
    // The answer is ignored on purpose: false also means that the folder is there already, and the
    // search below settles it.
    addNode(defaultFolderName());
    auto* folder = Vy_TreeTemplateNode::cast(m_database->searchNode(defaultFolderName()));
    if (!folder)
        return false;
    if (Vy_TreeTemplateEntry* existing =
            folder->searchEntry(folder->getName() + TemplatePathSeparator + leaf->getName())) {
        // Copying into the existing leaf, where one could also swap it, keeps pointers to that
        // leaf valid.
        existing->copyFrom(leaf);
        return true;
    }
    return folder->insert(leaf);
}

bool Vy_TreeMenuTemplate::addEntry(Vy_TreeTemplateEntry* leaf, const CString& folderPath) {
    if (!leaf || leaf->getName().IsEmpty())
        return false;
    if (folderPath.IsEmpty())
        return addEntry(leaf);
    Vy_TreeTemplateNode* folder = getNode(folderPath);
    // `addPath` tells only whether it succeeded, so the new folder has to be looked up again.
    if (!folder && addPath(folderPath))
        folder = getNode(folderPath);
    return folder && folder->insert(leaf);
}

bool Vy_TreeMenuTemplate::deleteEntry(const CString& path) {
    Vy_TreeTemplateEntry* leaf = getEntry(path, true);
    if (!leaf)
        return false;
    // Unlinked first, so that the folder does not keep a pointer to a deleted leaf.
    leaf->getNode()->removeLeaf(leaf);
    delete leaf;
    return true;
}

bool Vy_TreeMenuTemplate::deleteNode(const CString& path) {
    Vy_TreeTemplateNode* folder = getNode(path);
    if (!folder)
        return false;
    // Only a folder without a parent hangs directly in the database, so the parent decides where
    // it must be unlinked.
    if (VyTreeNode* parent = folder->getParentNode())
        parent->removeNode(folder);
    else
        m_database->removeNode(folder);
    delete folder;
    return true;
}

// Looks no further than the first folder.
Vy_TreeTemplateEntry* Vy_TreeMenuTemplate::getFirstEntry() const {
    const VyTreeNode* first = m_database->getFirstNode();
    return first ? Vy_TreeTemplateEntry::cast(first->getFirstLeaf()) : nullptr;
}

int Vy_TreeMenuTemplate::getEntryCount() const {
    int count = 0;
    for (const Vy_TreeTemplateNode* folder : m_database->nodes().all<Vy_TreeTemplateNode>())
        count += folder->getEntryCount();
    return count;
}

void Vy_TreeMenuTemplate::getEntryNames(CStringList* names, bool favoritesOnly) const {
    for (const Vy_TreeTemplateNode* folder : m_database->nodes().all<Vy_TreeTemplateNode>())
        folder->getEntryNames(names, favoritesOnly);
}

void Vy_TreeMenuTemplate::copyFrom(const Vy_TreeMenuTemplate* other, bool replace) {
    if (!other || other == this)
        return;
    if (replace) {
        m_version = other->m_version;
        m_database->clear();
    }
    // Each folder is copied before it is offered to `addNode`. When a name is taken and the user
    // declines, the copy is still held by `folder` and is deleted with it.
    for (const Vy_TreeTemplateNode* source : other->m_database->nodes().all<Vy_TreeTemplateNode>()) {
        auto folder = newObjectLike<Vy_TreeTemplateNode>(source);
        if (!folder)
            continue;
        folder->copyFrom(source, false);
        if (addNode(folder.get()))
            folder.release();
    }
}

void Vy_TreeMenuTemplate::takeFrom(Vy_TreeMenuTemplate* other) {
    if (!other || other == this)
        return;
    m_version = other->m_version;
    m_database->clear();
    const auto folders = other->m_database->nodes().all<Vy_TreeTemplateNode>();
    // Walks a copy of the list, because `removeNode` changes the list itself. Each folder leaves
    // the other pool before it enters this one, so it never belongs to both.
    for (Vy_TreeTemplateNode* folder : std::vector<Vy_TreeTemplateNode*>(folders.begin(), folders.end())) {
        other->m_database->removeNode(folder);
        // A folder that is refused here is in neither pool any more, so nobody else would delete
        // it.
        if (!addNode(folder))
            delete folder;
    }
}

// Judges by a single leaf, which is enough only as long as a pool holds templates of one class.
bool Vy_TreeMenuTemplate::isEqualType(const Vy_TreeTemplateEntry* leaf) const {
    if (!leaf || !m_database)
        return false;
    const VyTreeLeaf* any = m_database->getAnyLeaf();
    if (!any)
        return true;
    const Vy_TreeTemplateEntry* sample = Vy_TreeTemplateEntry::cast_c(any);
    return sample && sample->isEqualType(leaf);
}

void Vy_TreeMenuTemplate::setTransferClass(Vy_TreeMenuTransfer* transfer) {
    for (Vy_TreeTemplateNode* folder : m_database->nodes().all<Vy_TreeTemplateNode>())
        folder->setTreeTransfer(transfer);
}

// Visits every folder before any record is written, since the widest value in the whole pool sets
// a column's width. Like the two methods below, it answers true whatever the folders answer.
bool Vy_TreeMenuTemplate::dBaseSet() {
    for (Vy_TreeTemplateNode* folder : m_database->nodes().all<Vy_TreeTemplateNode>())
        folder->dBaseSet();
    return true;
}

bool Vy_TreeMenuTemplate::dBaseOut() {
    for (Vy_TreeTemplateNode* folder : m_database->nodes().all<Vy_TreeTemplateNode>())
        folder->dBaseOut();
    return true;
}

bool Vy_TreeMenuTemplate::dBaseIn() {
    for (Vy_TreeTemplateNode* folder : m_database->nodes().all<Vy_TreeTemplateNode>())
        folder->dBaseIn();
    return true;
}

int Vy_TreeMenuTemplate::displayMessage(const CString& text, UINT type) const {
    return askOverHostFrame(text, RizuriDA::resourceFileDllString(TextId::TemplateManagerCaption), type);
}
