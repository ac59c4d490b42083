// SPDX-License-Identifier: GPL-3.0-or-later
// Every question and answer of the built-in bank fits its label: the labels never grow, and a
// text longer than the label would be cut off.
#include <QFontMetrics>
#include <QTest>
#include <climits>

#include "Program.h"
#include "Unit2.h"
#include "Unit3.h"

class TextFitTest : public ProgramTest {
    Q_OBJECT

private slots:

    void theLabelsHoldThreeLines();
    void everyTextOfTheBankFitsItsLabel_data();
    void everyTextOfTheBankFitsItsLabel();
};

namespace {

// The height the text takes when the label breaks it into lines at blanks.
int WrappedHeight(const QLabel* label, const QString& text) {
    const QFontMetrics metrics(label->font());
    const QRect room(0, 0, label->width(), INT_MAX / 2);
    return metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text).height();
}

}  // namespace

void TextFitTest::theLabelsHoldThreeLines() {
    for (const QLabel* label :
         {static_cast<const QLabel*>(Form3->Label0), static_cast<const QLabel*>(Form3->Label1)}) {
        const int line = QFontMetrics(label->font()).lineSpacing();
        QVERIFY2(3 * line <= label->height() && 4 * line > label->height(),
                 qPrintable(label->objectName()));
    }
}

void TextFitTest::everyTextOfTheBankFitsItsLabel_data() {
    QTest::addColumn<int>("topic");
    for (int topic = 1; topic <= 6; ++topic) QTest::addRow("topic %d", topic) << topic;
}

void TextFitTest::everyTextOfTheBankFitsItsLabel() {
    QFETCH(int, topic);
    const auto& records = Form2->DataMemo(topic).Lines();
    QVERIFY(!records.empty());
    int line = 0;
    for (const std::string& record : records) {
        ++line;
        const std::vector<std::string> fields = RecordFields(record);
        QCOMPARE(fields.size(), std::size_t(5));
        for (int field = 0; field < 4; ++field) {
            const QLabel* label =
                field == 0 ? static_cast<const QLabel*>(Form3->Label0) : Form3->AnswerLabel(field);
            const QString text = QString::fromStdString(fields[std::size_t(field)]);
            const int height = WrappedHeight(label, text);
            QVERIFY2(height <= label->height(),
                     qPrintable(QStringLiteral("record %1, field %2 takes %3 px of %4: %5")
                                    .arg(line)
                                    .arg(field + 1)
                                    .arg(height)
                                    .arg(label->height())
                                    .arg(text)));
        }
    }
}

GUARD_TEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
