// SPDX-License-Identifier: GPL-3.0-or-later
// The answer rows of the question screen: a click on the text, on the radio button or the
// row's number key selects the row while answering; nothing changes a checked selection.
#include <QTest>

#include "Program.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

namespace {

enum class Way { Text, RadioButton, Key };

void Act(Way way, int row) {
    switch (way) {
        case Way::Text:
            Program::Click(Form3->AnswerLabel(row));
            break;
        case Way::RadioButton:
            Program::Click(Form3->AnswerRadio(row));
            break;
        case Way::Key:
            Program::Key(Form3, static_cast<Qt::Key>(Qt::Key_0 + row));
            break;
    }
}

// What a user sees of the answer rows.
struct Rows {
    std::array<bool, 3> checked{};
    std::array<QColor, 3> colours{};
    bool operator==(const Rows&) const = default;
};

Rows Snapshot() {
    Rows rows;
    for (int row = 1; row <= 3; ++row) {
        rows.checked[std::size_t(row - 1)] = Form3->AnswerRadio(row)->isChecked();
        rows.colours[std::size_t(row - 1)] = AnswerColour(row);
    }
    return rows;
}

void AddWayRows() {
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("row");
    const std::pair<const char*, Way> ways[] = {
        {"text", Way::Text}, {"radio button", Way::RadioButton}, {"key", Way::Key}};
    for (const auto& [name, way] : ways) {
        for (int row = 1; row <= 3; ++row) {
            QTest::addRow("%s %d", name, row) << int(way) << row;
        }
    }
}

}  // namespace

class AnswerRowTest : public ProgramTest {
    Q_OBJECT

private slots:
    void init() {
        ProgramTest::init();
        Program::Click(Form1->Button1);
        Program::Click(Form4->Button1);  // study over all topics
    }

    void aRowIsSelectedByItsTextRadioButtonOrKey_data() { AddWayRows(); }
    void aRowIsSelectedByItsTextRadioButtonOrKey();
    void actingOnTheSelectedRowChangesNothing_data() { AddWayRows(); }
    void actingOnTheSelectedRowChangesNothing();
    void afterTheCheckNoRowReacts_data() { AddWayRows(); }
    void afterTheCheckNoRowReacts();
    void theOverlaysCoverTheRowsOnlyAfterTheCheck();
    void eachRowIsNamedByItsAnswer();
};

void AnswerRowTest::aRowIsSelectedByItsTextRadioButtonOrKey() {
    QFETCH(int, way);
    QFETCH(int, row);
    Act(Way::Text, row % 3 + 1);  // start from another row
    Act(Way(way), row);
    for (int each = 1; each <= 3; ++each) {
        QCOMPARE(Form3->AnswerRadio(each)->isChecked(), each == row);
        QCOMPARE(AnswerColour(each), each == row ? Swatch(kSelectedColour) : NeutralColour());
    }
}

void AnswerRowTest::actingOnTheSelectedRowChangesNothing() {
    QFETCH(int, way);
    QFETCH(int, row);
    Act(Way::Text, row);
    const Rows before = Snapshot();
    Act(Way(way), row);
    QVERIFY(Snapshot() == before);
    QVERIFY(Form3->AnswerRadio(row)->isChecked());
}

void AnswerRowTest::afterTheCheckNoRowReacts() {
    QFETCH(int, way);
    QFETCH(int, row);
    Program::Click(Form3->Button1);
    QCOMPARE(Form2->StepEdit, std::string(AnswerPhase::kChecked));
    const Rows before = Snapshot();
    const int errors = Form2->ErrorCount;
    Act(Way(way), row);
    QVERIFY(Snapshot() == before);
    QCOMPARE(Form2->ErrorCount, errors);
}

void AnswerRowTest::theOverlaysCoverTheRowsOnlyAfterTheCheck() {
    for (int row = 1; row <= 3; ++row) {
        QLabel* label = Form3->AnswerLabel(row);
        const QPoint centre = label->mapTo(Form3, label->rect().center());
        QVERIFY(Form3->Image(row)->isHidden());
        QCOMPARE(Form3->childAt(centre), label);
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    }
    Program::Click(Form3->Button1);
    for (int row = 1; row <= 3; ++row) {
        QLabel* label = Form3->AnswerLabel(row);
        QWidget* image = Form3->Image(row);
        QVERIFY(image->isVisible());
        QCOMPARE(image->geometry(), image->parentWidget()->rect());
        QCOMPARE(Form3->childAt(label->mapTo(Form3, label->rect().center())), image);
        QCOMPARE(image->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!image->autoFillBackground());
        QVERIFY(!Form3->AnswerRadio(row)->isEnabled());
    }
}

void AnswerRowTest::eachRowIsNamedByItsAnswer() {
    for (int row = 1; row <= 3; ++row) {
        QVERIFY(!Form3->AnswerLabel(row)->text().isEmpty());
        QCOMPARE(Form3->AnswerRadio(row)->accessibleName(),
                 QStringLiteral("Ответ %1: %2").arg(row).arg(Form3->AnswerLabel(row)->text()));
        QCOMPARE(Form3->AnswerLabel(row)->accessibleName(), Form3->AnswerLabel(row)->text());
    }
}

GUARD_TEST_MAIN(AnswerRowTest)
#include "AnswerRowTest.moc"
