#pragma once
// What the settings classes share: their declarations, the archive frame, the copy and the record-table columns,
// all driven by the class's one list of fields.

#include "templates/fields/SettingsFields.h"
#include "templates/store/Vy_TemplateEntry.h"

#include <vector>

/// The working drawing's scale as templates divide their lengths by it. A scale of 0 or one that is not finite would
/// store infinities, so it counts as 1.
double templateScale();

/// Lets the shared code reach a class's private `describe`.
struct SettingsAccess {
    template <class Class>
    static UINT schemaOf() {
        return Class::GetThisClass()->m_wSchema & ~VERSIONABLE_SCHEMA;
    }
    template <class Class>
    static void archive(Class& entry, CArchive& archive) {
        SettingsFields fields(archive, entry.version, schemaOf<Class>(), templateScale());
        entry.describe(fields);
    }
    template <class Class>
    static void copy(Class& target, const Class& source) {
        std::vector<const void*> collected;
        SettingsFields from(SettingsFields::Mode::Collect, collected);
        const_cast<Class&>(source).describe(from); // collecting reads nothing and changes nothing
        SettingsFields to(SettingsFields::Mode::Copy, collected);
        target.describe(to);
    }
    template <class Class>
    static void reset(Class& entry) {
        SettingsFields fields(SettingsFields::Mode::Reset);
        entry.describe(fields);
    }
    template <class Class>
    static bool table(Class& entry, SettingsFields::Mode mode) {
        SettingsFields fields(mode, entry);
        entry.describe(fields);
        if (mode == SettingsFields::Mode::Declare)
            fields.declareColumns();
        return true;
    }
};

/// Opens a settings class's body: its registration, its typed casts and its list of fields. Leaves the access public.
#define VY_SETTINGS_CLASS(Class)                                                                                       \
    DECLARE_SERIAL(Class)                                                                                              \
    VY_ELEMENT_CLASS(Class)                                                                                            \
    using Vy_TemplateEntry::copyFrom;                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    friend struct SettingsAccess;                                                                                      \
    void describe(SettingsFields& f);                                                                                  \
                                                                                                                       \
public:

#define VY_IMPLEMENT_SETTINGS(Class, schema) IMPLEMENT_SERIAL(Class, Vy_TemplateEntry, VERSIONABLE_SCHEMA | (schema))

/// `Serialize` of a class whose archive is its list of fields.
#define VY_SETTINGS_ARCHIVE(Class)                                                                                     \
    void Class::Serialize(CArchive& archive) {                                                                         \
        Vy_TemplateEntry::Serialize(archive);                                                                          \
        SettingsAccess::archive(*this, archive);                                                                       \
    }

/// `copyFrom` of a class whose fields are all in its list.
#define VY_SETTINGS_COPY(Class)                                                                                        \
    void Class::copyFrom(const Vy_TemplateEntry* other) {                                                              \
        if (!other)                                                                                                    \
            return;                                                                                                    \
        Vy_TemplateEntry::copyFrom(other);                                                                             \
        if (const Class* source = cast_c(other))                                                                       \
            SettingsAccess::copy(*this, *source);                                                                      \
    }

/// Declares in the class body the record-table members, which `VY_SETTINGS_TABLE` defines.
#define VY_SETTINGS_TABLE_MEMBERS()                                                                                    \
    bool dBaseSet() override;                                                                                          \
    bool dBaseOut() override;                                                                                          \
    bool dBaseIn() override;                                                                                           \
    bool dBaseEnable() override {                                                                                      \
        return true;                                                                                                   \
    }

#define VY_SETTINGS_TABLE(Class)                                                                                       \
    bool Class::dBaseSet() {                                                                                           \
        Vy_TemplateEntry::dBaseSet();                                                                                  \
        return SettingsAccess::table(*this, SettingsFields::Mode::Declare);                                            \
    }                                                                                                                  \
    bool Class::dBaseOut() {                                                                                           \
        Vy_TemplateEntry::dBaseOut();                                                                                  \
        return SettingsAccess::table(*this, SettingsFields::Mode::Write);                                              \
    }                                                                                                                  \
    bool Class::dBaseIn() {                                                                                            \
        Vy_TemplateEntry::dBaseIn();                                                                                   \
        return SettingsAccess::table(*this, SettingsFields::Mode::Read);                                               \
    }

/// Puts the configured folders back into a token class however its archive pass ends.
class ResolveOnExit {
public:
    explicit ResolveOnExit(Vy_TemplateEntry& entry) : m_entry(entry) {}
    ~ResolveOnExit() { m_entry.resolveDefaults(); }
    ResolveOnExit(const ResolveOnExit&) = delete;
    ResolveOnExit& operator=(const ResolveOnExit&) = delete;

private:
    Vy_TemplateEntry& m_entry;
};
