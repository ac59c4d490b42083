// SPDX-License-Identifier: GPL-3.0-or-later
// "Работа над ошибками" through the windows: the main menu's third button, disabled until a wrong
// check, and the study run over the questions answered wrong.
#include <QTest>
#include <set>

#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "flows/ProgramTexts.h"

class MistakesReviewTest : public ProgramTest {
    Q_OBJECT

private slots:
    void theButtonStandsBelowExamAndFollowsTheMistakes();
    void theReviewAfterAnExamHasExactlyItsWrongAnswers_data();
    void theReviewAfterAnExamHasExactlyItsWrongAnswers();
};

void MistakesReviewTest::theButtonStandsBelowExamAndFollowsTheMistakes() {
    QCOMPARE(Form1->Button3->text(), QStringLiteral("Работа над ошибками"));
    QCOMPARE(Form1->Button3->geometry(), QRect(40, 128, 249, 33));
    QCOMPARE(Form1->Button3->accessibleName(), QStringLiteral("Работа над ошибками"));
    QVERIFY(!Form1->Button3->isEnabled());
    QVERIFY2(DrawnContrast(Form1->Button3) >= 4.5, "the disabled caption is hard to read");
    QCOMPARE(Form1->Button3->toolTip(), QString::fromUtf8(kNoMistakesHint));
    QVERIFY(Form1->LabelVersion->text().contains(QString::fromUtf8(kProgramVersion)));

    Program::Click(Form1->Button2);
    Program::SelectAnswer(Program::RightRow() % 3 + 1, 0);
    Program::Click(Form3->Button1);  // a wrong check
    QVERIFY(Form1->Button3->isEnabled());
    QCOMPARE(Form1->Button3->toolTip(), QString::fromUtf8(kMistakesHint));
}

void MistakesReviewTest::theReviewAfterAnExamHasExactlyItsWrongAnswers_data() {
    QTest::addColumn<int>("wrongEvery");  // every n-th question is answered wrong
    QTest::newRow("one in ten") << 10;
    QTest::newRow("every third") << 3;
    QTest::newRow("all") << 1;
}

void MistakesReviewTest::theReviewAfterAnExamHasExactlyItsWrongAnswers() {
    QFETCH(int, wrongEvery);
    Program::Click(Form1->Button2);
    std::set<std::string> wrong;
    for (int question = 0; question < kExamQuestionCount; ++question) {
        const bool answerWrong = question % wrongEvery == 0;
        const int right = Program::RightRow();
        Program::SelectAnswer(answerWrong ? right % 3 + 1 : right, question);
        if (answerWrong) wrong.insert(Form2->DataMemoB.Line(question));
        Program::Click(Form3->Button1);
        Program::Click(Form3->Button1);
    }
    Program::Click(Form3->Button3);
    QVERIFY(Form1->Button3->isEnabled());

    Program::Click(Form1->Button3);
    QVERIFY(Form1->isHidden());
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form3->StatusPanelVisible());
    const int total = static_cast<int>(wrong.size());
    QCOMPARE(Form3->LabelCapacity->text(), QStringLiteral("1 / %1").arg(total));
    const auto run = Form2->DataMemoB.Lines();
    QCOMPARE(std::set<std::string>(run.begin(), run.end()), wrong);
    QCOMPARE(Form3->Label0->text(), Q(RecordFields(run.front())[0]));
}

GUARD_TEST_MAIN(MistakesReviewTest)
#include "MistakesReviewTest.moc"
