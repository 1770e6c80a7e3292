/*
 * Copies the block of raw bytes in and out whole, so caller and record never share a buffer; a
 * null pointer counts as no bytes.
 */
#include "host/drawing/Vy_DataRecord.h"

namespace RizuriDA {

bool Vy_DataRecord::getRawBytes(std::vector<uint8_t>& bytes) const {
    bytes = m_rawBytes;
    return !bytes.empty();
}

bool Vy_DataRecord::setRawBytes(const void* data, size_t length) {
    if (!data || length == 0) {
        m_rawBytes.clear();
        return false;
    }
    const auto* first = static_cast<const uint8_t*>(data);
    m_rawBytes.assign(first, first + length);
    return true;
}

} // namespace RizuriDA
