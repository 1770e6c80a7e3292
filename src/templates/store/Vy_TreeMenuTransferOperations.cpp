// What the user does with the templates of a tree transfer: save, overwrite, move, rename, delete, import and export.

#include "host/drawing/VyRevision.h"
#include "host/services/Texts.h"
#include "platform/core/Scoped.h"
#include "templates/store/StoreFiles.h"
#include "templates/store/StoreMessages.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

using RizuriDA::resourceFileDllString;

namespace {

const wchar_t* const LockedTemplate = L"Save failed,the template is locked for changes!";
const wchar_t* const NotInPoolAnymore =
    L"The selected template isn't part of the pool anymore. Do you want to use a different one?";

CString joined(const CString& folder, const CString& name) {
    return folder + TemplatePathSeparator + name;
}

void deleteLeaf(Vy_TreeTemplateEntry* leaf) {
    if (VyTreeNode* folder = leaf->getNode())
        folder->removeLeaf(leaf);
    delete leaf;
}

} // namespace

bool Vy_TreeMenuTransfer::writeTemplate(Vy_TreeTemplateEntry* leaf, const CString& path, VyDataType target,
                                        bool noQuestion, const CString&) {
    CString folder, name;
    breakPath(path, TemplatePathSeparator, folder, name);
    if (!leaf || folder.IsEmpty() || name.IsEmpty() || (target != PoolTemplates && target != DrawingTemplates))
        return false;
    // The leaf may be one of the pool that is reloaded now, so it is copied first.
    auto copy = newObjectLike<Vy_TreeTemplateEntry>(leaf);
    if (!copy)
        return false;
    copy->copyFrom(leaf);

    const auto mayReplace = [&](const Vy_TreeTemplateEntry* existing) {
        if (!existing)
            return true;
        if (existing->isLocked()) {
            displayMessage(LockedTemplate, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        return noQuestion ||
               displayMessage(replaceQuestion(TextId::TemplateExists, name), MB_YESNO | MB_ICONQUESTION) == IDYES;
    };

    bool written = false;
    if (target == PoolTemplates) {
        copy->setAsFavorite(false);
        copy->setName(name);
        written = changePool([&] {
            Vy_TreeTemplateEntry* existing = m_pool->getEntry(path, true);
            auto added = newObjectLike<Vy_TreeTemplateEntry>(copy.get());
            if (!mayReplace(existing) || !added)
                return false;
            added->copyFrom(copy.get());
            if (!m_pool->addEntry(added.get(), folder))
                return false;
            added.release();
            if (existing)
                deleteLeaf(existing);
            return true;
        });
    } else {
        Vy_TreeTemplateEntry* existing = getTemplateFromDrawing(path);
        if (!mayReplace(existing))
            return false;
        auto type = RizuriDA::Vy_DataRecord::TemplateRecord;
        RizuriDA::Vy_DataRecord record(RizuriDA::Vy_DataRecord::TemplateRecord);
        RizuriDA::VyDbTemplateDataEntry* entry = nullptr;
        if (!existing || !copy->dataRecordEnable(type) || !copy->dataRecordOut(record) || existing->getSysId() == 0 ||
            RizuriDA::VyRevision::getTemplateDataEntryFromId(existing->getSysId(), entry, RizuriDA::kForWrite) !=
                RizuriDA::VyCAL::eOk)
            return false;
        // The drawing's template keeps its name, flags and place.
        RizuriDA::Vy_DataRecord stored;
        CString kind;
        entry->getTemplateData(stored, kind);
        for (int item = 0; item < 3; ++item) {
            CString text;
            stored.getString(item, text);
            record.setString(item, text);
        }
        written = entry->setTemplateData(record, m_kindName) == RizuriDA::VyCAL::eOk;
        entry->close();
    }
    if (written)
        loadDrawingTemplateData();
    return written;
}

bool Vy_TreeMenuTransfer::saveCurrentEntryAs(const CString& folderPath, const CString& name, bool noQuestion) {
    return m_currentEntry && writeTemplate(m_currentEntry, joined(folderPath, name), m_source, noQuestion, CString());
}

bool Vy_TreeMenuTransfer::updateTemplate(const CString& path, VyDataType target) {
    if (target == PoolTemplates) {
        Vy_TreeTemplateEntry* drawing = getTemplateFromDrawing(path);
        return drawing && writeTemplate(drawing, path, PoolTemplates, false, CString());
    }
    if (target != DrawingTemplates || !getTemplateFromDrawing(path))
        return false;
    if (Vy_TreeTemplateEntry* pool = m_pool->getEntry(path, true))
        return writeTemplate(pool, path, DrawingTemplates, false, CString());
    if (displayMessage(NotInPoolAnymore, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    CString chosen;
    {
        const ScopedValue poolForNow(m_source, PoolTemplates);
        chosen = selectTemplateName();
    }
    Vy_TreeTemplateEntry* replacement = chosen.IsEmpty() ? nullptr : m_pool->getEntry(chosen, true);
    return replacement && writeTemplate(replacement, path, DrawingTemplates, false, CString());
}

bool Vy_TreeMenuTransfer::deleteEntry(const CString& path, bool checkLock, bool noQuestion) {
    if (!noQuestion &&
        displayMessage(resourceFileDllString(TextId::DeleteQuestion), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    const auto mayDelete = [&] {
        const Vy_TreeTemplateEntry* leaf = m_pool->getEntry(path, true);
        if (!leaf)
            return false;
        if (checkLock && leaf->isLocked()) {
            displayMessage(resourceFileDllString(TextId::TemplateLockedDelete), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        return true;
    };
    if (m_source == PoolTemplates)
        return changePool([&] { return mayDelete() && m_pool->deleteEntry(path); });
    return mayDelete() && deleteTemplate(path, m_source, CString());
}

bool Vy_TreeMenuTransfer::deleteNode(const CString& path, bool checkLock, bool noQuestion) {
    if (!noQuestion &&
        displayMessage(resourceFileDllString(TextId::DeleteQuestion), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    return changePool([&] {
        const Vy_TreeTemplateNode* folder = m_pool->getNode(path);
        if (!folder)
            return false;
        if (checkLock && folder->hasLockedLeaf()) {
            displayMessage(resourceFileDllString(TextId::FolderLockedDelete), MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        return m_pool->deleteNode(path);
    });
}

bool Vy_TreeMenuTransfer::deleteTemplate(const CString& path, VyDataType source, const CString&) {
    if (source == PoolTemplates)
        return changePool([&] { return m_pool->deleteEntry(path); });
    if (source != DrawingTemplates || !m_currentEntry || !isSourceEditEnabled())
        return false;
    Vy_TreeTemplateEntry* drawing = getTemplateFromDrawing(path);
    if (!drawing || !removeTemplateFromDrawing(drawing))
        return false;
    deleteLeaf(drawing);
    return true;
}

bool Vy_TreeMenuTransfer::dropEntry(const CString& targetFolder, const CString& path, bool checkLock, bool noQuestion) {
    return changePool([&] { return moveEntry(targetFolder, path, checkLock, noQuestion); });
}

bool Vy_TreeMenuTransfer::moveEntry(const CString& targetFolder, const CString& path, bool checkLock, bool noQuestion) {
    Vy_TreeTemplateEntry* leaf = m_pool->getEntry(path, true);
    if (targetFolder.IsEmpty() || !leaf)
        return false;
    if (checkLock && leaf->isLocked()) {
        displayMessage(resourceFileDllString(TextId::TemplateLockedMove), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CString folder, name;
    breakPath(path, TemplatePathSeparator, folder, name);
    if (targetFolder.CompareNoCase(folder) == 0)
        return false;
    if (name.IsEmpty())
        name = L"DefaultName";
    Vy_TreeTemplateEntry* existing = m_pool->getEntry(joined(targetFolder, name), true);
    if (existing && !noQuestion &&
        displayMessage(replaceQuestion(TextId::TemplateExists, name), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    auto moved = newObjectLike<Vy_TreeTemplateEntry>(leaf);
    if (!moved)
        return false;
    moved->copyFrom(leaf);
    moved->setName(name);
    if (!m_pool->addEntry(moved.get(), targetFolder))
        return false;
    moved.release();
    if (existing)
        deleteLeaf(existing);
    deleteLeaf(leaf);
    return true;
}

bool Vy_TreeMenuTransfer::dropNode(const CString& targetFolder, const CString& path, bool checkLock, bool) {
    return changePool([&] { return moveNode(targetFolder, path, checkLock); });
}

bool Vy_TreeMenuTransfer::moveNode(const CString& targetFolder, const CString& path, bool checkLock) {
    Vy_TreeTemplateNode* folder = m_pool->getNode(path);
    if (!folder)
        return false;
    if (checkLock && folder->hasLockedLeaf()) {
        displayMessage(resourceFileDllString(TextId::FolderLockedMove), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CString parentPath, name;
    breakPath(path, TemplatePathSeparator, parentPath, name);
    VyTreeNode* const target = targetFolder.IsEmpty() ? nullptr : m_pool->getNode(targetFolder);
    if (target == folder->getParentNode())
        return false;
    for (const VyTreeNode* above = target; above; above = above->getParentNode()) {
        if (above == folder)
            return false;
    }

    // The moved folder leaves the tree first, so that replacing a folder of the new path cannot take it along.
    VyTreeNode* const parent = folder->getParentNode();
    VyDatabase* const pool = m_pool->getDatabase();
    VyTreeNode* const follower = VyTreeNode::cast(folder->getNextElement());
    if (parent)
        parent->removeNode(folder);
    else
        pool->removeNode(folder);
    const auto putBack = [&] {
        if (parent)
            parent->insertNodeBefore(folder, follower, false);
        else
            pool->insertNodeBefore(folder, follower, false);
        return false;
    };

    const CString newPath = targetFolder.IsEmpty() ? name : joined(targetFolder, name);
    if (m_pool->getNode(newPath)) {
        if (displayMessage(replaceQuestion(TextId::FolderExists, name), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return putBack();
        m_pool->deleteNode(newPath);
    }
    if (!(targetFolder.IsEmpty() ? m_pool->addNode(name) : m_pool->addSubNode(targetFolder, name)))
        return putBack();
    Vy_TreeTemplateNode* const created = m_pool->getNode(newPath);
    if (!created)
        return putBack();
    created->copyFrom(folder, false);
    delete folder;
    return true;
}

bool Vy_TreeMenuTransfer::insertNode(const CString& parentPath, const CString& name) {
    return changePool(
        [&] { return parentPath.IsEmpty() ? m_pool->addNode(name) : m_pool->addSubNode(parentPath, name); });
}

bool Vy_TreeMenuTransfer::renameEntry(const CString& path, const CString& newName) {
    return changePool([&] { return renameLeaf(path, newName); });
}

bool Vy_TreeMenuTransfer::renameLeaf(const CString& path, const CString& newName) {
    Vy_TreeTemplateEntry* leaf = m_pool->getEntry(path, true);
    if (!leaf || newName.IsEmpty())
        return false;
    CString folder, oldName;
    breakPath(path, TemplatePathSeparator, folder, oldName);
    const Vy_TreeTemplateEntry* taken = m_pool->getEntry(joined(folder, newName), true);
    if (taken && taken != leaf) {
        displayMessage(formatText(TextId::TemplateExists, newName), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    leaf->setName(newName);
    return true;
}

bool Vy_TreeMenuTransfer::renameNode(const CString& path, const CString& newName) {
    return changePool([&] { return renameFolder(path, newName); });
}

bool Vy_TreeMenuTransfer::renameFolder(const CString& path, const CString& newName) {
    Vy_TreeTemplateNode* folder = m_pool->getNode(path);
    if (!folder || newName.IsEmpty())
        return false;
    const VyTreeNode* parent = folder->getParentNode();
    const CString newPath = parent ? joined(parent->getPath(TemplatePathSeparator), newName) : newName;
    const Vy_TreeTemplateNode* taken = m_pool->getNode(newPath);
    if (taken && taken != folder) {
        displayMessage(formatText(TextId::FolderExists, newName), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    folder->setName(newName);
    return true;
}

bool Vy_TreeMenuTransfer::writeTree(Vy_TreeMenuTemplate* tree, const CString& file, VyFileType type) {
    // An export chosen onto the pool file that could not be read would put what is in memory over its templates.
    if (!m_poolFile.mayWrite(file))
        return false;
    if (type == RecordTable)
        return writeTemplatesToDBase(tree, file);
    try {
        return writeTemplatesToBinary(tree, file);
    } catch (const CException& exception) {
        reportFailure(resourceFileDllString(TextId::TemplateWriteFailed) + exception.GetErrorMessage());
        return false;
    }
}

bool Vy_TreeMenuTransfer::exportAll(const CString& file, VyFileType type) {
    return writeTree(m_pool.get(), file, type);
}

bool Vy_TreeMenuTransfer::exportEntry(const CString& path, const CString& file, VyFileType type) {
    const Vy_TreeTemplateEntry* leaf = m_pool->getEntry(path, true);
    auto copy = newObjectLike<Vy_TreeTemplateEntry>(leaf);
    if (!copy)
        return false;
    copy->copyFrom(leaf);
    Vy_TreeMenuTemplate tree(this);
    if (tree.addEntry(copy.get()))
        copy.release();
    return writeTree(&tree, file, type);
}

bool Vy_TreeMenuTransfer::exportNode(const CString& path, const CString& file, VyFileType type) {
    const Vy_TreeTemplateNode* folder = m_pool->getNode(path);
    auto copy = newObjectLike<Vy_TreeTemplateNode>(folder);
    if (!copy)
        return false;
    copy->copyFrom(folder, false);
    Vy_TreeMenuTemplate tree(this);
    if (tree.addNode(copy.get()))
        copy.release();
    return writeTree(&tree, file, type);
}

bool Vy_TreeMenuTransfer::mergeWithAllFrom(const CString& file, VyFileType type, const CString& folderPath) {
    Vy_TreeMenuTemplate tree(this);
    if (type != TemplateArchive && type != RecordTable) {
        displayMessage(resourceFileDllString(TextId::UnknownFileKind), MB_OK | MB_ICONHAND);
        displayMessage(resourceFileDllString(TextId::MergeFailed), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const bool read =
        type == TemplateArchive ? readTemplatesFromBinary(&tree, file) : readTemplatesFromDBase(&tree, file);
    if (!read) {
        displayMessage(resourceFileDllString(TextId::MergeFailed), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!tree.isEqualType(m_currentEntry)) {
        displayMessage(resourceFileDllString(TextId::OtherTemplateClass), MB_OK | MB_ICONHAND);
        return false;
    }
    return changePool([&] {
        if (folderPath.IsEmpty()) {
            m_pool->copyFrom(&tree, false);
            return true;
        }
        Vy_TreeTemplateNode* folder = m_pool->getNode(folderPath);
        if (!folder)
            return false;
        folder->copyFrom(tree.getDatabase(), true);
        return true;
    });
}

CString Vy_TreeMenuTransfer::getFileTypeSelection(CString& defaultExtension) const {
    defaultExtension = L"tpl";
    Vy_TemplateEntry* entry = m_currentEntry ? m_currentEntry->getTemplateEntry() : nullptr;
    if (!entry)
        return {};
    const CString archives = resourceFileDllString(TextId::TemplateFilesFilter) + L" (*.tpl)|*.tpl|";
    if (entry->dBaseEnable())
        return archives + resourceFileDllString(TextId::RecordTablesFilter) + L" (*.dbf)|*.dbf||";
    return archives + L"This file (" + m_kindName + L"+*.tpl)|" + m_kindName + L"*.tpl||";
}

CString Vy_TreeMenuTransfer::getFileTypeSelectionDovra(CString& defaultExtension, int& count) const {
    count = 0;
    defaultExtension = L"tpl";
    Vy_TemplateEntry* entry = m_currentEntry ? m_currentEntry->getTemplateEntry() : nullptr;
    if (!entry)
        return {};
    const CString archives = resourceFileDllString(TextId::TemplateFilesFilter);
    CString choices = L"*.tpl," + archives + L" [*.tpl]";
    if (entry->dBaseEnable())
        choices += L",*.dbf," + resourceFileDllString(TextId::RecordTablesFilter) + L" [*.dbf]";
    else
        choices += L"," + m_kindName + L"*.tpl,This file [" + m_kindName + L"*.tpl]";
    count = 2;
    return choices;
}

CString Vy_TreeMenuTransfer::getMergeSelection(CString& defaultExtension) const {
    defaultExtension = L"tpl";
    return resourceFileDllString(TextId::TemplateFilesFilter) + L" (*.tpl)|*.tpl|" +
           resourceFileDllString(TextId::OldTemplateFilesFilter) + L" (*.sts)|*.sts|" +
           resourceFileDllString(TextId::AllFilesFilter) + L" (*.*)|*.*||";
}
