// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real X server with a reparenting window manager (tests/ui/under_wm.sh): where the
// question screen ends up on the screen as runs of both kinds follow one another. The window is
// centred when first shown and stays where it was, or where the user moved it, whatever the run
// and its height; the manager's frame must not push it up or down from one run to the next.
#include <QElapsedTimer>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "Program.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Unit4.h"
#include "X11Desk.h"

namespace {

// How often, how long in a row and for how long at most the place is read while the manager
// frames and places a window just shown.
constexpr int kPollMs = 20;
constexpr int kSteadyMs = 300;
constexpr int kGiveUpMs = 5000;
// Device pixels the place may differ by: the rounding of one scaled coordinate.
constexpr int kTolerance = 1;
// The number of switches from one kind of run to the other.
constexpr int kSwitches = 5;
// Where the user drags the frame to, as a fraction of the free room from the top-left corner.
constexpr double kDragFraction = 0.25;

enum class Run { Exam, Study };

// A click in a window that is on screen, as a user sees it, framed by the manager.
void ClickShown(QWidget* button) {
    QVERIFY(QTest::qWaitForWindowExposed(button->window()));
    Program::Click(button);
}

// Starts a run from the main menu as a user does: «Экзамен», or «Изучение» and «Начать».
void Start(Run run) {
    if (run == Run::Exam) {
        ClickShown(Form1->Button2);
    } else {
        ClickShown(Form1->Button1);
        ClickShown(Form4->Button1);
    }
    QVERIFY(Form3->isVisible());
    QCOMPARE(Form3->StatusPanelVisible(), run == Run::Exam);
}

// «В меню» on the question screen.
void BackToMenu() {
    ClickShown(Form3->Button3);
    QVERIFY(Form3->isHidden());
    QVERIFY(Form1->isVisible());
}

Run Other(Run run) { return run == Run::Exam ? Run::Study : Run::Exam; }

bool Near(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) <= kTolerance && std::abs(a.y() - b.y()) <= kTolerance;
}

QString Text(QPoint point) { return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()); }

}  // namespace

Q_DECLARE_METATYPE(Run)

class QuestionPlaceX11Test : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void theWindowIsCentredWhenFirstShown_data() { RunKinds(); }
    void theWindowIsCentredWhenFirstShown();
    void theWindowKeepsItsPlaceFromRunToRun_data() { RunKinds(); }
    void theWindowKeepsItsPlaceFromRunToRun();
    void theWindowStaysWhereTheUserMovedIt();

private:
    // The kind of run that first shows the question screen, as test data.
    static void RunKinds();
    // The client area's top-left corner once the manager is done with the question screen: the
    // same for kSteadyMs in a row.
    QPoint SettledPlace();
    // Switches kind of run kSwitches times from a run of the given kind on screen, each time
    // through the main menu, and finds the window at the same place after every start.
    void SwitchRunsAndExpect(Run first, QPoint place);

    X11Desk desk_;
};

void QuestionPlaceX11Test::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !desk_.Connected()) {
        QSKIP("needs an X server with a window manager (run under tests/ui/under_wm.sh)");
    }
}

QPoint QuestionPlaceX11Test::SettledPlace() {
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer steady;
    std::optional<QPoint> last;
    while (clock.elapsed() < kGiveUpMs) {
        QTest::qWait(kPollMs);
        const std::optional<QPoint> now = desk_.ClientTopLeft(Form3->winId());
        if (!now || now != last) {
            last = now;
            steady.start();
        } else if (steady.elapsed() >= kSteadyMs) {
            return *now;
        }
    }
    qWarning("the question screen did not settle on the screen");
    return last.value_or(QPoint(-1, -1));
}

void QuestionPlaceX11Test::SwitchRunsAndExpect(Run first, QPoint place) {
    Run run = first;
    for (int switched = 1; switched <= kSwitches; ++switched) {
        BackToMenu();
        run = Other(run);
        Start(run);
        if (QTest::currentTestFailed()) return;
        const QPoint now = SettledPlace();
        QVERIFY2(Near(now, place), qPrintable(QStringLiteral("switch %1 to %2: at %3, was at %4")
                                                  .arg(switched)
                                                  .arg(run == Run::Exam ? "an exam" : "study")
                                                  .arg(Text(now), Text(place))));
    }
}

void QuestionPlaceX11Test::RunKinds() {
    QTest::addColumn<Run>("first");
    QTest::newRow("an exam") << Run::Exam;
    QTest::newRow("study") << Run::Study;
}

void QuestionPlaceX11Test::theWindowIsCentredWhenFirstShown() {
    QFETCH(Run, first);
    Start(first);
    if (QTest::currentTestFailed()) return;
    const QPoint place = SettledPlace();
    const std::optional<QMargins> frame = desk_.FrameExtents(Form3->winId());
    QVERIFY2(frame && frame->top() > 0, "the manager put no title bar on the window");

    // The frame as a whole, title bar included, has as much room left as right and above as
    // below.
    const QSize outer = (Form3->size() * Form3->devicePixelRatio()).grownBy(*frame);
    const QSize room = desk_.ScreenSize() - outer;
    const QPoint frameTopLeft = place - QPoint(frame->left(), frame->top());
    const QPoint centred(room.width() / 2, room.height() / 2);
    QVERIFY2(Near(frameTopLeft, centred), qPrintable("the frame is at " + Text(frameTopLeft) +
                                                     ", centred it would be at " + Text(centred)));
}

void QuestionPlaceX11Test::theWindowKeepsItsPlaceFromRunToRun() {
    QFETCH(Run, first);
    Start(first);
    if (QTest::currentTestFailed()) return;
    SwitchRunsAndExpect(first, SettledPlace());
}

void QuestionPlaceX11Test::theWindowStaysWhereTheUserMovedIt() {
    Start(Run::Exam);
    if (QTest::currentTestFailed()) return;
    const QPoint first = SettledPlace();
    const std::optional<QMargins> frame = desk_.FrameExtents(Form3->winId());
    QVERIFY(frame.has_value());
    const QSize outer = (Form3->size() * Form3->devicePixelRatio()).grownBy(*frame);
    const QSize room = desk_.ScreenSize() - outer;
    desk_.AskToMove(Form3->winId(),
                    QPoint(int(room.width() * kDragFraction), int(room.height() * kDragFraction)));
    // The manager may take its time on a busy machine: the window leaves its place first.
    QTRY_VERIFY2_WITH_TIMEOUT(desk_.ClientTopLeft(Form3->winId()) != first,
                              "the manager did not move the window", kGiveUpMs);
    const QPoint moved = SettledPlace();

    SwitchRunsAndExpect(Run::Exam, moved);
}

GUARD_TEST_MAIN(QuestionPlaceX11Test)
#include "QuestionPlaceX11Test.moc"
