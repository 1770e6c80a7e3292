#pragma once

#include "host/Export.h"
#include "platform/core/CString.h"

#include <cstdint>
#include <vector>

namespace RizuriDA {

/// A typed record that the drawing keeps for the application: a record type, a data version, four lists of items
/// addressed by index (16-bit and 32-bit integers, doubles and texts) and a block of raw bytes.
///
/// Setting an item beyond the end of its list grows the list; the items between are 0 or empty. Getting an item that
/// the list does not hold answers false and 0 or empty.
class VY_HOST_API Vy_DataRecord {
public:
    enum RecordType : int {
        NoRecord = -1,
        NcDataRecord = 40,   ///< The settings of the NC export.
        TemplateRecord = 44, ///< A template of the template store, held as the archive of its entry.
    };

    explicit Vy_DataRecord(RecordType type = NoRecord) : m_type(type) {}

    RecordType getRecordType() const { return m_type; }
    void setRecordType(RecordType type) { m_type = type; }
    int getDataVersion() const { return m_dataVersion; }
    void setDataVersion(int version) { m_dataVersion = version; }

    bool getInt16(int index, int16_t& value) const { return get(m_int16, index, value); }
    bool getInt32(int index, int32_t& value) const { return get(m_int32, index, value); }
    bool getDouble(int index, double& value) const { return get(m_doubles, index, value); }
    bool getString(int index, CString& value) const { return get(m_strings, index, value); }
    // A negative index changes nothing.
    void setInt16(int index, int16_t value) { set(m_int16, index, value); }
    void setInt32(int index, int32_t value) { set(m_int32, index, value); }
    void setDouble(int index, double value) { set(m_doubles, index, value); }
    void setString(int index, const CString& value) { set(m_strings, index, value); }

    int int16Count() const { return static_cast<int>(m_int16.size()); }
    int int32Count() const { return static_cast<int>(m_int32.size()); }
    int doubleCount() const { return static_cast<int>(m_doubles.size()); }
    int stringCount() const { return static_cast<int>(m_strings.size()); }

    /// False, and `bytes` empty, when the record holds none.
    bool getRawBytes(std::vector<uint8_t>& bytes) const;
    /// False for no bytes, which leaves the record without any.
    bool setRawBytes(const void* data, size_t length);

    bool operator==(const Vy_DataRecord&) const = default;

private:
    template <class T>
    static bool get(const std::vector<T>& items, int index, T& value) {
        const bool held = index >= 0 && static_cast<size_t>(index) < items.size();
        value = held ? items[index] : T{};
        return held;
    }
    template <class T>
    static void set(std::vector<T>& items, int index, const T& value) {
        if (index < 0)
            return;
        if (static_cast<size_t>(index) >= items.size())
            items.resize(index + 1);
        items[index] = value;
    }

    RecordType m_type;
    int m_dataVersion = 0;
    std::vector<int16_t> m_int16;
    std::vector<int32_t> m_int32;
    std::vector<double> m_doubles;
    std::vector<CString> m_strings;
    std::vector<uint8_t> m_rawBytes;
};

} // namespace RizuriDA
