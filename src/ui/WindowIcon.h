// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The program's icon on its windows. Under X11 each window gets it straight in the property the
// window managers read (_NET_WM_ICON), from the pixels the build laid out in that property's own
// format: Qt's window icon would convert every size out of and back into that format, twice for
// each window before it is shown (about 0.4 million instructions before the main menu is on
// screen). Elsewhere (Wayland, where the desktop entry gives the icon; the tests' offscreen
// platform) the icon is Qt's application icon.
namespace WindowIcon {

// Once, when the application has been made.
void Install();

// Before a top-level window is first shown: under X11, gives its native window the icon, making
// that window first if need be. Elsewhere it does nothing; the application's icon serves.
void Give(QWidget& window);

}  // namespace WindowIcon
