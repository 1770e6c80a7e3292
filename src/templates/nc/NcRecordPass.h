#pragma once

#include "host/drawing/Vy_DataRecord.h"

#include <cstdint>

/// One pass over the items of the NC settings' drawing record, in either direction. Reading takes only the items
/// that the record's data version holds and that the record has; every other member stays as it was.
class NcRecordPass {
public:
    explicit NcRecordPass(RizuriDA::Vy_DataRecord& record) : m_out(&record), m_in(&record) {}
    explicit NcRecordPass(const RizuriDA::Vy_DataRecord& record) : m_in(&record), m_version(record.getDataVersion()) {}

    bool isReading() const { return m_out == nullptr; }
    const RizuriDA::Vy_DataRecord& input() const { return *m_in; }
    RizuriDA::Vy_DataRecord& output() const { return *m_out; }
    /// The items that follow are in records from this data version on.
    NcRecordPass& since(int version) {
        m_active = !isReading() || m_version >= version;
        return *this;
    }

    /// Travels in 16 bits, which read back with sign.
    void int16(int index, int32_t& member) {
        if (!isReading())
            return m_out->setInt16(index, static_cast<int16_t>(member));
        if (int16_t value; m_active && m_in->getInt16(index, value))
            member = value;
    }
    void int32(int index, int32_t& member) {
        if (!isReading())
            return m_out->setInt32(index, member);
        if (int32_t value; m_active && m_in->getInt32(index, value))
            member = value;
    }
    void real(int index, double& member) {
        if (!isReading())
            return m_out->setDouble(index, member);
        if (double value; m_active && m_in->getDouble(index, value))
            member = value;
    }
    void text(int index, CString& member) {
        if (!isReading())
            return m_out->setString(index, member);
        if (CString value; m_active && m_in->getString(index, value))
            member = value;
    }

private:
    RizuriDA::Vy_DataRecord* m_out = nullptr;
    const RizuriDA::Vy_DataRecord* m_in;
    int m_version = 0;
    bool m_active = true;
};
