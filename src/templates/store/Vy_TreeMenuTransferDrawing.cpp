// The templates that the working drawing holds, one template record each.

#include "host/drawing/VyRevision.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

#include <vector>

namespace {

/// The parts between the separators; empty when a part is empty.
std::vector<CString> pathParts(const CString& path) {
    std::vector<CString> parts;
    int start = 0;
    for (int at = path.Find(TemplatePathSeparator); at >= 0; at = path.Find(TemplatePathSeparator, start)) {
        parts.push_back(path.Mid(start, at - start));
        start = at + 1;
    }
    parts.push_back(path.Mid(start));
    for (const CString& part : parts) {
        if (part.IsEmpty())
            return {};
    }
    return parts;
}

bool keepsTemplateRecords(Vy_TemplateEntry* entry) {
    auto type = RizuriDA::Vy_DataRecord::TemplateRecord;
    return entry && entry->dataRecordEnable(type);
}

} // namespace

void Vy_TreeMenuTransfer::loadDrawingTemplateData() {
    m_drawingTemplates.clear();
    RizuriDA::WBArray<uint64_t> ids;
    RizuriDA::VyRevision::getTemplatesFromFile(m_kindName, ids);
    for (const uint64_t id : ids) {
        if (id == 0)
            continue;
        Vy_TreeTemplateEntry* leaf = convertDrawingTemplateEntry(id);
        if (!leaf)
            continue;
        if (!insertDrawingTemplateEntry(leaf)) {
            delete leaf;
            continue;
        }
        const Vy_TreeTemplateEntry* pool = m_pool->getEntry(leaf->getSysPath(), true);
        if (!pool)
            leaf->setSysState(-2);
        else if (leaf->getTemplateEntry() && pool->getTemplateEntry())
            leaf->setSysState(leaf->getTemplateEntry()->isEqualTo(pool->getTemplateEntry()) ? 1 : -1);
    }
}

Vy_TreeTemplateEntry* Vy_TreeMenuTransfer::convertDrawingTemplateEntry(uint64_t id) {
    if (!m_currentEntry || id == 0 || !keepsTemplateRecords(m_currentEntry->getTemplateEntry()))
        return nullptr;
    auto leaf = newLeaf();
    if (!leaf)
        return nullptr;
    RizuriDA::VyDbTemplateDataEntry* entry = nullptr;
    if (RizuriDA::VyRevision::getTemplateDataEntryFromId(id, entry, RizuriDA::kForRead) != RizuriDA::VyCAL::eOk)
        return nullptr;
    RizuriDA::Vy_DataRecord record;
    CString kind;
    entry->getTemplateData(record, kind);
    entry->close();
    if (!leaf->dataRecordIn(record))
        return nullptr;
    leaf->setSysId(id);
    return leaf.release();
}

bool Vy_TreeMenuTransfer::insertDrawingTemplateEntry(Vy_TreeTemplateEntry* leaf) {
    if (!leaf)
        return false;
    const std::vector<CString> parts = pathParts(leaf->getSysPath());
    if (parts.size() < 2)
        return false;
    VyTreeNode* folder = m_drawingTemplates.searchNode(parts.front());
    if (!folder) {
        folder = new VyTreeNode(parts.front());
        m_drawingTemplates.insert(folder);
    }
    for (size_t i = 1; i + 1 < parts.size(); ++i) {
        VyTreeNode* next = folder->searchNode(parts[i]);
        if (!next) {
            next = new VyTreeNode(parts[i]);
            folder->insert(next);
        }
        folder = next;
    }
    return folder->insertLeaf(leaf, true);
}

Vy_TreeTemplateEntry* Vy_TreeMenuTransfer::getTemplateFromDrawing(const CString& path) {
    const std::vector<CString> parts = pathParts(path);
    if (parts.size() < 2)
        return nullptr;
    VyTreeNode* folder = m_drawingTemplates.searchNode(parts.front());
    for (size_t i = 1; folder && i + 1 < parts.size(); ++i)
        folder = folder->searchNode(parts[i]);
    return folder ? Vy_TreeTemplateEntry::cast(folder->searchLeaf(parts.back())) : nullptr;
}

bool Vy_TreeMenuTransfer::addTemplateToDrawing(Vy_TreeTemplateEntry* leaf) {
    auto type = RizuriDA::Vy_DataRecord::TemplateRecord;
    if (!leaf || !leaf->dataRecordEnable(type))
        return false;
    RizuriDA::Vy_DataRecord record(RizuriDA::Vy_DataRecord::TemplateRecord);
    if (!leaf->dataRecordOut(record))
        return false;
    uint64_t id = 0;
    RizuriDA::VyRevision::getTemplateDataEntryId(id, record, m_kindName, true);
    if (id == 0)
        return false;
    Vy_TreeTemplateEntry* stored = convertDrawingTemplateEntry(id);
    if (stored && insertDrawingTemplateEntry(stored))
        return true;
    delete stored;
    return false;
}

bool Vy_TreeMenuTransfer::removeTemplateFromDrawing(Vy_TreeTemplateEntry* leaf) {
    return leaf && leaf->getSysId() != 0 &&
           RizuriDA::VyRevision::removeEntry(RizuriDA::VyRevision::TemplateDataEntry, leaf->getSysId()) ==
               RizuriDA::VyCAL::eOk;
}
