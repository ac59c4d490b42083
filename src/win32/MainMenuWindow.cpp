#include "MainMenuWindow.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace {

// Control ids start above IDOK and IDCANCEL, which the dialog keys send.
enum : int { kStudyButton = 100, kExamButton };

}  // namespace

MainMenuWindow::MainMenuWindow(HINSTANCE instance, MessageBoxes& boxes, MainMenuFlow& flow)
    : ProgramWindow(instance, boxes, kMainMenuSize), flow_(flow) {}

void MainMenuWindow::MakeControls() {
    constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
    AddControl(WC_BUTTONW, L"Изучение", kButton, {40, 32, 249, 33}, kStudyButton);
    AddControl(WC_BUTTONW, L"Экзамен", kButton, {40, 80, 249, 33}, kExamButton);
}

void MainMenuWindow::Command(int id) {
    if (id == kStudyButton) flow_.StudyEntry();
    if (id == kExamButton) flow_.ExamStart();
}
