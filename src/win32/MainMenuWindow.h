#pragma once

#include "ProgramWindow.h"
#include "flows/MainMenuFlow.h"
#include "flows/WindowViews.h"

// The main menu: "Изучение" and "Экзамен", forwarded to the main menu's flow.
class MainMenuWindow final : public ProgramWindow, public MainMenuView {
public:
    MainMenuWindow(HINSTANCE instance, MessageBoxes& boxes, MainMenuFlow& flow);

    // --- MainMenuView ---
    void Show() override { ShowNormal(); }
    void Hide() override { HideWindow(); }
    void SetCaption(const std::string& caption) override { SetCaptionText(caption); }

private:
    void MakeControls() override;
    void Command(int id) override;
    void Activated() override { flow_.FormActivate(); }

    MainMenuFlow& flow_;
};
