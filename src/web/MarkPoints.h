// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "flows/AnswerMarkShape.h"

// A stroke of an answer mark as the points list of an SVG polyline, in the mark's place: "2,13
// 6,18 14,7".
std::string PolylinePoints(const MarkStroke& stroke);
