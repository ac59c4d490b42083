// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "ui/FontChoice.h"
#include "ui/QuietToolTip.h"

ProgramWindow::ProgramWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {}

void ProgramWindow::FinishDesign() {
    FontChoice::Apply(*this);
    QuietToolTip::Install(*this);
    setFixedSize(size());
}

void ProgramWindow::ShowWindow() {
    // A window the user minimised comes back in its normal state: the next screen must not
    // open out of sight.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    activateWindow();
}

void ProgramWindow::SetCaptionText(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void ProgramWindow::SetClientHeight(int height) { setFixedHeight(height); }

void ProgramWindow::FocusVisibly(QWidget* widget) {
    // The style draws the frame while the window carries this attribute; it stays set, as after
    // a Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    widget->setFocus(Qt::OtherFocusReason);
    widget->update();
}

void ProgramWindow::FocusFirstInTabOrder() {
    for (QWidget* widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(this)) {
            FocusVisibly(widget);
            return;
        }
    }
    FocusVisibly(this);
}

void ProgramWindow::setVisible(bool visible) {
    if (visible && !placed_) {
        CentreOnScreen();
        placed_ = true;
    }
    QWidget::setVisible(visible);
}

void ProgramWindow::CentreOnScreen() {
    const QRect desktop = screen()->availableGeometry();
    move(desktop.x() + (desktop.width() - width()) / 2,
         desktop.y() + (desktop.height() - height()) / 2);
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QCoreApplication::exit(0);
}

void ProgramWindow::keyPressEvent(QKeyEvent* event) {
    // A push button outside a dialog ignores Enter; here it presses the button with the focus, so
    // that a keyboard user need not know that only Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button != nullptr) {
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
