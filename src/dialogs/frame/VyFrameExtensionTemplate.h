#pragma once

#include "base/Export.h"
#include "platform/core/Collections.h"
#include "templates/store/Vy_TemplateEntry.h"

#include <cstdint>

/// The window configuration of one frame: where it was, whether its side panel showed and whether it rolls up, a
/// sheet's last page and the state of a page tree. Frames keep it in the template store under a name that ends in
/// "_WndCfg".
///
/// Older records are read field by field: one of version 1 has no size and no tree state, one of version 2 no size.
/// What a record does not hold keeps its value.
class VY_API VyFrameExtensionTemplate : public Vy_TemplateEntry {
    DECLARE_SERIAL(VyFrameExtensionTemplate)
    VY_ELEMENT_CLASS(VyFrameExtensionTemplate)

    VyFrameExtensionTemplate();
    ~VyFrameExtensionTemplate() override;

    /// The base part, then the fields; the stored order puts left before top. A negative count of paths reads as
    /// none; one that the rest of the file cannot hold raises the archive exception. A record that is not read whole
    /// leaves this one as it was.
    void Serialize(CArchive& archive) override;
    using Vy_TemplateEntry::copyFrom;
    /// The base part and, from another window configuration, every field.
    void copyFrom(const Vy_TemplateEntry* other) override;

    bool hasStoredSize() const { return bottom > top && right > left; }

    bool bitmapPanelShown = false;
    bool rollUpMode = false;
    /// Set by a frame that wants its size back, not only its place.
    bool restoreSize = false;
    // The window rectangle in screen coordinates at the last save.
    int32_t top = 100;
    int32_t left = 100;
    int32_t bottom = -1;
    int32_t right = -1;
    /// A sheet's last active page; 0 for dialogs.
    int32_t extra = 0;
    CString selectedTreePath;
    CStringList expandedTreePaths;
};
