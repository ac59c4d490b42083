// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include <QEvent>

#include "ui/GuardApplication.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(MainMenuFlow& flow) : flow_(flow) {
    setupUi(this);
    FinishDesign();
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guarded(this, &TForm1::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Guarded(this, &TForm1::Button3Click));
}

void TForm1::SetReviewButton(bool enabled, const std::string& hint) {
    Button3->setEnabled(enabled);
    // The hint tells why the button is disabled, also to a screen reader.
    Button3->setToolTip(QString::fromStdString(hint));
    Button3->setAccessibleDescription(QString::fromStdString(hint));
}

void TForm1::SetVersionText(const std::string& text) {
    LabelVersion->setText(QString::fromStdString(text));
}

bool TForm1::event(QEvent* event) {
    // A window manager may never activate the window (a bare X server has none), so its first
    // showing counts as the first activation too: the captions must be in place before anyone
    // sees them.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        GuardApplication::RunGuarded([this] { FormActivate(); });
    }
    return ProgramWindow::event(event);
}
