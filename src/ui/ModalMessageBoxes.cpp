// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalMessageBoxes.h"

#include <QApplication>

#include "ui/ProgramWindow.h"
#include "ui/WindowIcon.h"

namespace {

// The program window on screen; none while the program starts or ends. The active window would
// not do: with the program in the background there is none, and right after a change of windows
// (the main menu back at an exam's time-out) it may still be the window that has gone.
QWidget* VisibleProgramWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<ProgramWindow*>(window) != nullptr && window->isVisible()) return window;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<QMessageBox> ModalMessageBoxes::Build(QMessageBox::Icon icon,
                                                      const QString& caption, const QString& text) {
    // Owned by the program window on screen, so the box stays above it, and modal to the whole
    // program. A box without a caption gets a blank one: the platform would fill an empty title
    // with the program's Latin file name.
    const QString title = caption.isEmpty() ? QStringLiteral(" ") : caption;
    auto box =
        std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Ok, VisibleProgramWindow());
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    WindowIcon::Give(*box);
    return box;
}

void ModalMessageBoxes::Error(const std::string& caption, const std::string& text) {
    Build(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text))
        ->exec();
}

void ModalMessageBoxes::Message(const std::string& caption, const std::string& text) {
    Build(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text))
        ->exec();
}
