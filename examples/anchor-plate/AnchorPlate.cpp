#include "AnchorPlate.h"

#include "platform/core/ExtensionModule.h"
#include "platform/files/CArchive.h"

namespace {
AFX_EXTENSION_MODULE module{};
} // namespace

// The module joins the chain of extension libraries, so that its classes are created by name from template files
// and its dialogs are found.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(module, instance))
            return FALSE;
        new CDynLinkLibrary(module);
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(module);
    }
    return TRUE;
}

// Schema 2 added the anchors; a file of schema 1 gives four.
IMPLEMENT_SERIAL(AnchorPlateTemplate, Vy_TemplateEntry, VERSIONABLE_SCHEMA | 2)

AnchorPlateTemplate::AnchorPlateTemplate() {
    init();
}

void AnchorPlateTemplate::init() {
    thickness = 20;
    width = 300;
    anchors = 4;
}

void AnchorPlateTemplate::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    if (archive.IsStoring()) {
        archive << thickness << width << static_cast<int32_t>(anchors);
        return;
    }
    archive >> thickness >> width;
    int32_t stored = 4;
    if (version >= 2)
        archive >> stored;
    anchors = stored;
}

void AnchorPlateTemplate::copyFrom(const Vy_TemplateEntry* other) {
    Vy_TemplateEntry::copyFrom(other);
    if (const auto* source = dynamic_cast<const AnchorPlateTemplate*>(other)) {
        thickness = source->thickness;
        width = source->width;
        anchors = source->anchors;
    }
}
