/*
 * Keeps a folder of templates and sub-folders, and does its work by handling its own leaves first
 * and then recursing into its sub-folders. Archiving, searching, counting, locking and the record
 * table all follow that walk. Copying is the exception with rules of its own: it matches names
 * without regard to case, asks the user about clashes and refuses to copy within one branch.
 * Leaves and folders of other classes are passed over by the typed views.
 */
#include "templates/store/Vy_TreeTemplateNode.h"

#include "host/services/Texts.h"
#include "platform/files/CArchive.h"
#include "templates/store/StoreFiles.h"
#include "templates/store/StoreMessages.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

#include <unordered_map>

IMPLEMENT_SERIAL(Vy_TreeTemplateNode, VyTreeNode, VERSIONABLE_SCHEMA | 2)

namespace {

/// The least that an archived leaf or folder takes: its object header.
constexpr size_t SmallestObject = sizeof(uint16_t);

/// Names compare without regard to case.
CString nameKey(const CString& name) {
    return foldedCase(name);
}

} // namespace

Vy_TreeTemplateNode::Vy_TreeTemplateNode() {
    // Serialize reads the lock byte only for versions above 1.
    setVersion(2);
}

Vy_TreeTemplateNode::Vy_TreeTemplateNode(const CString& name) : Vy_TreeTemplateNode() {
    setName(name);
}

Vy_TreeTemplateNode::~Vy_TreeTemplateNode() = default;

void Vy_TreeTemplateNode::Serialize(CArchive& archive) {
    VyTreeNode::Serialize(archive);
    if (archive.IsStoring()) {
        archive << static_cast<uint8_t>(m_locked ? 1 : 0);
        // The count and the loop below it must use the same typed view. A leaf of another class is
        // neither counted nor written; counting it would make the reader expect one object too
        // many.
        archive << static_cast<uint32_t>(std::ranges::distance(leaves().all<Vy_TreeTemplateEntry>()));
        for (const Vy_TreeTemplateEntry* leaf : leaves().all<Vy_TreeTemplateEntry>())
            archive.WriteObject(leaf);
        archive << static_cast<uint32_t>(std::ranges::distance(nodes().all<Vy_TreeTemplateNode>()));
        for (const Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>())
            archive.WriteObject(folder);
        return;
    }
    // The version test comes first so that an older folder consumes no byte here. Reading one
    // anyway would shift the leaf count that follows.
    m_locked = getVersion() > 1 && archive.read<uint8_t>() != 0;
    const auto leafCount = archive.read<uint32_t>();
    // The count is checked before the loop relies on it: at two bytes for the smallest object,
    // 1000 leaves need at least 2000 bytes.
    archive.checkCount(leafCount, SmallestObject);
    for (uint32_t i = 0; i < leafCount; ++i) {
        // A null object still uses up one of the counted places but adds no leaf.
        if (auto leaf = archive.readNewObjectOrNull<Vy_TreeTemplateEntry>())
            insert(leaf.release());
    }
    const auto folderCount = archive.read<uint32_t>();
    archive.checkCount(folderCount, SmallestObject);
    for (uint32_t i = 0; i < folderCount; ++i) {
        if (auto folder = archive.readNewObjectOrNull<Vy_TreeTemplateNode>())
            insert(folder.release());
    }
}

void Vy_TreeTemplateNode::getTreeIcon(int& first, int& second) const {
    first = OpenFolderIcon;
    second = FolderIcon;
}

// The folder's own lock counts too, so an empty locked folder answers true. The search stops at
// the first lock found.
bool Vy_TreeTemplateNode::hasLockedLeaf() const {
    if (m_locked)
        return true;
    for (const Vy_TreeTemplateEntry* leaf : leaves().all<Vy_TreeTemplateEntry>()) {
        if (leaf->isLocked())
            return true;
    }
    for (const Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>()) {
        if (folder->hasLockedLeaf())
            return true;
    }
    return false;
}

Vy_TreeTemplateEntry* Vy_TreeTemplateNode::searchEntry(const CString& path) const {
    CString folderPath, name;
    breakPath(path, TemplatePathSeparator, folderPath, name);
    // The name is cheap to compare, the path only where the name fits.
    const CString ownPath = getPath(TemplatePathSeparator);
    // The folder path is compared once for each folder, and leaf names only where it matches.
    // Otherwise the whole path is handed down to every sub-folder, because each one compares
    // against its full path. The first match in depth-first order wins.
    if (folderPath.CompareNoCase(ownPath) == 0) {
        for (Vy_TreeTemplateEntry* leaf : leaves().all<Vy_TreeTemplateEntry>()) {
            if (leaf->getName().CompareNoCase(name) == 0)
                return leaf;
        }
    }
    for (const Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>()) {
        if (Vy_TreeTemplateEntry* found = folder->searchEntry(path))
            return found;
    }
    return nullptr;
}

// Expects the full path as getPath builds it, not one relative to this folder. The folder itself
// can be the answer.
Vy_TreeTemplateNode* Vy_TreeTemplateNode::searchNodeByPath(const CString& path) {
    if (getPath(TemplatePathSeparator).CompareNoCase(path) == 0)
        return this;
    for (Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>()) {
        if (Vy_TreeTemplateNode* found = folder->searchNodeByPath(path))
            return found;
    }
    return nullptr;
}

// Folders themselves do not count: two templates here and three in a sub-folder give 5.
int Vy_TreeTemplateNode::getEntryCount() const {
    int count = static_cast<int>(std::ranges::distance(leaves().all<Vy_TreeTemplateEntry>()));
    for (const Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>())
        count += folder->getEntryCount();
    return count;
}

// Appends full paths, not bare names, and does not empty the list first, which is what lets the
// recursion collect into one list.
void Vy_TreeTemplateNode::getEntryNames(CStringList* names, bool favoritesOnly) const {
    if (!names)
        return;
    for (const Vy_TreeTemplateEntry* leaf : leaves().all<Vy_TreeTemplateEntry>()) {
        if (!favoritesOnly || leaf->isFavorite())
            names->AddTail(leaf->getPath(TemplatePathSeparator));
    }
    for (const Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>())
        folder->getEntryNames(names, favoritesOnly);
}

void Vy_TreeTemplateNode::copyFrom(const Vy_TreeTemplateNode* other, bool merge) {
    if (!other || other == this)
        return;
    // A folder above this one would grow while it is copied, and one below would be emptied or replaced while it is
    // read: a folder is never copied into its own branch.
    for (const VyTreeNode* above = getParentNode(); above; above = above->getParentNode()) {
        if (above == other)
            return;
    }
    for (const VyTreeNode* above = other->getParentNode(); above; above = above->getParentNode()) {
        if (above == this)
            return;
    }
    // These settings are taken over even when merging, so a merge also renames this folder and can
    // change its lock.
    setVersion(other->getVersion());
    m_locked = other->m_locked;
    setName(other->getName());
    setHidden(other->isHidden());
    setRoot(other->isRoot());
    if (!merge) {
        leaves().clear(true);
        nodes().clear(true);
    }

    // Maps each folded name to its leaf, so that a clash is found without scanning all leaves for
    // each source. If two leaves here share a name, the first one stands for it.
    std::unordered_map<std::wstring, Vy_TreeTemplateEntry*> leavesByName;
    for (Vy_TreeTemplateEntry* leaf : leaves().all<Vy_TreeTemplateEntry>())
        leavesByName.try_emplace(std::wstring(nameKey(leaf->getName()).view()), leaf);
    for (const Vy_TreeTemplateEntry* source : other->leaves().all<Vy_TreeTemplateEntry>()) {
        // For a new name this puts a null pointer into the map, which is filled in below once the
        // leaf exists. Leaves added during the loop are therefore found too: source templates
        // "Door" and "DOOR" raise the question even when this folder started empty.
        const auto [place, isNew] = leavesByName.try_emplace(std::wstring(nameKey(source->getName()).view()));
        if (!isNew) {
            if (displayMessage(replaceQuestion(TextId::TemplateExists, source->getName()),
                               MB_YESNO | MB_ICONQUESTION) == IDYES) {
                place->second->copyFrom(source);
                place->second->setNode(this);
            }
            // Any answer but yes keeps the present template and goes on with the next one.
            continue;
        }
        auto leaf = std::make_unique<Vy_TreeTemplateEntry>();
        leaf->copyFrom(source);
        leaf->setNode(this);
        // The map must take the pointer before release() hands the leaf over to the list.
        place->second = leaf.get();
        leaves().insertBefore(leaf.release(), nullptr);
    }

    for (const Vy_TreeTemplateNode* source : other->nodes().all<Vy_TreeTemplateNode>()) {
        // An existing node of another class makes the cast null, and a new folder is then added
        // beside it.
        if (auto* existing = cast(searchNode(source->getName()))) {
            if (displayMessage(replaceQuestion(TextId::FolderExists, source->getName()), MB_YESNO | MB_ICONQUESTION) ==
                IDYES)
                existing->copyFrom(source, false);
            continue;
        }
        auto folder = std::make_unique<Vy_TreeTemplateNode>();
        folder->copyFrom(source, false);
        folder->setParentNode(this);
        nodes().insertBefore(folder.release(), nullptr);
    }
}

// Does nothing when the other node is not a template folder.
void Vy_TreeTemplateNode::copyFrom(const VyTreeNode* other, bool merge) {
    if (const Vy_TreeTemplateNode* folder = cast_c(other))
        copyFrom(folder, merge);
}

void Vy_TreeTemplateNode::copyFrom(const VyDatabase* other, bool merge) {
    if (!other)
        return;
    for (const VyTreeNode* node : other->nodes().all<VyTreeNode>()) {
        // Unlike the folder overload, this asks nothing at the top level and passes merge on, so
        // existing folders can be merged. If the name belongs to a node of another class, the
        // database's node is skipped.
        if (VyTreeNode* existing = searchNode(node->getName())) {
            if (auto* folder = cast(existing)) {
                folder->copyFrom(node, merge);
                folder->setParentNode(this);
            }
            continue;
        }
        auto folder = std::make_unique<Vy_TreeTemplateNode>();
        folder->copyFrom(node, false);
        folder->setParentNode(this);
        nodes().insertBefore(folder.release(), nullptr);
    }
}

// Reaches what the branch holds at the time of the call. copyFrom does not copy a folder's
// transfer, so folders it adds have none until this runs again.
void Vy_TreeTemplateNode::setTreeTransfer(Vy_TreeMenuTransfer* transfer) {
    m_treeTransfer = transfer;
    for (Vy_TreeTemplateEntry* leaf : leaves().all<Vy_TreeTemplateEntry>())
        leaf->setTreeTransfer(transfer);
    for (Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>())
        folder->setTreeTransfer(transfer);
}

// Answers true even if the folder is empty or its leaves answer false; a leaf without a usable
// entry just contributes nothing.
bool Vy_TreeTemplateNode::dBaseSet() {
    for (Vy_TreeTemplateEntry* leaf : leaves().all<Vy_TreeTemplateEntry>())
        leaf->dBaseSet();
    for (Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>())
        folder->dBaseSet();
    return true;
}

// Leaves come before sub-folders, so records are appended in the order in which getEntryNames
// lists the paths.
bool Vy_TreeTemplateNode::dBaseOut() {
    for (Vy_TreeTemplateEntry* leaf : leaves().all<Vy_TreeTemplateEntry>())
        leaf->dBaseOut();
    for (Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>())
        folder->dBaseOut();
    return true;
}

// Reads into the leaves already present in the branch; it creates neither leaves nor folders.
bool Vy_TreeTemplateNode::dBaseIn() {
    for (Vy_TreeTemplateEntry* leaf : leaves().all<Vy_TreeTemplateEntry>())
        leaf->dBaseIn();
    for (Vy_TreeTemplateNode* folder : nodes().all<Vy_TreeTemplateNode>())
        folder->dBaseIn();
    return true;
}

int Vy_TreeTemplateNode::displayMessage(const CString& text, UINT type) const {
    return askOverHostFrame(text, RizuriDA::resourceFileDllString(TextId::TemplateManagerCaption), type);
}
