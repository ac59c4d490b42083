// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// What the program answers before it makes any window: its options and the check for a
// graphical session. Works without a display.
namespace CommandLine {

// The program's own options, --help (-h) and --version (-v), answered on standard output in
// Russian. Other arguments are left to Qt (-platform, -style and the like). Returns the exit
// status when the program must end here: 0 after --help or --version; 1 when no graphical
// session can be reached (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM and no -platform
// argument), said in Russian on standard error instead of Qt's advice to reinstall it.
std::optional<int> AnswerBeforeWindows(int argc, char** argv);

}  // namespace CommandLine
