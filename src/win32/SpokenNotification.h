// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// clang-format off
#include <windows.h>
// clang-format on

#include <string>

// Has a Windows screen reader say a text: a UI Automation notification raised for the window
// (UiaRaiseNotificationEvent on the window's host provider), of the kind "action completed",
// queued behind the ones before it, so that none is dropped. The two functions are looked up in
// uiautomationcore.dll when the first text is said; where they are missing (before Windows 10
// 1709, and in Wine 8) nothing is said and the program goes on.
void SayThroughUiAutomation(HWND window, const std::wstring& text);
