// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "ProgramWindow.h"
#include "flows/MainMenuFlow.h"
#include "flows/WindowViews.h"

// The main menu: "Изучение", "Экзамен" and "Работа над ошибками", forwarded to the main menu's
// flow, and the version line. "Работа над ошибками" is always enabled, so that the keyboard
// reaches it and a press explains itself; without mistakes to review it draws its text in grey
// (custom draw) to look inactive. Its hint is its tooltip and its MSAA description.
class MainMenuWindow final : public ProgramWindow, public MainMenuView {
public:
    MainMenuWindow(HINSTANCE instance, MessageBoxes& boxes, MainMenuFlow& flow);

    // --- MainMenuView ---
    void Show() override { ShowNormal(); }
    void Hide() override { HideWindow(); }
    void SetCaption(const std::string& caption) override { SetCaptionText(caption); }
    void FocusFirstControl() override { FocusFirstTabStop(); }
    void SetReviewButton(bool available, const std::string& hint) override;
    void SetVersionText(const std::string& text) override;

private:
    void MakeControls() override;
    void Command(int id) override;
    void Activated() override { flow_.FormActivate(); }
    std::optional<LRESULT> Notify(const NMHDR& header) override;
    // Draws "Работа над ошибками" with its text in the inactive grey.
    LRESULT DrawUnavailableReview(const NMCUSTOMDRAW& draw) const;
    // Puts the stored state of the review button and the version line on the controls.
    void ShowState();

    MainMenuFlow& flow_;
    HWND review_ = nullptr;
    HWND version_ = nullptr;
    HWND tooltip_ = nullptr;
    bool reviewAvailable_ = false;
    std::wstring reviewHint_;
    std::wstring versionText_;
};
