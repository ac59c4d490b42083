// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// clang-format off
#include <windows.h>
// clang-format on

// The DPI functions of Windows 10 1607 are looked up at run time, so that the program still
// starts on older Windows, where the system DPI stands in for the window's.
UINT WindowDpi(HWND window);
// The outer size of a window whose client area is `client` at `dpi`.
SIZE FrameSize(SIZE client, DWORD style, UINT dpi);
// Pixels designed at 96 DPI, at `dpi`.
inline int ScaledPixels(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}
