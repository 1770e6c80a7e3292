/*
 * Holds the display settings of a browser page and builds the tree the page shows from them.
 * update clears the tree, loads the named filters, fills the tree in the standard or the
 * user-defined way, then prunes and sorts it; checkFilter decides whether a record passes. Fields
 * move between an offered list kept here and the display list inside the settings. A second tree
 * of equal entries, which point at records, is working data for one update. Settings and named
 * templates are loaded and saved through a short-lived transfer around the settings object.
 */
#include "browser/VyBrowserDisplayDriver.h"

#include "base/VyDatabase.h"
#include "base/VyFieldEntry.h"
#include "browser/CXBrowserPage.h"
#include "filters/VyDatabaseFilter.h"
#include "host/services/Texts.h"
#include "templates/store/VyDataType.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

#include <vector>

using namespace RizuriDA;

namespace {

CString noTemplateName() {
    return resourceFileDllString(TextId::NoFavorite);
}

/// A transfer of the driver's kind around its display template, for one operation.
class DisplayTransfer {
public:
    // The leaf wraps the caller's settings object itself, so that object has to outlive the
    // transfer.
    DisplayTransfer(VyBrowserDisplayTemplate& entry, const CString& kind) : m_leaf(&entry), m_transfer(kind, &m_leaf) {}
    Vy_TreeMenuTransfer* operator->() { return &m_transfer; }

private:
    // The leaf is declared before the transfer, which receives its address; members are
    // constructed in this order and destroyed in reverse.
    Vy_TreeTemplateEntry m_leaf;
    Vy_TreeMenuTransfer m_transfer;
};

} // namespace

VyBrowserDisplayDriver::VyBrowserDisplayDriver()
    : m_display(std::make_unique<VyDatabase>()), m_mainFilter(std::make_unique<VyDatabaseFilter>()),
      m_preFilter(std::make_unique<VyDatabaseFilter>()), m_equal(std::make_unique<VyDatabase>()) {}

VyBrowserDisplayDriver::~VyBrowserDisplayDriver() {
    // clear works on the filters and the display tree, so it runs while they exist. The equal
    // entries point at records, and their tree goes before the display tree.
    clear();
    m_preFilter.reset();
    m_mainFilter.reset();
    m_equal.reset();
    m_display.reset();
    m_offered.clear(true);
}

// The application's slots, with the base's answers.

bool VyBrowserDisplayDriver::getStandardFilter(int index, CString& name) {
    // Callers count up from 0 until this returns false, so the answer here is a list of exactly
    // one filter, at index 0.
    if (index != 0) {
        name.Empty();
        return false;
    }
    name = resourceFileDllString(TextId::StandardFilterAll);
    return true;
}

void VyBrowserDisplayDriver::getDisplayOptions(int& sortOptions, int& groupOptions) {
    // With no bits set, the settings dialog disables its sort and grouping controls.
    sortOptions = 0;
    groupOptions = 0;
}

void VyBrowserDisplayDriver::getGroupModeName(int mode, CString& name) {
    static const int names[] = {TextId::GroupModeGrouped, TextId::GroupModeSingle, TextId::GroupModeSeparate};
    // A mode outside 0 to 2 gives an empty name instead of reading past the table.
    name = mode >= 0 && mode < 3 ? resourceFileDllString(names[mode]) : CString();
}

void VyBrowserDisplayDriver::initDisplayData() {}

bool VyBrowserDisplayDriver::checkFilter(VyTreeLeaf* record) {
    // The tests run in a fixed order and the first failure decides: hidden, standard filter, pre
    // filter, main filter. With the main filter off, a record that passes the standard filter is
    // accepted whatever preFilterOn says.
    if (!record || record->isHidden())
        return false;
    if (!record->checkFilter(m_template.standardFilter, m_template.groupMode))
        return false;
    if (!m_template.mainFilterOn)
        return true;
    // Both filters still hold the values of the record checked before, so they are emptied before
    // this one supplies its own.
    m_mainFilter->resetData();
    m_preFilter->resetData();
    if (m_template.preFilterOn) {
        record->getFilterData(m_preFilter.get());
        // A record the pre filter rejects never has its data collected for the main filter.
        if (!m_preFilter->getResult())
            return false;
    }
    record->getFilterData(m_mainFilter.get());
    return m_mainFilter->getResult();
}

bool VyBrowserDisplayDriver::nextDisplayData(VyTreeNode*& node, bool first) {
    return m_display->nextNode(node, first);
}

void VyBrowserDisplayDriver::updateDisplayDataFrom(VyTreeNode*) {}
void VyBrowserDisplayDriver::updateDisplayDataFrom(VyTreeLeaf*) {}
void VyBrowserDisplayDriver::clearDisplayDataFrom(VyTreeNode*) {}
void VyBrowserDisplayDriver::clearDisplayDataFrom(VyTreeLeaf*) {}

VyListElement* VyBrowserDisplayDriver::findDisplayDataFrom(const CString& path, VyTreeNode* node, wchar_t separator) {
    if (path.IsEmpty() || !node)
        return nullptr;
    // The search goes depth first: the node itself, then its leaves, then its child nodes. Paths
    // must match exactly, including case, and the first match wins.
    if (node->getPath(separator) == path)
        return node;
    for (VyTreeLeaf* leaf : node->leaves().all<VyTreeLeaf>()) {
        if (leaf->getPath(separator) == path)
            return leaf;
    }
    for (VyTreeNode* child : node->nodes().all<VyTreeNode>()) {
        if (VyListElement* found = findDisplayDataFrom(path, child, separator))
            return found;
    }
    return nullptr;
}

VyListElement* VyBrowserDisplayDriver::findDisplayDataFrom(VyListElement*, VyTreeNode*) {
    // Nothing is matched here, so with this answer getDisplayDataFrom returns null for whatever
    // element it is given.
    return nullptr;
}

// Set-up.

void VyBrowserDisplayDriver::setTemplateFileName(const CString& displayKind, const CString& filterKind) {
    m_kind = displayKind;
    // Both filters get the same kind, so they choose from the same set of templates.
    m_mainFilter->setTemplateFileName(filterKind);
    m_preFilter->setTemplateFileName(filterKind);
}

CString VyBrowserDisplayDriver::getFilterFileName(CString& preKind) const {
    preKind = m_preFilter->getTemplateFileName();
    return m_mainFilter->getTemplateFileName();
}

void VyBrowserDisplayDriver::linkTo(CXBrowserPage* page) {
    m_page = page;
    // The page receives a plain pointer to the display tree, which this driver keeps owning. That
    // is why update and clear empty the tree and do not replace it. A null page just forgets the
    // link.
    if (page)
        page->linkToMainTree(m_display.get(), m_rootText, true, false);
}

void VyBrowserDisplayDriver::init() {
    clear();
    initDisplayData();
}

void VyBrowserDisplayDriver::clear() {
    // Resets the filters and the display tree; the settings, the offered fields and the equal
    // entries are left as they are.
    for (VyDatabaseFilter* filter : {m_mainFilter.get(), m_preFilter.get()}) {
        if (!filter)
            continue;
        filter->resetFields();
        filter->resetFilter();
        filter->resetData();
        filter->resetLast();
    }
    if (m_display)
        m_display->clear();
}

void VyBrowserDisplayDriver::loadNamedFilters(bool skipNone) {
    // With skipNone set, a filter is loaded only if it is on and its name is not the text for
    // none. Without it, both names are applied regardless, so a filter left over from earlier
    // settings is replaced.
    const CString none = noTemplateName();
    const auto load = [&](VyDatabaseFilter& filter, bool on, const CString& name) {
        if (!skipNone || (on && name != none))
            filter.setTemplate(name);
    };
    load(*m_mainFilter, m_template.mainFilterOn, m_template.mainFilterName);
    load(*m_preFilter, m_template.preFilterOn, m_template.preFilterName);
}

void VyBrowserDisplayDriver::update() {
    // Both trees start empty, as the build below adds to them and leftovers from the last update
    // would mix with the new data.
    m_display->clear();
    m_equal->clear();
    m_mainFilter->enableEmptyData(true);
    m_preFilter->enableEmptyData(true);
    // Copied before the tree is built, so the sort uses the values from the start of the update
    // even if the settings change meanwhile.
    const int sortMode = m_template.sortMode;
    const int compareOrder = m_template.compareOrder;
    // A filter that is off, or names no template, keeps the tree it holds, such as one just built in its dialog.
    loadNamedFilters(true);
    if (m_template.displayMode == 0)
        createStandardDisplayData();
    else
        createUserDisplayData();
    // Empty nodes go first, so the sort has no need to handle them.
    if (m_template.noEmptyFolder)
        m_display->clearEmptyNodes();
    // Any other value leaves the nodes in the order they were added, and keeps the cast to
    // VySortType within the two known values.
    if (sortMode == SortIncreasing || sortMode == SortDecreasing)
        m_display->sortNodes(static_cast<VySortType>(sortMode), compareOrder);
    m_equal->clear();
}

// Fields.

VyList* VyBrowserDisplayDriver::getFieldList(VyFieldSelection selection) {
    // The offered fields belong to the driver, the display fields to the settings object. Another
    // selection gives null, which the callers below check for.
    if (selection == OfferedFields)
        return &m_offered;
    if (selection == DisplayFields)
        return &m_template.displayFields();
    return nullptr;
}

VyFieldEntry* VyBrowserDisplayDriver::getFirstField(VyFieldSelection selection) const {
    // The cast lets a const method share getFieldList; looking up the list changes nothing.
    VyList* list = const_cast<VyBrowserDisplayDriver*>(this)->getFieldList(selection);
    return list ? VyFieldEntry::cast(list->getFirstElement()) : nullptr;
}

VyFieldEntry* VyBrowserDisplayDriver::getField(VyFieldSelection selection, const CString& label) const {
    for (VyFieldEntry* field = getFirstField(selection); field; field = VyFieldEntry::cast(field->getNextElement())) {
        // Labels are compared without regard to case, and the first match is returned, so of two
        // labels differing only in case the later one cannot be reached.
        if (field->getAccess().CompareNoCase(label) == 0)
            return field;
    }
    return nullptr;
}

void VyBrowserDisplayDriver::insertField(VyFieldSelection selection, VyFieldEntry* field) {
    // The list takes ownership of the field. If there is no list for the selection, nothing is
    // taken and the field stays with the caller.
    if (VyList* list = getFieldList(selection); list && field)
        list->append(std::unique_ptr<VyFieldEntry>(field));
}

void VyBrowserDisplayDriver::removeField(VyFieldSelection selection, VyFieldEntry* field) {
    // The field is unlinked only if it is in this list. The settings dialog passes the same
    // pointer on to insertField, so the entry has to survive its removal.
    if (VyList* list = getFieldList(selection); list && field && list->hasElement(field))
        list->remove(field);
}

VyListElement* VyBrowserDisplayDriver::getDisplayDataFrom(const CString& path, wchar_t separator) {
    if (path.IsEmpty())
        return nullptr;
    for (VyTreeNode* node : m_display->nodes().all<VyTreeNode>()) {
        if (VyListElement* found = findDisplayDataFrom(path, node, separator))
            return found;
    }
    return nullptr;
}

VyListElement* VyBrowserDisplayDriver::getDisplayDataFrom(VyListElement* element) {
    if (!element)
        return nullptr;
    for (VyTreeNode* node : m_display->nodes().all<VyTreeNode>()) {
        if (VyListElement* found = findDisplayDataFrom(element, node))
            return found;
    }
    return nullptr;
}

// Equal data.

VyEqualEntry* VyBrowserDisplayDriver::addEqualData(VyTreeLeaf* record, const CString& key, const CString& node,
                                                   const CString& name) {
    if (!record)
        return nullptr;
    auto entry = std::make_unique<VyEqualEntry>(name, record);
    entry->setSearchKey(key);
    // Ownership passes to the tree only on success. If the insert fails, the unique_ptr still
    // holds the entry and frees it, and the caller gets null.
    if (!m_equal->insertLeaf(entry.get(), node))
        return nullptr;
    return entry.release();
}

VyEqualEntry* VyBrowserDisplayDriver::findEqualData(VyTreeLeaf* record, const CString& node, const CString& name) {
    if (!record)
        return nullptr;
    VyEqualEntry* entry = VyEqualEntry::cast(m_equal->searchLeaf(node, name));
    // A record is not its own equal: an entry that points back at the given record counts as not
    // found.
    return entry && entry->getLeaf() != record ? entry : nullptr;
}

void VyBrowserDisplayDriver::deleteEqualData(VyEqualEntry*& entry, bool prune) {
    if (!entry)
        return;
    // The key is built while the entry is still linked, since it needs the node's name. Node "A"
    // and name "B1" give "AB1", and pruning then removes leaves whose search key contains "AB1" at
    // any position.
    const CString key = entry->getNodeName() + entry->getName();
    m_equal->removeLeaf(entry);
    // The caller's pointer is set to null, so it cannot be used after the entry is gone.
    delete std::exchange(entry, nullptr);
    if (!prune)
        return;
    // Leaves are unlinked from their node directly: through the database an emptied node would be freed while it is
    // still to be looked at.
    std::vector<VyTreeNode*> nodes;
    // The nodes are collected first because the second loop deletes some of them, which would
    // disturb a walk over the tree itself.
    for (VyTreeNode* node : m_equal->nodes().all<VyTreeNode>())
        nodes.push_back(node);
    for (VyTreeNode* node : nodes) {
        bool removedAny = false;
        for (VyEqualEntry* equal : node->leaves().all<VyEqualEntry>()) {
            if (equal->getSearchKey().Find(key) >= 0) {
                node->removeLeaf(equal);
                delete equal;
                removedAny = true;
            }
        }
        // A node goes if its name contains the key, or if this pass took its last leaf. One that
        // was empty beforehand stays.
        if (node->getName().Find(key) >= 0 || (removedAny && node->isEmpty())) {
            m_equal->removeNode(node);
            delete node;
        }
    }
}

// Settings.

void VyBrowserDisplayDriver::loadSettings() {
    // The temporary transfer lives until the end of the statement. The filters are not loaded
    // here; update does that for those switched on.
    DisplayTransfer(m_template, m_kind)->load(true);
}

void VyBrowserDisplayDriver::saveSettings() {
    DisplayTransfer(m_template, m_kind)->save();
}

bool VyBrowserDisplayDriver::loadDisplayTemplate(const CString& name) {
    if (name.IsEmpty())
        return false;
    bool loaded = false;
    {
        DisplayTransfer transfer(m_template, m_kind);
        loaded = transfer->loadTemplate(name);
        // The name is recorded only after a successful load. The braces end the transfer before
        // the filters are loaded.
        if (loaded)
            transfer->recordTemplate(name, CString());
    }
    if (loaded)
        loadNamedFilters(false);
    return loaded;
}

bool VyBrowserDisplayDriver::selectDisplayTemplate(CString& name) {
    // Only picks a name; the settings stay as they are until it is passed to loadDisplayTemplate.
    // An empty name means that nothing was chosen.
    name = DisplayTransfer(m_template, m_kind)->selectTemplateName();
    return !name.IsEmpty();
}

bool VyBrowserDisplayDriver::editDisplayTemplate() {
    // Editing may have changed the settings, so on success both filters are loaded again from the
    // names they now hold.
    const bool ok = DisplayTransfer(m_template, m_kind)->editTemplates(false);
    if (ok)
        loadNamedFilters(false);
    return ok;
}

void VyBrowserDisplayDriver::resetDisplayTemplate(const CString& name) {
    // An empty name skips the deletion and only puts the current settings and both filters back to
    // their initial state.
    if (!name.IsEmpty())
        DisplayTransfer(m_template, m_kind)->deleteTemplate(name, DrawingTemplates, CString());
    m_template.init();
    m_mainFilter->resetFilter();
    m_preFilter->resetFilter();
}
