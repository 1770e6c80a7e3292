#pragma once
// What the template stores share in handling their files and objects.

#include "platform/core/CException.h"
#include "platform/core/CObject.h"
#include "platform/files/CArchive.h"

#include <functional>
#include <memory>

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

/// The file of a kind in the folder of a configuration variable, or empty when the kind name could lead out of that
/// folder (see `isPlainFileName`), so that nothing is read or written then.
CString kindFilePath(const wchar_t* variable, const CString& kindName, const wchar_t* extension, bool forWriting);
/// The last-used file of a kind, or empty when there is none: a window configuration's in the folder of window
/// configurations, any other in the last-used folder.
CString lastUsedFilePath(const CString& kindName, bool forWriting);

/// Puts the library into the chain of extension libraries when the template classes cannot be found by name yet.
void ensureTemplateClassesKnown();

/// What a file of the store keeps. A pool holds many templates, which a save over a file that could not be read would
/// lose. A file of one template keeps only its last state, which every save replaces whole: the last-used values of a
/// kind, a window configuration, a factory template.
enum class FileHolds { ManyObjects, LastState };

/// Empty: the file is there but holds no byte, and so nothing (a copy or a full disk may leave one).
enum class ReadOutcome { NotOpened, Empty, Read, Failed };
/// Opens the file and reads it through `read`; an empty file is not read. Failed, with the error in `error`, when an
/// exception came or when `read` left bytes of the file unread; a file of many objects is then remembered as
/// unreadable (`rememberUnreadable`), so that no writer saves over it.
ReadOutcome readArchive(const CString& path, FileHolds holds, const std::function<void(CArchive&)>& read,
                        CString& error);
/// What `readStoredObject` found: the object only when the whole file was read.
template <class Class>
struct StoredObject {
    ReadOutcome outcome;
    std::unique_ptr<Class> object;
};
enum class NullObject { Refused, Allowed };
/// Reads the one object that the file holds, which must take the file to its end. On any outcome but Read there is
/// no object, also when the object itself was read before the rest of the file proved it wrong.
template <class Class>
StoredObject<Class> readStoredObject(const CString& path, FileHolds holds, NullObject null, CString& error) {
    std::unique_ptr<Class> read;
    const ReadOutcome outcome = readArchive(
        path, holds,
        [&](CArchive& archive) {
            read = null == NullObject::Allowed ? archive.template readNewObjectOrNull<Class>()
                                               : archive.template readNewObject<Class>();
        },
        error);
    if (outcome != ReadOutcome::Read)
        read.reset();
    return {outcome, std::move(read)};
}
/// Writes through `write` into a replacement of the file, which takes the old one's place only when whole. False when
/// the file cannot be created, or holds many objects and is one that could not be read and is as it was then
/// (`isKnownUnreadable`), after saying so (nothing is said for an empty path); exceptions of writing pass. A file of
/// a last state is replaced whatever it held.
bool writeArchive(const CString& path, FileHolds holds, const std::function<void(CArchive&)>& write);

/// False, after saying so, when `path` is the pool file that exists but could not be read (`unreadPool`), so that a
/// save cannot put the templates in memory over the ones that the file still holds.
bool mayWritePool(const CString& path, const CString& unreadPool);

/// Why a save of a pool did not happen, for `reportWriteFailure`.
inline const wchar_t* const OtherSaveWaitedFor = L"Another program was saving this file and did not finish in time.";
inline const wchar_t* const UnreadLeftAsItIs = L"This file could not be read, so it is left as it is.";
inline const wchar_t* const ChangedMeanwhile =
    L"Another program changed this file after it was read here. It has been read again, without the change made here.";

/// Shows `text`, which says that the file of a last state could not be read, unless a message about that file was
/// shown before in this run of the program: the user who was told once learns nothing from the next, and the next
/// save replaces the file anyway.
void reportLastStateUnreadable(const CString& path, const CString& text);

/// Says that a template file could not be written: the store's text, the reason and the path.
void reportWriteFailure(const CString& reason, const CString& path);
