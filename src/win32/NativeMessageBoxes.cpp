// SPDX-License-Identifier: GPL-3.0-or-later
#include "NativeMessageBoxes.h"

// clang-format off
#include <windows.h>
// clang-format on

#include "WideText.h"

namespace {

void ShowBox(const std::string& caption, const std::string& text, UINT type) {
    // An empty caption stays empty: a null one would make Windows write "Error" there.
    MessageBoxW(GetActiveWindow(), WideText(text).c_str(), WideText(caption).c_str(),
                type | MB_OK | MB_SETFOREGROUND);
}

}  // namespace

void NativeMessageBoxes::Error(const std::string& caption, const std::string& text) {
    ShowBox(caption, text, MB_ICONERROR);
}

void NativeMessageBoxes::Message(const std::string& caption, const std::string& text) {
    ShowBox(caption, text, 0);
}
