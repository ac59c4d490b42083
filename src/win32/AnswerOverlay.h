// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// clang-format off
#include <windows.h>
// clang-format on

// The window class of the overlays over the answer rows: shown, an overlay takes the row's
// clicks and shows the arrow cursor, and paints nothing, so the answer stays visible under it.
// Its extended style WS_EX_TRANSPARENT makes Windows paint the row beneath it first.
const wchar_t* AnswerOverlayClass(HINSTANCE instance);
