/*
 * Fills, shows and reads back the dialog for a browser page's display settings, working on the
 * settings object its driver holds. initDialog loads pictures, texts and tips once; updateDialog
 * copies the settings into the controls and decides which of them are enabled; getDialog copies
 * the controls back. The handlers for the field lists change the driver's lists first and then
 * call refresh, which redraws from the settings. Since the lists are emptied on every redraw, the
 * last chosen labels are kept in two members and selected again afterwards.
 */
#include "browser/CxBrowserDisplayDriver.h"

#include "base/VyFieldEntry.h"
#include "base/VyResourceTool.h"
#include "browser/VyBrowserDisplayDriver.h"
#include "filters/VyDatabaseFilter.h"
#include "filters/VyDatabaseFilterTemplate.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "platform/windows/MessageMap.h"
#include "resources/BrowserResources.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

using namespace RizuriDA;

namespace {

// These values index both BoxPictures and m_boxes, so the order here, the rows of that table and
// the count of 4 in the constructor have to change together.
enum Box : int { ModeBox, GroupBox, SortBox, CompareBox };

// The place of a file in the list is the item it belongs to, and that item's position is also the
// value stored in the settings. For the sort box, the file at 1 goes with the text for increasing
// order and with sortMode 1.
struct Pictures {
    int id;
    std::vector<const wchar_t*> files;
};

const Pictures BoxPictures[] = {
    {IDC_DISPLAY_MODE, {L"BrowserDisplayDriverStd.bmp", L"BrowserDisplayDriverUser.bmp"}},
    {IDC_DISPLAY_GROUP,
     {L"BrowserDisplayDriverGroup.bmp", L"BrowserDisplayDriverSingle.bmp", L"BrowserDisplayDriverSeperate.bmp"}},
    {IDC_DISPLAY_SORT,
     {L"BrowserDisplayDriverSortNo.bmp", L"BrowserDisplayDriverSortUp.bmp", L"BrowserDisplayDriverSortDown.bmp"}},
    {IDC_DISPLAY_COMPARE, {L"BrowserDisplayDriverCompare1.bmp", L"BrowserDisplayDriverCompare2.bmp"}},
};

constexpr int ImageSize = 18;
constexpr int ImageGrowth = 20;

// The tip is held as a text id, because the string itself is loaded from a resource DLL when
// initDialog runs.
struct IconButton {
    int id;
    int icon;
    int tip;
};

const IconButton IconButtons[] = {
    {IDC_DISPLAY_ADD, IDI_FIELD_ADD, TextId::TipAddField},
    {IDC_DISPLAY_REMOVE, IDI_FIELD_REMOVE, TextId::TipRemoveField},
    {IDC_DISPLAY_UP, IDI_FIELD_UP, TextId::TipMoveFieldUp},
    {IDC_DISPLAY_DOWN, IDI_FIELD_DOWN, TextId::TipMoveFieldDown},
    {IDC_DISPLAY_EDIT_MAIN, IDI_EDIT_MAIN_FILTER, TextId::TipEditFilter},
    {IDC_DISPLAY_EDIT_PRE, IDI_EDIT_PRE_FILTER, TextId::TipEditFilter},
};

// Controls that need a tip but no icon; the icon buttons above get theirs through initButton
// instead.
const std::pair<int, int> ToolTips[] = {
    {IDC_DISPLAY_MODE, TextId::TipDisplayMode},         {IDC_DISPLAY_AVAILABLE, TextId::TipAvailableFields},
    {IDC_DISPLAY_SELECTED, TextId::TipDisplayFields},   {IDC_DISPLAY_MAIN_ON, TextId::TipMainFilter},
    {IDC_DISPLAY_PRE_ON, TextId::TipPreFilter},         {IDC_DISPLAY_STANDARD, TextId::TipStandardFilter},
    {IDC_DISPLAY_MAIN_NAME, TextId::TipMainFilterName}, {IDC_DISPLAY_PRE_NAME, TextId::TipPreFilterName},
    {IDC_DISPLAY_GROUP, TextId::TipGroupMode},          {IDC_DISPLAY_SORT, TextId::TipSortMode},
    {IDC_DISPLAY_PRE_SORT, TextId::TipPreSort},         {IDC_DISPLAY_NO_EMPTY, TextId::TipNoEmptyFolder},
    {IDC_DISPLAY_SHOW_ONCE, TextId::TipShowOnce},       {IDC_DISPLAY_NEW_PER_GROUP, TextId::TipNewPerGroup},
};

/// The check boxes, with the flag of the settings each shows.
struct Flag {
    int id;
    // A pointer to member lets one table drive both directions: updateDialog reads the flag
    // through it and getDialog writes it. A new check box needs a row here and an entry in the
    // message map.
    bool VyBrowserDisplayTemplate::*member;
};

const Flag Flags[] = {
    {IDC_DISPLAY_MAIN_ON, &VyBrowserDisplayTemplate::mainFilterOn},
    {IDC_DISPLAY_PRE_ON, &VyBrowserDisplayTemplate::preFilterOn},
    {IDC_DISPLAY_SHOW_ONCE, &VyBrowserDisplayTemplate::showOnce},
    {IDC_DISPLAY_NEW_PER_GROUP, &VyBrowserDisplayTemplate::newPerGroup},
    {IDC_DISPLAY_NO_EMPTY, &VyBrowserDisplayTemplate::noEmptyFolder},
    {IDC_DISPLAY_PRE_SORT, &VyBrowserDisplayTemplate::preSort},
};

// Bits of the first value from getDisplayOptions, tested one by one. A value of 3 offers both the
// sort box and the pair of show-once and new-per-group boxes.
enum SortOption : int { SortOrderOption = 1, SortOnceOption = 2 };
// Bits of the second value from getDisplayOptions. The folder bit governs both the no-empty-folder
// and the pre-sort box.
enum GroupOption : int { GroupDisplayOption = 1, GroupFolderOption = 2 };

/// The names of all filter templates of a kind, after the text for none.
std::vector<CString> filterTemplateNames(const CString& kind) {
    // The text for none takes position 0, so the list has an entry even when no template is found.
    // The driver compares stored filter names with this same text to recognise that no template is
    // meant.
    std::vector<CString> names{resourceFileDllString(TextId::NoFavorite)};
    VyDatabaseFilterTemplate prototype;
    // The prototype, the leaf and the transfer each refer to the one before, so they are declared
    // in this order and are destroyed in reverse.
    Vy_TreeTemplateEntry leaf(&prototype);
    Vy_TreeMenuTransfer transfer(kind, &leaf);
    transfer.loadAllTemplates(TemplateArchive);
    CString name;
    // The second argument is 1 on the first call, to start the walk, and 0 on the later ones, to
    // continue it.
    for (bool more = transfer.getNextEntryName(name, 1); more; more = transfer.getNextEntryName(name, 0))
        names.push_back(name);
    return names;
}

} // namespace

BEGIN_MESSAGE_MAP(CxBrowserDisplayDriver, CXFrameDialog)
    ON_LBN_SELCHANGE(IDC_DISPLAY_AVAILABLE, &CxBrowserDisplayDriver::OnSelchangeAvailable)
    ON_LBN_SELCHANGE(IDC_DISPLAY_SELECTED, &CxBrowserDisplayDriver::OnSelchangeSelected)
    ON_BN_CLICKED(IDC_DISPLAY_ADD, &CxBrowserDisplayDriver::OnAdd)
    ON_BN_CLICKED(IDC_DISPLAY_REMOVE, &CxBrowserDisplayDriver::OnRemove)
    ON_BN_CLICKED(IDC_DISPLAY_UP, &CxBrowserDisplayDriver::OnUp)
    ON_BN_CLICKED(IDC_DISPLAY_DOWN, &CxBrowserDisplayDriver::OnDown)
    ON_BN_CLICKED(IDC_DISPLAY_MAIN_ON, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_BN_CLICKED(IDC_DISPLAY_PRE_ON, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_BN_CLICKED(IDC_DISPLAY_SHOW_ONCE, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_BN_CLICKED(IDC_DISPLAY_NEW_PER_GROUP, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_BN_CLICKED(IDC_DISPLAY_NO_EMPTY, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_BN_CLICKED(IDC_DISPLAY_PRE_SORT, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_BN_CLICKED(IDC_DISPLAY_EDIT_MAIN, &CxBrowserDisplayDriver::OnEditMainFilter)
    ON_BN_CLICKED(IDC_DISPLAY_EDIT_PRE, &CxBrowserDisplayDriver::OnEditPreFilter)
    ON_CBN_SELCHANGE(IDC_DISPLAY_MODE, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_CBN_SELCHANGE(IDC_DISPLAY_GROUP, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_CBN_SELCHANGE(IDC_DISPLAY_MAIN_NAME, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_CBN_SELCHANGE(IDC_DISPLAY_PRE_NAME, &CxBrowserDisplayDriver::OnButtonUpdate)
    ON_CBN_SELCHANGE(IDC_DISPLAY_STANDARD, &CxBrowserDisplayDriver::OnButtonUpdate)
END_MESSAGE_MAP()

CxBrowserDisplayDriver::CxBrowserDisplayDriver(VyBrowserDisplayDriver* driver)
    : CXFrameDialog(IDD_DISPLAY_SETTINGS), m_driver(driver) {
    setHelpItem(L"WB_DC_SETTINGS_DISPLAY");
    // The pictures can be loaded before the dialog has a window; the combos are attached to their
    // controls later, in fillPictureCombo.
    const CString folder = _VyGlobal->getBitMapPath();
    for (int box = 0; box < 4; ++box) {
        m_boxes[box].id = BoxPictures[box].id;
        for (const wchar_t* file : BoxPictures[box].files)
            m_boxes[box].pictures.push_back(std::make_unique<VyBitmapControl>(folder + L"\\" + file, 0, 0));
    }
}

CxBrowserDisplayDriver::~CxBrowserDisplayDriver() = default;

// The frame's questions.

void CxBrowserDisplayDriver::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone,
                                          bool& rollover, bool& update, bool& factory) {
    ok = cancel = help = factory = true;
    templates = clone = rollover = update = false;
}

void CxBrowserDisplayDriver::frameTemplate(CString& kind, Vy_TemplateEntry*& prototype) {
    // The frame is handed the driver's live settings object, not a copy, so a template the frame
    // loads into it changes the driver's settings directly.
    kind = m_driver->getTemplateFileName();
    prototype = &m_driver->getDisplayTemplate();
}

void CxBrowserDisplayDriver::frameFavorites(int& mode, int& layout) {
    mode = 1;
    layout = 0;
}

void CxBrowserDisplayDriver::frameTStorage(bool& recording, bool& mapping, bool& selection, bool& edit) {
    recording = mapping = selection = edit = false;
}

bool CxBrowserDisplayDriver::helpSelected(CString& book, CString& topic) {
    book = L"RarureZadazo";
    topic = L"RarureZadazo.Display.General";
    return true;
}

void CxBrowserDisplayDriver::readTemplateData(bool) {}
void CxBrowserDisplayDriver::writeTemplateData(bool) {}

void CxBrowserDisplayDriver::closeDialog(bool ok) {
    modalExit(ok);
}

// The controls.

void CxBrowserDisplayDriver::fillPictureCombo(PictureCombo& box, const std::vector<CString>& texts) {
    // A combo may be attached to its control only once, as MFC does not allow subclassing through
    // an object that already has a window. A later call therefore just refills it.
    if (!box.combo.m_hWnd)
        box.combo.SubclassDlgItem(static_cast<UINT>(box.id), this);
    box.combo.ResetContent();
    box.combo.initImageList(ImageSize, ImageSize, 0, ImageGrowth);
    for (size_t i = 0; i < texts.size(); ++i) {
        // An item without a picture at its position is still inserted, with a null bitmap, so a
        // longer list of texts than pictures keeps all its items.
        CBitmap* bitmap = i < box.pictures.size() ? box.pictures[i]->getBitmap() : nullptr;
        // Inserting at position i keeps the item's index equal to the value stored in the
        // settings; sorting the items would break that link.
        box.combo.InsertString(static_cast<int>(i), texts[i], bitmap);
    }
}

void CxBrowserDisplayDriver::initDialog() {
    // This is a named object so that it lives until the function returns, across the icon and text
    // loads below.
    const VyResourceTool resources(CommonBaseResources);
    for (const IconButton& button : IconButtons)
        initButton(button.id, button.icon, resourceFileDllString(button.tip), 0, 0);
    std::vector<CString> groupNames;
    // The names come from the driver, asked for modes 0 to 2 in turn, so the position in the group
    // box is the groupMode value. The three pictures of that box follow the same order.
    for (int mode = 0; mode < 3; ++mode) {
        CString name;
        m_driver->getGroupModeName(mode, name);
        groupNames.push_back(name);
    }
    fillPictureCombo(m_boxes[ModeBox], {resourceFileDllString(TextId::DisplayStandard),
                                        resourceFileDllString(TextId::DisplayUserDefined)});
    fillPictureCombo(m_boxes[GroupBox], groupNames);
    fillPictureCombo(m_boxes[SortBox],
                     {resourceFileDllString(TextId::SortModeNone), resourceFileDllString(TextId::SortModeIncreasing),
                      resourceFileDllString(TextId::SortModeDecreasing)});
    // The texts are samples of the resulting order. Item 0 keeps a letter's entries together, A1
    // beside A2, while item 1 goes by number first, so A1 and B1 both come before 2.
    fillPictureCombo(m_boxes[CompareBox], {L"1,2,A1,A2,B1,B2", L"1,A1,B1,2,A2,B2"});
    for (const auto& [id, tip] : ToolTips)
        setToolTip(id, resourceFileDllString(tip));
}

void CxBrowserDisplayDriver::fillFieldList(int id, VyFieldEntry* first, const CString& remembered) {
    // The list is rebuilt from scratch, which drops the selection; that is why the remembered
    // label is selected again at the end.
    SendDlgItemMessage(id, LB_RESETCONTENT);
    for (VyFieldEntry* field = first; field; field = VyFieldEntry::cast(field->getNextElement())) {
        // Hidden fields stay in the driver's list and are merely left out of the box, so a
        // position in the box need not match a position in the list. The handlers look fields up
        // by label for that reason.
        if (!field->isHidden())
            addListString(id, field->getAccess(), -1);
    }
    if (!remembered.IsEmpty())
        setListSelectionString(id, remembered);
}

void CxBrowserDisplayDriver::fillFilterCombos() {
    const VyBrowserDisplayTemplate& settings = m_driver->getDisplayTemplate();
    CString preKind;
    // One call yields both kinds: the main filter's is returned and the pre filter's comes back
    // through the argument.
    const CString mainKind = m_driver->getFilterFileName(preKind);
    const std::pair<int, CString> combos[] = {{IDC_DISPLAY_MAIN_NAME, mainKind}, {IDC_DISPLAY_PRE_NAME, preKind}};
    for (const auto& [id, kind] : combos) {
        SendDlgItemMessage(id, CB_RESETCONTENT);
        for (const CString& name : filterTemplateNames(kind))
            SendDlgItemMessage(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
    }
    SendDlgItemMessage(IDC_DISPLAY_STANDARD, CB_RESETCONTENT);
    CString name;
    // The driver ends the loop by returning false. The position of a name is the index it was
    // asked with, and this index is what standardFilter stores.
    for (int index = 0; m_driver->getStandardFilter(index, name); ++index)
        SendDlgItemMessage(IDC_DISPLAY_STANDARD, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
    // The selections can be set only after the boxes are filled. The two filter templates are
    // found by name, since their positions shift as templates come and go, while the standard
    // filter is found by position.
    setComboSelectionString(IDC_DISPLAY_MAIN_NAME, settings.mainFilterName);
    setComboSelectionString(IDC_DISPLAY_PRE_NAME, settings.preFilterName);
    setComboSelection(IDC_DISPLAY_STANDARD, settings.standardFilter);
}

void CxBrowserDisplayDriver::updateDialog() {
    const VyBrowserDisplayTemplate& settings = m_driver->getDisplayTemplate();
    // The stored numbers are used directly as item positions, which holds as long as the boxes
    // were filled in the order of the values.
    setComboSelection(IDC_DISPLAY_MODE, settings.displayMode);
    setComboSelection(IDC_DISPLAY_GROUP, settings.groupMode);
    setComboSelection(IDC_DISPLAY_SORT, settings.sortMode);
    setComboSelection(IDC_DISPLAY_COMPARE, settings.compareOrder);

    fillFieldList(IDC_DISPLAY_AVAILABLE, m_driver->getFirstField(OfferedFields), m_availableLabel);
    fillFieldList(IDC_DISPLAY_SELECTED, m_driver->getFirstField(DisplayFields), m_selectedLabel);
    fillFilterCombos();
    for (const Flag& flag : Flags)
        setButton(flag.id, settings.*flag.member ? 1 : 0);

    // The pre filter counts only while the main filter is on, as in the driver's checkFilter. With
    // mainFilterOn false and preFilterOn true, the pre filter's box stays checked, but the box,
    // its name and its edit button are all disabled.
    const bool mainOn = settings.mainFilterOn;
    enableWindow(IDC_DISPLAY_EDIT_MAIN, mainOn);
    enableWindow(IDC_DISPLAY_PRE_ON, mainOn);
    enableWindow(IDC_DISPLAY_MAIN_NAME, mainOn);
    enableWindow(IDC_DISPLAY_EDIT_PRE, mainOn && settings.preFilterOn);
    enableWindow(IDC_DISPLAY_PRE_NAME, mainOn && settings.preFilterOn);
    // Mode 0 is the standard display, which makes no use of the field lists here, so they and
    // their buttons are disabled. Pre-sorting is the opposite case and is open in mode 0 alone.
    const bool userDefined = settings.displayMode != 0;
    for (const int id : {IDC_DISPLAY_AVAILABLE, IDC_DISPLAY_SELECTED, IDC_DISPLAY_ADD, IDC_DISPLAY_REMOVE,
                         IDC_DISPLAY_UP, IDC_DISPLAY_DOWN})
        enableWindow(id, userDefined);
    enableWindow(IDC_DISPLAY_PRE_SORT, !userDefined);

    // Both start at 0, so a driver that leaves them unset offers none of these controls.
    int sortOptions = 0, groupOptions = 0;
    m_driver->getDisplayOptions(sortOptions, groupOptions);
    // Options the driver does not offer are switched off on top of the rules above.
    const std::pair<bool, std::initializer_list<int>> offers[] = {
        {(sortOptions & SortOrderOption) != 0, {IDC_DISPLAY_SORT, IDC_DISPLAY_SORT_LABEL}},
        {(sortOptions & SortOnceOption) != 0, {IDC_DISPLAY_SHOW_ONCE, IDC_DISPLAY_NEW_PER_GROUP}},
        {(groupOptions & GroupDisplayOption) != 0, {IDC_DISPLAY_GROUP, IDC_DISPLAY_GROUP_LABEL}},
        {(groupOptions & GroupFolderOption) != 0, {IDC_DISPLAY_NO_EMPTY, IDC_DISPLAY_PRE_SORT}},
    };
    // This pass only disables, so it must come after the rules above, which would otherwise enable
    // the pre-sort box again. With sortOptions 1 and groupOptions 0, the sort box is left alone
    // while show-once, new-per-group, grouping, no-empty-folder and pre-sort are switched off.
    for (const auto& [offered, ids] : offers)
        if (!offered)
            for (const int id : ids)
                enableWindow(id, false);
}

void CxBrowserDisplayDriver::readOrderCombos() {
    VyBrowserDisplayTemplate& settings = m_driver->getDisplayTemplate();
    settings.sortMode = getComboSelection(IDC_DISPLAY_SORT);
    settings.compareOrder = getComboSelection(IDC_DISPLAY_COMPARE);
}

void CxBrowserDisplayDriver::getDialog() {
    // The mirror of updateDialog: a setting shown there has to be read here too, or a change made
    // in its control is lost at the next redraw.
    VyBrowserDisplayTemplate& settings = m_driver->getDisplayTemplate();
    settings.displayMode = getComboSelection(IDC_DISPLAY_MODE);
    settings.groupMode = getComboSelection(IDC_DISPLAY_GROUP);
    readOrderCombos();
    for (const Flag& flag : Flags)
        settings.*flag.member = getButton(flag.id);
    settings.mainFilterName = getComboSelectionString(IDC_DISPLAY_MAIN_NAME);
    settings.preFilterName = getComboSelectionString(IDC_DISPLAY_PRE_NAME);
    settings.standardFilter = getComboSelection(IDC_DISPLAY_STANDARD);
}

void CxBrowserDisplayDriver::refresh() {
    // This must precede updateDialog, which sets both boxes from the settings and would put back
    // their old values.
    readOrderCombos();
    updateDialog();
}

// The handlers.

void CxBrowserDisplayDriver::OnSelchangeAvailable() {
    // The label is stored before refresh empties the list. An empty selection keeps the earlier
    // label, so the add button still has a field to work on.
    if (const CString label = getListSelectionString(IDC_DISPLAY_AVAILABLE); !label.IsEmpty())
        m_availableLabel = label;
    refresh();
}

void CxBrowserDisplayDriver::OnSelchangeSelected() {
    if (const CString label = getListSelectionString(IDC_DISPLAY_SELECTED); !label.IsEmpty())
        m_selectedLabel = label;
    refresh();
}

void CxBrowserDisplayDriver::OnAdd() {
    // The remembered label may be out of date: once a field has moved, its label is no longer
    // found among the offered ones, so a second click ends here unless another offered field has
    // the same label.
    VyFieldEntry* field = m_availableLabel.IsEmpty() ? nullptr : m_driver->getField(OfferedFields, m_availableLabel);
    if (!field)
        return;
    // One and the same entry moves between the lists, so it is unlinked from the first before the
    // second takes ownership of it. It lands at the end of the display fields.
    m_driver->removeField(OfferedFields, field);
    m_driver->insertField(DisplayFields, field);
    refresh();
}

void CxBrowserDisplayDriver::OnRemove() {
    VyFieldEntry* field = m_selectedLabel.IsEmpty() ? nullptr : m_driver->getField(DisplayFields, m_selectedLabel);
    if (!field)
        return;
    // The reverse of OnAdd, with the same order of steps. The field goes to the end of the offered
    // list, not back to its former place.
    m_driver->removeField(DisplayFields, field);
    m_driver->insertField(OfferedFields, field);
    refresh();
}

void CxBrowserDisplayDriver::OnUp() {
    VyFieldEntry* field = m_selectedLabel.IsEmpty() ? nullptr : m_driver->getField(DisplayFields, m_selectedLabel);
    if (!field)
        return;
    // The entry moves within the settings' own list. Its label stays remembered, so refresh
    // selects it again and repeated clicks keep moving the same field.
    m_driver->getFieldList(DisplayFields)->moveUp(field);
    refresh();
}

void CxBrowserDisplayDriver::OnDown() {
    VyFieldEntry* field = m_selectedLabel.IsEmpty() ? nullptr : m_driver->getField(DisplayFields, m_selectedLabel);
    if (!field)
        return;
    m_driver->getFieldList(DisplayFields)->moveDown(field);
    refresh();
}

void CxBrowserDisplayDriver::OnEditMainFilter() {
    // Editing may add or delete templates, so the names are read again afterwards. The selections
    // are taken from the settings, and the other controls are not redrawn.
    m_driver->editMainDisplayFilter();
    fillFilterCombos();
}

void CxBrowserDisplayDriver::OnEditPreFilter() {
    m_driver->editPreDisplayFilter();
    fillFilterCombos();
}
