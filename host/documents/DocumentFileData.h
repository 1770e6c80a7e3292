#pragma once
// The application's references to documents, and its managed document store.

#include "host/Export.h"
#include "platform/core/CString.h"

#include <cstdint>

namespace RizuriDA {

/// A reference to a document: its file and one section of it.
class VY_HOST_API DocumentFileData {
public:
    DocumentFileData() = default;

    void init() { *this = {}; }
    CString getFileName() const { return m_fileName; }
    uint64_t getFileSectionId() const { return m_sectionId; }
    CString getFileSectionName() const { return m_sectionName; }
    void setFileName(const CString& fileName) { m_fileName = fileName; }
    void setFileSectionId(uint64_t id) { m_sectionId = id; }
    void setFileSectionName(const CString& name) { m_sectionName = name; }
    /// The folder before the last backslash, and the name after it; without `withExtension` the name loses it.
    void getFileNameSplitted(CString& folder, CString& name, bool withExtension) const;
    /// Moves the file to `folder`, keeping its name.
    void changeFilePath(const CString& folder);

    bool operator==(const DocumentFileData&) const = default;

private:
    CString m_fileName;
    uint64_t m_sectionId = 0;
    CString m_sectionName;
};

} // namespace RizuriDA

/// The managed document store, whose documents the application works on as local copies.
class VY_HOST_API CWbDMSession {
public:
    /// Whether the store is in use.
    static bool isDovraSession();
    /// The local copy of a document of the store, given by its path there; empty when the store is not in use.
    static CString getLocalPath(const CString& storePath, const CString& extraName, int pathType);
    /// Puts the local folder in place of a folder of the store; 0 when it did.
    static int patchDovraLocalPath(CString& folder, int pathType);

    /// Uses the store, whose folder `storeFolder` has its copies in `localFolder`. An empty store folder ends it.
    static void open(const CString& storeFolder, const CString& localFolder);

    /// Puts the local copy of the document that a store file dialog handed out last into the store, replacing the
    /// store's version whole. With `release` the document is no longer handed out afterwards; otherwise it can be
    /// checked in again. `storePath`, when given, receives its place in the store. False, with the store's version
    /// as it was and the document still handed out, when there is none or the copy failed.
    static bool checkInLastDocument(bool release, CString* storePath);
    /// Gives the document handed out last back without checking it in: the store keeps the version it had.
    static void freeLastDocument();
    /// The place in the store of the document handed out last; empty when none is.
    static CString getLastDocumentPath();
};
