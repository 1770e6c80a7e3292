#pragma once

#include "platform/files/CArchive.h"

/// A serialisable object that may own another.
class Note : public CObject {
    DECLARE_SERIAL(Note)

    explicit Note(CString text = {}) : text(std::move(text)) {}

    void Serialize(CArchive& archive) override {
        if (archive.IsLoading())
            schemas = {archive.GetObjectSchema(), archive.GetObjectSchema()};
        archive.exchange(text);
        if (archive.IsStoring())
            archive.WriteObject(reply.get());
        else
            reply = archive.readNewObjectOrNull<Note>();
    }

    CString text;
    std::unique_ptr<Note> reply;
    std::pair<UINT, UINT> schemas; ///< What the archive answered when asked twice.
};
