#pragma once
// What tells the six kinds of style apart: their classes, files, folders, list files and dictionaries.

#include "host/styles/Vy_ObjectStyle.h"

namespace styles {

struct StyleKind {
    const wchar_t* listFileVariable;
    /// Empty for the universal kind, whose list names its dictionary.
    const wchar_t* dictionary;
    const wchar_t* fileEnding;
    const wchar_t* folderVariable;
    int labelText;
    RizuriDA::Vy_ObjectStyle* (*create)();
    bool (*isOfKind)(const CObject* object);
    bool (*read)(RizuriDA::Vy_ObjectStyle& style, const CString& path);
    bool (*write)(RizuriDA::Vy_ObjectStyle& style, const CString& path);
    /// Loads the blocks that a style newly in the drawing names; null for kinds without blocks.
    void (*loadBlocks)(RizuriDA::Vy_ObjectStyle& style);
};

/// Null for a kind outside the six.
const StyleKind* styleKind(RizuriDA::Nalu::ObjectStyleList kind);

/// Whether a style's name may become part of a path: not empty, without a folder or drive in it, and no device.
bool isPlainStyleName(const CString& name);

} // namespace styles
