// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Announcement.h"

#include <QEvent>

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: it has no size and paints nothing.
    setGeometry(0, 0, 0, 0);
    hide();
    parent->installEventFilter(this);
}

bool Announcement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Hide) hide();
    return QWidget::eventFilter(watched, event);
}

void Announcement::Say(const QString& text) {
    hide();
    setAccessibleName(text);
    show();
}
