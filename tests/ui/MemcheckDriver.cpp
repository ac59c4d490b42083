// SPDX-License-Identifier: GPL-3.0-or-later
// The program's life from start to end in one pass, for a memory checker to watch: the main
// menu, a whole exam, a study run over one topic, back to the menu, and the close of the main
// window, which ends the event loop as it ends the program. tests/ui/memcheck.sh runs it under
// valgrind.
#include <QTest>
#include <QTimer>

#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

namespace {

constexpr int kStudyTopic = 3;

// Selects an answer to the question on screen, right or wrong by turns, and checks it by Next.
void AnswerAndCheck(int question) {
    const int right = Program::RightRow();
    Program::SelectAnswer(question % 2 == 0 ? right : right % 3 + 1, question);
    Program::Click(Form3->Button1);
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kChecked));
}

}  // namespace

class MemcheckDriver : public QObject {
    Q_OBJECT

private slots:
    void startExamStudyAndClose();
};

void MemcheckDriver::startExamStudyAndClose() {
    Program program;
    // Under a memory checker the steps are slow enough for the real timer to tick between them.
    program.HoldTheClock();

    Program::Click(Form1->Button2);
    QVERIFY(Form3->isVisible());
    for (int question = 0; question < 10; ++question) {
        AnswerAndCheck(question);
        if (question % 3 == 0) program.Tick();
        Program::Click(Form3->Button1);
    }
    QCOMPARE(Form3->TimePanel->text(), QStringLiteral("Экзамен закончен    (Ошибок: 5)"));
    Program::Click(Form3->Button3);
    QVERIFY(Form1->isVisible());

    Program::Click(Form1->Button1);
    Program::Click(Form4->CheckBox0);
    for (int topic = 1; topic <= 6; ++topic) {
        if (topic != kStudyTopic) Program::Click(Form4->TopicBoxes()[std::size_t(topic - 1)]);
    }
    Program::Click(Form4->Button1);
    QVERIFY(Form3->isVisible());
    const int total = Form2->DataMemoB.Count();
    QCOMPARE(total, Form2->DataMemo(kStudyTopic).Count());
    for (int question = 0; question < total; ++question) {
        AnswerAndCheck(question);
        Program::Click(Form3->Button1);
    }
    QVERIFY(!Form3->Button1->isEnabled());
    Program::Click(Form3->Button2);  // back to the last question
    Program::Click(Form3->Button3);
    QVERIFY(Form1->isVisible());
    QVERIFY(program.boxes.shown.empty());

    // The close ends the program's event loop with its normal exit code.
    QTimer::singleShot(0, Form1, [] { Form1->close(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!Form1->isVisible());
}

GUARD_TEST_MAIN(MemcheckDriver)
#include "MemcheckDriver.moc"
