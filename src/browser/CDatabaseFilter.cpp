#include "browser/CDatabaseFilter.h"

#include "base/VyFieldEntry.h"
#include "base/VyResourceTool.h"
#include "filters/VyDatabaseFilter.h"
#include "host/services/Texts.h"
#include "platform/windows/MessageMap.h"
#include "resources/BrowserResources.h"

using namespace RizuriDA;

namespace {

/// The comparisons, in the order in which the operator box offers them.
const wchar_t* const Comparisons[] = {L"=", L"!=", L">", L">=", L"<", L"<="};

struct IconButton {
    int id;
    int icon;
    int tip;
};

const IconButton IconButtons[] = {
    {IDC_FILTER_INSERT, IDI_FILTER_INSERT, TextId::TipInsertComparison},
    {IDC_FILTER_AND, IDI_FILTER_AND, TextId::TipAnd},
    {IDC_FILTER_OR, IDI_FILTER_OR, TextId::TipOr},
    {IDC_FILTER_BRACKETS, IDI_FILTER_BRACKETS, TextId::TipBrackets},
    {IDC_FILTER_UNDO, IDI_FILTER_UNDO, TextId::TipUndo},
    {IDC_FILTER_RESET, IDI_FILTER_RESET, TextId::TipResetFilter},
};

} // namespace

BEGIN_MESSAGE_MAP(CDatabaseFilter, CXFrameDialog)
    ON_LBN_SELCHANGE(IDC_FILTER_FIELDS, &CDatabaseFilter::OnSelchangeDatabaseFilterList)
    ON_CBN_SELCHANGE(IDC_FILTER_COMPARE, &CDatabaseFilter::OnSelchangeDatabaseFilterCompare)
    ON_BN_CLICKED(IDC_FILTER_INSERT, &CDatabaseFilter::OnDatabaseFilterInsert)
    ON_BN_CLICKED(IDC_FILTER_UNDO, &CDatabaseFilter::OnDatabaseFilterUndo)
    ON_BN_CLICKED(IDC_FILTER_RESET, &CDatabaseFilter::OnDatabaseFilterReset)
    ON_BN_CLICKED(IDC_FILTER_AND, &CDatabaseFilter::OnDatabaseFilterAnd)
    ON_BN_CLICKED(IDC_FILTER_OR, &CDatabaseFilter::OnDatabaseFilterOr)
    ON_BN_CLICKED(IDC_FILTER_BRACKETS, &CDatabaseFilter::OnDatabaseFilterBracket)
END_MESSAGE_MAP()

CDatabaseFilter::CDatabaseFilter(VyDatabaseFilter* filter)
    : CXFrameDialog(IDD_DATABASE_FILTER), m_filter(filter), m_source(filter) {}

CDatabaseFilter::~CDatabaseFilter() = default;

void CDatabaseFilter::changeDataSource(VyDatabaseFilter* source) {
    m_source = source ? source : m_filter;
    m_field = nullptr;
}

// The frame's questions.

void CDatabaseFilter::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
                                   bool& update, bool& factory) {
    cancel = help = factory = true;
    ok = templates = clone = rollover = update = false;
}

void CDatabaseFilter::frameTemplate(CString& kind, Vy_TemplateEntry*& prototype) {
    kind = m_filter->getTemplateFileName();
    prototype = m_filter->getTemplate();
}

bool CDatabaseFilter::helpSelected(CString& book, CString& topic) {
    book = L"RarureZadazo";
    topic = L"RarureZadazo.Display.Filter";
    return true;
}

void CDatabaseFilter::readTemplateData(bool) {
    m_filter->writeFromTemplate();
}

void CDatabaseFilter::writeTemplateData(bool) {
    m_filter->readToTemplate();
}

void CDatabaseFilter::getDialog() {}

void CDatabaseFilter::closeDialog(bool ok) {
    modalExit(ok);
}

// The controls.

void CDatabaseFilter::initDialog() {
    const VyResourceTool resources(CommonBaseResources);
    if (SendDlgItemMessage(IDC_FILTER_COMPARE, CB_GETCOUNT) <= 0)
        for (const wchar_t* comparison : Comparisons)
            SendDlgItemMessage(IDC_FILTER_COMPARE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(comparison));
    setToolTip(IDC_FILTER_FIELDS, resourceFileDllString(TextId::TipFilterFields));
    setToolTip(IDC_FILTER_COMPARE, resourceFileDllString(TextId::TipComparison));
    setToolTip(IDC_FILTER_VALUE, resourceFileDllString(TextId::TipFilterValue));
    for (const IconButton& button : IconButtons)
        initButton(button.id, button.icon, resourceFileDllString(button.tip), 0, 0);
}

void CDatabaseFilter::updateDialog() {
    SendDlgItemMessage(IDC_FILTER_FIELDS, LB_RESETCONTENT);
    for (VyFieldEntry* field = m_source->getFirstField(); field; field = VyFieldEntry::cast(field->getNextElement())) {
        if (m_showHidden || !field->isHidden())
            addListString(IDC_FILTER_FIELDS, field->getAccess(), -1);
    }
    SendDlgItemMessage(IDC_FILTER_VALUE, CB_RESETCONTENT);
    if (VyTreeNode* values = m_field ? m_source->getUsedData(m_field->getName()) : nullptr) {
        for (VyTreeLeaf* value = values->getFirstLeaf(); value; value = VyTreeLeaf::cast(value->getNextElement()))
            SendDlgItemMessage(IDC_FILTER_VALUE, CB_ADDSTRING, 0,
                               reinterpret_cast<LPARAM>(value->getName().GetString()));
    }
    setListSelectionString(IDC_FILTER_FIELDS, m_fieldLabel);
    setText(IDC_FILTER_VALUE, m_valueText);
    setText(IDC_FILTER_FIELD, m_fieldLabel);
    uint32_t logical = 0;
    CString comparison;
    m_filter->getOperator(logical, comparison);
    setComboSelectionString(IDC_FILTER_COMPARE, comparison);
    setStaticText(IDC_FILTER_EXPRESSION, m_filter->getDisplay());
    CString description;
    if (m_field) {
        description = m_field->getDescription();
        if (m_field->access == 1)
            description += L" [" + m_field->getName() + L"]";
    }
    setStaticText(IDC_FILTER_DESCRIPTION, description);
}

// The handlers.

void CDatabaseFilter::OnSelchangeDatabaseFilterList() {
    const CString label = getListSelectionString(IDC_FILTER_FIELDS);
    if (label.IsEmpty())
        return;
    m_fieldLabel = label;
    m_field = m_source->getSelection(label);
    updateDialog();
}

void CDatabaseFilter::OnSelchangeDatabaseFilterCompare() {
    const CString comparison = getComboSelectionString(IDC_FILTER_COMPARE);
    m_filter->setOperator(comparison);
    updateDialog();
    setComboSelectionString(IDC_FILTER_COMPARE, comparison);
}

void CDatabaseFilter::OnDatabaseFilterInsert() {
    const CString typed = getText(IDC_FILTER_VALUE);
    // An empty value box changes nothing.
    if (typed.IsEmpty())
        return;
    m_valueText = typed;
    if (m_field)
        m_filter->addCondition(m_field, m_valueText);
    updateDialog();
}

template <class Step>
void CDatabaseFilter::keepingValue(Step step) {
    const CString typed = getText(IDC_FILTER_VALUE);
    step();
    updateDialog();
    setText(IDC_FILTER_VALUE, typed);
}

void CDatabaseFilter::OnDatabaseFilterUndo() {
    keepingValue([this] { m_filter->resetLast(); });
}

void CDatabaseFilter::OnDatabaseFilterReset() {
    keepingValue([this] { m_filter->resetFilter(); });
}

void CDatabaseFilter::OnDatabaseFilterAnd() {
    keepingValue([this] { m_filter->setOperator(uint32_t{OperatorAnd}); });
}

void CDatabaseFilter::OnDatabaseFilterOr() {
    keepingValue([this] { m_filter->setOperator(uint32_t{OperatorOr}); });
}

void CDatabaseFilter::OnDatabaseFilterBracket() {
    keepingValue([this] { m_filter->setFullBrackets(); });
}
