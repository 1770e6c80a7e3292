#pragma once
// The one list of a settings class's fields, from which its archive, its copy and its record-table columns follow.
//
// A class names its fields once, in archive order, in a member `describe(SettingsFields& f)`:
//
//     f.scaled(Thick, Wide);                          // doubles stored divided by the drawing's scale
//     f.since(2).plain(GroupWeld);                    // stored from schema 2 on; the range holds until changed
//     f.until(5).pad<int32_t>();                      // a value of old schemas that no field takes
//     f.plain(VY_COLUMNS(24, ConnType, TopEdge));     // record columns 24 and 25, named after the members
//     f.index(p).widened(4, DispClass, AreaClass);    // element p of arrays; one byte each before schema 4
//
// A store writes the items whose schema range holds the class's schema; a load reads those whose range holds the
// stored version (a newer version reads as the class's own) and leaves every other field as it was. Copies take
// every field whatever its range. Record-table columns are declared, written and read in the order of their numbers
// as given, which need not be the archive order.

#include "platform/core/CString.h"
#include "platform/core/Collections.h"
#include "platform/files/CArchive.h"

#include <cstdint>
#include <type_traits>
#include <vector>

class Vy_TemplateEntry;

/// The first record column, and the names of those that follow it, separated by commas.
struct FieldColumns {
    int first;
    const wchar_t* names;
};

/// `VY_COLUMNS(4, Thick, Wide)` gives the members columns 4 and 5, named "Thick" and "Wide".
#define VY_COLUMNS(first, ...) FieldColumns{first, L"" #__VA_ARGS__}, __VA_ARGS__

class SettingsFields {
public:
    enum class Mode { Store, Load, Collect, Copy, Reset, Declare, Write, Read };
    enum : UINT { Unbounded = 0xFFFFFFFF };

    /// Stores or loads. `version` is the stored schema that the base part has read; `scale` the drawing's.
    SettingsFields(CArchive& archive, UINT version, UINT schema, double scale);
    /// Declares, writes or reads the record-table columns of `entry`.
    SettingsFields(Mode mode, Vy_TemplateEntry& entry);
    /// Collects the fields' addresses, or copies into them what another list collected.
    SettingsFields(Mode mode, std::vector<const void*>& collected);
    /// Sets every field to zero, false or the empty text.
    explicit SettingsFields(Mode mode) : m_mode(mode) {}

    Mode mode() const { return m_mode; }
    bool isLoading() const { return m_mode == Mode::Load; }
    bool isStoring() const { return m_mode == Mode::Store; }
    bool isArchiving() const { return isLoading() || isStoring(); }
    /// On load, the stored schema as the class reads it (never above its own); on store, the class's schema.
    UINT version() const { return m_version; }
    CArchive& archive() const { return *m_archive; }
    double scale() const { return m_scale; }
    /// Declares the columns that the list gave, in the order of their numbers.
    void declareColumns();
    /// Whether the items of the present range take part in this pass.
    bool active() const { return m_active; }

    SettingsFields& since(UINT first) { return range(first, Unbounded); }
    SettingsFields& until(UINT last) { return range(m_first, last); }
    SettingsFields& range(UINT first, UINT last);
    /// The next call takes element `i` of the arrays among its items, and its column names end in that digit.
    SettingsFields& index(int i) {
        m_index = i;
        return *this;
    }

    template <class... Items>
    SettingsFields& plain(Items&&... items) {
        return add(Width::Native, 0, std::forward<Items>(items)...);
    }
    /// Doubles held in drawing units; other items among them are stored as `plain` ones.
    template <class... Items>
    SettingsFields& scaled(Items&&... items) {
        return add(Width::Scaled, 0, std::forward<Items>(items)...);
    }
    /// Integers that archives older than `fullFrom` hold as one byte, which widens without sign.
    template <class... Items>
    SettingsFields& widened(UINT fullFrom, Items&&... items) {
        return add(Width::ByteBefore, fullFrom, std::forward<Items>(items)...);
    }
    /// Integers held as one byte in every archive that holds them, widened without sign.
    template <class... Items>
    SettingsFields& bytes(Items&&... items) {
        return add(Width::ByteBefore, Unbounded, std::forward<Items>(items)...);
    }
    /// Flags that the archive holds as 32-bit integers.
    template <class... Items>
    SettingsFields& asInt32(Items&&... items) {
        return add(Width::Int32, 0, std::forward<Items>(items)...);
    }
    /// Elements `first` to `last` of an array.
    template <class Value, size_t Count>
    SettingsFields& slice(int first, int last, Value (&values)[Count]) {
        for (int i = first; i <= last; ++i)
            index(i).plain(values);
        return *this;
    }
    /// Values that no field takes: a store writes zeros or empty texts, a load drops what it finds.
    template <class Value>
    SettingsFields& pad(int count = 1);

private:
    enum class Width { Native, Scaled, ByteBefore, Int32 };

    template <class... Items>
    SettingsFields& add(Width width, UINT fullFrom, Items&&... items);
    template <class... Items>
    SettingsFields& add(Width width, UINT fullFrom, FieldColumns columns, Items&&... items);

    template <class Value>
    Value& element(Value& value) {
        return value;
    }
    template <class Value, size_t Count>
    Value& element(Value (&values)[Count]) {
        return values[m_index < 0 ? 0 : m_index];
    }

    /// An array stands for all its elements unless an index is given.
    template <class Value>
    void each(Value& value, Width width, UINT fullFrom) {
        item(value, width, fullFrom);
    }
    template <class Value, size_t Count>
    void each(Value (&values)[Count], Width width, UINT fullFrom) {
        if (m_index >= 0)
            return item(values[m_index], width, fullFrom);
        for (Value& value : values)
            item(value, width, fullFrom);
    }
    template <class Value>
    void item(Value& value, Width width, UINT fullFrom);
    template <class Value>
    void column(Value& value, int number, const CString& name);
    CString nextName(const wchar_t*& names) const;
    // A list of texts is its count as a 32-bit integer, then the texts in order.
    void storeList(const CStringList& texts);
    void loadList(CStringList& texts);

    struct Declaration {
        enum Kind { Text, Integer, Double };
        int number;
        CString name;
        Kind kind;
        CString text;
    };

    template <class Value>
    static constexpr bool isInteger = std::is_integral_v<Value> && !std::is_same_v<Value, bool>;

    Mode m_mode;
    CArchive* m_archive = nullptr;
    Vy_TemplateEntry* m_entry = nullptr;
    std::vector<const void*>* m_collected = nullptr;
    size_t m_next = 0;
    UINT m_version = 0;
    UINT m_schema = 0;
    double m_scale = 1;
    UINT m_first = 1;
    UINT m_last = Unbounded;
    bool m_active = true;
    int m_index = -1;
    std::vector<Declaration> m_declarations;
};

template <class... Items>
SettingsFields& SettingsFields::add(Width width, UINT fullFrom, Items&&... items) {
    if (m_active && m_mode <= Mode::Reset)
        (each(items, width, fullFrom), ...);
    m_index = -1;
    return *this;
}

template <class... Items>
SettingsFields& SettingsFields::add(Width width, UINT fullFrom, FieldColumns columns, Items&&... items) {
    if (m_mode > Mode::Reset) {
        const wchar_t* names = columns.names;
        int number = columns.first;
        (column(element(items), number++, nextName(names)), ...);
        m_index = -1;
        return *this;
    }
    return add(width, fullFrom, std::forward<Items>(items)...);
}

template <class Value>
void SettingsFields::item(Value& value, Width width, UINT fullFrom) {
    switch (m_mode) {
    case Mode::Store:
        if constexpr (std::is_same_v<Value, double>) {
            *m_archive << (width == Width::Scaled ? value / m_scale : value);
        } else if constexpr (std::is_same_v<Value, bool>) {
            if (width == Width::Int32)
                *m_archive << static_cast<int32_t>(value ? 1 : 0);
            else
                *m_archive << static_cast<uint8_t>(value ? 1 : 0);
        } else if constexpr (isInteger<Value>) {
            if (fullFrom == Unbounded)
                *m_archive << static_cast<uint8_t>(value);
            else
                *m_archive << value;
        } else if constexpr (std::is_same_v<Value, CStringList>) {
            storeList(value);
        } else {
            *m_archive << value;
        }
        return;
    case Mode::Load:
        if constexpr (std::is_same_v<Value, double>) {
            *m_archive >> value;
            if (width == Width::Scaled)
                value *= m_scale;
        } else if constexpr (std::is_same_v<Value, bool>) {
            value = width == Width::Int32 ? m_archive->read<int32_t>() != 0 : m_archive->read<uint8_t>() != 0;
        } else if constexpr (isInteger<Value>) {
            if (width == Width::ByteBefore && m_version < fullFrom)
                value = static_cast<Value>(m_archive->read<uint8_t>());
            else
                *m_archive >> value;
        } else if constexpr (std::is_same_v<Value, CStringList>) {
            loadList(value);
        } else {
            *m_archive >> value;
        }
        return;
    case Mode::Collect: m_collected->push_back(&value); return;
    case Mode::Copy: value = *static_cast<const Value*>(m_collected->at(m_next++)); return;
    case Mode::Reset: value = Value{}; return;
    default: return;
    }
}

template <class Value>
SettingsFields& SettingsFields::pad(int count) {
    if (!m_active || !isArchiving())
        return *this;
    for (int i = 0; i < count; ++i) {
        Value value{};
        if (isStoring())
            *m_archive << value;
        else
            *m_archive >> value;
    }
    return *this;
}
