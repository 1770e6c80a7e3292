#pragma once

#include "dialogs/frame/CXFrameDialog.h"

class VyDatabaseFilter;
class VyFieldEntry;

/// Builds a record filter one comparison at a time: a field, an operator and a value, joined by AND, OR and
/// brackets. Every button changes the filter at once; Cancel undoes nothing.
class VY_API CDatabaseFilter : public CXFrameDialog {
public:
    explicit CDatabaseFilter(VyDatabaseFilter* filter);
    ~CDatabaseFilter() override;

    /// Lists the fields and values of `source` while still editing the own filter; null goes back to it.
    void changeDataSource(VyDatabaseFilter* source);
    void showHiddenFields(bool show) { m_showHidden = show; }

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void frameTemplate(CString& kind, Vy_TemplateEntry*& prototype) override;
    bool helpSelected(CString& book, CString& topic) override;
    void readTemplateData(bool initial) override;
    void writeTemplateData(bool final) override;
    void initDialog() override;
    void updateDialog() override;
    void getDialog() override;
    void closeDialog(bool ok) override;

    void OnSelchangeDatabaseFilterList();
    void OnSelchangeDatabaseFilterCompare();
    void OnDatabaseFilterInsert();
    void OnDatabaseFilterUndo();
    void OnDatabaseFilterReset();
    void OnDatabaseFilterAnd();
    void OnDatabaseFilterOr();
    void OnDatabaseFilterBracket();

protected:
    DECLARE_MESSAGE_MAP()

private:
    /// Runs a step of the filter without losing a value that was typed but not inserted.
    template <class Step>
    void keepingValue(Step step);

    VyDatabaseFilter* m_filter;
    VyDatabaseFilter* m_source;
    VyFieldEntry* m_field = nullptr;
    CString m_fieldLabel;
    CString m_valueText;
    bool m_showHidden = false;
};
