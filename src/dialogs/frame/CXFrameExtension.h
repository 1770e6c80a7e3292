#pragma once

#include "base/Export.h"
#include "dialogs/frame/VyFrameExtensionTemplate.h"
#include "dialogs/frame/VyUserControl.h"
#include "host/Nalu.h"
#include "host/drawing/VyCALDbObjectId.h"
#include "host/list/VyList.h"
#include "host/list/WBArray.h"
#include "host/model/Vy_LogicalLink.h"
#include "platform/gdi/Geometry.h"
#include "platform/windows/Controls.h"

class CPaintDC;
class VyBitmapControl;
class VyMonitorControl;
class Vy_TemplateEntry;
namespace RizuriDA {
class Vy_Geo;
}

/// Command ids of the strip, children of the frame's window.
enum FrameControlId : int {
    FrameOkButton = 1025,
    FrameCancelButton = 1026,
    FrameHelpButton = 1027,
    FrameTemplateButton = 1028,
    FrameCloneButton = 1029,
    FrameBitmapButton = 1030,
    FrameRolloverButton = 1031,
    FrameUpdateButton = 1032,
    FrameFactoryButton = 1033,
    FrameFavoritesCombo = 1034,
    FrameInfoText = 1035,
    FrameInfoFrame = 1036,
    FirstPanelBitmap = 1044,
    FirstUserButton = 1054,
};

/// The states that `setUserButtonState` knows.
enum UserButtonState : int {
    UserButtonHidden = 0,
    UserButtonShown = 5,
    UserButtonShow = 1114,
    UserButtonHide = 1115,
    UserButtonOn = 1116,
    UserButtonOff = 1117,
};

/// What turns a dialog or a property sheet into a frame: the strip of icon buttons below it, the favourites row, an
/// info line, the roll-up, the window configuration and the side panel. It has no window of its own; it creates its
/// controls in the window it is linked to.
///
/// A frame configures it by overriding the `frame*` queries and learns of the user's actions through the
/// `*Selected` callbacks, which answer true when the frame has dealt with the action.
class VY_API CXFrameExtension {
public:
    enum ButtonAlignment : int { AlignBelowWindow = 0, AlignBelowFrame = 1, AlignInsideBottom = 2 };
    /// The timer of the roll-up check, a timer of the linked window.
    enum : UINT_PTR { RollUpTimer = 1 };
    enum : UINT { RollUpCheckMilliseconds = 1500 };

    CXFrameExtension();
    /// Stops the roll-up timer of the linked window.
    virtual ~CXFrameExtension();
    CXFrameExtension(const CXFrameExtension&) = delete;
    CXFrameExtension& operator=(const CXFrameExtension&) = delete;

    // What a frame answers, asked by the layout or before the window is created.
    virtual void frameButtons(bool& ok, bool& cancel, bool& help, bool& templates, bool& clone, bool& rollover,
                              bool& update, bool& factory);
    virtual void frameTemplate(CString& templateName, Vy_TemplateEntry*& prototype);
    virtual void frameAdditions(int& bitmapCount, bool& transparent, bool& framed, bool& bitmapsAlwaysShown,
                                bool& rollover);
    virtual void frameBitmaps();
    virtual void frameInfo(int& infoLines);
    virtual void frameFavorites(int& mode, int& layout);
    /// Asks the registered calculator; false without one.
    virtual bool frameCalculator(int x, int y, double& value);
    /// Has the user pick two points and answers their distance, in the plane when `planar`.
    virtual bool frameDistance(double& value, bool planar);
    /// The rectangle below which the strip lies and that of the active page, in screen coordinates.
    virtual void frameExtension(CRect& frame, CRect& page);
    virtual void frameAction(int first, int second);
    virtual void frameUpdate(int& updateMode);
    virtual void frameTStorage(bool& recording, bool& mapping, bool& selection, bool& edit);
    virtual void cloneOptions(CString& pickPrompt, CString& selectionPrompt, bool& pickOne, bool& selectObjects,
                              int& filter, CString& selectionText, RizuriDA::Nalu::LogicalLink& firstLink,
                              RizuriDA::Nalu::LogicalLink& secondLink);
    virtual void monitorSelected(int monitor, int x, int y);
    virtual void monitorUpdate();
    virtual bool helpSelected(CString& file, CString& topic);
    virtual bool updateSelected();
    virtual bool templateSelected(CString templateName, Vy_TemplateEntry* prototype);
    virtual bool favoriteSelected(CString templateName, CString favorite, Vy_TemplateEntry* prototype);
    virtual bool factorySelected(CString templateName, Vy_TemplateEntry* prototype);
    virtual bool cloneSelected(RizuriDA::WBArray<RizuriDA::VyCALDbObjectId> ids);
    virtual bool cloneSelected(const RizuriDA::VyCALDbObjectId& id, RizuriDA::Vy_LogicalLink* link);
    virtual bool bitmapSelected();
    /// Switches the roll-up mode; true when it was switched off.
    virtual bool rolloverSelected();
    virtual bool userControlSelected(int index);
    virtual void mouseSelected(CPoint point);
    /// The roll-up check, with the cursor in screen coordinates.
    virtual void mouseMoved(CPoint point);

    /// Command id 1054 + n; null when an equal button is listed already.
    VyUserControl* addUserButton(CString toolTip, int iconOn, int iconOff, int gap);
    /// Visible when state is 5.
    bool addUserButton(int icon, const wchar_t* toolTip, VyUserControl::Callback callback, int state, int gap);
    /// An iconOff of 0 or less takes iconOn.
    bool setUserButton(int index, CString toolTip, int iconOn, int iconOff);
    bool setUserButtonState(int index, int state);
    VyUserControl* getUserControl(int key, VySearchType type) const;
    void clearUserControls();
    void setUserButtonsFirst(bool first) { m_userButtonsFirst = first; }
    void setButtonAlignment(ButtonAlignment alignment) { m_buttonAlignment = alignment; }
    void activateRectWithoutBitmap(bool on);
    void showInfoText(CString text, unsigned long colour);
    void showTemplateButton(bool show);
    void showUpdateButton(bool show);
    /// Asks the frame which buttons and additions it wants.
    void getExtensionSelection();

    // The side panel. The add forms append a picture and build no window; the show forms make it the only one and
    // build the panel. Each answers or uses the picture's index.
    int addFullSizedBitmap(CString file, double ratio);
    int addXSizedBitmap(CString file, int width, double ratio);
    int addYSizedBitmap(CString file, int height, double ratio);
    int addXYSizedBitmap(CString file, int width, int height);
    void showFullSizedBitmap(CString file, double ratio);
    void showXSizedBitmap(CString file, int width, double ratio);
    void showYSizedBitmap(CString file, int height, double ratio);
    void showXYSizedBitmap(CString file, int width, int height);
    void showFullSizedDwgPreviewBitmap(CString file, double ratio);
    /// Puts another picture into the place of a built one.
    void changeBitmap(int index, CString file);
    void clearBitmaps();
    void showBitmaps();
    VyBitmapControl* getBitmapControl(int index) const;
    VyMonitorControl* getMonitorControl(int index) const;
    /// Fills the monitor from the geometry, one object to a colour, and moves the geometry's centre to the origin.
    void drawGeo(RizuriDA::Vy_Geo* geometry, VyMonitorControl* monitor);

    VyFrameExtensionTemplate& configuration() { return m_configuration; }
    const CString& getTemplateName() const { return m_templateName; }
    Vy_TemplateEntry* getTemplatePrototype() const { return m_prototype; }
    const CString& getCurrentFavorite() const { return m_currentFavorite; }
    bool isFavoriteListEmpty() const { return m_favoriteListEmpty; }
    int getRollState() const { return m_rollState; }
    int getFavoriteRowHeight() const { return m_favoriteRowHeight; }

protected:
    void linkTo(CWnd* window) { m_window = window; }
    CWnd* linkedWindow() const { return m_window; }
    /// Asks the frame for its template, favourites, storage and info lines, then loads the configuration.
    void askBeforeCreation();
    void loadConfiguration();
    /// Keeps where the window is now, without what the strip and the favourites row added to it.
    void saveConfiguration();
    /// Puts the window where the configuration says.
    void placeWindow();

    void initBitmapExtensions();
    void updateFavoriteExtensions(bool initial);
    void moveButtons(int dx, int dy, bool withFavorites);
    void getNextLeftButtonPosition(CRect& rect) const { rect = m_nextLeft; }
    void getNextRightButtonPosition(CRect& rect) const { rect = m_nextRight; }
    void setNextLeftButtonPosition(const CRect& rect) { m_nextLeft = rect; }
    void setNextRightButtonPosition(const CRect& rect) { m_nextRight = rect; }
    void rollIn();
    void rollOut();
    /// False keeps the frame from rolling in until the mouse is next inside it.
    void showAll(bool show);
    void toolTip(unsigned id, const CString& text);
    void toolTip(bool enable);
    VyUserControl* getFirstUserControl() const;
    /// The timer of the linked window: runs the roll-up check.
    void onRollUpTimer();

    void createBitmaps();
    void destroyBitmaps();
    void draw(CPaintDC& dc);
    VyBitmapControl* getFirstBitmapControl() const;
    /// The Bitmap button's icon, after the pictures changed.
    void updateBitmapExtensions();

    // Favourites and templates.
    void fillFavoriteList();
    /// Loads the chosen favourite; true when a template was applied.
    bool loadFavorite();
    /// Runs the template manager; true when a template was applied.
    bool manageTemplates();
    void restoreFactory();
    /// Has the user pick the objects to clone from; the frame is hidden meanwhile.
    void pickClone();

    // What the frame answers for the favourites, templates and clone.
    virtual bool applyAllParameters() = 0;
    virtual void readTemplate() = 0;
    virtual void writeTemplate() = 0;
    virtual void afterTemplateEdit() = 0;
    virtual void refreshDialog() = 0;
    virtual void showFrame(bool visible) = 0;

    CWnd* m_window = nullptr;
    CButton m_okButton, m_cancelButton, m_helpButton, m_templateButton, m_factoryButton, m_cloneButton;
    CButton m_bitmapButton, m_rolloverButton, m_updateButton;
    HICON m_okIcon, m_cancelIcon, m_helpIcon, m_templateIcon, m_factoryIcon, m_cloneIcon;
    HICON m_bitmapHiddenIcon, m_bitmapShownIcon, m_noBitmapsHiddenIcon, m_noBitmapsShownIcon;
    HICON m_rolloverOffIcon, m_rolloverOnIcon, m_updateIcon;
    bool m_wantOk = true, m_wantCancel = true, m_wantHelp = true;
    bool m_wantFactory = false, m_wantTemplate = false, m_wantClone = false;
    bool m_rectWithoutBitmap = false;
    CRect m_rectWithoutBitmapFrame;
    CComboBox m_favoriteCombo;
    CStatic m_favoriteLabel, m_infoText, m_infoFrame;
    VyFrameExtensionTemplate m_configuration;
    CString m_templateName;
    Vy_TemplateEntry* m_prototype = nullptr;
    int m_infoLines = 0;
    int m_favoriteMode = 0;
    int m_favoriteLayout = 0;
    CString m_currentFavorite;
    bool m_favoriteListEmpty = true;
    bool m_storageRecording = false, m_storageMapping = false, m_storageSelection = false, m_storageEdit = false;
    int m_bitmapCount = 0;
    bool m_transparent = false;
    bool m_framed = true;
    RizuriDA::VyList m_panelBitmaps;
    RizuriDA::VyList m_userControls;
    bool m_bitmapsAlwaysShown = false;
    bool m_rolloverEnabled = true;
    bool m_updateEnabled = true;
    bool m_rollInBlocked = false;
    bool m_rollUpCheckSuspended = false;
    bool m_toolTipsEnabled = false;
    bool m_hostRollOver = false;
    bool m_updateAllowed = true;
    bool m_userButtonsFirst = false;
    struct CloneOptions {
        CString pickPrompt, selectionPrompt;
        bool pickOne = false, selectObjects = false;
        int filter = 0;
        CString selectionText;
        RizuriDA::Nalu::LogicalLink firstLink{}, secondLink{};
    } m_clone;
    CRect m_unrolledRect;
    int m_panelWidth = 0;
    int m_bottomMargin = 0;
    int m_mouseState = 0;
    int m_rollState = 1;
    int m_buttonWidth = 32;
    int m_buttonHeight = 32;
    int m_favoriteRowHeight = 0;
    CRect m_nextRight, m_nextLeft;
    ButtonAlignment m_buttonAlignment = AlignBelowWindow;
    /// How much the strip and the favourites row made the window taller than its own layout.
    int m_addedHeight = 0;

private:
    int addBitmap(const CString& file, int width, int height, double ratio);
    void showBitmap(const CString& file, int width, int height, double ratio, const wchar_t* format);
    bool createStripButton(CButton& button, int id, HICON icon, int toolTipText, const CRect& rect, DWORD style);
    bool createUserButton(VyUserControl& control, const CRect& rect);
    void placeFavoriteRow(const CRect& frame, const CRect& space);
    void placeInfoLine(CRect space);
    void moveControl(CWnd& control, int dx, int dy);
};
