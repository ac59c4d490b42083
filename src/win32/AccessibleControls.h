// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// clang-format off
#include <windows.h>
// clang-format on

#include <string>

// What a screen reader reads of a window through MSAA where Windows' own answer is not enough.
// Each call has the window answer WM_GETOBJECT for its client object itself, with an
// IAccessible that gives everything else as Windows' standard object for the window does
// (CreateStdAccessibleObject). oleacc.dll and ole32.dll are loaded when a screen reader first
// asks, so a program that is never read this way never loads them.
//
// Dynamic Annotation (IAccPropServices) would be the lighter way to add a description, but
// Wine's oleacc does not implement it (SetHwndPropStr: E_NOTIMPL), and Wine's standard objects
// read every button as a plain client object, without role, focus or checked state.

// A button control (push button, radio button, check box): its role by its style, its name (its
// window text without the access-key marks) and its state (checked, unavailable, focused,
// focusable, invisible) from the button itself.
void ExposeButton(HWND button);
// The description of a window or control (what a screen reader says after its name and role).
void SetAccessibleDescription(HWND window, const std::wstring& text);
