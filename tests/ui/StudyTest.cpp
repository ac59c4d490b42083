// SPDX-License-Identifier: GPL-3.0-or-later
// Study runs through the windows: one topic and all topics, from the first question past the
// front and from the last question past the end.
#include <QTest>
#include <algorithm>

#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "ui/TickTimer.h"

class StudyTest : public ProgramTest {
    Q_OBJECT

private slots:

    void aStudyRunFromFrontToEnd_data();
    void aStudyRunFromFrontToEnd();
};

namespace {

std::string ShownQuestion() { return Form3->Label0->text().toStdString(); }

std::string QuestionAt(int index) { return RecordFields(Form2->DataMemoB.Line(index))[0]; }

void ExpectButtons(bool next, bool back) {
    QCOMPARE(Form3->Button1->isEnabled(), next);
    QCOMPARE(Form3->Button2->isEnabled(), back);
}

}  // namespace

void StudyTest::aStudyRunFromFrontToEnd_data() {
    QTest::addColumn<int>("topic");  // 0: "Все темы"
    QTest::newRow("one topic") << 4;
    QTest::newRow("all topics") << 0;
}

void StudyTest::aStudyRunFromFrontToEnd() {
    QFETCH(int, topic);
    Program::Click(Form1->Button1);
    QVERIFY(Form4->isVisible());
    std::vector<std::string> expected;
    if (topic != 0) {
        Program::Click(Form4->CheckBox0);
        for (int other = 1; other <= 6; ++other) {
            if (other != topic) Program::Click(Form4->TopicBoxes()[std::size_t(other - 1)]);
        }
        expected = Form2->DataMemo(topic).Lines();
    } else {
        for (int each = 1; each <= 6; ++each) {
            const auto& lines = Form2->DataMemo(each).Lines();
            expected.insert(expected.end(), lines.begin(), lines.end());
        }
    }
    Program::Click(Form4->Button1);

    QVERIFY(Form4->isHidden());
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form3->StatusPanelVisible());
    QCOMPARE(Form3->height(), Form3->TimePanel->y());
    QVERIFY(!program->forms->Clock().Timer().isActive());
    std::vector<std::string> drawn = Form2->DataMemoB.Lines();
    std::sort(drawn.begin(), drawn.end());
    std::sort(expected.begin(), expected.end());
    QVERIFY(drawn == expected);
    QCOMPARE(Form2->DataMemoA.Count(), 0);

    const int total = Form2->DataMemoB.Count();
    const QString first = QStringLiteral("1 / %1").arg(total);
    const QString last = QStringLiteral("%1 / %1").arg(total);
    QCOMPARE(Form3->LabelCapacity->text(), first);
    QCOMPARE(ShownQuestion(), QuestionAt(0));
    ExpectButtons(true, true);

    // Front: Back checks, Back again stops before the first, Next shows the first afresh.
    Program::Click(Form3->Button2);
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kChecked));
    ExpectButtons(false, true);
    Program::Click(Form3->Button2);
    ExpectButtons(true, false);
    QCOMPARE(Form3->LabelCapacity->text(), first);
    QCOMPARE(ShownQuestion(), QuestionAt(0));
    Program::Click(Form3->Button1);
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kAwaiting));
    QCOMPARE(Form3->LabelCapacity->text(), first);
    ExpectButtons(true, true);

    for (int index = 1; index < total; ++index) {
        Program::Click(Form3->Button1);
        Program::Click(Form3->Button1);
        QCOMPARE(ShownQuestion(), QuestionAt(index));
    }
    QCOMPARE(Form3->LabelCapacity->text(), last);

    // End: Next checks, Next again stops after the last, Back shows the last afresh.
    Program::Click(Form3->Button1);
    ExpectButtons(true, false);
    Program::Click(Form3->Button1);
    ExpectButtons(false, true);
    QCOMPARE(ShownQuestion(), QuestionAt(total - 1));
    QCOMPARE(Form3->LabelCapacity->text(), last);
    Program::Click(Form3->Button2);
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kAwaiting));
    QCOMPARE(ShownQuestion(), QuestionAt(total - 1));
    ExpectButtons(true, true);
}

GUARD_TEST_MAIN(StudyTest)
#include "StudyTest.moc"
