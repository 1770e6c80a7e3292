/*
 * Runs the questions for unknown names in two layers. A question dialog shows the unknown name
 * beside a locked answer field; its browse button opens a list dialog, whose selection is copied
 * into that field. OK reads the field back into the answer, which the caller fetches with the
 * getters after DoModal. Closing without OK has two meanings, skipping one name or stopping all
 * questions, and they differ only in which closeDialog is called. The list dialogs refuse OK until
 * a name has been chosen.
 */
#include "exchange/dialogs/ExchangeSelectionDialogs.h"

#include "base/VyResourceTool.h"
#include "dialogs/input/CXFrameSelectionInput.h"
#include "exchange/ExchangeNames.h"
#include "exchange/VyExchangeMap.h"
#include "exchange/dialogs/ExchangeListBoxes.h"
#include "exchange/dialogs/ExchangeResources.h"
#include "host/services/Texts.h"

using namespace exchange;
using RizuriDA::resourceFileDllString;

namespace {

/// A title that holds this mark asks about all names at once: no skip, and for other kinds no remembering either.
bool asksForAll(const CString& title) {
    return title.Find(resourceFileDllString(TextId::ExchangeNoSkipMark)) >= 0;
}

// Shared by the frameButtons overrides of the four dialogs here. It sets all eight flags, so none
// keeps the value the caller passed in.
void onlyOkAndCancel(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover, bool& update,
                     bool& factory) {
    ok = cancel = true;
    help = templates = clone = rollover = update = factory = false;
}

} // namespace

// Asking for a section.

BEGIN_MESSAGE_MAP(CExchangeShapeSelect, CXFrameDialog)
    ON_BN_CLICKED(IDC_SHAPE_REMEMBER, &CExchangeShapeSelect::OnRemember)
END_MESSAGE_MAP()

CExchangeShapeSelect::CExchangeShapeSelect(VyExchangeMap* map, const CString& title, const CString& unknownName)
    : CXFrameDialog(IDD_EXCHANGE_SHAPE_SELECT), m_map(map), m_title(title), m_unknownName(unknownName) {}

CExchangeShapeSelect::~CExchangeShapeSelect() = default;

void CExchangeShapeSelect::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone,
                                        bool& rollover, bool& update, bool& factory) {
    onlyOkAndCancel(ok, cancel, help, templates, clone, rollover, update, factory);
}

// Reads the name kind for labels and buttons, so setNameKind has to be called before DoModal.
void CExchangeShapeSelect::initDialog() {
    const VyResourceTool resources(CommonBaseResources);
    SetWindowText(m_title);
    const bool collected = m_nameKind == ExchangeCollectedSection;
    // The two captions change places with the direction of the question. For a collected section
    // the given name is labelled as the unknown one and the answer as the application's; for a
    // plain section it is the other way round.
    setText(IDC_SHAPE_UNKNOWN_LABEL,
            resourceFileDllString(collected ? TextId::UnknownSectionLabel : TextId::ApplicationSectionLabel));
    setText(IDC_SHAPE_ANSWER_LABEL,
            resourceFileDllString(collected                         ? TextId::ApplicationSectionLabel
                                  : m_nameKind == ExchangeOtherName ? TextId::OtherNameLabel
                                                                    : TextId::UnknownSectionLabel));
    // The order in which the buttons are added fixes the index that userControlSelected receives:
    // browse is 0 and skip is 1. For the other-name kind there is no browse button, so skip moves
    // up to 0. A change here needs the same change there.
    if (m_nameKind != ExchangeOtherName)
        addUserButton(IDI_EXCHANGE_BROWSE, resourceFileDllString(TextId::BrowseNamesTip), nullptr, UserButtonShown, 0);
    if (!asksForAll(m_title))
        addUserButton(IDI_EXCHANGE_SKIP, resourceFileDllString(TextId::SkipNameTip), nullptr, UserButtonShown, 0);
    setText(IDC_SHAPE_UNKNOWN, m_unknownName);
    setText(IDC_SHAPE_REMEMBER, resourceFileDllString(TextId::RememberAnswer));
    // Starts the check box at the value of m_remember. OnRemember only flips the member, so the
    // two stay in step because they start equal.
    setButton(IDC_SHAPE_REMEMBER, m_remember);
    enableWindow(IDC_SHAPE_ANSWER, false);
    // Hiding the box does not reset m_remember; getRemember then still returns the value set
    // before the dialog opened.
    if (!collected && asksForAll(m_title))
        showWindow(IDC_SHAPE_REMEMBER, false);
}

void CExchangeShapeSelect::OnRemember() {
    m_remember = !m_remember;
}

// Translates the button index back into an action, following the order in which initDialog added
// the buttons.
bool CExchangeShapeSelect::userControlSelected(int index) {
    if (m_nameKind == ExchangeOtherName) {
        if (index == 0)
            skip();
    } else if (index == 0) {
        browse();
    } else if (index == 1) {
        skip();
    }
    return true;
}

// Lets the user pick a section in a nested dialog and takes over its name and catalogue together.
// Cancel or an empty selection keeps the earlier answer and file.
void CExchangeShapeSelect::browse() {
    CExchangeShapeSelection selection(m_map, resourceFileDllString(TextId::ShapeSelectionTitle));
    const VyResourceTool resources(CommonBaseResources);
    if (selection.DoModal() == IDOK && !selection.getSelection().IsEmpty()) {
        setText(IDC_SHAPE_ANSWER, selection.getSelection());
        m_file = selection.getCatalogue();
    }
}

void CExchangeShapeSelect::skip() {
    // Calls the base class directly to get round this class's closeDialog, which would set
    // m_cancelAll. The dialog ends without OK, yet the caller sees that only this name was passed
    // over.
    CXFrameDialog::closeDialog(false);
}

// Takes the answer from the field before the base class closes the dialog. Any close without OK
// that comes through here stops all further questions; skip() avoids this path.
void CExchangeShapeSelect::closeDialog(bool ok) {
    // Trimming turns an answer of blanks into an empty one, which VyExchangeMap::getUnknown2
    // treats as no answer.
    if (ok)
        m_answer = getText(IDC_SHAPE_ANSWER).Trim();
    else
        m_cancelAll = true;
    CXFrameDialog::closeDialog(ok);
}

// Asking for a material or a bolt.

BEGIN_MESSAGE_MAP(CExchangeMaterialSelect, CXFrameDialog)
    ON_BN_CLICKED(IDC_MATERIAL_REMEMBER, &CExchangeMaterialSelect::OnRemember)
END_MESSAGE_MAP()

CExchangeMaterialSelect::CExchangeMaterialSelect(VyExchangeMap* map, const CString& title, const CString& unknownName,
                                                 int listMode)
    : CXFrameDialog(IDD_EXCHANGE_MATERIAL_SELECT), m_map(map), m_title(title), m_unknownName(unknownName),
      m_listMode(listMode) {}

CExchangeMaterialSelect::~CExchangeMaterialSelect() = default;

void CExchangeMaterialSelect::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone,
                                           bool& rollover, bool& update, bool& factory) {
    onlyOkAndCancel(ok, cancel, help, templates, clone, rollover, update, factory);
}

void CExchangeMaterialSelect::initDialog() {
    const VyResourceTool resources(CommonBaseResources);
    SetWindowText(m_title);
    // Text ids of the four captions that differ between materials and bolts, so that one block of
    // code can set either group.
    struct Labels {
        int unknown, answer, first, second;
    };
    constexpr Labels materialLabels{TextId::UnknownMaterialLabel, TextId::NewMaterialLabel,
                                    TextId::MaterialQuestionFirst, TextId::MaterialQuestionSecond};
    constexpr Labels boltLabels{TextId::UnknownBoltLabel, TextId::NewBoltLabel, TextId::BoltQuestionFirst,
                                TextId::BoltQuestionSecond};
    // Any other list mode leaves these four captions as they are.
    if (m_listMode == 0 || m_listMode == 1) {
        const Labels& labels = m_listMode == 0 ? materialLabels : boltLabels;
        setText(IDC_MATERIAL_UNKNOWN_LABEL, resourceFileDllString(labels.unknown));
        setText(IDC_MATERIAL_ANSWER_LABEL, resourceFileDllString(labels.answer));
        setText(IDC_MATERIAL_QUESTION_FIRST, resourceFileDllString(labels.first));
        setText(IDC_MATERIAL_QUESTION_SECOND, resourceFileDllString(labels.second));
    }
    // Browse is added first and skip second, which gives them the indexes 0 and 1 that
    // userControlSelected expects. Without the skip button, browse keeps index 0.
    addUserButton(IDI_EXCHANGE_BROWSE, resourceFileDllString(TextId::BrowseNamesTip), nullptr, UserButtonShown, 0);
    if (!asksForAll(m_title))
        addUserButton(IDI_EXCHANGE_SKIP, resourceFileDllString(TextId::SkipNameTip), nullptr, UserButtonShown, 0);
    setText(IDC_MATERIAL_UNKNOWN, m_unknownName);
    enableWindow(IDC_MATERIAL_ANSWER, false);
    setText(IDC_MATERIAL_REMEMBER, resourceFileDllString(TextId::RememberAnswer));
    setButton(IDC_MATERIAL_REMEMBER, m_remember);
    // Only the bolt question loses the box here; a material question keeps it even when it asks
    // about all names.
    if (m_listMode != 0 && asksForAll(m_title))
        showWindow(IDC_MATERIAL_REMEMBER, false);
}

void CExchangeMaterialSelect::OnRemember() {
    m_remember = !m_remember;
}

// Skip calls the base class's closeDialog, as in the section dialog, so that m_cancelAll stays
// false.
bool CExchangeMaterialSelect::userControlSelected(int index) {
    if (index == 0)
        browse();
    else if (index == 1)
        CXFrameDialog::closeDialog(false);
    return true;
}

// The list mode is handed on, so the nested list offers names of the same kind as the question.
// The answer field changes only after OK with a name.
void CExchangeMaterialSelect::browse() {
    CExchangeMaterialSelection selection(
        m_map, resourceFileDllString(m_listMode == 0 ? TextId::MaterialSelectionTitle : TextId::BoltSelectionTitle),
        m_listMode);
    const VyResourceTool resources(CommonBaseResources);
    if (selection.DoModal() == IDOK && !selection.getSelection().IsEmpty())
        setText(IDC_MATERIAL_ANSWER, selection.getSelection());
}

// Works as in the section dialog: OK stores the trimmed field, and any other close through here
// marks all further questions as cancelled.
void CExchangeMaterialSelect::closeDialog(bool ok) {
    if (ok)
        m_answer = getText(IDC_MATERIAL_ANSWER).Trim();
    else
        m_cancelAll = true;
    CXFrameDialog::closeDialog(ok);
}

// Browsing materials and bolts.

BEGIN_MESSAGE_MAP(CExchangeMaterialSelection, CXFrameDialog)
    ON_LBN_SELCHANGE(IDC_SELECTION_LIST, &CExchangeMaterialSelection::OnSelectionChange)
    ON_LBN_DBLCLK(IDC_SELECTION_LIST, &CExchangeMaterialSelection::OnSelectionDoubleClick)
END_MESSAGE_MAP()

CExchangeMaterialSelection::CExchangeMaterialSelection(VyExchangeMap* map, const CString& title, int listMode)
    : CXFrameDialog(IDD_EXCHANGE_MATERIAL_SELECTION), m_title(title), m_map(map), m_listMode(listMode) {}

CExchangeMaterialSelection::~CExchangeMaterialSelection() = default;

void CExchangeMaterialSelection::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone,
                                              bool& rollover, bool& update, bool& factory) {
    onlyOkAndCancel(ok, cancel, help, templates, clone, rollover, update, factory);
}

// Fills the list once, from the map's tree. The label first shows the dialog's title and gets the
// caption for materials or bolts only at the end, so the title remains when there is no map,
// database or list control.
void CExchangeMaterialSelection::initDialog() {
    const VyResourceTool resources(CommonBaseResources);
    setText(IDC_SELECTION_LABEL, m_title);
    if (!m_map || !m_map->getDatabase() || !GetDlgItem(IDC_SELECTION_LIST))
        return;
    clearList(*this, IDC_SELECTION_LIST);
    // A map without this node leaves the list empty, and then OK cannot end the dialog because no
    // name can be chosen.
    if (const VyTreeNode* node = m_map->getDatabase()->searchNode(m_listMode == 0 ? MaterialNode : BoltNode)) {
        for (const VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>())
            appendToList(*this, IDC_SELECTION_LIST, entry->getName());
    }
    initButton(FrameCancelButton, IDI_EXCHANGE_CANCEL, resourceFileDllString(TextId::CancelTip), 32, 32);
    setText(IDC_SELECTION_LABEL,
            resourceFileDllString(m_listMode == 0 ? TextId::MaterialListLabel : TextId::BoltListLabel));
}

// Keeps the chosen name in a member, so that getSelection still works after the window is gone.
// From here on m_selected stays true, and closeDialog accepts OK.
void CExchangeMaterialSelection::OnSelectionChange() {
    m_selection = getListSelectionString(IDC_SELECTION_LIST);
    setText(IDC_SELECTION_TEXT, m_selection);
    m_selected = true;
    enableWindow(FrameOkButton, true);
}

// A list box reports the selection change of the first click before the double click, so
// m_selection already holds the clicked name.
void CExchangeMaterialSelection::OnSelectionDoubleClick() {
    if (m_selected)
        CXFrameDialog::closeDialog(true);
}

// OK without a chosen name is ignored and the dialog stays open; Cancel always passes.
void CExchangeMaterialSelection::closeDialog(bool ok) {
    if (ok && !m_selected)
        return;
    CXFrameDialog::closeDialog(ok);
}

// Browsing sections.

BEGIN_MESSAGE_MAP(CExchangeShapeSelection, CXFrameDialog)
    ON_CBN_SELCHANGE(IDC_SHAPE_TYPES, &CExchangeShapeSelection::OnTypeChange)
    ON_LBN_SELCHANGE(IDC_SHAPE_CATALOGUES, &CExchangeShapeSelection::OnCatalogueChange)
    ON_LBN_SELCHANGE(IDC_SHAPE_NAMES, &CExchangeShapeSelection::OnNameChange)
    ON_LBN_DBLCLK(IDC_SHAPE_NAMES, &CExchangeShapeSelection::OnNameDoubleClick)
END_MESSAGE_MAP()

CExchangeShapeSelection::CExchangeShapeSelection(VyExchangeMap* map, const CString&)
    : CXFrameDialog(IDD_EXCHANGE_SHAPE_SELECTION), m_map(map) {}

CExchangeShapeSelection::~CExchangeShapeSelection() = default;

void CExchangeShapeSelection::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone,
                                           bool& rollover, bool& update, bool& factory) {
    onlyOkAndCancel(ok, cancel, help, templates, clone, rollover, update, factory);
}

// Fills the first of three dependent controls. The type decides which catalogues are listed, and
// the catalogue decides which names are.
void CExchangeShapeSelection::initDialog() {
    const VyResourceTool resources(CommonBaseResources);
    clearCombo(*this, IDC_SHAPE_TYPES);
    if (!m_map)
        return;
    CStringList types;
    m_map->getTypeList(types);
    for (const CString& type : types)
        appendToCombo(*this, IDC_SHAPE_TYPES, type);
    SendDlgItemMessage(IDC_SHAPE_TYPES, CB_SETCURSEL, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the handler is called by hand; without it the
    // catalogue list would stay empty until the user changed the type. With no types at all, the
    // handler finds an empty text and returns.
    OnTypeChange();
}

// Lists the catalogues of the chosen type, in tree order.
void CExchangeShapeSelection::OnTypeChange() {
    clearList(*this, IDC_SHAPE_CATALOGUES);
    const CString type = getComboSelectionString(IDC_SHAPE_TYPES);
    if (!m_map || type.IsEmpty())
        return;
    for (const VyTreeNode* node : m_map->getDatabase()->nodes().all<VyTreeNode>()) {
        // The first leaf stands for the whole node: its type decides whether the catalogue is
        // listed, ignoring case. Nodes without leaves, or whose first leaf is not a map entry, are
        // left out.
        const VyExchangeMapEntry* first = VyExchangeMapEntry::cast(node->getFirstLeaf());
        if (first && first->getType().CompareNoCase(type) == 0)
            appendToList(*this, IDC_SHAPE_CATALOGUES, node->getName());
    }
}

// Remembers the catalogue, which the question dialog later takes as its file, and refills the
// names from that node. Unlike the catalogues, the names are placed by the list's own sorting.
void CExchangeShapeSelection::OnCatalogueChange() {
    m_catalogue = getListSelectionString(IDC_SHAPE_CATALOGUES);
    clearList(*this, IDC_SHAPE_NAMES);
    if (const VyTreeNode* node = m_map ? m_map->getNode(m_catalogue) : nullptr; node && !m_catalogue.IsEmpty()) {
        for (const VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>())
            addSortedToList(*this, IDC_SHAPE_NAMES, entry->getName());
    }
}

// Marks that a name was chosen, which closeDialog and the double click both require.
void CExchangeShapeSelection::OnNameChange() {
    m_selection = getListSelectionString(IDC_SHAPE_NAMES);
    setText(IDC_SELECTION_TEXT, m_selection);
    m_selected = true;
}

void CExchangeShapeSelection::OnNameDoubleClick() {
    if (m_selected)
        CXFrameDialog::closeDialog(true);
}

// Same rule as in the material list: OK counts only once a name was chosen. Choosing a type or a
// catalogue is not enough.
void CExchangeShapeSelection::closeDialog(bool ok) {
    if (ok && !m_selected)
        return;
    CXFrameDialog::closeDialog(ok);
}

int runPreselectionDialog(const CStringArray& choices, const CString& title, const CString& prompt) {
    CXFrameSelectionInput dialog(prompt, title, 0);
    for (const CString& choice : choices)
        dialog.addSelection(choice, choice);
    const VyResourceTool resources(CommonBaseResources);
    if (dialog.DoModal() != IDOK)
        return -1;
    // The dialog leaves empty texts out, so its index counts only the others.
    const int chosen = dialog.getSelection();
    // Maps the dialog's index back to a position in choices by counting the non-empty texts. With
    // "A", "", "B" and chosen 1, offered becomes 0 at position 0, stays 0 at position 1 and
    // becomes 1 at position 2, so the result is 3.
    for (int position = 0, offered = -1; position < choices.GetSize(); ++position)
        if (!choices[position].IsEmpty() && ++offered == chosen)
            return position + 1;
    // Reached when no offered text matches. A chosen index of -1 ends here, since offered is at
    // least 0 whenever it is compared, and gives 0.
    return chosen + 1;
}
