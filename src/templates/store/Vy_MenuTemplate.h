#pragma once

#include "templates/store/Vy_TemplateEntry.h"

#include <memory>

namespace RizuriDA {
class VyList;
}
class Vy_MenuTransfer;

/// The flat template pool of one kind: templates in one list, archived whole.
class VY_API Vy_MenuTemplate : public CObject {
    DECLARE_SERIAL(Vy_MenuTemplate)

    Vy_MenuTemplate();
    ~Vy_MenuTemplate() override;
    Vy_MenuTemplate(const Vy_MenuTemplate&) = delete;
    Vy_MenuTemplate& operator=(const Vy_MenuTemplate&) = delete;

    /// A count and each template as an object. Loading replaces the list.
    void Serialize(CArchive& archive) override;

    /// Takes the entry over. False, and the caller keeps it, for an empty name or when an equal entry is there.
    bool addEntry(Vy_TemplateEntry* entry);
    /// Only unlinks; the caller owns the entry then.
    void removeEntry(Vy_TemplateEntry* entry);
    bool deleteEntry(const CString& name);
    /// By name, with case; null for an empty name.
    Vy_TemplateEntry* getEntry(const CString& name) const;
    Vy_TemplateEntry* getFirstEntry() const;
    int getCount() const;
    bool getNextEntryName(CString& name, int restart);
    /// Replaces the list with copies of the other's entries.
    void copyFrom(const Vy_MenuTemplate* other);
    void setTransferClass(Vy_MenuTransfer* transfer);
    /// Fills the list from an old template file of the kernel library. False when nothing was converted.
    bool setFromOldData(const CRuntimeClass* entryClass, const CString& path, bool deleteOld);

    RizuriDA::VyList& entries() { return *m_entries; }
    const RizuriDA::VyList& entries() const { return *m_entries; }
    unsigned schema() const { return m_schema; }

private:
    unsigned m_schema = 1;
    std::unique_ptr<RizuriDA::VyList> m_entries;
};
