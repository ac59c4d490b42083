// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>

#include "flows/WindowViews.h"

// The ✓ and ✗ marks as every front end draws them: strokes in the window-text colour, in pixels
// at 96 DPI within the mark's place at the left edge of an answer row, scaled with the screen.
// They are drawn rather than taken from a font, so that no font without the signs can turn them
// into empty boxes, and they are as tall as the answer text's capital letters with strokes thick
// enough to carry the meaning alone, without the answers' colours.

// The mark's place in its answer row, beside the row's radio button.
struct MarkPlace {
    int x, y, width, height;
};
inline constexpr MarkPlace kMarkPlace{0, 8, 16, 25};

struct MarkPoint {
    double x, y;  // within the mark's place
};

// A stroke: a line through up to three points (count of them used).
struct MarkStroke {
    std::array<MarkPoint, 3> points;
    int count;
};

// The strokes are 2 pixels thick at 96 DPI and grow in proportion with the DPI.
inline constexpr double kMarkStrokeWidth = 2.0;

// ✓: a short stroke down to the bottom, a long one up to the right. ✗: two crossing strokes.
// Both span 11 pixels in height, centred on the radio button beside them.
inline constexpr std::array<MarkStroke, 1> kRightMarkStrokes{
    MarkStroke{{MarkPoint{2, 13}, MarkPoint{6, 18}, MarkPoint{14, 7}}, 3}};
inline constexpr std::array<MarkStroke, 2> kWrongMarkStrokes{
    MarkStroke{{MarkPoint{3, 7}, MarkPoint{13, 18}, MarkPoint{}}, 2},
    MarkStroke{{MarkPoint{13, 7}, MarkPoint{3, 18}, MarkPoint{}}, 2}};

// The strokes of a mark; none for AnswerMark::None.
inline std::span<const MarkStroke> MarkStrokes(AnswerMark mark) {
    switch (mark) {
        case AnswerMark::Right:
            return kRightMarkStrokes;
        case AnswerMark::Wrong:
            return kWrongMarkStrokes;
        default:
            return {};
    }
}
