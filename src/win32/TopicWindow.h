// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "ProgramWindow.h"
#include "flows/TopicFlow.h"
#include "flows/WindowViews.h"

// The topic screen: "Все темы", the six topic check boxes, "Начать" and "Назад", forwarded to
// the topic screen's flow; Escape is "Назад".
class TopicWindow final : public ProgramWindow, public TopicScreenView {
public:
    TopicWindow(HINSTANCE instance, MessageBoxes& boxes, TopicFlow& flow);

    // --- TopicScreenView ---
    void Show() override { ShowNormal(); }
    void Hide() override { HideWindow(); }
    void SetCaption(const std::string& caption) override { SetCaptionText(caption); }
    void FocusFirstControl() override { FocusFirstTabStop(); }
    bool AllTopicsTicked() const override;
    void SetAllTopicsTicked(bool ticked) override;
    bool TopicTicked(int topic) const override;
    void SetTopicTicked(int topic, bool ticked) override;
    void SetTopicEnabled(int topic, bool enabled) override;

private:
    void MakeControls() override;
    void Command(int id) override;
    bool Key(WPARAM key) override;
    HWND TopicBox(int topic) const;

    TopicFlow& flow_;
    HWND allTopics_ = nullptr;
    std::array<HWND, kTopicCount> topics_{};
};
