#pragma once

#include "host/services/HostFrame.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/Paths.h"
#include "platform/windows/CWnd.h"
#include "templates/store/Vy_TreeMenuTransfer.h"
#include "templates/store/Vy_TreeTemplateEntry.h"
#include "tests/store/RoofTemplate.h"
#include "tests/support/HostFrameWindow.h"
#include "tests/support/HostTest.h"

#include <memory>

/// The caller's side of a transfer: its own roof settings in a leaf.
struct RoofSettings {
    Vy_RoofTemplate entry;
    Vy_TreeTemplateEntry leaf{&entry};
};

/// A roof in a new leaf that owns it, as a pool holds it.
inline std::unique_ptr<Vy_TreeTemplateEntry> roofLeaf(const CString& name, double slope) {
    auto roof = std::make_unique<Vy_RoofTemplate>();
    roof->setName(name, L"");
    roof->slope = slope;
    auto leaf = std::make_unique<Vy_TreeTemplateEntry>();
    leaf->setName(name);
    leaf->setTemplateEntry(roof.release());
    return leaf;
}

inline const Vy_RoofTemplate* roofOf(const Vy_TreeTemplateEntry* leaf) {
    return leaf ? dynamicDowncast<Vy_RoofTemplate>(leaf->getTemplateEntry()) : nullptr;
}

/// Saves a pool of the kind Roof that holds `count` roofs in the folder "Halls", "Roof 0" with slope 0 and so on.
inline bool saveRoofPool(int count) {
    RoofSettings settings;
    Vy_TreeMenuTransfer transfer(L"Roof", &settings.leaf);
    for (int i = 0; i < count; ++i)
        transfer.getTemplate()->addEntry(roofLeaf(CString::formatted(L"Roof %d", i), i).release(), L"Halls");
    return transfer.saveBinaryTemplateData();
}

/// For a second process: the template folders of the sandbox whose root the parent passed.
inline void useTemplateFoldersOf(const CString& root) {
    for (const wchar_t* variable : {WB_TEMPLATEPATH, WB_FACTORYSETTINGSPATH, WB_TEMPLATESLASTUSED})
        _WbConfigurationManager->SetString(variable, joinPath(root, variable));
}

class TemplateStore : public HostTest {
public:
    CString poolPath(const CString& kind = L"Roof") const {
        return sandbox.path(L"WB_TEMPLATEPATH\\" + kind + L".tpl");
    }
};
