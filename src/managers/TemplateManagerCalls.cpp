// The template store's operations that open the Template Manager.

#include "templates/store/Vy_TreeMenuTransfer.h"

// The Template Manager dialog is built with the browser's managers. Until it is there, these show nothing and so
// nothing is chosen; the pool is reloaded all the same, as the dialog would show it.

bool Vy_TreeMenuTransfer::editTemplates(bool) {
    loadBinaryTemplateData(CString());
    return false;
}

CString Vy_TreeMenuTransfer::selectTemplateName() {
    loadBinaryTemplateData(CString());
    return {};
}
