// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The program's modal message boxes, each with one OK button. The flows and the front ends'
// error handling show them through this interface, so that tests can record them instead of
// waiting on a dialog.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // An error: error icon.
    virtual void Error(const std::string& caption, const std::string& text) = 0;
    // A plain message: no icon. An empty caption shows no title.
    virtual void Message(const std::string& caption, const std::string& text) = 0;
};
