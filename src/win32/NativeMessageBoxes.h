// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flows/MessageBoxes.h"

// The program's message boxes as Windows' own message boxes, owned by the program's window on
// screen and modal for all its windows.
class NativeMessageBoxes final : public MessageBoxes {
public:
    void Error(const std::string& caption, const std::string& text) override;
    void Message(const std::string& caption, const std::string& text) override;
};
