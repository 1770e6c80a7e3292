/*
 * Computes a table-driven CRC-32 over the UTF-16 units of a text, low byte first, so the result
 * differs from that of the same text in an 8-bit encoding.
 */
#include "host/services/Checksums.h"

#include <array>
#include <cstdint>

namespace RizuriDA {

namespace {

// Entry n is the remainder of the single byte n, worked out at compile time.
constexpr auto CrcTable = [] {
    constexpr uint32_t ReversedPolynomial = 0xEDB88320;
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit)
            table[byte] = (table[byte] >> 1) ^ (table[byte] & 1 ? ReversedPolynomial : 0);
    }
    return table;
}();

int checksum(const CString& text, bool ignoreCase) {
    uint32_t crc = ~0U;
    for (const wchar_t written : text) {
        const wchar_t character = ignoreCase ? foldCase(written) : written;
        for (const BYTE byte : {LOBYTE(character), HIBYTE(character)})
            crc = CrcTable[LOBYTE(crc) ^ byte] ^ (crc >> 8);
    }
    // The final inversion undoes the starting value for an empty text, which gives 0. Values from
    // 0x80000000 up come out negative.
    return static_cast<int>(~crc);
}

} // namespace

int getCRC(const CString& text) {
    return checksum(text, true);
}

int getCRC2(const CString& text) {
    return checksum(text, false);
}

} // namespace RizuriDA
