#pragma once

#include "platform/files/CFile.h"

/// The one way to save a file. Everything is written to a temporary beside the target, which takes the target's
/// place only in `commit`. Until then, and after any failure, the old file is as it was.
///
/// The temporary is named after the target ("pool.tpl.~...tmp"), and each new one removes those that earlier saves of
/// the same target left when they were cut short. A temporary that another save is still writing stays: its writer
/// holds it open without sharing the right to delete it, until it has become the target.
class VY_PLATFORM_API ReplacementFile : public CFile {
public:
    /// Removes the temporary unless it was committed.
    ~ReplacementFile() override;

    /// False, with the reason in GetLastError, when the temporary cannot be created or the target exists and could
    /// not be written: it is read-only, a folder, or held open by somebody else.
    bool create(const CString& target);
    /// Raises CFileException when the data cannot be flushed or the target cannot be replaced.
    void commit();

private:
    using CFile::Open;
    void discard();

    CString m_target; ///< Empty while there is no temporary.
};
