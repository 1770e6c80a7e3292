#pragma once

#include "dialogs/frame/CXFrameSheet.h"

#include <memory>
#include <vector>

class CEditParametersPage;
class VyEditParameters;

/// The editor of the parameter variables: a frame sheet with a page for each table. In edit mode its strip has
/// buttons to load and save construction data and to add and delete tables and variables; in choose mode it has none,
/// and OK or a double click on a variable gives that variable's reference.
class VY_API CEditParameters : public CXFrameSheet {
public:
    enum Mode : int { EditMode = 0, ChooseMode = 1 };
    /// The user buttons, in the order of the strip.
    enum Action : int {
        LoadData = 0,
        SaveData = 1,
        AddTable = 2,
        DeleteTable = 3,
        EditVariable = 4,
        DeleteVariable = 5,
        UpdateObjects = 6,
        ShowObjects = 7,
    };

    /// The editor is not owned and must outlive the sheet.
    CEditParameters(VyEditParameters* editor, int mode);
    ~CEditParameters() override;

    void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                      bool& factory) override;
    void frameTemplate(CString& templateName, Vy_TemplateEntry*& prototype) override;
    /// Runs the button's action; true for every index. The last two are left to derived sheets.
    bool userControlSelected(int index) override;
    /// With OK, the selected variable becomes the selection and changed variables may be written into the drawing.
    void closeDialog(bool ok) override;

    CString getSelection() const { return m_selection; }
    bool isChoosing() const { return m_mode != EditMode; }
    /// The pages, among them the empty one that stands in for no tables.
    int getPageTotal() const { return static_cast<int>(m_tablePages.size()); }
    CEditParametersPage* getTablePage(int index) const;
    CEditParametersPage* shownPage() const;

protected:
    /// A page for every table, in order, or one empty page without tables; the pages there were before go.
    void createPages();

private:
    CEditParametersPage* addTablePage(VyTreeNode* table);
    void deleteTablePage(CEditParametersPage* page);
    void deleteSelectedVariable();

    int m_mode;
    VyEditParameters* m_editor;
    CString m_selection;
    std::vector<std::unique_ptr<CEditParametersPage>> m_tablePages;
};
