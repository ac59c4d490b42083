// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgramWindow.h"
#include "flows/MainMenuFlow.h"
#include "flows/WindowViews.h"

// The main menu: "Изучение", "Экзамен" and "Работа над ошибками", forwarded to the main menu's
// flow, and the version line.
class MainMenuWindow final : public ProgramWindow, public MainMenuView {
public:
    MainMenuWindow(HINSTANCE instance, MessageBoxes& boxes, MainMenuFlow& flow);

    // --- MainMenuView ---
    void Show() override { ShowNormal(); }
    void Hide() override { HideWindow(); }
    void SetCaption(const std::string& caption) override { SetCaptionText(caption); }
    void FocusFirstControl() override {}
    void SetReviewButton(bool enabled, const std::string& hint) override;
    void SetVersionText(const std::string& text) override;

private:
    void MakeControls() override;
    void Command(int id) override;
    void Activated() override { flow_.FormActivate(); }
    // Puts the stored state of the review button and the version line on the controls.
    void ShowState();

    MainMenuFlow& flow_;
    HWND review_ = nullptr;
    HWND version_ = nullptr;
    HWND tooltip_ = nullptr;
    bool reviewEnabled_ = false;
    std::wstring reviewHint_;
    std::wstring versionText_;
};
