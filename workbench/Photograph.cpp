/*
 * Copies a window's rectangle from the screen into a 32-bit bitmap and writes it as a PNG put
 * together by hand. photograph captures the pixels and passes them to encodePng, which turns them
 * into rows of RGB and frames them with putChunk. zlibStored wraps the rows for the data chunk,
 * and crc32 closes each chunk. The finished bytes go out through a ReplacementFile, committed once
 * they are all written.
 */
#include "workbench/Photograph.h"

#include "platform/core/CException.h"
#include "platform/files/ReplacementFile.h"
#include "platform/gdi/CDC.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

std::array<uint32_t, 256> crcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The register is inverted on entry and on return, so an earlier result passed as crc carries the
// sum on over the next bytes; 0 starts a new one.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const std::array<uint32_t, 256> table = crcTable();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    // Taken after the length, because the checksum covers the type and the data but not the
    // length.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out.data() + start, out.size() - start));
}

/// A zlib stream of stored blocks: no compression, which a picture of a few hundred pixels does not need.
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out{0x78, 0x01};
    constexpr size_t BlockLimit = 65535;
    size_t offset = 0;
    // Runs at least once, so empty input still yields the final block that ends the stream. 70000
    // bytes give a block of 65535 and a last one of 4465.
    do {
        const size_t size = std::min(BlockLimit, raw.size() - offset);
        const bool last = offset + size == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(size));
        out.push_back(static_cast<uint8_t>(size >> 8));
        // The complement of the length follows it, low byte first too: 4465 is 71 11 in hex, then
        // 8E EE.
        out.push_back(static_cast<uint8_t>(~size));
        out.push_back(static_cast<uint8_t>(~size >> 8));
        out.insert(out.end(), raw.begin() + static_cast<ptrdiff_t>(offset),
                   raw.begin() + static_cast<ptrdiff_t>(offset + size));
        offset += size;
    } while (offset < raw.size());
    // Adler-32 over the uncompressed bytes; reducing at each step keeps both sums below 65521, so
    // they fit the two halves of the value.
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}

std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& bgra) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        const uint8_t* row = bgra.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x, row += 4)
            raw.insert(raw.end(), {row[2], row[1], row[0]});
    }
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, true colour
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlibStored(raw));
    putChunk(png, "IEND", {});
    return png;
}

} // namespace

bool photograph(HWND window, const CString& path) {
    CRect rect;
    if (!GetWindowRect(window, &rect) || rect.IsRectEmpty())
        return false;
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    // The negative height puts the top row first, as encodePng reads them, and 32 bits a pixel
    // leave no padding between rows.
    info.bmiHeader = {sizeof info.bmiHeader, rect.Width(), -rect.Height(), 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool taken = false;
    if (bitmap) {
        const SelectedObject selected(memory, bitmap);
        taken = BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY) != 0;
    }
    std::vector<uint8_t> pixels;
    if (taken) {
        // GDI may hold drawing back in a batch, so it is flushed before the bits are read
        // directly. They are copied because they go with the bitmap.
        GdiFlush();
        const auto* const first = static_cast<const uint8_t*>(bits);
        pixels.assign(first, first + static_cast<size_t>(rect.Width()) * static_cast<size_t>(rect.Height()) * 4);
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!taken)
        return false;
    const std::vector<uint8_t> png = encodePng(rect.Width(), rect.Height(), pixels);
    ReplacementFile file;
    try {
        if (!file.create(path))
            return false;
        file.Write(png.data(), png.size());
        file.commit();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}
