#pragma once
// Seeing every call that the modules of the process make to a function of a system library.

#include "platform/Win32.h"

#include <vector>

/// While it lives, the import tables of every module loaded now point at `replacement` where they pointed at the
/// function, so that calls made through them reach the replacement and not the function.
class ImportPatch {
public:
    ImportPatch(const wchar_t* library, const char* function, const void* replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

    /// The places that now point at the replacement; none when no module imports the function.
    size_t patchedPlaces() const { return m_places.size(); }

private:
    const void* m_function = nullptr;
    std::vector<BYTE*> m_places;
};
