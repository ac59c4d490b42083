// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "ui/FontChoice.h"
#include "ui/GuardApplication.h"
#include "ui/QuietToolTip.h"
#include "ui/WindowIcon.h"

namespace {

// The frame the window manager last drew around a program window, seen as it was hidden.
QMargins lastFrame;

// A Qt key event as the program's keys name it (ProgramKeys.h).
KeyPress KeyPressOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    KeyPress press;
    press.ctrl = modifiers.testFlag(Qt::ControlModifier);
    press.alt = modifiers.testFlag(Qt::AltModifier);
    press.meta = modifiers.testFlag(Qt::MetaModifier);
    switch (event.key()) {
        case Qt::Key_1:
            press.key = keypad ? Key::Keypad1 : Key::Digit1;
            break;
        case Qt::Key_2:
            press.key = keypad ? Key::Keypad2 : Key::Digit2;
            break;
        case Qt::Key_3:
            press.key = keypad ? Key::Keypad3 : Key::Digit3;
            break;
        case Qt::Key_Up:
            press.key = Key::Up;
            break;
        case Qt::Key_Down:
            press.key = Key::Down;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            press.key = Key::Enter;
            break;
        case Qt::Key_F2:
            press.key = Key::F2;
            break;
        case Qt::Key_Escape:
            press.key = Key::Escape;
            break;
        default:
            break;
    }
    return press;
}

}  // namespace

ProgramWindow::ProgramWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {}

void ProgramWindow::FinishDesign() {
    FontChoice::Apply(*this);
    QuietToolTip::Install(*this);
    setFixedSize(size());
    designPalette_ = palette();
    // The controls' own key handling comes after the program's: a push button would move the
    // focus on Up and Down, a radio button along its group.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
    }
}

void ProgramWindow::ApplyColours() {
    // An empty palette: the application's.
    setPalette(GuardApplication::Current().HighContrast() ? QPalette() : designPalette_);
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
        // The icon goes on the native window before the window manager first sees it mapped.
        if (!testAttribute(Qt::WA_WState_Created)) {
            create();
            WindowIcon::Give(*this);
        }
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
    if (TakeKey(*event)) return;
    QWidget::keyPressEvent(event);
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && TakeKey(*static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

bool ProgramWindow::TakeKey(const QKeyEvent& event) {
    const KeyPress press = KeyPressOf(event);
    if (!ProgramsKey(press)) return false;
    // A push button outside a dialog ignores Enter; here it presses the button with the focus, so
    // that a keyboard user need not know that only Space does.
    if (press.key == Key::Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button != nullptr) {
            button->click();
            return true;
        }
    }
    bool taken = false;
    GuardApplication::RunGuarded([&] { taken = ProgramKey(press); });
    return taken;
}
