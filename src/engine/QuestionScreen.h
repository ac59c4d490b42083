// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/Colour.h"

// The question screen as the quiz engine sees it: exactly the elements the engine reads and
// writes. Each setter names what the element is on screen; the comment names the control of the
// question screen it stands for. Answer rows are numbered 1 to kAnswerRows.
class QuestionScreen {
public:
    virtual ~QuestionScreen() = default;

    // The window's own visibility setting (minimised counts as shown), and showing it.
    virtual bool Visible() const = 0;
    virtual void Show() = 0;

    virtual void SetQuestionText(const std::string& text) = 0;         // Label0
    virtual void SetAnswerText(int row, const std::string& text) = 0;  // Label1 to Label3
    virtual void SetAnswerColour(int row, Rgb colour) = 0;             // their font colour
    // The system's window-text colour: the neutral colour of an answer.
    virtual Rgb WindowTextColour() const = 0;

    virtual bool AnswerChecked(int row) const = 0;  // RadioButton1 to RadioButton3
    // Changing the checked state from here never raises the row's click handler.
    virtual void SetAnswerChecked(int row, bool checked) = 0;
    virtual void SetAnswerEnabled(int row, bool enabled) = 0;
    // The overlay over an answer row (Image1 to Image3): shown, it takes the row's clicks.
    virtual void SetOverlayVisible(int row, bool visible) = 0;

    virtual void SetNextEnabled(bool enabled) = 0;  // Button1, "Дальше"
    virtual void SetBackEnabled(bool enabled) = 0;  // Button2, "Назад"

    virtual void SetPositionText(const std::string& text) = 0;  // LabelCapacity: "3 / 10"
    virtual void SetStatusText(const std::string& text) = 0;    // TimePanel: time, errors, result
    // The status panel's own visibility setting, kept while the window is hidden: set during an
    // exam, cleared during study. It is the one flag that tells the two apart.
    virtual bool StatusPanelVisible() const = 0;
};

// The question screen's Menu action (hide the question screen, show the main menu), which the
// exam clock performs when the time is over.
class MenuAction {
public:
    virtual ~MenuAction() = default;
    virtual void ReturnToMenu() = 0;
};
