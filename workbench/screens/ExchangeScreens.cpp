// Exchange maps: the map of the sample steel with its partner names, and the dialogs that ask for unknown names.

#include "exchange/VyExchangeMap.h"
#include "exchange/dialogs/CExchangeMap.h"
#include "exchange/dialogs/ExchangeSelectionDialogs.h"
#include "host/services/HostFrame.h"
#include "workbench/SampleData.h"
#include "workbench/Screens.h"

using namespace RizuriDA;

namespace {

/// The sample sections, materials and bolts, each with the names another program knows them by.
VyExchangeMap& sampleMap() {
    // One map is shared by all the exchange screens, so a name entered in one dialog is still
    // there when another is opened.
    static VyExchangeMap map;
    // A map that already has nodes is returned as it is. Without this test each opened screen
    // would add the sample entries again.
    if (map.getDatabase()->getNumNodes() > 0)
        return map;
    for (const SampleSection& section : sampleSections()) {
        // The partner name is the section name without its spaces, so "HE 200 A" would be stored
        // as "HE200A".
        CString partner = section.name;
        partner.Remove(L' ');
        map.addNewEntry(section.family, section.name, section.name, L"Standard Section", partner, {});
    }
    // The mirrored entry is built from the one just added, so it is skipped when addNewEntry
    // returns null.
    if (VyExchangeMapEntry* angle =
            map.addNewEntry(L"L", L"L 102x102x12.7", L"L 4\"x4\"x1/2\"", L"Standard Section", L"L4X4X1/2", {}))
        map.addMirroredEntry(angle);
    // This section gets an empty partner name, unlike the others here.
    map.addNewEntry(L"Kaltprofile", L"Z 140 Stütze", L"Z 140 Stütze", L"Custom Section", {}, {});
    // The CString conversion is needed for the suffix: two wide-character pointers cannot be
    // joined with +.
    for (const SampleMaterial& material : sampleMaterials())
        map.addNewEntry(L"Material", material.name, material.name, L"Material", CString(material.name) + L"JR", {});
    for (const wchar_t* bolt : {L"M16 8.8", L"M20 10.9", L"3/4\" A325"})
        map.addNewEntry(L"Bolt", bolt, bolt, L"Bolt", bolt, {});
    map.getDatabase()->setName(L"Exchange Mapping", L"Sample steel for the partner program");
    map.rebuild();
    return map;
}

/// Opens a dialog of the map modelessly; it reports how it ended instead of deleting itself.
template <class Dialog>
std::unique_ptr<CWnd> openModeless(std::unique_ptr<Dialog> dialog, CWnd& host) {
    dialog->setEndDialogCallBack([](bool ok) { vyCAL_printf(ok ? L"Closed with OK." : L"Cancelled."); });
    // If Create fails, the dialog is returned unshown and the caller still owns it.
    if (dialog->Create(&host, false))
        dialog->ShowWindow(SW_SHOW);
    return dialog;
}

} // namespace

WORKBENCH_SCREEN(L"Exchange/Exchange map", [](CWnd& host) -> std::unique_ptr<CWnd> {
    // The dialog keeps a plain pointer, which stays valid because the map is static.
    return openModeless(std::make_unique<CExchangeMap>(&sampleMap(), true), host);
})

WORKBENCH_SCREEN(L"Exchange/Unknown section", [](CWnd& host) -> std::unique_ptr<CWnd> {
    auto dialog = std::make_unique<CExchangeShapeSelect>(&sampleMap(), L"Sections of the import", L"HE 200 A");
    // The name kind is set before openModeless creates the window.
    dialog->setNameKind(ExchangeCollectedSection);
    return openModeless(std::move(dialog), host);
})

WORKBENCH_SCREEN(L"Exchange/Unknown material", [](CWnd& host) -> std::unique_ptr<CWnd> {
    return openModeless(
        std::make_unique<CExchangeMaterialSelect>(&sampleMap(), L"Materials of the import", L"St 37-2", 0), host);
})

WORKBENCH_SCREEN(L"Exchange/Section list", [](CWnd& host) -> std::unique_ptr<CWnd> {
    return openModeless(std::make_unique<CExchangeShapeSelection>(&sampleMap(), L"Choose a section"), host);
})

WORKBENCH_SCREEN(L"Exchange/Bolt list", [](CWnd& host) -> std::unique_ptr<CWnd> {
    return openModeless(std::make_unique<CExchangeMaterialSelection>(&sampleMap(), L"Choose a bolt", 1), host);
})
