// SPDX-License-Identifier: GPL-3.0-or-later
#include "flows/ContrastColour.h"

#include <algorithm>
#include <array>

namespace {

constexpr double kMaxChannel = 255.0;
// Halvings of the step from the colour to black or white: past this, one step is below a unit
// of a channel.
constexpr int kSearchSteps = 16;

// The linear values of the 256 channel levels are worked out when the program is compiled: the
// Qt program draws its focus frame's colour from them in the main menu's first paint, which so
// calls no power function and reads none of the maths library's tables.

// The fifth root of x in (0, 1], by Newton's method from 1: the steps fall towards the root and
// stop when rounding no longer lets them.
constexpr double FifthRoot(double x) {
    double root = 1.0;
    for (int step = 0; step < 100; ++step) {
        const double power = root * root * root * root;
        const double next = (4.0 * root + x / power) / 5.0;
        if (next >= root) break;
        root = next;
    }
    return root;
}

// An sRGB level's linear value: ((c + 0.055) / 1.055) ^ 2.4 above the dark end, that power
// taken as s^2 times the fifth root of s^2.
constexpr double LinearLevel(int level) {
    const double value = level / kMaxChannel;
    if (value <= 0.04045) return value / 12.92;
    const double base = (value + 0.055) / 1.055;
    return base * base * FifthRoot(base * base);
}

constexpr std::array<double, 256> kLinear = [] {
    std::array<double, 256> linear{};
    for (int level = 0; level < 256; ++level) linear[level] = LinearLevel(level);
    return linear;
}();

double Linear(std::uint8_t channel) { return kLinear[channel]; }

double Luminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) +
           0.0722 * Linear(colour.blue);
}

std::uint8_t Mixed(std::uint8_t channel, std::uint8_t end, double share) {
    // Rounded as lround would round these levels, none below zero, without a call into the maths
    // library (which the Linux program would otherwise load at start for this alone).
    return static_cast<std::uint8_t>(channel + (end - channel) * share + 0.5);
}

// The colour the share of the way from it to the end colour.
Rgb Towards(Rgb colour, Rgb end, double share) {
    return {Mixed(colour.red, end.red, share), Mixed(colour.green, end.green, share),
            Mixed(colour.blue, end.blue, share)};
}

}  // namespace

double ContrastRatio(Rgb first, Rgb second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb WithContrast(Rgb colour, Rgb background, double ratio) {
    if (ContrastRatio(colour, background) >= ratio) return colour;
    constexpr Rgb kBlack{0, 0, 0};
    constexpr Rgb kWhite{255, 255, 255};
    const bool blackStands = ContrastRatio(kBlack, background) >= ratio;
    const bool whiteStands = ContrastRatio(kWhite, background) >= ratio;
    if (!blackStands && !whiteStands) {
        return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack
                                                                                      : kWhite;
    }
    // Towards black where black stands and the colour is darker than the background or white
    // cannot stand; towards white otherwise.
    const bool darken = blackStands && (!whiteStands || Luminance(colour) <= Luminance(background));
    const Rgb end = darken ? kBlack : kWhite;
    // The least share of the way to the end that stands, found by halving.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < kSearchSteps; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(Towards(colour, end, middle), background) >= ratio ? high : low) = middle;
    }
    return Towards(colour, end, high);
}
