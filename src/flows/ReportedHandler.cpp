// SPDX-License-Identifier: GPL-3.0-or-later
#include "flows/ReportedHandler.h"

#include <exception>

#include "flows/MessageBoxes.h"
#include "flows/ProgramTexts.h"

std::string ErrorBoxText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

void ReportFailure(MessageBoxes& boxes, const std::string& message) {
    boxes.Error(kProgramTitle, ErrorBoxText(message));
}

void RunReported(MessageBoxes& boxes, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportFailure(boxes, error.what());
    } catch (...) {
        // Anything that is not an exception object has no message to show.
        ReportFailure(boxes, {});
    }
}
