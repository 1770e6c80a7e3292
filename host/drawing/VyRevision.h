#pragma once
// Templates that the drawing keeps for the template store: one entry per template, each a record and the kind name.

#include "host/drawing/VyCALDbObject.h"
#include "host/drawing/Vy_DataRecord.h"
#include "host/list/WBArray.h"

namespace RizuriDA {

class VY_HOST_API VyDbTemplateDataEntry : public VyCALDbObject {
    DECLARE_DYNAMIC(VyDbTemplateDataEntry)

    VyDbTemplateDataEntry() = default;
    ~VyDbTemplateDataEntry() override;

    /// Needs the entry open.
    VyCAL::ErrorStatus getTemplateData(Vy_DataRecord& record, CString& kind) const;
    /// Needs the entry open for writing.
    VyCAL::ErrorStatus setTemplateData(const Vy_DataRecord& record, const CString& kind);
    const CString& kind() const { return m_kind; }

private:
    Vy_DataRecord m_record;
    CString m_kind;
};

class VY_HOST_API VyRevision {
public:
    enum EntryType : int { TemplateDataEntry = 11 };

    /// The ids of the kind's entries, in the order in which they were added. Kinds compare without regard to case.
    static VyCAL::ErrorStatus getTemplatesFromFile(const CString& kind, WBArray<uint64_t>& ids);
    /// Opens the entry; the caller closes it.
    static VyCAL::ErrorStatus getTemplateDataEntryFromId(uint64_t id, VyDbTemplateDataEntry*& entry, OpenMode mode);
    /// The id of the kind's entry that holds this very record; with `create`, a new entry holds it when none does.
    static VyCAL::ErrorStatus getTemplateDataEntryId(uint64_t& id, const Vy_DataRecord& record, const CString& kind,
                                                     bool create);
    /// Erases the entry. eNotApplicable for another type of entry.
    static VyCAL::ErrorStatus removeEntry(EntryType type, uint64_t id);
};

} // namespace RizuriDA
