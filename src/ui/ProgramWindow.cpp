// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProgramWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>

#include "ui/FontChoice.h"

ProgramWindow::ProgramWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {}

void ProgramWindow::FinishDesign() {
    FontChoice::Apply(*this);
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
