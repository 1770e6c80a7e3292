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

} // namespace

VyFrameExtensionTemplate::VyFrameExtensionTemplate() = default;

VyFrameExtensionTemplate::~VyFrameExtensionTemplate() = default;

void VyFrameExtensionTemplate::Serialize(CArchive& archive) {
    Vy_TemplateEntry::Serialize(archive);
    if (archive.IsStoring()) {
        storeFlag(archive, bitmapPanelShown);
        storeFlag(archive, rollUpMode);
        storeFlag(archive, restoreSize);
        archive << left << top << bottom << right << extra << selectedTreePath;
        archive << static_cast<int64_t>(expandedTreePaths.GetCount());
        for (const CString& path : expandedTreePaths)
            archive << path;
        return;
    }

    bitmapPanelShown = loadFlag(archive);
    rollUpMode = loadFlag(archive);
    if (version >= SizeSince)
        restoreSize = loadFlag(archive);
    archive >> left >> top;
    if (version >= SizeSince)
        archive >> bottom >> right;
    archive >> extra;
    if (version < TreeStateSince)
        return;
    archive >> selectedTreePath;
    const auto count = archive.read<int64_t>();
    // A negative count is as impossible as one that the file cannot hold.
    archive.checkCount(static_cast<uint64_t>(count), SmallestText);
    expandedTreePaths.RemoveAll();
    for (int64_t i = 0; i < count; ++i)
        expandedTreePaths.AddTail(archive.read<CString>());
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
