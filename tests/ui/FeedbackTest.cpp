// SPDX-License-Identifier: GPL-3.0-or-later
// Feedback beyond colour and the keyboard on the question screen: the marks after a check, the
// result of a timed-out exam, Enter as "Дальше", the keys in the tooltips and a focus frame a
// keyboard user can see.
#include <QTest>

#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "engine/Protocol.h"
#include "ui/FocusFrameStyle.h"

namespace {

int WrongRow() { return Program::RightRow() % 3 + 1; }

}  // namespace

class FeedbackTest : public ProgramTest {
    Q_OBJECT

private slots:
    void theCheckMarksTheRightRowAndAWrongChoice_data();
    void theCheckMarksTheRightRowAndAWrongChoice();
    void aTimedOutExamTellsItsResult();
    void enterDoesWhatNextDoes();
    void theRowsAndNextTellTheirKeys();
    void theKeyboardFocusIsFramedVisibly_data();
    void theKeyboardFocusIsFramedVisibly();
};

void FeedbackTest::theCheckMarksTheRightRowAndAWrongChoice_data() {
    QTest::addColumn<bool>("right");
    QTest::newRow("right choice") << true;
    QTest::newRow("wrong choice") << false;
}

void FeedbackTest::theCheckMarksTheRightRowAndAWrongChoice() {
    QFETCH(bool, right);
    Program::Click(Form1->Button2);
    const int rightRow = Program::RightRow();
    const int chosen = right ? rightRow : WrongRow();
    Program::SelectAnswer(chosen, 2);
    for (int row = 1; row <= kAnswerRows; ++row)
        QVERIFY(Form3->AnswerMarkLabel(row)->text().isEmpty());
    Program::Click(Form3->Button1);
    const QString rightMark = Form3->AnswerMarkLabel(rightRow)->text();
    QVERIFY(!rightMark.isEmpty());
    for (int row = 1; row <= kAnswerRows; ++row) {
        QLabel* mark = Form3->AnswerMarkLabel(row);
        if (row == rightRow) continue;
        if (row == chosen) {
            QVERIFY(!mark->text().isEmpty());
            QVERIFY(mark->text() != rightMark);
            QVERIFY(mark->accessibleName() != Form3->AnswerMarkLabel(rightRow)->accessibleName());
        } else {
            QVERIFY2(mark->text().isEmpty(), qPrintable(QString::number(row)));
        }
        // A mark stands at its row's left edge, clear of the answer text.
        QVERIFY(mark->geometry().right() < Form3->AnswerLabel(row)->geometry().left());
        QCOMPARE(mark->parentWidget(), Form3->AnswerLabel(row)->parentWidget());
    }
    // The next question starts unmarked.
    Program::Click(Form3->Button1);
    for (int row = 1; row <= kAnswerRows; ++row)
        QVERIFY(Form3->AnswerMarkLabel(row)->text().isEmpty());
}

void FeedbackTest::aTimedOutExamTellsItsResult() {
    program->HoldTheClock();
    Program::Click(Form1->Button2);
    // Two questions checked, one of them wrong, and a third chosen but not checked.
    Program::SelectAnswer(Program::RightRow(), 0);
    Program::Click(Form3->Button1);
    Program::Click(Form3->Button1);
    Program::SelectAnswer(WrongRow(), 1);
    Program::Click(Form3->Button1);
    Program::Click(Form3->Button1);
    Program::SelectAnswer(Program::RightRow(), 2);
    const std::size_t before = program->boxes.shown.size();
    for (int tick = 0; tick < kExamSeconds; ++tick) program->Tick();
    QVERIFY(Form1->isVisible());
    QCOMPARE(program->boxes.shown.size(), before + 1);
    const auto& box = program->boxes.shown.back();
    QVERIFY(!box.error);
    QCOMPARE(Q(box.text), Q(TimeOutText(2, kExamQuestionCount, 1)));
    QCOMPARE(Form2->ErrorCount, 1);
}

void FeedbackTest::enterDoesWhatNextDoes() {
    Program::Click(Form1->Button2);
    QCOMPARE(Form3->LabelCapacity->text(), QStringLiteral("1 / 10"));
    Program::Key(Form3, Qt::Key_2);
    QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(2));
    Program::Key(Form3, Qt::Key_Return);
    QVERIFY(Form2->StepEdit == AnswerPhase::kChecked);
    // The disabled row hands the focus to "Дальше", never to "В меню".
    QCOMPARE(Form3->focusWidget(), Form3->Button1);
    Program::Key(Form3, Qt::Key_Enter);
    QVERIFY(Form3->isVisible());
    QVERIFY(Form2->StepEdit == AnswerPhase::kAwaiting);
    QCOMPARE(Form3->LabelCapacity->text(), QStringLiteral("2 / 10"));
}

void FeedbackTest::theRowsAndNextTellTheirKeys() {
    Program::Click(Form1->Button2);
    for (int row = 1; row <= kAnswerRows; ++row) {
        QCOMPARE(Form3->AnswerRadio(row)->toolTip(), QStringLiteral("Клавиша %1").arg(row));
        QCOMPARE(Form3->AnswerLabel(row)->toolTip(), QStringLiteral("Клавиша %1").arg(row));
    }
    QCOMPARE(Form3->Button1->toolTip(), Form3->Button1->text() + QStringLiteral(" (Enter)"));
    QVERIFY(Form3->LabelCapacity->toolTip().contains(QStringLiteral("F2")));
    QVERIFY(Form3->TimePanel->toolTip().contains(QStringLiteral("F2")));
}

void FeedbackTest::theKeyboardFocusIsFramedVisibly_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("tabs");
    // From the first answer, which has the focus when the question screen opens.
    QTest::newRow("radio button") << QStringLiteral("RadioButton2") << 1;
    QTest::newRow("push button") << QStringLiteral("Button3") << 3;
}

void FeedbackTest::theKeyboardFocusIsFramedVisibly() {
    QFETCH(QString, target);
    QFETCH(int, tabs);
    Program::Click(Form1->Button2);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    auto* widget = Form3->findChild<QWidget*>(target);
    QVERIFY(widget != nullptr);
    QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(1));
    const QImage unfocused = widget->grab().toImage();
    for (int tab = 0; tab < tabs; ++tab) Program::Key(Form3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), widget);
    const QImage focused = widget->grab().toImage();
    QCOMPARE(focused.size(), unfocused.size());

    // The frame: the pixels the focus changed that stand out against the windows' grey.
    const QColor grey = Form3->palette().color(QPalette::Window);
    const auto frame = [&](int x, int y) {
        return focused.pixel(x, y) != unfocused.pixel(x, y) &&
               Contrast(focused.pixelColor(x, y), grey) >= 3.0;
    };
    // Its thickness along each side, through the middle of the widget.
    const int w = focused.width();
    const int h = focused.height();
    const auto run = [&](int x, int y, int dx, int dy) {
        while (x >= 0 && y >= 0 && x < w && y < h && !frame(x, y)) x += dx, y += dy;
        int length = 0;
        while (x >= 0 && y >= 0 && x < w && y < h && frame(x, y)) ++length, x += dx, y += dy;
        return length;
    };
    QVERIFY(run(0, h / 2, 1, 0) >= FocusFrameStyle::kWidth);
    QVERIFY(run(w - 1, h / 2, -1, 0) >= FocusFrameStyle::kWidth);
    QVERIFY(run(w / 2, 0, 0, 1) >= FocusFrameStyle::kWidth);
    QVERIFY(run(w / 2, h - 1, 0, -1) >= FocusFrameStyle::kWidth);
    QCOMPARE(grey, QColor(209, 209, 209));
}

GUARD_TEST_MAIN(FeedbackTest)
#include "FeedbackTest.moc"
