// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AnswerRadioButton.h"

#include <QKeyEvent>

// Called only for a user's click or key, never for setChecked().
void AnswerRadioButton::nextCheckState() {
    if (isChecked()) return;
    setChecked(true);
    emit picked();
}

void AnswerRadioButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->ignore();
        return;
    }
    QRadioButton::keyPressEvent(event);
}
