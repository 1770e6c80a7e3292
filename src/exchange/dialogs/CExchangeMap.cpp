/*
 * Runs the dialog that edits an exchange map: a catalogue, its internal names and the partner
 * names of the chosen one. Handlers change the map at once and then refill the controls from it;
 * updateDialog is the full refresh, fillPartnerNames the small one. The choice lives in
 * m_currentCatalog, m_currentInternalName, m_currentEntry and m_currentPartnerName. A refill drops
 * the entry or partner choice along with the list selection, so handlers that need one return
 * early until the user chooses again. m_currentEntry points into the map's tree and must be
 * dropped whenever entries are deleted.
 */
#include "exchange/dialogs/CExchangeMap.h"

#include "base/VyResourceTool.h"
#include "exchange/ExchangeNames.h"
#include "exchange/VyExchangeMap.h"
#include "exchange/dialogs/ExchangeListBoxes.h"
#include "exchange/dialogs/ExchangeResources.h"
#include "host/services/ConfigurationVariables.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "host/services/Wb_ConfigurationManager.h"

using namespace exchange;
using RizuriDA::resourceFileDllString;

namespace {

/// The expert level at which internal names may be renamed and checked for duplicates.
constexpr int ExpertLevel = 2;

bool isExpert() {
    return _VyGlobal->getExpertLevel() == ExpertLevel;
}

/// The partner at a place of the entry's list, which the partner list shows in the same order.
VyExchangeData* partnerAt(VyExchangeMapEntry& entry, int place) {
    // A list box answers LB_ERR, which is -1, when it has no such place.
    if (place < 0)
        return nullptr;
    for (VyExchangeData* partner : entry.getTranslatedName().all<VyExchangeData>()) {
        // For place 2 the counter goes 2, 1, 0, and the third partner is returned; a place past
        // the end yields null.
        if (place-- == 0)
            return partner;
    }
    return nullptr;
}

} // namespace

// The validate button needs no handler: OnInternalNameChosen reads its state when a name is
// chosen. The buttons added in initDialog arrive through userControlSelected instead.
BEGIN_MESSAGE_MAP(CExchangeMap, CXFrameDialog)
    ON_BN_CLICKED(IDC_MAP_INSERT, &CExchangeMap::OnInsert)
    ON_BN_CLICKED(IDC_MAP_DELETE, &CExchangeMap::OnDelete)
    ON_BN_CLICKED(IDC_MAP_INSERT_MIRRORED, &CExchangeMap::OnInsertMirrored)
    ON_BN_CLICKED(IDC_MAP_REMOVE_MIRRORED, &CExchangeMap::OnRemoveMirrored)
    ON_BN_CLICKED(IDC_MAP_OUTPUT, &CExchangeMap::OnOutput)
    ON_BN_CLICKED(IDC_MAP_ALL, &CExchangeMap::OnFilterAll)
    ON_BN_CLICKED(IDC_MAP_READY, &CExchangeMap::OnFilterReady)
    ON_BN_CLICKED(IDC_MAP_OPEN, &CExchangeMap::OnFilterOpen)
    ON_BN_CLICKED(IDC_MAP_SHAPES, &CExchangeMap::OnShapes)
    ON_BN_CLICKED(IDC_MAP_MATERIALS, &CExchangeMap::OnMaterials)
    ON_BN_CLICKED(IDC_MAP_BOLTS, &CExchangeMap::OnBolts)
    ON_BN_CLICKED(IDC_MAP_UPDATE_MODE, &CExchangeMap::OnUpdateMode)
    ON_LBN_SELCHANGE(IDC_MAP_INTERNAL_LIST, &CExchangeMap::OnInternalNameChosen)
    ON_CBN_SELCHANGE(IDC_MAP_CATALOGUE, &CExchangeMap::OnCatalogueChosen)
    ON_LBN_SELCHANGE(IDC_MAP_PARTNER_LIST, &CExchangeMap::OnPartnerNameChosen)
    ON_EN_KILLFOCUS(IDC_MAP_INTERNAL_NAME, &CExchangeMap::OnInternalNameEdited)
    ON_EN_KILLFOCUS(IDC_MAP_PARTNER_NAME, &CExchangeMap::OnPartnerNameEdited)
END_MESSAGE_MAP()

CExchangeMap::CExchangeMap(VyExchangeMap* map, bool dBaseOffered)
    : CXFrameDialog(IDD_EXCHANGE_MAP), m_map(map), m_dBaseOffered(dBaseOffered) {
    setHelpItem(L"WB_EXCHANGE_MAP");
}

CExchangeMap::~CExchangeMap() = default;

void CExchangeMap::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
                                bool& update, bool& factory) {
    ok = cancel = help = true;
    templates = clone = rollover = update = factory = false;
}

void CExchangeMap::initDialog() {
    const VyResourceTool resources(CommonBaseResources);
    // The buttons are added in the order in which userControlSelected numbers them: load is 0,
    // save 1, new 2 and update 3. A change of order here has to be made there as well.
    addUserButton(IDI_EXCHANGE_LOAD, resourceFileDllString(TextId::LoadExchangeMapTip), nullptr, UserButtonShown, 0);
    addUserButton(IDI_EXCHANGE_SAVE, resourceFileDllString(TextId::SaveExchangeMapTip), nullptr, UserButtonShown, 0);
    addUserButton(IDI_EXCHANGE_NEW, resourceFileDllString(TextId::NewExchangeMapTip), nullptr, UserButtonShown, 0);
    addUserButton(IDI_EXCHANGE_UPDATE, resourceFileDllString(TextId::UpdateExchangeMapTip), nullptr, UserButtonShown,
                  0);
    enableWindow(IDC_MAP_INTERNAL_NAME, isExpert());
}

bool CExchangeMap::userControlSelected(int index) {
    switch (index) {
    case 0: load(); break;
    case 1: save(); break;
    case 2: refill(true); break;
    case 3: refill(false); break;
    default: break;
    }
    return true;
}

// Nothing is left to collect, because the handlers write each change into the map as it is made.
void CExchangeMap::getDialog() {}

void CExchangeMap::closeDialog(bool ok) {
    CXFrameDialog::closeDialog(ok);
}

void CExchangeMap::showFile() {
    CString description;
    // The call also fills `description`, so it has to come before the content field is set.
    const CString file = m_map->getFile(description);
    setText(IDC_MAP_FILE, _WbConfigurationManager->ReplaceDirWithVar(WB_EXCHANGEMAPS, file));
    setText(IDC_MAP_CONTENT, description);
}

// Settles the catalogue from the mapping mode first, then fills the lists from it, and selects it
// in the combo box last, because the filling empties that box. No entry or partner is chosen
// afterwards, so the buttons that need one stay disabled until the user picks a name.
void CExchangeMap::updateDialog() {
    if (GetDlgItem(IDOK))
        setButtonText(IDOK, resourceFileDllString(TextId::CloseCaption));
    enableWindow(IDC_MAP_VALIDATE, isExpert());
    showFile();
    // All three mode buttons are released first, so that just the one of the current mode ends up
    // pressed.
    for (const int button : {IDC_MAP_SHAPES, IDC_MAP_MATERIALS, IDC_MAP_BOLTS})
        setButton(button, 0);
    switch (m_map->getMappingMode()) {
    case MappingBolts:
        m_currentCatalog = BoltNode;
        setButton(IDC_MAP_BOLTS, 1);
        enableWindow(IDC_MAP_CATALOGUE, false);
        break;
    case MappingMaterials:
        m_currentCatalog = MaterialNode;
        setButton(IDC_MAP_MATERIALS, 1);
        enableWindow(IDC_MAP_CATALOGUE, false);
        break;
    case MappingSections:
        // Bolts and materials have one fixed node, but sections keep the catalogue the user chose.
        // Only an empty choice falls back to the map's first node, and with no node at all it
        // stays empty.
        if (m_currentCatalog.IsEmpty()) {
            if (const VyTreeNode* first = m_map->getNode({}))
                m_currentCatalog = first->getName();
        }
        setButton(IDC_MAP_SHAPES, 1);
        enableWindow(IDC_MAP_CATALOGUE, true);
        break;
    default: break;
    }
    constexpr int filterButtons[] = {IDC_MAP_ALL, IDC_MAP_READY, IDC_MAP_OPEN};
    for (const int button : filterButtons)
        setButton(button, 0);
    // The filter is the index into this array: 0 for all, 1 for names with partners, 2 for names
    // without. Its order must match the tests in fillInternalNames.
    setButton(filterButtons[m_filter], 1);
    setButton(IDC_MAP_UPDATE_MODE, m_map->getUpdateMode() != 0);
    fillInternalNames();
    fillPartnerNames();
    setComboSelectionString(IDC_MAP_CATALOGUE, m_currentCatalog);
    const bool sections = m_map->getMappingMode() == MappingSections;
    enableWindow(IDC_MAP_INSERT_MIRRORED, m_currentEntry && sections && !m_currentEntry->getIsMirrored());
    enableWindow(IDC_MAP_REMOVE_MIRRORED, m_currentEntry && sections && m_currentEntry->getIsMirrored());
}

void CExchangeMap::fillInternalNames() {
    clearCombo(*this, IDC_MAP_CATALOGUE);
    switch (m_map->getMappingMode()) {
    case MappingSections:
        for (const VyTreeNode* node : m_map->getDatabase()->nodes().all<VyTreeNode>()) {
            if (!node->isNodeName(MaterialNode))
                appendToCombo(*this, IDC_MAP_CATALOGUE, node->getName());
        }
        break;
    case MappingMaterials: appendToCombo(*this, IDC_MAP_CATALOGUE, MaterialNode); break;
    case MappingBolts: appendToCombo(*this, IDC_MAP_CATALOGUE, BoltNode); break;
    default: break;
    }
    clearList(*this, IDC_MAP_INTERNAL_LIST);
    // An empty name asks for the first entry of the catalogue; its siblings follow through the
    // list links, up to the first element that is not an entry.
    if (const VyExchangeMapEntry* first = m_map->getEntry(m_currentCatalog, {})) {
        for (const RizuriDA::VyListElement* leaf = first; leaf; leaf = leaf->getNextElement()) {
            const VyExchangeMapEntry* entry = VyExchangeMapEntry::cast_c(leaf);
            if (!entry)
                break;
            // An entry with three partners shows under filters 0 and 1, one without partners under
            // 0 and 2.
            if (m_filter == 0 || (m_filter == 1 && entry->count() > 0) || (m_filter == 2 && entry->count() == 0))
                appendToList(*this, IDC_MAP_INTERNAL_LIST, entry->getName());
        }
    }
    // The rebuilt list has no selection, so the chosen entry goes too. This also clears a pointer
    // to an entry that the caller has just deleted, which is why nothing earlier in the refresh
    // may use it.
    m_currentInternalName.Empty();
    m_currentEntry = nullptr;
    setText(IDC_MAP_INTERNAL_NAME, {});
    enableWindow(IDC_MAP_INSERT, false);
}

void CExchangeMap::fillPartnerNames() {
    clearList(*this, IDC_MAP_PARTNER_LIST);
    if (m_currentEntry) {
        // Partners go in unfiltered and in list order, because partnerAt turns a place in the list
        // box back into a partner.
        for (const VyExchangeData* partner : m_currentEntry->getTranslatedName().all<VyExchangeData>())
            appendToList(*this, IDC_MAP_PARTNER_LIST, partner->getName());
    }
    // With this text empty, OnOutput and OnPartnerNameEdited do nothing until a partner is chosen
    // again.
    m_currentPartnerName.Empty();
    setText(IDC_MAP_PARTNER_NAME, {});
    enableWindow(IDC_MAP_DELETE, false);
    enableWindow(IDC_MAP_OUTPUT, false);
}

void CExchangeMap::chooseFilter(int filter) {
    m_filter = filter;
    updateDialog();
}

void CExchangeMap::chooseMode(int mode) {
    m_map->setMappingMode(mode);
    // The old catalogue belongs to the old mode. Emptied, it makes updateDialog start with the
    // first node in section mode; the other modes set their own.
    m_currentCatalog.Empty();
    updateDialog();
}

void CExchangeMap::OnUpdateMode() {
    m_map->setUpdateMode(m_map->getUpdateMode() == 0 ? 1 : 0);
}

void CExchangeMap::OnCatalogueChosen() {
    // The selection is read before the refresh, which empties the combo box.
    m_currentCatalog = getComboSelectionString(IDC_MAP_CATALOGUE);
    updateDialog();
}

void CExchangeMap::OnInternalNameChosen() {
    m_currentInternalName = getListSelectionString(IDC_MAP_INTERNAL_LIST);
    setText(IDC_MAP_INTERNAL_NAME, m_currentInternalName);
    // The list shows getName's text, so a mirrored entry is looked up with its mirror mark. The
    // result may be null, and every step below allows for that.
    m_currentEntry = m_map->getEntry(m_currentCatalog, m_currentInternalName);
    if (getButton(IDC_MAP_VALIDATE))
        checkDuplicates(m_currentInternalName);
    const int mode = m_map->getMappingMode();
    // In bolt mode Insert stays disabled, as fillInternalNames left it. The mirror buttons are for
    // sections alone, and just one of the two is enabled, depending on whether the entry is
    // mirrored.
    if (m_currentEntry && mode == MappingMaterials) {
        enableWindow(IDC_MAP_INSERT, true);
    } else if (m_currentEntry && mode == MappingSections) {
        enableWindow(IDC_MAP_INSERT, true);
        enableWindow(IDC_MAP_INSERT_MIRRORED, !m_currentEntry->getIsMirrored());
        enableWindow(IDC_MAP_REMOVE_MIRRORED, m_currentEntry->getIsMirrored());
    }
    if (!m_currentEntry || mode != MappingSections) {
        enableWindow(IDC_MAP_INSERT_MIRRORED, false);
        enableWindow(IDC_MAP_REMOVE_MIRRORED, false);
    }
    fillPartnerNames();
}

void CExchangeMap::OnPartnerNameChosen() {
    m_currentPartnerName = getListSelectionString(IDC_MAP_PARTNER_LIST);
    setText(IDC_MAP_PARTNER_NAME, m_currentPartnerName);
    if (!m_currentPartnerName.IsEmpty()) {
        enableWindow(IDC_MAP_DELETE, true);
        // Output moves a partner to the front, which takes at least two partners to make a
        // difference.
        if (m_currentEntry && m_currentEntry->count() > 1)
            enableWindow(IDC_MAP_OUTPUT, true);
    }
}

// Looks through every node, not just the catalogue in view, and reports each match as node and
// name. The names compared carry the mirror mark.
void CExchangeMap::checkDuplicates(const CString& name) {
    CString lines;
    int found = 0;
    for (const VyTreeNode* node : m_map->getDatabase()->nodes().all<VyTreeNode>()) {
        for (const VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
            if (entry->getName() == name) {
                lines += node->getName() + L"->" + entry->getName() + L"\r\n";
                ++found;
            }
        }
    }
    // One match is the chosen entry itself; a duplicate needs a second.
    if (found >= 2)
        MessageBoxW(m_hWnd, lines, GetWindowText(), MB_OK);
}

// Partner names. The partner list shows an entry's partners in their order, so a partner is found by its place
// there: two partners may show the same name.

void CExchangeMap::OnInsert() {
    // The empty type becomes the entry's. An empty or already present name is refused, and the
    // field then keeps its text.
    if (m_currentEntry && m_currentEntry->append(getText(IDC_MAP_PARTNER_NAME), {}, {}))
        fillPartnerNames();
}

void CExchangeMap::OnDelete() {
    if (!m_currentEntry)
        return;
    // The partners are all gathered before the first is deleted, because each removal shifts the
    // places behind it: with 1 and 3 selected, deleting 1 would turn 3 into 2.
    std::vector<VyExchangeData*> chosen;
    // A single-selection list box answers LB_ERR here, which leads to the caret branch just as a
    // count of 0 or 1 does.
    const auto selected = SendDlgItemMessage(IDC_MAP_PARTNER_LIST, LB_GETSELCOUNT);
    if (selected >= 2) {
        std::vector<int> places(static_cast<size_t>(selected));
        SendDlgItemMessage(IDC_MAP_PARTNER_LIST, LB_GETSELITEMS, places.size(),
                           reinterpret_cast<LPARAM>(places.data()));
        for (const int place : places)
            chosen.push_back(partnerAt(*m_currentEntry, place));
    } else if (!m_currentPartnerName.IsEmpty()) {
        chosen.push_back(
            partnerAt(*m_currentEntry, static_cast<int>(SendDlgItemMessage(IDC_MAP_PARTNER_LIST, LB_GETCARETINDEX))));
    }
    bool removed = false;
    for (VyExchangeData* partner : chosen) {
        if (!partner)
            continue;
        // The partner leaves the list before it is deleted, so the list never links to freed
        // memory.
        m_currentEntry->getTranslatedName().remove(partner);
        delete partner;
        removed = true;
    }
    if (removed)
        fillPartnerNames();
}

void CExchangeMap::OnOutput() {
    if (!m_currentEntry || m_currentPartnerName.IsEmpty())
        return;
    const int place = static_cast<int>(SendDlgItemMessage(IDC_MAP_PARTNER_LIST, LB_GETCARETINDEX));
    if (VyExchangeData* partner = partnerAt(*m_currentEntry, place)) {
        RizuriDA::VyList& partners = m_currentEntry->getTranslatedName();
        // Taking the partner out first means that getFirstElement answers another one, even when
        // the chosen partner was already in front.
        partners.remove(partner);
        partners.insertBefore(partner, partners.getFirstElement());
        fillPartnerNames();
    }
}

void CExchangeMap::OnPartnerNameEdited() {
    // Only a chosen partner whose text the user changed is replaced; passing through the field changes nothing.
    const CString text = getText(IDC_MAP_PARTNER_NAME);
    if (!m_currentEntry || m_currentPartnerName.IsEmpty() || text == m_currentPartnerName)
        return;
    const int place = static_cast<int>(SendDlgItemMessage(IDC_MAP_PARTNER_LIST, LB_GETCARETINDEX));
    VyExchangeData* partner = partnerAt(*m_currentEntry, place);
    if (!partner)
        return;
    // The old partner goes before the new text is appended, so the two are not compared. The new
    // one lands at the end with the entry's type and no organization; a cleared field just
    // deletes, since append refuses an empty name.
    m_currentEntry->getTranslatedName().remove(partner);
    delete partner;
    m_currentEntry->append(text, {}, {});
    fillPartnerNames();
}

void CExchangeMap::OnInternalNameEdited() {
    // The field shows the entry's name in the map's base system, with the mirror mark of a mirrored entry; the mark
    // is the dialog's, not part of the name.
    CString text = getText(IDC_MAP_INTERNAL_NAME);
    text.Trim();
    if (!m_currentEntry || text.IsEmpty() || text == m_currentInternalName)
        return;
    // getName adds the mark again for a mirrored entry, so storing it with the name would show it
    // twice.
    text.Replace(mirrorMark(), L"");
    text.Trim();
    if (text.IsEmpty())
        return;
    // System 1 is the imperial one, matching the index in the entry's name pair; the field shows
    // that system's name, so that is the one to change.
    if (m_map->getBaseDimensionSystem() == 1)
        m_currentEntry->setImperialInternal(text);
    else
        m_currentEntry->setMetricInternal(text);
    updateDialog();
}

// Mirrored sections.

void CExchangeMap::OnInsertMirrored() {
    // With two or more names selected, each is looked up and mirrored; otherwise the current entry
    // alone is. Sorting waits until the twins are in, so the node is sorted once.
    const std::vector<CString> names = selectedTexts(*this, IDC_MAP_INTERNAL_LIST);
    if (names.size() >= 2) {
        for (const CString& name : names) {
            if (const VyExchangeMapEntry* entry = m_map->getEntry(m_currentCatalog, name))
                m_map->addMirroredEntry(entry);
        }
        if (m_currentEntry) {
            m_map->getDatabase()->sortCurrentNode(m_currentCatalog, SortIncreasing, 0);
            updateDialog();
            setListSelectionString(IDC_MAP_INTERNAL_LIST, names.front());
        }
        return;
    }
    if (m_currentEntry && m_map->addMirroredEntry(m_currentEntry)) {
        // The name is copied because updateDialog empties m_currentInternalName, and the selection
        // has to be restored after it.
        const CString name = m_currentInternalName;
        m_map->getDatabase()->sortCurrentNode(m_currentCatalog, SortIncreasing, 0);
        updateDialog();
        setListSelectionString(IDC_MAP_INTERNAL_LIST, name);
    }
}

void CExchangeMap::OnRemoveMirrored() {
    auto removeTwin = [this](const VyExchangeMapEntry* mirrored) {
        VyTreeNode* node = m_map->getDatabase()->searchNode(mirrored->getNodeName());
        if (!node)
            return;
        // The entry to delete is found again by name among its node's mirrored leaves, as the
        // argument is const. The first match goes.
        const CString name = mirrored->getName();
        for (VyExchangeMapEntry* entry : node->leaves().all<VyExchangeMapEntry>()) {
            if (entry->getIsMirrored() && entry->getName() == name) {
                m_map->getDatabase()->removeLeaf(entry);
                delete entry;
                // Returning at once matters: the loop stands on the entry just deleted and could
                // not step on from it. `mirrored` may be that same entry.
                return;
            }
        }
    };
    const std::vector<CString> names = selectedTexts(*this, IDC_MAP_INTERNAL_LIST);
    if (names.size() >= 2) {
        // Entries are looked up by name one at a time, so no pointer is held across a deletion.
        for (const CString& name : names) {
            if (const VyExchangeMapEntry* entry = m_map->getEntry(m_currentCatalog, name);
                entry && entry->getIsMirrored())
                removeTwin(entry);
        }
    } else if (m_currentEntry && m_currentEntry->getIsMirrored()) {
        removeTwin(m_currentEntry);
    }
    // The refresh also drops m_currentEntry, which may be the entry just deleted.
    updateDialog();
}

// New and Update.

void CExchangeMap::refill(bool reset) {
    // The content field serves as a progress line while the map is rebuilt. The forced redraw is
    // needed because update runs in this thread and no paint message is handled until it returns.
    const CString kept = getText(IDC_MAP_CONTENT);
    setText(IDC_MAP_CONTENT, resourceFileDllString(reset ? TextId::ExchangeMapBuilding : TextId::ExchangeMapUpdating));
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    m_map->update(reset, false, false, false, false);
    setText(IDC_MAP_CONTENT, kept);
    // An update keeps the catalogue in view; after New it may be gone, and the first one is shown instead.
    if (!m_map->getNode(m_currentCatalog))
        m_currentCatalog.Empty();
    updateDialog();
}

// Load and Save.

CString CExchangeMap::fileFilter() const {
    // Each filter is a description and a pattern parted by bars, and a double bar ends the string.
    // The order has to match the list in fileForm, which turns the chosen index back into a form.
    CString filter = resourceFileDllString(TextId::ExchangeMapFilter) + L" (*.exm)|*.exm|";
    if (m_dBaseOffered)
        filter += resourceFileDllString(TextId::RecordTablesFilter) + L" (*.dbf)|*.dbf|";
    filter += resourceFileDllString(TextId::ExchangeMapFilter) + L" (*.xml)|*.xml||";
    return filter;
}

// Answers the form for a file name. A given ending decides alone, whatever the filter; only
// without one does the filter choose, and then its suffix is added to `file`.
int CExchangeMap::fileForm(CString& file, const CString& ending, int filterIndex) const {
    if (ending.IsEmpty()) {
        // The filters offered, in order, from 1.
        std::vector<std::pair<const wchar_t*, int>> offered{{L".exm", ExchangeArchiveFile}};
        if (m_dBaseOffered)
            offered.emplace_back(L".dbf", ExchangeDBaseFile);
        offered.emplace_back(L".xml", ExchangeXmlFile);
        // With dBase offered, index 3 means .xml; without it, 2 does and 3 is out of range. Any
        // index out of range falls back to the first, .exm.
        const auto& [suffix, form] =
            offered[filterIndex >= 1 && filterIndex <= static_cast<int>(offered.size()) ? filterIndex - 1 : 0];
        file += suffix;
        return form;
    }
    // The ending is compared without its dot and without regard to case, so "DBF" counts too. Any
    // ending other than dbf and xml is taken as an archive.
    if (ending.CompareNoCase(L"dbf") == 0)
        return ExchangeDBaseFile;
    if (ending.CompareNoCase(L"xml") == 0)
        return ExchangeXmlFile;
    return ExchangeArchiveFile;
}
