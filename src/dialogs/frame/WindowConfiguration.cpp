#include "dialogs/frame/WindowConfiguration.h"

#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"

CString windowConfigurationName(const CString& templateName) {
    return templateName.IsEmpty() ? CString(L"FrameDlg_WndCfg") : templateName + L"_WndCfg";
}

bool loadWindowConfiguration(VyFrameExtensionTemplate& record, const CString& templateName) {
    Vy_TreeTemplateEntry leaf(&record);
    Vy_TreeMenuTransfer transfer(windowConfigurationName(templateName), &leaf);
    return transfer.load(true);
}

bool saveWindowConfiguration(VyFrameExtensionTemplate& record, const CString& templateName) {
    Vy_TreeTemplateEntry leaf(&record);
    Vy_TreeMenuTransfer transfer(windowConfigurationName(templateName), &leaf);
    return transfer.save();
}

CRect restoredPlacement(const VyFrameExtensionTemplate& record, const CRect& current) {
    if (record.restoreSize && record.hasStoredSize())
        return {record.left, record.top, record.right, record.bottom};
    CRect placed = current;
    placed.MoveToXY(record.left, record.top);
    return placed;
}
