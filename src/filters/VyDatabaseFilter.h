#pragma once

#include "base/VyDatabase.h"
#include "filters/VyCondition.h"
#include "filters/VyDatabaseFilterTemplate.h"

#include <memory>
#include <string>
#include <unordered_map>

class VyFieldEntry;
class VyTextEntry;
class VyValueTool;

/// What `addData` does with a record's fields.
enum VyFilterData : uint32_t { FilterRecordData = 0, FilterSelectionData = 1 };

/// The record filter of a browser page: a condition tree, evaluated for one record at a time, and the fields and
/// values that the records offer for building it.
///
/// A record hands its fields over with `addData`. In record mode they become the current record, which the
/// conditions read back with `getData`; in selection mode they are collected as the offered fields with the distinct
/// values each takes. The filter owns its tree; its embedded template shares the filter's root slot, so that a tree
/// the template store copies into the template is the filter's at once.
class VY_API VyDatabaseFilter : public VyBinaryFile {
    DECLARE_SERIAL(VyDatabaseFilter)

    VyDatabaseFilter();
    ~VyDatabaseFilter() override;

    // Building the tree.

    /// Adds a comparison of `field` with `value` by the current operators; nothing for a null field or empty value.
    /// A condition that the tree cannot take is dropped.
    void addCondition(VyFieldEntry* field, const CString& value);
    void setOperator(uint32_t logicalOperator) { m_operator = logicalOperator; }
    void setOperator(const CString& comparison) { m_comparison = comparison; }
    void getOperator(uint32_t& logicalOperator, CString& comparison) const;
    /// Encloses the whole tree in a node of the current operator; nothing without an operator, for an empty tree or
    /// a single leaf, or right after the last call.
    void setFullBrackets();
    void setLastBrackets() {}
    void resetLast() {}
    /// Deletes the tree and clears the operators and the nesting.
    void resetFilter();
    VyCondition* getCondition() const { return m_root; }
    /// Replaces the root pointer; the old tree is not deleted and the control is not set.
    void setCondition(VyCondition* root) { m_root = root; }
    /// The tree's text, with the pending operator.
    CString getDisplay() const;
    /// True without a tree.
    bool getResult() const;

    // Record data and selection data.

    void selectData(uint32_t mode) { m_dataMode = mode; }
    uint32_t getDataMode() const { return m_dataMode; }
    /// Whether empty texts take part, as "<" + the empty-value text + ">".
    void enableEmptyData(bool enable) { m_emptyData = enable; }
    void resetData();
    void resetFields();
    bool addData(VyFieldEntry* field);
    /// A field of `field`'s name from its text, read as `kind`: 0 text, 1 integer, 2 length, 3 plain double, 4
    /// unsigned; other kinds keep the text.
    void addData(VyFieldEntry* field, int kind);
    void addData(const CString& name, const CString& text);
    void addData(const CString& name, int value);
    void addData(const CString& name, unsigned value);
    /// A length in drawing units.
    void addData(const CString& name, double value);
    // The current record's first field of that name, without regard to case. Each answers false, with 0 or empty,
    // without one; the member of another kind than the field's own is 0 or empty.
    bool getData(const CString& name, CString& text) const;
    bool getData(const CString& name, int& value) const;
    bool getData(const CString& name, unsigned& value) const;
    bool getData(const CString& name, double& value) const;
    /// The text that a text comparison reads: as `getData`, except that unsigned, date and time fields give their
    /// shown value, as the values offered for them are.
    bool getCompareText(const CString& name, CString& text) const;
    bool addSelectionField(VyFieldEntry* field);
    void removeSelectionField(VyFieldEntry* field);
    /// In selection mode, forgets one collected value, and the field once it has no value left.
    void removeData(VyFieldEntry* field);
    VyFieldEntry* getFirstField() const;
    VyFieldEntry* getField(const CString& name) const;
    /// The offered field whose label is `label`, without regard to case.
    VyFieldEntry* getSelection(const CString& label) const;
    /// The node of the values collected for that field.
    VyTreeNode* getUsedData(const CString& name) const;
    void activateFieldDataCacheForAdding();
    void deactivateFieldDataCacheForAdding();

    // Templates of the filter's kind.

    const CString& getTemplateFileName() const { return m_kind; }
    void setTemplateFileName(const CString& kind) { m_kind = kind; }
    /// Resets the filter and loads the named template's tree; false, with the filter empty, when that fails.
    bool setTemplate(const CString& name);
    /// Lets the user pick a template, which is loaded unless `nameOnly`; the picked name or empty.
    CString selectTemplate(bool nameOnly);
    /// The template manager on the filter's kind, lending it the tree; the filter keeps what it leaves.
    void editTemplate();
    void readToTemplate() {}
    void writeFromTemplate();
    VyDatabaseFilterTemplate* getTemplate() { return &m_template; }

    VyDatabase& selectionData() { return m_selection; }
    VyDatabase& recordData() { return m_record; }

private:
    /// Record mode: the field becomes part of the current record. Selection mode: its value is collected.
    void takeField(std::unique_ptr<VyFieldEntry> field);
    bool collect(VyFieldEntry* field);
    CString collectedText(const VyFieldEntry* field) const;
    const VyFieldEntry* recordField(const CString& name) const;
    CString emptyMarker() const;
    int numberFrom(const CString& text) const;

    VyDatabaseFilterTemplate m_template;
    bool m_nesting = false;
    VyCondition* m_root = nullptr;
    VyDatabase m_selection;
    VyDatabase m_record;
    uint32_t m_dataMode = FilterRecordData;
    uint32_t m_operator = NoOperator;
    CString m_comparison = L"=";
    bool m_brackets = false;
    uint32_t m_lastOperator = NoOperator;
    std::unique_ptr<VyValueTool> m_valueTool;
    CString m_kind = L"FilterTemplate";
    bool m_emptyData = false;
    CString m_emptyText;
    bool m_cacheOn = false;
    std::unordered_map<std::wstring, VyTextEntry*> m_cache;
};
