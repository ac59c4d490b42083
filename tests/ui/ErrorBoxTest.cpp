// SPDX-License-Identifier: GPL-3.0-or-later
// Exceptions that leave a handler or a timer tick end in the error box, and the program goes on.
#include <QTest>
#include <stdexcept>

#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "engine/NumberText.h"
#include "flows/ReportedHandler.h"

namespace {

// An object whose event handler throws what it is given.
class Thrower : public QObject {
public:
    explicit Thrower(std::function<void()> action) : action_(std::move(action)) {}
    bool event(QEvent*) override {
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

template <typename Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace

class ErrorBoxTest : public ProgramTest {
    Q_OBJECT

private slots:

    void aFullStopIsAddedAfterACharacterAboveIt_data();
    void aFullStopIsAddedAfterACharacterAboveIt();
    void anExceptionLeavingAnEventIsShown_data();
    void anExceptionLeavingAnEventIsShown();
    void aBrokenRecordShownByAClickIsReportedAndTheProgramGoesOn();
    void aBrokenClockTextIsReportedByTheTick();
    void theRealBoxesHaveTheirIconsAndOneOkButton_data();
    void theRealBoxesHaveTheirIconsAndOneOkButton();
    void theRealBoxesBelongToTheProgramWindowOnScreen_data();
    void theRealBoxesBelongToTheProgramWindowOnScreen();

private:
    const RecordingBoxes::Box& OnlyBox() const {
        if (program->boxes.shown.size() != 1) qFatal("expected exactly one message box");
        return program->boxes.shown.front();
    }
};

void ErrorBoxTest::aFullStopIsAddedAfterACharacterAboveIt_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("latin letter") << "Range"
                                  << "Range.";
    QTest::newRow("cyrillic letter") << "Ошибка"
                                     << "Ошибка.";
    QTest::newRow("digit") << "42"
                           << "42.";
    QTest::newRow("slash, just above") << "a/"
                                       << "a/.";
    QTest::newRow("full stop") << "Конец."
                               << "Конец.";
    QTest::newRow("minus, just below") << "a-"
                                       << "a-";
    QTest::newRow("closing bracket") << "(1)"
                                     << "(1)";
    QTest::newRow("exclamation") << "Стоп!"
                                 << "Стоп!";
    QTest::newRow("blank") << "a "
                           << "a ";
}

void ErrorBoxTest::aFullStopIsAddedAfterACharacterAboveIt() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), shown);
}

void ErrorBoxTest::anExceptionLeavingAnEventIsShown_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("with a message") << 0 << "Сбой.";
    QTest::newRow("empty message") << 1 << "";
    QTest::newRow("not an exception object") << 2 << "";
}

void ErrorBoxTest::anExceptionLeavingAnEventIsShown() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    Thrower thrower([kind] {
        if (kind == 0) throw std::runtime_error("Сбой");
        if (kind == 1) throw std::runtime_error("");
        throw 42;
    });
    QEvent event(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&thrower, &event), false);
    const RecordingBoxes::Box& box = OnlyBox();
    QVERIFY(box.error);
    QCOMPARE(Q(box.caption), QString::fromUtf8(kProgramTitle));
    QCOMPARE(Q(box.text), shown);
}

void ErrorBoxTest::aBrokenRecordShownByAClickIsReportedAndTheProgramGoesOn() {
    Form2->DataMemo4.SetText("Запись без полей\n");
    Program::Click(Form1->Button1);
    Program::Click(Form4->CheckBox0);
    for (int topic : {1, 2, 3, 5, 6}) Program::Click(Form4->TopicBoxes()[std::size_t(topic - 1)]);
    Program::Click(Form4->Button1);

    // The same record read again gives the message the click's chain ended with.
    const std::string message = MessageOf([] { Form2->DataButton2Click(); });
    QVERIFY(!message.empty());
    const RecordingBoxes::Box& box = OnlyBox();
    QVERIFY(box.error);
    QCOMPARE(Q(box.caption), QString::fromUtf8(kProgramTitle));
    QCOMPARE(Q(box.text), QString::fromStdString(ErrorBoxText(message)));
    // The message itself comes from the engine under test: it must tell what is wrong.
    const QString damaged = QStringLiteral("Запись вопроса повреждена: в ней меньше пяти полей");
    QVERIFY2(Q(box.text).startsWith(damaged), qPrintable(Q(box.text)));

    Program::Click(Form3->Button3);
    QVERIFY(Form1->isVisible());
    // The exam draws from the whole bank, the broken record too: a fixed seed keeps it from
    // being the first question, which would rightly report it again.
    Form2->Random.Seed(1);
    Program::Click(Form1->Button2);
    QVERIFY(Form3->isVisible());
    QString boxes;
    for (const auto& shown : program->boxes.shown) boxes += Q(shown.text) + QLatin1Char('|');
    QVERIFY2(program->boxes.shown.size() == 1, qPrintable(boxes));
}

void ErrorBoxTest::aBrokenClockTextIsReportedByTheTick() {
    Program::Click(Form1->Button2);
    Form2->TimeMEdit = "девять";
    program->Tick();
    const std::string message = MessageOf([] { NumberFromText("девять"); });
    QVERIFY(!message.empty());
    QCOMPARE(Q(OnlyBox().text), QString::fromStdString(ErrorBoxText(message)));
    QVERIFY2(Q(OnlyBox().text).contains(QStringLiteral("«девять»")), qPrintable(Q(OnlyBox().text)));
    QVERIFY(Form3->TimePanel->text().isEmpty());  // the tick was abandoned

    Form2->TimeMEdit = "9";
    program->Tick();
    QVERIFY(Form3->TimePanel->text().startsWith(QStringLiteral("Осталось времени: 9 мин.")));
}

void ErrorBoxTest::theRealBoxesHaveTheirIconsAndOneOkButton_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");  // as the window carries it
    QTest::newRow("error") << int(QMessageBox::Critical) << QString::fromUtf8(kProgramTitle)
                           << QString::fromUtf8(kProgramTitle);
    // An empty title would be filled with the program's file name by the platform.
    QTest::newRow("message") << int(QMessageBox::NoIcon) << QString() << QStringLiteral(" ");
}

void ErrorBoxTest::theRealBoxesHaveTheirIconsAndOneOkButton() {
    QFETCH(int, icon);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    const auto box =
        ModalMessageBoxes::Build(QMessageBox::Icon(icon), caption, QStringLiteral("Текст"));
    QCOMPARE(int(box->icon()), icon);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(box->text(), QStringLiteral("Текст"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

void ErrorBoxTest::theRealBoxesBelongToTheProgramWindowOnScreen_data() {
    QTest::addColumn<bool>("exam");        // else the main menu is on screen
    QTest::addColumn<bool>("background");  // another window is active, as another program's
    QTest::newRow("main menu") << false << false;
    QTest::newRow("question screen") << true << false;
    QTest::newRow("main menu in the background") << false << true;
    QTest::newRow("question screen in the background") << true << true;
}

void ErrorBoxTest::theRealBoxesBelongToTheProgramWindowOnScreen() {
    QFETCH(bool, exam);
    QFETCH(bool, background);
    if (exam) Program::Click(Form1->Button2);
    QWidget* onScreen = exam ? static_cast<QWidget*>(Form3) : Form1;
    QVERIFY(QTest::qWaitForWindowActive(onScreen));
    QWidget other;
    if (background) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    // Owned by the window on screen, the box stays above it, whichever window is active.
    const auto box = ModalMessageBoxes::Build(QMessageBox::NoIcon, QString(), QStringLiteral("Т"));
    QCOMPARE(box->parentWidget(), onScreen);
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
}

GUARD_TEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
