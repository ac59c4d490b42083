// SPDX-License-Identifier: GPL-3.0-or-later
// An exam played through the windows: start, answers by mouse and keys, checks, clock ticks,
// the result, and the way back to the main menu.
#include <QTest>

#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "ui/TickTimer.h"

class ExamTest : public ProgramTest {
    Q_OBJECT

private slots:

    void aWholeExamThroughTheWindows();
    void menuDuringAnExamThenExamAgainStartsAfresh();
    void theClockRunsOutAndReturnsToTheMenu();
};

void ExamTest::aWholeExamThroughTheWindows() {
    Program::Click(Form1->Button2);
    QVERIFY(Form1->isHidden());
    QVERIFY(Form3->isVisible());
    QVERIFY(Form3->StatusPanelVisible());
    QVERIFY(Form3->TimePanel->text().isEmpty());
    QCOMPARE(Form3->height(), Form3->TimePanel->geometry().bottom() + 1);
    QVERIFY(program->forms->Clock().Timer().isActive());
    const int total = Form2->DataMemoB.Count();
    QCOMPARE(total, kExamQuestionCount);

    int errors = 0;
    for (int question = 0; question < total; ++question) {
        const std::string record = Form2->DataMemoB.Line(question);
        QCOMPARE(Form3->Label0->text().toStdString(), RecordFields(record)[0]);
        QCOMPARE(Form3->LabelCapacity->text(),
                 QStringLiteral("%1 / %2").arg(question + 1).arg(total));
        QVERIFY(Form3->Button1->isEnabled());
        QVERIFY(!Form3->Button2->isEnabled());

        // Every other answer is wrong; the ways of selecting take turns.
        const int right = Program::RightRow();
        const int chosen = question % 2 == 0 ? right : right % 3 + 1;
        Program::SelectAnswer(chosen, question % 3);
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(Form3->AnswerRadio(row)->isChecked(), row == chosen);
            QCOMPARE(AnswerColour(row), row == chosen ? Swatch(kSelectedColour) : NeutralColour());
        }

        Program::Click(Form3->Button1);  // check
        if (chosen != right) ++errors;
        for (int row = 1; row <= 3; ++row) {
            const QColor expected = row == right    ? Swatch(kRightColour)
                                    : row == chosen ? Swatch(kWrongColour)
                                                    : NeutralColour();
            QCOMPARE(AnswerColour(row), expected);
        }
        QCOMPARE(Form2->ErrorCount, errors);

        program->Tick();
        QCOMPARE(Form3->TimePanel->text(), Q(ClockText(9, 59 - question, errors)));

        Program::Click(Form3->Button1);  // move on
    }

    QCOMPARE(Form3->TimePanel->text(), Q(ExamEndText(errors)));
    QVERIFY(!program->forms->Clock().Timer().isActive());
    QVERIFY(!Form3->Button1->isEnabled());
    QVERIFY(!Form3->Button2->isEnabled());
    QCOMPARE(Form3->Label0->text().toStdString(),
             RecordFields(Form2->DataMemoB.Line(total - 1))[0]);
    QCOMPARE(Form3->LabelCapacity->text(), QStringLiteral("%1 / %1").arg(total));

    Program::Click(Form3->Button3);
    QVERIFY(Form3->isHidden());
    QVERIFY(Form1->isVisible());
}

void ExamTest::menuDuringAnExamThenExamAgainStartsAfresh() {
    Program::Click(Form1->Button2);
    Program::Click(Form3->AnswerLabel(Program::RightRow() % 3 + 1));
    Program::Click(Form3->Button1);
    program->Tick();
    program->Tick();
    QCOMPARE(Form3->TimePanel->text(), Q(ClockText(9, 58, 1)));

    Program::Click(Form3->Button3);
    QVERIFY(Form3->isHidden());
    QVERIFY(Form1->isVisible());
    // The clock stays on but stands still while the question screen is hidden.
    program->Tick();
    QCOMPARE(Form3->TimePanel->text(), Q(ClockText(9, 58, 1)));

    Program::Click(Form1->Button2);
    QVERIFY(Form3->isVisible());
    QCOMPARE(Form2->DataMemoB.Count(), kExamQuestionCount);
    // The pool was refilled with the whole bank before the ten were drawn.
    int bank = 0;
    for (int topic = 1; topic <= 6; ++topic) bank += Form2->DataMemo(topic).Count();
    QCOMPARE(Form2->DataMemoA.Count() + Form2->DataMemoB.Count(), bank);
    QCOMPARE(Form2->ErrorCount, 0);
    QVERIFY(Form3->TimePanel->text().isEmpty());
    QCOMPARE(Form3->LabelCapacity->text(), QStringLiteral("1 / 10"));
    program->Tick();
    QCOMPARE(Form3->TimePanel->text(), Q(ClockText(9, 59, 0)));
}

void ExamTest::theClockRunsOutAndReturnsToTheMenu() {
    Program::Click(Form1->Button2);
    for (int tick = 1; tick < 600; ++tick) program->Tick();
    QCOMPARE(Form3->TimePanel->text(), Q(ClockText(0, 1, 0)));
    QVERIFY(Form3->isVisible());

    program->Tick();
    QVERIFY(Form3->isHidden());
    QVERIFY(Form1->isVisible());
    QVERIFY(!program->forms->Clock().Timer().isActive());
    QVERIFY(!Form2->Timer1.Enabled());
}

GUARD_TEST_MAIN(ExamTest)
#include "ExamTest.moc"
