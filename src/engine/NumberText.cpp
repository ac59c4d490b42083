// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Errors.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    throw ConversionError("Текст «" + std::string(text) + "» не является числом");
}

// Parses the whole text as a finite decimal number; std::from_chars ignores the locale.
double ParseNumber(std::string_view text) {
    std::string_view digits = TrimBlanks(text);
    // from_chars takes no plus sign, and a sign may not be followed by another one.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            ThrowNotANumber(text);
        }
    }
    double value = 0.0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] =
        std::from_chars(digits.data(), end, value, std::chars_format::general);
    if (digits.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        ThrowNotANumber(text);
    }
    return value;
}

}  // namespace

int NumberFromText(std::string_view text) {
    const double rounded = std::nearbyint(ParseNumber(text));
    if (rounded < static_cast<double>(std::numeric_limits<int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<int>::max())) {
        throw ConversionError("Число «" + std::string(text) + "» слишком велико");
    }
    return static_cast<int>(rounded);
}

std::string NumberTextOf(std::string_view text) {
    // Adding zero turns a negative zero into zero, so "-0" reads as "0".
    const double value = ParseNumber(text) + 0.0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string DecimalText(int value) { return std::to_string(value); }
