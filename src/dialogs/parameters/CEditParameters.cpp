/*
 * Runs the sheet that edits or chooses parameter variables. Each table of the editor gets a page,
 * which is owned in m_tablePages and also registered with the base sheet, so both must change
 * together. A strip button arrives in userControlSelected, which lets the editor change the data
 * and then adds, deletes, refills or rebuilds pages to match. Closing with OK keeps the selected
 * variable's reference and deals with changed variables before the sheet ends.
 */
#include "dialogs/parameters/CEditParameters.h"

#include "dialogs/parameters/CEditParametersPage.h"
#include "dialogs/parameters/ParameterMessages.h"
#include "dialogs/parameters/VyEditParameters.h"
#include "host/services/Texts.h"
#include "platform/windows/AfxMessageBox.h"

#include <algorithm>

namespace {

// A row's position in the table below is its action number: the third row, with AddTableTip,
// arrives in userControlSelected as 2, which is AddTable. Rows and enum must therefore be
// reordered together.
struct UserButton {
    int toolTip;
    int icon;
    int gap;
};

// In the order of the strip, which is that of `CEditParameters::Action`.
constexpr UserButton UserButtons[] = {
    {TextId::LoadDataTip, 3518, 10},        {TextId::SaveDataTip, 3519, 0},
    {TextId::AddTableTip, 3516, 10},        {TextId::DeleteTableCaption, 3520, 0},
    {TextId::EditVariableTip, 3521, 0},     {TextId::DeleteVariableCaption, 3522, 0},
    {TextId::UpdateParametricTip, 3517, 0}, {TextId::ShowParametricTip, 3670, 0},
};

} // namespace

// The mode has to be stored before the body runs, because isChoosing() reads it for the title and
// the strip.
CEditParameters::CEditParameters(VyEditParameters* editor, int mode) : m_mode(mode), m_editor(editor) {
    setTitle(parameterText(isChoosing() ? TextId::ChooseVariableTitle : TextId::ParameterEditorTitle));
    if (!isChoosing()) {
        for (const UserButton& button : UserButtons)
            addUserButton(parameterText(button.toolTip), button.icon, button.icon, button.gap);
    }
    createPages();
}

CEditParameters::~CEditParameters() {
    for (auto& page : m_tablePages)
        page->detach();
}

void CEditParameters::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
                                   bool& update, bool& factory) {
    ok = cancel = true;
    help = templates = clone = rollover = update = factory = false;
}

void CEditParameters::frameTemplate(CString& templateName, Vy_TemplateEntry*& prototype) {
    templateName = L"VyEditParameters";
    prototype = nullptr;
}

// Null for an index out of range: with two pages, both -1 and 2 give null.
CEditParametersPage* CEditParameters::getTablePage(int index) const {
    return index >= 0 && index < getPageTotal() ? m_tablePages[static_cast<size_t>(index)].get() : nullptr;
}

// Null as long as the sheet has no window, or when the active page is of another class.
CEditParametersPage* CEditParameters::shownPage() const {
    return GetSafeHwnd() ? dynamic_cast<CEditParametersPage*>(GetActivePage()) : nullptr;
}

// The new page is already in the list when the empty one is deleted, so deleteTablePage does not
// find the list empty and does not add another empty page.
CEditParametersPage* CEditParameters::addTablePage(VyTreeNode* table) {
    auto page = std::make_unique<CEditParametersPage>(table);
    page->initDialog();
    addPage(page.get());
    m_tablePages.push_back(std::move(page));
    CEditParametersPage* added = m_tablePages.back().get();
    // A table takes the place of the empty page.
    if (table && !m_tablePages.front()->getTable())
        deleteTablePage(m_tablePages.front().get());
    return added;
}

// A page that the sheet does not own is ignored.
void CEditParameters::deleteTablePage(CEditParametersPage* page) {
    const auto found = std::ranges::find_if(m_tablePages, [page](const auto& owned) { return owned.get() == page; });
    if (found == m_tablePages.end())
        return;
    // Keeps the page alive after it has left the list, since detach() and removePage() below still
    // use it. It is destroyed on return.
    const std::unique_ptr<CEditParametersPage> owned = std::move(*found);
    m_tablePages.erase(found);
    // A sheet cannot live without a page: with no table left it shows an empty one.
    if (m_tablePages.empty())
        addTablePage(nullptr);
    // Comes after the replacement page was added, so the base sheet is not left without a page in
    // between.
    page->detach();
    removePage(page);
}

void CEditParameters::createPages() {
    // The old pages may show tables that are gone: they must not look at them while the sheet changes pages.
    std::vector<std::unique_ptr<CEditParametersPage>> old;
    // Leaves m_tablePages empty for the new pages, while the old ones stay alive in this local
    // list until the base sheet has let go of them at the end.
    old.swap(m_tablePages);
    for (auto& page : old)
        page->detach();
    if (m_editor) {
        for (VyTreeNode* table : m_editor->tables().nodes().all<VyTreeNode>())
            addTablePage(table);
    }
    if (m_tablePages.empty())
        addTablePage(nullptr);
    for (auto& page : old)
        removePage(page.get());
}

bool CEditParameters::userControlSelected(int index) {
    if (!m_editor)
        return true;
    CEditParametersPage* page = shownPage();
    switch (index) {
    // Success means that the tables were replaced, so all pages are rebuilt. A refused or failed
    // load leaves the tables alone, and the pages with them.
    case LoadData:
        if (m_editor->loadParameters({}, true))
            createPages();
        break;
    case SaveData: m_editor->saveParameters({}, true); break;
    case AddTable:
        if (VyTreeNode* table = m_editor->addTable({}, true))
            addTablePage(table);
        break;
    case DeleteTable:
        if (page && page->getTable() && m_editor->deleteTable(page->getTable(), true))
            deleteTablePage(page);
        break;
    // The selection may be null here and is passed on as it is; only the table is required.
    case EditVariable:
        if (page && page->getTable() && m_editor->addData(page->getTable(), page->getSelection()))
            page->updateDialog();
        break;
    case DeleteVariable: deleteSelectedVariable(); break;
    default: break;
    }
    return true;
}

void CEditParameters::deleteSelectedVariable() {
    CEditParametersPage* page = shownPage();
    VyParameterEntry* entry = page ? page->getSelection() : nullptr;
    if (!entry)
        return;
    // Whether the table goes is worked out before the deletion, because afterwards the table may
    // no longer exist to be asked. One variable and no sub-tables gives true; two variables give
    // false, and the page is only refilled.
    VyTreeNode* table = page->getTable();
    // The last variable takes its table with it, and then the page goes too.
    const bool takesTable = table && table->getNumLeaves() == 1 && table->getNumNodes() == 0;
    if (!m_editor->deleteData(entry, true))
        return;
    if (takesTable)
        deleteTablePage(page);
    else
        page->updateDialog();
}

// On Cancel m_selection keeps the value it had, which is empty for a new sheet.
void CEditParameters::closeDialog(bool ok) {
    if (getReentranceBlocker())
        return;
    if (ok && m_editor) {
        if (CEditParametersPage* page = shownPage(); page && page->getSelection())
            m_selection = page->getSelection()->getVariableName(m_editor->getCurrentTableName());
        RizuriDA::WBArray<int> changed;
        m_editor->checkAllDirtyFlags(changed);
        if (!changed.isEmpty() &&
            AfxMessageBox(parameterText(TextId::WriteVariablesQuestion), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // Goes through the virtual method so that a derived sheet can do the writing. The
            // dirty flags are cleared after that, and only on Yes; with No they stay set.
            userControlSelected(UpdateObjects);
            m_editor->clearAllDirtyFlags();
        }
    }
    modalExit(ok);
}
