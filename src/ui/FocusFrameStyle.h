// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style with a focus frame that is easy to see: once the keyboard has moved
// the focus in a window, the focused control is framed by a solid dark line two pixels wide
// (over 13:1 against the windows' grey). A radio button or check box without a caption, as the
// answer rows have, is framed as a whole; a push button along its edge, where Fusion would only
// tint its outline.
class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    static constexpr int kWidth = 2;
    static QColor Colour();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    // The frame along the inside of the rectangle.
    static void DrawFrame(QPainter* painter, const QRect& frame);
};
