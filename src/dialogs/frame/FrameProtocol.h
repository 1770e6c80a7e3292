#pragma once
// The frame protocol, written once: what the frame dialog and the frame sheet do with the strip's commands, the
// user buttons, closing and their window messages, and what the pages of sheets and page trees do with parameters,
// hot-control requests and their frame's extensions. Each class keeps the handlers that its message map names and
// forwards them here.

#include "dialogs/CXDialog.h"
#include "dialogs/CXPropertyPage.h"
#include "dialogs/CXPropertySheet.h"
#include "dialogs/frame/CXFrameExtension.h"
#include "dialogs/frame/CXLogicalLinkExtension.h"
#include "dialogs/frame/VyHotControl.h"
#include "host/Nalu.h"
#include "host/services/Help.h"
#include "platform/gdi/CDC.h"

#include <type_traits>

/// A friend of the frame classes. `Frame` is `CXFrameDialog` or `CXFrameSheet`, or a class derived from one;
/// `Page` is `CXFramePage` or `CXFrameTreePage`, whose frame is answered by its `getFrame`.
class FrameProtocol {
public:
    /// The help command of the host's menus.
    static constexpr UINT HelpCommand = 0xE146;

    template <class Frame>
    static constexpr bool isSheet = std::is_base_of_v<CXPropertySheet, Frame>;

    /// Links both mixins to the frame's window and takes the host's current help topic.
    template <class Frame>
    static void linkMixins(Frame& frame) {
        frame.CXFrameExtension::linkTo(&frame);
        frame.CXLogicalLinkExtension::linkTo(&frame);
        frame.m_helpItem = RizuriDA::get_help_item();
    }

    /// One command of the strip or the favourites box. OK, Cancel, Update, Template, Factory and Clone do nothing
    /// while a parameter is being applied; Help, Bitmap, Rollover and the favourites always answer.
    template <class Frame>
    static void stripCommand(Frame& frame, int id) {
        switch (id) {
        case FrameHelpButton: RizuriDA::call_help(frame.m_helpItem); return;
        case FrameBitmapButton: frame.bitmapSelected(); return;
        case FrameRolloverButton: frame.rolloverSelected(); return;
        case FrameFavoritesCombo: frame.selectFavorite(); return;
        default: break;
        }
        if (frame.getReentranceBlocker())
            return;
        switch (id) {
        case FrameOkButton:
            if constexpr (!isSheet<Frame>)
                frame.closeSubs();
            frame.getDialog();
            frame.closeDialog(true);
            break;
        case FrameCancelButton: frame.closeDialog(false); break;
        case FrameUpdateButton: frame.updateSelected(); break;
        case FrameTemplateButton: frame.editTemplates(); break;
        case FrameFactoryButton: frame.resetToFactory(); break;
        case FrameCloneButton: frame.pickClone(); break;
        default: break;
        }
    }

    /// The frame's own part of command routing: the host's help command opens the help, and a click of a user
    /// button runs that button. True when the command is done with; false leaves it to the base class.
    template <class Frame>
    static bool command(Frame& frame, WPARAM wParam, LPARAM lParam) {
        if (frame.getReentranceBlocker())
            return false;
        const UINT id = LOWORD(wParam);
        if (id == HelpCommand)
            RizuriDA::call_help(frame.m_helpItem);
        if (lParam == 0 || HIWORD(wParam) != BN_CLICKED)
            return false;
        VyUserControl* control = frame.getUserControl(static_cast<int>(id), SearchById);
        if (!control)
            return false;
        frame.userControlSelected(control->index);
        if (control->callback)
            control->callback();
        return true;
    }

    /// The close box, like Enter and Escape, must not close a frame that is still applying a parameter.
    template <class Frame>
    static bool refusesClose(const Frame& frame, UINT sysCommand) {
        return (sysCommand & 0xFFF0) == SC_CLOSE && frame.getReentranceBlocker();
    }

    /// Closes as the frame was opened: the end-dialog callback's owner keeps the window, a modal frame ends its
    /// loop, a modeless one destroys its window and deletes itself. Cancel puts back what the user changed; a sheet
    /// whose dialog asked for it undoes the last creation instead. Nothing while a parameter is being applied.
    template <class Frame>
    static void closeDialog(Frame& frame, bool ok) {
        // Whatever asks for it, a frame that is still applying a parameter must not go away under it.
        if (frame.getReentranceBlocker())
            return;
        if (!ok) {
            if (isSheet<Frame> && frame.isCancelAction())
                frame.undoLastCreation();
            else if (frame.isDataChanged())
                frame.restoreInitialSettings();
        }
        if constexpr (isSheet<Frame>) {
            if (CXPropertyPage* page = frame.activeXPage())
                page->preKillActive();
        }
        frame.shutDownData(ok);
        if (frame.m_endDialogCallback) {
            frame.m_endDialogCallback(ok);
            return;
        }
        if (frame.isModal()) {
            frame.modalExit(ok);
            return;
        }
        frame.DestroyWindow();
        delete &frame;
    }

    /// A click into the frame shows it the link as the model holds it now.
    template <class Frame>
    static void activated(Frame& frame, UINT state) {
        if (state == WA_CLICKACTIVE)
            frame.refreshLinkFromModel();
    }

    /// The side panel's pictures.
    template <class Frame>
    static void paint(Frame& frame) {
        CPaintDC dc(&frame);
        frame.draw(dc);
    }

    /// The strip, the favourites list and the favourites row, once the dialog's own initialisation is done.
    template <class Frame>
    static void initStrip(Frame& frame) {
        frame.initBitmapExtensions();
        frame.fillFavoriteList();
        frame.updateFavoriteExtensions(true);
    }

    template <class Frame>
    static void destroy(Frame*& frame) {
        if (!frame)
            return;
        frame->close();
        frame->DestroyWindow();
        delete frame;
        frame = nullptr;
    }

    template <class Frame>
    static void close(Frame*& frame, RizuriDA::Nalu::DialogCloseAction action) {
        if (!frame)
            return;
        switch (action) {
        case RizuriDA::Nalu::CloseWithOk: frame->closeDialog(true); break;
        case RizuriDA::Nalu::CloseWithCancel: frame->closeDialog(false); break;
        case RizuriDA::Nalu::CloseAndDestroy: destroy(frame); break;
        default: break;
        }
    }

    /// Applies one parameter of a page through its frame's link under the frame's guard; a change marks the data
    /// changed and the connection as needing an update, and refreshes the frame. False without a frame or while
    /// the guard is on.
    template <class Frame>
    static bool applyPageParameter(Frame* frame, int id, double number, int value, const CString& text) {
        if (!frame || frame->getReentranceBlocker())
            return false;
        frame->setReentranceBlocker(true);
        const bool changed = frame->setParameters(id, number, value, text);
        frame->setReentranceBlocker(false);
        if (changed) {
            frame->setDataChanged(true);
            frame->updateDialogContent();
            frame->setConnectionNeedsUpdateFlag();
        }
        return changed;
    }

    template <class Frame>
    static bool applyAllParameters(Frame* frame) {
        return frame && frame->setAllParameter();
    }
    template <class Frame>
    static bool blockUpdateAction(const Frame* frame) {
        return frame && frame->getBlockUpdateAction();
    }
    template <class Frame>
    static void setBlockUpdateAction(Frame* frame, bool block) {
        if (frame)
            frame->setBlockUpdateAction(block);
    }

    /// The frame asks its strip again, then the page adds its pictures, then the frame renews its extensions.
    template <class Page>
    static void updatePageExtensions(Page& page) {
        auto* frame = page.getFrame();
        if (!frame)
            return;
        frame->getExtensionSelection();
        page.pageBitmaps();
        frame->updateExtensions();
    }

    /// A hot control got the focus: the page's action, then its frame's.
    template <class Page>
    static LRESULT pageUserMode(Page& page, WPARAM wParam, LPARAM lParam) {
        if (wParam == 0)
            return 0;
        page.pageAction(LOWORD(lParam), HIWORD(lParam));
        if (auto* frame = page.getFrame())
            frame->frameAction(LOWORD(lParam), HIWORD(lParam));
        return 0;
    }

    /// A distance or calculator request of a page's hot control, answered by its frame.
    template <class Page>
    static LRESULT pagePickEdit(Page& page, WPARAM wParam) {
        auto* frame = page.getFrame();
        if (!frame)
            return 0;
        return page.m_hotControls.pickEdit(wParam,
                                           {frame, frame->isModal(), [frame](bool visible) { frame->show(visible); }});
    }
};

// The message-map entries and handlers that the frame classes and pages share.

#define VY_FRAME_USER_EVENT_HANDLER(theClass, n, body)                                                                 \
    LRESULT theClass::OnUserEvent##n(WPARAM, LPARAM) {                                                                 \
        body;                                                                                                          \
        return 0;                                                                                                      \
    }

/// The ten user events' defaults, which do `body` and answer 0.
#define VY_FRAME_USER_EVENT_HANDLERS(theClass, body)                                                                   \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 1, body)                                                                     \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 2, body)                                                                     \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 3, body)                                                                     \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 4, body)                                                                     \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 5, body)                                                                     \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 6, body)                                                                     \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 7, body)                                                                     \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 8, body)                                                                     \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 9, body)                                                                     \
    VY_FRAME_USER_EVENT_HANDLER(theClass, 10, body)

/// WM_USER+201 to WM_USER+210.
#define VY_FRAME_USER_EVENT_MESSAGES(theClass)                                                                         \
    ON_MESSAGE(WM_USER + 201, &theClass::OnUserEvent1)                                                                 \
    ON_MESSAGE(WM_USER + 202, &theClass::OnUserEvent2)                                                                 \
    ON_MESSAGE(WM_USER + 203, &theClass::OnUserEvent3)                                                                 \
    ON_MESSAGE(WM_USER + 204, &theClass::OnUserEvent4)                                                                 \
    ON_MESSAGE(WM_USER + 205, &theClass::OnUserEvent5)                                                                 \
    ON_MESSAGE(WM_USER + 206, &theClass::OnUserEvent6)                                                                 \
    ON_MESSAGE(WM_USER + 207, &theClass::OnUserEvent7)                                                                 \
    ON_MESSAGE(WM_USER + 208, &theClass::OnUserEvent8)                                                                 \
    ON_MESSAGE(WM_USER + 209, &theClass::OnUserEvent9)                                                                 \
    ON_MESSAGE(WM_USER + 210, &theClass::OnUserEvent10)

/// The strip's commands, the user events and the window messages of a frame dialog or frame sheet.
#define VY_FRAME_MESSAGES(theClass)                                                                                    \
    ON_BN_CLICKED(FrameOkButton, &theClass::OnFrameOk)                                                                 \
    ON_BN_CLICKED(FrameCancelButton, &theClass::OnFrameCancel)                                                         \
    ON_BN_CLICKED(FrameHelpButton, &theClass::OnFrameHelp)                                                             \
    ON_BN_CLICKED(FrameTemplateButton, &theClass::OnFrameTemplate)                                                     \
    ON_BN_CLICKED(FrameCloneButton, &theClass::OnFrameClone)                                                           \
    ON_BN_CLICKED(FrameBitmapButton, &theClass::OnFrameBitmap)                                                         \
    ON_BN_CLICKED(FrameRolloverButton, &theClass::OnFrameRollover)                                                     \
    ON_BN_CLICKED(FrameUpdateButton, &theClass::OnFrameUpdate)                                                         \
    ON_BN_CLICKED(FrameFactoryButton, &theClass::OnFrameFactory)                                                       \
    ON_CBN_SELCHANGE(FrameFavoritesCombo, &theClass::OnFrameFavorite)                                                  \
    VY_FRAME_USER_EVENT_MESSAGES(theClass)                                                                             \
    ON_WM_SYSCOMMAND()                                                                                                 \
    ON_WM_ACTIVATE()                                                                                                   \
    ON_WM_TIMER()                                                                                                      \
    ON_WM_PAINT()                                                                                                      \
    ON_WM_LBUTTONDOWN()

/// The strip's handlers of a frame dialog or frame sheet, each forwarded to the protocol.
#define VY_FRAME_COMMAND_HANDLER(theClass, name, id)                                                                   \
    void theClass::name() {                                                                                            \
        FrameProtocol::stripCommand(*this, id);                                                                        \
    }
#define VY_FRAME_COMMAND_HANDLERS(theClass)                                                                            \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameOk, FrameOkButton)                                                       \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameCancel, FrameCancelButton)                                               \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameHelp, FrameHelpButton)                                                   \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameUpdate, FrameUpdateButton)                                               \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameTemplate, FrameTemplateButton)                                           \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameFactory, FrameFactoryButton)                                             \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameClone, FrameCloneButton)                                                 \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameBitmap, FrameBitmapButton)                                               \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameRollover, FrameRolloverButton)                                           \
    VY_FRAME_COMMAND_HANDLER(theClass, OnFrameFavorite, FrameFavoritesCombo)
