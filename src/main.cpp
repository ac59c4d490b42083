#include "flows/ReportedHandler.h"
#include "ui/FormSet.h"
#include "ui/GuardApplication.h"

int main(int argc, char* argv[]) {
    GuardApplication application(argc, argv);
    // A failure while the forms are made or while the program runs is shown in the error box.
    RunReported(application.Boxes(), [&] {
        FormSet forms(application.Boxes());
        forms.MainMenu().Show();
        GuardApplication::exec();
    });
    return 0;
}
