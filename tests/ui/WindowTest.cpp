// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as windows: closing ends the program, fixed size without maximise, placement,
// captions, fonts and names for screen readers.
#include <QFontInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

class WindowTest : public ProgramTest {
    Q_OBJECT

private slots:

    void closingTheVisibleWindowEndsTheProgram_data() { Program::AddWindowRows(); }
    void closingTheVisibleWindowEndsTheProgram();
    void windowsHaveTheirDesignedClientSizes();
    void controlsStandWhereTheFormsPlaceThem_data();
    void controlsStandWhereTheFormsPlaceThem();
    void windowsShowTheProgramIcon_data() { Program::AddWindowRows(); }
    void windowsShowTheProgramIcon();
    void windowsHaveAFixedSizeAndNoMaximiseBox_data() { Program::AddWindowRows(); }
    void windowsHaveAFixedSizeAndNoMaximiseBox();
    void oneWindowIsVisibleAtATime_data() { Program::AddWindowRows(); }
    void oneWindowIsVisibleAtATime();
    void everyControlHasAnAccessibleName_data() { Program::AddWindowRows(); }
    void everyControlHasAnAccessibleName();
    void windowsAreCentredFirstAndThenStayWhereTheyAre();
    void aMinimisedQuestionScreenComesBackInItsNormalState_data();
    void aMinimisedQuestionScreenComesBackInItsNormalState();
    void aRunStartKeepsTheQuestionScreensTopLeftCorner_data();
    void aRunStartKeepsTheQuestionScreensTopLeftCorner();
    void theFirstActivationSetsTheCaptions();
    void aClickOrKeyAtOnceOnTheMainMenuOpensItsScreen_data();
    void aClickOrKeyAtOnceOnTheMainMenuOpensItsScreen();
    void anExamCanBeTakenWithTheKeyboardAlone();
    void aWholeExamByKeysKeepsTheFocusOfUse();
    void aWholeStudyRunByKeysKeepsTheFocusOfUse();
    void textsUseTheDesignedFontsOrTheirMetricTwins_data();
    void textsUseTheDesignedFontsOrTheirMetricTwins();
};

void WindowTest::closingTheVisibleWindowEndsTheProgram() {
    QFETCH(int, form);
    ProgramWindow* window = Program::Open(form);
    QVERIFY(window->isVisible());
    // Should the close not end the program, the watchdog ends the event loop with its own code.
    constexpr int kStillRunning = 99;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    watchdog.start(std::chrono::seconds(20));
    QTimer::singleShot(0, window, [window] { window->close(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    watchdog.stop();
    QVERIFY(!window->isVisible());
}

void WindowTest::windowsHaveTheirDesignedClientSizes() {
    QCOMPARE(Form1->size(), QSize(kMainMenuSize.width, kMainMenuSize.height));
    QCOMPARE(Form4->size(), QSize(kTopicScreenSize.width, kTopicScreenSize.height));
    QCOMPARE(Form3->width(), kQuestionScreenSize.width);
    Program::Click(Form1->Button2);  // an exam shows the status panel under the buttons
    QCOMPARE(Form3->size(), QSize(714, 521));
    Program::Click(Form3->Button3);
    Program::Click(Form1->Button1);
    Program::Click(Form4->Button1);  // a study run hides it and keeps its place for the reason
    QCOMPARE(Form3->size(), QSize(714, 521));
}

void WindowTest::controlsStandWhereTheFormsPlaceThem_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");  // relative to the parent, in 96-dpi pixels
    const auto row = [](int form, const char* name, QRect geometry) {
        QTest::addRow("Form%d.%s", form, name) << form << QString::fromLatin1(name) << geometry;
    };
    row(1, "Button1", {40, 32, 249, 33});
    row(1, "Button2", {40, 80, 249, 33});
    row(3, "Panel0", {16, 32, 681, 97});
    row(3, "Label0", {16, 8, 657, 65});
    row(3, "Panel1", {24, 160, 665, 65});
    row(3, "Panel2", {24, 232, 665, 65});
    row(3, "Panel3", {24, 304, 665, 65});
    for (const char* label : {"Label1", "Label2", "Label3"}) row(3, label, {48, 8, 601, 57});
    for (const char* radio : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        row(3, radio, {16, 8, 17, 25});
    }
    row(3, "Button1", {560, 392, 137, 33});
    row(3, "Button2", {312, 392, 137, 33});
    row(3, "Button3", {24, 392, 137, 33});
    row(3, "TimePanel", {16, 440, 681, 81});
    row(3, "ReasonLabel", {16, 440, 681, 81});
    row(4, "CheckBox0", {16, 32, 433, 25});
    for (int topic = 1; topic <= 6; ++topic) {
        const QByteArray name = "CheckBox" + QByteArray::number(topic);
        row(4, name.constData(), {16, 40 + 40 * topic, 433, 25});
    }
    row(4, "Button1", {200, 328, 257, 33});
    row(4, "Button2", {16, 328, 161, 33});
}

void WindowTest::controlsStandWhereTheFormsPlaceThem() {
    QFETCH(int, form);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const QWidget* window = form == 1   ? static_cast<QWidget*>(Form1)
                            : form == 3 ? static_cast<QWidget*>(Form3)
                                        : static_cast<QWidget*>(Form4);
    const auto* widget = window->findChild<QWidget*>(name);
    QVERIFY2(widget != nullptr, qPrintable(name));
    QCOMPARE(widget->geometry(), geometry);
}

void WindowTest::windowsShowTheProgramIcon() {
    QFETCH(int, form);
    ProgramWindow* window = Program::Open(form);
    const QIcon icon = window->windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.cacheKey(), QApplication::windowIcon().cacheKey());
    for (int size : {16, 24, 32, 48, 64}) {
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    }
    // The pixels came through: the shield's blue at the centre of the largest size.
    const QImage image = icon.pixmap(QSize(64, 64)).toImage();
    QCOMPARE(image.size(), QSize(64, 64));
    QVERIFY(qBlue(image.pixel(32, 20)) > qRed(image.pixel(32, 20)));
}

void WindowTest::windowsHaveAFixedSizeAndNoMaximiseBox() {
    QFETCH(int, form);
    ProgramWindow* window = Program::Open(form);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->size(), window->minimumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
}

void WindowTest::oneWindowIsVisibleAtATime() {
    QFETCH(int, form);
    ProgramWindow* window = Program::Open(form);
    const QList<ProgramWindow*> all{Form1, Form3, Form4};
    for (ProgramWindow* each : all) QCOMPARE(each->isVisible(), each == window);
}

void WindowTest::everyControlHasAnAccessibleName() {
    QFETCH(int, form);
    ProgramWindow* window = Program::Open(form);
    int controls = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
        ++controls;
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
    QVERIFY(controls >= 2);
}

void WindowTest::windowsAreCentredFirstAndThenStayWhereTheyAre() {
    const QRect desktop = Form1->screen()->availableGeometry();
    // The window with its frame (pos() is the frame's corner).
    const auto centred = [&desktop](const QWidget* window) {
        const QSize outer = window->frameGeometry().size();
        return desktop.topLeft() + QPoint((desktop.width() - outer.width()) / 2,
                                          (desktop.height() - outer.height()) / 2);
    };
    QCOMPARE(Form1->pos(), centred(Form1));

    Program::Click(Form1->Button1);
    QCOMPARE(Form4->pos(), centred(Form4));
    Form4->move(desktop.topLeft() + QPoint(30, 40));
    Program::Click(Form4->Button2);
    Form1->move(desktop.topLeft() + QPoint(10, 20));
    Program::Click(Form1->Button1);
    QCOMPARE(Form4->pos(), desktop.topLeft() + QPoint(30, 40));
    Program::Click(Form4->Button2);
    QCOMPARE(Form1->pos(), desktop.topLeft() + QPoint(10, 20));
}

void WindowTest::aMinimisedQuestionScreenComesBackInItsNormalState_data() {
    QTest::addColumn<bool>("timeOut");
    QTest::newRow("Menu from the taskbar") << false;
    QTest::newRow("time-out") << true;
}

void WindowTest::aMinimisedQuestionScreenComesBackInItsNormalState() {
    QFETCH(bool, timeOut);
    program->HoldTheClock();
    Program::Click(Form1->Button2);
    Form3->showMinimized();
    QVERIFY(Form3->isMinimized());
    if (timeOut) {
        for (int tick = 0; tick < kExamSeconds; ++tick) program->Tick();
    } else {
        GuardApplication::RunGuarded([] { Form3->Button3Click(); });
    }
    QVERIFY(Form1->isVisible());

    Program::Click(Form1->Button2);
    QVERIFY(Form3->isVisible());
    QVERIFY2(!Form3->isMinimized(), "the next exam opened out of sight");
}

void WindowTest::aRunStartKeepsTheQuestionScreensTopLeftCorner_data() {
    QTest::addColumn<int>("reasonPixels");  // 0: the reason in the window's font
    QTest::newRow("study as high as an exam") << 0;
    // Four lines of so large a font need more than the status panel's height: study grows.
    QTest::newRow("study higher than an exam") << 40;
}

void WindowTest::aRunStartKeepsTheQuestionScreensTopLeftCorner() {
    QFETCH(int, reasonPixels);
    if (reasonPixels != 0) {
        QFont font = Form3->ReasonLabel->font();
        font.setPixelSize(reasonPixels);
        Form3->ReasonLabel->setFont(font);
    }
    const int examHeight = Form3->TimePanel->geometry().bottom() + 1;
    Program::Click(Form1->Button1);
    Program::Click(Form4->Button1);
    const int studyHeight = Form3->height();
    QCOMPARE(studyHeight, Form3->ReasonLabel->geometry().bottom() + 1);
    if (reasonPixels == 0) {
        QCOMPARE(studyHeight, examHeight);
    } else {
        // Just high enough for four lines.
        const QFontMetrics metrics(Form3->ReasonLabel->font());
        QVERIFY(Form3->ReasonLabel->height() >= 4 * metrics.height());
        QVERIFY(Form3->ReasonLabel->height() < 5 * metrics.height());
        QVERIFY(studyHeight > examHeight);
    }
    const QPoint corner = Form3->pos() + QPoint(5, 7);
    Form3->move(corner);

    Program::Click(Form3->Button3);
    Program::Click(Form1->Button2);
    QCOMPARE(Form3->height(), examHeight);
    QCOMPARE(Form3->pos(), corner);

    Program::Click(Form3->Button3);
    Program::Click(Form1->Button1);
    Program::Click(Form4->Button1);
    QCOMPARE(Form3->height(), studyHeight);
    QCOMPARE(Form3->pos(), corner);
}

void WindowTest::theFirstActivationSetsTheCaptions() {
    const QString title = QString::fromUtf8(kProgramTitle);
    QCOMPARE(Form1->windowTitle(), title);
    QCOMPARE(Form3->windowTitle(), title);
    QCOMPARE(Form4->windowTitle(), QStringLiteral("Выбор тем"));
}

namespace {

// Presses Tab until the control has the focus; false when a whole round never reaches it.
bool TabTo(QWidget* control) {
    QWidget* window = control->window();
    for (int step = 0; step < 20 && window->focusWidget() != control; ++step) {
        Program::Key(window, Qt::Key_Tab);
    }
    return window->focusWidget() == control;
}

// A key pressed during a run: the run's window stays on screen and the focus lands on the
// control expected (the window itself when no control is of use).
void RunKey(Qt::Key key, QWidget* focus) {
    Program::Key(Form3, key);
    QVERIFY2(Form3->isVisible() && Form1->isHidden(), "the run's window has gone");
    QCOMPARE(Form3->focusWidget(), focus);
    QCOMPARE(QApplication::focusWidget(), focus);
}

// RunKey, and the end of the test at its first failure.
#define RUN_KEY(key, focus)                     \
    do {                                        \
        RunKey(key, focus);                     \
        if (QTest::currentTestFailed()) return; \
    } while (false)

QString Position(int question, int total) {
    return QStringLiteral("%1 / %2").arg(question).arg(total);
}

}  // namespace

void WindowTest::aClickOrKeyAtOnceOnTheMainMenuOpensItsScreen_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("button");  // 1 "Изучение", 2 "Экзамен"
    QTest::addColumn<int>("form");    // the screen it opens
    QTest::newRow("click on Изучение") << false << 1 << 4;
    QTest::newRow("click on Экзамен") << false << 2 << 3;
    QTest::newRow("Enter on Изучение") << true << 1 << 4;
    QTest::newRow("Tab, Enter on Экзамен") << true << 2 << 3;
}

void WindowTest::aClickOrKeyAtOnceOnTheMainMenuOpensItsScreen() {
    QFETCH(bool, byKey);
    QFETCH(int, button);
    QFETCH(int, form);
    program.reset();
    program = std::make_unique<Program>(Program::Start::AtOnce);
    // Only the main menu is made before its first paint; this input comes before that.
    QVERIFY(Form1 != nullptr && Form2 == nullptr && Form3 == nullptr && Form4 == nullptr);
    QPushButton* pressed = button == 1 ? Form1->Button1 : Form1->Button2;
    if (byKey) {
        QVERIFY(TabTo(pressed));
        Program::Key(Form1, Qt::Key_Return);
    } else {
        Program::Click(pressed);
    }
    QWidget* shown = form == 3 ? static_cast<QWidget*>(Form3) : Form4;
    QVERIFY(shown != nullptr);
    QVERIFY(shown->isVisible() && Form1->isHidden());
    QCOMPARE(shown->windowTitle(),
             form == 3 ? QString::fromUtf8(kProgramTitle) : QStringLiteral("Выбор тем"));
    if (form == 3) {
        QVERIFY(Form3->StatusPanelVisible());
        QCOMPARE(Form3->accessibleDescription(), QString::fromUtf8(kQuestionKeys));
        QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(1));
    } else {
        QVERIFY(Form4->CheckBox0->isChecked());
        QCOMPARE(Form4->focusWidget(), Form4->CheckBox0);
    }
    // The making that waited for the main menu's paint finds the forms made and leaves the
    // screen as it is.
    QTest::qWait(50);
    QCOMPARE(form == 3 ? static_cast<QWidget*>(Form3) : Form4, shown);
    QVERIFY(shown->isVisible() && Form1->isHidden());
}

void WindowTest::anExamCanBeTakenWithTheKeyboardAlone() {
    QVERIFY(TabTo(Form1->Button2));
    Program::Key(Form1, Qt::Key_Space);
    QVERIFY(Form3->isVisible());

    QVERIFY(TabTo(Form3->Button1));
    Program::Key(Form3, Qt::Key_3);
    QVERIFY(Form3->AnswerRadio(3)->isChecked());
    // The number key took the focus to its row, for a screen reader to read the row.
    QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(3));
    QVERIFY(TabTo(Form3->Button1));
    Program::Key(Form3, Qt::Key_Space);  // check
    QVERIFY(!Form3->AnswerRadio(3)->isEnabled());
    Program::Key(Form3, Qt::Key_Space);  // next question
    QCOMPARE(Form3->LabelCapacity->text(), QStringLiteral("2 / 10"));

    QVERIFY(TabTo(Form3->Button3));
    Program::Key(Form3, Qt::Key_Space);
    QVERIFY(Form1->isVisible());
}

void WindowTest::aWholeExamByKeysKeepsTheFocusOfUse() {
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), Form1->Button1);  // "Изучение"
    Program::Key(Form1, Qt::Key_Tab);
    QCOMPARE(Form1->focusWidget(), Form1->Button2);  // "Экзамен"
    Program::Key(Form1, Qt::Key_Return);
    QVERIFY(Form3->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QCOMPARE(QApplication::focusWidget(), Form3->AnswerRadio(1));

    for (int question = 1; question <= kExamQuestionCount; ++question) {
        QCOMPARE(Form3->LabelCapacity->text(), Position(question, kExamQuestionCount));
        // Every other answer wrong; the row reached by its key, or by key 1 and Down.
        const int right = Program::RightRow();
        const int row = question % 2 == 0 ? right : right % kAnswerRows + 1;
        if (question % 3 == 0) {
            RUN_KEY(Qt::Key_1, Form3->AnswerRadio(1));
            for (int step = 1; step < row; ++step) {
                RUN_KEY(Qt::Key_Down, Form3->AnswerRadio(step + 1));
            }
        } else {
            RUN_KEY(static_cast<Qt::Key>(Qt::Key_0 + row), Form3->AnswerRadio(row));
        }
        QVERIFY(Form3->AnswerChecked(row));
        RUN_KEY(Qt::Key_Return, Form3->Button1);  // check: the rows go, "Дальше" takes the focus
        QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kChecked));
        if (question < kExamQuestionCount) RUN_KEY(Qt::Key_Return, Form3->Button1);
    }
    // Past the last question nothing is of use but "В меню": the focus waits on the window, so
    // that more Enter and Space presses leave the result on screen.
    RUN_KEY(Qt::Key_Return, Form3);
    const QString result = Form3->TimePanel->text();
    QCOMPARE(result, Q(ExamEndText(Form2->ErrorCount)));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter, Qt::Key_Return}) {
        RUN_KEY(key, Form3);
    }
    QCOMPARE(Form3->TimePanel->text(), result);
    QCOMPARE(Form3->LabelCapacity->text(), Position(kExamQuestionCount, kExamQuestionCount));
    // Tab reaches "В меню", the way out.
    RUN_KEY(Qt::Key_Tab, Form3->Button3);
    Program::Key(Form3, Qt::Key_Space);
    QVERIFY(Form1->isVisible());
    QCOMPARE(Form1->focusWidget(), Form1->Button1);
}

void WindowTest::aWholeStudyRunByKeysKeepsTheFocusOfUse() {
    // One topic, chosen by keys: "Все темы" off, then every other topic off from the first down.
    constexpr int kTopic = 4;
    Program::Key(Form1, Qt::Key_Return);  // "Изучение"
    QVERIFY(Form4->isVisible());
    QCOMPARE(Form4->focusWidget(), Form4->CheckBox0);
    Program::Key(Form4, Qt::Key_Space);
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        Program::Key(Form4, Qt::Key_Tab);
        QCOMPARE(Form4->focusWidget(), Form4->TopicBoxes()[std::size_t(topic - 1)]);
        if (topic != kTopic) Program::Key(Form4, Qt::Key_Space);
    }
    QVERIFY(TabTo(Form4->Button1));
    Program::Key(Form4, Qt::Key_Return);  // "Начать"
    QVERIFY(Form3->isVisible());
    const int total = Form2->DataMemoB.Count();
    QCOMPARE(total, Form2->DataMemo(kTopic).Count());
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QCOMPARE(QApplication::focusWidget(), Form3->AnswerRadio(1));

    // The front: Back checks, Back again stops before the first question, where only "Дальше"
    // is of use; more presses show the first question again and go on.
    QVERIFY(TabTo(Form3->Button2));
    RUN_KEY(Qt::Key_Space, Form3->Button2);
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kChecked));
    RUN_KEY(Qt::Key_Return, Form3->Button1);
    QVERIFY(!Form3->Button2->isEnabled());
    QCOMPARE(Form3->LabelCapacity->text(), Position(1, total));
    RUN_KEY(Qt::Key_Return, Form3->Button1);  // the first question afresh
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kAwaiting));
    QCOMPARE(Form3->LabelCapacity->text(), Position(1, total));

    for (int question = 1; question <= total; ++question) {
        QCOMPARE(Form3->LabelCapacity->text(), Position(question, total));
        const int row = (question - 1) % kAnswerRows + 1;
        RUN_KEY(static_cast<Qt::Key>(Qt::Key_0 + row), Form3->AnswerRadio(row));
        RUN_KEY(Qt::Key_Return, Form3->Button1);  // check
        if (question < total)
            RUN_KEY(question % 2 == 0 ? Qt::Key_Space : Qt::Key_Return, Form3->Button1);
    }
    // The end: past the last question "Дальше" goes and the focus waits on the window, where
    // more presses change nothing; "Назад", reached by Tab, goes back through the run.
    RUN_KEY(Qt::Key_Return, static_cast<QWidget*>(Form3));
    QVERIFY(!Form3->Button1->isEnabled());
    QCOMPARE(Form3->LabelCapacity->text(), Position(total, total));
    RUN_KEY(Qt::Key_Return, static_cast<QWidget*>(Form3));
    RUN_KEY(Qt::Key_Space, static_cast<QWidget*>(Form3));
    QCOMPARE(Form3->LabelCapacity->text(), Position(total, total));
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kChecked));
    QVERIFY(TabTo(Form3->Button2));
    RUN_KEY(Qt::Key_Return, Form3->Button2);  // the last question afresh
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kAwaiting));
    RUN_KEY(Qt::Key_Space, Form3->Button2);  // checked by "Назад"
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kChecked));
    RUN_KEY(Qt::Key_Enter, Form3->Button2);
    QCOMPARE(Form3->LabelCapacity->text(), Position(total - 1, total));
}

void WindowTest::textsUseTheDesignedFontsOrTheirMetricTwins_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("pixels");
    const QStringList mono{"Courier New", "Liberation Mono"};
    QTest::newRow("question") << 3 << "Label0" << mono << 16;
    QTest::newRow("answer") << 3 << "Label2" << mono << 16;
    QTest::newRow("button") << 3 << "Button1" << mono << 16;
    QTest::newRow("position") << 3 << "LabelCapacity" << mono << 16;
    QTest::newRow("status panel") << 3 << "TimePanel"
                                  << QStringList{"Times New Roman", "Liberation Serif"} << 24;
    // In the buttons' own bold font, its size included, so that starting reads no second face
    // of the font and makes no second font engine.
    QTest::newRow("version line") << 1 << "LabelVersion" << mono << 16;
}

void WindowTest::textsUseTheDesignedFontsOrTheirMetricTwins() {
    QFETCH(int, form);
    QFETCH(QString, widget);
    QFETCH(QStringList, families);
    QFETCH(int, pixels);
    const QWidget* window = form == 1 ? static_cast<QWidget*>(Form1) : Form3;
    const QWidget* control = window->findChild<QWidget*>(widget);
    QVERIFY(control != nullptr);
    const QFontInfo font(control->font());
    QVERIFY2(families.contains(font.family()), qPrintable(font.family()));
    QCOMPARE(font.pixelSize(), pixels);
    QVERIFY(font.bold());
}

GUARD_TEST_MAIN(WindowTest)
#include "WindowTest.moc"
