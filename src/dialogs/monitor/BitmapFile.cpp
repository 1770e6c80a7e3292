/*
 * Reads a whole .bmp file into memory, checks its headers against the bytes read and lets GDI make
 * a screen bitmap from them. After the 14-byte file header the block holds the info header,
 * optional colour masks, the colour table and the pixels, in that order, and the pixel offset is
 * computed from these parts. A failed check or a CFileException ends in null.
 */
#include "dialogs/monitor/BitmapFile.h"

#include "platform/files/CFile.h"
#include "platform/gdi/CGdiObject.h"

#include <cstring>
#include <vector>

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr uint16_t BitmapSignature = 0x4D42; // "BM" in file order
constexpr uint32_t InfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr uint64_t BitFieldMasksSize = 3 * sizeof(uint32_t);

template <class Value>
Value readAt(const std::vector<BYTE>& block, size_t offset) {
    // Copied as bytes because an offset need not be aligned for Value; the caller makes sure that
    // offset plus size lies within the block.
    Value value{};
    std::memcpy(&value, block.data() + offset, sizeof value);
    return value;
}

// The bytes the pixels take, or 0 when the header describes none that can be drawn.
uint64_t pixelBytes(const BITMAPINFOHEADER& header) {
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biPlanes != 1)
        return 0;
    const uint64_t width = static_cast<uint32_t>(header.biWidth);
    // A negative height marks a top-down picture. It is widened before the sign changes, as
    // -2147483648 has no positive counterpart in 32 bits.
    const uint64_t height = header.biHeight < 0 ? -int64_t{header.biHeight} : header.biHeight;
    switch (header.biCompression) {
    case BI_RGB:
    case BI_BITFIELDS: {
        const uint16_t bits = header.biBitCount;
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return 0;
        if (header.biCompression == BI_BITFIELDS && bits != 16 && bits != 32)
            return 0;
        // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32
        // gives 3 units, so 12 bytes.
        const uint64_t rowBytes = (width * bits + 31) / 32 * 4;
        return rowBytes * height;
    }
    case BI_RLE8:
    case BI_RLE4:
        // Runs are as long as the header says; the system stops at their end.
        return header.biSizeImage;
    default: return 0;
    }
}

} // namespace

std::unique_ptr<CBitmap> loadBitmapFile(const CString& path) {
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead))
        return nullptr;
    try {
        BYTE fileHeader[FileHeaderSize];
        if (file.Read(fileHeader, FileHeaderSize) != FileHeaderSize)
            return nullptr;
        uint16_t signature = 0;
        std::memcpy(&signature, fileHeader, sizeof signature);
        if (signature != BitmapSignature)
            return nullptr;

        const uint64_t length = file.GetLength();
        if (length < FileHeaderSize + InfoHeaderSize || length - FileHeaderSize > SIZE_MAX / 2)
            return nullptr;
        std::vector<BYTE> block(static_cast<size_t>(length - FileHeaderSize));
        if (file.Read(block.data(), block.size()) != block.size())
            return nullptr;

        // Every size that the header gives is checked against the bytes that the file holds.
        BITMAPINFOHEADER header = readAt<BITMAPINFOHEADER>(block, 0);
        if (header.biSize < InfoHeaderSize || header.biSize > block.size())
            return nullptr;
        const uint64_t pixels = pixelBytes(header);
        if (!pixels)
            return nullptr;
        uint64_t colours = header.biClrUsed;
        // Zero stands for the full table: 256 colours at 8 bits.
        if (header.biBitCount <= 8 && colours == 0)
            colours = uint64_t{1} << header.biBitCount;
        if (header.biBitCount <= 8 && colours > (uint64_t{1} << header.biBitCount))
            return nullptr;
        // Only a plain 40-byte header has its masks behind it; longer ones contain them.
        const uint64_t masks =
            header.biCompression == BI_BITFIELDS && header.biSize == InfoHeaderSize ? BitFieldMasksSize : 0;
        const uint64_t pixelOffset = uint64_t{header.biSize} + masks + 4 * colours;
        // An 8-bit picture with a full table starts at 40 + 0 + 1024 = 1064. Comparing with the
        // remaining bytes avoids a sum of offset and pixels that could wrap.
        if (pixelOffset > block.size() || pixels > block.size() - pixelOffset)
            return nullptr;

        const HDC screen = ::GetDC(nullptr);
        const HBITMAP made = ::CreateDIBitmap(screen, &header, CBM_INIT, block.data() + pixelOffset,
                                              reinterpret_cast<const BITMAPINFO*>(block.data()), DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, screen);
        if (!made)
            return nullptr;
        auto bitmap = std::make_unique<CBitmap>();
        bitmap->Attach(made);
        return bitmap;
    } catch (const CFileException&) {
        return nullptr;
    }
}
