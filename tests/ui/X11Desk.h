// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWindow>
#include <cstdint>
#include <optional>
#include <vector>

struct _XDisplay;

// What an X window manager did with the program's windows, read from the X server over a
// connection of its own (Xlib's names stay inside X11Desk.cpp). Figures are in device pixels.
class X11Desk {
public:
    X11Desk();
    ~X11Desk();
    X11Desk(const X11Desk&) = delete;
    X11Desk& operator=(const X11Desk&) = delete;

    bool Connected() const { return display_ != nullptr; }
    QSize ScreenSize() const;
    // Where the window's client area begins on the screen; nothing while it is not viewable.
    std::optional<QPoint> ClientTopLeft(WId window) const;
    // The frame the manager drew around the window (_NET_FRAME_EXTENTS), once it has one.
    std::optional<QMargins> FrameExtents(WId window) const;
    // The icon the window offers its manager (_NET_WM_ICON) as 32-bit values; none without one.
    std::vector<std::uint32_t> Icon(WId window) const;
    // Asks the manager to move the window's frame to the point, as a pager or a user's drag of
    // the title bar does (_NET_MOVERESIZE_WINDOW).
    void AskToMove(WId window, QPoint frameTopLeft) const;

private:
    // The 32-bit values of the window's CARDINAL property, at most that many; none without it.
    std::vector<unsigned long> Cardinals(WId window, const char* property, long most) const;

    _XDisplay* display_;
};
