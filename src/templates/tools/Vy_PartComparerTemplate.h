#pragma once

#include "base/Export.h"
#include "host/kernel/Vy_PartComparerData.h"
#include "templates/fields/SettingsTemplate.h"

/// The settings of part comparison, which the kernel's comparison record holds.
class VY_API Vy_PartComparerTemplate : public Vy_TemplateEntry {
    VY_SETTINGS_CLASS(Vy_PartComparerTemplate)

    Vy_PartComparerTemplate();
    ~Vy_PartComparerTemplate() override;

    void Serialize(CArchive& archive) override;
    void init() override;
    void copyFrom(const Vy_TemplateEntry* other) override;

    Vy_PartComparerData Data;
};
