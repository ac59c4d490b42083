// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

class MessageBoxes;

// The text of the error box: the message, with a full stop added when it is not empty and its
// last character sorts above ".". The message is UTF-8, so its last byte is compared: the last
// byte of a Cyrillic letter is above "." as the letter itself is.
std::string ErrorBoxText(std::string message);

// Shows a failure in the error box: the program's title as caption, the error icon, and the
// message as ErrorBoxText gives it (an empty text for a failure without a message).
void ReportFailure(MessageBoxes& boxes, const std::string& message);

// Runs an event handler; a failure that leaves it is shown in the error box, the rest of the
// handler's chain of steps is abandoned, and the program goes on with its next event. Every
// front end runs its handlers and clock ticks this way, so no exception unwinds through a
// window library's event code.
void RunReported(MessageBoxes& boxes, const std::function<void()>& handler);
