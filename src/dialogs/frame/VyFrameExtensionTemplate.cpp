#include "dialogs/frame/VyFrameExtensionTemplate.h"

#include "platform/files/CArchive.h"

IMPLEMENT_SERIAL(VyFrameExtensionTemplate, Vy_TemplateEntry, VERSIONABLE_SCHEMA | 3)

namespace {

/// The first versions that hold the tree state and the size.
enum : uint32_t { TreeStateSince = 2, SizeSince = 3 };

void storeFlag(CArchive& archive, bool flag) {
    archive << static_cast<int32_t>(flag ? 1 : 0);
}

bool loadFlag(CArchive& archive) {
    return archive.read<int32_t>() != 0;
}

/// A stored text takes at least one byte.
enum : size_t { SmallestText = 1 };

void loadFields(VyFrameExtensionTemplate& record, CArchive& archive) {
    record.bitmapPanelShown = loadFlag(archive);
    record.rollUpMode = loadFlag(archive);
    const uint32_t version = record.version;
    if (version >= SizeSince)
        record.restoreSize = loadFlag(archive);
    archive >> record.left >> record.top;
    if (version >= SizeSince)
        archive >> record.bottom >> record.right;
    archive >> record.extra;
    if (version < TreeStateSince)
        return;
    archive >> record.selectedTreePath;
    // A negative count holds no paths; one that the rest of the file cannot hold is refused.
    const auto count = archive.read<int64_t>();
    const uint64_t paths = count < 0 ? 0 : static_cast<uint64_t>(count);
    archive.checkCount(paths, SmallestText);
    record.expandedTreePaths.RemoveAll();
    for (uint64_t i = 0; i < paths; ++i)
        record.expandedTreePaths.AddTail(archive.read<CString>());
}

} // namespace

VyFrameExtensionTemplate::VyFrameExtensionTemplate() = default;

VyFrameExtensionTemplate::~VyFrameExtensionTemplate() = default;

void VyFrameExtensionTemplate::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        Vy_TemplateEntry::Serialize(archive);
        storeFlag(archive, bitmapPanelShown);
        storeFlag(archive, rollUpMode);
        storeFlag(archive, restoreSize);
        archive << left << top << bottom << right << extra << selectedTreePath;
        archive << static_cast<int64_t>(expandedTreePaths.GetCount());
        for (const CString& path : expandedTreePaths)
            archive << path;
        return;
    }

    // Read into a copy, so that a record that cannot be read whole changes nothing here.
    VyFrameExtensionTemplate read;
    read.VyFrameExtensionTemplate::copyFrom(this);
    read.Vy_TemplateEntry::Serialize(archive);
    loadFields(read, archive);
    VyFrameExtensionTemplate::copyFrom(&read);
}

void VyFrameExtensionTemplate::copyFrom(const Vy_TemplateEntry* other) {
    if (!other || other == this)
        return;
    Vy_TemplateEntry::copyFrom(other);
    const VyFrameExtensionTemplate* configuration = cast_c(other);
    if (!configuration)
        return;
    bitmapPanelShown = configuration->bitmapPanelShown;
    rollUpMode = configuration->rollUpMode;
    restoreSize = configuration->restoreSize;
    top = configuration->top;
    left = configuration->left;
    bottom = configuration->bottom;
    right = configuration->right;
    extra = configuration->extra;
    selectedTreePath = configuration->selectedTreePath;
    expandedTreePaths = configuration->expandedTreePaths;
}
