#include "ui/Announcement.h"

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: it has no size and paints nothing.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcement::Say(const QString& text) {
    hide();
    setAccessibleName(text);
    show();
}
