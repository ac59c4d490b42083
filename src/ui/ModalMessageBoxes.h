// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

#include "flows/MessageBoxes.h"

// The real message boxes: each waits until the user presses OK.
class ModalMessageBoxes final : public MessageBoxes {
public:
    void Error(const std::string& caption, const std::string& text) override;
    void Message(const std::string& caption, const std::string& text) override;

    // The box as it will be shown, kept apart from showing it so that its look can be checked.
    static std::unique_ptr<QMessageBox> Build(QMessageBox::Icon icon, const QString& caption,
                                              const QString& text);
};
