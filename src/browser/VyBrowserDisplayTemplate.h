#pragma once

#include "host/list/VyList.h"
#include "templates/store/Vy_TemplateEntry.h"

#include <cstdint>

class VyFieldEntry;

/// What a browser page shows and how: the display settings that a display driver keeps as templates.
///
/// The compare order has no field of its own in stored files: it travels as the description, which storing
/// overwrites with it.
class VY_API VyBrowserDisplayTemplate : public Vy_TemplateEntry {
    DECLARE_SERIAL(VyBrowserDisplayTemplate)
    VY_ELEMENT_CLASS(VyBrowserDisplayTemplate)

    VyBrowserDisplayTemplate();
    ~VyBrowserDisplayTemplate() override;
    VyBrowserDisplayTemplate(const VyBrowserDisplayTemplate&) = delete;
    VyBrowserDisplayTemplate& operator=(const VyBrowserDisplayTemplate&) = delete;

    /// Schema 1 has no standard filter; reading it keeps the value held.
    void Serialize(CArchive& archive) override;
    void init() override;
    using Vy_TemplateEntry::copyFrom;
    using Vy_TemplateEntry::isEqualTo;
    void copyFrom(const Vy_TemplateEntry* other) override;
    /// The same name and the same values, texts with case; the display fields pairwise by name.
    bool isEqualTo(const Vy_TemplateEntry* other) const override;
    /// The template may be kept in the drawing; the type stays as the caller gave it.
    bool dataRecordEnable(RizuriDA::Vy_DataRecord::RecordType& type) override;

    RizuriDA::VyList& displayFields() { return m_displayFields; }
    const RizuriDA::VyList& displayFields() const { return m_displayFields; }

    int32_t displayMode = 0;    ///< 0 standard, 1 the display fields
    int32_t standardFilter = 0; ///< Index into the driver's standard filters.
    bool mainFilterOn = false;
    bool preFilterOn = false; ///< Counts only together with the main filter.
    CString mainFilterName;   ///< The "none" text when no template is named.
    CString preFilterName;
    bool showOnce = false;
    bool newPerGroup = false;
    bool noEmptyFolder = false;
    bool preSort = false;
    int32_t sortMode = 1; ///< 0 unsorted, else a VySortType.
    int32_t groupMode = 0;
    int32_t compareOrder = 0; ///< 0 "1,2,A1,A2,B1,B2", 1 "1,A1,B1,2,A2,B2".

private:
    RizuriDA::VyList m_displayFields; ///< Of VyFieldEntry, owned.
};
