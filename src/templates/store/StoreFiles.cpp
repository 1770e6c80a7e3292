#include "templates/store/StoreFiles.h"

#include "base/Library.h"
#include "platform/files/CArchive.h"
#include "platform/files/ReplacementFile.h"

void ensureTemplateClassesKnown() {
    if (!CRuntimeClass::FromName("Vy_TreeTemplateEntry"))
        InitVyCommonBaseDLL();
}

ReadOutcome readArchive(const CString& path, const std::function<void(CArchive&)>& read, CString& error) {
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead))
        return ReadOutcome::NotOpened;
    ensureTemplateClassesKnown();
    try {
        CArchive archive(&file, CArchive::load);
        read(archive);
        archive.Close();
        return ReadOutcome::Read;
    } catch (const CException& exception) {
        error = exception.GetErrorMessage();
        return ReadOutcome::Failed;
    }
}

bool writeArchive(const CString& path, const std::function<void(CArchive&)>& write) {
    ReplacementFile file;
    if (path.IsEmpty() || !file.create(path))
        return false;
    ensureTemplateClassesKnown();
    CArchive archive(&file, CArchive::store);
    write(archive);
    archive.Close();
    file.commit();
    return true;
}
