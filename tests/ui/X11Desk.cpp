// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Desk.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// _NET_MOVERESIZE_WINDOW's first field: north-west gravity, x and y given, sent by a pager,
// which stands for the user.
constexpr long kNorthWestGravity = 1;
constexpr long kXGiven = 1L << 8;
constexpr long kYGiven = 1L << 9;
constexpr long kFromPager = 2L << 12;
// _NET_FRAME_EXTENTS holds four cardinals: left, right, top, bottom.
constexpr long kExtentCount = 4;

}  // namespace

// A null name makes Xlib take the display from the DISPLAY variable. If that fails, display_ stays
// null, and the methods below use it unchecked, so callers test Connected() first.
X11Desk::X11Desk() : display_(XOpenDisplay(nullptr)) {}

X11Desk::~X11Desk() {
    if (display_ != nullptr) XCloseDisplay(display_);
}

QSize X11Desk::ScreenSize() const {
    const int screen = DefaultScreen(display_);
    return {DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

// Gives the client area's corner in root coordinates, or nothing while the window or one of its
// ancestors is unmapped.
std::optional<QPoint> X11Desk::ClientTopLeft(WId window) const {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
        return std::nullopt;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    // The x and y in the attributes are relative to the parent, which may be the window manager's
    // frame, so the window's own origin is translated to the root instead.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return QPoint(x, y);
}

// Reads at most `most` 32-bit values and drops the rest. A missing property, or one of another
// type or format, gives an empty vector.
std::vector<unsigned long> X11Desk::Cardinals(WId window, const char* property, long most) const {
    const Atom name = XInternAtom(display_, property, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display_, window, name, 0, most, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32) {
        // Xlib hands 32-bit values out as longs.
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data != nullptr) XFree(data);
    return values;
}

std::optional<QMargins> X11Desk::FrameExtents(WId window) const {
    const std::vector<unsigned long> values = Cardinals(window, "_NET_FRAME_EXTENTS", kExtentCount);
    if (values.size() != static_cast<std::size_t>(kExtentCount)) return std::nullopt;
    // QMargins takes left, top, right, bottom, hence the swapped middle indices: 1, 2, 30, 4
    // becomes left 1, top 30, right 2, bottom 4.
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

std::vector<std::uint32_t> X11Desk::Icon(WId window) const {
    // Far more values than any icon the program has.
    constexpr long kMostValues = 1L << 20;
    const std::vector<unsigned long> values = Cardinals(window, "_NET_WM_ICON", kMostValues);
    return {values.begin(), values.end()};
}

void X11Desk::AskToMove(WId window, QPoint frameTopLeft) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "_NET_MOVERESIZE_WINDOW", False);
    event.xclient.format = 32;
    // The flags add up to 1 + 256 + 512 + 8192 = 8961. The width and height bits stay clear, so
    // the window keeps its size.
    event.xclient.data.l[0] = kNorthWestGravity | kXGiven | kYGiven | kFromPager;
    event.xclient.data.l[1] = frameTopLeft.x();
    event.xclient.data.l[2] = frameTopLeft.y();
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // XSendEvent only queues the request; the flush sends it, without waiting for the window to
    // move.
    XFlush(display_);
}
