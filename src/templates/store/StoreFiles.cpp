/*
 * Finds, reads and writes the files in which the template stores keep their objects. A path is
 * built from the kind name, and an empty path means that no file is touched. `readArchive` and
 * `writeArchive` own the file and the archive, and the caller's function only moves the objects.
 * The two share the memory of unreadable files: a failed read of a file of many objects enters it
 * there, and a later write looks there before it replaces anything.
 */
#include "templates/store/StoreFiles.h"

#include "base/Library.h"
#include "host/services/Texts.h"
#include "host/services/Wb_ConfigurationManager.h"
#include "platform/files/CArchive.h"
#include "platform/files/Paths.h"
#include "platform/files/ReplacementFile.h"
#include "platform/files/UnreadableFiles.h"
#include "templates/store/StoreMessages.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace {

/// One spelling of the path for every way of giving it.
CString absolutePath(const CString& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path, static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return path;
        // On success the length leaves out the closing zero and so is below the buffer size;
        // otherwise it is the size needed with that zero. A path of 300 characters first answers
        // 301, the buffer grows to 301, and the second call answers 300.
        if (length < full.size())
            return CString(std::wstring_view(full.data(), length));
        full.resize(length);
    }
}

} // namespace

CString kindFilePath(const wchar_t* variable, const CString& kindName, const wchar_t* extension, bool forWriting) {
    if (!isPlainFileName(kindName))
        return {};
    return _WbConfigurationManager->FindFile(variable, kindName + extension, forWriting);
}

CString lastUsedFilePath(const CString& kindName, bool forWriting) {
    if (!isPlainFileName(kindName))
        return {};
    const CString fileName = kindName + L".sve";
    // The mark may stand anywhere in the kind name. A kind without it, such as `Walls`, gets
    // `Walls.sve` in the last-used folder.
    if (kindName.Find(L"_WndCfg") < 0)
        return _WbConfigurationManager->FindFile(WB_TEMPLATESLASTUSED, fileName, forWriting);
    // Without a folder the name would lie at the root of the drive.
    const CString folder = _WbConfigurationManager->GetDirectory(WB_WNDCFG, 0, true);
    return folder.IsEmpty() ? CString() : folder + L"\\" + fileName;
}

void ensureTemplateClassesKnown() {
    // One class stands for all of them: when it is found by name, the library is taken to be in
    // the chain already.
    if (!CRuntimeClass::FromName("Vy_TreeTemplateEntry"))
        InitVyCommonBaseDLL();
}

ReadOutcome readArchive(const CString& path, FileHolds holds, const std::function<void(CArchive&)>& read,
                        CString& error) {
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead))
        return ReadOutcome::NotOpened;
    if (file.GetLength() == 0) {
        // An empty file has no templates to lose, so the bar of an earlier failed read is lifted
        // and a save may replace it.
        forgetUnreadable(path);
        return ReadOutcome::Empty;
    }
    ensureTemplateClassesKnown();
    try {
        CArchive archive(&file, CArchive::load);
        read(archive);
        // What this version cannot follow to the end, such as a template that a newer version wrote with more
        // fields, is refused whole: the rest of the file could not be told apart from what was read.
        archive.checkAtEnd();
        archive.Close();
    } catch (const CException& exception) {
        error = exception.GetErrorMessage();
        file.Close();
        if (holds == FileHolds::ManyObjects)
            rememberUnreadable(path);
        return ReadOutcome::Failed;
    }
    forgetUnreadable(path);
    return ReadOutcome::Read;
}

bool writeArchive(const CString& path, FileHolds holds, const std::function<void(CArchive&)>& write) {
    ReplacementFile file;
    if (path.IsEmpty())
        return false;
    if (holds == FileHolds::ManyObjects && isKnownUnreadable(path)) {
        reportWriteFailure(UnreadLeftAsItIs, path);
        return false;
    }
    if (!file.create(path)) {
        reportWriteFailure(CFileException(GetLastError(), CString()).GetErrorMessage(), path);
        return false;
    }
    ensureTemplateClassesKnown();
    CArchive archive(&file, CArchive::store);
    write(archive);
    archive.Close();
    // An exception from `write` or `Close` leaves before this line, so the old file stays in
    // place.
    file.commit();
    return true;
}

bool mayWritePool(const CString& path, const CString& unreadPool) {
    if (unreadPool.IsEmpty() || path.CompareNoCase(unreadPool) != 0)
        return true;
    reportFailure(RizuriDA::resourceFileDllString(TextId::TemplateWriteFailed) +
                  L"The templates of this file could not be read, so it is left as it is:\n" + path);
    return false;
}

void reportLastStateUnreadable(const CString& path, const CString& text) {
    static std::mutex guard;
    static std::unordered_set<std::wstring> reported;
    {
        // The lock ends before the message is shown, because the box waits for the user and would
        // hold up other callers. The folded full path makes `a.sve` and `A.SVE` in one folder the
        // same entry.
        const std::scoped_lock lock(guard);
        if (!reported.emplace(foldedCase(absolutePath(path)).view()).second)
            return;
    }
    reportFailure(text);
}

void reportWriteFailure(const CString& reason, const CString& path) {
    const CString because = reason.IsEmpty() ? CString() : reason + L"\n";
    reportFailure(RizuriDA::resourceFileDllString(TextId::TemplateWriteFailed) + because + path);
}
