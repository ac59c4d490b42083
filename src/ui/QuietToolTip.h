// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A tooltip for the mouse that a screen reader does not read. Qt gives a control without an
// accessible description its tooltip as one, and a screen reader says it after the control's
// name at every focus: a key hint, which the window's description already says once, would be
// said again and again. A widget's quiet tooltip is its property kProperty (set in the Designer
// files as a dynamic property) and is shown as a tooltip while its real tooltip stays empty.
namespace QuietToolTip {

inline constexpr char kProperty[] = "quietToolTip";

// Shows the quiet tooltip of the window and each of its widgets that has one.
void Install(QWidget& window);

// The widget's quiet tooltip; empty if it has none.
QString Text(const QWidget& widget);

}  // namespace QuietToolTip
