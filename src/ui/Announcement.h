// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// An invisible notification through which a window says a sentence to a screen reader: each
// Say() shows it anew under the sentence as its accessible name. Orca reads out a notification
// when it is shown, whatever has the focus; Qt 6.4 has no announcement event of its own, and its
// AT-SPI bridge sends a changed name or description without the new text, which Orca cannot read.
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent);

    void Say(const QString& text);

protected:
    // Hidden with its window: shown again with it, it would repeat its last sentence.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
