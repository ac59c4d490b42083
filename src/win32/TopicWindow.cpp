// SPDX-License-Identifier: GPL-3.0-or-later
#include "TopicWindow.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "engine/Errors.h"
#include "engine/NumberText.h"

namespace {

enum : int { kAllTopicsBox = 100, kStartButton, kBackButton, kFirstTopicBox };

// The topic lists' names, topic 1 first.
constexpr const wchar_t* kTopicNames[] = {
    L"Правовая подготовка",    L"Тактико-специальная подготовка",    L"Техническая подготовка",
    L"Медицинская подготовка", L"Использование специальных средств", L"Огневая подготовка"};
static_assert(std::size(kTopicNames) == kTopicCount);

bool Ticked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }
void Tick(HWND box, bool ticked) {
    SendMessageW(box, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace

TopicWindow::TopicWindow(HINSTANCE instance, MessageBoxes& boxes, TopicFlow& flow)
    : ProgramWindow(instance, boxes, kTopicScreenSize), flow_(flow) {}

void TopicWindow::MakeControls() {
    constexpr DWORD kBox = WS_TABSTOP | BS_AUTOCHECKBOX;
    constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
    // Created in the Tab order: the topics, "Все темы", "Начать", "Назад".
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        const auto index = static_cast<std::size_t>(topic - 1);
        topics_[index] = AddControl(WC_BUTTONW, kTopicNames[index], kBox | WS_DISABLED,
                                    {16, 40 + 40 * topic, 433, 25}, kFirstTopicBox + topic - 1);
    }
    allTopics_ = AddControl(WC_BUTTONW, L"Все темы", kBox, {16, 32, 433, 25}, kAllTopicsBox);
    AddControl(WC_BUTTONW, L"Начать", kButton, {200, 328, 257, 33}, kStartButton);
    AddControl(WC_BUTTONW, L"Назад", kButton, {16, 328, 161, 33}, kBackButton);
}

HWND TopicWindow::TopicBox(int topic) const {
    if (topic < 1 || topic > kTopicCount)
        throw RangeError("Нет темы с номером " + DecimalText(topic));
    return topics_[static_cast<std::size_t>(topic - 1)];
}

bool TopicWindow::AllTopicsTicked() const { return Ticked(allTopics_); }
void TopicWindow::SetAllTopicsTicked(bool ticked) { Tick(allTopics_, ticked); }
bool TopicWindow::TopicTicked(int topic) const { return Ticked(TopicBox(topic)); }
void TopicWindow::SetTopicTicked(int topic, bool ticked) { Tick(TopicBox(topic), ticked); }
void TopicWindow::SetTopicEnabled(int topic, bool enabled) {
    EnableControl(TopicBox(topic), enabled);
}

bool TopicWindow::Key(WPARAM key) {
    if (key != VK_ESCAPE) return false;
    flow_.Back();
    return true;
}

void TopicWindow::Command(int id) {
    if (id == kAllTopicsBox) flow_.AllTopicsClick();
    if (id == kStartButton) flow_.StudyStart();
    if (id == kBackButton) flow_.Back();
}
