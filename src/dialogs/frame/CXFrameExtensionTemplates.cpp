// The frame's window configuration, favourites, templates, factory settings and clone.

#include "dialogs/frame/CXFrameExtension.h"
#include "dialogs/frame/WindowConfiguration.h"
#include "host/drawing/VyCALDbObject.h"
#include "host/kernel/VyCAL_UserInput.h"
#include "host/model/Vy_Object.h"
#include "host/services/Texts.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

#include <memory>

using namespace RizuriDA;

namespace {

// `NoFavoriteText` is the text of the entry at index 0 of the favourites list; `TranslationMode`
// goes unchanged into both pick calls of pickClone.
enum : int { NoFavoriteText = 3275, TranslationMode = 1 };

CRect windowRect(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
}

/// Walks the links of `volumeId` while `found` is empty; `visit` answers a link copy to keep, or null.
template <class Visit>
void walkLinks(VyCALDbObjectId volumeId, std::unique_ptr<Vy_LogicalLink>& found, Visit visit) {
    // The null test below is the check of the opening: an id that does not give a Vy_Volume for
    // reading ends the walk with `found` untouched.
    Vy_Volume* volume = nullptr;
    const VyOpenObject<Vy_Volume> opened(volume, volumeId, kForRead);
    if (!volume)
        return;
    // The visitor reports a hit by filling `found`, which is tested before each link. Nested walks
    // that share one `found` therefore both stop at the first hit.
    for (int i = 0; i < volume->getLogicalLinkCount() && !found; ++i) {
        if (const Vy_LogicalLink* link = volume->getLogicalLink(i, kForRead))
            visit(*link);
    }
}

} // namespace

// Runs before the window exists. The template name has to be asked before loadConfiguration, which
// looks the configuration up under that name.
void CXFrameExtension::askBeforeCreation() {
    frameTemplate(m_templateName, m_prototype);
    frameFavorites(m_favoriteMode, m_favoriteLayout);
    frameTStorage(m_storageRecording, m_storageMapping, m_storageSelection, m_storageEdit);
    frameInfo(m_infoLines);
    loadConfiguration();
}

void CXFrameExtension::loadConfiguration() {
    loadWindowConfiguration(m_configuration, m_templateName);
}

// Needs a window that still has its handle, so it has to run before the window is destroyed;
// without one the stored configuration stays as it was.
void CXFrameExtension::saveConfiguration() {
    if (!m_window || !m_window->GetSafeHwnd())
        return;
    // The place is always where the window is now. A frame that restores its size keeps its full size, also when
    // it is rolled in, without what the strip, the favourites row and the panel add at every opening, so that it
    // opens as large as it was; every other frame keeps its window rectangle as it is.
    const CRect current = windowRect(*m_window);
    CRect saved = current;
    if (m_configuration.restoreSize) {
        // In roll state 2 the full size comes from `m_unrolledRect`. Example: a window at (100,
        // 50) of 800 x 600, with a shown panel of 200 and an added height of 60, is saved with
        // right 100 + 800 - 200 = 700 and bottom 50 + 600 - 60 = 590.
        const CSize full = m_rollState == 2 ? m_unrolledRect.Size() : current.Size();
        saved.right = current.left + full.cx - (m_configuration.bitmapPanelShown ? m_panelWidth : 0);
        saved.bottom = current.top + full.cy - m_addedHeight;
    }
    m_configuration.top = saved.top;
    m_configuration.left = saved.left;
    m_configuration.bottom = saved.bottom;
    m_configuration.right = saved.right;
    saveWindowConfiguration(m_configuration, m_templateName);
}

void CXFrameExtension::placeWindow() {
    if (!m_window)
        return;
    m_window->MoveWindow(restoredPlacement(m_configuration, windowRect(*m_window)), true);
}

void CXFrameExtension::fillFavoriteList() {
    CStringList names;
    // With favourites off or no prototype the names stay empty, and the list then holds just the
    // "no favourite" entry.
    if (m_favoriteMode > 0 && m_prototype) {
        Vy_TreeTemplateEntry leaf(m_prototype);
        Vy_TreeMenuTransfer transfer(m_templateName, &leaf);
        transfer.getAllTemplateNames(&names, m_favoriteMode != 2);
    }
    if (!m_window || !m_favoriteCombo.GetSafeHwnd())
        return;
    // Turns false with the first real name; the fixed entry at index 0 does not count as a
    // favourite.
    m_favoriteListEmpty = true;
    m_favoriteCombo.ResetContent();
    m_favoriteCombo.InsertString(0, resourceFileDllString(NoFavoriteText));
    for (const CString& name : names) {
        m_favoriteCombo.AddString(name);
        m_favoriteListEmpty = false;
    }
    // FindStringExact disregards case, so the text found is compared once more: a current
    // favourite "Door" is not taken to be an entry "DOOR".
    const int found = m_favoriteCombo.FindStringExact(-1, m_currentFavorite);
    if (found >= 0 && m_favoriteCombo.GetLBText(found) == m_currentFavorite) {
        m_favoriteCombo.SetCurSel(found);
    } else {
        // A favourite that is no longer in the list is given up: the selection and
        // `m_currentFavorite` both go to the fixed entry, so that they keep agreeing.
        m_favoriteCombo.SetCurSel(0);
        m_currentFavorite = resourceFileDllString(NoFavoriteText);
    }
}

// Answers true only after a template was loaded and applied. The combo's selection is taken over
// first, because the hook and the transfer both work with `m_currentFavorite`.
bool CXFrameExtension::loadFavorite() {
    if (m_favoriteCombo.GetSafeHwnd()) {
        const int selected = m_favoriteCombo.GetCurSel();
        if (selected >= 0)
            m_currentFavorite = m_favoriteCombo.GetLBText(selected);
    }
    // A hook that answers true has dealt with the choice itself, so nothing is loaded or applied
    // here.
    if (favoriteSelected(m_templateName, m_currentFavorite, m_prototype))
        return false;
    if (m_templateName.IsEmpty() || m_currentFavorite.IsEmpty() || !m_prototype)
        return false;
    Vy_TreeTemplateEntry leaf(m_prototype);
    Vy_TreeMenuTransfer transfer(m_templateName, &leaf);
    transfer.enableSourceMode(m_storageRecording, m_storageMapping, m_storageSelection, m_storageEdit);
    if (!transfer.loadTemplate(m_currentFavorite))
        return false;
    applyAllParameters();
    readTemplate();
    refreshDialog();
    return true;
}

// Answers whether the editor's result was applied. The dialog's values are written out before the
// editor opens and read back after it, so that the editor starts from what the user has entered.
bool CXFrameExtension::manageTemplates() {
    bool applied = false;
    if (!templateSelected(m_templateName, m_prototype) && !m_templateName.IsEmpty() && m_prototype) {
        writeTemplate();
        Vy_TreeTemplateEntry leaf(m_prototype);
        Vy_TreeMenuTransfer transfer(m_templateName, &leaf);
        transfer.enableSourceMode(m_storageRecording, m_storageMapping, m_storageSelection, m_storageEdit);
        if (transfer.editTemplates(m_favoriteMode == 1)) {
            applyAllParameters();
            readTemplate();
            afterTemplateEdit();
            refreshDialog();
            applied = true;
        }
    }
    // Runs on every path, also when the hook took over or the editor applied nothing, because the
    // set of stored templates may have changed meanwhile.
    fillFavoriteList();
    updateFavoriteExtensions(false);
    return applied;
}

// The hook decides only who resets the prototype. Applying, reading back and refreshing follow in
// either case, so a hook that answers true needs to do none of them.
void CXFrameExtension::restoreFactory() {
    if (!factorySelected(m_templateName, m_prototype) && m_prototype) {
        Vy_TreeTemplateEntry leaf(m_prototype);
        Vy_TreeMenuTransfer transfer(m_templateName, &leaf);
        transfer.factory(true);
    }
    applyAllParameters();
    readTemplate();
    refreshDialog();
}

// The frame is hidden while the user picks in the drawing. There is no early return between the
// two showFrame calls, and a new one would leave the frame hidden.
void CXFrameExtension::pickClone() {
    showFrame(false);
    vyCAL_edSSSetFirst(nullptr, nullptr);
    VyCAL_UserInput input;
    // Serves both as the fallback of the single pick and as the only way when single picks are
    // off. An empty selection clones nothing.
    const auto selectObjects = [&] {
        WBArray<VyCALDbObjectId> ids;
        if (input.selectParts(m_clone.selectionPrompt, m_clone.filter, m_clone.selectionText, ids, false,
                              TranslationMode) == InputSelected &&
            !ids.isEmpty())
            cloneSelected(ids);
    };
    if (m_clone.pickOne) {
        VyCALDbObjectId picked;
        const int result =
            input.pickObject(m_clone.pickPrompt, picked, m_clone.filter, m_clone.selectionText, TranslationMode);
        if (result == InputPicked) {
            std::unique_ptr<Vy_LogicalLink> found;
            // A link type equal to the default value counts as not set. Unless both are set no
            // link is searched, and cloneSelected gets null.
            if (m_clone.firstLink != Nalu::LogicalLink{} && m_clone.secondLink != Nalu::LogicalLink{}) {
                // Looks for the link that leads back to the picked object. Example: the picked A
                // has a link of the first type to B, and B has one of the second type with the
                // connections C and A; the match comes at c = 1 and that second link is kept.
                walkLinks(picked, found, [&](const Vy_LogicalLink& first) {
                    if (first.getType() != m_clone.firstLink)
                        return;
                    walkLinks(first.getLinkTarget(), found, [&](const Vy_LogicalLink& second) {
                        if (second.getType() != m_clone.secondLink)
                            return;
                        for (int c = 0; c < second.getConnectionCount() && !found; ++c) {
                            if (second.getConnectionId(c) == picked)
                                found = std::make_unique<Vy_LogicalLink>(second);
                        }
                    });
                });
            }
            // The link belongs to `found` and is gone after this block, so cloneSelected may use
            // the pointer only during the call.
            cloneSelected(picked, found.get());
        } else if ((result == 3 || result == 8) && m_clone.selectObjects) {
            // Results 3 and 8 lead on to the object selection where that is allowed; other results
            // besides a pick end without cloning.
            selectObjects();
        }
    } else if (m_clone.selectObjects) {
        selectObjects();
    }
    showFrame(true);
}
