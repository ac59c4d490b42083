// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The engine, the flows and the bank speak UTF-8; the Windows API speaks UTF-16.
std::wstring WideText(const std::string& text);
std::string Utf8Text(const std::wstring& text);
