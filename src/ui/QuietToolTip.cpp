// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuietToolTip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

// Shows the quiet tooltip of the widget it watches when the mouse rests on it.
class ToolTipShower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::ToolTip && widget != nullptr) {
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), QuietToolTip::Text(*widget), widget);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

void Watch(QWidget& widget) {
    if (QuietToolTip::Text(widget).isEmpty()) return;
    widget.installEventFilter(new ToolTipShower(&widget));
}

}  // namespace

namespace QuietToolTip {

void Install(QWidget& window) {
    Watch(window);
    for (QWidget* widget : window.findChildren<QWidget*>()) Watch(*widget);
}

QString Text(const QWidget& widget) { return widget.property(kProperty).toString(); }

}  // namespace QuietToolTip
