// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The windows are designed in "Courier New" and "Times New Roman". Where those are missing,
// the metric-compatible Liberation Mono and Liberation Serif take their place, so that every
// text wraps at the same word as in the designed font.
namespace FontChoice {

// The designed family followed by its metric-compatible replacement: the font system takes the
// first one installed when it first needs the font, so nothing is looked up before then.
QStringList Families(const QString& designed);

// Gives the window and each of its widgets with a font of its own the installed family and the
// designed size in pixels. Designer files keep sizes in points; 1 pt is 4/3 px at 96 dpi, the
// screen the windows are laid out for (Qt scales both on other screens).
void Apply(QWidget& window);

}  // namespace FontChoice
