// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "ui/FontChoice.h"
#include "ui/QuietToolTip.h"

namespace {

// The frame the window manager last drew around a program window, seen as it was hidden.
QMargins lastFrame;

}  // namespace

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

void ProgramWindow::SetClientHeight(int height) {
    const QPoint corner = geometry().topLeft();
    setFixedHeight(height);
    // A window on screen is resized in place; a hidden one is placed when shown.
    if (isVisible()) setGeometry(QRect(corner, size()));
}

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
    if (visible && !isVisible()) {
        if (!place_) place_ = CentredPlace();
        setGeometry(QRect(*place_, size()));
    } else if (!visible && isVisible()) {
        // Where the user left it: the manager reports each move of the frame to the client.
        place_ = geometry().topLeft();
        if (const QWindow* window = windowHandle(); window != nullptr) {
            if (const QMargins frame = window->frameMargins(); !frame.isNull()) lastFrame = frame;
        }
    }
    QWidget::setVisible(visible);
}

QPoint ProgramWindow::CentredPlace() const {
    // A reparenting manager draws the frame only once the window is mapped: until then the
    // frame of a program window shown before stands in, as all of them ask for the same
    // decorations (none is known before the first window is on screen).
    const QWindow* window = windowHandle();
    const QMargins own = window != nullptr ? window->frameMargins() : QMargins();
    const QMargins frame = own.isNull() ? lastFrame : own;
    const QRect desktop = screen()->availableGeometry();
    const QSize outer = size().grownBy(frame);
    return desktop.topLeft() + QPoint((desktop.width() - outer.width()) / 2 + frame.left(),
                                      (desktop.height() - outer.height()) / 2 + frame.top());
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
