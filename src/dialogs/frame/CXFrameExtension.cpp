/*
 * Lays out and runs a strip of icon buttons for a dialog or property sheet, with standard and user
 * buttons on the left, bitmap, roll-up and update buttons on the right, and favourites and an info
 * line between them. initBitmapExtensions asks the frame what it wants, creates the buttons from
 * both ends and enlarges the window to fit. User buttons are registered beforehand and get their
 * windows there. m_addedHeight records the growth, which updateFavoriteExtensions later adjusts. A
 * timer feeds the roll-up logic, which shrinks the window when the cursor leaves it.
 */
#include "dialogs/frame/CXFrameExtension.h"

#include "base/VyResourceTool.h"
#include "dialogs/CXDialog.h"
#include "dialogs/CXPropertySheet.h"
#include "dialogs/DialogTools.h"
#include "dialogs/frame/CXFrameDialog.h"
#include "dialogs/frame/WindowConfiguration.h"
#include "host/services/Texts.h"
#include "host/services/Vy_Global.h"
#include "platform/core/ExtensionModule.h"

#include <cstdlib>

using namespace RizuriDA;

namespace {

/// Room between two buttons of the strip, and between the strip and what lies around it.
constexpr int Spacing = 5;

/// Icon resources of the strip.
enum FrameIcon : int {
    OkIcon = 3603,
    AlternativeOkIcon = 3527,
    CancelIcon = 3604,
    AlternativeCancelIcon = 3528,
    HelpIcon = 3605,
    TemplateIcon = 3768,
    FactoryIcon = 3645,
    CloneIcon = 3607,
    BitmapHiddenIcon = 3608,
    BitmapShownIcon = 3609,
    NoBitmapsHiddenIcon = 3612,
    NoBitmapsShownIcon = 3613,
    RolloverOffIcon = 3610,
    RolloverOnIcon = 3611,
    UpdateIcon = 3634,
};

/// Tooltips and labels of the strip, numbered texts of the application.
enum FrameText : int {
    OkTip = 7012,
    CancelTip = 2232,
    HelpTip = 2231,
    TemplateTip = 2033,
    CloneTip = 7016,
    BitmapHiddenTip = 7008,
    BitmapShownTip = 7009,
    RolloverOffTip = 7010,
    RolloverOnTip = 7011,
    UpdateTip = 7017,
    FactoryTip = 7018,
    FavoritesTip = 7019,
    FavoritesLabel = 2222,
    AllTemplatesLabel = 2223,
    NoFavorite = 3275,
};

// Without WS_VISIBLE a new button stays out of sight until ShowWindow, which is what lets
// createUserButton leave a hidden one hidden.
constexpr DWORD IconButtonStyle = WS_CHILD | WS_TABSTOP | BS_ICON | BS_PUSHBUTTON;

// Looks in the module that AfxGetResourceHandle names at the time of the call; the result is null
// when the id is not found there. Icons from LoadIconW are shared, so they must not be destroyed.
HICON libraryIcon(int id) {
    return LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
}

CString text(int id) {
    return resourceFileDllString(id);
}

CRect windowRect(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
}

} // namespace

CXFrameExtension::CXFrameExtension() : m_currentFavorite(text(NoFavorite)) {
    const VyResourceTool library(CommonBaseResources);
    const bool alternative = _VyGlobal->getUseAlternativeIcons();
    m_okIcon = libraryIcon(alternative ? AlternativeOkIcon : OkIcon);
    m_cancelIcon = libraryIcon(alternative ? AlternativeCancelIcon : CancelIcon);
    m_helpIcon = libraryIcon(HelpIcon);
    m_templateIcon = libraryIcon(TemplateIcon);
    m_factoryIcon = libraryIcon(FactoryIcon);
    m_cloneIcon = libraryIcon(CloneIcon);
    m_bitmapHiddenIcon = libraryIcon(BitmapHiddenIcon);
    m_bitmapShownIcon = libraryIcon(BitmapShownIcon);
    m_noBitmapsHiddenIcon = libraryIcon(NoBitmapsHiddenIcon);
    m_noBitmapsShownIcon = libraryIcon(NoBitmapsShownIcon);
    m_rolloverOffIcon = libraryIcon(RolloverOffIcon);
    m_rolloverOnIcon = libraryIcon(RolloverOnIcon);
    m_updateIcon = libraryIcon(UpdateIcon);
}

CXFrameExtension::~CXFrameExtension() {
    if (m_window && m_window->GetSafeHwnd())
        m_window->KillTimer(RollUpTimer);
    m_userControls.clear(true);
    m_panelBitmaps.clear(true);
}

// The frame's answers, with the defaults of a dialog that wants OK and Cancel and nothing else.

void CXFrameExtension::frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
                                    bool& update, bool& factory) {
    ok = cancel = true;
    help = templates = clone = rollover = update = factory = false;
}

void CXFrameExtension::frameTemplate(CString& templateName, Vy_TemplateEntry*& prototype) {
    templateName.Empty();
    prototype = nullptr;
}

void CXFrameExtension::frameAdditions(int& bitmapCount, bool& transparent, bool& framed, bool& bitmapsAlwaysShown,
                                      bool& rollover) {
    bitmapCount = 0;
    transparent = false;
    framed = true;
    bitmapsAlwaysShown = false;
    rollover = true;
}

void CXFrameExtension::frameInfo(int& infoLines) {
    infoLines = 0;
}

void CXFrameExtension::frameFavorites(int& mode, int& layout) {
    mode = m_prototype ? 1 : 0;
    layout = 0;
}

void CXFrameExtension::frameExtension(CRect&, CRect&) {}

void CXFrameExtension::frameAction(int, int) {}

void CXFrameExtension::frameUpdate(int& updateMode) {
    updateMode = 0;
}

void CXFrameExtension::frameTStorage(bool& recording, bool& mapping, bool& selection, bool& edit) {
    recording = mapping = selection = edit = false;
}

// getExtensionSelection passes its m_clone members straight in, so the default has to clear each
// of them; otherwise they would keep their former values.
void CXFrameExtension::cloneOptions(CString& pickPrompt, CString& selectionPrompt, bool& pickOne, bool& selectObjects,
                                    int& filter, CString& selectionText, Nalu::LogicalLink& firstLink,
                                    Nalu::LogicalLink& secondLink) {
    pickPrompt.Empty();
    selectionPrompt.Empty();
    pickOne = selectObjects = false;
    filter = 0;
    selectionText.Empty();
    firstLink = secondLink = Nalu::LogicalLink{};
}

bool CXFrameExtension::helpSelected(CString& file, CString& topic) {
    file.Empty();
    topic.Empty();
    return false;
}

bool CXFrameExtension::updateSelected() {
    return false;
}

bool CXFrameExtension::templateSelected(CString, Vy_TemplateEntry*) {
    return false;
}

bool CXFrameExtension::favoriteSelected(CString, CString, Vy_TemplateEntry*) {
    return false;
}

bool CXFrameExtension::factorySelected(CString, Vy_TemplateEntry*) {
    return false;
}

bool CXFrameExtension::cloneSelected(WBArray<VyCALDbObjectId>) {
    return false;
}

bool CXFrameExtension::cloneSelected(const VyCALDbObjectId&, Vy_LogicalLink*) {
    return false;
}

bool CXFrameExtension::userControlSelected(int) {
    return false;
}

// User buttons.

VyUserControl* CXFrameExtension::addUserButton(CString toolTip, int iconOn, int iconOff, int gap) {
    // The number of buttons so far gives both the index and the command id: the third button gets
    // index 2 and the id FirstUserButton + 2. A button equal to a registered one is refused with
    // null and freed again. No window is made here; initBitmapExtensions does that, so a button
    // has to be added before it runs.
    const int n = m_userControls.getElements();
    auto control = std::make_unique<VyUserControl>(FirstUserButton + n, toolTip, n, gap);
    if (m_userControls.hasEqualElement(control.get()))
        return nullptr;
    control->onIcon = DialogTools::loadIcon(iconOn);
    control->offIcon = DialogTools::loadIcon(iconOff);
    return m_userControls.append(std::move(control));
}

bool CXFrameExtension::addUserButton(int icon, const wchar_t* toolTip, VyUserControl::Callback callback, int state,
                                     int gap) {
    VyUserControl* control = addUserButton(CString(toolTip ? toolTip : L""), icon, icon, gap);
    if (!control)
        return false;
    control->callback = callback;
    control->hidden = state != UserButtonShown;
    return true;
}

// Changes the stored data and, if the button already has a window, that window too. Before
// creation the new values simply wait for createUserButton.
bool CXFrameExtension::setUserButton(int index, CString toolTip, int iconOn, int iconOff) {
    VyUserControl* control = getUserControl(index, SearchByIndex);
    if (!control)
        return false;
    control->toolTip = toolTip;
    control->onIcon = DialogTools::loadIcon(iconOn);
    control->offIcon = iconOff > 0 ? DialogTools::loadIcon(iconOff) : control->onIcon;
    if (control->button.GetSafeHwnd()) {
        control->button.SetIcon(control->currentIcon());
        this->toolTip(static_cast<unsigned>(control->commandId), control->toolTip);
    }
    return true;
}

// Visibility is kept apart from on and off: the latter swaps the icon and enables or disables the
// button. Either flag is stored even before the button has a window, and createUserButton applies
// it then. An unknown state changes nothing but still answers true; an unknown index gives false.
bool CXFrameExtension::setUserButtonState(int index, int state) {
    VyUserControl* control = getUserControl(index, SearchByIndex);
    if (!control)
        return false;
    const bool exists = control->button.GetSafeHwnd() != nullptr;
    switch (state) {
    case UserButtonShown:
    case UserButtonShow:
        control->hidden = false;
        if (exists)
            control->button.ShowWindow(SW_SHOW);
        break;
    case UserButtonHidden:
    case UserButtonHide:
        control->hidden = true;
        if (exists)
            control->button.ShowWindow(SW_HIDE);
        break;
    case UserButtonOn:
    case UserButtonOff:
        control->on = state == UserButtonOn;
        if (exists) {
            control->button.SetIcon(control->currentIcon());
            control->button.EnableWindow(control->on);
        }
        break;
    default: break;
    }
    return true;
}

VyUserControl* CXFrameExtension::getUserControl(int key, VySearchType type) const {
    for (VyUserControl* control : m_userControls.all<VyUserControl>()) {
        if ((type == SearchById ? control->commandId : control->index) == key)
            return control;
    }
    return nullptr;
}

VyUserControl* CXFrameExtension::getFirstUserControl() const {
    return VyUserControl::cast(m_userControls.getFirstElement());
}

void CXFrameExtension::clearUserControls() {
    m_userControls.clear(true);
}

void CXFrameExtension::activateRectWithoutBitmap(bool on) {
    m_rectWithoutBitmap = on;
    if (!on)
        return;
    CRect page;
    // Emptied first because the default frameExtension writes nothing, which would leave an old
    // rectangle in place. initBitmapExtensions takes the width as the right edge of the right
    // button group, so this function has to be called before it to have an effect.
    m_rectWithoutBitmapFrame.SetRectEmpty();
    frameExtension(m_rectWithoutBitmapFrame, page);
}

void CXFrameExtension::showTemplateButton(bool show) {
    if (m_templateButton.GetSafeHwnd())
        m_templateButton.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CXFrameExtension::showUpdateButton(bool show) {
    if (_VyGlobal->getBlockDynamicConnections() || !m_updateAllowed || !m_updateButton.GetSafeHwnd())
        return;
    m_updateButton.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CXFrameExtension::toolTip(unsigned id, const CString& tip) {
    if (auto* sheet = dynamicDowncast<CXPropertySheet>(m_window))
        sheet->setToolTip(static_cast<int>(id), tip);
    else if (auto* dialog = dynamicDowncast<CXDialog>(m_window))
        dialog->setToolTip(static_cast<int>(id), tip);
}

void CXFrameExtension::toolTip(bool enable) {
    if (auto* sheet = dynamicDowncast<CXPropertySheet>(m_window))
        sheet->enableToolTip(enable);
    else if (auto* dialog = dynamicDowncast<CXDialog>(m_window))
        dialog->enableToolTip(enable);
}

// The layout of the strip.

void CXFrameExtension::getExtensionSelection() {
    bool rollover = false;
    bool update = false;
    frameButtons(m_wantOk, m_wantCancel, m_wantHelp, m_wantTemplate, m_wantClone, rollover, update, m_wantFactory);
    frameAdditions(m_bitmapCount, m_transparent, m_framed, m_bitmapsAlwaysShown, m_rolloverEnabled);
    if (m_wantClone)
        cloneOptions(m_clone.pickPrompt, m_clone.selectionPrompt, m_clone.pickOne, m_clone.selectObjects,
                     m_clone.filter, m_clone.selectionText, m_clone.firstLink, m_clone.secondLink);
    // Two answers decide on the roll-up button: frameAdditions has filled m_rolloverEnabled, and
    // the value from frameButtons can only take it back. With the default answers, true and false,
    // the button is left out.
    if (!rollover)
        m_rolloverEnabled = false;
    if (!update)
        m_updateEnabled = false;
}

bool CXFrameExtension::createStripButton(CButton& button, int id, HICON icon, int toolTipText, const CRect& rect,
                                         DWORD style) {
    if (!button.Create(L"", style, rect, m_window, static_cast<UINT>(id)))
        return false;
    button.SetIcon(icon);
    toolTip(static_cast<unsigned>(id), text(toolTipText));
    button.ShowWindow(SW_SHOW);
    return true;
}

// A hidden button is created too and answers true, so it keeps its place in the strip and can be
// shown later without a new layout.
bool CXFrameExtension::createUserButton(VyUserControl& control, const CRect& rect) {
    if (!control.button.Create(L"", IconButtonStyle, rect, m_window, static_cast<UINT>(control.commandId)))
        return false;
    control.button.SetIcon(control.currentIcon());
    control.button.EnableWindow(control.on);
    if (!control.hidden)
        control.button.ShowWindow(SW_SHOW);
    toolTip(static_cast<unsigned>(control.commandId), control.toolTip);
    return true;
}

// The order matters: the frame's answers come first, then the left group, the right group, the
// favourites and info line in the room between them, and after these the new window height. Button
// positions are computed in screen coordinates and converted to client coordinates before
// creation. m_configuration is only read here, so it has to be filled beforehand for the roll-up
// and bitmap icons to match it.
void CXFrameExtension::initBitmapExtensions() {
    if (!m_window)
        return;
    const int w = m_buttonWidth;
    const int h = m_buttonHeight;
    getExtensionSelection();
    int updateMode = 0;
    frameUpdate(updateMode);

    m_toolTipsEnabled = !_VyGlobal->getDisableToolTips();
    m_hostRollOver = _VyGlobal->getRollOverDialogs();
    if (updateMode == 0)
        m_updateAllowed = _VyGlobal->getBlockDynamicConnections();
    toolTip(m_toolTipsEnabled);
    if (!m_hostRollOver)
        m_rolloverEnabled = false;
    if (!m_updateAllowed)
        m_updateEnabled = false;

    CRect window = windowRect(*m_window);
    CRect frame, page;
    frameExtension(frame, page);
    // Remembers the distance from the frame to the window's lower edge, so that the same margin
    // can be left below a strip added under the window.
    m_bottomMargin = window.bottom - frame.bottom;

    const bool bitmapButtonDue = !m_bitmapsAlwaysShown && m_bitmapCount > 0;
    const bool stripNeeded = m_wantOk || m_wantCancel || m_wantHelp || m_wantFactory || m_wantTemplate || m_wantClone ||
                             m_rolloverEnabled || m_updateEnabled || bitmapButtonDue ||
                             m_userControls.getElements() > 0;

    // With an alignment other than the two tested below, the row starts at the window's present
    // lower edge, outside it, and relies on the growth further down to bring it inside.
    int rowTop = window.bottom;
    if (m_buttonAlignment == AlignBelowFrame)
        rowTop = frame.bottom + Spacing;
    else if (m_buttonAlignment == AlignInsideBottom)
        rowTop = window.bottom - h - Spacing;

    // The left group.
    CRect b(frame.left, rowTop, frame.left + w, rowTop + h);
    m_window->ScreenToClient(b);
    const auto stepRight = [&](int by) {
        b.left += by;
        b.right = b.left + w;
    };
    // The gap follows a button when user buttons come first and precedes it otherwise. With a
    // width of 30 and a gap of 10, a button at 5 puts the next one at 5 + 30 + 5 + 10 = 50; in the
    // other order it moves to 15 itself, and the next one again starts at 50. If creation fails, a
    // gap already stepped over is taken back, so no hole remains.
    const auto placeUserButtons = [&] {
        for (VyUserControl* control : m_userControls.all<VyUserControl>()) {
            if (m_userButtonsFirst) {
                if (createUserButton(*control, b))
                    stepRight(w + Spacing + control->gap);
            } else {
                stepRight(control->gap);
                if (createUserButton(*control, b))
                    stepRight(w + Spacing);
                else
                    stepRight(-control->gap);
            }
        }
    };
    if (m_userButtonsFirst)
        placeUserButtons();
    const struct {
        bool wanted;
        CButton& button;
        int id;
        HICON icon;
        int tip;
    } left[] = {
        {m_wantOk, m_okButton, FrameOkButton, m_okIcon, OkTip},
        {m_wantCancel, m_cancelButton, FrameCancelButton, m_cancelIcon, CancelTip},
        {m_wantHelp, m_helpButton, FrameHelpButton, m_helpIcon, HelpTip},
        {m_wantFactory, m_factoryButton, FrameFactoryButton, m_factoryIcon, FactoryTip},
        {m_wantTemplate, m_templateButton, FrameTemplateButton, m_templateIcon, TemplateTip},
        {m_wantClone, m_cloneButton, FrameCloneButton, m_cloneIcon, CloneTip},
    };
    for (const auto& button : left) {
        if (!button.wanted)
            continue;
        // The default button is OK, or Cancel in a frame without OK; a frame with neither has none
        // among these.
        const bool isDefault = button.id == FrameOkButton || (button.id == FrameCancelButton && !m_wantOk);
        const DWORD style = (IconButtonStyle & ~BS_PUSHBUTTON) | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        if (createStripButton(button.button, button.id, button.icon, button.tip, b, style))
            stepRight(b.right - b.left + Spacing);
    }
    if (!m_userButtonsFirst)
        placeUserButtons();
    m_nextLeft = b;

    // The right group, from right to left.
    b = CRect(frame.right - w, rowTop, frame.right, rowTop + h);
    m_window->ScreenToClient(b);
    if (m_rectWithoutBitmap) {
        b.right = m_rectWithoutBitmapFrame.Width();
        b.left = b.right - w;
    }
    const auto stepLeft = [&] {
        b.right = b.left - Spacing;
        b.left = b.right - w;
    };
    const bool panelShown = m_configuration.bitmapPanelShown;
    if (bitmapButtonDue &&
        createStripButton(m_bitmapButton, FrameBitmapButton, panelShown ? m_bitmapShownIcon : m_bitmapHiddenIcon,
                          panelShown ? BitmapShownTip : BitmapHiddenTip, b, IconButtonStyle))
        stepLeft();
    const bool rolling = m_configuration.rollUpMode;
    if (m_rolloverEnabled &&
        createStripButton(m_rolloverButton, FrameRolloverButton, rolling ? m_rolloverOnIcon : m_rolloverOffIcon,
                          rolling ? RolloverOnTip : RolloverOffTip, b, IconButtonStyle))
        stepLeft();
    if (m_updateEnabled &&
        createStripButton(m_updateButton, FrameUpdateButton, m_updateIcon, UpdateTip, b, IconButtonStyle))
        stepLeft();
    m_nextRight = b;

    const CRect space(m_nextLeft.left, m_nextLeft.top, m_nextRight.right, m_nextLeft.bottom);
    if (m_favoriteMode >= 1)
        placeFavoriteRow(frame, space);
    if (m_infoLines >= 1 && space.Width() >= 4 * w)
        placeInfoLine(space);

    if (stripNeeded) {
        // Take a window ending at 400, a frame ending at 387, buttons 30 high and no favourites
        // row. Below the window the margin is 13 and the growth 30 + 13 + 5 = 48, so the buttons
        // lie from 400 to 430 and the window ends at 448. With the other alignments the growth is
        // 5 + 5 = 10.
        int extra = m_favoriteRowHeight + Spacing;
        if (m_buttonAlignment == AlignBelowWindow)
            extra = m_favoriteRowHeight + h + m_bottomMargin;
        window.bottom += extra;
        m_addedHeight += extra;
        if (extra > 0) {
            window.bottom += Spacing;
            m_addedHeight += Spacing;
        }
    }
    m_window->MoveWindow(window, true);

    frameBitmaps();
    createBitmaps();
    if (m_rolloverEnabled && m_configuration.rollUpMode)
        m_window->SetTimer(RollUpTimer, RollUpCheckMilliseconds);
}

void CXFrameExtension::placeFavoriteRow(const CRect& frame, const CRect& space) {
    const int w = m_buttonWidth;
    LOGFONTW font{};
    CFont* windowFont = m_window->GetFont();
    if (windowFont)
        windowFont->GetLogFont(&font);
    // lfHeight is negative when it gives the character height, so the sign is dropped.
    const int fh = std::abs(static_cast<int>(font.lfHeight));
    // Layout 1 forces a row of its own, and layout 0 takes one when the room is narrower than four
    // buttons: with 30 pixel buttons, 119 pixels lead to a second row and 120 do not. Other
    // layouts share the row.
    const bool secondRow = m_favoriteLayout == 1 || (m_favoriteLayout == 0 && space.Width() < 4 * w);
    CRect label, combo;
    if (secondRow) {
        m_favoriteRowHeight = space.Height() + Spacing;
        CRect client = frame;
        m_window->ScreenToClient(client);
        label = CRect(client.left, space.top + 2, client.left + 2 * w + 10, space.top + 4 + fh);
        // The rectangle of a drop-down combo box includes its opened list, hence the extra height:
        // a row from 40 to 70 gives a rectangle from 40 to 130.
        combo = CRect(client.left + 2 * w + 10, space.top, client.right, space.bottom + 2 * space.Height());
    } else {
        label = CRect(space.left, space.top - 6, space.right, space.top - 4 + fh);
        combo = CRect(space.left, space.bottom - 22, space.right, space.bottom + 10 + 2 * space.Height());
    }
    if (!m_favoriteCombo.Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, combo, m_window,
                                FrameFavoritesCombo))
        return;
    m_favoriteCombo.SetFont(windowFont);
    toolTip(static_cast<unsigned>(FrameFavoritesCombo), text(FavoritesTip));
    m_favoriteCombo.ShowWindow(SW_SHOW);
    if (m_favoriteLabel.Create(text(m_favoriteMode == 2 ? AllTemplatesLabel : FavoritesLabel),
                               WS_CHILD | SS_LEFTNOWORDWRAP, label, m_window)) {
        m_favoriteLabel.SetFont(windowFont);
        m_favoriteLabel.ShowWindow(SW_SHOW);
    }
    // The favourites already stand where the buttons were, so they are left out of the move that
    // makes room for them.
    if (secondRow)
        moveButtons(0, m_favoriteRowHeight, false);
}

void CXFrameExtension::placeInfoLine(CRect space) {
    space.right -= 6;
    if (m_infoText.Create(L"", WS_CHILD | SS_CENTER | SS_CENTERIMAGE, space, m_window, FrameInfoText)) {
        m_infoText.SetFont(m_window->GetFont());
        m_infoText.ShowWindow(SW_SHOW);
    }
    // The frame has no WS_VISIBLE and stays hidden until showInfoText gets a text that is not
    // empty.
    m_infoFrame.Create(L"", WS_CHILD | SS_BLACKFRAME, space, m_window, FrameInfoFrame);
}

// The normal position of a child window is in its parent's client coordinates, so the offset needs
// no conversion. A control without a window is passed over, which lets moveButtons list buttons
// that were perhaps not created.
void CXFrameExtension::moveControl(CWnd& control, int dx, int dy) {
    if (!control.GetSafeHwnd())
        return;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    control.GetWindowPlacement(&placement);
    OffsetRect(&placement.rcNormalPosition, dx, dy);
    control.SetWindowPlacement(&placement);
}

void CXFrameExtension::moveButtons(int dx, int dy, bool withFavorites) {
    const std::pair<bool, CButton*> buttons[] = {
        {m_wantOk, &m_okButton},           {m_wantCancel, &m_cancelButton},     {m_wantHelp, &m_helpButton},
        {m_wantFactory, &m_factoryButton}, {m_wantTemplate, &m_templateButton}, {m_wantClone, &m_cloneButton},
        {true, &m_bitmapButton},           {true, &m_rolloverButton},           {true, &m_updateButton},
    };
    for (const auto& [wanted, button] : buttons) {
        if (wanted)
            moveControl(*button, dx, dy);
    }
    if (withFavorites) {
        moveControl(m_favoriteCombo, dx, dy);
        moveControl(m_favoriteLabel, dx, dy);
    }
    for (VyUserControl* control : m_userControls.all<VyUserControl>())
        moveControl(control->button, dx, dy);
    m_nextLeft.OffsetRect(dx, dy);
    m_nextRight.OffsetRect(dx, dy);
}

// Takes the favourites away when the list is empty and brings them back when it is not, moving the
// buttons and the lower window edge along. With a row height of 35, an emptied list lifts the
// buttons by 35 and takes 35 from the window and from m_addedHeight. On the initial call
// placeFavoriteRow has already made the room, so a filled list adds nothing.
void CXFrameExtension::updateFavoriteExtensions(bool initial) {
    if (!m_window || m_favoriteMode < 1 || !m_favoriteCombo.GetSafeHwnd())
        return;
    CRect window = windowRect(*m_window);
    if (m_favoriteListEmpty) {
        // WS_VISIBLE is the combo box's own flag and stays set while the dialog is hidden. Testing
        // it keeps a repeated later call from moving the buttons twice.
        if (initial || (m_favoriteCombo.GetStyle() & WS_VISIBLE)) {
            m_favoriteCombo.ShowWindow(SW_HIDE);
            m_favoriteLabel.ShowWindow(SW_HIDE);
            moveButtons(0, -m_favoriteRowHeight, false);
            window.bottom -= m_favoriteRowHeight;
            m_addedHeight -= m_favoriteRowHeight;
        }
    } else if (initial || !(m_favoriteCombo.GetStyle() & WS_VISIBLE)) {
        m_favoriteCombo.ShowWindow(SW_SHOW);
        m_favoriteLabel.ShowWindow(SW_SHOW);
        if (!initial) {
            moveButtons(0, m_favoriteRowHeight, false);
            window.bottom += m_favoriteRowHeight;
            m_addedHeight += m_favoriteRowHeight;
        }
    }
    m_window->MoveWindow(window, true);
}

void CXFrameExtension::showInfoText(CString info, unsigned long) {
    if (m_infoLines < 1 || !m_window || !m_infoText.GetSafeHwnd())
        return;
    m_infoText.SetWindowText(info);
    if (!m_infoFrame.GetSafeHwnd())
        return;
    // A frame dialog shows and hides its controls through `showWindow`, which also holds the roll-up back.
    if (auto* dialog = dynamicDowncast<CXFrameDialog>(m_window))
        dialog->showWindow(FrameInfoFrame, !info.IsEmpty());
    else
        m_infoFrame.ShowWindow(info.IsEmpty() ? SW_HIDE : SW_SHOW);
}

// Roll-up.

void CXFrameExtension::onRollUpTimer() {
    // The cursor is polled because, without mouse capture, a window gets no mouse moves once the
    // cursor has left it. GetCursorPos gives screen coordinates, in which mouseMoved compares.
    POINT cursor;
    if (GetCursorPos(&cursor) && !m_rollUpCheckSuspended)
        mouseMoved(cursor);
}

// m_mouseState is 1 with the cursor inside, 2 with it outside, and 0 as long as no check has
// placed it; m_rollState is 1 at full size and 2 when rolled up. Rolling happens on a change of
// side only: a window that opens away from the cursor goes from 0 to 2 and keeps its size until
// the cursor has entered and left it.
void CXFrameExtension::mouseMoved(CPoint point) {
    if (!m_window)
        return;
    const bool inside = windowRect(*m_window).PtInRect(point);
    if (inside) {
        if (m_mouseState == 2 && m_rollState == 2)
            rollOut();
        m_mouseState = 1;
        m_rollInBlocked = false;
        return;
    }
    if (m_mouseState == 1) {
        if (m_rollState == 1)
            rollIn();
        // Set even if rollIn refused, so a blocked roll-up is not tried again until the cursor has
        // come back and left once more.
        m_mouseState = 2;
    } else if (m_mouseState == 0) {
        m_mouseState = 2;
    }
}

void CXFrameExtension::rollIn() {
    if (!m_window || m_rollInBlocked || !m_rolloverEnabled || !m_configuration.rollUpMode)
        return;
    CRect client;
    m_window->GetClientRect(client);
    // So small a client area counts as rolled up already; going on would store the small size as
    // the full one.
    if (client.Height() <= 2)
        return;
    const CRect window = windowRect(*m_window);
    m_unrolledRect = window;
    // What remains is the border and title bar, two pixels of client height and the width less
    // half the client width. A window of 400 by 330 with a client area of 384 by 300 becomes 400 -
    // 192 = 208 wide and 330 - 300 + 2 = 32 high.
    m_window->MoveWindow(
        CRect(window.left, window.top, window.right - client.Width() / 2, window.bottom - client.Height() + 2), true);
    m_rollState = 2;
}

void CXFrameExtension::rollOut() {
    if (!m_window)
        return;
    const CRect window = windowRect(*m_window);
    // Only the size comes from the stored rectangle. The corner is the present one, so a window
    // dragged while rolled up opens where it now lies.
    m_window->MoveWindow(CRect(window.TopLeft(), m_unrolledRect.Size()), true);
    m_rollState = 1;
}

void CXFrameExtension::showAll(bool show) {
    // Showing does not lift the block; mouseMoved does, once the cursor is inside the window.
    if (!show)
        m_rollInBlocked = true;
}

// Answers true when the mode was on and is now off, and false when it has just been switched on or
// there is no window. The timer is stopped and started with the mode, so no cursor checks run
// while it is off.
bool CXFrameExtension::rolloverSelected() {
    if (!m_window)
        return false;
    if (m_configuration.rollUpMode) {
        m_window->KillTimer(RollUpTimer);
        if (m_rolloverButton.GetSafeHwnd())
            m_rolloverButton.SetIcon(m_rolloverOffIcon);
        toolTip(static_cast<unsigned>(FrameRolloverButton), text(RolloverOffTip));
        m_configuration.rollUpMode = false;
        return true;
    }
    if (m_rolloverButton.GetSafeHwnd())
        m_rolloverButton.SetIcon(m_rolloverOnIcon);
    toolTip(static_cast<unsigned>(FrameRolloverButton), text(RolloverOnTip));
    m_configuration.rollUpMode = true;
    m_window->SetTimer(RollUpTimer, RollUpCheckMilliseconds);
    return false;
}
