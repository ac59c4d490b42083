// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenuWindow.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "WideText.h"

namespace {

// Control ids start above IDOK and IDCANCEL, which the dialog keys send.
enum : int { kStudyButton = 100, kExamButton, kReviewButton };

// The review button's hint has two tools: the button itself while it is enabled, and its area of
// the window while it is disabled, since a disabled control gets no mouse messages.
constexpr UINT_PTR kHintOverArea = 1;

}  // namespace

MainMenuWindow::MainMenuWindow(HINSTANCE instance, MessageBoxes& boxes, MainMenuFlow& flow)
    : ProgramWindow(instance, boxes, kMainMenuSize), flow_(flow) {}

void MainMenuWindow::MakeControls() {
    constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
    AddControl(WC_BUTTONW, L"Изучение", kButton, {40, 32, 249, 33}, kStudyButton);
    AddControl(WC_BUTTONW, L"Экзамен", kButton, {40, 80, 249, 33}, kExamButton);
    review_ =
        AddControl(WC_BUTTONW, L"Работа над ошибками", kButton, {40, 128, 249, 33}, kReviewButton);
    version_ = AddControl(WC_STATICW, L"", SS_RIGHT, {40, 200, 249, 20});

    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(),
                               nullptr, Instance(), nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = Handle();
    tool.lpszText = const_cast<wchar_t*>(L"");
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.uId = reinterpret_cast<UINT_PTR>(review_);
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    tool.uFlags = TTF_SUBCLASS;
    tool.uId = kHintOverArea;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ShowState();
}

void MainMenuWindow::SetReviewButton(bool enabled, const std::string& hint) {
    reviewEnabled_ = enabled;
    reviewHint_ = WideText(hint);
    ShowState();
}

void MainMenuWindow::SetVersionText(const std::string& text) {
    versionText_ = WideText(text);
    ShowState();
}

void MainMenuWindow::ShowState() {
    if (review_ == nullptr) return;  // the window is made when first shown
    EnableWindow(review_, reviewEnabled_ ? TRUE : FALSE);
    SetWindowTextW(version_, versionText_.c_str());
    for (const UINT_PTR id : {reinterpret_cast<UINT_PTR>(review_), UINT_PTR{kHintOverArea}}) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = Handle();
        tool.uId = id;
        tool.lpszText = reviewHint_.data();
        SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    PlaceHintArea();
}

void MainMenuWindow::PlaceHintArea() {
    if (review_ == nullptr) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = Handle();
    tool.uId = kHintOverArea;
    GetWindowRect(review_, &tool.rect);
    MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&tool.rect), 2);
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MainMenuWindow::Command(int id) {
    if (id == kStudyButton) flow_.StudyEntry();
    if (id == kExamButton) flow_.ExamStart();
    if (id == kReviewButton) flow_.MistakesReview();
}
