// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeScreens.h"
#include "QuizLook.h"
#include "flows/ProgramTexts.h"
#include "ui/FormSet.h"
#include "ui/GuardApplication.h"

class ProgramWindow;
class QWidget;
class TickGate;

// Recording message boxes that let a test act while a box is up, as a user can while a real
// modal box waits for its OK.
class HookedBoxes : public RecordingBoxes {
public:
    void Message(const std::string& caption, const std::string& text) override {
        RecordingBoxes::Message(caption, text);
        if (whileShown) whileShown();
    }

    std::function<void()> whileShown;
};

// The program as main() starts it: the four forms, the main menu on screen, and recording
// message boxes. The helpers act as a user does, through the windows.
class Program {
public:
    // How far the start has gone when the test takes over.
    enum class Start {
        // The main menu painted and the other forms made after it, as a user first meets it.
        Settled,
        // The main menu just shown, before the event loop has run once: the other forms are
        // made when the first key or click asks for them.
        AtOnce,
    };

    explicit Program(Start start = Start::Settled);
    ~Program();

    // A left click at the widget's centre (a check box: its box), delivered to its window, which
    // finds the widget under the mouse as it would for a real click (an overlay on top takes the
    // click).
    static void Click(QWidget* widget);
    // A key press delivered to the window's focus widget, from where it travels up unless
    // taken; with modifiers held if given.
    static void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // One tick of the exam clock's running timer.
    void Tick();
    // Lets only Tick() move the exam clock: the timer's own ticks are dropped from then on, so
    // that a test processing events for longer than a second stays repeatable.
    void HoldTheClock();
    // A tick that was already on its way when the clock's timer stopped: the timer's timeout
    // delivered without the timer running.
    void LateTick();

    // Selects an answer row in one of the three ways a user can, by the way's number taken
    // modulo 3: a click on its text, a click on its radio button, or its number key.
    static void SelectAnswer(int row, int way);

    // Opens window 1 (main menu), 3 (question screen, in an exam) or 4 (topic selection) as a
    // user does, from the main menu.
    static ProgramWindow* Open(int form);
    // The rows of a data table over the three windows: the column "form" with each window's
    // number as Open takes it.
    static void AddWindowRows();

    // The right answer row of the question on screen, read from its record in the run list, not
    // from the engine's reading of it, which the checks under test rely on.
    static int RightRow();

    HookedBoxes boxes;
    std::unique_ptr<FormSet> forms;

private:
    std::unique_ptr<TickGate> gate_;
};

// The base of a widget test: a fresh program for every test function.
class ProgramTest : public QObject {
    Q_OBJECT

protected slots:
    void init() { program = std::make_unique<Program>(); }
    void cleanup() { program.reset(); }

protected:
    std::unique_ptr<Program> program;
};

// Text and colours for Qt Test's comparisons.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline QColor Swatch(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The drawn colour of an answer row's text, and the question screen's own text colour, which a
// row has while it is neither selected nor marked by a check.
QColor AnswerColour(int row);
QColor NeutralColour();

// WCAG's contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);
// The highest contrast ratio between a pixel of the image, from column fromX on, and the
// background.
double ImageContrast(const QImage& image, const QColor& background, int fromX = 0);
// The highest contrast ratio between a pixel of the widget as drawn, from column fromX on, and
// its window's background: how well its text stands out.
double DrawnContrast(QWidget* widget, int fromX = 0);

// What is missing of a focus frame around the control, empty when there is none missing. The
// control's window is grabbed around the control (a margin of a few pixels included) with the
// focus on it, as the caller put it there, and again after focusElsewhere(); along each of the
// control's four sides, nearly every point must have a line at least the frame's width deep
// (in the screen's pixels, at any scale) whose pixels the focus changed by 3:1 or more.
QString FocusFrameGap(QWidget* control, const std::function<void()>& focusElsewhere);

// A Qt Test main() that runs the test object inside the program's application object.
#define GUARD_TEST_MAIN(TestObject)               \
    int main(int argc, char** argv) {             \
        GuardApplication application(argc, argv); \
        TestObject test;                          \
        return QTest::qExec(&test, argc, argv);   \
    }
