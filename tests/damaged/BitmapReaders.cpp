/*
 * Runs loadBitmapFile through the DamagedFile test on a bitmap built by hand, whose header sizes
 * and offsets can then be made to disagree with the pixels.
 */
#include "dialogs/monitor/BitmapFile.h"
#include "platform/gdi/CGdiObject.h"
#include "tests/damaged/DamagedFile.h"

namespace {

// 3 x 2 pixels of 8 bits with a table of three colours, so that rows are padded.
void writeBitmap(const CString& path) {
    Bytes bytes;
    // The whole file is 74 bytes and the pixels start at 66, after 14 + 40 bytes of headers and
    // three colours of 4 bytes.
    bytes.raw("BM").u32(14 + 40 + 12 + 8).u16(0).u16(0).u32(14 + 40 + 12);
    bytes.u32(40).i32(3).i32(2).u16(1).u16(8).u32(BI_RGB).u32(8).i32(0).i32(0).u32(3).u32(0);
    bytes.u32(0x0000FF).u32(0x00FF00).u32(0xFF0000);
    // Three colour indices and one zero byte make up a row, as rows fill a multiple of four bytes.
    bytes.u8(0).u8(1).u8(2).u8(0).u8(2).u8(1).u8(0).u8(0);
    writeBytes(path, bytes.str());
}

bool readBitmap(const CString& path) {
    const std::unique_ptr<CBitmap> bitmap = loadBitmapFile(path);
    BITMAP description{};
    return bitmap && bitmap->GetBitmap(&description) && description.bmWidth > 0;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Pictures, DamagedFile,
                         testing::Values(FileReader{"BitmapFile", L"preview.bmp", writeBitmap, readBitmap}),
                         readerName);
