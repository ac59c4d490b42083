// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalMessageBoxes.h"

#include <QApplication>

std::unique_ptr<QMessageBox> ModalMessageBoxes::Build(QMessageBox::Icon icon,
                                                      const QString& caption, const QString& text) {
    // Parented to the window in front, so the box stays above it and blocks it. A box without a
    // caption gets a blank one: the platform would fill an empty title with the program's
    // Latin file name.
    const QString title = caption.isEmpty() ? QStringLiteral(" ") : caption;
    auto box = std::make_unique<QMessageBox>(icon, title, text, QMessageBox::Ok,
                                             QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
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
