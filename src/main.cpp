// SPDX-License-Identifier: GPL-3.0-or-later
#include "flows/ReportedHandler.h"
#include "ui/CommandLine.h"
#include "ui/FormSet.h"
#include "ui/GuardApplication.h"

int main(int argc, char* argv[]) {
    // --help, --version and a missing graphical session are answered before any window.
    if (const std::optional<int> status = CommandLine::AnswerBeforeWindows(argc, argv)) {
        return *status;
    }
    GuardApplication application(argc, argv);
    // A failure while the forms are made or while the program runs is shown in the error box.
    RunReported(application.Boxes(), [&] {
        FormSet forms(application.Boxes());
        forms.MainMenu().Show();
        GuardApplication::exec();
    });
    return 0;
}
