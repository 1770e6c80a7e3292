/*
 * Builds a condition tree step by step, tests one record at a time against it, and in selection
 * mode gathers the values found per field so that they can be offered. The `addData` overloads
 * feed both uses: the data mode decides whether a field joins the current record or the selection
 * tree. `getResult` asks the tree, whose leaves call back into `getData` and `getCompareText`;
 * call `resetData` between records, or their fields mix. The root pointer is shared with the
 * template store, so loading or editing a template can replace the tree.
 */
#include "filters/VyDatabaseFilter.h"

#include "base/VyFieldEntry.h"
#include "base/VyTextEntry.h"
#include "base/VyValueTool.h"
#include "host/services/NumberTexts.h"
#include "host/services/Texts.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

#include <cwchar>
#include <cwctype>
#include <string>

using namespace RizuriDA;

IMPLEMENT_SERIAL(VyDatabaseFilter, VyBinaryFile, VERSIONABLE_SCHEMA | 1)

namespace {

// Lies in the selection tree beside the nodes named after fields: those hold the collected values,
// this one the fields themselves.
const wchar_t* const OfferedFieldsNode = L"$DATAFIELDS$";
const wchar_t* const RecordNode = L"$DATA$";
constexpr size_t CacheBuckets = 15013;

bool isLogical(const VyCondition* condition) {
    return condition && condition->IsKindOf(RUNTIME_CLASS(VyLogicalCondition));
}

/// The second child of a logical node, or null.
VyCondition* secondChild(VyLogicalCondition* node) {
    // Follows the list link from the first child, so a node with one child or none gives null.
    VyCondition* first = node->getFirstCondition();
    return first ? VyCondition::cast(first->getNextElement()) : nullptr;
}

} // namespace

VyDatabaseFilter::VyDatabaseFilter()
    : m_valueTool(std::make_unique<VyValueTool>()), m_emptyText(resourceFileDllString(TextId::EmptyFieldValue)) {
    setVersion(1);
    // The template store gets the address of `m_root`, not its value. That address is good only as
    // long as this object lives, so the destructor takes it back.
    m_template.shareRootSlot(&m_root);
}

VyDatabaseFilter::~VyDatabaseFilter() {
    resetData();
    resetFields();
    resetFilter();
    // `resetFilter` has deleted the tree and nulled the slot by now, so the store loses a slot
    // that is already empty.
    m_template.shareRootSlot(nullptr);
    m_cache.clear();
}

// The tree.

void VyDatabaseFilter::addCondition(VyFieldEntry* field, const CString& value) {
    if (!field || value.IsEmpty())
        return;
    std::unique_ptr<VyCondition> leaf;
    switch (field->type) {
    case FieldInteger:
        leaf = std::make_unique<VyNumberCondition>(this, field->getName(), m_comparison, numberFrom(value));
        break;
    case FieldLength:
        leaf = std::make_unique<VyValueCondition>(this, field->getName(), m_comparison, vy_atof(value), true);
        break;
    case FieldDouble:
        leaf = std::make_unique<VyValueCondition>(this, field->getName(), m_comparison, vy_atof_unconv(value), false);
        break;
    // Unsigned, date and time fields land here as well as text. Their string condition is compared
    // with the shown form of the field, which `getCompareText` supplies.
    default: leaf = std::make_unique<VyStringCondition>(this, field->getName(), m_comparison, value); break;
    }

    // `L` is the operator chosen for this condition, `P` the one used at the last placement. Equal
    // operators extend the root; different ones need a new node.
    const uint32_t L = m_operator;
    const uint32_t P = m_lastOperator;
    auto* logicalRoot = isLogical(m_root) ? static_cast<VyLogicalCondition*>(m_root) : nullptr;
    // A new node (X, L, C) over what stood before: the placement of the dialog's insert step.
    auto joinRoot = [&] {
        m_root = new VyLogicalCondition(this, m_root, L, leaf.release());
        m_lastOperator = L;
    };
    // Taking A, OR B, AND C, OR D: A becomes the root and sets `m_nesting`; B gives OR(A, B) and
    // clears it; C goes over the root as AND(OR(A, B), C) and sets it again; D then joins C, not
    // the root: AND(OR(A, B), OR(C, D)).
    if (m_nesting) {
        if (logicalRoot && L == P) {
            logicalRoot->add(leaf.release());
        } else if (logicalRoot && logicalRoot->getCount() >= 2) {
            VyCondition* second = secondChild(logicalRoot);
            // Unlinked before it goes into the new node, since both nodes would otherwise own it
            // and delete it twice.
            logicalRoot->remove(second);
            logicalRoot->add(new VyLogicalCondition(this, second, L, leaf.release()));
            m_nesting = false;
            m_lastOperator = L;
        } else if (!logicalRoot && L != NoOperator) {
            // A lone first condition can be joined only when an operator is chosen.
            joinRoot();
            m_nesting = false;
        }
    } else if (!m_root) {
        m_root = leaf.release();
        m_nesting = true;
    } else if (logicalRoot && L == P) {
        logicalRoot->add(leaf.release());
    } else if (logicalRoot) {
        joinRoot();
        m_nesting = true;
    }
    // Whatever the tree did not take is dropped with `leaf`.
    m_brackets = false;
}

void VyDatabaseFilter::getOperator(uint32_t& logicalOperator, CString& comparison) const {
    logicalOperator = m_operator;
    comparison = m_comparison;
}

void VyDatabaseFilter::setFullBrackets() {
    // Without an operator the new node could only be false, and every record would vanish.
    if (m_brackets || !isLogical(m_root) || m_operator == NoOperator)
        return;
    // Wraps the root in a node with one child, which the next condition fills. OR(A, B) with AND
    // chosen becomes AND(OR(A, B)); adding C with AND finds `L == P` and gives AND(OR(A, B), C).
    // `m_brackets` stops a second wrap until a condition has been added.
    m_root = new VyLogicalCondition(this, m_root, m_operator, nullptr);
    m_lastOperator = m_operator;
    m_brackets = true;
}

void VyDatabaseFilter::resetFilter() {
    // The slot is nulled before the tree is deleted, so nothing that runs meanwhile finds a dying
    // root.
    delete std::exchange(m_root, nullptr);
    m_operator = NoOperator;
    m_comparison = L"=";
    m_nesting = false;
    m_lastOperator = NoOperator;
}

CString VyDatabaseFilter::getDisplay() const {
    if (!m_root)
        return {};
    CString display = m_root->getDisplay();
    // The chosen operator is shown although no condition follows yet: "(A=1) OR (B=2)" with AND
    // chosen reads "(A=1) OR (B=2) AND". NOT stands in front instead.
    switch (m_operator) {
    case OperatorAnd: return display + L" AND";
    case OperatorOr: return display + L" OR";
    case OperatorNot: return L" !" + display;
    default: return display;
    }
}

bool VyDatabaseFilter::getResult() const {
    // A filter without conditions lets every record pass.
    return !m_root || m_root->getResult();
}

// Record data.

void VyDatabaseFilter::resetData() {
    m_record.clear();
}

void VyDatabaseFilter::resetFields() {
    // The cache holds pointers to value leaves of the selection tree, so the two are emptied
    // together.
    m_selection.clear();
    m_cache.clear();
}

void VyDatabaseFilter::takeField(std::unique_ptr<VyFieldEntry> field) {
    if (m_dataMode == FilterSelectionData) {
        collect(field.get());
        return;
    }
    // Once inserted, the field belongs to the record tree and must be released; if the tree
    // refuses it, the pointer deletes it. In selection mode `collect` makes its own entries, so
    // the field may go on return.
    if (m_record.insert(field.get(), RecordNode))
        field.release();
}

bool VyDatabaseFilter::addData(VyFieldEntry* field) {
    if (!field)
        return false;
    // In this mode the result tells whether a value was collected; for record data it is true for
    // each field that is not null.
    if (m_dataMode == FilterSelectionData)
        return collect(field);
    const CString name = field->getName();
    std::unique_ptr<VyFieldEntry> copy;
    switch (field->type) {
    case FieldText: copy = std::make_unique<VyFieldEntry>(name, field->text); break;
    case FieldInteger: copy = std::make_unique<VyFieldEntry>(name, static_cast<int>(field->intValue)); break;
    case FieldLength:
    case FieldDouble:
        copy = std::make_unique<VyFieldEntry>(name, field->doubleValue, field->type == FieldLength);
        break;
    case FieldUnsigned:
    case FieldDate:
    case FieldTime:
        // The distance from `FieldUnsigned` is passed as the kind, 0 for a plain number, so types
        // and kinds have to run in the same order.
        copy = std::make_unique<VyFieldEntry>(name, static_cast<unsigned>(field->unsignedValue),
                                              static_cast<int>(field->type - FieldUnsigned));
        break;
    default: copy = std::make_unique<VyFieldEntry>(name, field->text); break;
    }
    takeField(std::move(copy));
    return true;
}

void VyDatabaseFilter::addData(VyFieldEntry* field, int kind) {
    if (!field)
        return;
    const CString name = field->getName();
    const CString& text = field->text;
    // Reads the field's text as the requested type, whatever type the field itself has. Date and
    // time have no case and are kept as text.
    switch (kind) {
    case FieldInteger: return takeField(std::make_unique<VyFieldEntry>(name, numberFrom(text)));
    case FieldLength: return takeField(std::make_unique<VyFieldEntry>(name, vy_atof(text), true));
    case FieldDouble: return takeField(std::make_unique<VyFieldEntry>(name, vy_atof_unconv(text), false));
    case FieldUnsigned: {
        // Stops at the first character that is no digit: "12 kg" gives 12, and a text without
        // leading digits gives 0.
        const unsigned long value = std::wcstoul(text.GetString(), nullptr, 10);
        return takeField(std::make_unique<VyFieldEntry>(name, static_cast<unsigned>(value), UnsignedNumber));
    }
    default: return takeField(std::make_unique<VyFieldEntry>(name, text));
    }
}

void VyDatabaseFilter::addData(const CString& name, const CString& text) {
    // An empty text is not recorded, so the field counts as missing and only "!=" holds for it.
    // The overloads for numbers do record a zero.
    if (!name.IsEmpty() && !text.IsEmpty())
        takeField(std::make_unique<VyFieldEntry>(name, text));
}

void VyDatabaseFilter::addData(const CString& name, int value) {
    if (!name.IsEmpty())
        takeField(std::make_unique<VyFieldEntry>(name, value));
}

void VyDatabaseFilter::addData(const CString& name, unsigned value) {
    if (!name.IsEmpty())
        takeField(std::make_unique<VyFieldEntry>(name, value, UnsignedNumber));
}

void VyDatabaseFilter::addData(const CString& name, double value) {
    // `true` marks the value as a length, as the copy of a `FieldLength` entry does above.
    if (!name.IsEmpty())
        takeField(std::make_unique<VyFieldEntry>(name, value, true));
}

const VyFieldEntry* VyDatabaseFilter::recordField(const CString& name) const {
    const VyTreeNode* node = m_record.searchNode(RecordNode);
    if (!node)
        return nullptr;
    // Names are compared regardless of case, and the first match wins.
    for (const VyFieldEntry* field : node->leaves().all<VyFieldEntry>()) {
        if (field->getName().CompareNoCase(name) == 0)
            return field;
    }
    return nullptr;
}

CString VyDatabaseFilter::emptyMarker() const {
    return L"<" + m_emptyText + L">";
}

bool VyDatabaseFilter::getData(const CString& name, CString& text) const {
    text.Empty();
    const VyFieldEntry* field = recordField(name);
    if (!field)
        return false;
    text = field->text;
    // `addCondition` refuses an empty value, so this marker is what a condition can name to find
    // empty fields. `collectedText` offers the same text, which makes the two match.
    if (text.IsEmpty() && m_emptyData)
        text = emptyMarker();
    return true;
}

bool VyDatabaseFilter::getData(const CString& name, int& value) const {
    const VyFieldEntry* field = recordField(name);
    // A missing field gives 0 here, so only the return value tells it from a stored 0. The
    // unsigned and double overloads work alike.
    value = field ? field->intValue : 0;
    return field != nullptr;
}

bool VyDatabaseFilter::getData(const CString& name, unsigned& value) const {
    const VyFieldEntry* field = recordField(name);
    value = field ? field->unsignedValue : 0;
    return field != nullptr;
}

bool VyDatabaseFilter::getData(const CString& name, double& value) const {
    const VyFieldEntry* field = recordField(name);
    value = field ? field->doubleValue : 0;
    return field != nullptr;
}

bool VyDatabaseFilter::getCompareText(const CString& name, CString& text) const {
    const VyFieldEntry* field = recordField(name);
    // These three types are compared by their shown form, the one `collectedText` takes too, so a
    // value picked from the offered ones matches its records.
    if (!field || (field->type != FieldUnsigned && field->type != FieldDate && field->type != FieldTime))
        return getData(name, text);
    text = field->getData();
    if (text.IsEmpty() && m_emptyData)
        text = emptyMarker();
    return true;
}

int VyDatabaseFilter::numberFrom(const CString& text) const {
    CString prefix, suffix;
    const int number = m_valueTool->getNumericPartFrom(text, prefix, suffix);
    // A minus right before the digits at the start is the sign; inside a name such as "HEA-200" it is not.
    prefix.Trim();
    // The trim above lets "- 5" become -5 as well. A number that is already negative is not turned
    // round again.
    return prefix == L"-" && number > 0 ? -number : number;
}

// Selection data.

CString VyDatabaseFilter::collectedText(const VyFieldEntry* field) const {
    CString text = field->getData();
    if (text.IsEmpty() && m_emptyData)
        text = emptyMarker();
    return text;
}

bool VyDatabaseFilter::collect(VyFieldEntry* field) {
    const CString text = collectedText(field);
    // Reached with an empty text only when `m_emptyData` is off; such a field is then not offered
    // either.
    if (text.IsEmpty())
        return false;
    std::wstring key;
    if (m_cacheOn) {
        // The name's length leads, so that a name and a text give a key of their own whatever they hold.
        const CString name = foldedCase(field->getName());
        key = std::to_wstring(name.GetLength());
        // Without the length, name "12" with text "3" and name "1" with text "23" would share the
        // key "123"; they become "2:123" and "1:123". Only the name is folded, so texts that
        // differ in case count as two values.
        key.append(1, L':').append(name.view()).append(text.view());
        if (m_cache.contains(key))
            return false;
    }
    addSelectionField(field);
    auto* entry = new VyTextEntry(text);
    m_selection.insert(entry, field->getName());
    if (m_cacheOn)
        m_cache.emplace(std::move(key), entry);
    return true;
}

bool VyDatabaseFilter::addSelectionField(VyFieldEntry* field) {
    if (!field || m_selection.hasLeaf(field, OfferedFieldsNode, true))
        return false;
    // The tree gets a copy because the field may be a temporary that `takeField` deletes on
    // return.
    auto copy = std::make_unique<VyFieldEntry>();
    copy->copyFrom(static_cast<const VyTreeLeaf*>(field));
    m_selection.insert(copy.release(), OfferedFieldsNode);
    return true;
}

void VyDatabaseFilter::removeSelectionField(VyFieldEntry* field) {
    if (!field)
        return;
    const VyTreeNode* offered = m_selection.searchNode(OfferedFieldsNode);
    if (VyTreeLeaf* leaf = offered ? offered->searchLeaf(field->getName()) : nullptr) {
        m_selection.removeLeaf(leaf);
        delete leaf;
    }
}

void VyDatabaseFilter::removeData(VyFieldEntry* field) {
    if (!field || m_dataMode != FilterSelectionData)
        return;
    VyTreeNode* values = m_selection.searchNode(field->getName());
    // The value is looked up by the same text under which `collect` stored it, so an empty one is
    // found by its marker.
    VyTreeLeaf* value = values ? values->searchLeaf(collectedText(field)) : nullptr;
    if (!value)
        return;
    // Removing the last value may take the node with it, so whether it was the last is asked first.
    const bool wasLast = values->getNumLeaves() == 1 && values->getNumNodes() == 0;
    m_selection.removeLeaf(value);
    delete value;
    // A field with no values left is no longer offered.
    if (wasLast)
        removeSelectionField(field);
}

VyFieldEntry* VyDatabaseFilter::getFirstField() const {
    const VyTreeNode* offered = m_selection.searchNode(OfferedFieldsNode);
    return offered ? VyFieldEntry::cast(offered->getFirstLeaf()) : nullptr;
}

VyFieldEntry* VyDatabaseFilter::getField(const CString& name) const {
    if (name.IsEmpty())
        return nullptr;
    for (VyFieldEntry* field = getFirstField(); field; field = VyFieldEntry::cast(field->getNextElement())) {
        if (field->getName().CompareNoCase(name) == 0)
            return field;
    }
    return nullptr;
}

VyFieldEntry* VyDatabaseFilter::getSelection(const CString& label) const {
    if (label.IsEmpty())
        return nullptr;
    for (VyFieldEntry* field = getFirstField(); field; field = VyFieldEntry::cast(field->getNextElement())) {
        // Searches by the label from `getAccess`, where `getField` goes by name.
        if (field->getAccess().CompareNoCase(label) == 0)
            return field;
    }
    return nullptr;
}

VyTreeNode* VyDatabaseFilter::getUsedData(const CString& name) const {
    return name.IsEmpty() ? nullptr : m_selection.searchNode(name);
}

void VyDatabaseFilter::activateFieldDataCacheForAdding() {
    m_cacheOn = true;
    m_cache.clear();
    // Room is made at the start, so that a long run of additions does not rehash the table again
    // and again.
    m_cache.reserve(CacheBuckets);
}

void VyDatabaseFilter::deactivateFieldDataCacheForAdding() {
    m_cacheOn = false;
    m_cache.clear();
}

// Templates.

bool VyDatabaseFilter::setTemplate(const CString& name) {
    // Comes before the test of the name, so an empty name clears the filter.
    resetFilter();
    if (name.IsEmpty())
        return false;
    Vy_TreeTemplateEntry leaf(&m_template);
    Vy_TreeMenuTransfer transfer(m_kind, &leaf);
    // The template works on the filter's slot, so a loaded tree lands there directly.
    if (!transfer.loadTemplate(name) || !m_root) {
        // Drops whatever a failed load left in the slot. A load that reports success but leaves no
        // tree counts as failed too.
        resetFilter();
        return false;
    }
    // Loaded conditions have no control yet, and without one their leaves would treat each field
    // as missing.
    m_root->setControl(this);
    return true;
}

CString VyDatabaseFilter::selectTemplate(bool nameOnly) {
    CString name;
    {
        // The inner block ends the transfer and its entry before `setTemplate` sets up its own
        // pair on the same template.
        Vy_TreeTemplateEntry leaf(&m_template);
        Vy_TreeMenuTransfer transfer(m_kind, &leaf);
        name = transfer.selectTemplateName();
    }
    // With `nameOnly` the current filter stays as it is. The name is returned even if loading it
    // fails.
    if (!name.IsEmpty() && !nameOnly)
        setTemplate(name);
    return name;
}

void VyDatabaseFilter::editTemplate() {
    {
        Vy_TreeTemplateEntry leaf(&m_template);
        Vy_TreeMenuTransfer transfer(m_kind, &leaf);
        transfer.editTemplates(false);
    }
    // Editing works on the shared slot and may leave another tree there, whose nodes need this
    // filter as control. If no tree is left, the operators and the nesting state are reset with
    // it.
    writeFromTemplate();
    if (!m_root)
        resetFilter();
}

void VyDatabaseFilter::writeFromTemplate() {
    if (m_root)
        m_root->setControl(this);
}
