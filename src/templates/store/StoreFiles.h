#pragma once
// What the template stores share in handling their files and objects.

#include "platform/core/CException.h"
#include "platform/core/CObject.h"

#include <functional>
#include <memory>

class CArchive;

/// A new object of the prototype's own class, or null when there is none or it is not a `Class`.
template <class Class>
std::unique_ptr<Class> newObjectLike(const CObject* prototype) {
    if (!prototype)
        return nullptr;
    std::unique_ptr<CObject> made(prototype->GetRuntimeClass()->CreateObject());
    Class* typed = dynamicDowncast<Class>(made.get());
    if (!typed)
        return nullptr;
    made.release();
    return std::unique_ptr<Class>(typed);
}

/// The last-used file of a kind, or empty when there is none: a window configuration's in the folder of window
/// configurations, any other in the last-used folder.
CString lastUsedFilePath(const CString& kindName, bool forWriting);

/// Puts the library into the chain of extension libraries when the template classes cannot be found by name yet.
void ensureTemplateClassesKnown();

enum class ReadOutcome { NotOpened, Read, Failed };
/// Opens the file and reads it through `read`. Failed, with the error in `error`, when an exception came.
ReadOutcome readArchive(const CString& path, const std::function<void(CArchive&)>& read, CString& error);
/// Writes through `write` into a replacement of the file, which takes the old one's place only when whole. False when
/// the file cannot be created; exceptions of writing pass.
bool writeArchive(const CString& path, const std::function<void(CArchive&)>& write);

/// False, after saying so, when `path` is the pool file that exists but could not be read (`unreadPool`), so that a
/// save cannot put the templates in memory over the ones that the file still holds.
bool mayWritePool(const CString& path, const CString& unreadPool);
