#pragma once
// Bitmap files written byte by byte.

#include "tests/support/Files.h"

/// A 24-bit bitmap of 2 x 2 pixels, stored bottom row first: blue and white on top, red and green below.
inline std::string fourColourBitmap() {
    Bytes bytes;
    bytes.raw("BM").u32(14 + 40 + 16).u16(0).u16(0).u32(54);
    bytes.u32(40).i32(2).i32(2).u16(1).u16(24).u32(BI_RGB).u32(16).i32(2835).i32(2835).u32(0).u32(0);
    // Blue, green, red for each pixel, then two bytes that fill the row to a multiple of four.
    bytes.raw({"\x00\x00\xFF"
               "\x00\xFF\x00"
               "\x00\x00",
               8});
    bytes.raw({"\xFF\x00\x00"
               "\xFF\xFF\xFF"
               "\x00\x00",
               8});
    return bytes.str();
}

/// An 8-bit bitmap of 4 x 1 pixels with a table of two colours: black, white, white, black.
inline std::string paletteBitmap(uint32_t coloursUsed = 2, uint32_t headerSize = 40) {
    Bytes bytes;
    bytes.raw("BM").u32(14 + 40 + 8 + 4).u16(0).u16(0).u32(14 + 40 + 8);
    bytes.u32(headerSize).i32(4).i32(1).u16(1).u16(8).u32(BI_RGB).u32(4).i32(0).i32(0).u32(coloursUsed).u32(0);
    bytes.u32(0x000000).u32(0xFFFFFF);
    bytes.u8(0).u8(1).u8(1).u8(0);
    return bytes.str();
}
