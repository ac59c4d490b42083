// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Conversions between numbers and the decimal texts in which the engine keeps its counters.
// Both accept a decimal number with blanks around it and throw ConversionError otherwise.

// The number in the text as an integer; a fraction is rounded to the nearest integer.
int NumberFromText(std::string_view text);

// The number in the text written in its shortest general form: "3 " gives "3", "2.50" gives "2.5".
std::string NumberTextOf(std::string_view text);

// The integer in base 10, with a minus sign when negative and no padding.
std::string DecimalText(int value);
