// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <version>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#endif

#include "engine/Errors.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The nearest whole number, a half going to the even one, as nearbyint rounds by default. Worked
// out here: that one call into the maths library would have the Linux program load libm at start.
double NearestWhole(double value) {
    // From 2^52 up every double is whole; below it, adding and taking away 2^52 rounds the
    // fraction away, a half to the even neighbour.
    constexpr double kWholeFrom = 4503599627370496.0;
    if (!(std::fabs(value) < kWholeFrom)) return value;
    return value >= 0 ? (value + kWholeFrom) - kWholeFrom : (value - kWholeFrom) + kWholeFrom;
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    throw ConversionError("Текст «" + std::string(text) + "» не является числом");
}

#if defined(__cpp_lib_to_chars)

// The whole text as a decimal number, if it is one; std::from_chars ignores the locale.
bool ReadDecimal(std::string_view digits, double& value) {
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] =
        std::from_chars(digits.data(), end, value, std::chars_format::general);
    return error == std::errc() && stop == end;
}

// The shortest text that reads back as the value, fixed or with an exponent, whichever is
// shorter.
std::string ShortestText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

#else

// A standard library without floating-point from_chars and to_chars (the libc++ of the
// WebAssembly build) goes through the C library, in whose terms to_chars is defined: strtod and
// printf, with the decimal point of the C library's locale turned into '.'.

char LocalePoint() { return *std::localeconv()->decimal_point; }

bool ReadDecimal(std::string_view digits, double& value) {
    // strtod also reads white space, hexadecimal numbers, "inf" and "nan", which from_chars
    // does not: only the characters of a decimal number are let through.
    if (digits.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return false;
    std::string copy(digits);
    for (char& c : copy) {
        if (c == '.') c = LocalePoint();
    }
    char* stop = nullptr;
    errno = 0;
    value = std::strtod(copy.c_str(), &stop);
    return errno == 0 && stop == copy.c_str() + copy.size();
}

std::string ShortestText(double value) {
    if (value == 0.0) return "0";
    // The fewest significant digits that read back as the value: 17 always do.
    constexpr int kMostDigits = std::numeric_limits<double>::max_digits10;
    char buffer[48];
    for (int digitCount = 1; digitCount <= kMostDigits; ++digitCount) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digitCount - 1, value);
        std::string text(buffer);
        for (char& c : text) {
            if (c == LocalePoint()) c = '.';
        }
        double back = 0.0;
        if (!ReadDecimal(text, back) || back != value) continue;
        // "-d.ddde+XX": the sign, the digits without the point, and the exponent.
        const std::string sign = value < 0 ? "-" : "";
        const std::size_t e = text.find('e');
        std::string digits = text.substr(sign.size(), e - sign.size());
        if (digits.size() > 1) digits.erase(1, 1);
        const int exponent = std::atoi(text.c_str() + e + 1);
        std::string scientific = digits.substr(0, 1);
        if (digits.size() > 1) scientific += "." + digits.substr(1);
        const int size = static_cast<int>(digits.size());
        char exponentText[8];
        std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                      std::abs(exponent));
        scientific += exponentText;
        std::string fixed;
        if (exponent < 0) {
            fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (size <= exponent + 1) {
            fixed = digits + std::string(static_cast<std::size_t>(exponent + 1 - size), '0');
        } else {
            const auto point = static_cast<std::size_t>(exponent + 1);
            fixed = digits.substr(0, point) + "." + digits.substr(point);
        }
        // A tie goes to the fixed form, as to_chars decides.
        return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
    }
    return buffer;  // not reached: kMostDigits digits always read back
}

#endif

// Parses the whole text as a finite decimal number.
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
    if (digits.empty() || !ReadDecimal(digits, value) || !std::isfinite(value)) {
        ThrowNotANumber(text);
    }
    return value;
}

}  // namespace

int NumberFromText(std::string_view text) {
    const double rounded = NearestWhole(ParseNumber(text));
    if (rounded < static_cast<double>(std::numeric_limits<int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<int>::max())) {
        throw ConversionError("Число «" + std::string(text) + "» слишком велико");
    }
    return static_cast<int>(rounded);
}

std::string NumberTextOf(std::string_view text) {
    // Adding zero turns a negative zero into zero, so "-0" reads as "0".
    return ShortestText(ParseNumber(text) + 0.0);
}

std::string DecimalText(int value) { return std::to_string(value); }
