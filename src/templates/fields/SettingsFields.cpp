#include "templates/fields/SettingsFields.h"

#include "templates/store/Vy_TemplateEntry.h"

#include <algorithm>

namespace {

// Integers take five places in a record table, doubles ten with three decimals.
constexpr int IntegerWidth = 5;
constexpr int DoubleWidth = 10;
constexpr int DoubleDecimals = 3;

/// The record-table members of the base are for its subclasses; the columns of every settings class go through here.
struct TableAccess : Vy_TemplateEntry {
    static void declare(Vy_TemplateEntry& entry, const CString& name, const CString& text) {
        (entry.*static_cast<void (Vy_TemplateEntry::*)(const CString&, const CString&)>(&TableAccess::addField))(name,
                                                                                                                 text);
    }
    static void declare(Vy_TemplateEntry& entry, const CString& name, int value, int width) {
        (entry.*static_cast<void (Vy_TemplateEntry::*)(const CString&, int, int)>(&TableAccess::addField))(name, value,
                                                                                                           width);
    }
    static void declare(Vy_TemplateEntry& entry, const CString& name, double value, int width, int decimals) {
        (entry.*static_cast<void (Vy_TemplateEntry::*)(const CString&, double, int, int)>(&TableAccess::addField))(
            name, value, width, decimals);
    }
    template <class Value>
    static void write(Vy_TemplateEntry& entry, int index, Value value) {
        (entry.*static_cast<void (Vy_TemplateEntry::*)(int, Value)>(&TableAccess::setFieldData))(index, value);
    }
    template <class Value>
    static bool read(Vy_TemplateEntry& entry, int index, Value& value) {
        return (entry.*static_cast<bool (Vy_TemplateEntry::*)(int, Value&) const>(&TableAccess::getFieldData))(index,
                                                                                                               value);
    }
};

CString trimmed(CString text) {
    return text.Trim();
}

} // namespace

SettingsFields::SettingsFields(CArchive& archive, UINT version, UINT schema, double scale)
    : m_mode(archive.IsStoring() ? Mode::Store : Mode::Load), m_archive(&archive),
      m_version(archive.IsStoring() ? schema : std::min(version, schema)), m_schema(schema), m_scale(scale) {}

SettingsFields::SettingsFields(Mode mode, Vy_TemplateEntry& entry) : m_mode(mode), m_entry(&entry) {}

SettingsFields::SettingsFields(Mode mode, std::vector<const void*>& collected)
    : m_mode(mode), m_collected(&collected) {}

SettingsFields& SettingsFields::range(UINT first, UINT last) {
    m_first = first;
    m_last = last;
    m_active = !isArchiving() || (first <= m_version && m_version <= last);
    return *this;
}

void SettingsFields::storeList(const CStringList& texts) {
    *m_archive << static_cast<int32_t>(texts.GetCount());
    for (const CString& text : texts)
        *m_archive << text;
}

void SettingsFields::loadList(CStringList& texts) {
    const auto count = m_archive->read<int32_t>();
    texts.RemoveAll();
    if (count <= 0)
        return;
    // The shortest text, an empty one of 8-bit characters, takes one byte.
    m_archive->checkCount(count, 1);
    for (int32_t i = 0; i < count; ++i)
        texts.AddTail(m_archive->read<CString>());
}

CString SettingsFields::nextName(const wchar_t*& names) const {
    while (*names == L' ' || *names == L',')
        ++names;
    const wchar_t* end = names;
    while (*end && *end != L',')
        ++end;
    CString name(names, static_cast<int>(end - names));
    names = end;
    name.TrimRight();
    if (m_index >= 0)
        name += CString::formatted(L"%d", m_index);
    return name;
}

void SettingsFields::declareColumns() {
    std::ranges::stable_sort(m_declarations, {}, &Declaration::number);
    for (const Declaration& column : m_declarations) {
        switch (column.kind) {
        case Declaration::Text: TableAccess::declare(*m_entry, column.name, column.text); break;
        case Declaration::Integer: TableAccess::declare(*m_entry, column.name, 0, IntegerWidth); break;
        case Declaration::Double: TableAccess::declare(*m_entry, column.name, 0.0, DoubleWidth, DoubleDecimals); break;
        }
    }
    m_declarations.clear();
}

// The base's columns come first, so a class's own column n is the base's field n - 3.
template <class Value>
void SettingsFields::column(Value& value, int number, const CString& name) {
    const int index = number - 3;
    if constexpr (std::is_same_v<Value, CString>) {
        switch (m_mode) {
        case Mode::Declare: m_declarations.push_back({number, name, Declaration::Text, value}); return;
        // The column is as wide as the trimmed text, so that is what it holds.
        case Mode::Write: TableAccess::write<const CString&>(*m_entry, index, trimmed(value)); return;
        case Mode::Read: {
            CString read;
            if (TableAccess::read(*m_entry, index, read))
                value = read;
            return;
        }
        default: return;
        }
    } else if constexpr (std::is_same_v<Value, double>) {
        switch (m_mode) {
        case Mode::Declare: m_declarations.push_back({number, name, Declaration::Double, {}}); return;
        case Mode::Write: TableAccess::write<double>(*m_entry, index, value); return;
        case Mode::Read: {
            double read = 0;
            if (TableAccess::read(*m_entry, index, read))
                value = read;
            return;
        }
        default: return;
        }
    } else {
        switch (m_mode) {
        case Mode::Declare: m_declarations.push_back({number, name, Declaration::Integer, {}}); return;
        case Mode::Write: TableAccess::write<int>(*m_entry, index, static_cast<int>(value)); return;
        case Mode::Read: {
            int read = 0;
            if (TableAccess::read(*m_entry, index, read))
                value = static_cast<Value>(read);
            return;
        }
        default: return;
        }
    }
}

template void SettingsFields::column(int32_t&, int, const CString&);
template void SettingsFields::column(int16_t&, int, const CString&);
template void SettingsFields::column(double&, int, const CString&);
template void SettingsFields::column(CString&, int, const CString&);
