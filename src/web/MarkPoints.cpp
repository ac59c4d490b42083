// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkPoints.h"

#include "engine/NumberText.h"

std::string PolylinePoints(const MarkStroke& stroke) {
    std::string points;
    for (int index = 0; index < stroke.count; ++index) {
        const MarkPoint& point = stroke.points[static_cast<std::size_t>(index)];
        if (!points.empty()) points += ' ';
        points +=
            NumberTextOf(std::to_string(point.x)) + ',' + NumberTextOf(std::to_string(point.y));
    }
    return points;
}
