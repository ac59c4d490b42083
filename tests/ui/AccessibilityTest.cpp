// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the windows through Qt's accessibility interfaces: the tree of
// each window (roles, names, states, descriptions, text), message boxes as alerts, and the events
// that carry what the question screen says after each step, in the order they come.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "engine/NumberText.h"
#include "flows/ProgramTexts.h"
#include "flows/SpokenTexts.h"
#include "ui/Announcement.h"
#include "ui/AnswerMarkView.h"
#include "ui/ModalMessageBoxes.h"

namespace {

QAccessibleInterface* Face(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// An accessibility event as a screen reader would read it when it arrives.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QString name;
    QString description;
    QAccessible::State changed;
    bool questionScreenActive;  // the question screen was the active window then
};
std::vector<Heard> heard;
// The accessible objects of the focus events heard since the test began, not cleared with heard:
// a screen reader takes a focus event on the accessible object it heard of last for no change.
std::vector<QAccessible::Id> focusesHeard;

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* face = event->accessibleInterface();
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged) {
        changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    }
    heard.push_back({event->type(), event->object(),
                     face != nullptr ? face->text(QAccessible::Name) : QString(),
                     face != nullptr ? face->text(QAccessible::Description) : QString(), changed,
                     Form3 != nullptr && Form3->isActiveWindow()});
    if (event->type() == QAccessible::Focus && face != nullptr) {
        focusesHeard.push_back(QAccessible::uniqueId(face));
    }
}

// The first event of the type from the object (any object if null), with that name if one is
// given; heard.end() if none came.
std::vector<Heard>::const_iterator FirstHeard(QAccessible::Event type, const QObject* object,
                                              const QString& name = {}) {
    return std::find_if(heard.cbegin(), heard.cend(), [&](const Heard& each) {
        return each.type == type && (object == nullptr || each.object == object) &&
               (name.isNull() || each.name == name);
    });
}

// Whether an event of the type came from the object, and, if a name is given, with that name.
bool HeardFrom(QAccessible::Event type, const QObject* object, const QString& name = {}) {
    return FirstHeard(type, object, name) != heard.cend();
}

// Whether a notification was heard shown with the words, and one of the question screen's
// notifications still carries them for a screen reader that asks for them now.
bool Announced(const QString& words) {
    const auto shown = FirstHeard(QAccessible::ObjectShow, nullptr, words);
    if (shown == heard.cend() || qobject_cast<Announcement*>(shown->object) == nullptr) {
        return false;
    }
    const auto notifications = Form3->findChildren<Announcement*>();
    return std::any_of(notifications.begin(), notifications.end(), [&](Announcement* each) {
        return each->isVisible() && each->size().isEmpty() && each->accessibleName() == words &&
               Face(each)->role() == QAccessible::Notification;
    });
}

// Every interface below the root, depth first.
void Collect(QAccessibleInterface* face, std::vector<QAccessibleInterface*>& all) {
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        all.push_back(child);
        Collect(child, all);
    }
}

QString AnswerText(int row) { return Form3->AnswerLabel(row)->text(); }
// The question on screen in words, with its answers and the selected one.
QString QuestionSaid(int ordinal) {
    std::array<std::string, kAnswerRows> answers;
    int selected = 0;
    for (int row = 1; row <= kAnswerRows; ++row) {
        answers[std::size_t(row - 1)] = AnswerText(row).toStdString();
        if (Form3->AnswerChecked(row)) selected = row;
    }
    return Q(QuestionAnnouncement(ordinal, Form2->DataMemoB.Count(),
                                  Form3->Label0->text().toStdString(), answers, selected));
}
QString ExamStartSaid() {
    return Q(RunAnnouncement(kExamRunName, Form2->DataMemoB.Count(), kExamMinutes)) + ' ' +
           QuestionSaid(1);
}
QString StudyStartSaid() {
    return Q(RunAnnouncement(kStudyRunName, Form2->DataMemoB.Count(), 0)) + ' ' + QuestionSaid(1);
}
int WrongRow() { return Program::RightRow() % 3 + 1; }

bool OnQuestionScreen(const QObject* object) {
    return object == Form3 || Form3->isAncestorOf(qobject_cast<const QWidget*>(object));
}

int HeardCount(QAccessible::Event type, const QObject* object) {
    return int(std::count_if(heard.cbegin(), heard.cend(), [&](const Heard& each) {
        return each.type == type && each.object == object;
    }));
}

// The notifications shown since the last clear, by their words.
QStringList SaidWords() {
    QStringList words;
    for (const Heard& each : heard) {
        if (each.type == QAccessible::ObjectShow &&
            qobject_cast<Announcement*>(each.object) != nullptr) {
            words << each.name;
        }
    }
    return words;
}

// Opens an exam from the main menu, or a study run of the first topic from the topic screen.
void OpenRun(bool exam) {
    if (exam) {
        Program::Click(Form1->Button2);
    } else {
        Program::Click(Form1->Button1);
        Program::Click(Form4->Button1);
    }
}

}  // namespace

class AccessibilityTest : public ProgramTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Qt reports events only while a screen reader listens; Qt Test's platform has none.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(Record);
    }
    void init() {
        ProgramTest::init();
        heard.clear();
        focusesHeard.clear();
    }

    void eachWindowIsAFrameOfNamedControls_data();
    void eachWindowIsAFrameOfNamedControls();
    void theQuestionScreenReadsAsItShows();
    void messageBoxesAreAlerts_data();
    void messageBoxesAreAlerts();
    void eachStepIsAnnounced_data();
    void eachStepIsAnnounced();
    void aRunIsSaidOnceItsWindowIsActiveAfterItsFocus();
    void aRunNamesItsFirstAnswerOnce_data();
    void aRunNamesItsFirstAnswerOnce();
    void aCheckDoesNotReadThePressedButton_data();
    void aCheckDoesNotReadThePressedButton();
    void wordsSaidFasterThanSpeechAreAllKept();
    void aReturnAfterFiveMinutesAwaySaysOneTime();
    void aCheckAndAMoveRaiseFewEvents_data();
    void aCheckAndAMoveRaiseFewEvents();
    void aNumberKeyOrArrowChoosesAndFocusesItsRow_data();
    void aNumberKeyOrArrowChoosesAndFocusesItsRow();
};

void AccessibilityTest::eachWindowIsAFrameOfNamedControls_data() { Program::AddWindowRows(); }

void AccessibilityTest::eachWindowIsAFrameOfNamedControls() {
    QFETCH(int, form);
    ProgramWindow* window = Program::Open(form);
    QAccessibleInterface* root = Face(window);
    QCOMPARE(root->role(), QAccessible::Window);
    QCOMPARE(root->text(QAccessible::Name), window->windowTitle());

    std::vector<QAccessibleInterface*> all;
    Collect(root, all);
    int controls = 0;
    for (QAccessibleInterface* face : all) {
        const QString name = face->object()->objectName();
        // A frame inside a window would be taken for a window of its own.
        QVERIFY2(face->role() != QAccessible::Window && face->role() != QAccessible::Border,
                 qPrintable(name));
        auto* widget = qobject_cast<QWidget*>(face->object());
        if (widget == nullptr || widget->isHidden() || !(widget->focusPolicy() & Qt::TabFocus)) {
            continue;
        }
        ++controls;
        QVERIFY2(face->role() != QAccessible::Client, qPrintable(name));
        QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(name));
        QCOMPARE(face->state().focusable, true);
        QCOMPARE(face->state().disabled, !widget->isEnabled());
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->isCheckable()) {
            QVERIFY2(face->state().checkable, qPrintable(name));
            QCOMPARE(face->state().checked, button->isChecked());
        }
    }
    // Every control that takes the focus is in the tree.
    int focusable = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isHidden() && (widget->focusPolicy() & Qt::TabFocus)) ++focusable;
    }
    QCOMPARE(controls, focusable);
    QVERIFY(controls >= 2);
}

void AccessibilityTest::theQuestionScreenReadsAsItShows() {
    Program::Open(3);
    Program::Key(Form3, Qt::Key_2);
    QAccessibleInterface* root = Face(Form3);
    QCOMPARE(Face(Form3->Label0)->text(QAccessible::Name), Form3->Label0->text());
    QCOMPARE(Face(Form3->LabelCapacity)->text(QAccessible::Name), Form3->LabelCapacity->text());
    QCOMPARE(Face(Form3->LabelCapacity)->role(), QAccessible::StaticText);
    for (int row = 1; row <= 3; ++row) {
        QAccessibleInterface* radio = Face(Form3->AnswerRadio(row));
        QCOMPARE(radio->role(), QAccessible::RadioButton);
        QCOMPARE(radio->text(QAccessible::Name),
                 QStringLiteral("Ответ %1: %2").arg(row).arg(AnswerText(row)));
        QCOMPARE(radio->state().checkable, true);
        QCOMPARE(radio->state().checked, row == 2);
        QVERIFY(radio->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // The row's panel groups the row inside the window; it is no frame of its own.
        QAccessibleInterface* panel = radio->parent();
        QCOMPARE(panel->role(), QAccessible::Grouping);
        QCOMPARE(panel->parent()->object(), root->object());
    }
    // The keys are said once, as the window's description; no control repeats a key hint after
    // its name at every focus.
    QCOMPARE(root->text(QAccessible::Description), QString::fromUtf8(kQuestionKeys));
    for (QWidget* control : std::initializer_list<QWidget*>{
             Form3->AnswerRadio(1), Form3->AnswerRadio(2), Form3->AnswerRadio(3), Form3->Button1,
             Form3->Button2, Form3->Button3}) {
        QVERIFY2(Face(control)->text(QAccessible::Description).isEmpty(),
                 qPrintable(control->objectName()));
    }
    // Pressing a radio button through the screen reader chooses the row.
    Face(Form3->AnswerRadio(3))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(Form3->AnswerChecked(3));
    QVERIFY(!Form3->AnswerChecked(2));

    program->Tick();
    QVERIFY(!Form3->TimePanel->text().isEmpty());
    QCOMPARE(Face(Form3->TimePanel)->text(QAccessible::Name), Form3->TimePanel->text());
    QVERIFY(HeardFrom(QAccessible::NameChanged, Form3->TimePanel));

    // After the check the marks are graphics named by what they mark.
    const int right = Program::RightRow();
    if (right == 3) Program::Key(Form3, Qt::Key_1);
    Program::Key(Form3, Qt::Key_Return);
    const int wrong = right == 3 ? 1 : 3;
    for (int row = 1; row <= kAnswerRows; ++row) {
        QAccessibleInterface* mark = Face(Form3->MarkView(row));
        QCOMPARE(mark->role(), QAccessible::Graphic);
        QCOMPARE(mark->state().invisible, row != right && row != wrong);
        QCOMPARE(mark->text(QAccessible::Name), row == right ? QStringLiteral("верный ответ")
                                                : row == wrong ? QStringLiteral("неверный ответ")
                                                               : QString());
    }
}

void AccessibilityTest::messageBoxesAreAlerts_data() {
    QTest::addColumn<int>("icon");
    QTest::newRow("message") << int(QMessageBox::NoIcon);
    QTest::newRow("error") << int(QMessageBox::Critical);
}

void AccessibilityTest::messageBoxesAreAlerts() {
    QFETCH(int, icon);
    const QString caption = QStringLiteral("Заголовок");
    const QString text = QStringLiteral("Текст сообщения");
    auto box = ModalMessageBoxes::Build(static_cast<QMessageBox::Icon>(icon), caption, text);
    QAccessibleInterface* face = Face(box.get());
    QCOMPARE(face->role(), QAccessible::AlertMessage);
    QCOMPARE(face->text(QAccessible::Name), caption);
    std::vector<QAccessibleInterface*> all;
    Collect(face, all);
    QVERIFY(std::any_of(all.begin(), all.end(), [&](QAccessibleInterface* each) {
        return each->text(QAccessible::Name) == text;
    }));
}

void AccessibilityTest::eachStepIsAnnounced_data() {
    // A step of the exam and the words it says: the question and answers as the screen shows
    // them after the step; the time and the errors as the step made them.
    using Step = std::function<void(Program&)>;
    using Said = std::function<QString()>;
    QTest::addColumn<Step>("step");
    QTest::addColumn<Said>("said");
    const auto check = [](bool right) {
        return [right](Program&) {
            Program::SelectAnswer(right ? Program::RightRow() : WrongRow(), 2);
            Program::Key(Form3, Qt::Key_Return);
        };
    };
    const auto checkSaid = [](bool right) {
        return [right] {
            const int row = Program::RightRow();
            return Q(CheckAnnouncement(right, row, AnswerText(row).toStdString()));
        };
    };
    QTest::newRow("right answer checked") << Step(check(true)) << Said(checkSaid(true));
    QTest::newRow("wrong answer checked") << Step(check(false)) << Said(checkSaid(false));
    QTest::newRow("next question") << Step([check](Program& p) {
        check(false)(p);
        Program::Key(Form3, Qt::Key_Return);
    }) << Said([] { return QuestionSaid(2); });
    QTest::newRow("whole minute") << Step([](Program& p) {
        for (int tick = 0; tick < 60; ++tick) p.Tick();
    }) << Said([] { return QStringLiteral("Осталось 9 мин. Ошибок: 0."); });
    QTest::newRow("F2") << Step([](Program& p) {
        for (int tick = 0; tick < 7; ++tick) p.Tick();
        Program::Key(Form3, Qt::Key_F2);
    }) << Said([] { return QStringLiteral("Осталось 9 мин. 53 сек. Ошибок: 0."); });
    QTest::newRow("exam end") << Step([](Program&) {
        for (int question = 0; question < kExamQuestionCount; ++question) {
            Program::SelectAnswer(question % 2 == 0 ? Program::RightRow() : WrongRow(), question);
            Program::Key(Form3, Qt::Key_Return);
            Program::Key(Form3, Qt::Key_Return);
        }
    }) << Said([] { return QStringLiteral("Экзамен закончен. Ошибок: 5 из 10."); });
}

void AccessibilityTest::eachStepIsAnnounced() {
    QFETCH(std::function<void(Program&)>, step);
    QFETCH(std::function<QString()>, said);
    program->HoldTheClock();
    Program::Open(3);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QTRY_VERIFY(Announced(ExamStartSaid()));
    heard.clear();
    step(*program);
    const QString words = said();
    QVERIFY(!words.isEmpty());
    // The words are shown as a notification, which nobody sees.
    QVERIFY2(Announced(words), qPrintable(words));
    // No control keeps them as its description, to be read again when it gets the focus.
    for (QWidget* widget : Form3->findChildren<QWidget*>()) {
        QVERIFY(Face(widget)->text(QAccessible::Description) != words);
    }
}

void AccessibilityTest::aRunIsSaidOnceItsWindowIsActiveAfterItsFocus() {
    // The question screen opens inactive, and its activation has a screen reader read the
    // window, cutting short whatever it was saying: the run's words wait for that. The focus
    // the run puts on its first answer comes with the activation, unsaid, as the words name it
    // (aRunNamesItsFirstAnswerOnce).
    Program::Click(Form1->Button2);
    QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(1));
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    const QString words = ExamStartSaid();
    QTRY_VERIFY(Announced(words));
    const auto said = FirstHeard(QAccessible::ObjectShow, nullptr, words);
    QVERIFY(said->questionScreenActive);
    // No focus event of the window's, neither before the words (its reading of the first answer
    // would come before they name it) nor after them (it would cut them short).
    for (const Heard& each : heard) {
        QVERIFY2(each.type != QAccessible::Focus || !OnQuestionScreen(each.object),
                 qPrintable(each.name));
    }
    // The words are said once, as a notification: no control keeps them as its description.
    for (QWidget* widget : Form3->findChildren<QWidget*>()) {
        QVERIFY(!Face(widget)->text(QAccessible::Description).contains(words));
    }
    // The next run does not hear the last run's words again when its window is shown.
    Program::Click(Form3->Button3);
    for (Announcement* each : Form3->findChildren<Announcement*>()) QVERIFY(each->isHidden());
    heard.clear();
    Program::Click(Form1->Button2);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QTRY_VERIFY(Announced(ExamStartSaid()));
    // Only the new run's words.
    int shown = 0;
    for (const Heard& each : heard)
        shown += each.type == QAccessible::ObjectShow &&
                 qobject_cast<Announcement*>(each.object) != nullptr;
    QCOMPARE(shown, 1);
    // It starts at the first answer again, not on "В меню", which closed it.
    QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(1));
}

void AccessibilityTest::aRunNamesItsFirstAnswerOnce_data() {
    QTest::addColumn<bool>("exam");
    QTest::newRow("exam") << true;
    QTest::newRow("study") << false;
}

void AccessibilityTest::aRunNamesItsFirstAnswerOnce() {
    // The run's words name the question, every answer and the chosen one; the first answer has
    // the keyboard focus, and the activation of the window does not have the screen reader read
    // it out once more before them.
    QFETCH(bool, exam);
    program->HoldTheClock();
    OpenRun(exam);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    const QString words = exam ? ExamStartSaid() : StudyStartSaid();
    QTRY_VERIFY(Announced(words));
    QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(1));
    QCOMPARE(SaidWords(), QStringList{words});
    QCOMPARE(words.count(Form3->AnswerRadio(1)->accessibleName()), 1);
    for (const Heard& each : heard) {
        QVERIFY2(each.type != QAccessible::Focus || !OnQuestionScreen(each.object),
                 qPrintable(each.name));
    }
    // A key that chooses the focused answer again tells the screen reader where the focus is,
    // once; the next answer is read as it takes the focus.
    struct Step {
        Qt::Key key;
        int row;
        int focusEvents;
    };
    for (const Step& step :
         {Step{Qt::Key_1, 1, 1}, Step{Qt::Key_1, 1, 0}, Step{Qt::Key_Down, 2, 1}}) {
        heard.clear();
        Program::Key(Form3, step.key);
        QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(step.row));
        const auto focusEvents = std::count_if(heard.cbegin(), heard.cend(), [](const Heard& each) {
            return each.type == QAccessible::Focus;
        });
        QCOMPARE(int(focusEvents), step.focusEvents);
        QCOMPARE(HeardCount(QAccessible::Focus, Form3->AnswerRadio(step.row)), step.focusEvents);
    }
}

void AccessibilityTest::aCheckDoesNotReadThePressedButton_data() {
    // How «Дальше» is pressed at a check: Enter on the chosen answer presses it; Enter on the
    // button itself after Tab; the screen reader's press action with the focus on the answer.
    QTest::addColumn<bool>("exam");
    QTest::addColumn<QString>("press");
    for (const bool exam : {true, false}) {
        const char* run = exam ? "exam" : "study";
        for (const char* press : {"Enter on the answer", "Tab, Enter", "press action"}) {
            QTest::addRow("%s, %s", run, press) << exam << QString::fromLatin1(press);
        }
    }
}

void AccessibilityTest::aCheckDoesNotReadThePressedButton() {
    QFETCH(bool, exam);
    QFETCH(QString, press);
    program->HoldTheClock();
    OpenRun(exam);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QTRY_VERIFY(Announced(exam ? ExamStartSaid() : StudyStartSaid()));
    Program::Key(Form3, static_cast<Qt::Key>(Qt::Key_0 + WrongRow()));
    QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(WrongRow()));
    if (press == QLatin1String("Tab, Enter")) {
        for (int tab = 0; tab < 6 && Form3->focusWidget() != Form3->Button1; ++tab) {
            Program::Key(Form3, Qt::Key_Tab);
        }
        QCOMPARE(Form3->focusWidget(), Form3->Button1);
    }
    const int right = Program::RightRow();
    const QString result = Q(CheckAnnouncement(false, right, AnswerText(right).toStdString()));
    heard.clear();
    if (press == QLatin1String("press action")) {
        Face(Form3->Button1)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    } else {
        Program::Key(Form3, Qt::Key_Return);
    }
    QTRY_VERIFY(!SaidWords().isEmpty());
    // The focus is on the pressed button, which the screen reader is not made to read again:
    // no focus event, nothing of the button's changed; the result is said, once.
    QCOMPARE(Form3->focusWidget(), Form3->Button1);
    for (const Heard& each : heard) {
        QVERIFY2(each.type != QAccessible::Focus, qPrintable(each.name));
        QVERIFY2(each.object != Form3->Button1, qPrintable(QString::number(int(each.type))));
    }
    const QStringList said = SaidWords();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.front().startsWith(result), qPrintable(said.front()));
    // On the next question the same answer chosen again is read as it takes the focus, although
    // the screen reader heard of no focus since it was chosen last.
    const int chosen = WrongRow();
    Program::Key(Form3, Qt::Key_Return);
    QCOMPARE(Form3->focusWidget(), Form3->Button1);
    heard.clear();
    Program::Key(Form3, static_cast<Qt::Key>(Qt::Key_0 + chosen));
    QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(chosen));
    QCOMPARE(HeardCount(QAccessible::Focus, Form3->AnswerRadio(chosen)), 1);
    QVERIFY(focusesHeard.size() >= 2);
    QCOMPARE(focusesHeard.back(), QAccessible::uniqueId(Face(Form3->AnswerRadio(chosen))));
    QVERIFY(focusesHeard[focusesHeard.size() - 2] != focusesHeard.back());
}

void AccessibilityTest::wordsSaidFasterThanSpeechAreAllKept() {
    // A screen reader asks for a notification's words only after it hears that it was shown:
    // every sentence said in a quick run of keys must still be there to read.
    program->HoldTheClock();
    Program::Open(3);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QTRY_VERIFY(Announced(ExamStartSaid()));
    QStringList said;
    Program::Key(Form3, static_cast<Qt::Key>(Qt::Key_0 + WrongRow()));
    const int right = Program::RightRow();
    const QString check = Q(CheckAnnouncement(false, right, AnswerText(right).toStdString()));
    // Enter, Enter and F2 in one turn of the event loop: check, next question, time left.
    Program::Key(Form3, Qt::Key_Return);
    Program::Key(Form3, Qt::Key_Return);
    Program::Key(Form3, Qt::Key_F2);
    said << check << QuestionSaid(2) << QStringLiteral("Осталось 10 мин. Ошибок: 1.");
    for (const QString& words : said) QVERIFY2(Announced(words), qPrintable(words));
    // One notification for each.
    QSet<QObject*> notifications;
    for (const QString& words : said) {
        notifications.insert(FirstHeard(QAccessible::ObjectShow, nullptr, words)->object);
    }
    QCOMPARE(notifications.size(), said.size());
}

void AccessibilityTest::aReturnAfterFiveMinutesAwaySaysOneTime() {
    program->HoldTheClock();
    Program::Open(3);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QTRY_VERIFY(Announced(ExamStartSaid()));
    // Another window is active while five and a half minutes pass.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    heard.clear();
    for (int tick = 0; tick < 5 * 60 + 30; ++tick) program->Tick();
    elsewhere.hide();
    Form3->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    const QString last = QStringLiteral("Осталось 5 мин. Ошибок: 0.");
    QTRY_VERIFY(Announced(last));
    int times = 0;
    for (const Heard& each : heard) {
        times += each.type == QAccessible::ObjectShow &&
                 qobject_cast<Announcement*>(each.object) != nullptr &&
                 each.name.startsWith(QStringLiteral("Осталось"));
    }
    QCOMPARE(times, 1);
}

// A screen reader works through every event a step raises, and Orca starts dropping events of
// unfocused sources once its queue grows: a check and a move raise only what tells of the
// change. The budgets, as measured: a check closes the three answers (3 state changes), marks
// the right answer and a wrong choice (a name and a show each: 4 at most), says the result (a
// name and a show) and, on the first mistake, gives «Работа над ошибками» its new hint in the
// main menu: 10; the focus it moves to «Дальше» is not told, nor the overlays it shows over the
// answers. A move renames the position, the question, the three answers' labels and radio
// buttons (8), opens the answers (3), puts the selection back on answer 1 (2), clears up to two
// marks (4) and says the question (2): 19. No focus rests on the window between, and nothing is
// renamed to the same text. In study «Назад» changes its state on either step (1), the check
// shows the reason (its text and its show) and adds it to the window's description (3): 14, and
// the move hides it, its text kept, and takes it out of the description (2): 22. The reason is
// said with the result, by the notification alone.
void AccessibilityTest::aCheckAndAMoveRaiseFewEvents_data() {
    QTest::addColumn<bool>("exam");
    QTest::addColumn<qsizetype>("checkBudget");
    QTest::addColumn<qsizetype>("moveBudget");
    QTest::newRow("exam") << true << qsizetype(10) << qsizetype(19);
    QTest::newRow("study") << false << qsizetype(14) << qsizetype(22);
}

void AccessibilityTest::aCheckAndAMoveRaiseFewEvents() {
    QFETCH(bool, exam);
    QFETCH(qsizetype, checkBudget);
    QFETCH(qsizetype, moveBudget);
    program->HoldTheClock();
    if (exam) {
        Program::Open(3);
    } else {
        Program::Click(Form1->Button1);
        Program::Click(Form4->Button1);
    }
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QTRY_VERIFY(Announced(exam ? ExamStartSaid() : StudyStartSaid()));
    Program::Key(Form3, static_cast<Qt::Key>(Qt::Key_0 + WrongRow()));
    // The second check finds the marks hidden by the move with the names of the first.
    const std::pair<const char*, qsizetype> steps[] = {
        {"check", checkBudget}, {"move", moveBudget}, {"check", checkBudget}};
    for (const auto& [step, budget] : steps) {
        std::array<QString, kAnswerRows> markNames;
        for (int row = 1; row <= kAnswerRows; ++row) {
            markNames[std::size_t(row - 1)] = Form3->MarkView(row)->accessibleName();
        }
        heard.clear();
        Program::Key(Form3, Qt::Key_Return);
        // A mark is renamed only when it shows a name it did not have; hidden, it is not read.
        for (int row = 1; row <= kAnswerRows; ++row) {
            const AnswerMarkView* mark = Form3->MarkView(row);
            const bool renamed = HeardFrom(QAccessible::NameChanged, mark);
            const QString where = QStringLiteral("%1: mark %2").arg(step).arg(row);
            QVERIFY2(!(mark->isHidden() && renamed), qPrintable(where));
            QCOMPARE(renamed, mark->accessibleName() != markNames[std::size_t(row - 1)]);
        }
        QVERIFY2(static_cast<qsizetype>(heard.size()) <= budget,
                 qPrintable(QStringLiteral("%1: %2 events").arg(step).arg(heard.size())));
        QVERIFY2(!HeardFrom(QAccessible::Focus, Form3), step);
        QVERIFY2(!HeardFrom(QAccessible::Focus, Form3->ReasonLabel), step);
        for (int row = 1; row <= kAnswerRows; ++row) {
            const QWidget* overlay = Form3->Image(row);
            QVERIFY2(!HeardFrom(QAccessible::ObjectShow, overlay) &&
                         !HeardFrom(QAccessible::ObjectHide, overlay),
                     qPrintable(QStringLiteral("%1: overlay %2").arg(step).arg(row)));
        }
        for (auto each = heard.cbegin(); each != heard.cend(); ++each) {
            if (each->type != QAccessible::NameChanged) continue;
            const auto again = std::find_if(each + 1, heard.cend(), [&](const Heard& later) {
                return later.type == QAccessible::NameChanged && later.object == each->object;
            });
            QVERIFY2(again == heard.cend(), qPrintable(each->object->objectName()));
        }
        // The reason shows after a study check only, and is never a notification of its own.
        const bool checked = std::string_view(step) == "check";
        QCOMPARE(Form3->ReasonLabel->isVisible(), !exam && checked);
        QVERIFY(Face(Form3->ReasonLabel)->role() != QAccessible::Notification);
        if (!exam) {
            QCOMPARE(HeardFrom(QAccessible::ObjectShow, Form3->ReasonLabel), checked);
            QCOMPARE(HeardFrom(QAccessible::ObjectHide, Form3->ReasonLabel), !checked);
        }
    }
}

void AccessibilityTest::aNumberKeyOrArrowChoosesAndFocusesItsRow_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("rows");  // the row chosen after each key
    QTest::newRow("number keys") << QList<int>{Qt::Key_2, Qt::Key_3, Qt::Key_1}
                                 << QList<int>{2, 3, 1};
    QTest::newRow("Down, round the end")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << QList<int>{2, 3, 1};
    QTest::newRow("Up, round the start")
        << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up} << QList<int>{3, 2, 1};
}

void AccessibilityTest::aNumberKeyOrArrowChoosesAndFocusesItsRow() {
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, rows);
    Program::Open(3);
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(1));
    for (qsizetype step = 0; step < keys.size(); ++step) {
        const int row = rows[step];
        heard.clear();
        Program::Key(Form3, static_cast<Qt::Key>(keys[step]));
        QCOMPARE(Form3->focusWidget(), Form3->AnswerRadio(row));
        for (int each = 1; each <= kAnswerRows; ++each) {
            QCOMPARE(Form3->AnswerChecked(each), each == row);
        }
        QVERIFY(HeardFrom(QAccessible::Focus, Form3->AnswerRadio(row)));
        const auto checked = std::find_if(heard.begin(), heard.end(), [row](const Heard& each) {
            return each.type == QAccessible::StateChanged &&
                   each.object == Form3->AnswerRadio(row) && each.changed.checked;
        });
        QVERIFY(checked != heard.end());
    }
}

GUARD_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
