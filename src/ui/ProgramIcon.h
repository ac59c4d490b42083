// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// The program's icon in the sizes a window shows (16 to 64 pixels), as 32-bit ARGB pixels made
// from the PNG icons at build time: setting the window icon decodes no image at start-up. The
// larger sizes are installed for the desktop, which finds them through the desktop entry.
struct ProgramIconImage {
    int size;                     // width and height in pixels
    const std::uint32_t* pixels;  // size * size pixels, row by row
};

const std::vector<ProgramIconImage>& ProgramIconImages();
