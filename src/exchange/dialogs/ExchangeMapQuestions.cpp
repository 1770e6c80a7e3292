// The map's operations that open its dialogs: asking for an unknown name, and editing the map.

#include "base/VyResourceTool.h"
#include "exchange/VyExchangeMap.h"
#include "exchange/dialogs/CExchangeMap.h"
#include "exchange/dialogs/ExchangeSelectionDialogs.h"
#include "host/services/HostFrame.h"

namespace {

/// The text that stands for the material title when a bolt is asked for.
constexpr const wchar_t* BoltTitle = L"Bolt Name";

// The dialogs are opened only if the host has a frame whose window exists; otherwise the callers
// answer false without asking.
bool hostHasWindow() {
    const CWnd* frame = RizuriDA::vyCAL_edGetHostFrame();
    return frame && frame->GetSafeHwnd();
}

} // namespace

// Chooses the dialog by the kind of name and copies its results out after OK. The file is filled
// for sections and other names only, and an unsupported kind gives false without a question.
bool VyExchangeMap::getUnknown2(int kind, CString name, CString& file, CString& answer, bool& remember, bool& cancel) {
    if (!hostHasWindow())
        return false;
    const VyResourceTool resources(CommonBaseResources);
    if (kind == ExchangeCollectedSection || kind == ExchangeSection || kind == ExchangeOtherName) {
        CExchangeShapeSelect dialog(this, m_sectionTitle, name);
        dialog.setNameKind(kind);
        if (dialog.DoModal() != IDOK) {
            // False after a skip and true after a real Cancel, so the caller can tell "not this
            // name" from "no more questions". After OK the caller's value stays untouched.
            cancel = dialog.getCancelAll();
            return false;
        }
        file = dialog.getFile();
        answer = dialog.getAnswer();
        remember = dialog.getRemember();
        // OK with a blank answer counts as no answer.
        return !answer.IsEmpty();
    }
    if (kind == ExchangeMaterial || kind == ExchangeBolt) {
        CExchangeMaterialSelect dialog(this, kind == ExchangeBolt ? CString(BoltTitle) : m_materialTitle, name,
                                       kind == ExchangeBolt ? 1 : 0);
        if (dialog.DoModal() != IDOK) {
            cancel = dialog.getCancelAll();
            return false;
        }
        answer = dialog.getAnswer();
        remember = dialog.getRemember();
        return true;
    }
    return false;
}

bool VyExchangeMap::edit(bool dBaseOffered) {
    if (!hostHasWindow())
        return false;
    const VyResourceTool resources(CommonBaseResources);
    CExchangeMap dialog(this, dBaseOffered);
    if (dialog.DoModal() != IDOK)
        return false;
    // The edits are already in the tree; this brings the lookup tables in line with them.
    rebuild();
    return true;
}
