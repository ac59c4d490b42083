// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The program's icon in the sizes a window shows (16 to 64 pixels), made from the PNG icons at
// build time and laid out as X11's _NET_WM_ICON property holds an icon: for each size its width,
// its height, then its pixels row by row as 32-bit non-premultiplied ARGB. The larger sizes are
// installed for the desktop, which finds them through the desktop entry.
std::span<const std::uint32_t> ProgramIconProperty();

// One size of the icon, within that layout.
struct ProgramIconImage {
    int size;                     // width and height in pixels
    const std::uint32_t* pixels;  // size * size pixels, row by row
};

// The sizes of the icon in their order, read from the layout.
std::vector<ProgramIconImage> ProgramIconImages();
