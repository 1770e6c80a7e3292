// The template store's operations that open the Template Manager.

#include "host/services/Vy_Global.h"
#include "managers/CTreeMenuTransfer.h"
#include "templates/store/Vy_TreeMenuTransfer.h"

namespace {

/// The expert level at which the manager offers its lock commands.
constexpr int LockingExpertLevel = 2;

} // namespace

bool Vy_TreeMenuTransfer::editTemplates(bool favorites) {
    loadBinaryTemplateData(CString());
    CTreeMenuTransfer manager(this, false);
    manager.enableFavorites(favorites);
    manager.enableLocking(_VyGlobal->getExpertLevel() == LockingExpertLevel);
    return manager.DoModal() == IDOK;
}

CString Vy_TreeMenuTransfer::selectTemplateName() {
    loadBinaryTemplateData(CString());
    CTreeMenuTransfer manager(this, true);
    if (manager.DoModal() != IDOK)
        return {};
    return manager.getSelectedTemplate();
}
