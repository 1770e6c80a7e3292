#pragma once

#include "base/Export.h"
#include "host/list/VyList.h"
#include "host/textflags/Vy_TextFlagStyle.h"
#include "templates/fields/SettingsTemplate.h"

/// A text flag setting: the host's style and the lines of the flag, which the host's own records store.
class VY_API Vy_TextFlagTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_TextFlagTemplate)

    /// The most lines that a stored count carries.
    enum : int { MaxEntries = 32767 };

    Vy_TextFlagTemplate();
    ~Vy_TextFlagTemplate() override;

    /// A store of more than `MaxEntries` lines raises CArchiveException before it writes them. A load that fails
    /// leaves the lines read up to the damage.
    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    RizuriDA::Vy_TextFlagStyle Style;
    /// Owns its entries, which are all `Vy_TextFlagData`.
    RizuriDA::VyList DataList;
    double Value1{};
    int32_t Option1{}, Option2{}, Option3{}, Option4{};
};
