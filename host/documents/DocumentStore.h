#pragma once
// What the host knows of the managed document store: where it is, where its local copies are, and the document that
// a store file dialog handed out last. Only for the files of this folder.

#include "platform/core/CString.h"

namespace RizuriDA {

struct DocumentStore {
    CString storeFolder;
    CString localFolder;
    /// The document handed out last, by its place in the store and its local copy; empty when none is.
    CString lastStorePath;
    CString lastLocalPath;

    /// For a path in the store or in the folder of local copies: its place in the store and its local copy.
    /// False for any other path, and while the store is not in use.
    bool locate(const CString& path, CString& storePath, CString& localPath) const;
};

DocumentStore& documentStore();

/// Makes the folders above `path`; false when they are not there afterwards.
bool makeFolderOf(const CString& path);
/// Copies `from` over `to` so that `to` is replaced whole or left as it was; makes the folders of `to`.
bool replaceWithCopy(const CString& from, const CString& to);

} // namespace RizuriDA
