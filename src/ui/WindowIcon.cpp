// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowIcon.h"

#include <QtGui/qguiapplication_platform.h>
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "ui/ProgramIcon.h"

namespace {

constexpr char kIconProperty[] = "_NET_WM_ICON";
constexpr char kX11Platform[] = "xcb";

// The calls into libxcb the icon needs. Qt's libraries bring libxcb into the process as it starts,
// so the calls are found there. The program does not name libxcb itself: a library the program
// names comes early in the search of every symbol the loader binds at start, Qt's own thousands
// included, which would cost more than the icon saves.
struct XcbCalls {
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
};

template <typename Call>
bool Find(const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(RTLD_DEFAULT, name));
    return call != nullptr;
}

std::optional<XcbCalls> LoadedXcb() {
    XcbCalls calls;
    if (Find("xcb_intern_atom", calls.internAtom) &&
        Find("xcb_intern_atom_reply", calls.internAtomReply) &&
        Find("xcb_change_property", calls.changeProperty)) {
        return calls;
    }
    return std::nullopt;
}

// The X connection and the property's atom, asked for at Install and read at the first window.
struct X11Icon {
    xcb_connection_t* connection;
    XcbCalls calls;
    xcb_intern_atom_cookie_t atomAsked;
    std::optional<xcb_atom_t> atom;
};

std::optional<X11Icon> x11;

void UseApplicationIcon() {
    QIcon icon;
    for (const ProgramIconImage& image : ProgramIconImages()) {
        const QImage pixels(reinterpret_cast<const uchar*>(image.pixels), image.size, image.size,
                            QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    QApplication::setWindowIcon(icon);
}

std::optional<xcb_atom_t> IconAtom() {
    if (!x11->atom) {
        xcb_intern_atom_reply_t* reply =
            x11->calls.internAtomReply(x11->connection, x11->atomAsked, nullptr);
        if (reply == nullptr) return std::nullopt;
        x11->atom = reply->atom;
        std::free(reply);
    }
    return x11->atom;
}

}  // namespace

void WindowIcon::Install() {
    // The X11 platform only: others may offer the interface too (the offscreen platform's
    // OpenGL support does) without an xcb connection behind it.
    auto* native = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection =
        native != nullptr && QGuiApplication::platformName() == QLatin1String(kX11Platform)
            ? native->connection()
            : nullptr;
    const std::optional<XcbCalls> calls =
        connection != nullptr ? LoadedXcb() : std::optional<XcbCalls>();
    if (!calls) {
        UseApplicationIcon();
        return;
    }
    // Asked now, read when the first window is shown: the answer is there by then.
    const auto asked = calls->internAtom(connection, 0, std::strlen(kIconProperty), kIconProperty);
    x11 = X11Icon{connection, *calls, asked, std::nullopt};
}

void WindowIcon::Give(QWidget& window) {
    if (!x11) return;
    // Made now if not yet (a window already made keeps its attributes as they are).
    const WId id = window.winId();
    const std::optional<xcb_atom_t> atom = IconAtom();
    if (!atom) {
        // The X server gave no atom: Qt's own way, for this window and every later one.
        x11.reset();
        UseApplicationIcon();
        return;
    }
    const std::span<const std::uint32_t> icon = ProgramIconProperty();
    x11->calls.changeProperty(x11->connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(id),
                              *atom, XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(icon.size()),
                              icon.data());
}
